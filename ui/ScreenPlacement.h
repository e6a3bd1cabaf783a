// Where a window opens on the screen: a saved position that no monitor shows
// any more (a monitor removed, a laptop undocked) is brought back into view.
// The position comes from a file a user may edit, so any int is taken: the
// sums of edges are worked out wider than int, and the result is a position
// that the window system can hold with the window's size.
#pragma once

#include <vector>

#include "ui/Control.h"

namespace ui {

struct Monitor {
    Bounds area;      // the whole monitor, in screen pixels
    Bounds workArea;  // without the task bar and docked tool bars
};

// The outer rectangle of a window about to open, asked for at `window`.
// Kept exactly when any part of it lies on a monitor; otherwise moved, as
// little as it takes, into the work area of the nearest monitor (a window
// larger than that work area goes to its left or top edge). Without any
// monitor it stays where it was asked for.
Bounds PlaceWindow(const Bounds& window, const std::vector<Monitor>& monitors);

}  // namespace ui
