// Where the form's window opens: on a monitor, whatever position was saved.
#include "ui/ScreenPlacement.h"
#include "ui/win32/Win32Internal.h"

namespace ui::win32 {
namespace {

Bounds ToBounds(const RECT& r) { return Bounds{r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace

void KeepWindowOnScreen(HWND hwnd) {
    RECT r;
    if (!GetWindowRect(hwnd, &r)) return;
    const bool touches = MonitorFromRect(&r, MONITOR_DEFAULTTONULL) != nullptr;
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info)) return;
    const Bounds was = ToBounds(r);
    const Bounds placed = KeepOnScreen(was, touches, ToBounds(info.rcWork));
    if (placed == was) return;
    SetWindowPos(hwnd, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ui::win32
