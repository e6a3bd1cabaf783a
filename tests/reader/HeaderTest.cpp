// Header records and the dispatch order of the line parser.
#include <cmath>
#include <string>

#include "ReaderSupport.h"

namespace readertest {
namespace {

TEST(HeaderRecords, AxisAngleTakesBlankOrTabAndNeedsAValue) {
    for (const char16_t* text : {u"hk 30", u"hk\t30", u"  hk   30  "}) {
        Reader r;
        r.Read(text);
        EXPECT_EQ(r.Jikukaku, 30.0) << testing::PrintToString(std::u16string(text));
    }
    Reader r;
    // A bare keyword, a keyword in capitals and a value without a separator all leave the angle
    // alone. The keyword is matched with its case.
    r.Read(u"hk\nHK 30\nhk30");
    EXPECT_EQ(r.Jikukaku, 0.0);
    EXPECT_EQ(r.EntN, 0);
}

TEST(HeaderRecords, LayerGroupScalesNeedSixteenValues) {
    Reader r;
    // Fifteen values are one too few, and then none of them is taken: the scales stay at 1. With
    // seventeen the last one is ignored.
    r.Read(u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15");
    for (double v : r.LGrpScale) EXPECT_EQ(v, 1.0);
    r.Read(u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17");
    for (int k = 0; k < 16; ++k) EXPECT_EQ(r.LGrpScale[k], k + 1.0);
}

TEST(HeaderRecords, SheetSizeAreaAndPaperFlag) {
    Reader r;
    // "bz" sets the flag whatever follows it. The final "hzs 1" lacks its second value and leaves
    // the size read before untouched.
    r.Read(u"hzs 420 297\nhn -1 -2 3.5 4e1\nbz extra\nhzs 1");
    EXPECT_EQ(r.ZumenXsize, 420.0);
    EXPECT_EQ(r.ZumenYsize, 297.0);
    EXPECT_EQ(r.AreaX1, -1.0);
    EXPECT_EQ(r.AreaY1, -2.0);
    EXPECT_EQ(r.AreaX2, 3.5);
    EXPECT_EQ(r.AreaY2, 40.0);
    EXPECT_TRUE(r.Zusun);
}

TEST(HeaderRecords, TextKindTableFillsEntriesOneToTen) {
    Reader r;
    // The first value goes to entry 1, and an eleventh such as 99 is dropped. A token that is no
    // number, like x, reads as 0.
    r.Read(u"hcw 1 2 3 4 5 6 7 8 9 10 99\n"
           u"hch 11 12 13 14 15 16 17 18 19 20\n"
           u"hcd .1 .2 .3 .4 .5 .6 .7 .8 .9 1\n"
           u"hcc 1 2 3 4 5 6 7 8 9 x\n"
           u"hcw 5 5 5 5 5 5 5 5 5");  // too few: ignored
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(r.Mojisyu[k].MjsW, k);
        EXPECT_EQ(r.Mojisyu[k].MjsH, k + 10.0);
        EXPECT_DOUBLE_EQ(r.Mojisyu[k].MjsD, k / 10.0);
        EXPECT_EQ(r.Mojisyu[k].MjsC, k == 10 ? 0 : k);
    }
    // Entry 0 holds the free text size, which the table records do not touch.
    EXPECT_EQ(r.Mojisyu[0].MjsW, 3.0);
}

TEST(HeaderRecords, RgbFillsFromTheFirstElementAndStopsAtTheEnd) {
    Reader r;
    // N counts the keyword too, so seven values give N = 8, and eight values are the smallest
    // record that is accepted.
    r.Read(u"hrgb 1 2 3 4 5 6 7");  // N = 8: too few
    EXPECT_EQ(r.RGB[0], 0);
    r.Read(u"hrgb 1 2 3 4 5 6 7 8");
    EXPECT_EQ(r.RGB[0], 1);
    EXPECT_EQ(r.RGB[7], 8);
    EXPECT_EQ(r.RGB[8], 0);

    std::u16string many = u"hrgb";  // 399 values: only the first 356 are kept
    for (int k = 1; k <= 399; ++k) {
        many += u' ';
        many += static_cast<char16_t>(u'0' + k % 10);
    }
    r.Read(many);
    EXPECT_EQ(r.RGB[0], 1);
    // Value number k lands in element k - 1, so the last element, 355, holds the digit of k = 356,
    // which is 6.
    EXPECT_EQ(r.RGB[355], 356 % 10);
}

TEST(HeaderRecords, FileNameKeepsBlanksAndStartsAfterTheSixthCharacter) {
    Reader r;
    // The first five characters are cut off and the name begins with the sixth. That fits "file="
    // exactly; "xxfile=abc" loses "xxfil" instead.
    r.Read(u"file=C:\\jww\\my drawing \"1\".jww");
    EXPECT_EQ(r.ZumenFile, u"C:\\jww\\my drawing \"1\".jww");
    r.Read(u"xxfile=abc");  // anywhere in the keyword, cut at the sixth character
    EXPECT_EQ(r.ZumenFile, u"e=abc");
    r.Read(u"file=");
    EXPECT_EQ(r.ZumenFile, u"");
    r.Read(u"ci 1 2 file=3");  // only the keyword counts: a circle of radius 0
    EXPECT_EQ(r.ZumenFile, u"");
    ASSERT_EQ(r.EntCircN, 1);
    EXPECT_EQ(r.EntCirc[0].cr, 0.0);
}

TEST(HeaderRecords, GroupAndLayerNamesJoinTheirTokensWithBlanks) {
    Reader r;
    r.Read(u"lgn Plan A");
    EXPECT_EQ(r.LGrpName[0], u" Plan A");
    // Text stuck to the keyword starts the name without a blank. Runs of blanks and tabs become
    // one blank, and the blank at the end of the line leaves an empty last token, which adds the
    // final blank.
    r.Read(u"lg3\nly5\nlgnWalls  and\tdoors \nlyn 壁");
    EXPECT_EQ(r.LGrpName[3], u"Walls and doors ");
    EXPECT_EQ(r.LayName[3 * 16 + 5], u" 壁");
    // A keyword with nothing after it clears the name.
    r.Read(u"lyn");
    EXPECT_EQ(r.LayName[3 * 16 + 5], u"");
}

TEST(HeaderRecords, KnownKeywordWithTooFewValuesEndsAsALine) {
    Reader r;
    // The record has four tokens in all, which is what a line needs, so the keyword itself is read
    // as the first coordinate and gives 0.
    r.Read(u"hs 1 2 3");
    ASSERT_EQ(r.EntLineN, 1);
    EXPECT_EQ(r.EntLine[0].x1, 0.0);
    EXPECT_EQ(r.EntLine[0].y1, 1.0);
    EXPECT_EQ(r.EntLine[0].x2, 2.0);
    EXPECT_EQ(r.EntLine[0].y2, 3.0);
    r.Read(u"hk 1 2 3");  // the axis angle wins: it needs only N >= 2
    EXPECT_EQ(r.EntLineN, 1);
    EXPECT_EQ(r.Jikukaku, 1.0);
}

TEST(HeaderRecords, UnknownAndMalformedLinesAreIgnored) {
    Reader r;
    // None of these lines has exactly four tokens, since that would store a line. The sl, pt and
    // ci records have value counts that fit none of their forms.
    r.Read(u"\n   \n\t\nfoo\nfoo bar baz\nfoo 1 2 3 4\nci 1 2 3 4\nsl 1 2 3 4 5 6 7\n"
           u"sl 1 2 3 4 5\npt 1 2 3 4\nhp\nhp5 1");
    EXPECT_EQ(r.StoredEntities(), 0);
    EXPECT_EQ(r.EntN, 0);
    EXPECT_EQ(r.IPointN, 0);
}

TEST(HeaderRecords, NumbersBeyondADoubleReadAsFiniteValues) {
    Reader r;
    // The values lie beyond the range of a double in both directions, as exponents and as an
    // integer written out in hundreds of nines. They must not turn into infinities, which would
    // spread through later calculations.
    r.Read(u"hk 1e400\nhzs -1e99999 1e-400\nci 1e309 -1e309 "
           u"99999999999999999999999999999999999999999999999999999999999999999999999999999999"
           u"99999999999999999999999999999999999999999999999999999999999999999999999999999999"
           u"99999999999999999999999999999999999999999999999999999999999999999999999999999999"
           u"99999999999999999999999999999999999999999999999999999999999999999999999999999999"
           u"\nlc99999999999999999999 10");
    EXPECT_TRUE(std::isfinite(r.Jikukaku));
    EXPECT_TRUE(std::isfinite(r.ZumenXsize));
    EXPECT_TRUE(std::isfinite(r.ZumenYsize));
    ASSERT_EQ(r.EntCircN, 1);
    EXPECT_TRUE(std::isfinite(r.EntCirc[0].cx));
    EXPECT_TRUE(std::isfinite(r.EntCirc[0].cy));
    EXPECT_TRUE(std::isfinite(r.EntCirc[0].cr));
    EXPECT_EQ(r.w_Col, 0);  // not a 32-bit integer
}

}  // namespace
}  // namespace readertest
