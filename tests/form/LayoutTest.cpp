// The dialog as built: every control's parent, place, caption and settings,
// the lists, the help lines and the tab order.
#include <algorithm>

#include "app/DialogLists.h"
#include "tests/form/FormSupport.h"

namespace {

using ui::Bounds;

// The form is built anew for each test and none of these tests shows it, so every value checked is
// one the form has straight after construction, before any file is read or default chosen.
class LayoutTest : public FormTest {
protected:
    TForm1 f;
};

// One expected row of the layout table. Rows are filled by position, so the field order here has
// to match the braces in the table; the pointers refer into the fixture's own form.
struct Placed {
    const char* name;
    const ui::Control* control;
    const ui::Control* parent;
    // Relative to the parent, not to the window: Button1 at y 4 inside Panel2, which starts at
    // 188, appears at y 192 of the client area.
    Bounds bounds;
    std::u16string caption;
};

}  // namespace

TEST_F(LayoutTest, WindowHasCaptionClientSizeFontAndColour) {
    EXPECT_EQ(f.Caption(), u"Tovel－円中心線を作図");
    int w = 0, h = 0;
    f.ClientSize(w, h);
    EXPECT_EQ(w, 503);
    EXPECT_EQ(h, 229);
    EXPECT_EQ(f.FontName(), u"Tahoma");
    EXPECT_EQ(f.FontHeight(), 13);
    const ui::Colour green{192, 220, 192};
    // The effective colour is what is compared, so the panels pass whether they carry the colour
    // themselves or take it from the form.
    EXPECT_EQ(f.EffectiveColour(), green);
    EXPECT_EQ(f.Panel1.EffectiveColour(), green);
    EXPECT_EQ(f.Panel2.EffectiveColour(), green);
    EXPECT_EQ(f.Memo1.EffectiveColour(), (ui::Colour{187, 235, 244}));
}

TEST_F(LayoutTest, DockedPanelsAndCountsLabelShareTheClientArea) {
    // The bottom panel takes its 41 pixels first, 229 - 41 = 188, and Panel1 gets the 188 above
    // it. LabelM is docked the same way inside Panel1: 188 - 16 = 172.
    EXPECT_EQ(f.Panel2.ActualBounds(), (Bounds{0, 188, 503, 41}));
    EXPECT_EQ(f.Panel1.ActualBounds(), (Bounds{0, 0, 503, 188}));
    EXPECT_EQ(f.LabelM.ActualBounds(), (Bounds{0, 172, 503, 16}));
    EXPECT_EQ(f.LabelM.Alignment(), ui::TextAlign::Centre);
    EXPECT_EQ(f.LabelM.Parent(), &f.Panel1);
}

TEST_F(LayoutTest, ControlsSitWhereTheLayoutPutsThem) {
    // CB1 to CB3 have empty texts only because the form has not been shown; showing it picks the
    // first entries and puts "-1" into CB3. The check boxes step by 20, from 16 to 136, so the
    // last ends at 153 inside the group's height of 161.
    const Placed table[] = {
        {"Button1", &f.Button1, &f.Panel2, {4, 4, 85, 35}, u"ＯＫ (&Y)"},
        {"Button2", &f.Button2, &f.Panel2, {100, 4, 130, 35}, u"キャンセル (&N)"},
        {"GroupBox1", &f.GroupBox1, &f.Panel1, {8, 8, 121, 161}, u"対象図形(&E)"},
        {"CheckBox1", &f.CheckBox1, &f.GroupBox1, {8, 16, 110, 17}, u"全円"},
        {"CheckBox2", &f.CheckBox2, &f.GroupBox1, {8, 36, 110, 17}, u"円弧"},
        {"CheckBox3", &f.CheckBox3, &f.GroupBox1, {8, 56, 110, 17}, u"楕円"},
        {"CheckBox4", &f.CheckBox4, &f.GroupBox1, {8, 76, 110, 17}, u"楕円弧"},
        {"CheckBox5", &f.CheckBox5, &f.GroupBox1, {8, 96, 110, 17}, u"円ソリッド"},
        {"CheckBox6", &f.CheckBox6, &f.GroupBox1, {8, 116, 110, 17}, u"円周ソリッド"},
        {"CheckBox7", &f.CheckBox7, &f.GroupBox1, {8, 136, 110, 17}, u"円環ソリッド"},
        {"GroupBox2", &f.GroupBox2, &f.Panel1, {136, 8, 177, 161}, u"作図指定(&S)"},
        {"Label2", &f.Label2, &f.GroupBox2, {8, 20, 85, 16}, u"はみ出し長さ："},
        {"Edit1", &f.Edit1, &f.GroupBox2, {40, 40, 65, 24}, u"1"},
        {"Label1", &f.Label1, &f.GroupBox2, {112, 48, 52, 16}, u"図寸mm"},
        {"Label8", &f.Label8, &f.GroupBox2, {8, 84, 30, 16}, u"線色"},
        {"CB1", &f.CB1, &f.GroupBox2, {44, 78, 125, 24}, u""},
        {"Label9", &f.Label9, &f.GroupBox2, {8, 108, 30, 16}, u"線種"},
        {"CB2", &f.CB2, &f.GroupBox2, {44, 104, 125, 24}, u""},
        {"Label10", &f.Label10, &f.GroupBox2, {8, 132, 30, 16}, u"線幅"},
        {"CB3", &f.CB3, &f.GroupBox2, {44, 130, 125, 24}, u""},
        {"Memo1", &f.Memo1, &f.Panel1, {319, 8, 177, 161}, {}},
    };
    for (const Placed& p : table) {
        // All rows share the same expectations, so without the trace a failure would not tell
        // which control it belongs to.
        SCOPED_TRACE(p.name);
        const ui::Control& c = *p.control;
        EXPECT_EQ(c.Parent(), p.parent);
        EXPECT_EQ(c.ActualBounds(), p.bounds);
        // The memo's text is its help lines, which have their own test, so its row leaves the
        // caption empty and the comparison is skipped.
        if (c.Kind() != ui::ControlKind::Memo) {
            EXPECT_EQ(c.Text(), p.caption);
        }
    }
}

TEST_F(LayoutTest, ControlKindsAndSettings) {
    EXPECT_TRUE(f.Button1.IsDefault());
    EXPECT_FALSE(f.Button1.IsCancel());
    EXPECT_TRUE(f.Button2.IsCancel());
    EXPECT_FALSE(f.Button2.IsDefault());
    EXPECT_EQ(f.Edit1.MaxLength(), 16);
    EXPECT_TRUE(f.Edit1.ImeDisabled());
    for (const ui::ComboBox* cb : {&f.CB1, &f.CB2, &f.CB3}) EXPECT_TRUE(cb->ImeDisabled());
    EXPECT_EQ(f.CB1.Style(), ui::ComboStyle::DropDownList);
    EXPECT_EQ(f.CB2.Style(), ui::ComboStyle::DropDownList);
    // The width box alone accepts typed text; colour and type can only be picked from their lists.
    // This matches the settings file, which keeps an index for those two and the text itself for
    // the width.
    EXPECT_EQ(f.CB3.Style(), ui::ComboStyle::DropDown);
    EXPECT_TRUE(f.Memo1.ReadOnly());
    EXPECT_TRUE(f.Memo1.VerticalScrollBar());
    EXPECT_FALSE(f.Memo1.WordWrap());
    EXPECT_FALSE(f.Memo1.WantReturns());
    // Goes with the tab order test, where Memo1 is absent from the expected list.
    EXPECT_FALSE(f.Memo1.TabStop());
}

TEST_F(LayoutTest, TabOrderRunsThroughKindsSettingsAndButtons) {
    // Pointers are compared in sequence, so a missing, extra or swapped control fails. The run
    // crosses three parents: GroupBox1, GroupBox2 and Panel2.
    const std::vector<ui::Control*> expected = {
        &f.CheckBox1, &f.CheckBox2, &f.CheckBox3, &f.CheckBox4, &f.CheckBox5, &f.CheckBox6, &f.CheckBox7,
        &f.Edit1,     &f.CB1,       &f.CB2,       &f.CB3,       &f.Button1,   &f.Button2};
    EXPECT_EQ(f.TabOrderList(), expected);
}

// The arrow keys move within the seven check boxes and between OK and
// Cancel; every other control that takes the focus is a group of its own.
TEST_F(LayoutTest, ArrowKeyGroupsAreTheCheckBoxesAndTheButtons) {
    const std::pair<const ui::Control*, bool> starts[] = {
        {&f.CheckBox1, true}, {&f.CheckBox2, false}, {&f.CheckBox7, false}, {&f.GroupBox2, true},
        {&f.Edit1, true},     {&f.Label1, true},     {&f.Memo1, true},      {&f.Button1, true},
        {&f.Button2, false}};
    for (const auto& [c, expected] : starts) EXPECT_EQ(c->StartsGroup(), expected) << Narrow(c->Text());
}

// Labels keep their place and grow to their text (the native backend
// measures it); the counts line keeps its docked width.
TEST_F(LayoutTest, LabelsSizeThemselvesButTheCountsLine) {
    for (const ui::Label* l : {&f.Label1, &f.Label2, &f.Label8, &f.Label9, &f.Label10})
        EXPECT_TRUE(l->SizesItself()) << Narrow(l->Text());
    EXPECT_FALSE(f.LabelM.SizesItself());
}

TEST_F(LayoutTest, MemoHoldsTheTwentyOneHelpLines) {
    const auto lines = f.Memo1.Lines();
    // Has to stop the test on a wrong size, because the lines below index up to 20 without a check
    // of their own.
    ASSERT_EQ(lines.size(), 21u);
    // The memo is compared with the function that supplies the lines; the literal spot checks that
    // follow catch a change in that function's own text, which this comparison would let through.
    EXPECT_EQ(lines, HelpLines());
    EXPECT_EQ(lines[0], u"◆軸角は反映されます。");
    EXPECT_EQ(lines[5], u"\u30000\uFF5E30000まで指示可能");
    EXPECT_EQ(lines[9], u"\u3000場合,半径の大きい方に");
    // Looks blank but holds one ideographic space, so the first-character check in the loop covers
    // this line too.
    EXPECT_EQ(lines[11], u"\u3000");
    EXPECT_EQ(lines[17], u"\u3000Jw_cadのインストール・");
    EXPECT_EQ(lines[20], u"\u3000場合があります。");
    // Lines 1, 2, 4, 9 and 13 open a paragraph with a diamond; the others
    // are indented by an ideographic space.
    for (int i = 0; i < 21; ++i) {
        const bool opens = i == 0 || i == 1 || i == 3 || i == 8 || i == 12;
        EXPECT_EQ(lines[static_cast<std::size_t>(i)][0], opens ? u'◆' : u'\u3000') << "line " << i + 1;
    }
}

// The list is the current colour, eight numbered ones, the auxiliary colour, then 256 SXF entries.
// An SXF entry numbered n sits at index n + 9: SXF-17 at 26 and SXF-256 at 265, which makes 266 in
// all.
TEST(DialogLists, ColourListHas266EntriesWithTheSxfNames) {
    const auto c = LineColourItems();
    ASSERT_EQ(c.size(), 266u);
    EXPECT_EQ(c[0], u"現在線色");
    EXPECT_EQ(c[1], u"線色1");
    EXPECT_EQ(c[8], u"線色8");
    EXPECT_EQ(c[9], u"補助線色");
    EXPECT_EQ(c[10], u"SXF/黒色");
    EXPECT_EQ(c[18], u"S/濃紫色");
    EXPECT_EQ(c[19], u"SXF/茶色");
    EXPECT_EQ(c[25], u"S/暗灰色");
    EXPECT_EQ(c[26], u"SXF-17");
    EXPECT_EQ(c[265], u"SXF-256");
    // A search with rfind from position 0 can match only at the very start, so this counts true
    // prefixes; names beginning with "SXF/" do not match "S/".
    const auto shortPrefix = std::count_if(c.begin(), c.end(), [](const std::u16string& s) {
        return s.rfind(u"S/", 0) == 0;
    });
    EXPECT_EQ(shortPrefix, 6);
}

// Here the SXF entries begin at 19, so number n sits at index n + 18: 17 at 35 and 32 at 50. The
// reserved entry at 34 fills number 16 and keeps the later ones in step.
TEST(DialogLists, LineTypeListHas51Entries) {
    const auto t = LineTypeItems();
    ASSERT_EQ(t.size(), 51u);
    const std::pair<int, std::u16string> spots[] = {
        {0, u"現在線種"},    {1, u"実線"},         {5, u"一点鎖線1"},  {8, u"二点鎖線2"},
        {9, u"補助線種"},    {10, u"ランダム線1"}, {14, u"ランダム線5"}, {15, u"倍長線種1"},
        {18, u"倍長線種4"},  {19, u"SXF/実線"},    {20, u"SXF/破線"},   {21, u"跳び破線"},
        {33, u"三点二短鎖線"}, {34, u"(予約)"},     {35, u"SXF-17"},     {50, u"SXF-32"}};
    for (const auto& [i, text] : spots) EXPECT_EQ(t[static_cast<std::size_t>(i)], text) << "entry " << i;
}

TEST(DialogLists, WidthListOffersTwentySixTexts) {
    // The order matters and the texts are not unique: 50, 70, 100 and 200 each occur twice, once
    // among the first 17 entries and once among the last nine. A text therefore does not identify
    // one index.
    const std::vector<std::u16string> expected = {u"-1",  u"0",   u"10",  u"20",  u"30",  u"40",  u"50",
                                                  u"60",  u"70",  u"80",  u"90",  u"100", u"120", u"150",
                                                  u"200", u"250", u"300", u"13",  u"18",  u"25",  u"35",
                                                  u"50",  u"70",  u"100", u"140", u"200"};
    EXPECT_EQ(LineWidthItems(), expected);
}
