// Commands for every entity kind but the plain line. Degenerate input (zero
// radius or flatness, coinciding corners, an empty text, an unaccepted code)
// writes nothing.
#include <cmath>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

namespace {

// The text keyword of a text kind; anything unknown is a plain text.
std::u16string_view TextKeyword(int no) {
    static constexpr std::u16string_view kKeywords[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                        u"cp", u"ct", u"ck", u"cz", u"c2"};
    return no >= 1 && no <= 9 ? kKeywords[no] : kKeywords[0];
}

// A radius counts when it exceeds the tolerance (a negative one never does).
bool IsPositiveSize(double r) { return r > kGeomTolerance; }

// A flatness, size or offset that lies beyond the tolerance of 0 (NaN does not).
bool AboveTol(double v) { return std::fabs(static_cast<long double>(v)) > kGeomTolerance; }

bool HasVisibleText(const std::u16string& m) { return !StripSpaces(m).empty(); }

}  // namespace

// --- Polylines ---------------------------------------------------------------

void TJGdata::S_PLineStart() { PutLine(u"pl"); }

void TJGdata::S_PLineEnd() { PutLine(u"#"); }

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
    t_PLine.push_back(TJwwPLine{px1, py1, px2, py2});
    t_PLineN = static_cast<int>(t_PLine.size());
}

void TJGdata::S_PLineReset() {
    t_PLineN = 0;
    std::vector<TJwwPLine>().swap(t_PLine);
}

void TJGdata::S_PLine() {
    if (t_PLineN <= 0) return;
    const bool bracketed = t_PLineN > 1;
    if (bracketed) S_PLineStart();
    for (int i = 0; i < t_PLineN; ++i) {
        const TJwwPLine& s = t_PLine[static_cast<std::size_t>(i)];
        S_Line(s.x1, s.y1, s.x2, s.y2);
    }
    if (bracketed) S_PLineEnd();
}

// --- Points, marks, circles and arcs -----------------------------------------

void TJGdata::S_Ten(double x, double y) {
    BeginLine(u"pt ");
    AddReal(x);
    AddReal(y);
    PutLine();
}

void TJGdata::S_Mark(double x, double y, double bai, double ang, int cod) {
    if (cod < -7 || cod > 11) cod = -3;
    if (!AboveTol(bai)) bai = 1.0;
    BeginLine(u"pt ");
    AddReal(x);
    AddReal(y);
    AddReal(bai);
    AddReal(ang);
    AddInt(cod);
    PutLine();
}

void TJGdata::S_Circle(double x, double y, double r) {
    if (!IsPositiveSize(r)) return;
    BeginLine(u"ci ");
    AddReal(x);
    AddReal(y);
    AddReal(r);
    PutLine();
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
    if (!IsPositiveSize(r) || !AboveTol(h)) return;
    BeginLine(u"ci ");
    AddReal(x);
    AddReal(y);
    AddReal(r);
    AddReal(sa);
    AddReal(ea);
    AddReal(h);
    AddReal(ka);
    PutLine();
}

// --- Texts and dimensions ------------------------------------------------------

void TJGdata::S_Text(int no, double x1, double y1, double x2, double y2, const std::u16string& m) {
    if (!AboveTol(x2) && !AboveTol(y2)) return;
    if (!HasVisibleText(m)) return;
    BeginLine(TextKeyword(no)).push_back(u' ');
    AddReal(x1);
    AddReal(y1);
    AddReal(x2);
    AddReal(y2);
    o_Line.append(u" \"").append(m);
    PutLine();
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
    if (Coincide(lx1, ly1, lx2, ly2)) return;
    if (!AboveTol(tx2) && !AboveTol(ty2)) return;
    PutLine(u"msg");
    S_Line(lx1, ly1, lx2, ly2);
    BeginLine(u"cs ");
    AddReal(tx1);
    AddReal(ty1);
    AddReal(tx2);
    AddReal(ty2);
    o_Line.append(u" \"");
    if (HasVisibleText(m))
        o_Line.append(m);
    else
        AppendRealText(o_Line, DimensionLength(lx1, ly1, lx2, ly2));
    PutLine();
}

// --- Solids ------------------------------------------------------------------

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
    if (Coincide(x1, y1, x2, y2)) return;
    BeginLine(u"sl ");
    AddReal(x1);
    AddReal(y1);
    AddReal(x2);
    AddReal(y2);
    PutLine();
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
    if (Coincide(x1, y1, x2, y2) || Coincide(x2, y2, x3, y3) || Coincide(x3, y3, x1, y1)) return;
    BeginLine(u"sl ");
    AddReal(x1);
    AddReal(y1);
    AddReal(x2);
    AddReal(y2);
    AddReal(x3);
    AddReal(y3);
    PutLine();
}

// A quadrilateral with two coinciding corners becomes a triangle of the other
// three, or nothing when the coinciding corners lie across a diagonal.
void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4) {
    switch (CoincidingCorner(x1, y1, x2, y2, x3, y3, x4, y4)) {
    case 0: break;
    case 2: return S_Solid3(x1, y1, x3, y3, x4, y4);
    case 3: return S_Solid3(x1, y1, x2, y2, x4, y4);
    case 4: return S_Solid3(x1, y1, x2, y2, x3, y3);
    default: return;
    }
    BeginLine(u"sl ");
    AddReal(x1);
    AddReal(y1);
    AddReal(x2);
    AddReal(y2);
    AddReal(x3);
    AddReal(y3);
    AddReal(x4);
    AddReal(y4);
    PutLine();
}

namespace {

bool IsRoundSolidCode(int cod) { return cod == 0 || cod == 5 || cod == 100 || cod == -1; }

bool IsCircumferenceCode(int cod) { return cod == 0 || cod == 100; }

}  // namespace

void TJGdata::BeginRoundSolid(std::u16string_view head, double x, double y, double r, double h,
                              double ka, double sa, double da) {
    BeginLine(head);
    for (const double v : {x, y, r, h, ka, sa, da}) AddReal(v);
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
    if (!IsPositiveSize(r) || !AboveTol(h) || !IsRoundSolidCode(cod)) return;
    BeginRoundSolid(u"sc ", x, y, r, h, ka, sa, da);
    AddInt(cod);
    PutLine();
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
    if (!IsPositiveSize(r) || !AboveTol(h) || !IsCircumferenceCode(cod)) return;
    BeginRoundSolid(u"se ", x, y, r, h, ka, sa, da);
    AddInt(cod);
    PutLine();
}

namespace {

// A ring needs an outer radius, an inner radius and room between them.
bool IsRing(double r, double ri) {
    const long double lr = r, lri = ri;
    return lr > kGeomTolerance && lri > kGeomTolerance && lri < lr - kGeomTolerance;
}

}  // namespace

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
    if (!IsRing(r, ri) || !AboveTol(h)) return;
    BeginRoundSolid(u"so ", x, y, r, h, ka, sa, da);
    AddReal(ri);
    PutLine();
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
    if (!IsRing(r, ri) || !AboveTol(h)) return;
    BeginRoundSolid(u"sg ", x, y, r, h, ka, sa, da);
    AddReal(ri);
    PutLine();
}
