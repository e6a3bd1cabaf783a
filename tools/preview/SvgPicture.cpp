#include "SvgPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;

SvgPoint ArcPoint(const SvgArc& a, double t) {
    const double lx = a.rx * std::cos(t), ly = a.ry * std::sin(t);
    const double c = std::cos(a.tilt), s = std::sin(a.tilt);
    return {a.cx + lx * c - ly * s, a.cy + lx * s + ly * c};
}

std::string Point(SvgPoint p) { return SvgNumber(p.x) + "," + SvgNumber(p.y); }

// The arc as SVG path commands that continue from its start point. A sweep
// of a full turn or more is written as two halves (one SVG arc cannot
// close on itself).
std::string ArcCommands(const SvgArc& a) {
    const double sweep = std::clamp(a.sweep, -kFullTurn, kFullTurn);
    const int halves = std::fabs(sweep) > kFullTurn - 1e-9 ? 2 : 1;
    std::string d;
    for (int i = 1; i <= halves; ++i) {
        const double step = sweep / halves;
        const SvgPoint end = ArcPoint(a, a.start + step * i);
        d += " A" + SvgNumber(std::fabs(a.rx)) + "," + SvgNumber(std::fabs(a.ry)) + " " +
             SvgNumber(a.tilt * 180.0 / std::numbers::pi) + " " + (std::fabs(step) > std::numbers::pi ? "1" : "0") +
             "," + (step > 0 ? "1" : "0") + " " + Point(end);
    }
    return d;
}

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string SvgNumber(double v) {
    if (std::fabs(v) < 1e-9) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

void SvgPicture::Extend(SvgPoint p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (!any_) {
        minX_ = maxX_ = p.x;
        minY_ = maxY_ = p.y;
        any_ = true;
        return;
    }
    minX_ = std::min(minX_, p.x);
    maxX_ = std::max(maxX_, p.x);
    minY_ = std::min(minY_, p.y);
    maxY_ = std::max(maxY_, p.y);
}

void SvgPicture::ExtendEllipse(double cx, double cy, double rx, double ry, double tilt) {
    const double c = std::cos(tilt), s = std::sin(tilt);
    const double hx = std::hypot(rx * c, ry * s), hy = std::hypot(rx * s, ry * c);
    Extend({cx - hx, cy - hy});
    Extend({cx + hx, cy + hy});
}

void SvgPicture::Line(SvgPoint a, SvgPoint b, const SvgStyle& style) {
    Extend(a);
    Extend(b);
    shapes_.push_back({"<line x1=\"" + SvgNumber(a.x) + "\" y1=\"" + SvgNumber(a.y) + "\" x2=\"" +
                           SvgNumber(b.x) + "\" y2=\"" + SvgNumber(b.y) + "\"",
                       style});
}

void SvgPicture::Polygon(const std::vector<SvgPoint>& points, const SvgStyle& style) {
    std::string list;
    for (const SvgPoint& p : points) {
        Extend(p);
        if (!list.empty()) list += ' ';
        list += Point(p);
    }
    shapes_.push_back({"<polygon points=\"" + list + "\"", style});
}

void SvgPicture::Ellipse(double cx, double cy, double rx, double ry, double tilt, const SvgStyle& style) {
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    ExtendEllipse(cx, cy, rx, ry, tilt);
    if (std::fabs(rx - ry) < 1e-12) {
        shapes_.push_back({"<circle cx=\"" + SvgNumber(cx) + "\" cy=\"" + SvgNumber(cy) + "\" r=\"" +
                               SvgNumber(rx) + "\"",
                           style});
        return;
    }
    const std::string radii = " rx=\"" + SvgNumber(rx) + "\" ry=\"" + SvgNumber(ry) + "\"";
    if (std::fabs(tilt) > 1e-12) {
        shapes_.push_back({"<ellipse" + radii + " transform=\"translate(" + SvgNumber(cx) + " " + SvgNumber(cy) +
                               ") rotate(" + SvgNumber(tilt * 180.0 / std::numbers::pi) + ")\"",
                           style});
        return;
    }
    shapes_.push_back({"<ellipse cx=\"" + SvgNumber(cx) + "\" cy=\"" + SvgNumber(cy) + "\"" + radii, style});
}

void SvgPicture::Arc(const SvgArc& arc, const SvgStyle& style) {
    ExtendEllipse(arc.cx, arc.cy, arc.rx, arc.ry, arc.tilt);
    shapes_.push_back({"<path d=\"M" + Point(ArcPoint(arc, arc.start)) + ArcCommands(arc) + "\"", style});
}

void SvgPicture::Region(const std::vector<std::vector<SvgArc>>& rings, const SvgStyle& style) {
    std::string d;
    for (const auto& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const SvgArc& a = ring[i];
            ExtendEllipse(a.cx, a.cy, a.rx, a.ry, a.tilt);
            d += (i == 0 ? (d.empty() ? "M" : " M") : " L") + Point(ArcPoint(a, a.start));
            if (std::fabs(a.rx) > 0 || std::fabs(a.ry) > 0) d += ArcCommands(a);
        }
        if (!ring.empty()) d += " Z";
    }
    shapes_.push_back({"<path fill-rule=\"evenodd\" d=\"" + d + "\"", style});
}

void SvgPicture::Label(SvgPoint at, double angle, double height, const std::string& utf8,
                       const std::string& colour) {
    Extend(at);
    // Labels live outside the flipped group: y is negated there.
    std::string e = "<text";
    if (std::fabs(angle) > 1e-12) {
        e += " transform=\"translate(" + SvgNumber(at.x) + " " + SvgNumber(-at.y) + ") rotate(" +
             SvgNumber(-angle * 180.0 / std::numbers::pi) + ")\"";
    } else {
        e += " x=\"" + SvgNumber(at.x) + "\" y=\"" + SvgNumber(-at.y) + "\"";
    }
    e += " font-size=\"" + SvgNumber(height) + "\" fill=\"" + colour + "\">";
    labels_.push_back(e + Escape(utf8) + "</text>");
}

std::string SvgPicture::StyleText(const SvgStyle& style, double hairline) {
    std::string s = " stroke=\"" + style.stroke + "\" fill=\"" + style.fill + "\"";
    if (style.stroke != "none") s += " stroke-width=\"" + SvgNumber(hairline * style.widthScale) + "\"";
    return s;
}

std::string SvgPicture::Write(double widthPx) const {
    double w = any_ ? maxX_ - minX_ : 1.0, h = any_ ? maxY_ - minY_ : 1.0;
    const double size = std::max({w, h, 1e-6});
    const double margin = size * 0.03;
    w = std::max(w, 1e-6) + 2 * margin;
    h = std::max(h, 1e-6) + 2 * margin;
    const double hairline = size / 500.0;
    const double x0 = (any_ ? minX_ : 0.0) - margin, y0 = -((any_ ? maxY_ : 0.0) + margin);

    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + SvgNumber(widthPx) + "\" height=\"" +
           SvgNumber(std::round(widthPx * h / w)) + "\" viewBox=\"" + SvgNumber(x0) + " " + SvgNumber(y0) + " " +
           SvgNumber(w) + " " + SvgNumber(h) + "\">\n";
    out += "<rect x=\"" + SvgNumber(x0) + "\" y=\"" + SvgNumber(y0) + "\" width=\"" + SvgNumber(w) +
           "\" height=\"" + SvgNumber(h) + "\" fill=\"white\" stroke=\"none\"/>\n";
    out += "<g transform=\"scale(1,-1)\" stroke-linecap=\"round\">\n";
    for (const Shape& s : shapes_) out += s.body + StyleText(s.style, hairline) + "/>\n";
    out += "</g>\n";
    if (!labels_.empty()) {
        out += "<g font-family=\"IPAGothic\" stroke=\"none\">\n";
        for (const std::string& l : labels_) out += l + "\n";
        out += "</g>\n";
    }
    out += "</svg>\n";
    return out;
}
