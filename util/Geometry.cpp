// Distance and coincidence of two points.
#include "util/MyFunc.h"

#include <cmath>

double PointDist(double x1, double y1, double x2, double y2) {
    const long double dx = static_cast<long double>(x2) - x1;
    const long double dy = static_cast<long double>(y2) - y1;
    return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

// The tolerance is 10^-10 to 64 bits, a little less than the double nearest
// to 1e-10; the differences are taken to the same precision.
bool SamePoint(double x1, double y1, double x2, double y2) {
    constexpr long double kTolerance = 1e-10L;
    const long double dx = static_cast<long double>(x2) - x1;
    const long double dy = static_cast<long double>(y2) - y1;
    return std::fabs(dx) <= kTolerance && std::fabs(dy) <= kTolerance;
}
