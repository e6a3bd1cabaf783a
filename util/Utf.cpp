// UTF-8 and UTF-16 byte streams to and from UTF-16 text.
#include "util/Utf.h"

#include "util/Platform.h"

#include <cstdint>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

unsigned char ByteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

bool IsContinuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }

// The allowed range of the second byte after lead byte `lead` (the Unicode
// well-formed table: this rules out overlong forms, surrogates and values
// above U+10FFFF). Returns the sequence length, or 0 for an invalid lead.
int SequenceShape(unsigned char lead, unsigned char& lo, unsigned char& hi) {
    lo = 0x80;
    hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead == 0xE0) { lo = 0xA0; return 3; }
    if (lead == 0xED) { hi = 0x9F; return 3; }
    if (lead >= 0xE1 && lead <= 0xEF) return 3;
    if (lead == 0xF0) { lo = 0x90; return 4; }
    if (lead == 0xF4) { hi = 0x8F; return 4; }
    if (lead >= 0xF1 && lead <= 0xF3) return 4;
    return 0;
}

void AppendCodePoint(std::u16string& out, std::uint32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Decodes one sequence at b[i]. On success sets cp and returns its length;
// on failure returns -(length of the maximal ill-formed subpart), at least 1.
int DecodeOne(std::string_view b, std::size_t i, std::uint32_t& cp) {
    const unsigned char lead = ByteAt(b, i);
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    unsigned char lo, hi;
    const int len = SequenceShape(lead, lo, hi);
    if (len == 0) return -1;
    cp = lead & (0xFFu >> (len + 1));
    for (int k = 1; k < len; ++k) {
        if (i + k >= b.size()) return -k;
        const unsigned char c = ByteAt(b, i + k);
        if (k == 1 ? (c < lo || c > hi) : !IsContinuation(c)) return -k;
        cp = (cp << 6) | (c & 0x3Fu);
    }
    return len;
}

}  // namespace

bool DecodeUtf8(std::string_view bytes, std::u16string& out) {
    out.clear();
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (ByteAt(bytes, i) < 0x80) {
            out.push_back(static_cast<char16_t>(ByteAt(bytes, i++)));
            continue;
        }
        std::uint32_t cp = 0;
        const int len = DecodeOne(bytes, i, cp);
        if (len < 0) {
            out.clear();
            return false;
        }
        AppendCodePoint(out, cp);
        i += static_cast<std::size_t>(len);
    }
    return true;
}

std::u16string DecodeUtf8Lenient(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::uint32_t cp = 0;
        const int len = DecodeOne(bytes, i, cp);
        if (len < 0) {
            out.push_back(kReplacement);
            i += static_cast<std::size_t>(-len);
        } else {
            AppendCodePoint(out, cp);
            i += static_cast<std::size_t>(len);
        }
    }
    return out;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

namespace {

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string out(bytes.size() / 2, u'\0');
    for (std::size_t k = 0; k < out.size(); ++k) {
        const unsigned b0 = ByteAt(bytes, 2 * k), b1 = ByteAt(bytes, 2 * k + 1);
        out[k] = static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
    }
    return out;
}

bool StartsWith(std::string_view bytes, std::string_view mark) {
    return bytes.substr(0, mark.size()) == mark;
}

}  // namespace

std::u16string DecodeUtf16LE(std::string_view bytes) { return DecodeUtf16(bytes, false); }
std::u16string DecodeUtf16BE(std::string_view bytes) { return DecodeUtf16(bytes, true); }

std::u16string DecodeByMark(std::string_view bytes, bool& utf8Mark) {
    utf8Mark = false;
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        utf8Mark = true;
        std::u16string text;
        DecodeUtf8(bytes.substr(3), text);  // empties text when invalid
        return text;
    }
    if (StartsWith(bytes, "\xFF\xFE")) return DecodeUtf16LE(bytes.substr(2));
    if (StartsWith(bytes, "\xFE\xFF")) return DecodeUtf16BE(bytes.substr(2));
    return platform::DecodeAnsi(bytes);
}
