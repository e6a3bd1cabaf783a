// A first look at the keywords of a transfer file, before it is parsed: for
// each entity kind an upper bound of what the file can add, so that every
// entity array is allocated once instead of growing by doubling and copying
// (which for a file of a million entities costs more than the parsing
// itself). Only the capacity changes; lengths and counts still follow the
// chunk rule of the store. An estimate that falls short is harmless: the
// array then grows as usual. Internal to the reader.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "util/Platform.h"

class TJGdata;

// Upper bounds of the records of each kind, by the first characters of the
// lines' keywords. The bounds of pieces of whole lines add up to those of
// the whole text.
struct TKindBounds {
    std::int64_t lines = 0, circles = 0, texts = 0, dims = 0, points = 0, blocks = 0,
                 polygons = 0, solidC = 0, solidE = 0, solidO = 0, solidG = 0;

    void Count(char16_t c0, char16_t c1, bool twoLetters);
    std::int64_t Entities() const;
    TKindBounds& operator+=(const TKindBounds& b);
};

// The bounds of bytes without their mark: single bytes, which an
// ASCII-compatible code page and UTF-8 keep for every ASCII character, or
// UTF-16 units. Lines are taken to end at LF only (or a NUL): lines that end
// in CR alone go uncounted, which is harmless.
TKindBounds BoundsOfBytes(std::string_view bytes);
TKindBounds BoundsOfUtf16(std::string_view bytes, bool bigEndian);

// Room in the store's entity arrays for what the bounds admit.
void ReserveFor(TJGdata& g, const TKindBounds& b);

// Keeps the pages of the entity arrays mapped in a little ahead of the
// parser: after each batch of lines, every array that grew has the pages of
// about four batches' growth beyond its length (within its capacity) queued
// for the prefetcher, so that the parser seldom stops at a new page.
class TArrayPrefetch {
public:
    explicit TArrayPrefetch(const TJGdata& g);
    void After(const TJGdata& g, platform::PagePrefetcher& pages);

    static constexpr int kArrays = 16;

private:
    struct Track {
        const void* data = nullptr;
        std::size_t bytes = 0;  // the length seen last, in bytes
        std::size_t ahead = 0;  // queued up to here
    };
    std::array<Track, kArrays> tracks_{};
};
