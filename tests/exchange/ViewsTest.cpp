// The read-only views of the entity arrays: sized by the counts, not by the
// arrays' chunked length, and empty once the store is freed.
#include <gtest/gtest.h>

#include <iterator>
#include <utility>

#include "exchange/JwwGaibu.h"

namespace {

TEST(EntityViews, HoldTheEntitiesInUseOnly) {
    TJGdata g;
    EXPECT_TRUE(g.EntCircView().empty());
    g.A_Circle(1, 2, 3);
    g.A_Circle(4, 5, 0);  // no radius: dropped
    g.A_Circle(6, 7, 8);
    g.A_Line(0, 0, 1, 1);
    ASSERT_EQ(g.EntCirc.size(), 1000u);  // the chunk
    ASSERT_EQ(g.EntCircView().size(), 2u);
    EXPECT_EQ(g.EntCircView()[1].cx, 6.0);
    EXPECT_EQ(g.EntCircView().data(), g.EntCirc.data());  // a view, not a copy
    ASSERT_EQ(g.EntNoView().size(), 3u);
    EXPECT_EQ(g.EntNoView()[2].yn, kindLine);
    EXPECT_EQ(g.EntLineView().size(), 1u);
}

// Every view against its count, each kind stored a different number of
// times, so that no view can follow another kind's count.
TEST(EntityViews, EachViewFollowsItsOwnCount) {
    using Append = void (*)(TJGdata&);
    const Append kinds[] = {
        [](TJGdata& g) { g.A_Line(0, 0, 1, 0); },
        [](TJGdata& g) { g.A_Arc(0, 0, 1, 0, 90, 1, 0); },
        [](TJGdata& g) { g.A_Text(0, 0, 0, 1, 0, u"文字"); },
        [](TJGdata& g) { g.A_Ten(1, 1); },
        [](TJGdata& g) { g.A_Mark(1, 1, 1, 0, 1); },
        [](TJGdata& g) { g.A_Dim(0, 0, 3, 4, 0, 0, 1, 0, u""); },
        [](TJGdata& g) { g.A_Solid2(0, 0, 1, 1); },
        [](TJGdata& g) { g.A_Solid3(0, 0, 1, 0, 0, 1); },
        [](TJGdata& g) { g.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1); },
        [](TJGdata& g) { g.A_SolidC(0, 0, 1, 1, 0, 0, 0, 0); },
        [](TJGdata& g) { g.A_SolidD(0, 0, 1, 1, 0, 0, 0, 0); },
        [](TJGdata& g) { g.A_SolidO(0, 0, 2, 1, 0, 0, 0, 1); },
        [](TJGdata& g) { g.A_SolidG(0, 0, 2, 1, 0, 0, 0, 1); },
        [](TJGdata& g) { g.A_Circle(0, 0, 1); },
    };
    TJGdata g;
    for (std::size_t k = 0; k < std::size(kinds); ++k)
        for (std::size_t n = 0; n <= k; ++n) kinds[k](g);
    const std::pair<std::size_t, int> views[] = {
        {g.EntLineView().size(), g.EntLineN}, {g.EntCircView().size(), g.EntCircN},
        {g.EntArcView().size(), g.EntArcN},   {g.EntTextView().size(), g.EntTextN},
        {g.EntPntView().size(), g.EntPntN},   {g.EntMarkView().size(), g.EntMarkN},
        {g.EntDimView().size(), g.EntDimN},   {g.EntBlkView().size(), g.EntBlkN},
        {g.EntSld2View().size(), g.EntSld2N}, {g.EntSld3View().size(), g.EntSld3N},
        {g.EntSld4View().size(), g.EntSld4N}, {g.EntSldCView().size(), g.EntSldCN},
        {g.EntSldEView().size(), g.EntSldEN}, {g.EntSldOView().size(), g.EntSldON},
        {g.EntSldGView().size(), g.EntSldGN}, {g.EntNoView().size(), g.EntN},
    };
    for (std::size_t k = 0; k < std::size(views); ++k)
        EXPECT_EQ(views[k].first, static_cast<std::size_t>(views[k].second)) << "view " << k;
    EXPECT_EQ(g.EntCircN, 14);
    EXPECT_EQ(g.EntDimView()[0].txt.st, u"5");
    EXPECT_EQ(g.EntSldGView()[12].ri, 1.0);
}

TEST(EntityViews, AreEmptyAfterDataFree) {
    TJGdata g;
    for (int i = 0; i < 1001; ++i) g.A_Circle(i, 0, 1);
    g.DataFree();
    EXPECT_EQ(g.EntCircN, 1001);  // the count stays
    EXPECT_TRUE(g.EntCircView().empty());
    EXPECT_TRUE(g.EntNoView().empty());
}

}  // namespace
