// The line parser: tokenizes one line and hands it to the first record test
// that holds. The tests run in a fixed order; below they are grouped by the
// keyword's first character (the spellings are those of Keywords.h), which
// keeps that order (no two groups can take the same keyword) while sparing a
// plain line of numbers most comparisons.
// A test that names a keyword and a count fails as a whole when the count is
// not met, and the later tests are tried; the last one takes any line of
// exactly four tokens as a line.
#include <algorithm>
#include <string_view>

#include "exchange/Keywords.h"
#include "exchange/reader/Reader.h"

namespace {

using View = std::u16string_view;
namespace kw = keyword;

// The number that a text keyword gives its text, or -1. Every text keyword
// is "c" and one character.
static_assert(std::all_of(kw::Texts.begin(), kw::Texts.end(),
                          [](View k) { return k.size() == 2 && k[0] == u'c'; }));
int TextKeywordNo(View t0) {
    if (t0.size() != 2 || t0[0] != u'c') return -1;
    for (std::size_t k = 0; k < kw::Texts.size(); ++k)
        if (t0[1] == kw::Texts[k][1]) return static_cast<int>(k);
    return -1;
}

// The attribute bit that "z1" to "z5" stand for, or 0.
int AttrBitOf(View t0) {
    for (std::size_t k = 0; k < kw::AttrBits.size(); ++k)
        if (t0 == kw::AttrBits[k]) return 1 << k;
    return 0;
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
    if (n == 1 && t0.find(kw::FileName) != View::npos) return RdFileName(tk);
    const char16_t c0 = t0.empty() ? u'\0' : t0[0];
    switch (c0) {
    case u'h':
        if (t0 == kw::AxisAngle && n >= 2) return RdAxisAngle(tk);
        if (t0 == kw::GroupScales && n >= 17) return RdGroupScales(tk);
        if (t0 == kw::SheetSize && n >= 3) return RdSheetSize(tk);
        if (t0 == kw::TextKindWidths && n >= 11) return RdTextKindTable(tk, 0);
        if (t0 == kw::TextKindHeights && n >= 11) return RdTextKindTable(tk, 1);
        if (t0 == kw::TextKindSpacings && n >= 11) return RdTextKindTable(tk, 2);
        if (t0 == kw::TextKindColours && n >= 11) return RdTextKindTable(tk, 3);
        if (t0 == kw::Area && n >= 5) return RdArea(tk);
        if (t0 == kw::RgbValues && n >= 9) return RdRgb(tk);
        if (t0.starts_with(kw::IndPoint) && n >= 3) return RdIndPoint(tk);
        if (t0.starts_with(kw::IndPointNo)) return RdIndPointNo(tk);
        break;
    case u'b':
        if (t0 == kw::PaperSize) return RdZusun();
        break;
    case u'l':
        if (t0.starts_with(kw::GroupName)) return RdGroupName(tk);
        if (t0.starts_with(kw::LayerName)) return RdLayerName(tk);
        if (t0.starts_with(kw::LGrp)) return RdLGrp(tk);
        if (t0.starts_with(kw::Lay)) return RdLay(tk);
        if (t0.starts_with(kw::Col)) return RdCol(tk);
        if (t0.starts_with(kw::Ltp)) return RdLtp(tk);
        if (t0.starts_with(kw::Wid)) return RdWid(tk);
        break;
    case u'c': {
        if (t0.starts_with(kw::Font)) return RdFont(tk);
        if (t0.starts_with(kw::TextKind)) return RdMjs(tk);
        if (t0.starts_with(kw::TextCode)) return RdMbs(tk);
        if (t0 == kw::Circle && n == 4) return RdEntity(&TTransferReader::RdCircle, tk);
        if (t0 == kw::Circle && n >= 8) return RdEntity(&TTransferReader::RdArc, tk);
        const int no = TextKeywordNo(t0);
        if (no >= 0 && n >= 6) {
            RdTextOrDim(tk, no);
            return RdEntityDone();
        }
        break;
    }
    case u'z':
        if (const int bit = AttrBitOf(t0)) return RdAttrBit(bit);
        break;
    case u'p':
        if (t0.starts_with(kw::PointCol)) return RdPtCol(tk);
        if (t0 == kw::PLineStart) return RdPLineStart();
        if (t0 == kw::Point && n == 3) return RdEntity(&TTransferReader::RdPoint, tk);
        if (t0 == kw::Point && n >= 6) return RdEntity(&TTransferReader::RdMark, tk);
        break;
    case u'm':
        if (t0 == kw::DimStart) return RdDimStart();
        break;
    case u'#':
        if (t0 == kw::GroupEnd) return RdGroupEnd();
        break;
    case u'B':
        if (t0 == kw::Block && n >= 4) return RdEntity(&TTransferReader::RdBlock, tk);
        break;
    case u's':
        if (t0 == kw::Solid && (n == 5 || n == 7 || n >= 9)) return RdEntity(&TTransferReader::RdSolid, tk);
        if (n >= 9) {
            if (t0 == kw::SolidC) return RdEntity(&TTransferReader::RdSolidCircle, tk);
            if (t0 == kw::SolidE) return RdEntity(&TTransferReader::RdSolidRound, tk);
            if (t0 == kw::SolidO) return RdEntity(&TTransferReader::RdSolidRing, tk);
            if (t0 == kw::SolidG) return RdEntity(&TTransferReader::RdSolidRing2, tk);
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
