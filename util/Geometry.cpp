// The geometric tolerance, distance and coincidence of two points.
#include "util/MyFunc.h"

#include <cmath>

namespace {

long double Difference(double a, double b) {
    return std::fabs(static_cast<long double>(a) - static_cast<long double>(b));
}

}  // namespace

bool WithinTolerance(double a, double b) { return Difference(a, b) <= kGeomTolerance; }

bool StrictlyWithinTolerance(double a, double b) { return Difference(a, b) < kGeomTolerance; }

double PointDist(double x1, double y1, double x2, double y2) {
    const long double dx = static_cast<long double>(x2) - x1;
    const long double dy = static_cast<long double>(y2) - y1;
    return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

double DimensionLength(double x1, double y1, double x2, double y2) {
    const long double len = PointDist(x1, y1, x2, y2);
    return static_cast<double>(std::floor(len / kGeomTolerance + 0.5L) * kGeomTolerance);
}

bool SamePoint(double x1, double y1, double x2, double y2) {
    return WithinTolerance(x1, x2) && WithinTolerance(y1, y2);
}

bool Coincide(double x1, double y1, double x2, double y2) {
    return StrictlyWithinTolerance(x1, x2) && StrictlyWithinTolerance(y1, y2);
}

int CoincidingCorner(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4) {
    if (Coincide(x1, y1, x2, y2)) return 2;
    if (Coincide(x1, y1, x3, y3)) return -1;
    if (Coincide(x1, y1, x4, y4)) return 4;
    if (Coincide(x2, y2, x3, y3)) return 3;
    if (Coincide(x2, y2, x4, y4)) return -1;
    if (Coincide(x3, y3, x4, y4)) return 4;
    return 0;
}
