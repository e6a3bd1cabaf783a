// The first look at the keywords of a transfer file (see ReaderSizing.h).
#include "exchange/ReaderSizing.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "exchange/JwwGaibu.h"
#include "util/Platform.h"

namespace {

// Room for `more` further elements after `count`, in whole chunks of 1000.
template <class T>
void ReserveMore(std::vector<T>& a, int count, std::int64_t more) {
    if (more <= 0) return;
    const std::int64_t want = (static_cast<std::int64_t>(count) + more + 999) / 1000 * 1000;
    platform::ReserveLarge(a, static_cast<std::size_t>(want));
}

// The bounds over a text of `len` code units: unit(k) gives unit k,
// lineEnd(pos) where the file line from pos ends.
template <class Unit, class LineEnd>
TKindBounds BoundsOf(std::size_t len, Unit unit, LineEnd lineEnd) {
    TKindBounds b;
    std::size_t pos = 0;
    auto blank = [&](std::size_t k) { return unit(k) == u' ' || unit(k) == u'\t'; };
    while (pos < len) {
        std::size_t k = pos;
        while (k < len && blank(k)) ++k;
        if (k < len) {
            const char16_t c0 = unit(k);
            const bool two = k + 1 < len && unit(k + 1) > u' ' &&
                             (k + 2 >= len || blank(k + 2) || unit(k + 2) == u'\r' ||
                              unit(k + 2) == u'\n');
            b.Count(c0, two ? unit(k + 1) : u'\0', two);
        }
        const std::size_t end = lineEnd(k);
        if (end >= len || unit(end) == u'\0') break;
        pos = end + 1;
    }
    return b;
}

}  // namespace

void TKindBounds::Count(char16_t c0, char16_t c1, bool twoLetters) {
    if ((c0 >= u'0' && c0 <= u'9') || c0 == u'-' || c0 == u'+' || c0 == u'.') {
        ++lines;  // a line of four numbers
        return;
    }
    if (!twoLetters) return;
    switch (c0) {
        case u'c':
            switch (c1) {
                case u'i': ++circles; break;
                case u's': ++texts, ++dims; break;  // a text, or the text of a dimension
                case u'h': case u'v': case u'r': case u'o': case u'p': case u't': case u'k':
                case u'z': case u'2': ++texts; break;
                default: break;
            }
            break;
        case u's':
            switch (c1) {
                case u'l': ++polygons; break;
                case u'c': ++solidC; break;
                case u'e': ++solidE; break;
                case u'o': ++solidO; break;
                case u'g': ++solidG; break;
                default: break;
            }
            break;
        case u'p': points += c1 == u't'; break;
        case u'B': blocks += c1 == u'L'; break;
        default: break;
    }
}

std::int64_t TKindBounds::Entities() const {
    return lines + circles + texts + points + blocks + polygons + solidC + solidE + solidO + solidG;
}

TKindBounds& TKindBounds::operator+=(const TKindBounds& b) {
    lines += b.lines;
    circles += b.circles;
    texts += b.texts;
    dims += b.dims;
    points += b.points;
    blocks += b.blocks;
    polygons += b.polygons;
    solidC += b.solidC;
    solidE += b.solidE;
    solidO += b.solidO;
    solidG += b.solidG;
    return *this;
}

// Counts the line that starts at byte k, as BoundsOf does.
void CountLineAt(std::string_view bytes, std::size_t k, TKindBounds& b) {
    const std::size_t len = bytes.size();
    auto blank = [&](std::size_t i) { return bytes[i] == ' ' || bytes[i] == '\t'; };
    while (k < len && blank(k)) ++k;
    if (k >= len) return;
    const auto unit = [&](std::size_t i) { return static_cast<char16_t>(static_cast<unsigned char>(bytes[i])); };
    const bool two = k + 1 < len && unit(k + 1) > u' ' &&
                     (k + 2 >= len || blank(k + 2) || bytes[k + 2] == '\r' || bytes[k + 2] == '\n');
    b.Count(unit(k), two ? unit(k + 1) : u'\0', two);
}

// The same bounds as BoundsOf over the bytes with lines ending at LF, found
// sixteen bytes at a time where SSE2 is there.
TKindBounds BoundsOfBytes(std::string_view bytes) {
    TKindBounds b;
    const std::size_t len = bytes.size();
    if (len == 0) return b;
    CountLineAt(bytes, 0, b);
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= len; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        for (unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf))); m; m &= m - 1) {
            const std::size_t next = i + static_cast<std::size_t>(__builtin_ctz(m)) + 1;
            if (next < len) CountLineAt(bytes, next, b);
        }
    }
#endif
    for (; i < len; ++i)
        if (bytes[i] == '\n' && i + 1 < len) CountLineAt(bytes, i + 1, b);
    return b;
}

TKindBounds BoundsOfUtf16(std::string_view bytes, bool bigEndian) {
    auto unit = [&](std::size_t k) {
        const auto b0 = static_cast<unsigned char>(bytes[2 * k]);
        const auto b1 = static_cast<unsigned char>(bytes[2 * k + 1]);
        return static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
    };
    const std::size_t len = bytes.size() / 2;
    return BoundsOf(len, unit, [&](std::size_t k) {
        while (k < len && unit(k) != u'\n' && unit(k) != u'\0') ++k;
        return k;
    });
}

namespace {

// Every entity array of the store with its count, as f(index, array, count).
template <class G, class F>
void ForEachEntityArray(G& g, F f) {
    f(0, g.EntNo, g.EntN);
    f(1, g.EntLine, g.EntLineN);
    f(2, g.EntCirc, g.EntCircN);
    f(3, g.EntArc, g.EntArcN);
    f(4, g.EntText, g.EntTextN);
    f(5, g.EntDim, g.EntDimN);
    f(6, g.EntPnt, g.EntPntN);
    f(7, g.EntMark, g.EntMarkN);
    f(8, g.EntBlk, g.EntBlkN);
    f(9, g.EntSld2, g.EntSld2N);
    f(10, g.EntSld3, g.EntSld3N);
    f(11, g.EntSld4, g.EntSld4N);
    f(12, g.EntSldC, g.EntSldCN);
    f(13, g.EntSldE, g.EntSldEN);
    f(14, g.EntSldO, g.EntSldON);
    f(15, g.EntSldG, g.EntSldGN);
}

constexpr std::size_t kLeastPrefetch = 64 * 1024;  // bytes worth a request

}  // namespace

TArrayPrefetch::TArrayPrefetch(const TJGdata& g) {
    ForEachEntityArray(g, [&](int k, const auto& a, int) {
        Track& t = tracks_[static_cast<std::size_t>(k)];
        t.data = a.data();
        t.bytes = t.ahead = a.size() * sizeof(a[0]);
    });
}

void TArrayPrefetch::After(const TJGdata& g, platform::PagePrefetcher& pages) {
    ForEachEntityArray(g, [&](int k, const auto& a, int) {
        Track& t = tracks_[static_cast<std::size_t>(k)];
        const std::size_t bytes = a.size() * sizeof(a[0]);
        const std::size_t capacity = a.capacity() * sizeof(a[0]);
        if (a.data() != t.data) t = Track{a.data(), bytes, bytes};  // moved: start afresh
        const std::size_t growth = bytes - std::min(bytes, t.bytes);
        t.bytes = bytes;
        if (growth == 0) return;
        const std::size_t from = std::max(t.ahead, bytes);
        const std::size_t to = std::min(capacity, bytes + 4 * growth);
        if (to <= from || (to - from < kLeastPrefetch && to < capacity)) return;
        pages.Populate(reinterpret_cast<const char*>(a.data()) + from, to - from);
        t.ahead = to;
    });
}

void ReserveFor(TJGdata& g, const TKindBounds& b) {
    // What each array of ForEachEntityArray can gain: a "ci" line makes a
    // circle or an arc, a "pt" line a point or a mark, an "sl" line a solid
    // of two, three or four corners.
    const std::int64_t more[TArrayPrefetch::kArrays] = {
        b.Entities(), b.lines,    b.circles,  b.circles,  b.texts,  b.dims,   b.points, b.points,
        b.blocks,     b.polygons, b.polygons, b.polygons, b.solidC, b.solidE, b.solidO, b.solidG};
    ForEachEntityArray(g, [&](int k, auto& a, int count) { ReserveMore(a, count, more[k]); });
}

void TJGdata::ReserveForText(std::u16string_view text) {
    ReserveFor(*this, BoundsOf(text.size(), [&](std::size_t k) { return text[k]; },
                               [&](std::size_t k) { return FindLineEnd(text, k); }));
}
