// Solid records of the transfer file. A polygon solid ("sl") with two,
// three or four points is stored with coinciding points reduced; circular,
// circumference and ring solids are stored as read. Every solid carries the
// working solid colour.
#include <cmath>

#include "exchange/RoundSolid.h"
#include "exchange/reader/Reader.h"

namespace {

struct Pt {
    double x, y;
};

// The reader reduces a polygon solid with a tolerance of its own, finer than
// the 1e-10 of the output commands and appenders (kGeomTolerance), inclusive
// and taken in double on the numbers as read: points this close on both axes
// are one corner (where Coincide asks for strictly less than 1e-10).
constexpr double kReadSolidTolerance = 1e-12;

bool SameCorner(Pt p, Pt q) {
    return std::fabs(p.x - q.x) <= kReadSolidTolerance &&
           std::fabs(p.y - q.y) <= kReadSolidTolerance;
}

}  // namespace

// "sl" with N = 5, 7 or at least 9 tokens: two, three or four points, the
// first case that applies deciding the stored kind; the points keep their
// order.
void TTransferReader::RdSolid(const TTokenLine& tk) {
    const Pt p1{tk.Real(1), tk.Real(2)}, p2{tk.Real(3), tk.Real(4)};
    if (tk.n == 5) return g_.StoreSolid2(p1.x, p1.y, p2.x, p2.y);
    const Pt p3{tk.Real(5), tk.Real(6)};
    if (tk.n == 7) {
        if (SameCorner(p2, p1)) return g_.StoreSolid2(p1.x, p1.y, p3.x, p3.y);
        if (SameCorner(p3, p2)) return g_.StoreSolid2(p1.x, p1.y, p2.x, p2.y);
        return g_.StoreSolid3(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    }
    const Pt p4{tk.Real(7), tk.Real(8)};
    if (SameCorner(p2, p1) && SameCorner(p3, p1)) return g_.StoreSolid2(p1.x, p1.y, p4.x, p4.y);
    if (SameCorner(p3, p2) && SameCorner(p4, p2)) return g_.StoreSolid2(p1.x, p1.y, p2.x, p2.y);
    if (SameCorner(p2, p1) && SameCorner(p4, p3)) return g_.StoreSolid2(p1.x, p1.y, p3.x, p3.y);
    if (SameCorner(p4, p1) || SameCorner(p4, p2) || SameCorner(p4, p3))
        return g_.StoreSolid3(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    if (SameCorner(p3, p1) || SameCorner(p3, p2))
        return g_.StoreSolid3(p1.x, p1.y, p2.x, p2.y, p4.x, p4.y);
    if (SameCorner(p2, p1)) return g_.StoreSolid3(p1.x, p1.y, p3.x, p3.y, p4.x, p4.y);
    g_.StoreSolid4(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
}

namespace {

// Centre, radius, flatness, tilt and the two angles of a round solid: t1
// to t7.
template <class T>
void FillRound(T& e, int color, const TTokenLine& tk) {
    SetRoundSolid(e, color, tk.Real(1), tk.Real(2), tk.Real(3), tk.Real(4), tk.Real(5),
                  tk.Real(6), tk.Real(7));
}

}  // namespace

void TTransferReader::RdSolidCircle(const TTokenLine& tk) {
    TJwwEntSldC& e = g_.AppendEntity(kindSolidC, g_.EntSldC, g_.EntSldCN);
    FillRound(e, g_.w_SlCol, tk);
    e.fl = tk.Int(8);
}

void TTransferReader::RdSolidRound(const TTokenLine& tk) {
    TJwwEntSldC& e = g_.AppendEntity(kindSolidE, g_.EntSldE, g_.EntSldEN);
    FillRound(e, g_.w_SlCol, tk);
    e.fl = tk.Int(8);
}

void TTransferReader::RdSolidRing(const TTokenLine& tk) {
    TJwwEntSldD& e = g_.AppendEntity(kindSolidO, g_.EntSldO, g_.EntSldON);
    FillRound(e, g_.w_SlCol, tk);
    e.ri = tk.Real(8);
}

void TTransferReader::RdSolidRing2(const TTokenLine& tk) {
    TJwwEntSldD& e = g_.AppendEntity(kindSolidG, g_.EntSldG, g_.EntSldGN);
    FillRound(e, g_.w_SlCol, tk);
    e.ri = tk.Real(8);
}
