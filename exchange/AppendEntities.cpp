// Appending entities to the store: each appender drops degenerate input
// silently and otherwise stores one record through AppendEntity, the store's
// one append rule, which also gives the record the working attributes.
#include <cmath>

#include "exchange/JwwGaibu.h"
#include "exchange/Keywords.h"
#include "exchange/RoundSolid.h"
#include "exchange/ValueRules.h"
#include "util/MyFunc.h"

namespace {

// The appenders' own geometric tests, qualified at every call so that no
// member of TJGdata can hide them. They compare with the system's one
// tolerance (MyFunc.h), so an appender rejects what the matching output
// command drops, but for NaN: a command writes a size only when it lies
// beyond the tolerance, an appender rejects one only when it lies within.
namespace geom {

bool RadiusTooSmall(double r) { return static_cast<long double>(r) <= kGeomTolerance; }

bool Vanishes(double v) { return WithinTolerance(v, 0.0); }

bool ZeroVector(double x, double y) { return Vanishes(x) && Vanishes(y); }

// An inner radius of a ring must lie above the tolerance and below the outer
// radius less the tolerance.
bool RingRejected(double ar, double ah, double ari) {
    return RadiusTooSmall(ar) || RadiusTooSmall(ari) ||
           !(static_cast<long double>(ari) < static_cast<long double>(ar) - kGeomTolerance) || Vanishes(ah);
}

}  // namespace geom

}  // namespace

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
    if (Coincide(ax1, ay1, ax2, ay2)) return;
    TJwwEntLine& e = AppendEntity(kindLine, EntLine, EntLineN);
    e.CrvNo = 0;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay) {
    TJwwEntPnt& e = AppendEntity(kindPoint, EntPnt, EntPntN);
    e.att.Col = w_PtCol;
    e.px = ax;
    e.py = ay;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int acod) {
    TJwwEntMark& e = AppendEntity(kindMark, EntMark, EntMarkN);
    e.att.Col = w_PtCol;
    e.px = ax;
    e.py = ay;
    e.bai = CleanMarkSize(abai);
    e.ang = aang;
    e.cod = CleanMarkCode(acod);
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
    if (geom::RadiusTooSmall(ar)) return;
    TJwwEntCircle& e = AppendEntity(kindCircle, EntCirc, EntCircN);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
    if (geom::RadiusTooSmall(ar)) return;
    TJwwEntArc& e = AppendEntity(kindArc, EntArc, EntArcN);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.sa = asa;
    e.ea = aea;
    e.he = geom::Vanishes(ah) ? 1.0 : ah;
    e.ka = aka;
}

void TJGdata::A_Text(int ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
    if (geom::ZeroVector(ax2, ay2) || IsBlankText(am)) return;
    const std::u16string text = am;  // am may be a stored text that the append moves
    TJwwEntText& e = AppendEntity(kindText, EntText, EntTextN);
    e.no = CleanTextNo(ano);
    FillTextKind(e);
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.st = text;
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
    if (Coincide(lx1, ly1, lx2, ly2) || geom::ZeroVector(tx2, ty2)) return;
    const std::u16string text =
        IsBlankText(m) ? RealToText(DimensionLength(lx1, ly1, lx2, ly2)) : m;
    TJwwEntDim& e = AppendEntity(kindDim, EntDim, EntDimN);
    SetEntAttr(e.lin.att);
    e.lin.CrvNo = 0;
    e.lin.x1 = lx1;
    e.lin.y1 = ly1;
    e.lin.x2 = lx2;
    e.lin.y2 = ly2;
    SetEntAttr(e.txt.att);
    e.txt.no = keyword::kDimTextNo;
    FillTextKind(e.txt);
    e.txt.x1 = tx1;
    e.txt.y1 = ty1;
    e.txt.x2 = tx2;
    e.txt.y2 = ty2;
    e.txt.st = text;
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
    if (Coincide(ax1, ay1, ax2, ay2)) return;
    StoreSolid2(ax1, ay1, ax2, ay2);
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3,
                       double ay3) {
    if (Coincide(ax1, ay1, ax2, ay2) || Coincide(ax2, ay2, ax3, ay3) ||
        Coincide(ax3, ay3, ax1, ay1))
        return;
    StoreSolid3(ax1, ay1, ax2, ay2, ax3, ay3);
}

void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3,
                       double ay3, double ax4, double ay4) {
    switch (CoincidingCorner(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4)) {
    case 0: return StoreSolid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4);
    case 2: return A_Solid3(ax1, ay1, ax3, ay3, ax4, ay4);
    case 3: return A_Solid3(ax1, ay1, ax2, ay2, ax4, ay4);
    case 4: return A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
    default: return;
    }
}

void TJGdata::AppendCircularSolid(int kind, std::vector<TJwwEntSldC>& a, int& n, double ax,
                                  double ay, double ar, double ah, double aka, double asa,
                                  double ada, int acod) {
    TJwwEntSldC& e = AppendEntity(kind, a, n);
    SetRoundSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.fl = acod;
}

void TJGdata::AppendRingSolid(int kind, std::vector<TJwwEntSldD>& a, int& n, double ax,
                              double ay, double ar, double ah, double aka, double asa,
                              double ada, double ari) {
    TJwwEntSldD& e = AppendEntity(kind, a, n);
    SetRoundSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.ri = ari;
}

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
    if (geom::RadiusTooSmall(ar) || geom::Vanishes(ah) || !IsCircularSolidCode(acod)) return;
    AppendCircularSolid(kindSolidC, EntSldC, EntSldCN, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
    if (geom::RadiusTooSmall(ar) || geom::Vanishes(ah) || !IsCircumferenceSolidCode(acod)) return;
    AppendCircularSolid(kindSolidE, EntSldE, EntSldEN, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
    if (geom::RingRejected(ar, ah, ari)) return;
    AppendRingSolid(kindSolidO, EntSldO, EntSldON, ax, ay, ar, ah, aka, asa, ada, ari);
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
    if (geom::RingRejected(ar, ah, ari)) return;
    AppendRingSolid(kindSolidG, EntSldG, EntSldGN, ax, ay, ar, ah, aka, asa, ada, ari);
}
