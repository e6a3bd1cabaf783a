// Where a window opens on the screen: a saved position that no monitor shows
// any more (a monitor removed, a laptop undocked) is brought back into view.
#pragma once

#include "ui/Control.h"

namespace ui {

// The outer rectangle of a window about to open. Kept exactly when it
// touches a monitor (touchesAMonitor); otherwise moved, as little as it
// takes, into workArea, the work area of the monitor nearest to it; a window
// larger than the work area goes to its left or top edge.
Bounds KeepOnScreen(const Bounds& window, bool touchesAMonitor, const Bounds& workArea);

}  // namespace ui
