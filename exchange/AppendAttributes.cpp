// Setters of the working attributes that the next appended entities take.
// They write no command and leave the must-write flags alone.
#include "exchange/JwwGaibu.h"
#include "exchange/ValueRules.h"

void TJGdata::A_LGrp(int lgrp) { w_LGrp = lgrp; }

void TJGdata::A_Lay(int lay) { w_Lay = lay; }

// Mode 1 maps the number through ConvColNo first; aCol is derived from the mapped number, so it
// stays in step with w_Col.
void TJGdata::A_Col(int col, int mode) {
    const int c = mode == 1 ? ConvColNo(col) : col;
    w_Col = c;
    aCol = GetColorDisp(c);
}

void TJGdata::A_Ltp(int ltp, int mode) { w_Ltp = mode == 1 ? ConvLtpNo(ltp) : ltp; }

void TJGdata::A_Wid(int wid) { w_Wid = CleanWidth(wid, CurWid); }

// The four free-size values are kept whatever the kind.
void TJGdata::A_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
    const TTextKindValues v = CleanTextKind({mjs, mw, mh, md, mode == 1 ? ConvColNo(col) : col},
                                            {CurMjs, CurMjsW, CurMjsH, CurMjsD, CurMjsC});
    w_Mjs = v.kind;
    w_MjsW = v.width;
    w_MjsH = v.height;
    w_MjsD = v.spacing;
    w_MjsC = v.colour;
    aCol = GetColorDisp(v.colour);
}

void TJGdata::A_Mbs(int mbs) { w_Mbs = CleanTextCode(mbs); }

void TJGdata::A_Font(const std::u16string& fnt) { w_Font = FontOrCurrent(fnt, CurFont); }

void TJGdata::A_PCol(int col, int mode) {
    const int c = mode == 1 ? ConvColNo(col) : col;
    w_PtCol = c;
    aCol = GetColorDisp(c);
}

void TJGdata::A_SCol(int col) {
    w_SlCol = CleanSolidColour(col);
    aSCol = w_SlCol;
}

void TJGdata::A_SColRGB(int r, int g, int b) {
    w_SlCol = SolidColourRGB(r, g, b);
    aSCol = w_SlCol;
}

void TJGdata::A_Attr(int att) { w_Attr = CleanAttributeBits(att); }
