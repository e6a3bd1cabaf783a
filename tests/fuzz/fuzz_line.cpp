// One line of a transfer file, parsed on its own: any UTF-16 text, unpaired
// surrogates and more than 400 tokens included.
#include "FuzzSupport.h"

namespace {
struct LineParser : TJGdata {
    using TJGdata::ReadTempLine;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LineParser* g = new LineParser;  // state carries across lines, as in a file
    static int lines = 0;
    if (++lines % 5000 == 0) {  // keep the store small
        delete g;
        g = new LineParser;
    }
    std::u16string line;
    line.reserve(size / 2 + 1);
    for (size_t i = 0; i + 1 < size; i += 2) line.push_back(char16_t(data[i] | (data[i + 1] << 8)));
    g->ReadTempLine(line);
    std::u16string narrow(data, data + size);
    g->ReadTempLine(narrow);
    CheckStoreInvariants(*g, true);
    return 0;
}
