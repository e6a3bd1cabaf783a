// Entity records: circles, arcs, points, marks, blocks, lines, polyline
// groups, texts and dimensions, and the attributes they take.
#include <string>
#include <vector>

#include "ReaderSupport.h"

namespace readertest {
namespace {

// Each entry pairs yn, the kind of entity, with no, its index in the array of that kind; in these
// tests 2 is a circle, 3 an arc and 7 a dimension. The count is asserted first because EntNo grows
// in chunks, so its size alone does not tell how many entries were read.
void ExpectOrder(const TJGdata& g, const std::vector<std::pair<int, int>>& order) {
    ASSERT_EQ(g.EntN, static_cast<int>(order.size()));
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(g.EntNo[k].yn, order[k].first) << "entry " << k;
        EXPECT_EQ(g.EntNo[k].no, order[k].second) << "entry " << k;
    }
}

TEST(EntityRecords, CircleArcOrNeitherByTheValueCount) {
    Reader r;
    // Three values make a circle and seven or more an arc; four, five or six make neither. The
    // blank that ends "ci 1 2 3 " counts as one more, empty token, so that record stores nothing,
    // and the order checked below is circle, arc, arc, circle.
    r.Read(u"ci 100 50 10\nci 1 2 3 4 5 6 7\nci 1 2 3 4 5\nci 1 2 3 \nci 1 2 3 4 5 6\n"
           u"ci 5 6 7 8 9 0.5 30 extra tokens\nci 7 8 9");
    ASSERT_EQ(r.EntCircN, 2);
    EXPECT_EQ(r.EntCirc[0].cx, 100.0);
    EXPECT_EQ(r.EntCirc[0].cy, 50.0);
    EXPECT_EQ(r.EntCirc[0].cr, 10.0);
    ASSERT_EQ(r.EntArcN, 2);
    const TJwwEntArc& a = r.EntArc[1];
    EXPECT_EQ(a.cx, 5.0);
    EXPECT_EQ(a.sa, 8.0);
    EXPECT_EQ(a.ea, 9.0);
    EXPECT_EQ(a.he, 0.5);
    EXPECT_EQ(a.ka, 30.0);
    ExpectOrder(r, {{2, 0}, {3, 0}, {3, 1}, {2, 1}});
}

TEST(EntityRecords, EntitiesTakeTheWorkingAttributes) {
    Reader r;
    r.Read(u"lg1\nly2\nlc3\nlt4\nlw5\nci 0 0 1\nlc6\n1 2 3 4");
    const TJwwEntAttr& c = r.EntCirc[0].att;
    EXPECT_EQ(c.LGrp, 1);
    EXPECT_EQ(c.Lay, 2);
    EXPECT_EQ(c.Col, 3);
    EXPECT_EQ(c.Ltp, 4);
    EXPECT_EQ(c.Wid, 5);
    // An entity keeps the attributes in force when it was read, so the circle stays at colour 3.
    // The later lc6 changes the colour alone, and line type 4 still reaches the line.
    EXPECT_EQ(r.EntLine[0].att.Col, 6);
    EXPECT_EQ(r.EntLine[0].att.Ltp, 4);
}

TEST(EntityRecords, OneShotAttributesServeOneEntity) {
    Reader r;
    // The z records set bits that add up until an entity takes them: z1 and z4 give 1 + 8 = 9, z2
    // gives 2 and z3 gives 4. In "hhp7ch" the number ends at the first letter, so it reads as 7.
    r.Read(u"z2\nhhp12\nci 0 0 1\nci 0 0 2\nz1\nz4\nhhp7ch\n1 2 3 4\n5 6 7 8\nz3\nhhp3\n"
           u"pt 1 2\nsl 1 2 3 4");
    EXPECT_EQ(r.EntCirc[0].att.Attr, 2);
    EXPECT_EQ(r.EntCirc[0].att.IPNo, 12);
    EXPECT_EQ(r.EntCirc[1].att.Attr, 0);
    EXPECT_EQ(r.EntCirc[1].att.IPNo, 0);
    EXPECT_EQ(r.EntLine[0].att.Attr, 9);
    EXPECT_EQ(r.EntLine[0].att.IPNo, 7);
    EXPECT_EQ(r.EntLine[1].att.Attr, 0);
    EXPECT_EQ(r.EntLine[1].att.IPNo, 0);
    EXPECT_EQ(r.EntPnt[0].att.Attr, 4);
    EXPECT_EQ(r.EntPnt[0].att.IPNo, 3);
    // The point before it has used up z3 and hhp3, so nothing is left for this one.
    EXPECT_EQ(r.EntSld2[0].att.Attr, 0);
}

TEST(EntityRecords, PointsAndMarksTakeThePointColour) {
    Reader r;
    r.Read(u"lc3\npn5\npt 1 2\npt 1 2 3\npt 1 2 3 4 7\npt 1 2 3 4 7.5 more");
    ASSERT_EQ(r.EntPntN, 1);
    EXPECT_EQ(r.EntPnt[0].px, 1.0);
    EXPECT_EQ(r.EntPnt[0].py, 2.0);
    EXPECT_EQ(r.EntPnt[0].att.Col, 5);
    ASSERT_EQ(r.EntLineN, 1);  // "pt" with three values is a line from (0, 1)
    EXPECT_EQ(r.EntLine[0].x1, 0.0);
    EXPECT_EQ(r.EntLine[0].y1, 1.0);
    EXPECT_EQ(r.EntLine[0].y2, 3.0);
    EXPECT_EQ(r.EntLine[0].att.Col, 3);
    ASSERT_EQ(r.EntMarkN, 2);
    // A mark needs five values: position, bai, ang and cod. Tokens after the fifth are ignored, as
    // "more" shows.
    EXPECT_EQ(r.EntMark[0].bai, 3.0);
    EXPECT_EQ(r.EntMark[0].ang, 4.0);
    EXPECT_EQ(r.EntMark[0].cod, 7);
    EXPECT_EQ(r.EntMark[0].att.Col, 5);
    EXPECT_EQ(r.EntMark[1].cod, 0);  // not an integer
}

TEST(EntityRecords, BlockInsertionTakesOneWordAsItsName) {
    Reader r;
    // "BL 1 2" has no name and only three tokens, so it becomes neither a block nor a line.
    r.Read(u"BL 10 20 door\nBL 1 2 two words\nBL 1 2\nbl 1 2 x");
    ASSERT_EQ(r.EntBlkN, 2);
    EXPECT_EQ(r.EntBlk[0].px, 10.0);
    EXPECT_EQ(r.EntBlk[0].py, 20.0);
    EXPECT_EQ(r.EntBlk[0].nam, u"door");
    EXPECT_EQ(r.EntBlk[1].nam, u"two");
    EXPECT_EQ(r.EntLineN, 1);  // "bl" is no keyword: four tokens make a line
}

TEST(EntityRecords, LinesOfAPolylineGroupShareItsNumber) {
    Reader r;
    r.Read(u"1 1 2 2\npl\n0 0 1 0\n1 0 1 1\nlc3\n1 1 0 1\npl\n0 0 5 5\n#\n5 5 6 6\n"
           u"pl\n0 0 1 1\nci 0 0 1\n1 1 2 2\npl\n0 0 1 1\nz1\n1 1 2 2");
    // One number per line in reading order. Each pl raises the group number, and the lines after
    // it take that number until lc3, # or ci closes the group; lines outside a group get 0. A z1
    // does not close it, so the last two lines are both in group 4.
    const std::vector<int> crv = {0, 1, 1, 0, 2, 0, 3, 0, 4, 4};
    ASSERT_EQ(r.EntLineN, static_cast<int>(crv.size()));
    for (std::size_t k = 0; k < crv.size(); ++k) EXPECT_EQ(r.EntLine[k].CrvNo, crv[k]) << k;
    EXPECT_TRUE(r.w_CrvFl);  // a line leaves the group open
}

TEST(EntityRecords, TextKeywordsGiveTheirNumber) {
    const char16_t* keywords[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                  u"cp", u"ct", u"ck", u"cz", u"c2"};
    Reader r;
    for (const char16_t* k : keywords) r.Read(std::u16string(k) + u" 1 2 3 4 \"t");
    ASSERT_EQ(r.EntTextN, 10);
    // The number is the position of the keyword in the list above. Outside a dimension "cs" is a
    // plain text too, with number 2.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(r.EntText[k].no, k);
}

TEST(EntityRecords, TextKeepsBlanksAndQuotesAfterItsQuote) {
    Reader r;
    // Only the first three records store a text. A lone quote gives an empty text, and without a
    // quote the text is the single token after the four values. A quote stuck to the fourth value,
    // or no text at all, stores nothing.
    r.Read(u"ch 1 2 3 4 \"Ａ  b \"q\" \nch 5 6 7 8 \"\nch 1 2 3 4 word more\nch 1 2 3 4\"x\n"
           u"ch 1 2 3 4");
    ASSERT_EQ(r.EntTextN, 3);
    const TJwwEntText& t = r.EntText[0];
    EXPECT_EQ(t.st, u"Ａ  b \"q\" ");
    EXPECT_EQ(t.x1, 1.0);
    EXPECT_EQ(t.y1, 2.0);
    EXPECT_EQ(t.x2, 3.0);
    EXPECT_EQ(t.y2, 4.0);
    EXPECT_EQ(r.EntText[1].st, u"");
    EXPECT_EQ(r.EntText[1].x1, 5.0);
    EXPECT_EQ(r.EntText[2].st, u"word");
}

TEST(EntityRecords, TextTakesSizeAndColourOfItsKindOrTheFreeSize) {
    Reader r;
    // cn3 picks the third value of each table record: 3.5, 4.5, 0.25 and colour 6. The colour of
    // the text comes from there and not from lc1. With cn0 the record itself carries the free size
    // and its colour, here 7.
    r.Read(u"hcw 1 2 3.5 4 5 6 7 8 9 10\nhch 1 2 4.5 4 5 6 7 8 9 10\n"
           u"hcd 0 0 0.25 0 0 0 0 0 0 0\nhcc 1 2 6 4 5 6 7 8 9 10\n"
           u"lc1\ncn3\ncc4\ncn\"$ＭＳ 明朝\nch 0 0 1 0 \"a\ncn0 2.5 3 0.5 7\nch 0 0 1 0 \"b\n"
           u"cn11\nch 0 0 1 0 \"c");
    ASSERT_EQ(r.EntTextN, 3);
    const TJwwEntText& a = r.EntText[0];
    EXPECT_EQ(a.cn, 3);
    EXPECT_EQ(a.cc, 4);
    EXPECT_EQ(a.mw, 3.5);
    EXPECT_EQ(a.mh, 4.5);
    EXPECT_EQ(a.md, 0.25);
    EXPECT_EQ(a.att.Col, 6);
    EXPECT_EQ(a.fo, u"ＭＳ 明朝");
    const TJwwEntText& b = r.EntText[1];
    EXPECT_EQ(b.cn, 0);
    EXPECT_EQ(b.mw, 2.5);
    EXPECT_EQ(b.mh, 3.0);
    EXPECT_EQ(b.md, 0.5);
    EXPECT_EQ(b.att.Col, 7);
    EXPECT_EQ(r.EntText[2].cn, 11);  // not a table entry: the free size
    EXPECT_EQ(r.EntText[2].mw, 2.5);
}

TEST(EntityRecords, TextWithoutFontRecordsTakesTheDefaultFont) {
    Reader r;
    r.Read(u"ch 0 0 1 0 \"x");
    EXPECT_EQ(r.EntText[0].fo, u"<ＭＳ ゴシック>");
    EXPECT_EQ(r.EntText[0].att.Col, 2);  // text kind 1 of the initial table
}

TEST(EntityRecords, DimensionFromMsgALineAndACsText) {
    Reader r;
    // msg opens a dimension, the line is held back instead of stored, and cs completes both into
    // one entity. The attribute records lc4 and cn0 in between do not close it.
    r.Read(u"lc3\nmsg\nlc4\n0 0 10 0\ncn0 2 2 0 5\ncs 1 2 3 4 \"10\nci 0 0 1");
    EXPECT_EQ(r.EntLineN, 0);
    EXPECT_EQ(r.EntTextN, 0);
    ASSERT_EQ(r.EntDimN, 1);
    const TJwwEntDim& d = r.EntDim[0];
    EXPECT_EQ(d.att.Col, 4);
    EXPECT_EQ(d.lin.att.Col, 4);
    EXPECT_EQ(d.lin.CrvNo, 0);
    EXPECT_EQ(d.lin.x2, 10.0);
    EXPECT_EQ(d.txt.no, 2);
    EXPECT_EQ(d.txt.st, u"10");
    EXPECT_EQ(d.txt.x1, 1.0);
    EXPECT_EQ(d.txt.y2, 4.0);
    EXPECT_EQ(d.txt.att.Col, 5);  // the colour of the free text size
    EXPECT_EQ(d.txt.cn, 0);
    ExpectOrder(r, {{7, 0}, {2, 0}});
    EXPECT_FALSE(r.w_DimFl);
}

TEST(EntityRecords, DimensionLineWaitsAndIsReplacedOrReused) {
    Reader r;
    r.Read(u"msg\ncs 0 0 1 1 \"a");  // no line read yet: (0, 0) to (1, 0)
    ASSERT_EQ(r.EntDimN, 1);
    EXPECT_EQ(r.EntDim[0].lin.x1, 0.0);
    EXPECT_EQ(r.EntDim[0].lin.x2, 1.0);
    EXPECT_EQ(r.EntDim[0].lin.att.Col, 1);
    r.Read(u"msg\nz1\n1 1 2 2\n3 3 4 4\ncs 0 0 1 1 \"b\nmsg\ncs 0 0 1 1 \"c");
    ASSERT_EQ(r.EntDimN, 3);
    EXPECT_EQ(r.EntDim[1].lin.x1, 3.0);  // the second line replaced the first
    // z1 was used up by the first line, although that line was replaced and never stored, so the
    // second line has no attribute bits.
    EXPECT_EQ(r.EntDim[1].lin.att.Attr, 0);
    EXPECT_EQ(r.EntDim[2].lin.x1, 3.0);  // the last held line again
    EXPECT_EQ(r.EntLineN, 0);
}

TEST(EntityRecords, OtherRecordsCloseTheDimension) {
    Reader r;
    r.Read(u"msg\n1 1 2 2\nch 0 0 1 1 \"t\ncs 0 0 1 1 \"u\n5 5 6 6");
    EXPECT_EQ(r.EntDimN, 0);
    ASSERT_EQ(r.EntTextN, 2);
    EXPECT_EQ(r.EntText[1].no, 2);
    // This is only the line "5 5 6 6". The line held since msg is dropped when ch closes the
    // dimension and does not turn into a plain line.
    EXPECT_EQ(r.EntLineN, 1);
    for (const char16_t* closer : {u"#", u"pl", u"ci 0 0 1", u"pt 1 1", u"BL 1 1 b",
                                   u"sl 1 1 2 2", u"sc 1 1 1 1 0 0 0 1"}) {
        // Each closer gets a fresh reader, so no state of an earlier round can decide the outcome.
        Reader s;
        s.Read(u"msg\n" + std::u16string(closer) + u"\ncs 0 0 1 1 \"x");
        EXPECT_EQ(s.EntDimN, 0) << testing::PrintToString(std::u16string(closer));
        EXPECT_EQ(s.EntTextN, 1);
    }
}

TEST(EntityRecords, ChunkedGrowthOfReadEntities) {
    Reader r;
    for (int k = 0; k < 1001; ++k) r.ReadTempLine(u"ci 0 0 1");
    EXPECT_EQ(r.EntCircN, 1001);
    // Arrays grow by 1000 entries at a time, so 1001 circles give a length of 2000. The number of
    // valid entries is EntCircN, not size().
    EXPECT_EQ(r.EntCirc.size(), 2000u);
    EXPECT_EQ(r.EntNo.size(), 2000u);
    EXPECT_EQ(r.EntNo[1000].no, 1000);
}

}  // namespace
}  // namespace readertest
