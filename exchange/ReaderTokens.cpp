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
//
// The same scanner serves a single line (where CR, LF and NUL are ordinary
// characters) and the decoded file, where it stops at the line's end, so
// that the text is walked once.
#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using View = std::u16string_view;

// The first position from pos on that holds a blank, a control character,
// '"' or '=' (or the end): everything before it continues the open token.
std::size_t SkipPlainChars(View text, std::size_t pos) {
    const std::size_t end = text.size();
    const char16_t* const p = text.data();
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi16(0x20), quote = _mm_set1_epi16(0x22),
                  equals = _mm_set1_epi16(0x3D), zero = _mm_setzero_si128();
    for (; pos + 8 <= end; pos += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + pos));
        const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(v, blank), zero);  // v <= 0x20
        const __m128i special =
            _mm_or_si128(low, _mm_or_si128(_mm_cmpeq_epi16(v, quote), _mm_cmpeq_epi16(v, equals)));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(special));
        if (mask) return pos + static_cast<std::size_t>(__builtin_ctz(mask) / 2);
    }
#endif
    while (pos < end && p[pos] > u' ' && p[pos] != u'"' && p[pos] != u'=') ++pos;
    return pos;
}

// In a file, CR and LF end the line and NUL ends the text.
template <bool kInFile>
bool IsLineEnd(char16_t c) {
    return kInFile && (c == u'\r' || c == u'\n' || c == u'\0');
}

// A character that continues a token outside quote mode.
template <bool kInFile>
bool IsTokenChar(char16_t c) {
    if (c > u' ') return c != u'"' && c != u'=';
    return c != u' ' && c != u'\t' && !IsLineEnd<kInFile>(c);
}

template <bool kInFile>
std::size_t LineEndFrom(View text, std::size_t pos) {
    if (!kInFile) return text.size();
    while (pos < text.size() && !IsLineEnd<true>(text[pos])) ++pos;
    return pos;
}

// Tokenizes the line that starts at `pos`; returns where it ends (the end of
// the text, or in a file its CR, LF or NUL).
template <bool kInFile, class Line>
std::size_t Tokenize(View text, std::size_t pos, Line& tk) {
    const std::size_t end = text.size();
    int i = 0;
    for (;;) {
        while (pos < end && (text[pos] == u' ' || text[pos] == u'\t')) ++pos;
        if (pos == end || IsLineEnd<kInFile>(text[pos])) {  // slot i stays empty
            tk.t[static_cast<std::size_t>(i)] = View{};
            tk.n = i + 1;
            return pos;
        }
        const std::size_t start = pos;
        for (;;) {
            pos = SkipPlainChars(text, pos);
            if (pos == end || !IsTokenChar<kInFile>(text[pos])) break;
            ++pos;  // a control character that is no separator here
        }
        if (pos < end && (text[pos] == u'"' || text[pos] == u'=')) {  // quote mode
            const std::size_t stop = LineEndFrom<kInFile>(text, pos + 1);
            View& slot = tk.t[static_cast<std::size_t>(i)];
            if (text[pos] == u'=') {
                slot = text.substr(start, stop - start);
            } else if (pos == start) {
                slot = text.substr(pos + 1, stop - pos - 1);
            } else {
                tk.joined.assign(text.substr(start, pos - start));
                tk.joined.append(text.substr(pos + 1, stop - pos - 1));
                slot = tk.joined;
            }
            tk.n = i + 1;
            return stop;
        }
        tk.t[static_cast<std::size_t>(i)] = text.substr(start, pos - start);
        if (pos == end || IsLineEnd<kInFile>(text[pos])) {
            tk.n = i + 1;
            return pos;
        }
        if (i == Line::kSlots - 1) {  // a separator after the last slot
            tk.n = Line::kSlots;
            return LineEndFrom<kInFile>(text, pos);
        }
        ++i;
    }
}

}  // namespace

void TJGdata::TokenizeLine(std::u16string_view line, TTokenLine& tk) {
    Tokenize<false>(line, 0, tk);
}

std::size_t TJGdata::TokenizeFileLine(std::u16string_view text, std::size_t pos, TTokenLine& tk) {
    return Tokenize<true>(text, pos, tk);
}

double TJGdata::TTokenLine::Real(int k) const { return TextToRealView((*this)[k]); }

int TJGdata::TTokenLine::Int(int k) const { return TextToIntView((*this)[k]); }
