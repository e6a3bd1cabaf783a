// Where the form's window opens: on a monitor, whatever position was saved.
#include "ui/ScreenPlacement.h"
#include "ui/win32/Win32Internal.h"

#include <vector>

namespace ui::win32 {
namespace {

Bounds ToBounds(const RECT& r) { return Bounds{r.left, r.top, r.right - r.left, r.bottom - r.top}; }

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM out) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info))
        reinterpret_cast<std::vector<Monitor>*>(out)->push_back(Monitor{ToBounds(info.rcMonitor), ToBounds(info.rcWork)});
    return TRUE;
}

}  // namespace

Bounds OnScreen(const Bounds& window) {
    std::vector<Monitor> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return PlaceWindow(window, monitors);
}

}  // namespace ui::win32
