// Writes large transfer files the way Jw_cad writes them, for the benchmarks:
// the header records of a real drawing, then a seeded mix of circles, arcs and
// ellipses, circular and ring solids, lines and Japanese texts with attribute
// changes in between. A chosen share of the circle-like entities reuses the
// centre of an earlier one (concentric), which is what the centre collection
// has to merge.
//
//   gen --entities N [--concentric 0.5] [--encoding cp932|utf8] [--seed S]
//       --out FILE
//
// The same options always give the same bytes.
#include <iconv.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// --- Random numbers: xoshiro256** seeded by splitmix64 (portable, exact) ----
class Rng {
public:
    explicit Rng(std::uint64_t seed) {
        for (auto& w : s_) w = SplitMix(seed);
    }
    std::uint64_t Next() {
        const std::uint64_t r = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return r;
    }
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Int(int lo, int hi) {  // [lo, hi]
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool Chance(double p) { return Unit() < p; }

private:
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};

struct Options {
    long entities = 0;
    double concentric = 0.5;
    bool cp932 = true;
    std::uint64_t seed = 1;
    std::string out;
};

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr,
                 "gen: %s\nusage: gen --entities N [--concentric F] [--encoding cp932|utf8] "
                 "[--seed S] --out FILE\n",
                 why);
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (i + 1 >= argc) Usage("missing value");
        const char* v = argv[++i];
        if (a == "--entities") o.entities = std::strtol(v, nullptr, 10);
        else if (a == "--concentric") o.concentric = std::strtod(v, nullptr);
        else if (a == "--seed") o.seed = std::strtoull(v, nullptr, 10);
        else if (a == "--out") o.out = v;
        else if (a == "--encoding") {
            if (std::string_view(v) == "cp932") o.cp932 = true;
            else if (std::string_view(v) == "utf8") o.cp932 = false;
            else Usage("encoding must be cp932 or utf8");
        } else Usage("unknown option");
    }
    if (o.entities <= 0) Usage("--entities must be positive");
    if (o.out.empty()) Usage("--out is required");
    if (o.concentric < 0 || o.concentric > 1) Usage("--concentric must be within 0 and 1");
    return o;
}

// --- Numbers as the host writes them ----------------------------------------
// Computed coordinates carry up to 15 significant digits; typed ones are
// short. The share of each keeps a drawing near 46 bytes per entity.
void AppendG15(std::string& out, double v) {
    char buf[32];
    if (v == 0) v = 0;  // no "-0"
    const int n = std::snprintf(buf, sizeof buf, "%.15g", v);
    out.append(buf, static_cast<std::size_t>(n));
}

void AppendHostNumber(std::string& out, Rng& rng, double v) {
    const double u = rng.Unit();
    if (u < 0.35) AppendG15(out, v);                                   // computed
    else if (u < 0.65) AppendG15(out, std::round(v * 1000) / 1000);    // 3 decimals
    else AppendG15(out, std::round(v * 2) / 2);                        // typed
}

void Num(std::string& out, Rng& rng, double v) {
    out += ' ';
    AppendHostNumber(out, rng, v);
}

void Int(std::string& out, long v) {
    out += ' ';
    out += std::to_string(v);
}

void Eol(std::string& out) { out += "\r\n"; }

const char* const kHex = "0123456789ABCDEF";

// --- Drawing vocabulary (UTF-8; converted as a whole for CP932) -------------
const char* const kGroupNames[] = {"平面図", "立面図", "断面図", "詳細図", "配置図", "部品図",
                                   "組立図", "展開図"};
const char* const kLayerNames[] = {"外形線", "中心線", "寸法線", "隠れ線", "文字", "ハッチング",
                                   "補助線", "穴", "ボルト", "溶接", "仕上げ", "注記"};
const char* const kTexts[] = {"テキスト", "φ25 貫通穴", "M12 ボルト穴 4箇所", "断面A-A",
                              "詳細図 S=1/5", "部品番号 12", "ＳＳ４００ t=9",
                              "R15 面取り C2", "中心線", "注記：現場合わせ", "図面番号 JW-001",
                              "ﾊﾝｶｸｶﾀｶﾅ 12.5", "穴径 φ10.5 深さ20", "材質 ＳＵＳ３０４"};

template <std::size_t N>
const char* Pick(Rng& rng, const char* const (&words)[N]) {
    return words[rng.Next() % N];
}

// The extent of the drawing: an A3 sheet at 1/50, in millimetres.
constexpr double kWidth = 20000, kHeight = 14000;

// --- Header -----------------------------------------------------------------
void WriteHeader(std::string& out, bool withWidth) {
    out += "file=C:\\jww\\図面.jww";
    Eol(out);
    out += "hk 0";
    Eol(out);
    out += "hs";
    for (int k = 0; k < 16; ++k) Int(out, k < 4 ? 50 : (k < 8 ? 20 : 1));
    Eol(out);
    out += "hzs 420 297";
    Eol(out);
    static const double sizes[10] = {2, 2.5, 3, 4, 5, 6, 7, 8, 10, 1.5};
    out += "hcw";
    for (double s : sizes) { out += ' '; AppendG15(out, s); }
    Eol(out);
    out += "hch";
    for (double s : sizes) { out += ' '; AppendG15(out, s); }
    Eol(out);
    out += "hcd";
    for (int k = 0; k < 10; ++k) { out += ' '; AppendG15(out, k < 3 ? 0 : 0.5); }
    Eol(out);
    out += "hcc";
    for (int k = 0; k < 10; ++k) Int(out, 1 + k % 6);
    Eol(out);
    out += "hn 0 0";
    Int(out, static_cast<long>(kWidth));
    Int(out, static_cast<long>(kHeight));
    Eol(out);
    // Layer tables: the used groups with their states and names, and the
    // layers of group 0. The first "lg"/"ly" records give the current values.
    for (int g = 0; g < 8; ++g) {
        out += "lg";
        out += kHex[g];
        Int(out, g == 0 ? 2 : 1);
        Eol(out);
        out += "lgn";
        out += kGroupNames[g];
        Eol(out);
    }
    out += "lg0";
    Eol(out);
    for (int l = 0; l < 12; ++l) {
        out += "ly";
        out += kHex[l];
        Int(out, l == 0 ? 2 : 1);
        Eol(out);
        out += "lyn";
        out += kLayerNames[l];
        Eol(out);
    }
    out += "ly0";
    Eol(out);
    out += "lc2";
    Eol(out);
    out += "lt1";
    Eol(out);
    if (withWidth) {
        out += "lw0";
        Eol(out);
    }
    out += "cn1";
    Eol(out);
    out += "cn\"$ＭＳ ゴシック";
    Eol(out);
}

// --- Entities ---------------------------------------------------------------
struct Centre {
    std::string text;  // " x y", exactly as first written
};

class EntityWriter {
public:
    EntityWriter(std::string& out, Rng& rng, double concentric, bool withWidth)
        : out_(out), rng_(rng), concentric_(concentric), withWidth_(withWidth) {}

    void Write() {
        MaybeChangeAttributes();
        const double u = rng_.Unit();
        if (u < 0.40) Circle();
        else if (u < 0.55) ArcOrEllipse();
        else if (u < 0.60) Solid();
        else if (u < 0.90) Line();
        else Text();
    }

private:
    // A centre: an earlier one for the concentric share, else a new one.
    void AppendCentre() {
        if (!centres_.empty() && rng_.Chance(concentric_)) {
            out_ += centres_[rng_.Next() % centres_.size()].text;
            return;
        }
        Centre c;
        Num(c.text, rng_, rng_.Range(0, kWidth));
        Num(c.text, rng_, rng_.Range(0, kHeight));
        out_ += c.text;
        centres_.push_back(std::move(c));
    }
    double Radius() { return rng_.Chance(0.8) ? rng_.Range(0.5, 50) : rng_.Range(50, 2000); }

    void Circle() {
        out_ += "ci";
        AppendCentre();
        Num(out_, rng_, Radius());
        Eol(out_);
    }

    // Circular arcs, closed ellipses and elliptic arcs: "ci x y r sa ea he ka".
    void ArcOrEllipse() {
        out_ += "ci";
        AppendCentre();
        Num(out_, rng_, Radius());
        const double kind = rng_.Unit();
        if (kind < 0.5) {  // circular arc
            const double sa = rng_.Range(0, 360);
            Num(out_, rng_, sa);
            Num(out_, rng_, sa + rng_.Range(5, 355));
            out_ += " 1 0";
        } else {
            const bool closed = kind < 0.75;
            const double sa = closed ? 0 : rng_.Range(0, 360);
            if (closed) out_ += " 0 360";
            else {
                Num(out_, rng_, sa);
                Num(out_, rng_, sa + rng_.Range(5, 355));
            }
            Num(out_, rng_, rng_.Range(0.2, 0.95));   // flatness
            Num(out_, rng_, rng_.Range(-180, 180));   // tilt, degrees
        }
        Eol(out_);
    }

    // Circular and ring solids, sometimes in a solid colour of their own.
    void Solid() {
        if (rng_.Chance(0.5)) {
            out_ += "lc10";
            Int(out_, rng_.Int(0, 255) + 256L * rng_.Int(0, 255) + 65536L * rng_.Int(0, 255));
            Eol(out_);
            colourIsSolid_ = true;
        } else if (colourIsSolid_) {
            SetColour(rng_.Int(1, 9));
        }
        const bool ring = rng_.Chance(0.5);
        out_ += ring ? "so" : "sc";
        AppendCentre();
        const double r = Radius();
        Num(out_, rng_, r);
        if (rng_.Chance(0.7)) out_ += " 1 0";
        else {
            Num(out_, rng_, rng_.Range(0.2, 0.95));           // flatness
            Num(out_, rng_, rng_.Range(-3.14159, 3.14159));   // tilt, radians
        }
        const bool whole = rng_.Chance(0.6);
        if (whole) out_ += " 0 6.28318530717959";
        else {
            Num(out_, rng_, rng_.Range(0, 6.28));
            Num(out_, rng_, rng_.Range(0.1, 6.2));
        }
        if (ring) Num(out_, rng_, r * rng_.Range(0.2, 0.9));  // inner radius
        else Int(out_, whole ? 0 : rng_.Int(1, 2));
        Eol(out_);
    }

    void Line() {
        if (rng_.Chance(0.01)) {  // now and then a polyline group
            out_ += "pl";
            Eol(out_);
            polyline_ = rng_.Int(3, 8);
        }
        const double x = rng_.Range(0, kWidth), y = rng_.Range(0, kHeight);
        const double len = rng_.Range(1, 800), a = rng_.Range(0, 6.283185307179586);
        const bool axial = rng_.Chance(0.6);
        const double dx = axial ? (rng_.Chance(0.5) ? len : 0) : len * std::cos(a);
        const double dy = axial ? (dx == 0 ? len : 0) : len * std::sin(a);
        AppendHostNumber(out_, rng_, x);
        Num(out_, rng_, y);
        Num(out_, rng_, x + dx);
        Num(out_, rng_, y + dy);
        Eol(out_);
        if (polyline_ > 0 && --polyline_ == 0) {
            out_ += "#";
            Eol(out_);
        }
    }

    // "ch x y dx dy "text": position, direction and the text itself.
    void Text() {
        if (rng_.Chance(0.1)) {
            out_ += "cn";
            out_ += std::to_string(rng_.Int(1, 10));
            Eol(out_);
        }
        const double a = rng_.Chance(0.8) ? 0 : rng_.Range(0, 6.283185307179586);
        const double len = rng_.Range(10, 60);
        out_ += "ch";
        Num(out_, rng_, rng_.Range(0, kWidth));
        Num(out_, rng_, rng_.Range(0, kHeight));
        Num(out_, rng_, len * std::cos(a));
        Num(out_, rng_, len * std::sin(a));
        out_ += " \"";
        out_ += Pick(rng_, kTexts);
        Eol(out_);
    }

    void SetColour(int c) {
        out_ += "lc";
        out_ += std::to_string(c);
        Eol(out_);
        colourIsSolid_ = false;
    }

    // Attribute changes between entities, as a user's drawing has them.
    void MaybeChangeAttributes() {
        if (!rng_.Chance(0.03)) return;
        const double u = rng_.Unit();
        if (u < 0.35) {
            out_ += "ly";
            out_ += kHex[rng_.Int(0, 11)];
            Eol(out_);
        } else if (u < 0.65) {
            SetColour(rng_.Int(1, 9));
        } else if (u < 0.85) {
            out_ += "lt";
            out_ += std::to_string(rng_.Int(1, 9));
            Eol(out_);
        } else if (u < 0.92 || !withWidth_) {
            out_ += "lg";
            out_ += kHex[rng_.Int(0, 7)];
            Eol(out_);
        } else {
            out_ += "lw";
            out_ += std::to_string(rng_.Int(0, 5));
            Eol(out_);
        }
    }

    std::string& out_;
    Rng& rng_;
    double concentric_;
    bool withWidth_;
    bool colourIsSolid_ = false;
    int polyline_ = 0;
    std::vector<Centre> centres_;
};

// --- Encoding ---------------------------------------------------------------
bool ToCp932(const std::string& utf8, std::string& out) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out.resize(utf8.size());  // CP932 is never longer than UTF-8 here
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    const std::size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1)) return false;
    out.resize(out.size() - outLeft);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = ParseOptions(argc, argv);
    Rng rng(o.seed);
    const bool withWidth = rng.Chance(0.5);  // only some drawings carry "lw"

    std::string text;
    text.reserve(static_cast<std::size_t>(o.entities) * 52 + 4096);
    if (!o.cp932) text += "\xEF\xBB\xBF";
    WriteHeader(text, withWidth);
    EntityWriter writer(text, rng, o.concentric, withWidth);
    for (long i = 0; i < o.entities; ++i) writer.Write();

    std::string bytes;
    if (o.cp932) {
        if (!ToCp932(text, bytes)) {
            std::fprintf(stderr, "gen: conversion to CP932 failed: %s\n", std::strerror(errno));
            return 1;
        }
    } else {
        bytes.swap(text);
    }

    const std::string tmp = o.out + ".part";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "gen: cannot create %s: %s\n", tmp.c_str(), std::strerror(errno));
        return 1;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), o.out.c_str()) != 0) {
        std::fprintf(stderr, "gen: cannot write %s\n", o.out.c_str());
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
