// Saving the output buffer over the transfer file: UTF-8 with its mark when
// the input was UTF-8, else the ANSI code page; CR LF after every line.
//
// The lines are encoded and written a piece of about 256 KB at a time,
// so that saving never holds a second copy of the whole output.
#include <algorithm>
#include <string>
#include <string_view>

#include "exchange/FileError.h"
#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"
#include "util/Platform.h"
#include "util/Utf.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::u16string_view kEmptyOutput = u"hq";
constexpr unsigned kUtf8CodePage = 65001;
constexpr std::size_t kPieceBytes = 1 << 18;

// Copies the n units at s to p as bytes, each unit's low byte; true when
// every unit was ASCII (else the bytes written are of no use). All units are
// looked at (no early exit), which lets the compiler take the loop many units
// at a time.
bool CopyAscii(const char16_t* s, std::size_t n, char* p) {
    char16_t all = 0;
    for (std::size_t i = 0; i < n; ++i) {
        all |= s[i];
        p[i] = static_cast<char>(s[i]);
    }
    return all < 0x80;
}

// Collects encoded bytes and hands them to the file a piece at a time.
class PieceWriter {
public:
    explicit PieceWriter(platform::FileWriter& file) : file_(file) { bytes_.reserve(2 * kPieceBytes); }

    // Room for n bytes after those collected; Add(k) then counts the first k.
    // The room grows with the first piece and is used again for the others.
    char* Room(std::size_t n) {
        if (bytes_.size() - used_ < n) bytes_.resize(used_ + n);
        return bytes_.data() + used_;
    }
    void Add(std::size_t n) { used_ += n; }
    void Append(std::string_view s) {
        std::copy(s.begin(), s.end(), Room(s.size()));
        Add(s.size());
    }
    // Writes what has been collected once it makes a piece (or always, when
    // `all`); false once a write has failed.
    bool Flush(bool all) {
        if (used_ < kPieceBytes && !all) return ok_;
        ok_ = ok_ && file_.Write(std::string_view(bytes_.data(), used_));
        used_ = 0;
        return ok_;
    }

private:
    platform::FileWriter& file_;
    std::string bytes_;  // the first used_ bytes collected, the rest room
    std::size_t used_ = 0;
    bool ok_ = true;
};

// Calls f for every line to write: the lines of the buffer, or "hq" alone
// when it is empty; stops when f returns false.
template <class F>
bool ForEachOutputLine(const std::vector<std::u16string>& mem, int n, F f) {
    if (n <= 0) return f(kEmptyOutput);
    for (int i = 0; i < n; ++i)
        if (!f(std::u16string_view(mem[static_cast<std::size_t>(i)]))) return false;
    return true;
}

// The code pages that keep every ASCII character as its own byte, as every
// Windows ANSI code page does; for them ASCII lines, by far the common case,
// are copied as they are and only other lines go through the conversion.
bool KeepsAscii(unsigned codePage) {
    switch (codePage) {
        case 874: case 932: case 936: case 949: case 950: case 1250: case 1251: case 1252:
        case 1253: case 1254: case 1255: case 1256: case 1257: case 1258: case kUtf8CodePage:
            return true;
        default:
            return false;
    }
}

// Each line with its CR LF: ASCII copied, anything else through encode().
template <class Encode>
bool WriteLinesByLine(platform::FileWriter& file, const std::vector<std::u16string>& mem, int n,
                      std::string_view mark, Encode encode) {
    PieceWriter out(file);
    out.Append(mark);
    const bool ok = ForEachOutputLine(mem, n, [&](std::u16string_view l) {
        char* const p = out.Room(l.size() + 2);
        if (CopyAscii(l.data(), l.size(), p)) {
            p[l.size()] = '\r';
            p[l.size() + 1] = '\n';
            out.Add(l.size() + 2);
        } else {
            out.Append(encode(l));
            out.Append("\r\n");
        }
        return out.Flush(false);
    });
    return ok && out.Flush(true);
}

// Any other code page: its conversion a piece of whole lines at a time; every
// line ends in CR LF, so a piece never splits a character.
bool WriteLinesByPiece(platform::FileWriter& file, const std::vector<std::u16string>& mem, int n) {
    PieceWriter out(file);
    std::u16string text;
    text.reserve(kPieceBytes / 2 + 4096);
    auto encode = [&](bool all) {
        out.Append(platform::EncodeAnsi(text));
        text.clear();
        return out.Flush(all);
    };
    const bool ok = ForEachOutputLine(mem, n, [&](std::u16string_view l) {
        text.append(l).append(u"\r\n");
        return text.size() < kPieceBytes / 2 || encode(false);
    });
    return ok && encode(true);
}

bool WriteAnsiLines(platform::FileWriter& file, const std::vector<std::u16string>& mem, int n) {
    const unsigned cp = platform::ActiveCodePage();
    if (!KeepsAscii(cp)) return WriteLinesByPiece(file, mem, n);
    const std::string_view mark = cp == kUtf8CodePage ? kUtf8Mark : std::string_view{};
    return WriteLinesByLine(file, mem, n, mark, [](std::u16string_view l) { return platform::EncodeAnsi(l); });
}

bool WriteUtf8Lines(platform::FileWriter& file, const std::vector<std::u16string>& mem, int n) {
    return WriteLinesByLine(file, mem, n, kUtf8Mark, [](std::u16string_view l) { return EncodeUtf8(l); });
}

}  // namespace

bool TJGdata::SaveTempFile(const std::u16string& fn) {
    bool written = false;
    platform::FileFailure why = platform::FileFailure::Other;  // out of memory unless the file says more
    try {
        const int n = std::min(t_MemN, static_cast<int>(t_Mem.size()));
        platform::FileWriter file;
        if (file.Open(fn)) {
            const bool all = MojiCode ? WriteUtf8Lines(file, t_Mem, n) : WriteAnsiLines(file, t_Mem, n);
            written = file.Close() && all;
        }
        why = file.Failure();
    } catch (...) {
        written = false;  // out of memory: treated like any other failed write
    }
    f_LastError = written ? TJGfileError::None : FileErrorOf(why);
    // Never leave a half-written file behind.
    if (!written && FileExistsSafe(fn)) DeleteFileSafe(fn);
    return written;
}
