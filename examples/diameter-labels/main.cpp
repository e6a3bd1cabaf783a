// The program entry: the transfer file JWC_TEMP.TXT lies beside the program
// (the .BAT's "#cd" has the host write it into the program's folder). The
// Windows build is a window program without any window, so that no console
// flashes up while the host waits; it reports nothing but its exit status.
#include "DiameterLabels.h"

#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>

namespace {
std::filesystem::path ProgramFile() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (n < name.size()) return std::filesystem::path(name.substr(0, n));
        name.resize(name.size() * 2);
    }
}
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::filesystem::path file = ProgramFile().parent_path() / L"JWC_TEMP.TXT";
    return LabelTransferFile(file.u16string()) ? 0 : 1;
}
#else
int main() {
    const std::filesystem::path file =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "JWC_TEMP.TXT";
    return LabelTransferFile(file.u16string()) ? 0 : 1;
}
#endif
