// The second form of every appender: the entity is appended as by the first
// form and, when it was stored, takes the given attributes in place of the
// working ones.
#include "exchange/JwwGaibu.h"
#include "exchange/ValueRules.h"

namespace {

// Runs `append` and, when it grew array `a` (count `n`), overwrites the `att`
// of the new last record with `at`. Returns that record, or null when the
// input was rejected. `at` is copied first: it may name a stored record that
// the append moves.
template <class T, class Append>
T* AppendWithAttr(const TJwwEntAttr& at, std::vector<T>& a, const int& n, Append append) {
    const TJwwEntAttr given = at;
    const int before = n;
    append();
    if (n <= before) return nullptr;
    T& e = a[static_cast<std::size_t>(n - 1)];
    e.att = given;
    return &e;
}

}  // namespace

void TJGdata::A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
    AppendWithAttr(at, EntLine, EntLineN, [&] { A_Line(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Ten(const TJwwEntAttr& at, double ax, double ay) {
    AppendWithAttr(at, EntPnt, EntPntN, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                     int acod) {
    AppendWithAttr(at, EntMark, EntMarkN, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

void TJGdata::A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar) {
    AppendWithAttr(at, EntCirc, EntCircN, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa,
                    double aea, double ah, double aka) {
    AppendWithAttr(at, EntArc, EntArcN, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

void TJGdata::A_Text(const TJwwEntAttr& at, int ano, double ax1, double ay1, double ax2,
                     double ay2, const std::u16string& am) {
    AppendWithAttr(at, EntText, EntTextN, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}

void TJGdata::A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, const std::u16string& m) {
    TJwwEntDim* e = AppendWithAttr(at, EntDim, EntDimN, [&] {
        A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
    });
    if (e == nullptr) return;
    e->lin.att = e->att;
    e->txt.att = e->att;
    // A text of a kind of the table keeps the colour of that kind.
    if (IsTableTextKind(e->txt.cn))
        e->txt.att.Col = Mojisyu[static_cast<std::size_t>(e->txt.cn)].MjsC;
}

void TJGdata::A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
    AppendWithAttr(at, EntSld2, EntSld2N, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
    AppendWithAttr(at, EntSld3, EntSld3N, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

// Only a quadrilateral stored as such takes the given attributes; one reduced
// to a triangle keeps the working attributes.
void TJGdata::A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
    AppendWithAttr(at, EntSld4, EntSld4N,
                   [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
}

void TJGdata::A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int acod) {
    AppendWithAttr(at, EntSldC, EntSldCN,
                   [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int acod) {
    AppendWithAttr(at, EntSldE, EntSldEN,
                   [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
    AppendWithAttr(at, EntSldO, EntSldON,
                   [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
    AppendWithAttr(at, EntSldG, EntSldGN,
                   [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}
