// The line command and the entity commands: the lines they write and the
// degenerate input they drop.
#include "OutputSupport.h"

namespace {

// A line is dropped only when the absolute values of both deltas are below 1e-10. A single delta
// of exactly 1e-10 is enough to keep it, which makes the comparison strict. Negative zero is
// written as 0.
TEST(LineCommand, FourNumbersUnlessBothDeltasAreBelowTheTolerance) {
    RunCommandTable({
        {"plain", [](OutProbe& g) { g.S_Line(89, 50, 111, 50.25); }, {u"89 50 111 50.25"}},
        {"zero length", [](OutProbe& g) { g.S_Line(1, 2, 1, 2); }, {}},
        {"tiny but real", [](OutProbe& g) { g.S_Line(1, 2, 1, 2.0000001); }, {u"1 2 1 2.0000001"}},
        {"both deltas below", [](OutProbe& g) { g.S_Line(0, 0, 0.99e-10, -0.99e-10); }, {}},
        {"one delta at the tolerance's double", [](OutProbe& g) { g.S_Line(0, 0, 1e-10, 0); },
         {u"0 0 1E-10 0"}},
        {"vertical", [](OutProbe& g) { g.S_Line(100, 61, 100, 39); }, {u"100 61 100 39"}},
        {"vertical, long texts", [](OutProbe& g) { g.S_Line(-19053.5346965957, 7862.2, -19053.5346965957, 5142.7); },
         {u"-19053.5346965957 7862.2 -19053.5346965957 5142.7"}},
        {"horizontal", [](OutProbe& g) { g.S_Line(7214.757, -1172.88503955237, 8147.5, -1172.88503955237); },
         {u"7214.757 -1172.88503955237 8147.5 -1172.88503955237"}},
        {"zeros of either sign", [](OutProbe& g) { g.S_Line(-0.0, 5, 0.0, -0.0); }, {u"0 5 0 0"}},
    });
}

// Mark codes from -7 to 11 are kept and others become -3. The size factor is judged by its
// absolute value: -1e-11 counts as zero and becomes 1, while -2 is written with its sign.
TEST(PointAndMarkCommands, MarksClampCodeAndSize) {
    RunCommandTable({
        {"point", [](OutProbe& g) { g.S_Ten(1.5, -2); }, {u"pt 1.5 -2"}},
        {"mark", [](OutProbe& g) { g.S_Mark(1, 2, 0.5, 45, 3); }, {u"pt 1 2 0.5 45 3"}},
        {"codes -7 and 11 stay", [](OutProbe& g) { g.S_Mark(0, 0, 1, 0, -7); g.S_Mark(0, 0, 1, 0, 11); },
         {u"pt 0 0 1 0 -7", u"pt 0 0 1 0 11"}},
        {"codes outside become -3", [](OutProbe& g) { g.S_Mark(0, 0, 1, 0, 12); g.S_Mark(0, 0, 1, 0, -8); },
         {u"pt 0 0 1 0 -3", u"pt 0 0 1 0 -3"}},
        {"tiny size factor becomes 1",
         [](OutProbe& g) { g.S_Mark(0, 0, 0, 0, 1); g.S_Mark(0, 0, -1e-11, 0, 1); g.S_Mark(0, 0, -2, 0, 1); },
         {u"pt 0 0 1 0 1", u"pt 0 0 1 0 1", u"pt 0 0 -2 0 1"}},
    });
}

// The radius is compared with its sign, so -1 is dropped like 0. The flatness of an arc is
// compared by absolute value, so -0.5 is accepted. Equal start and end angles, as in 10 10, do not
// drop an arc.
TEST(CircleAndArcCommands, DropZeroRadiusAndFlatness) {
    RunCommandTable({
        {"circle", [](OutProbe& g) { g.S_Circle(100, 50, 10); }, {u"ci 100 50 10"}},
        {"zero and negative radius", [](OutProbe& g) { g.S_Circle(0, 0, 0); g.S_Circle(0, 0, -1);
                                                       g.S_Circle(0, 0, 0.9e-10); }, {}},
        {"radius at the tolerance's double", [](OutProbe& g) { g.S_Circle(0, 0, 1e-10); },
         {u"ci 0 0 1E-10"}},
        {"arc", [](OutProbe& g) { g.S_Arc(0, 0, 5, 0, 90, 1, 30); }, {u"ci 0 0 5 0 90 1 30"}},
        {"elliptic arc with negative flatness", [](OutProbe& g) { g.S_Arc(0, 0, 5, 10, 10, -0.5, 0); },
         {u"ci 0 0 5 10 10 -0.5 0"}},
        {"zero flatness or radius", [](OutProbe& g) { g.S_Arc(0, 0, 5, 0, 90, 0, 0);
                                                      g.S_Arc(0, 0, 0, 0, 90, 1, 0); }, {}},
    });
}

// Numbers 0 to 9 select ch, cv, cs, cr, co, cp, ct, ck, cz and c2, and any other number falls back
// to ch. The text follows a single opening quote and runs to the end of the line without a closing
// one, which is how inner quotes and trailing blanks survive.
TEST(TextCommand, KeywordsLiteralTextAndDroppedTexts) {
    RunCommandTable({
        {"plain text", [](OutProbe& g) { g.S_Text(0, 1, 2, 3, 0, u"abc"); }, {u"ch 1 2 3 0 \"abc"}},
        {"every keyword",
         [](OutProbe& g) { for (int no = -1; no <= 10; ++no) g.S_Text(no, 0, 0, 0, 1, u"t"); },
         {u"ch 0 0 0 1 \"t", u"ch 0 0 0 1 \"t", u"cv 0 0 0 1 \"t", u"cs 0 0 0 1 \"t",
          u"cr 0 0 0 1 \"t", u"co 0 0 0 1 \"t", u"cp 0 0 0 1 \"t", u"ct 0 0 0 1 \"t",
          u"ck 0 0 0 1 \"t", u"cz 0 0 0 1 \"t", u"c2 0 0 0 1 \"t", u"ch 0 0 0 1 \"t"}},
        {"blanks and quotes kept", [](OutProbe& g) { g.S_Text(3, 1, 2, 3, 4, u" a  \"b\" "); },
         {u"cr 1 2 3 4 \" a  \"b\" "}},
        {"only blanks, tabs, ideographic spaces",
         [](OutProbe& g) { g.S_Text(0, 0, 0, 1, 0, u"  "); g.S_Text(0, 0, 0, 1, 0, u"\u3000\t");
                           g.S_Text(0, 0, 0, 1, 0, u""); }, {}},
        {"zero direction", [](OutProbe& g) { g.S_Text(0, 0, 0, 0, 0, u"x");
                                             // A text that is not blank is still dropped when both
                                             // direction components lie within the tolerance,
                                             // whatever their signs.
                                             g.S_Text(0, 0, 0, -0.99e-10, 0.99e-10, u"x"); }, {}},
        {"direction along y only", [](OutProbe& g) { g.S_Text(0, 0, 0, 0, -2, u"x"); },
         {u"ch 0 0 0 -2 \"x"}},
    });
}

// A blank text is replaced by the line's length: 3 and 4 give 5, and 1 and 1 give
// 1.41421356237..., rounded to 1.4142135624. A text with any content is kept as it is, leading
// blank included. Line and direction are both checked before the first write, so a refused
// dimension leaves no msg line or bare line behind.
TEST(DimensionCommand, ThreeLinesWithTheTextOrTheMeasuredLength) {
    RunCommandTable({
        {"3-4-5", [](OutProbe& g) { g.S_Dim(0, 0, 3, 4, 1, 2, 3, 0, u""); },
         {u"msg", u"0 0 3 4", u"cs 1 2 3 0 \"5"}},
        {"rounded to ten places", [](OutProbe& g) { g.S_Dim(0, 0, 1, 1, 0, 0, 1, 0, u" "); },
         {u"msg", u"0 0 1 1", u"cs 0 0 1 0 \"1.4142135624"}},
        {"own text kept", [](OutProbe& g) { g.S_Dim(0, 0, 3, 4, 0, 0, 1, 0, u" 12,5 mm"); },
         {u"msg", u"0 0 3 4", u"cs 0 0 1 0 \" 12,5 mm"}},
        {"zero-length line: nothing", [](OutProbe& g) { g.S_Dim(1, 1, 1, 1, 0, 0, 1, 0, u"x"); }, {}},
        {"zero direction: nothing", [](OutProbe& g) { g.S_Dim(0, 0, 3, 4, 5, 5, 0, 0, u"x"); }, {}},
    });
}

// S_PLine decides on the brackets by the number of buffered segments, not by the lines that come
// out: two zero-length segments give pl and # with nothing between them, and a single segment gets
// no brackets.
TEST(PolylineCommands, BracketsAndTheSegmentBuffer) {
    RunCommandTable({
        {"brackets", [](OutProbe& g) { g.S_PLineStart(); g.S_PLineEnd(); }, {u"pl", u"#"}},
        {"nothing buffered", [](OutProbe& g) { g.S_PLine(); }, {}},
        {"one segment without brackets",
         [](OutProbe& g) { g.S_PLineSet(0, 0, 1, 0); g.S_PLine(); }, {u"0 0 1 0"}},
        {"three segments",
         [](OutProbe& g) { g.S_PLineSet(0, 0, 1, 0); g.S_PLineSet(1, 0, 1, 1);
                           g.S_PLineSet(1, 1, 0, 0); g.S_PLine(); },
         {u"pl", u"0 0 1 0", u"1 0 1 1", u"1 1 0 0", u"#"}},
        {"zero-length segments leave the brackets",
         [](OutProbe& g) { g.S_PLineSet(2, 2, 2, 2); g.S_PLineSet(3, 3, 3, 3); g.S_PLine(); },
         {u"pl", u"#"}},
        {"the buffer stays until reset",
         [](OutProbe& g) { g.S_PLineSet(0, 0, 1, 0); g.S_PLine(); g.S_PLineSet(1, 0, 2, 0);
                           // S_PLine does not empty the buffer, so this second call writes the
                           // first segment again together with the new one. Only S_PLineReset
                           // starts a new polyline.
                           g.S_PLine(); g.S_PLineReset(); g.S_PLineSet(5, 5, 6, 6); g.S_PLine(); },
         {u"0 0 1 0", u"pl", u"0 0 1 0", u"1 0 2 0", u"#", u"5 5 6 6"}},
    });
}

TEST(PolylineCommands, TheSegmentBufferGrowsOneEntryAtATime) {
    OutProbe g;
    for (int i = 1; i <= 5; ++i) {
        g.S_PLineSet(i, 0, i + 1, 0);
        EXPECT_EQ(g.t_PLineN, i);
        // The array is exactly as long as the count, unlike the output buffer with its spare
        // lines.
        EXPECT_EQ(g.t_PLine.size(), static_cast<std::size_t>(i));
    }
    EXPECT_EQ(g.t_PLine[4].x2, 6.0);
    g.S_PLineReset();
    EXPECT_EQ(g.t_PLineN, 0);
    // The reset gives the memory back and does not merely set the count to 0.
    EXPECT_EQ(g.t_PLine.capacity(), 0u);
}

// Corners of the unit square.
constexpr double A[] = {0, 0}, B[] = {1, 0}, C[] = {1, 1}, D[] = {0, 1};

// Two neighbouring corners that coincide leave a triangle, written without the duplicate.
// Coinciding opposite corners (1=3 or 2=4) leave no area and write nothing. With A, A, A, D the
// reduction for 1=2 would leave A, A, D, which still has a double corner, so nothing is written
// either.
TEST(SolidCommands, CornerSolidsDropOrReduceCoincidingCorners) {
    // Builds the call for one row. The closure copies the pointers and not the coordinates, so the
    // corner arrays must outlive the table; they have static storage.
    const auto solid4 = [](const double* p, const double* q, const double* r, const double* s) {
        return [=](OutProbe& g) { g.S_Solid4(p[0], p[1], q[0], q[1], r[0], r[1], s[0], s[1]); };
    };
    RunCommandTable({
        {"two points", [](OutProbe& g) { g.S_Solid2(0, 0, 1, 2); }, {u"sl 0 0 1 2"}},
        {"two equal points", [](OutProbe& g) { g.S_Solid2(1, 1, 1 + 0.5e-10, 1 - 0.5e-10); }, {}},
        {"two points 2e-10 apart", [](OutProbe& g) { g.S_Solid2(0, 0, 2e-10, 0); }, {u"sl 0 0 2E-10 0"}},
        {"three points", [](OutProbe& g) { g.S_Solid3(0, 0, 1, 0, 0, 1); }, {u"sl 0 0 1 0 0 1"}},
        {"three points, any two coincide",
         [](OutProbe& g) { g.S_Solid3(0, 0, 0, 0, 0, 1); g.S_Solid3(0, 0, 1, 0, 1, 0);
                           // Corners 1 and 3 coincide here, which completes the three possible
                           // pairs.
                           g.S_Solid3(0, 0, 1, 0, 0, 0); }, {}},
        {"four distinct", solid4(A, B, C, D), {u"sl 0 0 1 0 1 1 0 1"}},
        {"1=2: triangle 1 3 4", solid4(A, A, C, D), {u"sl 0 0 1 1 0 1"}},
        {"1=3: nothing", solid4(A, B, A, D), {}},
        {"1=4: triangle 1 2 3", solid4(A, B, C, A), {u"sl 0 0 1 0 1 1"}},
        {"2=3: triangle 1 2 4", solid4(A, B, B, D), {u"sl 0 0 1 0 0 1"}},
        {"2=4: nothing", solid4(A, B, C, B), {}},
        {"3=4: triangle 1 2 3", solid4(A, B, C, C), {u"sl 0 0 1 0 1 1"}},
        {"three coinciding corners", solid4(A, A, A, D), {}},
    });
}

// Each command has its own rule for the last argument. S_SolidC takes 0, 5, 100 and -1 but refuses
// 1; S_SolidD takes 0 and 100 but refuses 5 and -1. For the rings it is the inner radius, which
// must be non-zero and differ from the outer one by more than rounding.
TEST(SolidCommands, RoundSolidsCheckRadiusFlatnessCodeAndRing) {
    RunCommandTable({
        {"circular, every accepted code",
         [](OutProbe& g) { for (int c : {0, 5, 100, -1}) g.S_SolidC(1, 2, 3, 0.5, 0.25, 0, 1.5, c); },
         {u"sc 1 2 3 0.5 0.25 0 1.5 0", u"sc 1 2 3 0.5 0.25 0 1.5 5",
          u"sc 1 2 3 0.5 0.25 0 1.5 100", u"sc 1 2 3 0.5 0.25 0 1.5 -1"}},
        {"circular, refused", [](OutProbe& g) { g.S_SolidC(0, 0, 1, 1, 0, 0, 0, 1);
                                                // The code is valid here, so the zero radius alone
                                                // causes the refusal; in the next call it is the
                                                // zero flatness.
                                                g.S_SolidC(0, 0, 0, 1, 0, 0, 0, 0);
                                                g.S_SolidC(0, 0, 1, 0, 0, 0, 0, 0); }, {}},
        {"circumference, accepted",
         [](OutProbe& g) { g.S_SolidD(1, 2, 3, -1, 0, 0.5, 2, 0); g.S_SolidD(1, 2, 3, 1, 0, 0, 0, 100); },
         {u"se 1 2 3 -1 0 0.5 2 0", u"se 1 2 3 1 0 0 0 100"}},
        {"circumference, refused", [](OutProbe& g) { g.S_SolidD(0, 0, 1, 1, 0, 0, 0, 5);
                                                     g.S_SolidD(0, 0, 1, 1, 0, 0, 0, -1); }, {}},
        {"rings", [](OutProbe& g) { g.S_SolidO(0, 0, 5, 1, 0, 0, 0, 2); g.S_SolidG(0, 0, 5, 1, 0, 0, 0, 2); },
         {u"so 0 0 5 1 0 0 0 2", u"sg 0 0 5 1 0 0 0 2"}},
        {"rings, refused",
         [](OutProbe& g) {
             // Member pointers send both ring commands through the same five refusals, so a check
             // missing from either one shows up as an extra line.
             for (auto solid : {&TJGdata::S_SolidO, &TJGdata::S_SolidG}) {
                 (g.*solid)(0, 0, 5, 1, 0, 0, 0, 5);            // inner = outer
                 (g.*solid)(0, 0, 5, 1, 0, 0, 0, 5 - 0.5e-10);  // within the tolerance
                 (g.*solid)(0, 0, 5, 1, 0, 0, 0, 0);            // no inner radius
                 (g.*solid)(0, 0, 5, 0, 0, 0, 0, 2);            // no flatness
                 (g.*solid)(0, 0, 0, 1, 0, 0, 0, -1);           // no outer radius
             }
         },
         {}},
    });
}

}  // namespace
