// Attribute records: working values, the drawing's current values, the
// layer tables, indexed points and the one-shot attributes.
#include <string>

#include "ReaderSupport.h"

namespace readertest {
namespace {

TEST(AttributeRecords, LayerGroupIsOneHexDigitAfterTheKeyword) {
    struct Case {
        const char16_t* line;
        int group;
    };
    const Case cases[] = {{u"lg", 0},  {u"lg0", 0}, {u"lg9", 9},   {u"lgA", 10}, {u"lgf", 15},
                          {u"lgG", 0}, {u"lg12", 1}, {u"lg-1", 0}, {u"lg$", 0},  {u"lg\xFF10", 0}};
    for (const Case& c : cases) {
        Reader r;
        r.Read(u"lg7\n" + std::u16string(c.line));
        EXPECT_EQ(r.w_LGrp, c.group) << testing::PrintToString(std::u16string(c.line));
        EXPECT_EQ(r.CurLGrp, 7);
    }
    Reader r;
    r.Read(u"lgA 2");
    EXPECT_EQ(r.w_LGrp, 10);
    EXPECT_EQ(r.CurLGrp, 10);
    EXPECT_EQ(r.LGrpStat[10], 2);
}

TEST(AttributeRecords, LayerStateGoesToTheWorkingGroupsTable) {
    Reader r;
    r.Read(u"lgF\nlyE 3\nlyZ 4");
    EXPECT_EQ(r.w_Lay, 0);
    EXPECT_EQ(r.CurLay, 14);
    EXPECT_EQ(r.LayStat[15 * 16 + 14], 3);
    EXPECT_EQ(r.LayStat[15 * 16 + 0], 4);
}

TEST(AttributeRecords, FirstValueOfEachKindIsTheCurrentOne) {
    Reader r;
    r.Read(u"lc3\nlt2\nlw4\nlg1\nly2\ncn5\nlc5\nlt6\nlw7\nlg8\nly9\ncn6");
    EXPECT_EQ(r.CurCol, 3);
    EXPECT_EQ(r.CurLtp, 2);
    EXPECT_EQ(r.CurWid, 4);
    EXPECT_EQ(r.CurLGrp, 1);
    EXPECT_EQ(r.CurLay, 2);
    EXPECT_EQ(r.CurMjs, 5);
    EXPECT_EQ(r.w_Col, 5);
    EXPECT_EQ(r.w_Ltp, 6);
    EXPECT_EQ(r.w_Wid, 7);
    EXPECT_EQ(r.w_LGrp, 8);
    EXPECT_EQ(r.w_Lay, 9);
    EXPECT_EQ(r.w_Mjs, 6);
    EXPECT_TRUE(r.WidF);
    EXPECT_FALSE(r.w_FlgCol);
}

TEST(AttributeRecords, FileWithoutAttributeRecordsKeepsTheInitialValues) {
    Reader r;
    r.Read(u"ci 1 2 3");
    EXPECT_EQ(r.CurCol, 1);
    EXPECT_EQ(r.CurLtp, 1);
    EXPECT_EQ(r.CurMjs, 1);
    EXPECT_EQ(r.CurFont, u"");
    EXPECT_FALSE(r.WidF);
    EXPECT_TRUE(r.w_FlgCol);
    EXPECT_TRUE(r.w_FlgLGrp);
}

TEST(AttributeRecords, SolidColourFollowsOnlyColourTen) {
    Reader r;
    r.Read(u"lc10 255");
    EXPECT_EQ(r.w_Col, 10);
    EXPECT_EQ(r.w_SlCol, 255);
    r.Read(u"lc5 77\nlc10");
    EXPECT_EQ(r.w_Col, 10);
    EXPECT_EQ(r.w_SlCol, 255);
    r.Read(u"lc$A 16777215");  // the colour number may be hexadecimal
    EXPECT_EQ(r.w_SlCol, 16777215);
}

TEST(AttributeRecords, TextKindZeroWithFourValuesGivesTheFreeSize) {
    Reader r;
    r.Read(u"cn0 2.5 3 0.5 4");
    EXPECT_EQ(r.CurMjs, 0);
    EXPECT_EQ(r.CurMjsW, 2.5);
    EXPECT_EQ(r.CurMjsH, 3.0);
    EXPECT_EQ(r.CurMjsD, 0.5);
    EXPECT_EQ(r.CurMjsC, 4);
    EXPECT_EQ(r.w_MjsW, 2.5);
    EXPECT_EQ(r.w_MjsC, 4);
    r.Read(u"cn0 9 9 9\ncn0");  // fewer values: the free size stays
    EXPECT_EQ(r.w_Mjs, 0);
    EXPECT_EQ(r.w_MjsW, 2.5);
    EXPECT_EQ(r.w_MjsH, 3.0);
    r.Read(u"cn0 7 8 9 1");  // later records leave the current free size alone
    EXPECT_EQ(r.w_MjsW, 7.0);
    EXPECT_EQ(r.CurMjsW, 2.5);

    Reader s;
    s.Read(u"cn0\ncn0 7 8 9 1");
    EXPECT_EQ(s.CurMjs, 0);
    EXPECT_EQ(s.CurMjsW, 2.0);  // the first record had no values
    EXPECT_EQ(s.w_MjsW, 7.0);
}

TEST(AttributeRecords, FontFromTheQuotedFontCommand) {
    Reader r;
    r.Read(u"cn\"$ＭＳ 明朝\ncn\"$Arial Black");
    EXPECT_EQ(r.CurFont, u"ＭＳ 明朝");
    EXPECT_EQ(r.w_Font, u"Arial Black");

    Reader s;  // an empty name does not become the current font
    s.Read(u"cn$\ncn$Century");
    EXPECT_EQ(s.CurFont, u"Century");
    EXPECT_EQ(s.w_Font, u"Century");
}

TEST(AttributeRecords, TextCodeIsTheThirdCharacterAloneInZeroToEight) {
    struct Case {
        const char16_t* line;
        int code;
    };
    const Case cases[] = {{u"cc8", 8}, {u"cc9", 0}, {u"cc", 0}, {u"cc37", 3}, {u"cc-1", 0}};
    for (const Case& c : cases) {
        Reader r;
        r.Read(u"cc5\n" + std::u16string(c.line));
        EXPECT_EQ(r.w_Mbs, c.code) << testing::PrintToString(std::u16string(c.line));
    }
}

TEST(AttributeRecords, AttributeBitsAddUpOnce) {
    Reader r;
    r.Read(u"z1\nz1\nz3\nz5\nz6\nz0\nz12");
    EXPECT_EQ(r.w_Attr, 1 + 4 + 16);
}

TEST(AttributeRecords, PointColourAndOtherPrefixes) {
    Reader r;
    r.Read(u"pn7\nlt$F\nlw-2");
    EXPECT_EQ(r.w_PtCol, 7);
    EXPECT_EQ(r.w_Ltp, 15);
    EXPECT_EQ(r.w_Wid, -2);
}

TEST(AttributeRecords, IndexedPointsByNumberAndSuffix) {
    Reader r;
    r.Read(u"hp5ln 10 20");
    EXPECT_TRUE(r.IPoints[5].flg);
    EXPECT_EQ(r.IPoints[5].x, 10.0);
    EXPECT_EQ(r.IPoints[5].y, 20.0);
    EXPECT_EQ(r.IPoints[5].sta, 2);
    EXPECT_EQ(r.IPointN, 1);

    struct Case {
        const char16_t* line;
        int no, sta;
    };
    const Case cases[] = {{u"hp7 1 2", 7, 0},  {u"hp8- 1 2", 8, 1},  {u"hp9ci 1 2", 9, 3},
                          {u"hp10ch 1 2", 10, 4}, {u"hp99 1 2", 99, 0}, {u"hp13ci- 1 2", 13, 3}};
    for (const Case& c : cases) {
        Reader s;
        s.Read(c.line);
        EXPECT_TRUE(s.IPoints[c.no].flg) << testing::PrintToString(std::u16string(c.line));
        EXPECT_EQ(s.IPoints[c.no].sta, c.sta);
        EXPECT_EQ(s.IPointN, 1);
    }
    Reader t;
    // Two suffixes in the order searched leave the first in the number.
    t.Read(u"hp0 1 2\nhp100 1 2\nhp 1 2\nhpx 1 2\nhp-5 1 2\nhp5\nhp11-ch 1 2");
    EXPECT_EQ(t.IPointN, 0);
    for (const auto& p : t.IPoints) EXPECT_FALSE(p.flg);

    Reader u;  // a repeated number overwrites and counts again
    u.Read(u"hp5 1 2\nhp5 3 4");
    EXPECT_EQ(u.IPointN, 2);
    EXPECT_EQ(u.IPoints[5].x, 3.0);
}

TEST(AttributeRecords, IndexedPointNumberOfTheNextEntity) {
    for (const char16_t* line : {u"hhp12", u"hhp12ch", u"hhp12ln", u"hhp12ci 5"}) {
        Reader r;
        r.Read(line);
        EXPECT_EQ(r.w_IPNo, 12) << testing::PrintToString(std::u16string(line));
    }
    Reader r;
    r.Read(u"hhp");
    EXPECT_EQ(r.w_IPNo, 0);
}

TEST(AttributeRecords, PolylineAndDimensionFlags) {
    Reader r;
    r.Read(u"pl");
    EXPECT_TRUE(r.w_CrvFl);
    EXPECT_EQ(r.w_CrvNo, 1);
    r.Read(u"msg");
    EXPECT_FALSE(r.w_CrvFl);
    EXPECT_TRUE(r.w_DimFl);
    r.Read(u"pl");
    EXPECT_EQ(r.w_CrvNo, 2);
    EXPECT_FALSE(r.w_DimFl);
    r.Read(u"z1\nhhp3");  // neither closes the group
    EXPECT_TRUE(r.w_CrvFl);
    r.Read(u"#");
    EXPECT_FALSE(r.w_CrvFl);
    for (const char16_t* closer : {u"lg1", u"ly1", u"lc1", u"lt1", u"lw1", u"cn1", u"cn$x",
                                   u"cc1", u"pn1"}) {
        r.Read(u"pl\n" + std::u16string(closer));
        EXPECT_FALSE(r.w_CrvFl) << testing::PrintToString(std::u16string(closer));
    }
}

// The appending interface may leave layer groups and layers outside the
// tables; the records that index the tables with them then change nothing.
TEST(AttributeRecords, OutOfRangeWorkingLayerIndexesNoTable) {
    Reader r;
    r.A_LGrp(16);
    r.A_Lay(-1);
    r.Read(u"lgn name\nlyn name\nly 5");
    for (const auto& n : r.LGrpName) EXPECT_EQ(n, u"");
    for (const auto& n : r.LayName) EXPECT_EQ(n, u"");
    for (int v : r.LayStat) EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace readertest
