// The attribute setters of the appending interface and the display colours.
#include <gtest/gtest.h>

#include "reemit/Probe.h"
#include "util/MyFunc.h"

namespace {

TEST(AppendAttributes, SettersWriteNoCommandAndKeepTheFlags) {
    Probe s;
    s.S_Init();
    s.A_LGrp(3);
    s.A_Lay(4);
    s.A_Col(3, 0);
    s.A_Ltp(2, 0);
    s.A_Wid(5);
    s.A_Mjs(0, 4.0, 5.0, 0.5, 2, 0);
    s.A_Mbs(3);
    s.A_Font(u"Arial");
    s.A_PCol(6, 0);
    s.A_SCol(255);
    s.A_Attr(3);
    EXPECT_EQ(s.t_MemN, 0);
    EXPECT_TRUE(s.w_FlgLGrp && s.w_FlgLay && s.w_FlgCol && s.w_FlgLtp && s.w_FlgWid);
    EXPECT_TRUE(s.w_FlgMjs && s.w_FlgMbs && s.w_FlgSCol);
    EXPECT_EQ(s.w_IPNo, 0);
}

TEST(AppendAttributes, LayerGroupAndLayerAreTakenUnchecked) {
    Probe s;
    s.A_LGrp(99);
    s.A_Lay(-4);
    EXPECT_EQ(s.w_LGrp, 99);
    EXPECT_EQ(s.w_Lay, -4);
}

TEST(AppendAttributes, ColourModeOneConvertsAListIndex) {
    Probe s;
    s.CurCol = 5;
    s.A_Col(10, 1);
    EXPECT_EQ(s.w_Col, 101);
    EXPECT_EQ(s.aCol, 0);  // black
    s.A_Col(0, 1);
    EXPECT_EQ(s.w_Col, 5);
    EXPECT_EQ(s.aCol, MakeRGB(192, 0, 192));
    s.A_Col(12, 0);
    EXPECT_EQ(s.w_Col, 12);
    EXPECT_EQ(s.aCol, 0);
    s.A_Col(1, 2);
    EXPECT_EQ(s.aCol, 12632064);
}

TEST(AppendAttributes, LineTypeModeOneConvertsAListIndex) {
    Probe s;
    s.CurLtp = 4;
    const struct { int ltp, mode, want; } cases[] = {
        {0, 1, 4}, {3, 1, 3}, {10, 1, 11}, {18, 1, 19}, {19, 1, 31}, {19, 0, 19}, {-2, 0, -2},
    };
    for (const auto& c : cases) {
        s.A_Ltp(c.ltp, c.mode);
        EXPECT_EQ(s.w_Ltp, c.want) << c.ltp << " mode " << c.mode;
    }
}

TEST(AppendAttributes, WidthIsLimited) {
    Probe s;
    const struct { int cur, wid, want; } cases[] = {
        {7, -1, 7}, {40000, -1, 0}, {7, 30000, 30000}, {7, 30001, 0}, {7, -2, 0}, {7, 0, 0},
    };
    for (const auto& c : cases) {
        s.CurWid = c.cur;
        s.A_Wid(c.wid);
        EXPECT_EQ(s.w_Wid, c.want) << c.wid << " with current " << c.cur;
    }
}

TEST(AppendAttributes, TextKindStoresTheFreeSizeWhateverTheKind) {
    Probe s;
    s.A_Mjs(3, 4.0, 5.0, 0.5, 6, 0);
    EXPECT_EQ(s.w_Mjs, 3);
    EXPECT_EQ(s.w_MjsW, 4.0);
    EXPECT_EQ(s.w_MjsH, 5.0);
    EXPECT_EQ(s.w_MjsD, 0.5);
    EXPECT_EQ(s.w_MjsC, 6);
    EXPECT_EQ(s.aCol, MakeRGB(0, 0, 255));
}

TEST(AppendAttributes, TextKindOutOfRangeFallsBackToTheCurrentKind) {
    Probe s;
    s.CurMjs = 0;
    s.CurMjsW = 7.0;
    s.CurMjsH = 8.0;
    s.CurMjsD = 1.5;
    s.CurMjsC = 3;
    s.A_Mjs(11, 4.0, 5.0, 0.5, 2, 0);
    EXPECT_EQ(s.w_Mjs, 0);
    EXPECT_EQ(s.w_MjsW, 7.0);
    EXPECT_EQ(s.w_MjsH, 8.0);
    EXPECT_EQ(s.w_MjsD, 1.5);
    EXPECT_EQ(s.w_MjsC, 3);

    s.CurMjs = 4;
    s.A_Mjs(-1, 4.0, 5.0, 0.5, 2, 0);
    EXPECT_EQ(s.w_Mjs, 4);
    EXPECT_EQ(s.w_MjsW, 4.0);
    EXPECT_EQ(s.w_MjsC, 2);
}

TEST(AppendAttributes, TextKindColourModeOneConverts) {
    Probe s;
    s.CurCol = 8;
    s.A_Mjs(0, 1.0, 1.0, 0.0, 0, 1);
    EXPECT_EQ(s.w_MjsC, 8);
    s.A_Mjs(0, 1.0, 1.0, 0.0, 11, 1);
    EXPECT_EQ(s.w_MjsC, 102);
    EXPECT_EQ(s.aCol, MakeRGB(255, 0, 0));
}

TEST(AppendAttributes, TextCodeAndFont) {
    Probe s;
    s.A_Mbs(8);
    EXPECT_EQ(s.w_Mbs, 8);
    s.A_Mbs(9);
    EXPECT_EQ(s.w_Mbs, 0);
    s.A_Mbs(-1);
    EXPECT_EQ(s.w_Mbs, 0);

    s.CurFont = u"ＭＳ 明朝";
    s.A_Font(u"Arial");
    EXPECT_EQ(s.w_Font, u"Arial");
    s.A_Font(u"");
    EXPECT_EQ(s.w_Font, u"ＭＳ 明朝");
    s.A_Font(u"Arial");
    s.A_Font(u"<>");
    EXPECT_EQ(s.w_Font, u"ＭＳ 明朝");
    s.A_Font(u"<> ");
    EXPECT_EQ(s.w_Font, u"<> ");
}

TEST(AppendAttributes, PointColour) {
    Probe s;
    s.CurCol = 2;
    s.A_PCol(0, 1);
    EXPECT_EQ(s.w_PtCol, 2);
    EXPECT_EQ(s.aCol, 0);
    s.A_PCol(9, 0);
    EXPECT_EQ(s.w_PtCol, 9);
    EXPECT_EQ(s.aCol, MakeRGB(255, 128, 255));
    EXPECT_EQ(s.w_Col, 1);  // the line colour stays
}

TEST(AppendAttributes, SolidColourIsLimited) {
    Probe s;
    s.A_SCol(16777215);
    EXPECT_EQ(s.w_SlCol, 16777215);
    EXPECT_EQ(s.aSCol, 16777215);
    s.A_SCol(-5);
    EXPECT_EQ(s.w_SlCol, 0);
    EXPECT_EQ(s.aSCol, 0);
    s.A_SCol(16777216);
    EXPECT_EQ(s.w_SlCol, 0);

    s.A_SColRGB(300, 0, 255);
    EXPECT_EQ(s.w_SlCol, 16711680);
    EXPECT_EQ(s.aSCol, 16711680);
    s.A_SColRGB(1, 2, 3);
    EXPECT_EQ(s.w_SlCol, 1 + 2 * 256 + 3 * 65536);
    s.A_SColRGB(-1, 256, 255);
    EXPECT_EQ(s.w_SlCol, 255 * 65536);
}

TEST(AppendAttributes, AttributeBits) {
    Probe s;
    const struct { int att, want; } cases[] = {
        {24, 16}, {8, 8}, {33, 1}, {31, 23}, {7, 7}, {-1, 23}, {64, 0}, {0, 0},
    };
    for (const auto& c : cases) {
        s.A_Attr(c.att);
        EXPECT_EQ(s.w_Attr, c.want) << c.att;
    }
}

TEST(AppendAttributes, AColourCommandAfterTheSetterWritesNothingWithoutItsFlag) {
    Probe s;
    s.S_Init();
    s.S_Col(2, 0);  // clears the flag
    s.A_Col(3, 0);
    const int before = s.t_MemN;
    s.S_Col(3, 0);
    EXPECT_EQ(s.t_MemN, before);
}

TEST(ColorDisp, TableAndEverythingElseBlack) {
    Probe s;
    const struct { int col, r, g, b; } table[] = {
        {1, 0, 192, 192},    {2, 0, 0, 0},         {3, 0, 192, 0},      {4, 192, 192, 0},
        {5, 192, 0, 192},    {6, 0, 0, 255},       {7, 0, 128, 128},    {8, 255, 0, 128},
        {9, 255, 128, 255},  {101, 0, 0, 0},       {102, 255, 0, 0},    {103, 0, 255, 0},
        {104, 0, 0, 255},    {105, 255, 255, 0},   {106, 255, 0, 255},  {107, 0, 255, 255},
        {108, 0, 0, 0},      {109, 192, 0, 128},   {110, 192, 128, 64}, {111, 255, 128, 0},
        {112, 128, 192, 128}, {113, 0, 128, 255},  {114, 128, 64, 255}, {115, 192, 192, 192},
        {116, 128, 128, 128},
    };
    for (const auto& c : table)
        EXPECT_EQ(s.GetColorDisp(c.col), c.r + 256 * c.g + 65536 * c.b) << c.col;
    EXPECT_EQ(s.GetColorDisp(1), 12632064);
    for (int col : {0, -1, 10, 11, 100, 117, 1000}) EXPECT_EQ(s.GetColorDisp(col), 0) << col;
}

}  // namespace
