// The output buffer: growth in chunks of 1000, raw lines, comments, the area
// and discarding.
#include "OutputSupport.h"

namespace {

TEST(OutputBuffer, GrowsInChunksOfAThousandLines) {
    OutProbe g;
    const struct { int lines; std::size_t length; } table[] = {
        {1, 1000}, {1000, 1000}, {1001, 2000}, {2001, 3000},
    };
    int written = 0;
    for (const auto& row : table) {
        // The count carries on from row to row, so the rows must be in ascending order of lines.
        for (; written < row.lines; ++written) {
            std::u16string line = u"x";
            line.push_back(static_cast<char16_t>(u'a' + written % 26));
            g.SendMem(line);
        }
        SCOPED_TRACE(row.lines);
        EXPECT_EQ(g.t_MemN, row.lines);
        EXPECT_EQ(g.t_Mem.size(), row.length);
        // The slot after the last line is still unused and must be empty. When the lines fill the
        // buffer exactly, as at 1000, that index would lie outside it.
        if (static_cast<std::size_t>(row.lines) < row.length) {
            EXPECT_TRUE(g.t_Mem[static_cast<std::size_t>(row.lines)].empty());
        }
    }
    // 1000 % 26 is 12, which gives the letter m. The line that caused the growth must land in the
    // new chunk's first slot.
    EXPECT_EQ(g.t_Mem[1000], u"xm");  // line 1001, zero-based 1000
}

TEST(OutputBuffer, RawLinesCommentsAndArea) {
    RunCommandTable({
        {"raw line, also empty", [](OutProbe& g) { g.SendMem(u"bz"); g.SendMem(u""); },
         {u"bz", u""}},
        {"comment", [](OutProbe& g) { g.S_Comment(u" a \"b\""); g.S_Comment(u""); },
         {u"h# a \"b\"", u"h#"}},
        {"area", [](OutProbe& g) { g.AreaX1 = 1.5; g.AreaY1 = -2; g.AreaX2 = 100;
                                   g.AreaY2 = 0.001; g.S_Area(); },
         {u"hn 1.5 -2 100 0.001"}},
        {"fresh area", [](OutProbe& g) { g.S_Area(); }, {u"hn 0 0 0 0"}},
    });
}

TEST(OutputBuffer, StopDiscardsEverythingAndTheBufferStartsOver) {
    OutProbe g;
    for (int i = 0; i < 1500; ++i) g.SendMem(u"1 2 3 4");
    g.StopJwwGaibu();
    EXPECT_EQ(g.t_MemN, 0);
    // Clearing alone would keep the capacity; zero shows that the memory of both chunks is
    // released.
    EXPECT_EQ(g.t_Mem.capacity(), 0u);
    g.S_Comment(u"again");
    EXPECT_EQ(g.Lines(), Lines{u"h#again"});
    EXPECT_EQ(g.t_Mem.size(), 1000u);
}

}  // namespace
