// Holds a file open without sharing, as another program might: nobody else
// can open, replace or delete it until this program ends.
//
//   hold_open.exe FILE READY STOP
//
// Opens the existing FILE for reading with share mode 0, then creates READY
// and waits until STOP exists. Gives up after ten minutes so that a forgotten
// holder never outlives its test.
// Exit codes: 0 held and released, 2 bad arguments, 3 FILE could not be
// opened, 4 READY could not be created.
#include <windows.h>

namespace {

bool Exists(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) return 2;
    const HANDLE held = CreateFileW(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) return 3;
    const HANDLE ready = CreateFileW(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (ready == INVALID_HANDLE_VALUE) return 4;
    CloseHandle(ready);
    for (int waited = 0; waited < 10 * 60 * 20 && !Exists(argv[3]); ++waited) Sleep(50);
    CloseHandle(held);
    return 0;
}
