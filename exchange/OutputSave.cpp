// Saving the output buffer over the transfer file: UTF-8 with its mark when
// the input was UTF-8, else the ANSI code page; CR LF after every line.
#include <algorithm>
#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"
#include "util/Platform.h"
#include "util/Utf.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::u16string_view kEmptyOutput = u"hq";
constexpr unsigned kUtf8CodePage = 65001;

bool IsAscii(std::u16string_view s) {
    for (const char16_t c : s)
        if (c >= 0x80) return false;
    return true;
}

// ASCII, by far the common case, is copied unit by unit; anything else goes
// through the full encoder.
void AppendUtf8Line(std::string& out, std::u16string_view line) {
    if (IsAscii(line)) {
        const std::size_t at = out.size();
        out.resize(at + line.size());
        char* p = out.data() + at;
        for (const char16_t c : line) *p++ = static_cast<char>(c);
    } else {
        out += EncodeUtf8(line);
    }
    out += "\r\n";
}

// Calls f for every line to write: the lines of the buffer, or "hq" alone
// when it is empty.
template <class F>
void ForEachOutputLine(const std::vector<std::u16string>& mem, int n, F f) {
    if (n <= 0) {
        f(kEmptyOutput);
        return;
    }
    for (int i = 0; i < n; ++i) f(std::u16string_view(mem[static_cast<std::size_t>(i)]));
}

std::string EncodeUtf8Lines(const std::vector<std::u16string>& mem, int n) {
    std::size_t size = kUtf8Mark.size();
    ForEachOutputLine(mem, n, [&](std::u16string_view l) { size += l.size() + 2; });
    std::string out;
    out.reserve(size);
    out += kUtf8Mark;
    ForEachOutputLine(mem, n, [&](std::u16string_view l) { AppendUtf8Line(out, l); });
    return out;
}

// One conversion over the whole joined text.
std::string EncodeAnsiLines(const std::vector<std::u16string>& mem, int n) {
    std::size_t size = 0;
    ForEachOutputLine(mem, n, [&](std::u16string_view l) { size += l.size() + 2; });
    std::u16string text;
    text.reserve(size);
    ForEachOutputLine(mem, n, [&](std::u16string_view l) { text.append(l).append(u"\r\n"); });
    std::string out;
    if (platform::ActiveCodePage() == kUtf8CodePage) out += kUtf8Mark;
    out += platform::EncodeAnsi(text);
    return out;
}

}  // namespace

bool TJGdata::SaveTempFile(const std::u16string& fn) {
    bool written = false;
    try {
        const int n = std::min(t_MemN, static_cast<int>(t_Mem.size()));
        const std::string bytes =
            MojiCode ? EncodeUtf8Lines(t_Mem, n) : EncodeAnsiLines(t_Mem, n);
        written = platform::WriteWholeFile(fn, bytes);
    } catch (...) {
        written = false;  // out of memory: treated like any other failed write
    }
    // Never leave a half-written file behind.
    if (!written && FileExistsSafe(fn)) DeleteFileSafe(fn);
    return written;
}
