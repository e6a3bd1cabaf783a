// Times a window program's start: starts PROGRAM in its own folder, reports
// how long its first top-level window takes to become visible, then presses
// Escape in that window and waits for the program to end. Run under Wine,
// the program starts as a Windows program that another one starts (as
// Jw_cad starts the tool).
//
//   windowprobe PROGRAM
//
// Prints "window_s SECONDS" (from just before CreateProcess until the window
// is visible) and "closed_s SECONDS" (from the Escape until the program has
// ended). Exits with 0 when both happened within a minute and the program
// ended with exit status 0, else with 1.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr DWORD kLimitMs = 60000;

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER freq;
    QueryPerformanceFrequency(&freq);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(freq.QuadPart);
}

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK VisibleWindowOf(HWND hwnd, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner != s->process || !IsWindowVisible(hwnd) || GetWindow(hwnd, GW_OWNER)) return TRUE;
    s->found = hwnd;
    return FALSE;
}

// The program's first visible top-level window, polled every millisecond;
// null when the program ends first or the time is up.
HWND WaitForWindow(const PROCESS_INFORMATION& pi) {
    const ULONGLONG until = GetTickCount64() + kLimitMs;
    while (GetTickCount64() < until) {
        Search s{pi.dwProcessId, nullptr};
        EnumWindows(VisibleWindowOf, reinterpret_cast<LPARAM>(&s));
        if (s.found) return s.found;
        if (WaitForSingleObject(pi.hProcess, 1) == WAIT_OBJECT_0) return nullptr;
    }
    return nullptr;
}

// Escape as the window's thread gets it from the keyboard: a dialog turns it
// into Cancel.
void PressEscape(HWND hwnd) {
    const UINT scan = MapVirtualKeyW(VK_ESCAPE, MAPVK_VK_TO_VSC);
    PostMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 1 | (scan << 16));
    PostMessageW(hwnd, WM_KEYUP, VK_ESCAPE, 1 | (scan << 16) | (3u << 30));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: windowprobe PROGRAM\n");
        return 2;
    }
    const std::wstring program = argv[1];
    const std::wstring folder = program.substr(0, program.find_last_of(L"\\/") + 1);
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    LARGE_INTEGER start, shown, ended;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &si, &pi)) {
        std::fprintf(stderr, "windowprobe: cannot start the program (error %lu)\n", GetLastError());
        return 1;
    }
    const HWND hwnd = WaitForWindow(pi);
    QueryPerformanceCounter(&shown);
    if (!hwnd) {
        std::fprintf(stderr, "windowprobe: no window appeared\n");
        TerminateProcess(pi.hProcess, 1);
        return 1;
    }
    std::printf("window_s %.6f\n", Seconds(start, shown));
    PressEscape(hwnd);
    if (WaitForSingleObject(pi.hProcess, kLimitMs) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "windowprobe: the program did not end after Escape\n");
        TerminateProcess(pi.hProcess, 1);
        return 1;
    }
    QueryPerformanceCounter(&ended);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    std::printf("closed_s %.6f\nexit_code %lu\n", Seconds(shown, ended), code);
    return code == 0 ? 0 : 1;
}
