// The first look at the keywords of a transfer file (see ReaderSizing.h).
#include "exchange/ReaderSizing.h"

#include <cstring>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "util/Platform.h"

namespace {

using View = std::u16string_view;

// Room for `more` further elements after `count`, in whole chunks of 1000.
template <class T>
void ReserveMore(std::vector<T>& a, int count, std::int64_t more) {
    if (more <= 0) return;
    const std::int64_t want = (static_cast<std::int64_t>(count) + more + 999) / 1000 * 1000;
    if (static_cast<std::int64_t>(a.capacity()) >= want) return;
    a.reserve(static_cast<std::size_t>(want));
    platform::AdviseLargeBuffer(a.data(), a.capacity() * sizeof(T));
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
    if (c0 == u'c') {
        if (c1 == u'i') ++circles;
        if (View(u"hvsroptkz2").find(c1) != View::npos) ++texts;
        if (c1 == u's') ++dims;
    } else if (c0 == u's') {
        if (c1 == u'l') ++polygons;
        if (c1 == u'c') ++solidC;
        if (c1 == u'e') ++solidE;
        if (c1 == u'o') ++solidO;
        if (c1 == u'g') ++solidG;
    } else if (c0 == u'p' && c1 == u't') {
        ++points;
    } else if (c0 == u'B' && c1 == u'L') {
        ++blocks;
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

TKindBounds BoundsOfBytes(std::string_view bytes) {
    auto unit = [&](std::size_t k) { return static_cast<char16_t>(static_cast<unsigned char>(bytes[k])); };
    return BoundsOf(bytes.size(), unit, [&](std::size_t k) {
        const void* lf = std::memchr(bytes.data() + k, '\n', bytes.size() - k);
        return lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data()) : bytes.size();
    });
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

void ReserveFor(TJGdata& g, const TKindBounds& b) {
    ReserveMore(g.EntNo, g.EntN, b.Entities());
    ReserveMore(g.EntLine, g.EntLineN, b.lines);
    ReserveMore(g.EntCirc, g.EntCircN, b.circles);
    ReserveMore(g.EntArc, g.EntArcN, b.circles);
    ReserveMore(g.EntText, g.EntTextN, b.texts);
    ReserveMore(g.EntDim, g.EntDimN, b.dims);
    ReserveMore(g.EntPnt, g.EntPntN, b.points);
    ReserveMore(g.EntMark, g.EntMarkN, b.points);
    ReserveMore(g.EntBlk, g.EntBlkN, b.blocks);
    ReserveMore(g.EntSld2, g.EntSld2N, b.polygons);
    ReserveMore(g.EntSld3, g.EntSld3N, b.polygons);
    ReserveMore(g.EntSld4, g.EntSld4N, b.polygons);
    ReserveMore(g.EntSldC, g.EntSldCN, b.solidC);
    ReserveMore(g.EntSldE, g.EntSldEN, b.solidE);
    ReserveMore(g.EntSldO, g.EntSldON, b.solidO);
    ReserveMore(g.EntSldG, g.EntSldGN, b.solidG);
}

void TJGdata::ReserveForText(std::u16string_view text) {
    ReserveFor(*this, BoundsOf(text.size(), [&](std::size_t k) { return text[k]; },
                               [&](std::size_t k) { return FindLineEnd(text, k); }));
}
