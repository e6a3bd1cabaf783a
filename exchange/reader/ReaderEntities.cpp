// Entity records of the transfer file: circles, arcs, texts, dimensions,
// points, marks, block insertions and lines. Each is appended by the store's
// one append rule and takes the working attributes as they stand.
#include "exchange/Keywords.h"
#include "exchange/reader/Reader.h"

void TTransferReader::RdCircle(const TTokenLine& tk) {
    TJwwEntCircle& e = g_.AppendEntity(kindCircle, g_.EntCirc, g_.EntCircN);
    e.cx = tk.Real(1);
    e.cy = tk.Real(2);
    e.cr = tk.Real(3);
}

void TTransferReader::RdArc(const TTokenLine& tk) {
    TJwwEntArc& e = g_.AppendEntity(kindArc, g_.EntArc, g_.EntArcN);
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
void TTransferReader::RdTextOrDim(const TTokenLine& tk, int no) {
    if (!g_.w_DimFl || no != keyword::kDimTextNo) {
        RdFillText(g_.AppendEntity(kindText, g_.EntText, g_.EntTextN), tk, no);
        return;
    }
    TJwwEntDim& d = g_.AppendEntity(kindDim, g_.EntDim, g_.EntDimN);
    d.lin = g_.EntSunLine;
    d.lin.CrvNo = 0;
    g_.SetEntAttr(d.txt.att);
    RdFillText(d.txt, tk, keyword::kDimTextNo);
}

// Text fields after att: the text code and kind, the size and colour of
// the kind (or the free size), the four numbers, the font and the text.
void TTransferReader::RdFillText(TJwwEntText& e, const TTokenLine& tk, int no) {
    e.no = no;
    g_.FillTextKind(e);
    e.x1 = tk.Real(1);
    e.y1 = tk.Real(2);
    e.x2 = tk.Real(3);
    e.y2 = tk.Real(4);
    e.st.assign(tk[5]);
}

void TTransferReader::RdPoint(const TTokenLine& tk) {
    TJwwEntPnt& e = g_.AppendEntity(kindPoint, g_.EntPnt, g_.EntPntN);
    e.px = tk.Real(1);
    e.py = tk.Real(2);
    e.att.Col = g_.w_PtCol;
}

void TTransferReader::RdMark(const TTokenLine& tk) {
    TJwwEntMark& e = g_.AppendEntity(kindMark, g_.EntMark, g_.EntMarkN);
    e.px = tk.Real(1);
    e.py = tk.Real(2);
    e.bai = tk.Real(3);
    e.ang = tk.Real(4);
    e.cod = tk.Int(5);
    e.att.Col = g_.w_PtCol;
}

void TTransferReader::RdBlock(const TTokenLine& tk) {
    TJwwEntBlk& e = g_.AppendEntity(kindBlock, g_.EntBlk, g_.EntBlkN);
    e.px = tk.Real(1);
    e.py = tk.Real(2);
    e.nam.assign(tk[3]);
}

// Any line of four tokens: four numbers, whatever the first token is. While
// a dimension is open it is held as the dimension line instead of stored.
// The polyline group and the dimension stay open.
void TTransferReader::RdLine(const TTokenLine& tk) {
    TJwwEntLine* e = &g_.EntSunLine;
    if (g_.w_DimFl) {
        g_.SetEntAttr(g_.EntSunLine.att);
        g_.EntSunLine.CrvNo = 0;
    } else {
        e = &g_.AppendEntity(kindLine, g_.EntLine, g_.EntLineN);
        e->CrvNo = g_.w_CrvFl ? g_.w_CrvNo : 0;
    }
    e->x1 = tk.Real(0);
    e->y1 = tk.Real(1);
    e->x2 = tk.Real(2);
    e->y2 = tk.Real(3);
    g_.w_Attr = 0;
    g_.w_IPNo = 0;
}
