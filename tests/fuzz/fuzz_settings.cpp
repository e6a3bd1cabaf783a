// A settings file from raw bytes: reading never fails, keeps the width in its
// range, and what is written for the options read back gives the same
// options (after one round, once the overshoot holds what the file can hold).
#include <cmath>
#include <cstring>

#include "FuzzSupport.h"
#include "app/SettingsFile.h"

namespace {

bool Same(const TToolOptions& a, const TToolOptions& b) {
    return a.Fmx == b.Fmx && a.Fmy == b.Fmy && a.ch1 == b.ch1 && a.ch2 == b.ch2 && a.ch3 == b.ch3 &&
           a.ch4 == b.ch4 && a.ch5 == b.ch5 && a.ch6 == b.ch6 && a.ch7 == b.ch7 &&
           std::memcmp(&a.hlen, &b.hlen, sizeof a.hlen) == 0 && a.col == b.col && a.ltp == b.ltp &&
           a.wid == b.wid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TToolOptions first = ParseSettings(bytes);
    FUZZ_CHECK(WidthInRange(first.wid));
    FUZZ_CHECK(std::isfinite(first.hlen));

    // The same bytes through the file.
    static const std::u16string path = ScratchPath("settings.dat");
    WriteScratch(path, bytes);
    FUZZ_CHECK(Same(LoadSettings(path), first));

    const TToolOptions second = ParseSettings(SettingsBytes(first));
    const TToolOptions third = ParseSettings(SettingsBytes(second));
    FUZZ_CHECK(Same(second, third));
    FUZZ_CHECK(first.Fmx == second.Fmx && first.wid == second.wid && first.ch7 == second.ch7);
    return 0;
}
