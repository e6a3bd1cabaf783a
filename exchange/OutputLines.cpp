// The line command, and the tolerance tests that the entity commands share.
#include <cmath>

#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

namespace {

constexpr long double kTol = 1e-10L;

}  // namespace

bool TJGdata::BelowTol(double a, double b) {
    return std::fabs(static_cast<long double>(a) - static_cast<long double>(b)) < kTol;
}

bool TJGdata::AboveTol(double v) { return std::fabs(static_cast<long double>(v)) > kTol; }

bool TJGdata::Coincide(double x1, double y1, double x2, double y2) {
    return BelowTol(x1, x2) && BelowTol(y1, y2);
}

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
    if (Coincide(x1, y1, x2, y2)) return;
    BeginLine(u"");
    AddReal(x1);
    AddReal(y1);
    AddReal(x2);
    AddReal(y2);
    PutLine();
}
