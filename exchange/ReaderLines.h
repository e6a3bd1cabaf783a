// The lines of a piece of decoded text, as the reader cuts them. Internal to
// the reader.
#pragma once

#include <string_view>

#include "exchange/JwwGaibu.h"

// Lines end at CR, at LF or at CR LF; the first NUL ends the text. A line
// break at the very end makes no further line; empty lines (and lines of
// separators only) are skipped. The lines are tokenized in place, in one
// pass over the text.
template <class OnLine>
bool TJGdata::ForEachFileLine(std::u16string_view text, TTokenLine& tk, OnLine onLine) {
    const std::size_t len = text.size();
    std::size_t pos = 0;
    while (pos < len) {
        std::size_t stop = TokenizeFileLine(text, pos, tk);
        if (tk.n > 1 || !tk.t[0].empty()) onLine();
        if (stop >= len) return true;
        if (text[stop] == u'\0') return false;
        if (text[stop] == u'\r' && stop + 1 < len && text[stop + 1] == u'\n') ++stop;
        pos = stop + 1;
    }
    return true;
}
