// The transfer file's lexical rules: one line cut into tokens in place.
//
// Blanks and tabs separate tokens; leading and repeated separators make no
// empty token, but a separator after the last token opens one further, empty
// token that counts. A double quote is dropped and switches to quote mode, an
// "=" is kept and does the same; in quote mode the whole rest of the line
// belongs to the open token. Quote mode never ends within a line, so every
// token is a contiguous slice of the line except one that has characters
// both before and after its double quote: only that one is copied.
//
// Surrogate pairs need no care here: neither half is a separator, a quote or
// "=", so a pair (or a lone surrogate) always stays inside its token.
//
// The table has 400 slots. A separator after the 400th token ends the line:
// further tokens are dropped, so N never exceeds 400.
#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

void TJGdata::TokenizeLine(std::u16string_view line, TTokenLine& tk) {
    const std::size_t len = line.size();
    int i = 0;
    std::size_t start = 0;  // first unit of the open token
    std::size_t count = 0;  // its length so far
    for (std::size_t pos = 0; pos < len; ++pos) {
        const char16_t c = line[pos];
        if (c == u' ' || c == u'\t') {
            if (count == 0) continue;
            tk.t[static_cast<std::size_t>(i)] = line.substr(start, count);
            count = 0;
            if (i == TTokenLine::kSlots - 1) {  // table full: drop the rest
                tk.n = TTokenLine::kSlots;
                return;
            }
            ++i;
            continue;
        }
        if (c == u'"') {
            const std::u16string_view rest = line.substr(pos + 1);
            if (count == 0) {
                tk.t[static_cast<std::size_t>(i)] = rest;
            } else {
                tk.joined.assign(line.substr(start, count));
                tk.joined.append(rest);
                tk.t[static_cast<std::size_t>(i)] = tk.joined;
            }
            tk.n = i + 1;
            return;
        }
        if (count == 0) start = pos;
        if (c == u'=') {  // kept, and the rest of the line joins the token
            tk.t[static_cast<std::size_t>(i)] = line.substr(start);
            tk.n = i + 1;
            return;
        }
        ++count;
    }
    tk.t[static_cast<std::size_t>(i)] =
        count ? line.substr(start, count) : std::u16string_view{};
    tk.n = i + 1;
}

double TJGdata::TTokenLine::Real(int k) const { return TextToRealView((*this)[k]); }

int TJGdata::TTokenLine::Int(int k) const { return TextToIntView((*this)[k]); }
