// Re-emission of the store: the commands of every kind, the overrides, the
// polyline blocks of S_EntAllp and the Escape abort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reemit/Probe.h"

namespace {

using Lines = std::vector<std::u16string>;

// Turns the lines into plain char text for failure messages, ending each with a bar: lg0 and ly0
// become "lg0|ly0|". Code units from 0x80 up are shown as a question mark, so two different lines
// can look alike here although the comparison tells them apart.
std::string Show(const Lines& lines) {
    std::u16string all;
    for (const auto& l : lines) all += l + u"|";
    std::string out;
    for (char16_t c : all) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// A braced list passed as an argument needs its own parentheses, as in (Lines{...}), because the
// preprocessor splits macro arguments at commas inside braces. The expression for got appears
// twice, so it should have no side effects.
#define EXPECT_LINES(got, want) EXPECT_EQ(got, want) << Show(got)

// One entity of every kind, each with attributes of its own, and a block
// insertion that is never written.
struct EveryKind : Probe {
    // An attribute setter acts on the entities appended after it, so the order of these calls
    // decides which commands are expected. WidF is set so that the width appears as lw5; tests
    // that leave it alone expect no lw line. S_Init comes last, to start the output state afresh
    // once the store is complete.
    EveryKind() {
        WidF = true;
        A_LGrp(1);
        A_Lay(2);
        A_Col(3, 0);
        A_Ltp(4, 0);
        A_Wid(5);
        A_Attr(1);
        A_Line(0, 0, 10, 0);
        A_Attr(0);
        A_Circle(1, 2, 3);
        A_Arc(1, 2, 3, 0, 90, 0.5, 30);
        A_Mjs(0, 4, 5, 0.5, 6, 0);
        A_Mbs(2);
        A_Font(u"Arial");
        A_Text(3, 1, 2, 3, 4, u" hi");
        A_PCol(7, 0);
        A_Ten(5, 6);
        A_Mark(5, 6, 2, 45, 3);
        A_Mjs(1, 0, 0, 0, 0, 0);
        A_Mbs(0);
        A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"");
        AppendEntity(kindBlock, EntBlk, EntBlkN);
        A_SCol(255);
        A_Col(10, 0);
        A_Solid2(0, 0, 1, 1);
        // The colour is still 10 here, so only the packed colour differs from the previous solid.
        // That alone must bring a new lc10 line.
        A_SCol(65280);
        A_Solid3(0, 0, 1, 0, 0, 1);
        A_Col(3, 0);
        A_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
        A_SolidC(0, 0, 1, 1, 0, 0, 0, 5);
        A_SolidD(0, 0, 1, 1, 0, 0, 0, 100);
        A_SolidO(0, 0, 2, 1, 0, 0, 0, 1);
        A_SolidG(0, 0, 2, 1, 0, 0, 0, 1);
        S_Init();
    }
};

// An attribute command is expected only where the value differs from the last one written: the arc
// follows the circle directly, while the first solid needs lc10 255. The dimension's text 5 is the
// length from (0, 0) to (3, 4). The closing lg0 and ly0 return from group 1 and layer 2 to the
// current ones.
const Lines kEveryKind = {
    u"lg1", u"ly2", u"lc3", u"lt4", u"lw5", u"z1", u"0 0 10 0",
    u"ci 1 2 3",
    u"ci 1 2 3 0 90 0.5 30",
    u"cn0 4 5 0.5 6", u"cc2", u"cn\"$Arial", u"cr 1 2 3 4 \" hi",
    u"pn7", u"pt 5 6",
    u"pt 5 6 2 45 3",
    u"cn1", u"cc0", u"msg", u"0 0 3 4", u"cs 1 1 1 0 \"5",
    u"lc10 255", u"sl 0 0 1 1",
    u"lc10 65280", u"sl 0 0 1 0 0 1",
    u"lc3", u"sl 0 0 1 0 1 1 0 1",
    u"sc 0 0 1 1 0 0 0 5",
    u"se 0 0 1 1 0 0 0 100",
    u"so 0 0 2 1 0 0 0 1",
    u"sg 0 0 2 1 0 0 0 1",
    u"lg0", u"ly0",
};

TEST(Reemit, EveryKindWithItsOwnAttributes) {
    EveryKind s;
    s.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_LINES(s.Out(), kEveryKind);
}

// The only line in this store has no positive curve number, so the second pass has nothing to do
// and the order-list order is kept.
TEST(Reemit, WithoutPolylinesBothMethodsWriteTheSame) {
    EveryKind s;
    s.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_LINES(s.Out(), kEveryKind);
}

// No layer has been written yet, so the closing commands appear even for group 0 and layer 0. The
// second store checks that bz comes first and that layer group 10 is written as the hexadecimal
// digit A.
TEST(Reemit, EmptyStoreWritesOnlyTheClosingLayer) {
    Probe s;
    s.S_Init();
    s.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_LINES(s.Out(), (Lines{u"lg0", u"ly0"}));

    Probe z;
    z.Zusun = true;
    z.CurLGrp = 10;
    z.CurLay = 3;
    z.S_Init();
    z.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_LINES(z.Out(), (Lines{u"bz", u"lgA", u"ly3"}));
}

// The first call already leaves group 0 and layer 0 in effect, so its closing commands write
// nothing. The second call finds all attributes unchanged and adds only its circle.
TEST(Reemit, CallsAppendBehindTheBuffer) {
    Probe s;
    s.A_Circle(0, 0, 1);
    s.S_Init();
    s.S_Comment(u"x");
    s.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    s.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_LINES(s.Out(), (Lines{u"h#x", u"lg0", u"ly0", u"lc1", u"lt1", u"ci 0 0 1", u"ci 0 0 1"}));
}

TEST(Reemit, BlockInsertionsAndUnknownKindsAreSkipped) {
    Probe s;
    s.AppendEntity(kindBlock, s.EntBlk, s.EntBlkN);
    s.A_Line(0, 0, 1, 0);
    // These three kind numbers stand for no entity. The entries after them have a known kind, but
    // an index that names no stored record. Both sorts must be passed over without a line or an
    // attribute command.
    s.SetEntNo(0, 0);
    s.SetEntNo(16, 0);
    s.SetEntNo(-3, 0);
    s.SetEntNo(kindCircle, 0);      // no circle is stored
    s.SetEntNo(kindLine, 5);        // nor a sixth line
    s.SetEntNo(kindLine, -1);
    s.S_Init();
    s.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    const Lines want{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0"};
    EXPECT_LINES(s.Out(), want);
    s.ResetOutput();
    s.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_LINES(s.Out(), want);
}

// A small store for the override table: a line, a free-size text, a point,
// a dimension, a two-point solid of colour 3 and a three-point solid with its
// own packed colour 500.
struct ForOverrides : Probe {
    // The line and the two-point solid share colour 3, so with no override the solid needs no
    // colour command of its own. The three-point solid then switches to lc10 500, which shows
    // whether an override reached the solids.
    ForOverrides() {
        WidF = true;
        A_LGrp(1);
        A_Lay(2);
        A_Col(3, 0);
        A_Ltp(4, 0);
        A_Wid(5);
        A_Line(0, 0, 1, 0);
        A_Mjs(0, 2, 3, 0, 6, 0);
        A_Mbs(2);
        A_Font(u"F");
        A_Text(0, 0, 0, 1, 0, u"t");
        A_PCol(7, 0);
        A_Ten(1, 1);
        A_Mjs(1, 0, 0, 0, 0, 0);
        A_Dim(0, 0, 3, 4, 0, 0, 1, 0, u"d");
        A_Solid2(0, 0, 1, 1);
        A_SCol(500);
        A_Col(10, 0);
        A_Solid3(0, 0, 1, 0, 0, 1);
        S_Init();
    }
};

// The eight arguments are layer group, layer, colour, line type, width, text colour, text code and
// solid colour. -1 keeps the entity's own value, and so do values out of range such as group 16.
// Colour 2 also reaches the point, as pn2, and removes lc10 500. A text colour turns text size 1
// into the free size cn0 3 3 0 4, since cn1 has no room for a colour.
TEST(Reemit, OverrideArguments) {
    // These lines are the same in each row of the table, so the rows differ only in the attribute
    // commands between them.
    const std::u16string line = u"0 0 1 0", font = u"cn\"$F", text = u"ch 0 0 1 0 \"t",
                         pt = u"pt 1 1", dimLine = u"0 0 3 4", dimText = u"cs 0 0 1 0 \"d",
                         sl2 = u"sl 0 0 1 1", sl3 = u"sl 0 0 1 0 0 1";
    const struct {
        const char* what;
        int a[8];
        Lines want;
    } cases[] = {
        {"own values", {-1, -1, -1, -1, -1, -1, -1, 0},
         {u"lg1", u"ly2", u"lc3", u"lt4", u"lw5", line, u"cn0 2 3 0 6", u"cc2", font, text,
          u"pn7", pt, u"cn1", u"msg", dimLine, dimText, sl2, u"lc10 500", sl3, u"lg0", u"ly0"}},
        {"layer group 3, layer 5", {3, 5, -1, -1, -1, -1, -1, 0},
         {u"lg3", u"ly5", u"lc3", u"lt4", u"lw5", line, u"cn0 2 3 0 6", u"cc2", font, text,
          u"pn7", pt, u"cn1", u"msg", dimLine, dimText, sl2, u"lc10 500", sl3, u"lg0", u"ly0"}},
        {"layer group 16 and layer -2 keep their own", {16, -2, -1, -1, -1, -1, -1, 0},
         {u"lg1", u"ly2", u"lc3", u"lt4", u"lw5", line, u"cn0 2 3 0 6", u"cc2", font, text,
          u"pn7", pt, u"cn1", u"msg", dimLine, dimText, sl2, u"lc10 500", sl3, u"lg0", u"ly0"}},
        {"layer group 15, layer 0", {15, 0, -1, -1, -1, -1, -1, 0},
         {u"lgF", u"ly0", u"lc3", u"lt4", u"lw5", line, u"cn0 2 3 0 6", u"cc2", font, text,
          u"pn7", pt, u"cn1", u"msg", dimLine, dimText, sl2, u"lc10 500", sl3, u"lg0", u"ly0"}},
        {"colour 2 for everything but texts", {-1, -1, 2, -1, -1, -1, -1, 0},
         {u"lg1", u"ly2", u"lc2", u"lt4", u"lw5", line, u"cn0 2 3 0 6", u"cc2", font, text,
          u"pn2", pt, u"cn1", u"msg", dimLine, dimText, sl2, sl3, u"lg0", u"ly0"}},
        {"colour 10 selects the solid colour 255", {-1, -1, 10, -1, -1, -1, -1, 255},
         {u"lg1", u"ly2", u"lc10", u"lt4", u"lw5", line, u"cn0 2 3 0 6", u"cc2", font, text,
          u"pn10", pt, u"cn1", u"msg", dimLine, dimText, u"lc10 255", sl2, sl3, u"lg0",
          u"ly0"}},
        {"line type 7 and width 9", {-1, -1, -1, 7, 9, -1, -1, 0},
         {u"lg1", u"ly2", u"lc3", u"lt7", u"lw9", line, u"cn0 2 3 0 6", u"cc2", font, text,
          u"pn7", pt, u"cn1", u"msg", dimLine, dimText, sl2, u"lc10 500", sl3, u"lg0", u"ly0"}},
        {"text colour 4 writes free sizes, text code 8", {-1, -1, -1, -1, -1, 4, 8, 0},
         {u"lg1", u"ly2", u"lc3", u"lt4", u"lw5", line, u"cn0 2 3 0 4", u"cc8", font, text,
          u"pn7", pt, u"cn0 3 3 0 4", u"msg", dimLine, dimText, sl2, u"lc10 500", sl3, u"lg0",
          u"ly0"}},
        {"text code 9 is limited by the command", {-1, -1, -1, -1, -1, -1, 9, 0},
         {u"lg1", u"ly2", u"lc3", u"lt4", u"lw5", line, u"cn0 2 3 0 6", u"cc0", font, text,
          u"pn7", pt, u"cn1", u"msg", dimLine, dimText, sl2, u"lc10 500", sl3, u"lg0", u"ly0"}},
        {"solid colour without colour 10 is unused", {-1, -1, -1, -1, -1, -1, -1, 255},
         {u"lg1", u"ly2", u"lc3", u"lt4", u"lw5", line, u"cn0 2 3 0 6", u"cc2", font, text,
          u"pn7", pt, u"cn1", u"msg", dimLine, dimText, sl2, u"lc10 500", sl3, u"lg0", u"ly0"}},
    };
    for (const auto& c : cases) {
        for (int polylines = 0; polylines < 2; ++polylines) {
            // A fresh store for each run, so that no attribute command is left out because an
            // earlier run wrote it. The store has no polylines, so both methods must give the same
            // lines.
            ForOverrides s;
            const int* a = c.a;
            if (polylines)
                s.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
            else
                s.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
            EXPECT_EQ(s.Out(), c.want) << c.what << (polylines ? " (S_EntAllp)" : "") << "\n"
                                       << Show(s.Out());
        }
    }
}

// The packed colour 77 is set from the start but counts only for colour 10: the first solid gets a
// plain lc5, the second lc10 77.
TEST(Reemit, SolidsOfOtherColoursUseThePlainColourCommand) {
    Probe s;
    s.A_Col(5, 0);
    s.A_SCol(77);
    s.A_SolidO(0, 0, 2, 1, 0, 0, 0, 1);
    s.A_Col(10, 0);
    s.A_SolidO(0, 0, 2, 1, 0, 0, 0, 1);
    s.S_Init();
    s.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_LINES(s.Out(), (Lines{u"lg0", u"ly0", u"lc5", u"so 0 0 2 1 0 0 0 1", u"lc10 77",
                                 u"so 0 0 2 1 0 0 0 1"}));
}

// --- Polyline blocks ---------------------------------------------------------

// Appends a line from (x, 0) to (x, 1) with curve number crv.
void Line(Probe& s, double x, int crv) {
    // The line has length 1 and is stored last, so its record is at EntLineN - 1. The curve number
    // has to be set before another line is appended.
    s.A_Line(x, 0, x, 1);
    s.EntLine[static_cast<std::size_t>(s.EntLineN - 1)].CrvNo = crv;
}

// The first pass writes the circle and the line at x = 2, whose curve number is 0. Blocks then
// follow by rising curve number, not by first appearance: curve 1 with x = 4, then curve 2 with x
// = 1 and x = 3, although curve 2 comes first in the list.
TEST(ReemitPolylines, EveryPolylineBecomesOneBlockAfterTheOtherEntities) {
    Probe s;
    Line(s, 1, 2);
    s.A_Circle(0, 0, 1);
    Line(s, 2, 0);
    Line(s, 3, 2);
    Line(s, 4, 1);
    s.S_Init();
    s.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_LINES(s.Out(), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"ci 0 0 1", u"2 0 2 1", u"pl",
                                 u"4 0 4 1", u"#", u"pl", u"1 0 1 1", u"3 0 3 1", u"#"}));

    // S_EntAll writes the same lines in order-list order, without brackets.
    s.ResetOutput();
    s.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_LINES(s.Out(), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"1 0 1 1", u"ci 0 0 1",
                                 u"2 0 2 1", u"3 0 3 1", u"4 0 4 1"}));
}

// The line with number -1 is written in the first pass like a line without a curve. Of the numbers
// 1 to 7 only 3 and 7 have members, so there are two blocks, and the one for curve 3 holds a
// single line.
TEST(ReemitPolylines, GapsNegativeNumbersAndOneLinePolylines) {
    Probe s;
    Line(s, 1, 7);
    Line(s, 2, -1);
    Line(s, 3, 3);
    Line(s, 4, 7);
    Line(s, 5, 7);
    s.S_Init();
    s.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_LINES(s.Out(), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"2 0 2 1", u"pl", u"3 0 3 1",
                                 u"#", u"pl", u"1 0 1 1", u"4 0 4 1", u"5 0 5 1", u"#"}));
}

// The first member's colour and line type are expected before the opening pl, but its z1 after it,
// directly before the coordinates. The second member's colour change to lc5 falls inside the open
// block and must not close it.
TEST(ReemitPolylines, MemberAttributesGoInsideTheBrackets) {
    Probe s;
    s.A_Col(3, 0);
    s.A_Attr(1);
    Line(s, 1, 1);
    s.A_Col(5, 0);
    s.A_Attr(0);
    Line(s, 2, 1);
    s.S_Init();
    s.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_LINES(s.Out(), (Lines{u"lg0", u"ly0", u"lc3", u"lt1", u"pl", u"z1", u"1 0 1 1", u"lc5",
                                 u"2 0 2 1", u"#"}));
}

// Setting y2 to 0 makes both ends (1, 0). The member then writes no coordinates, but it is still
// the first and last of its curve, so both brackets must appear.
TEST(ReemitPolylines, AZeroLengthMemberStillGetsItsBrackets) {
    Probe s;
    Line(s, 1, 1);
    s.EntLine[0].y2 = 0;  // stored as if read, of zero length
    s.S_Init();
    s.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_LINES(s.Out(), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"#"}));
}

// --- Escape --------------------------------------------------------------------

// n circles on layer group 2.
void Circles(Probe& s, int n) {
    // Group 2 differs from the current group 0, so a complete run has to write lg2 at the start
    // and lg0 at the end. The line counts in the tests below rely on that.
    s.A_LGrp(2);
    for (int i = 0; i < n; ++i) s.A_Circle(i, 0, 1);
}

// The first poll comes before position 0, so no circle is written. The comment stored before the
// call is discarded too, since the stop empties the whole buffer and not just this call's part.
TEST(ReemitEscape, KeyDownAtTheStartDiscardsEverything) {
    Probe s;
    Circles(s, 250);
    s.S_Init();
    s.S_Comment(u"before");
    EscapeKey esc(1);
    s.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(esc.polls(), 1);
    EXPECT_LINES(s.Out(), (Lines{u"lg0", u"ly0"}));
}

// Polls fall at positions 0, 100 and 200, so 100 entries need one poll, 101 need two and 250 need
// three. An empty list is not polled at all. Without curve numbers S_EntAllp has no second pass
// and must count the same.
TEST(ReemitEscape, PolledBeforeEveryHundredthEntry) {
    const struct { int n; long long polls; } cases[] = {{0, 0}, {1, 1}, {100, 1}, {101, 2}, {250, 3}};
    for (const auto& c : cases) {
        for (int polylines = 0; polylines < 2; ++polylines) {
            Probe s;
            Circles(s, c.n);
            s.S_Init();
            EscapeKey esc;
            if (polylines)
                s.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
            else
                s.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
            EXPECT_EQ(esc.polls(), c.polls) << c.n;
            // lg2, ly0, lc1, lt1, the circles, then lg0 and ly0 to close
            EXPECT_EQ(s.t_MemN, c.n == 0 ? 2 : 6 + c.n) << c.n;
        }
    }
}

// By the third poll 200 circles are in the buffer. They all have to go, leaving only the closing
// layer commands.
TEST(ReemitEscape, KeyDownLaterStillDiscardsTheWholeBuffer) {
    Probe s;
    Circles(s, 250);
    s.S_Init();
    EscapeKey esc(3);  // down before position 200
    s.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(esc.polls(), 3);
    EXPECT_LINES(s.Out(), (Lines{u"lg0", u"ly0"}));
    EXPECT_EQ(s.EntCircN, 250);  // the store is untouched
}

TEST(ReemitEscape, SecondPassPollsOncePerCurveNumber) {
    // 150 entries: two passes of the first loop, then curve numbers 1 to 5,
    // of which only 2 and 5 have members.
    auto make = [](Probe& s) {
        Circles(s, 148);
        Line(s, 1, 2);
        Line(s, 2, 5);
        s.S_Init();
    };
    {
        Probe s;
        make(s);
        EscapeKey esc;
        s.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        // Two polls for positions 0 and 100, then one for each number from 1 to 5, the unused ones
        // included.
        EXPECT_EQ(esc.polls(), 2 + 5);
        // Out returns a new vector on each call, so one copy is kept: the two iterators below must
        // belong to the same vector.
        const Lines out = s.Out();
        // Taking the last eight lines is valid only if there are that many, so a shorter output
        // ends the test here.
        ASSERT_GE(out.size(), 8u);
        EXPECT_LINES((Lines(out.end() - 8, out.end())),
                     (Lines{u"pl", u"1 0 1 1", u"#", u"pl", u"2 0 2 1", u"#", u"lg0", u"ly0"}));
    }
    {
        Probe s;
        make(s);
        // Polls 1 and 2 belong to the first pass, and polls 3, 4 and 5 to curve numbers 1, 2 and
        // 3. The block of curve 2 is already written by then and must be discarded as well.
        EscapeKey esc(5);  // down at curve number 3
        s.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        EXPECT_EQ(esc.polls(), 5);
        EXPECT_LINES(s.Out(), (Lines{u"lg0", u"ly0"}));
    }
    {
        Probe s;
        make(s);
        // The second poll is the one at position 100. A total of two shows that no curve number
        // was polled afterwards.
        EscapeKey esc(2);  // down in the first pass: no second pass
        s.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        EXPECT_EQ(esc.polls(), 2);
        EXPECT_LINES(s.Out(), (Lines{u"lg0", u"ly0"}));
    }
}

}  // namespace
