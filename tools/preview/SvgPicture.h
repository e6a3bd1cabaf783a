// An SVG picture in drawing coordinates (millimetres, y upwards). Shapes are
// collected with their style; Write() fits them into a picture of the given
// width in pixels, y flipped so that the drawing stands the right way up.
#pragma once

#include <string>
#include <vector>

struct SvgPoint {
    double x = 0.0, y = 0.0;
};

struct SvgStyle {
    std::string stroke = "none";  // an SVG colour, or "none"
    std::string fill = "none";
    double widthScale = 1.0;      // stroke width relative to the picture's hairline
};

// An elliptic arc: the points c + R(tilt) (rx cos t, ry sin t) for t from
// start to start + sweep (radians, counter-clockwise in the drawing).
struct SvgArc {
    double cx = 0.0, cy = 0.0, rx = 0.0, ry = 0.0;
    double tilt = 0.0, start = 0.0, sweep = 0.0;
};

class SvgPicture {
public:
    void Line(SvgPoint a, SvgPoint b, const SvgStyle& style);
    void Polygon(const std::vector<SvgPoint>& points, const SvgStyle& style);
    void Ellipse(double cx, double cy, double rx, double ry, double tilt, const SvgStyle& style);
    void Arc(const SvgArc& arc, const SvgStyle& style);
    // A closed region: each ring is a list of arcs and straight joins between
    // them, filled by the even-odd rule (a ring solid is two rings).
    void Region(const std::vector<std::vector<SvgArc>>& rings, const SvgStyle& style);
    // Text whose baseline starts at `at` and runs at `angle` (radians).
    void Label(SvgPoint at, double angle, double height, const std::string& utf8, const std::string& colour);

    bool Empty() const { return shapes_.empty(); }
    std::string Write(double widthPx) const;

private:
    void Extend(SvgPoint p);
    void ExtendEllipse(double cx, double cy, double rx, double ry, double tilt);
    static std::string StyleText(const SvgStyle& style, double hairline);

    struct Shape {
        std::string body;   // the element up to its style attributes
        SvgStyle style;
    };
    std::vector<Shape> shapes_;
    std::vector<std::string> labels_;
    double minX_ = 0.0, minY_ = 0.0, maxX_ = 0.0, maxY_ = 0.0;
    bool any_ = false;
};

// Numbers in SVG attributes: up to ten significant digits, no exponent for
// ordinary drawing sizes, "-0" written as "0".
std::string SvgNumber(double v);
