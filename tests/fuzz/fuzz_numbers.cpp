// Number texts: TextToInt and TextToReal on any text never fail and never
// give an infinity or a NaN; every finite double written by RealToText reads
// back to the same 15 significant digits.
#include <cmath>
#include <cstring>

#include "FuzzSupport.h"
#include "util/MyFunc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::u16string text;
    text.reserve(size / 2 + 1);
    for (size_t i = 0; i + 1 < size; i += 2) text.push_back(char16_t(data[i] | (data[i + 1] << 8)));
    // Also the bytes as one character each, so that ASCII number shapes are found fast.
    std::u16string ascii(data, data + size);

    for (const std::u16string* t : {&text, &ascii}) {
        (void)TextToInt(*t);
        const double r = TextToReal(*t);
        FUZZ_CHECK(std::isfinite(r));
        FUZZ_CHECK(TextToRealView(*t) == r || (std::isnan(r) && std::isnan(TextToRealView(*t))));
        FUZZ_CHECK(TextToIntView(*t) == TextToInt(*t));
    }

    if (size >= 8) {
        double x;
        std::memcpy(&x, data, 8);
        if (std::isfinite(x)) {
            const std::u16string s = RealToText(x);
            const double y = TextToReal(s);
            FUZZ_CHECK(RealToText(y) == s);
            std::u16string appended = u"x";
            AppendRealText(appended, x);
            FUZZ_CHECK(appended == u"x" + s);
        }
    }
    return 0;
}
