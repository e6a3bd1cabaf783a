// The change-tracked attribute commands and the per-entity flag lines.
#include <climits>

#include "OutputSupport.h"
#include "util/MyFunc.h"

namespace {

// Each command remembers the last value it wrote and stays silent when the next one is equal.
// S_Init arms both commands, so the first call writes even for the initial 0. A group that is
// really written arms the layer again: in S_Lay(3), S_LGrp(10), S_Lay(3), S_Lay(3) the third call
// repeats ly3 after lgA and the fourth writes nothing. A repeated group writes nothing and so arms
// nothing.
TEST(LayerCommands, WriteHexDigitsOnceAndRearmTheLayer) {
    RunCommandTable({
        {"initial value still written, then tracked",
         [](OutProbe& g) { g.S_LGrp(0); g.S_LGrp(0); }, {u"lg0"}},
        {"upper-case digits", [](OutProbe& g) { g.S_LGrp(10); g.S_Lay(15); }, {u"lgA", u"lyF"}},
        {"no leading zeros above 15", [](OutProbe& g) { g.S_LGrp(16); g.S_Lay(255); },
         {u"lg10", u"lyFF"}},
        {"negative as 32-bit two's complement",
         [](OutProbe& g) { g.S_LGrp(-1); g.S_Lay(INT_MIN); }, {u"lgFFFFFFFF", u"ly80000000"}},
        {"a written group re-arms an unchanged layer",
         [](OutProbe& g) { g.S_Lay(3); g.S_LGrp(10); g.S_Lay(3); g.S_Lay(3); },
         {u"ly3", u"lgA", u"ly3"}},
        {"an unchanged group does not re-arm the layer",
         [](OutProbe& g) { g.S_LGrp(1); g.S_Lay(2); g.S_LGrp(1); g.S_Lay(2); },
         {u"lg1", u"ly2"}},
        {"layer changes", [](OutProbe& g) { g.S_Lay(2); g.S_Lay(2); g.S_Lay(3); },
         {u"ly2", u"ly3"}},
    });
}

TEST(ListConversions, MapDialogPositionsToHostNumbers) {
    OutProbe g;
    // The current values differ from what any neighbouring index gives, so the rows for -5 and 0
    // show that an index below 1 falls back to them and is not passed through.
    g.CurCol = 6;
    g.CurLtp = 4;
    // Indices 1 to 9 pass through unchanged. From 10 on a colour gains 91 (10 gives 101, 30 gives
    // 121). A line type gains 1 from 10 to 18 (18 gives 19) and 12 from 19 on (19 gives 31), which
    // is why both 18 and 19 are in the table.
    const struct { int index, col, ltp; } table[] = {
        {-5, 6, 4}, {0, 6, 4}, {1, 1, 1}, {9, 9, 9}, {10, 101, 11},
        {18, 109, 19}, {19, 110, 31}, {30, 121, 42},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(g.ConvColNo(row.index), row.col);
        EXPECT_EQ(g.ConvLtpNo(row.index), row.ltp);
    }
    // Beyond the 32-bit range the sum wraps instead of overflowing.
    EXPECT_EQ(g.ConvColNo(INT_MAX), INT_MIN + 90);
    // INT_MAX + 1 wraps to INT_MIN, so the line type offset 12 leaves INT_MIN + 11, just as the
    // colour offset 91 leaves INT_MIN + 90 above.
    EXPECT_EQ(g.ConvLtpNo(INT_MAX), INT_MIN + 11);
}

// Only mode 1 sends the index through ConvColNo or ConvLtpNo; modes 0 and 2 take it as the final
// number, so S_Ltp(0, 0) writes lt0 and not the current line type. Conversion comes before the
// comparison: S_Col(10, 1) is remembered as 101, and S_Col(101, 0) after it is silent.
TEST(ColourAndLineTypeCommands, ConvertInModeOneOnly) {
    RunCommandTable({
        {"index 0 is the current colour", [](OutProbe& g) { g.CurCol = 5; g.S_Col(0, 1); },
         {u"lc5"}},
        {"index 10 is colour 101", [](OutProbe& g) { g.S_Col(10, 1); }, {u"lc101"}},
        {"mode 0 unchanged", [](OutProbe& g) { g.S_Col(12, 0); }, {u"lc12"}},
        {"index 9 is colour 9", [](OutProbe& g) { g.S_Col(9, 1); }, {u"lc9"}},
        {"initial colour written once",
         [](OutProbe& g) { g.S_Col(1, 0); g.S_Col(1, 1); g.S_Col(1, 0); }, {u"lc1"}},
        {"the converted value is what is tracked",
         [](OutProbe& g) { g.S_Col(10, 1); g.S_Col(101, 0); g.S_Col(101, 2); }, {u"lc101"}},
        {"line types 11, 19, 31",
         [](OutProbe& g) { g.S_Ltp(10, 1); g.S_Ltp(18, 1); g.S_Ltp(19, 1); },
         {u"lt11", u"lt19", u"lt31"}},
        {"line type index 0 is the current one",
         [](OutProbe& g) { g.CurLtp = 2; g.S_Ltp(0, 1); g.S_Ltp(2, 0); }, {u"lt2"}},
        {"line type mode 2 unchanged", [](OutProbe& g) { g.S_Ltp(5, 2); g.S_Ltp(0, 0); },
         {u"lt5", u"lt0"}},
        {"point colour", [](OutProbe& g) { g.CurCol = 7; g.S_PCol(10, 1); g.S_PCol(0, 1);
                                           // Index 0 in mode 1 has just given the current colour
                                           // 7, so the first 3 is a change and is written; the
                                           // second equals the tracked value and is not.
                                           g.S_PCol(3, 0); g.S_PCol(3, 0); },
         {u"pn101", u"pn7", u"pn3"}},
        {"point colour initial value once", [](OutProbe& g) { g.S_PCol(1, 0); g.S_PCol(1, 0); },
         {u"pn1"}},
        {"huge index wraps without fault", [](OutProbe& g) { g.S_Col(INT_MAX, 1); },
         {u"lc" + IntToText(INT_MIN + 90)}},
    });
}

// S_Wid replaces the value first and compares afterwards: -1 becomes CurWid, and anything else
// outside 0..30000 becomes 0. So 30001 writes lw0, 5 writes lw5, and -2 writes lw0 again because
// the tracked width is 5 by then. The rows must set WidF, or the command would write nothing.
TEST(WidthCommand, WritesOnlyWhenTheInputHadWidthsAndClamps) {
    RunCommandTable({
        {"-1 is the current width",
         [](OutProbe& g) { g.WidF = true; g.CurWid = 7; g.S_Wid(-1); g.S_Wid(7); }, {u"lw7"}},
        {"out of range becomes 0",
         [](OutProbe& g) { g.WidF = true; g.S_Wid(30001); g.S_Wid(5); g.S_Wid(-2); },
         {u"lw0", u"lw5", u"lw0"}},
        {"upper limit kept", [](OutProbe& g) { g.WidF = true; g.S_Wid(30000); }, {u"lw30000"}},
        {"initial width once", [](OutProbe& g) { g.WidF = true; g.S_Wid(0); g.S_Wid(0); },
         {u"lw0"}},
    });
    // WidF is left unset here, so both calls must leave no trace, neither a line nor a tracked
    // value.
    OutProbe g;
    g.S_Wid(3);
    g.S_Wid(-1);
    EXPECT_EQ(g.t_MemN, 0);
    // Remembering the ignored 3 would claim a width that no line has stated.
    EXPECT_EQ(g.w_Wid, 0);
}

// Kind 0 carries its own four values and writes again when one of them changes. Kinds 1 to 10
// write the number alone, so differing values passed with kind 3 do not count as a change. A kind
// outside 0..10 is replaced by CurMjs, together with the four current values when that is 0.
TEST(TextKindCommand, FixedKindsAndFreeSizes) {
    RunCommandTable({
        {"fixed kind once", [](OutProbe& g) { g.S_Mjs(3, 1, 1, 0, 2, 0); g.S_Mjs(3, 9, 9, 9, 9, 0); },
         {u"cn3"}},
        {"initial kind written once", [](OutProbe& g) { g.S_Mjs(1, 0, 0, 0, 0, 0); g.S_Mjs(1, 0, 0, 0, 0, 0); },
         {u"cn1"}},
        {"free size with its four values",
         [](OutProbe& g) { g.S_Mjs(0, 2.5, 3, 0.5, 4, 0); g.S_Mjs(0, 2.5, 3, 0.5, 4, 0); },
         {u"cn0 2.5 3 0.5 4"}},
        {"initial free size still written",
         [](OutProbe& g) { g.S_Mjs(0, 2, 2, 0, 1, 0); }, {u"cn0 2 2 0 1"}},
        {"a change of spacing alone writes again",
         [](OutProbe& g) { g.S_Mjs(0, 2.5, 3, 0.5, 4, 0); g.S_Mjs(0, 2.5, 3, 0.75, 4, 0); },
         {u"cn0 2.5 3 0.5 4", u"cn0 2.5 3 0.75 4"}},
        {"a change of colour alone writes again",
         [](OutProbe& g) { g.S_Mjs(0, 2.5, 3, 0.5, 4, 0); g.S_Mjs(0, 2.5, 3, 0.5, 5, 0); },
         {u"cn0 2.5 3 0.5 4", u"cn0 2.5 3 0.5 5"}},
        {"mode 1 converts the colour", [](OutProbe& g) { g.S_Mjs(0, 2, 2, 0, 10, 1); },
         {u"cn0 2 2 0 101"}},
        {"a fixed kind keeps the free size in between",
         [](OutProbe& g) { g.S_Mjs(0, 2.5, 3, 0.5, 4, 0); g.S_Mjs(3, 0, 0, 0, 0, 0);
                           // The four values equal those of the first call, but the tracked kind
                           // is now 3, so the whole free-size line has to be written again.
                           g.S_Mjs(0, 2.5, 3, 0.5, 4, 0); },
         {u"cn0 2.5 3 0.5 4", u"cn3", u"cn0 2.5 3 0.5 4"}},
        {"out of range takes the current fixed kind",
         [](OutProbe& g) { g.CurMjs = 3; g.S_Mjs(11, 1, 1, 1, 1, 0); g.S_Mjs(-1, 1, 1, 1, 1, 0); },
         {u"cn3"}},
        {"out of range takes the current free size",
         [](OutProbe& g) { g.CurMjs = 0; g.CurMjsW = 1.5; g.CurMjsH = 2; g.CurMjsD = 0.25;
                           // The four 9s are discarded in favour of the current values. Mode 1
                           // makes no difference to the result, since colour 6 converts to itself.
                           g.CurMjsC = 6; g.S_Mjs(11, 9, 9, 9, 9, 1); },
         {u"cn0 1.5 2 0.25 6"}},
        {"kind 10 is in range", [](OutProbe& g) { g.CurMjs = 3; g.S_Mjs(10, 0, 0, 0, 0, 0); },
         {u"cn10"}},
    });
}

// Replacement comes before comparison here too. Text codes outside 0..8 become 0, so 9 writes cc0
// and the following -1 is silent. An empty name and <> both turn into CurFont, so the second of
// them repeats the first and writes nothing.
TEST(TextCodeAndFontCommands, ClampAndTrack) {
    RunCommandTable({
        {"text code out of range", [](OutProbe& g) { g.S_Mbs(9); g.S_Mbs(-1); g.S_Mbs(8); },
         {u"cc0", u"cc8"}},
        {"initial text code once", [](OutProbe& g) { g.S_Mbs(0); g.S_Mbs(0); }, {u"cc0"}},
        {"font name with blanks", [](OutProbe& g) { g.S_Font(u"ＭＳ 明朝"); g.S_Font(u"ＭＳ 明朝"); },
         {u"cn\"$ＭＳ 明朝"}},
        {"initial font still written",
         [](OutProbe& g) { g.S_Font(u"<ＭＳ ゴシック>"); }, {u"cn\"$<ＭＳ ゴシック>"}},
        {"empty and <> take the current font",
         [](OutProbe& g) { g.CurFont = u"Arial"; g.S_Font(u""); g.S_Font(u"<>"); },
         {u"cn\"$Arial"}},
        {"no current font: the bare command",
         [](OutProbe& g) { g.S_Font(u""); g.S_Font(u"<>"); }, {u"cn\"$"}},
        {"comparison is case-sensitive",
         [](OutProbe& g) { g.S_Font(u"arial"); g.S_Font(u"Arial"); },
         {u"cn\"$arial", u"cn\"$Arial"}},
    });
}

// Plain and solid colours share the lc command, so each affects what the other has to write. After
// a solid colour the tracked line colour is 10: S_Col(2, 0) must write again, while S_Col(10, 0)
// is silent. In the other direction, plain colour 2 makes an unchanged solid value be written
// again, but plain colour 10 does not.
TEST(SolidColourCommands, PackClampAndInteractWithTheLineColour) {
    // The packed value is red + 256 * green + 65536 * blue: (1, 2, 3) gives 1 + 512 + 196608 =
    // 197121. A component out of range becomes 0 by itself and the others stay, so (1, -2, 3)
    // gives 196609. A whole value outside 0..16777215 becomes 0.
    RunCommandTable({
        {"negative value", [](OutProbe& g) { g.S_SCol(-5); }, {u"lc10 0"}},
        {"above 24 bits", [](OutProbe& g) { g.S_SCol(16777216); }, {u"lc10 0"}},
        {"largest value", [](OutProbe& g) { g.S_SCol(16777215); }, {u"lc10 16777215"}},
        {"blue", [](OutProbe& g) { g.S_SColRGB(0, 0, 255); }, {u"lc10 16711680"}},
        {"red out of range", [](OutProbe& g) { g.S_SColRGB(300, 0, 0); }, {u"lc10 0"}},
        {"packing order", [](OutProbe& g) { g.S_SColRGB(1, 2, 3); g.S_SColRGB(1, -2, 3); },
         {u"lc10 197121", u"lc10 196609"}},
        {"initial value once", [](OutProbe& g) { g.S_SCol(0); g.S_SColRGB(0, 0, 0); }, {u"lc10 0"}},
        {"tracked value", [](OutProbe& g) { g.S_SCol(5); g.S_SCol(5); g.S_SCol(6); },
         {u"lc10 5", u"lc10 6"}},
        {"a plain colour in between writes the solid colour again",
         [](OutProbe& g) { g.S_SCol(5); g.S_Col(2, 0); g.S_SCol(5); },
         {u"lc10 5", u"lc2", u"lc10 5"}},
        {"the plain colour writes again after a solid colour",
         [](OutProbe& g) { g.S_Col(2, 0); g.S_SColRGB(1, 0, 0); g.S_Col(2, 0); },
         {u"lc2", u"lc10 1", u"lc2"}},
        {"plain colour 10 leaves an equal solid value unwritten",
         [](OutProbe& g) { g.S_Col(10, 0); g.S_SCol(0); g.S_SCol(7); },
         {u"lc10", u"lc10 7"}},
        {"plain colour 10 after a solid colour",
         [](OutProbe& g) { g.S_SCol(7); g.S_Col(10, 0); g.S_SCol(7); }, {u"lc10 7"}},
    });
}

// Bits 1, 2, 4, 8 and 16 stand for z1 to z5 in that order, and z5 suppresses z4, so 31 writes four
// lines and not five. These lines are written on every call, even when the flags repeat, because
// they are not tracked.
TEST(AttributeFlagLines, BitsAndBothFiveArgumentForms) {
    RunCommandTable({
        {"bits 8 and 16 give z5 only", [](OutProbe& g) { g.S_Attr(24); }, {u"z5"}},
        {"bit 8", [](OutProbe& g) { g.S_Attr(8); }, {u"z4"}},
        {"all bits", [](OutProbe& g) { g.S_Attr(31); }, {u"z1", u"z2", u"z3", u"z5"}},
        {"no bits", [](OutProbe& g) { g.S_Attr(0); }, {}},
        {"not tracked", [](OutProbe& g) { g.S_Attr(1); g.S_Attr(1); }, {u"z1", u"z1"}},
        {"Booleans", [](OutProbe& g) { g.S_Attr(true, false, true, true, false); },
         {u"z1", u"z3", u"z4"}},
        {"Booleans, z5 wins over z4", [](OutProbe& g) { g.S_Attr(false, true, false, true, true); },
         {u"z2", u"z5"}},
        {"integers: any non-zero", [](OutProbe& g) { g.S_Attr(0, -1, 0, 2, 0); },
         {u"z2", u"z4"}},
        {"integers, z5 wins over z4", [](OutProbe& g) { g.S_Attr(7, 0, 0, 1, 1); },
         {u"z1", u"z5"}},
    });
}

TEST(InitialState, SInitRearmsEveryCommandAndKeepsTheRest) {
    OutProbe g;
    // Without this S_Wid would be silent and lw0 missing from both runs. The second run also
    // relies on S_Init and StopJwwGaibu leaving WidF alone.
    g.WidF = true;
    // Every value here is the one S_Init itself sets, so a line can appear only because the
    // command was armed and not because the value changed.
    const auto issueAll = [](OutProbe& o) {
        o.S_LGrp(0);
        o.S_Lay(0);
        o.S_Col(1, 0);
        o.S_Ltp(1, 0);
        o.S_Wid(0);
        o.S_Mjs(1, 0, 0, 0, 0, 0);
        o.S_Mbs(0);
        o.S_Font(u"<ＭＳ ゴシック>");
        o.S_PCol(1, 0);
        o.S_SCol(0);
    };
    issueAll(g);
    const Lines first = g.Lines();
    EXPECT_EQ(first, (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"lw0", u"cn1", u"cc0",
                            u"cn\"$<ＭＳ ゴシック>", u"pn1", u"lc10 0"}));
    // Change everything, then S_Init: the initial values are written again.
    g.S_LGrp(3);
    g.S_Col(4, 0);
    g.S_Mjs(0, 5, 5, 5, 5, 0);
    g.S_Font(u"x");
    // These five are set directly, to values that a reset would visibly change; S_Init has to
    // leave them as they are.
    g.w_IPNo = 4;
    g.w_Attr = 2;
    g.w_CrvNo = 3;
    g.w_CrvFl = true;
    g.w_DimFl = true;
    const int before = g.t_MemN;
    g.S_Init();
    EXPECT_EQ(g.t_MemN, before);
    // The free size of 5 set above is back at its initial 2, so S_Init restores tracked values as
    // well as arming the commands.
    EXPECT_EQ(g.w_MjsW, 2.0);
    EXPECT_EQ(g.w_IPNo, 4);
    EXPECT_EQ(g.w_Attr, 2);
    EXPECT_EQ(g.w_CrvNo, 3);
    EXPECT_TRUE(g.w_CrvFl);
    EXPECT_TRUE(g.w_DimFl);
    // Empties the buffer, so that the comparison below sees only the lines of the second run.
    g.StopJwwGaibu();
    issueAll(g);
    EXPECT_EQ(g.Lines(), first);
}

}  // namespace
