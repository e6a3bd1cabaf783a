// A first look at the keywords of a decoded transfer file, before it is
// parsed: for each entity kind an upper bound of what the file can add, so
// that every entity array is allocated once instead of growing by doubling
// and copying (which for a file of a million entities costs more than the
// parsing itself). Only the capacity changes; lengths and counts still follow
// the chunk rule of the store. An estimate that falls short is harmless: the
// array then grows as usual.
#include <cstdint>
#include <string_view>

#include "exchange/JwwGaibu.h"

namespace {

using View = std::u16string_view;

// Upper bounds of the records of each kind, by the first characters of the
// line's keyword.
struct KindBounds {
    std::int64_t lines = 0, circles = 0, texts = 0, dims = 0, points = 0, blocks = 0,
                 polygons = 0, solidC = 0, solidE = 0, solidO = 0, solidG = 0;

    void Count(char16_t c0, char16_t c1, bool twoLetters) {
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

    std::int64_t Entities() const {
        return lines + circles + texts + points + blocks + polygons + solidC + solidE + solidO +
               solidG;
    }
};

// Room for `more` further elements after `count`, in whole chunks of 1000.
template <class T>
void ReserveMore(std::vector<T>& a, int count, std::int64_t more) {
    if (more <= 0) return;
    const std::int64_t want = (static_cast<std::int64_t>(count) + more + 999) / 1000 * 1000;
    if (static_cast<std::int64_t>(a.capacity()) < want) a.reserve(static_cast<std::size_t>(want));
}

// lineEnd(text, pos): where the file line from pos ends.
template <class LineEnd>
KindBounds BoundsOf(View text, LineEnd lineEnd) {
    KindBounds b;
    const std::size_t len = text.size();
    std::size_t pos = 0;
    while (pos < len) {
        std::size_t k = pos;
        while (k < len && (text[k] == u' ' || text[k] == u'\t')) ++k;
        if (k < len) {
            const char16_t c0 = text[k];
            const bool two = k + 1 < len && text[k + 1] > u' ' &&
                             (k + 2 >= len || text[k + 2] == u' ' || text[k + 2] == u'\t' ||
                              text[k + 2] == u'\r' || text[k + 2] == u'\n');
            b.Count(c0, two ? text[k + 1] : u'\0', two);
        }
        const std::size_t end = lineEnd(text, k);
        if (end >= len || text[end] == u'\0') break;
        pos = end + 1;
    }
    return b;
}

}  // namespace

void TJGdata::ReserveForText(std::u16string_view text) {
    const KindBounds b =
        BoundsOf(text, [](View t, std::size_t pos) { return FindLineEnd(t, pos); });
    ReserveMore(EntNo, EntN, b.Entities());
    ReserveMore(EntLine, EntLineN, b.lines);
    ReserveMore(EntCirc, EntCircN, b.circles);
    ReserveMore(EntArc, EntArcN, b.circles);
    ReserveMore(EntText, EntTextN, b.texts);
    ReserveMore(EntDim, EntDimN, b.dims);
    ReserveMore(EntPnt, EntPntN, b.points);
    ReserveMore(EntMark, EntMarkN, b.points);
    ReserveMore(EntBlk, EntBlkN, b.blocks);
    ReserveMore(EntSld2, EntSld2N, b.polygons);
    ReserveMore(EntSld3, EntSld3N, b.polygons);
    ReserveMore(EntSld4, EntSld4N, b.polygons);
    ReserveMore(EntSldC, EntSldCN, b.solidC);
    ReserveMore(EntSldE, EntSldEN, b.solidE);
    ReserveMore(EntSldO, EntSldON, b.solidO);
    ReserveMore(EntSldG, EntSldGN, b.solidG);
}
