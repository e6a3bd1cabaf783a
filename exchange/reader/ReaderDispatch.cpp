// The line parser: tokenizes one line and hands it to the first record test
// that holds. The tests run in a fixed order; below they are grouped by the
// keyword's first character, which keeps that order (no two groups can take
// the same keyword) while sparing a plain line of numbers most comparisons.
// A test that names a keyword and a count fails as a whole when the count is
// not met, and the later tests are tried; the last one takes any line of
// exactly four tokens as a line.
#include <string_view>

#include "exchange/reader/Reader.h"

namespace {

using View = std::u16string_view;
using namespace std::string_view_literals;

// The number that a text keyword gives its text, or -1.
int TextKeywordNo(View t0) {
    if (t0.size() != 2 || t0[0] != u'c') return -1;
    constexpr View kinds = u"hvsroptkz2";  // ch cv cs cr co cp ct ck cz c2
    const std::size_t k = kinds.find(t0[1]);
    return k == View::npos ? -1 : static_cast<int>(k);
}

}  // namespace

void TJGdata::ReadTempLine(const std::u16string& line) { TTransferReader(*this).ReadLine(line); }

void TTransferReader::ReadLine(std::u16string_view line) {
    TokenizeLine(line, line_);
    if (line_.n == 1 && line_.t[0].empty()) return;  // empty or separators only
    Dispatch(line_);
}

void TTransferReader::Dispatch(const TTokenLine& tk) {
    const View t0 = tk[0];
    const int n = tk.n;
    // An "=" starts quote mode, which takes the rest of the line into its
    // token: a first token that holds "file=" is the line's only one.
    if (n == 1 && t0.size() >= 5 && t0.find(u"file="sv) != View::npos) return RdFileName(tk);
    const char16_t c0 = t0.empty() ? u'\0' : t0[0];
    switch (c0) {
    case u'h':
        if (t0 == u"hk"sv && n >= 2) return RdAxisAngle(tk);
        if (t0 == u"hs"sv && n >= 17) return RdGroupScales(tk);
        if (t0 == u"hzs"sv && n >= 3) return RdSheetSize(tk);
        if (t0 == u"hcw"sv && n >= 11) return RdTextKindTable(tk, 0);
        if (t0 == u"hch"sv && n >= 11) return RdTextKindTable(tk, 1);
        if (t0 == u"hcd"sv && n >= 11) return RdTextKindTable(tk, 2);
        if (t0 == u"hcc"sv && n >= 11) return RdTextKindTable(tk, 3);
        if (t0 == u"hn"sv && n >= 5) return RdArea(tk);
        if (t0 == u"hrgb"sv && n >= 9) return RdRgb(tk);
        if (t0.starts_with(u"hp"sv) && n >= 3) return RdIndPoint(tk);
        if (t0.starts_with(u"hhp"sv)) return RdIndPointNo(tk);
        break;
    case u'b':
        if (t0 == u"bz"sv) return RdZusun();
        break;
    case u'l':
        if (t0.starts_with(u"lgn"sv)) return RdGroupName(tk);
        if (t0.starts_with(u"lyn"sv)) return RdLayerName(tk);
        if (t0.starts_with(u"lg"sv)) return RdLGrp(tk);
        if (t0.starts_with(u"ly"sv)) return RdLay(tk);
        if (t0.starts_with(u"lc"sv)) return RdCol(tk);
        if (t0.starts_with(u"lt"sv)) return RdLtp(tk);
        if (t0.starts_with(u"lw"sv)) return RdWid(tk);
        break;
    case u'c': {
        if (t0.starts_with(u"cn$"sv)) return RdFont(tk);
        if (t0.starts_with(u"cn"sv)) return RdMjs(tk);
        if (t0.starts_with(u"cc"sv)) return RdMbs(tk);
        if (t0 == u"ci"sv && n == 4) return RdEntity(&TTransferReader::RdCircle, tk);
        if (t0 == u"ci"sv && n >= 8) return RdEntity(&TTransferReader::RdArc, tk);
        const int no = TextKeywordNo(t0);
        if (no >= 0 && n >= 6) {
            RdTextOrDim(tk, no);
            return RdEntityDone();
        }
        break;
    }
    case u'z':
        if (t0.size() == 2 && t0[1] >= u'1' && t0[1] <= u'5') return RdAttrBit(1 << (t0[1] - u'1'));
        break;
    case u'p':
        if (t0.starts_with(u"pn"sv)) return RdPtCol(tk);
        if (t0 == u"pl"sv) return RdPLineStart();
        if (t0 == u"pt"sv && n == 3) return RdEntity(&TTransferReader::RdPoint, tk);
        if (t0 == u"pt"sv && n >= 6) return RdEntity(&TTransferReader::RdMark, tk);
        break;
    case u'm':
        if (t0 == u"msg"sv) return RdDimStart();
        break;
    case u'#':
        if (t0 == u"#"sv) return RdGroupEnd();
        break;
    case u'B':
        if (t0 == u"BL"sv && n >= 4) return RdEntity(&TTransferReader::RdBlock, tk);
        break;
    case u's':
        if (t0 == u"sl"sv && (n == 5 || n == 7 || n >= 9)) return RdEntity(&TTransferReader::RdSolid, tk);
        if (n >= 9) {
            if (t0 == u"sc"sv) return RdEntity(&TTransferReader::RdSolidCircle, tk);
            if (t0 == u"se"sv) return RdEntity(&TTransferReader::RdSolidRound, tk);
            if (t0 == u"so"sv) return RdEntity(&TTransferReader::RdSolidRing, tk);
            if (t0 == u"sg"sv) return RdEntity(&TTransferReader::RdSolidRing2, tk);
        }
        break;
    default:
        break;
    }
    if (n == 4) RdLine(tk);
}

// An entity record of the tests before the last: the entity is stored, then
// the one-shot attributes are spent and any open polyline group or dimension
// is closed.
void TTransferReader::RdEntity(void (TTransferReader::*read)(const TTokenLine&), const TTokenLine& tk) {
    (this->*read)(tk);
    RdEntityDone();
}

void TTransferReader::RdEntityDone() {
    g_.w_Attr = 0;
    g_.w_IPNo = 0;
    g_.w_CrvFl = false;
    g_.w_DimFl = false;
}
