// Where the form's window opens: on a monitor, whatever position was saved.
#include "ui/ScreenPlacement.h"
#include "ui/win32/Win32Internal.h"

namespace ui::win32 {
namespace {

Bounds ToBounds(const RECT& r) { return Bounds{r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace

RECT OnScreen(const RECT& r) {
    const bool touches = MonitorFromRect(&r, MONITOR_DEFAULTTONULL) != nullptr;
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info)) return r;
    const Bounds placed = KeepOnScreen(ToBounds(r), touches, ToBounds(info.rcWork));
    return RECT{placed.left, placed.top, placed.left + (r.right - r.left), placed.top + (r.bottom - r.top)};
}

}  // namespace ui::win32
