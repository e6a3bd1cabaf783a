// Reading the transfer file: the whole file, decoded by its byte-order mark,
// cut into lines that the line parser takes one by one.
#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"
#include "util/Platform.h"
#include "util/Utf.h"

// True when the file was read (its text may still be empty); false when it
// is missing or cannot be read.
bool TJGdata::OpenTempFile(const std::u16string& fn) {
    MojiCode = false;
    if (!FileExistsSafe(fn)) return false;
    std::u16string text;
    {
        std::string bytes;
        if (!platform::ReadWholeFile(fn, bytes)) return false;
        bool utf8Mark = false;
        text = DecodeByMark(bytes, utf8Mark);
        MojiCode = utf8Mark;
    }
    ReadTempText(text);
    return true;
}

// Lines end at CR, at LF or at CR LF; the first NUL ends the text. A line
// break at the very end makes no further line.
void TJGdata::ReadTempText(std::u16string_view text) {
    const std::size_t nul = text.find(u'\0');
    if (nul != std::u16string_view::npos) text = text.substr(0, nul);
    const char16_t* const p = text.data();
    const std::size_t len = text.size();
    std::size_t begin = 0;
    for (std::size_t pos = 0; pos < len; ++pos) {
        const char16_t c = p[pos];
        if (c != u'\n' && c != u'\r') continue;
        ReadTempLineView(text.substr(begin, pos - begin));
        if (c == u'\r' && pos + 1 < len && p[pos + 1] == u'\n') ++pos;
        begin = pos + 1;
    }
    if (begin < len) ReadTempLineView(text.substr(begin));
}
