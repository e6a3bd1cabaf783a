// A tool's choice of code page for transfer files without a byte-order
// mark: it decides how the file is read and how the output is written,
// whatever the system's own code page is.
#include <gtest/gtest.h>

#include <string>

#include "exchange/JwwGaibu.h"
#include "support/TestFiles.h"
#include "util/MyFunc.h"

namespace {

class ChosenCodePage : public testing::Test {
protected:
    void TearDown() override { SetAnsiCodePage(0); }
    testsupport::ScratchFolder dir_;
};

TEST_F(ChosenCodePage, ReadsAndWritesTheFileInThatCodePage) {
    SetAnsiCodePage(932);
    EXPECT_EQ(AnsiCodePageInUse(), 932u);
    const auto file = dir_.Dir() / "JWC_TEMP.TXT";
    testsupport::WriteBytes(file, "ch 0 0 1 0 \"\x89\x7E\x8C\xCA\r\n");  // 円弧 in CP932
    TJGdata g;
    ASSERT_TRUE(g.OpenTempFile(file.u16string()));
    ASSERT_EQ(g.EntTextN, 1);
    EXPECT_EQ(g.EntText[0].st, u"円弧");
    g.S_Init();
    g.S_Text(0, 1, 2, 1, 0, u"φ10");
    ASSERT_TRUE(g.SaveTempFile(file.u16string()));
    EXPECT_EQ(testsupport::ReadBytes(file), "ch 1 2 1 0 \"\x83\xD3" "10\r\n");  // no mark
}

TEST_F(ChosenCodePage, ZeroReturnsToTheSystemsOwn) {
    SetAnsiCodePage(65001);
    EXPECT_EQ(AnsiCodePageInUse(), 65001u);
    SetAnsiCodePage(0);
    EXPECT_EQ(AnsiCodePageInUse(), platform::AnsiCodePage());
}

}  // namespace
