// Solid records: the reduction of polygon solids with coinciding points,
// and the round solids.
#include <string>
#include <vector>

#include "ReaderSupport.h"

namespace readertest {
namespace {

struct SolidCase {
    const char16_t* line;
    int kind;                   // 0: nothing stored
    std::vector<double> points;  // x1, y1, x2, y2, ... of the stored solid
};

std::vector<double> StoredPoints(const Reader& r) {
    if (r.EntSld2N) {
        const auto& s = r.EntSld2[0];
        return {s.x1, s.y1, s.x2, s.y2};
    }
    if (r.EntSld3N) {
        const auto& s = r.EntSld3[0];
        return {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
    }
    if (r.EntSld4N) {
        const auto& s = r.EntSld4[0];
        return {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
    }
    return {};
}

TEST(SolidRecords, PolygonSolidsAreReducedByCoincidingPoints) {
    const SolidCase cases[] = {
        // two points
        {u"sl 1 2 3 4", 9, {1, 2, 3, 4}},
        {u"sl 1 2 1 2", 9, {1, 2, 1, 2}},
        // three points
        {u"sl 1 1 2 2 3 3", 10, {1, 1, 2, 2, 3, 3}},
        {u"sl 1 1 1 1 3 3", 9, {1, 1, 3, 3}},  // p2 = p1
        {u"sl 1 1 2 2 2 2", 9, {1, 1, 2, 2}},  // p3 = p2
        {u"sl 1 1 2 2 1 1", 10, {1, 1, 2, 2, 1, 1}},  // p3 = p1 stays
        // four points, each rule in turn
        {u"sl 1 1 1 1 1 1 4 4", 9, {1, 1, 4, 4}},
        {u"sl 1 1 2 2 2 2 2 2", 9, {1, 1, 2, 2}},
        {u"sl 1 1 1 1 3 3 3 3", 9, {1, 1, 3, 3}},
        {u"sl 1 1 2 2 3 3 1 1", 10, {1, 1, 2, 2, 3, 3}},
        {u"sl 1 1 2 2 3 3 2 2", 10, {1, 1, 2, 2, 3, 3}},
        {u"sl 1 1 2 2 3 3 3 3", 10, {1, 1, 2, 2, 3, 3}},
        {u"sl 1 1 2 2 1 1 4 4", 10, {1, 1, 2, 2, 4, 4}},
        {u"sl 1 1 2 2 2 2 4 4", 10, {1, 1, 2, 2, 4, 4}},
        {u"sl 1 1 1 1 3 3 4 4", 10, {1, 1, 3, 3, 4, 4}},
        {u"sl 1 1 2 2 3 3 4 4", 11, {1, 1, 2, 2, 3, 3, 4, 4}},
        {u"sl 1 1 2 2 3 3 4 4 ", 11, {1, 1, 2, 2, 3, 3, 4, 4}},  // N = 10
        {u"sl 1 1 2 2 3 3 4 4 5 5 6", 11, {1, 1, 2, 2, 3, 3, 4, 4}},
        // the tolerance is 1e-12 on each axis
        {u"sl 1 1 1.0000000000001 0.9999999999999 3 3", 9, {1, 1, 3, 3}},
        {u"sl 0 0 1e-13 -1e-13 3 3", 9, {0, 0, 3, 3}},
        {u"sl 0 0 1e-11 0 3 3", 10, {0, 0, 1e-11, 0, 3, 3}},
        {u"sl 0 0 0 -1e-11 3 3", 10, {0, 0, 0, -1e-11, 3, 3}},
        // not a solid: N = 6 and N = 8
        {u"sl 1 1 2 2 3", 0, {}},
        {u"sl 1 1 2 2 3 3 4", 0, {}},
    };
    for (const SolidCase& c : cases) {
        Reader r;
        r.Read(c.line);
        const std::u16string shown(c.line);
        if (c.kind == 0) {
            EXPECT_EQ(r.EntN, 0) << testing::PrintToString(shown);
            continue;
        }
        ASSERT_EQ(r.EntN, 1) << testing::PrintToString(shown);
        EXPECT_EQ(r.EntNo[0].yn, c.kind) << testing::PrintToString(shown);
        EXPECT_EQ(r.EntNo[0].no, 0);
        const std::vector<double> got = StoredPoints(r);
        ASSERT_EQ(got.size(), c.points.size()) << testing::PrintToString(shown);
        for (std::size_t k = 0; k < got.size(); ++k)
            EXPECT_DOUBLE_EQ(got[k], c.points[k]) << testing::PrintToString(shown) << " #" << k;
    }
}

TEST(SolidRecords, SolidsCarryTheSolidColourAndTheLineColour) {
    Reader r;
    r.Read(u"lc10 65280\nsl 0 0 1 1 2 0\nlc4\nsl 0 0 1 1 2 0 3 3");
    ASSERT_EQ(r.EntSld3N, 1);
    EXPECT_EQ(r.EntSld3[0].Color, 65280);
    EXPECT_EQ(r.EntSld3[0].att.Col, 10);
    ASSERT_EQ(r.EntSld4N, 1);
    EXPECT_EQ(r.EntSld4[0].Color, 65280);
    EXPECT_EQ(r.EntSld4[0].att.Col, 4);
}

TEST(SolidRecords, RoundSolidsAreStoredAsRead) {
    Reader r;
    r.Read(u"lc10 123\n"
           u"sc 1 2 3 0.5 0.25 10 20 1\n"
           u"se 4 5 6 1 0 30 40 -2 x\n"
           u"so 7 8 9 1 0.1 0 360 4.5\n"
           u"sg 1 1 2 1 0 0 180 1.5\n"
           u"sc 1 2 3 4 5 6 7\n"
           u"so 1 2 3 4 5 6 7");
    ASSERT_EQ(r.EntSldCN, 1);
    const TJwwEntSldC& c = r.EntSldC[0];
    EXPECT_EQ(c.Color, 123);
    EXPECT_EQ(c.cx, 1.0);
    EXPECT_EQ(c.cy, 2.0);
    EXPECT_EQ(c.cr, 3.0);
    EXPECT_EQ(c.he, 0.5);
    EXPECT_EQ(c.ka, 0.25);
    EXPECT_EQ(c.sa, 10.0);
    EXPECT_EQ(c.da, 20.0);
    EXPECT_EQ(c.fl, 1);
    ASSERT_EQ(r.EntSldEN, 1);
    EXPECT_EQ(r.EntSldE[0].cx, 4.0);
    EXPECT_EQ(r.EntSldE[0].fl, -2);
    ASSERT_EQ(r.EntSldON, 1);
    EXPECT_EQ(r.EntSldO[0].ri, 4.5);
    EXPECT_EQ(r.EntSldO[0].da, 360.0);
    ASSERT_EQ(r.EntSldGN, 1);
    EXPECT_EQ(r.EntSldG[0].ri, 1.5);
    EXPECT_EQ(r.EntSldG[0].Color, 123);
    EXPECT_EQ(r.EntN, 4);  // the two short records are not solids
    EXPECT_EQ(r.EntNo[0].yn, 12);
    EXPECT_EQ(r.EntNo[1].yn, 13);
    EXPECT_EQ(r.EntNo[2].yn, 14);
    EXPECT_EQ(r.EntNo[3].yn, 15);
}

}  // namespace
}  // namespace readertest
