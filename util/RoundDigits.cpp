// Rounding to n decimal places, computed with a 64-bit mantissa.
#include "util/MyFunc.h"

#include <cmath>

namespace {
long double PlaceFactor(int n) {
    if (n < 1 || n > 14) return 1.0L;
    long double f = 1.0L;
    for (int i = 0; i < n; ++i) f *= 10.0L;  // exact: 10^14 fits in 64 bits
    return f;
}
}  // namespace

double RoundDigits(double x, int n, int mode) {
    const long double f = PlaceFactor(n);
    const long double a = std::fabs(static_cast<long double>(x)) * f;
    long double t;
    if (mode == 0) {
        t = std::trunc(a);
    } else if (mode == 1) {
        t = std::trunc(a + 0.9L);
    } else {
        t = std::trunc(a + 0.5L);
    }
    const long double r = t / f;
    return static_cast<double>(x < 0 ? -r : r);
}
