// The program entry on Windows: the tool takes no command-line arguments.
#include <windows.h>

#include "app/Unit1.h"
#include "ui/win32/Win32Backend.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return RunCenterLine(ui::win32::NativeBackend()); }
