// The lines of a piece of text cut into tokens ahead of the parser, and the
// parsing of such a batch: together exactly what ReadTempPiece does with the
// same text (both cut it by ForEachFileLine).
#include "exchange/JwwGaibu.h"
#include "exchange/ReaderAhead.h"
#include "exchange/ReaderLines.h"
#include "util/MyFunc.h"

void TJGdata::CutIntoLines(TTokenBatch& b) {
    b.first.clear();
    b.tokens.clear();
    b.reals.clear();
    b.joined.clear();
    TTokenLine& tk = b.scratch;
    b.textEnds = !ForEachFileLine(b.text, tk, [&] {
        b.first.push_back(static_cast<std::uint32_t>(b.tokens.size()));
        for (int k = 0; k < tk.n; ++k) {
            std::u16string_view v = tk.t[static_cast<std::size_t>(k)];
            if (!v.empty() && v.data() == tk.joined.data()) {  // the quote-split token
                b.joined.push_back(tk.joined);
                v = b.joined.back();
            }
            b.tokens.push_back(v);
            b.reals.push_back(TextToRealView(v));
        }
    });
    b.first.push_back(static_cast<std::uint32_t>(b.tokens.size()));
}

bool TJGdata::ReadTempBatch(const TTokenBatch& b) {
    const std::size_t lines = b.first.size() - 1;
    for (std::size_t k = 0; k < lines; ++k) {
        const std::uint32_t from = b.first[k];
        const int n = static_cast<int>(b.first[k + 1] - from);
        std::copy_n(b.tokens.begin() + from, n, r_Line.t.begin());
        r_Line.n = n;
        r_Line.reals = b.reals.data() + from;
        DispatchLine(r_Line);
    }
    r_Line.reals = nullptr;
    return !b.textEnds;
}
