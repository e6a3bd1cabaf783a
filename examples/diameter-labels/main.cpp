// The program entry: the transfer file JWC_TEMP.TXT lies beside the program
// (the .BAT's "#cd" has the host write it into the program's folder). The
// Windows build is a window program without any window, so that no console
// flashes up while the host waits; it reports nothing but its exit status.
#include "DiameterLabels.h"

#include <JwwGaibu.h>

#ifdef _WIN32
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return LabelTransferFile(TJGdata::TempFilePath()) ? 0 : 1;
}
#else
int main() { return LabelTransferFile(TJGdata::TempFilePath()) ? 0 : 1; }
#endif
