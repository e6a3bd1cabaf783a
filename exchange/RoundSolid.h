// The fields that circular, circumference and ring solids share, set alike
// by the reader and the appenders. Internal to the exchange library.
#pragma once

// The solid colour, then centre, radius, flatness, tilt and the two angle
// values, in the order of the record.
template <class T>
void SetRoundSolid(T& e, int color, double cx, double cy, double cr, double he, double ka,
                   double sa, double da) {
    e.Color = color;
    e.cx = cx;
    e.cy = cy;
    e.cr = cr;
    e.he = he;
    e.ka = ka;
    e.sa = sa;
    e.da = da;
}
