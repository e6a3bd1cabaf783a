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
#include "exchange/reader/Reader.h"

#include <algorithm>
#include <cstdint>

namespace {

using View = std::u16string_view;

// In a file, CR and LF end the line and NUL ends the text.
template <bool kInFile>
bool IsLineEnd(char16_t c) {
    return kInFile && (c == u'\r' || c == u'\n' || c == u'\0');
}

bool IsSeparator(char16_t c) { return c == u' ' || c == u'\t'; }

// The characters that end a token's run: the separators, the double quote,
// "=" and, in a file, the line ends. All of them lie below 64, so one bit
// mask tells them from the rest.
template <bool kInFile>
constexpr std::uint64_t kRunEnds = (std::uint64_t{1} << u' ') | (std::uint64_t{1} << u'\t') |
                                   (std::uint64_t{1} << u'"') | (std::uint64_t{1} << u'=') |
                                   (kInFile ? (std::uint64_t{1} << u'\r') | (std::uint64_t{1} << u'\n') | 1u : 0u);

template <bool kInFile>
bool EndsRun(char16_t c) {
    return (c < 64) & ((kRunEnds<kInFile> >> (c & 63u)) & 1u);
}

// Where the token run that begins at pos ends: the first character after
// pos that ends a run, or the end of the text.
template <bool kInFile>
std::size_t RunEndFrom(View text, std::size_t pos) {
    const char16_t* const first = text.data();
    return static_cast<std::size_t>(std::find_if(first + pos + 1, first + text.size(), EndsRun<kInFile>) - first);
}

// The end of the line from pos on: the end of the text, or in a file the
// first CR, LF or NUL.
template <bool kInFile>
std::size_t LineEndFrom(View text, std::size_t pos) {
    if (!kInFile) return text.size();
    while (pos < text.size() && !IsLineEnd<true>(text[pos])) ++pos;
    return pos;
}

// The tokenizing of one line: slot i is open; a token is under way from
// `start` when inToken.
template <bool kInFile, class Line>
class LineScanner {
public:
    LineScanner(View text, Line& tk) : text_(text), tk_(tk) {}

    // Tokenizes the line from pos; returns where it ends. Separators are
    // skipped, then a token runs to the next character that ends a run.
    std::size_t Run(std::size_t pos) {
        const std::size_t end = text_.size();
        while (pos < end) {
            if (IsSeparator(text_[pos])) {
                ++pos;
                continue;
            }
            if (EndsRun<kInFile>(text_[pos])) return AtStop(pos);
            Begin(pos);
            pos = RunEndFrom<kInFile>(text_, pos);
            if (pos == end) break;
            if (!IsSeparator(text_[pos])) return AtStop(pos);
            if (End(pos)) return Full(pos);
            ++pos;
        }
        return Finish(end);
    }

private:
    // The characters from `from` up to `to`, both within the text.
    View Slice(std::size_t from, std::size_t to) const { return View(text_.data() + from, to - from); }

    void Begin(std::size_t at) {
        inToken_ = true;
        start_ = at;
    }

    // A separator at `at` ends the token; true when the table is full.
    [[gnu::always_inline]] bool End(std::size_t at) {
        tk_.t[static_cast<std::size_t>(i_)] = Slice(start_, at);
        inToken_ = false;
        if (i_ == Line::kSlots - 1) return true;
        ++i_;
        return false;
    }

    std::size_t Full(std::size_t at) {
        tk_.n = Line::kSlots;
        return LineEndFrom<kInFile>(text_, at);
    }

    [[gnu::always_inline]] std::size_t Finish(std::size_t at) {
        tk_.t[static_cast<std::size_t>(i_)] =
            inToken_ ? Slice(start_, at) : View{};
        tk_.n = i_ + 1;
        return at;
    }

    // A double quote, an "=" or the line's end at q.
    [[gnu::always_inline]] std::size_t AtStop(std::size_t q) {
        const char16_t c = text_[q];
        if (c != u'"' && c != u'=') return Finish(q);
        const std::size_t stop = LineEndFrom<kInFile>(text_, q + 1);
        View& slot = tk_.t[static_cast<std::size_t>(i_)];
        if (c == u'=') {  // kept
            slot = text_.substr(inToken_ ? start_ : q, stop - (inToken_ ? start_ : q));
        } else if (!inToken_) {  // dropped
            slot = text_.substr(q + 1, stop - q - 1);
        } else {  // dropped from the middle of the token: join its two parts
            tk_.joined.assign(text_.substr(start_, q - start_));
            tk_.joined.append(text_.substr(q + 1, stop - q - 1));
            slot = tk_.joined;
        }
        tk_.n = i_ + 1;
        return stop;
    }

    View text_;
    Line& tk_;
    int i_ = 0;
    bool inToken_ = false;
    std::size_t start_ = 0;
};

template <bool kInFile, class Line>
std::size_t Tokenize(View text, std::size_t pos, Line& tk) {
    return LineScanner<kInFile, Line>(text, tk).Run(pos);
}

}  // namespace

void TokenizeLine(std::u16string_view line, TTokenLine& tk) { Tokenize<false>(line, 0, tk); }

std::size_t TokenizeFileLine(std::u16string_view text, std::size_t pos, TTokenLine& tk) {
    return Tokenize<true>(text, pos, tk);
}
