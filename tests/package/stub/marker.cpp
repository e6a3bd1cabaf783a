// A stand-in for CenterLine.exe in the launcher test: a GUI-subsystem
// program without a window. It waits a moment (so that a launcher that does
// not wait for it is caught), then writes marker.txt in its own folder,
// saying whether JWC_TEMP.TXT was there.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    Sleep(1500);
    wchar_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, n);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    const bool seen = GetFileAttributesW((folder + L"JWC_TEMP.TXT").c_str()) != INVALID_FILE_ATTRIBUTES;
    HANDLE h = CreateFileW((folder + L"marker.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return 1;
    const char* text = seen ? "JWC_TEMP.TXT seen\r\n" : "JWC_TEMP.TXT missing\r\n";
    DWORD written = 0;
    WriteFile(h, text, static_cast<DWORD>(strlen(text)), &written, nullptr);
    CloseHandle(h);
    return 0;
}
