// Attribute records of the transfer file: they set the working attributes
// that the following entities take, and the first record of each kind also
// gives the drawing's current value.
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

namespace {

using View = std::u16string_view;

// The third character of the keyword read as one hexadecimal digit; 0 when
// it is missing or no hexadecimal digit. So layer groups and layers read
// from the file always lie in 0..15.
int HexDigitAt2(View t0) {
    if (t0.size() < 3) return 0;
    const char16_t d = t0[2];
    if (d >= u'0' && d <= u'9') return d - u'0';
    if (d >= u'A' && d <= u'F') return d - u'A' + 10;
    if (d >= u'a' && d <= u'f') return d - u'a' + 10;
    return 0;
}

// The keyword from its third character on, read as an integer.
int IntAfterKeyword(View t0) { return TextToIntView(t0.substr(2)); }

// Takes v as the drawing's current value when it is the first of its kind.
void TakeFirst(bool& flag, int& current, int v) {
    if (!flag) return;
    current = v;
    flag = false;
}

}  // namespace

void TJGdata::RdLGrp(const TTokenLine& tk) {
    const int g = HexDigitAt2(tk[0]);
    TakeFirst(w_FlgLGrp, CurLGrp, g);
    w_LGrp = g;
    if (tk.n >= 2 && LGrpStat.size() >= 16) LGrpStat[static_cast<std::size_t>(g)] = tk.Int(1);
    w_CrvFl = false;
}

void TJGdata::RdLay(const TTokenLine& tk) {
    const int y = HexDigitAt2(tk[0]);
    TakeFirst(w_FlgLay, CurLay, y);
    w_Lay = y;
    // w_LGrp may hold any value that the appending interface gave it.
    if (tk.n >= 2 && w_LGrp >= 0 && w_LGrp <= 15 && LayStat.size() >= 256)
        LayStat[static_cast<std::size_t>(w_LGrp * 16 + w_Lay)] = tk.Int(1);
    w_CrvFl = false;
}

void TJGdata::RdCol(const TTokenLine& tk) {
    const int c = IntAfterKeyword(tk[0]);
    TakeFirst(w_FlgCol, CurCol, c);
    w_Col = c;
    if (c == 10 && tk.n >= 2) w_SlCol = tk.Int(1);  // the solid colour value
    w_CrvFl = false;
}

void TJGdata::RdLtp(const TTokenLine& tk) {
    const int t = IntAfterKeyword(tk[0]);
    TakeFirst(w_FlgLtp, CurLtp, t);
    w_Ltp = t;
    w_CrvFl = false;
}

void TJGdata::RdWid(const TTokenLine& tk) {
    const int w = IntAfterKeyword(tk[0]);
    TakeFirst(w_FlgWid, CurWid, w);
    w_Wid = w;
    WidF = true;
    w_CrvFl = false;
}

void TJGdata::RdFont(const TTokenLine& tk) {
    const View f = tk[0].substr(3);
    if (CurFont.empty()) CurFont.assign(f);
    w_Font.assign(f);
    w_CrvFl = false;
}

// Text kind; kind 0 with four values also gives the free size and colour,
// kind 0 without them keeps the free size read before.
void TJGdata::RdMjs(const TTokenLine& tk) {
    const int m = IntAfterKeyword(tk[0]);
    const bool freeSize = m == 0 && tk.n >= 5;
    if (w_FlgMjs) {
        CurMjs = m;
        if (freeSize) {
            CurMjsW = tk.Real(1);
            CurMjsH = tk.Real(2);
            CurMjsD = tk.Real(3);
            CurMjsC = tk.Int(4);
        }
        w_FlgMjs = false;
    }
    w_Mjs = m;
    if (freeSize) {
        w_MjsW = tk.Real(1);
        w_MjsH = tk.Real(2);
        w_MjsD = tk.Real(3);
        w_MjsC = tk.Int(4);
    }
    w_CrvFl = false;
}

// Text code: the keyword's third character alone, 0 outside 0..8.
void TJGdata::RdMbs(const TTokenLine& tk) {
    const int b = TextToIntView(tk[0].substr(2, 1));
    w_Mbs = b >= 0 && b <= 8 ? b : 0;
    w_CrvFl = false;
}

// "z1" to "z5": one attribute bit for the next entity; the polyline group
// stays open.
void TJGdata::RdAttrBit(int bit) { w_Attr |= bit; }

void TJGdata::RdPtCol(const TTokenLine& tk) {
    w_PtCol = IntAfterKeyword(tk[0]);
    w_CrvFl = false;
}

void TJGdata::RdPLineStart() {
    ++w_CrvNo;
    w_CrvFl = true;
    w_DimFl = false;
}

void TJGdata::RdDimStart() {
    w_DimFl = true;
    w_CrvFl = false;
}

void TJGdata::RdGroupEnd() {
    w_CrvFl = false;
    w_DimFl = false;
}

// "hp", the point's number and an optional suffix "-", "ln", "ci" or "ch"
// (the last one found decides), then x and y.
void TJGdata::RdIndPoint(const TTokenLine& tk) {
    const View t0 = tk[0];
    View s = t0.substr(2);
    int sta = 0;
    constexpr View suffixes[] = {u"-", u"ln", u"ci", u"ch"};
    for (int k = 0; k < 4; ++k) {
        const std::size_t p = t0.find(suffixes[k]);
        if (p == View::npos) continue;
        s = p > 2 ? t0.substr(2, p - 2) : View{};
        sta = k + 1;
    }
    const int n = TextToIntView(s);
    if (n < 1 || n > 99 || IPoints.size() < 100) return;
    IPoints[static_cast<std::size_t>(n)] = TJwwIndPoint{true, tk.Real(1), tk.Real(2), sta};
    ++IPointN;
}

// "hhp", the number, and an optional suffix "ln", "ci" or "ch": the number
// of the indexed point that the next entity belongs to.
void TJGdata::RdIndPointNo(const TTokenLine& tk) {
    const View t0 = tk[0];
    std::size_t len = t0.size();
    constexpr View suffixes[] = {u"ln", u"ci", u"ch"};
    for (const View suffix : suffixes) {
        const std::size_t p = t0.find(suffix);
        if (p != View::npos && p >= 3) len = p - 3;
    }
    w_IPNo = TextToIntView(t0.substr(3, len));
}
