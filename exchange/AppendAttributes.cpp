// Setters of the working attributes that the next appended entities take.
// They write no command and leave the must-write flags alone.
#include "exchange/JwwGaibu.h"

namespace {

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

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

void TJGdata::A_Wid(int wid) {
    // Replaced before the range check, so a CurWid outside 0 to 30000 also ends as 0.
    if (wid == -1) wid = CurWid;
    w_Wid = InRange(wid, 0, 30000) ? wid : 0;
}

void TJGdata::A_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
    int c = mode == 1 ? ConvColNo(col) : col;
    if (!InRange(mjs, 0, 10)) {
        mjs = CurMjs;
        // Only a current type of 0 brings its own sizes and colour; with CurMjs 1 to 10 the
        // caller's mw, mh, md and converted colour stay.
        if (CurMjs == 0) {
            mw = CurMjsW;
            mh = CurMjsH;
            md = CurMjsD;
            c = CurMjsC;
        }
    }
    w_Mjs = mjs;
    w_MjsW = mw;
    w_MjsH = mh;
    w_MjsD = md;
    w_MjsC = c;
    aCol = GetColorDisp(c);
}

void TJGdata::A_Mbs(int mbs) { w_Mbs = InRange(mbs, 0, 8) ? mbs : 0; }

void TJGdata::A_Font(const std::u16string& fnt) {
    w_Font = (fnt.empty() || fnt == u"<>") ? CurFont : fnt;
}

void TJGdata::A_PCol(int col, int mode) {
    const int c = mode == 1 ? ConvColNo(col) : col;
    w_PtCol = c;
    aCol = GetColorDisp(c);
}

void TJGdata::A_SCol(int col) {
    const int v = InRange(col, 0, 16777215) ? col : 0;
    w_SlCol = v;
    aSCol = v;
}

void TJGdata::A_SColRGB(int r, int g, int b) {
    const auto part = [](int x) { return InRange(x, 0, 255) ? x : 0; };
    // Red is the low byte: (255, 128, 0) gives 255 + 32768 = 33023. A part outside 0 to 255 counts
    // as 0, not clamped.
    const int v = part(r) + 256 * part(g) + 65536 * part(b);
    w_SlCol = v;
    aSCol = v;
}

void TJGdata::A_Attr(int att) {
    int bits = att & (1 | 2 | 4 | 16);
    // Bit 16 suppresses bit 8, so 24 becomes 16, while 9 stays 9.
    if ((att & 8) != 0 && (att & 16) == 0) bits |= 8;
    w_Attr = bits;
}
