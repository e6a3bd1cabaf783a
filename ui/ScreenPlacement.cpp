#include "ui/ScreenPlacement.h"

#include <algorithm>

namespace ui {
namespace {

// The start of a span of the given length moved into [low, high), as little
// as it takes; a span longer than the room starts at low.
int MoveInto(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

}  // namespace

Bounds KeepOnScreen(const Bounds& window, bool touchesAMonitor, const Bounds& workArea) {
    if (touchesAMonitor) return window;
    Bounds moved = window;
    moved.left = MoveInto(window.left, window.width, workArea.left, workArea.left + workArea.width);
    moved.top = MoveInto(window.top, window.height, workArea.top, workArea.top + workArea.height);
    return moved;
}

}  // namespace ui
