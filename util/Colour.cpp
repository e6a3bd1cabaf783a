// Colour packing.
#include "util/MyFunc.h"

int MakeRGB(int r, int g, int b) {
    // 32-bit wrap-around, as the parts are not masked.
    const unsigned v = static_cast<unsigned>(r) + 256u * static_cast<unsigned>(g) +
                       65536u * static_cast<unsigned>(b);
    return static_cast<int>(v);
}
