// Change-tracked attribute commands: each remembers the value it wrote last
// and writes again only when the value changes or its must-write flag is set.
#include <cstdint>

#include "exchange/JwwGaibu.h"
#include "exchange/Keywords.h"
#include "exchange/ValueRules.h"
#include "util/MyFunc.h"

namespace {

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

// The dialog's colour list runs on without gaps where the host's numbers do
// not: after the line colours 1 to 8 and the auxiliary colour 9 it shows the
// SXF colours from index 10, which the host numbers from 101.
int TJGdata::ConvColNo(int col) {
    if (col <= 0) return CurCol;
    if (col <= 9) return col;
    return WrapAdd(col, 101 - 10);
}

// Likewise the line-type list: the random lines and double-length types at
// indexes 10 to 18 are the host's 11 to 19, and the SXF line types from
// index 19 are the host's from 31.
int TJGdata::ConvLtpNo(int ltp) {
    if (ltp <= 0) return CurLtp;
    if (ltp <= 9) return ltp;
    if (ltp <= 18) return ltp + (11 - 10);
    return WrapAdd(ltp, 31 - 19);
}

void TJGdata::S_LGrp(int lgrp) {
    if (!TakeChange(w_FlgLGrp, w_LGrp, lgrp)) return;
    AppendHexText(BeginLine(keyword::LGrp), lgrp);
    PutLine();
    w_FlgLay = true;
}

void TJGdata::S_Lay(int lay) {
    if (!TakeChange(w_FlgLay, w_Lay, lay)) return;
    AppendHexText(BeginLine(keyword::Lay), lay);
    PutLine();
}

void TJGdata::S_Col(int col, int mode) {
    const int c = mode == 1 ? ConvColNo(col) : col;
    if (!TakeChange(w_FlgCol, w_Col, c)) return;
    AppendIntText(BeginLine(keyword::Col), c);
    PutLine();
    w_FlgSCol = false;
}

void TJGdata::S_Ltp(int ltp, int mode) {
    const int t = mode == 1 ? ConvLtpNo(ltp) : ltp;
    if (!TakeChange(w_FlgLtp, w_Ltp, t)) return;
    AppendIntText(BeginLine(keyword::Ltp), t);
    PutLine();
}

void TJGdata::S_Wid(int wid) {
    if (!WidF) return;
    wid = CleanWidth(wid, CurWid);
    if (!TakeChange(w_FlgWid, w_Wid, wid)) return;
    AppendIntText(BeginLine(keyword::Wid), wid);
    PutLine();
}

void TJGdata::S_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
    const TTextKindValues v = CleanTextKind({mjs, mw, mh, md, mode == 1 ? ConvColNo(col) : col},
                                            {CurMjs, CurMjsW, CurMjsH, CurMjsD, CurMjsC});
    const bool freeSizeChanged = v.kind == 0 && (v.width != w_MjsW || v.height != w_MjsH ||
                                                 v.spacing != w_MjsD || v.colour != w_MjsC);
    if (!w_FlgMjs && v.kind == w_Mjs && !freeSizeChanged) return;
    AppendIntText(BeginLine(keyword::TextKind), v.kind);
    if (v.kind == 0) {
        AddReal(v.width);
        AddReal(v.height);
        AddReal(v.spacing);
        AddInt(v.colour);
        w_MjsW = v.width;
        w_MjsH = v.height;
        w_MjsD = v.spacing;
        w_MjsC = v.colour;
    }
    PutLine();
    w_Mjs = v.kind;
    w_FlgMjs = false;
}

void TJGdata::S_Mbs(int mbs) {
    mbs = CleanTextCode(mbs);
    if (!TakeChange(w_FlgMbs, w_Mbs, mbs)) return;
    AppendIntText(BeginLine(keyword::TextCode), mbs);
    PutLine();
}

void TJGdata::S_Font(const std::u16string& fnt) {
    const std::u16string& name = FontOrCurrent(fnt, CurFont);
    if (!w_FlgFont && name == w_Font) return;
    BeginLine(keyword::FontCommand).append(name);
    PutLine();
    w_Font = name;
    w_FlgFont = false;
}

void TJGdata::S_PCol(int col, int mode) {
    const int c = mode == 1 ? ConvColNo(col) : col;
    if (!TakeChange(w_FlgPCol, w_PtCol, c)) return;
    AppendIntText(BeginLine(keyword::PointCol), c);
    PutLine();
}

// The solid colour travels as line colour 10 followed by the packed value.
void TJGdata::S_SCol(int col) {
    col = CleanSolidColour(col);
    constexpr int kSolid = keyword::kSolidColourNo;
    if (!w_FlgCol && w_Col == kSolid && !w_FlgSCol && col == w_SlCol) return;
    AppendIntText(BeginLine(keyword::Col), kSolid);
    AddInt(col);
    PutLine();
    w_SlCol = col;
    w_Col = kSolid;
    w_FlgSCol = false;
    w_FlgCol = false;
}

void TJGdata::S_SColRGB(int r, int g, int b) { S_SCol(SolidColourRGB(r, g, b)); }

// Per-entity attribute flags, not change-tracked.
void TJGdata::S_Attr(int att) {
    const int bits = CleanAttributeBits(att);
    for (std::size_t k = 0; k < keyword::AttrBits.size(); ++k)
        if ((bits & (1 << k)) != 0) PutLine(keyword::AttrBits[k]);
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
    S_Attr((at1 ? 1 : 0) | (at2 ? 2 : 0) | (at3 ? 4 : 0) | (at4 ? 8 : 0) | (at5 ? 16 : 0));
}

void TJGdata::S_Attr(int at1, int at2, int at3, int at4, int at5) {
    S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}
