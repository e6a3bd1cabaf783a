// What the portable part of the platform layer asks of each platform's own
// sources (util/platform_win, util/platform_posix). Internal to util/.
#pragma once

#include "util/Platform.h"

#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::detail {

// Code page conversions for every code page except UTF-8 (65001), which the
// portable part handles itself so that it behaves the same everywhere. The
// decoding replaces out, reusing its storage.
void DecodeCodePage(unsigned codePage, std::string_view bytes, std::u16string& out);
std::string EncodeCodePage(unsigned codePage, std::u16string_view text);

// The real key state, without the test seam.
bool PhysicalEscapeKeyDown();

// Sizes s to n units for filling (its old content is not kept).
template <class Str>
void SizeForFilling(Str& s, std::size_t n) {
    s.clear();
    s.resize(n);
}

// When the sixteen bytes at p are all ASCII, writes them to out as sixteen
// UTF-16 units and returns true; otherwise writes nothing and returns false.
// The bulk of every transfer file is ASCII, so decoders take it this way.
inline bool WidenSixteenAscii(const char* p, char16_t* out) {
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if (_mm_movemask_epi8(v) != 0) return false;
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(v, zero));
    return true;
#else
    for (int k = 0; k < 16; ++k)
        if (static_cast<unsigned char>(p[k]) >= 0x80) return false;
    for (int k = 0; k < 16; ++k) out[k] = static_cast<char16_t>(p[k]);
    return true;
#endif
}

// A path holding U+0000 names some other file on every system: refused.
inline bool HasEmbeddedNul(std::u16string_view path) {
    return path.find(u'\0') != std::u16string_view::npos;
}

}  // namespace platform::detail
