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
// break at the very end makes no further line. The lines are tokenized in
// place, in one pass over the text, after a first look that sizes the
// entity arrays.
void TJGdata::ReadTempText(std::u16string_view text) {
    ReserveForText(text);
    const std::size_t len = text.size();
    std::size_t pos = 0;
    while (pos < len) {
        std::size_t stop = TokenizeFileLine(text, pos, r_Line);
        if (r_Line.n > 1 || !r_Line.t[0].empty()) DispatchLine(r_Line);
        if (stop >= len || text[stop] == u'\0') return;
        if (text[stop] == u'\r' && stop + 1 < len && text[stop + 1] == u'\n') ++stop;
        pos = stop + 1;
    }
}
