// Entity records of the transfer file: circles, arcs, texts, dimensions,
// points, marks, block insertions and lines. Each is appended by the store's
// one append rule and takes the working attributes as they stand.
#include "exchange/JwwGaibu.h"

void TJGdata::RdCircle(const TTokenLine& tk) {
    TJwwEntCircle& e = AppendEntity(kindCircle, EntCirc, EntCircN);
    e.cx = tk.Real(1);
    e.cy = tk.Real(2);
    e.cr = tk.Real(3);
}

void TJGdata::RdArc(const TTokenLine& tk) {
    TJwwEntArc& e = AppendEntity(kindArc, EntArc, EntArcN);
    e.cx = tk.Real(1);
    e.cy = tk.Real(2);
    e.cr = tk.Real(3);
    e.sa = tk.Real(4);
    e.ea = tk.Real(5);
    e.he = tk.Real(6);
    e.ka = tk.Real(7);
}

// A text record, or the "cs" text that completes an open dimension: the
// dimension takes the line held since "msg" (or the last one held before).
void TJGdata::RdTextOrDim(const TTokenLine& tk, int no) {
    if (!w_DimFl || no != 2) {
        RdFillText(AppendEntity(kindText, EntText, EntTextN), tk, no);
        return;
    }
    TJwwEntDim& d = AppendEntity(kindDim, EntDim, EntDimN);
    d.lin = EntSunLine;
    d.lin.CrvNo = 0;
    SetEntAttr(d.txt.att);
    RdFillText(d.txt, tk, 2);
}

// Text fields after att: the text code and kind, the size and colour of
// the kind (or the free size), the four numbers, the font and the text.
void TJGdata::RdFillText(TJwwEntText& e, const TTokenLine& tk, int no) {
    e.no = no;
    FillTextKind(e);
    e.x1 = tk.Real(1);
    e.y1 = tk.Real(2);
    e.x2 = tk.Real(3);
    e.y2 = tk.Real(4);
    e.st.assign(tk[5]);
}

void TJGdata::RdPoint(const TTokenLine& tk) {
    TJwwEntPnt& e = AppendEntity(kindPoint, EntPnt, EntPntN);
    e.px = tk.Real(1);
    e.py = tk.Real(2);
    e.att.Col = w_PtCol;
}

void TJGdata::RdMark(const TTokenLine& tk) {
    TJwwEntMark& e = AppendEntity(kindMark, EntMark, EntMarkN);
    e.px = tk.Real(1);
    e.py = tk.Real(2);
    e.bai = tk.Real(3);
    e.ang = tk.Real(4);
    e.cod = tk.Int(5);
    e.att.Col = w_PtCol;
}

void TJGdata::RdBlock(const TTokenLine& tk) {
    TJwwEntBlk& e = AppendEntity(kindBlock, EntBlk, EntBlkN);
    e.px = tk.Real(1);
    e.py = tk.Real(2);
    e.nam.assign(tk[3]);
}

// Any line of four tokens: four numbers, whatever the first token is. While
// a dimension is open it is held as the dimension line instead of stored.
// The polyline group and the dimension stay open.
void TJGdata::RdLine(const TTokenLine& tk) {
    TJwwEntLine* e = &EntSunLine;
    if (w_DimFl) {
        SetEntAttr(EntSunLine.att);
        EntSunLine.CrvNo = 0;
    } else {
        e = &AppendEntity(kindLine, EntLine, EntLineN);
        e->CrvNo = w_CrvFl ? w_CrvNo : 0;
    }
    e->x1 = tk.Real(0);
    e->y1 = tk.Real(1);
    e->x2 = tk.Real(2);
    e->y2 = tk.Real(3);
    w_Attr = 0;
    w_IPNo = 0;
}
