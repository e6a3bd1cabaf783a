// The program entry on Windows: the tool takes no command-line arguments.
#include <windows.h>

#include "app/Unit1.h"
#include "ui/win32/Win32Backend.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return RunCenterLine(ui::win32::NativeBackend()); }

// Without -municode the start-up code of mingw-w64 looks for the ANSI entry;
// it only hands on to the wide one.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int show) {
    return wWinMain(instance, previous, GetCommandLineW(), show);
}
