// Change-tracked attribute commands: each remembers the value it wrote last
// and writes again only when the value changes or its must-write flag is set.
#include <cstdint>

#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

namespace {

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Upper-case hexadecimal without leading zeros; a negative value gives the
// eight digits of its 32-bit two's complement.
void AppendHexText(std::u16string& out, int v) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    char16_t buf[8];
    int n = 0;
    std::uint32_t u = static_cast<std::uint32_t>(v);
    do {
        buf[n++] = kDigits[u & 0xFu];
        u >>= 4;
    } while (u != 0);
    while (n > 0) out.push_back(buf[--n]);
}

// 32-bit arithmetic as the host numbers it: a sum beyond the range wraps.
int WrapAdd(int v, int d) {
    return static_cast<int>(static_cast<std::uint32_t>(v) + static_cast<std::uint32_t>(d));
}

// A command writes when its flag is set or the value changed; it then takes
// the value and clears the flag.
bool TakeChange(bool& flag, int& working, int value) {
    if (!flag && working == value) return false;
    working = value;
    flag = false;
    return true;
}

}  // namespace

void TJGdata::S_Init() { ResetWorkingAttributes(); }

int TJGdata::ConvColNo(int col) {
    if (col <= 0) return CurCol;
    if (col <= 9) return col;
    return WrapAdd(col, 91);
}

int TJGdata::ConvLtpNo(int ltp) {
    if (ltp <= 0) return CurLtp;
    if (ltp <= 9) return ltp;
    if (ltp <= 18) return ltp + 1;
    return WrapAdd(ltp, 12);
}

void TJGdata::S_LGrp(int lgrp) {
    if (!TakeChange(w_FlgLGrp, w_LGrp, lgrp)) return;
    AppendHexText(BeginLine(u"lg"), lgrp);
    PutLine();
    w_FlgLay = true;
}

void TJGdata::S_Lay(int lay) {
    if (!TakeChange(w_FlgLay, w_Lay, lay)) return;
    AppendHexText(BeginLine(u"ly"), lay);
    PutLine();
}

void TJGdata::S_Col(int col, int mode) {
    const int c = mode == 1 ? ConvColNo(col) : col;
    if (!TakeChange(w_FlgCol, w_Col, c)) return;
    AppendIntText(BeginLine(u"lc"), c);
    PutLine();
    w_FlgSCol = false;
}

void TJGdata::S_Ltp(int ltp, int mode) {
    const int t = mode == 1 ? ConvLtpNo(ltp) : ltp;
    if (!TakeChange(w_FlgLtp, w_Ltp, t)) return;
    AppendIntText(BeginLine(u"lt"), t);
    PutLine();
}

void TJGdata::S_Wid(int wid) {
    if (!WidF) return;
    if (wid == -1) wid = CurWid;
    if (!InRange(wid, 0, 30000)) wid = 0;
    if (!TakeChange(w_FlgWid, w_Wid, wid)) return;
    AppendIntText(BeginLine(u"lw"), wid);
    PutLine();
}

void TJGdata::S_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
    if (mode == 1) col = ConvColNo(col);
    if (!InRange(mjs, 0, 10)) {
        mjs = CurMjs;
        if (mjs == 0) {
            mw = CurMjsW;
            mh = CurMjsH;
            md = CurMjsD;
            col = CurMjsC;
        }
    }
    const bool freeSizeChanged =
        mjs == 0 && (mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC);
    if (!w_FlgMjs && mjs == w_Mjs && !freeSizeChanged) return;
    if (mjs != 0) {
        AppendIntText(BeginLine(u"cn"), mjs);
    } else {
        BeginLine(u"cn0 ");
        AddReal(mw);
        AddReal(mh);
        AddReal(md);
        AddInt(col);
        w_MjsW = mw;
        w_MjsH = mh;
        w_MjsD = md;
        w_MjsC = col;
    }
    PutLine();
    w_Mjs = mjs;
    w_FlgMjs = false;
}

void TJGdata::S_Mbs(int mbs) {
    if (!InRange(mbs, 0, 8)) mbs = 0;
    if (!TakeChange(w_FlgMbs, w_Mbs, mbs)) return;
    AppendIntText(BeginLine(u"cc"), mbs);
    PutLine();
}

void TJGdata::S_Font(const std::u16string& fnt) {
    const std::u16string& name = (fnt.empty() || fnt == u"<>") ? CurFont : fnt;
    if (!w_FlgFont && name == w_Font) return;
    BeginLine(u"cn\"$").append(name);
    PutLine();
    w_Font = name;
    w_FlgFont = false;
}

void TJGdata::S_PCol(int col, int mode) {
    const int c = mode == 1 ? ConvColNo(col) : col;
    if (!TakeChange(w_FlgPCol, w_PtCol, c)) return;
    AppendIntText(BeginLine(u"pn"), c);
    PutLine();
}

// The solid colour travels as line colour 10 followed by the packed value.
void TJGdata::S_SCol(int col) {
    if (!InRange(col, 0, 16777215)) col = 0;
    if (!w_FlgCol && w_Col == 10 && !w_FlgSCol && col == w_SlCol) return;
    AppendIntText(BeginLine(u"lc10 "), col);
    PutLine();
    w_SlCol = col;
    w_Col = 10;
    w_FlgSCol = false;
    w_FlgCol = false;
}

void TJGdata::S_SColRGB(int r, int g, int b) {
    if (!InRange(r, 0, 255)) r = 0;
    if (!InRange(g, 0, 255)) g = 0;
    if (!InRange(b, 0, 255)) b = 0;
    S_SCol(MakeRGB(r, g, b));
}

// Per-entity attribute flags, not change-tracked. Bit 8 ("z4") gives way to
// bit 16 ("z5").
void TJGdata::S_Attr(int att) {
    if (att & 1) PutLine(u"z1");
    if (att & 2) PutLine(u"z2");
    if (att & 4) PutLine(u"z3");
    if ((att & 8) && !(att & 16)) PutLine(u"z4");
    if (att & 16) PutLine(u"z5");
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
    S_Attr((at1 ? 1 : 0) | (at2 ? 2 : 0) | (at3 ? 4 : 0) | (at4 ? 8 : 0) | (at5 ? 16 : 0));
}

void TJGdata::S_Attr(int at1, int at2, int at3, int at4, int at5) {
    S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}
