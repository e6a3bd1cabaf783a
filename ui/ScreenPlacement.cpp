#include "ui/ScreenPlacement.h"

#include <algorithm>
#include <cstdint>

namespace ui {
namespace {

// Edges as wide integers: left + width of an int position and size may
// not fit in an int.
struct Span {
    std::int64_t low, high;
};
Span Horizontal(const Bounds& b) { return {b.left, std::int64_t{b.left} + b.width}; }
Span Vertical(const Bounds& b) { return {b.top, std::int64_t{b.top} + b.height}; }

bool Overlap(Span a, Span b) { return a.low < b.high && b.low < a.high; }

// How far apart two spans lie; 0 when they overlap or meet.
std::int64_t Gap(Span a, Span b) { return std::max({std::int64_t{0}, b.low - a.high, a.low - b.high}); }

// Squared distance between two rectangles; a double holds the square of
// any gap between int edges closely enough to compare.
double Distance(const Bounds& a, const Bounds& b) {
    const double dx = static_cast<double>(Gap(Horizontal(a), Horizontal(b)));
    const double dy = static_cast<double>(Gap(Vertical(a), Vertical(b)));
    return dx * dx + dy * dy;
}

const Monitor* Nearest(const Bounds& window, const std::vector<Monitor>& monitors) {
    const Monitor* best = nullptr;
    double bestDistance = 0;
    for (const Monitor& m : monitors) {
        const double d = Distance(window, m.area);
        if (!best || d < bestDistance) {
            best = &m;
            bestDistance = d;
        }
    }
    return best;
}

// The start of a span of the given length moved into `room`, as little as
// it takes; a span longer than the room starts at its low end. The result
// lies between the room's low end and `start`, so it is an int again.
int MoveInto(int start, int length, Span room) {
    const std::int64_t moved = std::max(room.low, std::min<std::int64_t>(start, room.high - length));
    return static_cast<int>(moved);
}

}  // namespace

Bounds PlaceWindow(const Bounds& window, const std::vector<Monitor>& monitors) {
    for (const Monitor& m : monitors)
        if (Overlap(Horizontal(window), Horizontal(m.area)) && Overlap(Vertical(window), Vertical(m.area)))
            return window;
    const Monitor* nearest = Nearest(window, monitors);
    if (!nearest) return window;
    Bounds moved = window;
    moved.left = MoveInto(window.left, window.width, Horizontal(nearest->workArea));
    moved.top = MoveInto(window.top, window.height, Vertical(nearest->workArea));
    return moved;
}

}  // namespace ui
