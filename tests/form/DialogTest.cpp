// Filling the dialog from the option fields, the counts line, and what OK
// reads back: the check for a target kind, the overshoot and width texts, the
// list indexes.
#include "app/DialogLists.h"
#include "tests/form/FormSupport.h"
#include "util/MyFunc.h"

namespace {

// Each test starts with a form that is already shown and therefore filled from its default
// options. The base class builds the scratch folder before f is constructed, which is why
// ProgramFile() can be used in the initializer of f.
class DialogTest : public FormTest {
protected:
    // Shown in a scratch folder without a transfer file.
    TestForm f{ProgramFile()};
    // The base part runs first: it resets the application object and empties the message log, and
    // showing the form has to come after that.
    void SetUp() override {
        FormTest::SetUp();
        f.Show();
    }
    void PressOK() { f.Button1.Click(); }
};

}  // namespace

TEST_F(DialogTest, FillDialogSetsBoxesOvershootListsAndWidth) {
    // Neighbouring options alternate, so a box tied to the field next to it would fail the
    // comparison.
    f.ch1 = false, f.ch2 = true, f.ch3 = false, f.ch4 = true, f.ch5 = false, f.ch6 = true, f.ch7 = false;
    f.hlen = 2.5;
    f.col = 26;
    f.ltp = 50;
    f.wid = 5000;
    f.FillDialog();
    const bool ticks[] = {f.CheckBox1.Checked(), f.CheckBox2.Checked(), f.CheckBox3.Checked(),
                          f.CheckBox4.Checked(), f.CheckBox5.Checked(), f.CheckBox6.Checked(),
                          f.CheckBox7.Checked()};
    const bool expected[] = {false, true, false, true, false, true, false};
    EXPECT_TRUE(std::equal(std::begin(ticks), std::end(ticks), std::begin(expected)));
    EXPECT_EQ(f.Edit1.Text(), u"2.5");
    EXPECT_EQ(f.CB1.Items(), LineColourItems());
    EXPECT_EQ(f.CB2.Items(), LineTypeItems());
    EXPECT_EQ(f.CB3.Items(), LineWidthItems());
    EXPECT_EQ(f.CB1.ItemIndex(), 26);
    EXPECT_EQ(f.CB1.Text(), u"SXF-17");
    // 50 is the last valid index, as the list has 51 line types.
    EXPECT_EQ(f.CB2.ItemIndex(), 50);
    EXPECT_EQ(f.CB3.Text(), u"5000");  // need not be one of the entries
}

// Showing the form has filled the lists once already, so this call must replace the entries, not
// append to them.
TEST_F(DialogTest, FillDialogTwiceDoesNotRepeatEntries) {
    f.FillDialog();
    EXPECT_EQ(f.CB1.Items().size(), 266u);
    EXPECT_EQ(f.CB2.Items().size(), 51u);
    EXPECT_EQ(f.CB3.Items().size(), 26u);
}

TEST_F(DialogTest, DefaultOvershootShowsAsOne) { EXPECT_EQ(f.Edit1.Text(), u"1"); }

TEST_F(DialogTest, IndexesOutsideTheListsLeaveThemWithoutSelection) {
    for (int index : {-1, 266, 999}) {
        f.col = index;
        // Tries the first index past each list: 266 for the colours (0 to 265) and 51 for the line
        // types (0 to 50). The values -1 and 999 go to both.
        f.ltp = index == 266 ? 51 : index;
        f.FillDialog();
        EXPECT_EQ(f.CB1.ItemIndex(), -1) << index;
        EXPECT_EQ(f.CB1.Text(), u"") << index;
        EXPECT_EQ(f.CB2.ItemIndex(), -1) << index;
    }
}

TEST_F(DialogTest, ShowCountsNamesEveryKindAndSumsTheRingSolids) {
    f.JG->EntCircN = 3;
    f.JG->EntArcN = 4;
    f.JG->EntSldCN = 5;
    f.JG->EntSldEN = 6;
    f.JG->EntSldON = 7;
    f.JG->EntSldGN = 8;
    f.ShowCounts();
    // The last figure is EntSldON + EntSldGN, 7 + 8 = 15. The other counts all differ, so
    // exchanged labels would show.
    EXPECT_EQ(f.LabelM.Text(),
              u"全円：3\u3000円弧楕円：4\u3000円\uFF7F\uFF98\uFF6F\uFF84\uFF9E：5"
              u"\u3000円周ｿﾘｯﾄﾞ：6\u3000円環ｿﾘｯﾄﾞ：15");
}

TEST_F(DialogTest, OkWithoutAnyKindAsksForOneAndStaysOpen) {
    for (ui::CheckBox* b : {&f.CheckBox1, &f.CheckBox2, &f.CheckBox3, &f.CheckBox4, &f.CheckBox5,
                            &f.CheckBox6, &f.CheckBox7})
        b->SetChecked(false);
    // A valid overshoot that must not reach hlen, because the check for a ticked kind comes before
    // the texts are read.
    f.Edit1.TypeOver(u"7");
    // Moves the focus away first, so that finding it on CheckBox1 afterwards proves that OK put it
    // there.
    f.Button2.SetFocus();
    PressOK();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, u"対象図形を指示して下さい。");
    EXPECT_EQ(Messages()[0].title, u"Tovel－円中心線を作図");
    EXPECT_TRUE(f.CheckBox1.Focused());
    EXPECT_TRUE(f.Showing());
    EXPECT_FALSE(f.OKflag);
    EXPECT_EQ(f.hlen, 1.0);  // nothing else was read back
    EXPECT_FALSE(f.ch1);     // the boxes were

    // Leaving through Button2 closes the form without creating any file in the folder.
    f.Button2.Click();
    EXPECT_TRUE(f.Closed());
    EXPECT_TRUE(dir.Listing().empty());
}

TEST_F(DialogTest, OneTickedKindIsEnough) {
    // CheckBox7 is left out of the list and keeps its default tick, the only one remaining.
    for (ui::CheckBox* b : {&f.CheckBox1, &f.CheckBox2, &f.CheckBox3, &f.CheckBox4, &f.CheckBox5,
                            &f.CheckBox6})
        b->SetChecked(false);
    PressOK();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(f.OKflag);
    EXPECT_TRUE(f.Closed());
    EXPECT_TRUE(f.ch7);
    EXPECT_FALSE(f.ch1);
}

TEST_F(DialogTest, OvershootTexts) {
    // A leading blank is accepted, but a trailing blank or a decimal comma makes the text
    // unreadable. Unreadable or empty text gives 0, not the default of 1.
    const std::pair<std::u16string, double> cases[] = {
        {u"2.5", 2.5}, {u" 2.5", 2.5}, {u"2.5 ", 0.0}, {u"2,5", 0.0},
        {u"", 0.0},    {u"1e1", 10.0}, {u"-3", -3.0},  {u"0", 0.0}};
    for (const auto& [text, value] : cases) {
        // Calls the base version by name, because the fixture's own SetUp would show f again. Each
        // round needs a reset application for its own form g.
        FormTest::SetUp();
        TestForm g{ProgramFile()};
        g.Show();
        g.Edit1.TypeOver(text);
        g.Button1.Click();
        EXPECT_EQ(g.hlen, value) << Narrow(text);
    }
}

TEST_F(DialogTest, WidthTexts) {
    // Text that is no whole number gives 0, while whole numbers below -1 or above 30000 give -1. A
    // leading $ marks hexadecimal, so $10 is 16.
    const std::pair<std::u16string, int> cases[] = {
        {u"", 0},        {u"abc", 0},      {u"7.5", 0},      {u"-1", -1},     {u"-2", -1},
        {u"30000", 30000}, {u"30001", -1}, {u"$10", 16},     {u"5000", 5000}, {u"0", 0}};
    for (const auto& [text, value] : cases) {
        FormTest::SetUp();
        TestForm g{ProgramFile()};
        g.Show();
        g.CB3.TypeOver(text);
        g.Button1.Click();
        EXPECT_EQ(g.wid, value) << Narrow(text);
    }
}

TEST_F(DialogTest, PickedWidthEntryIsReadFromItsText) {
    // Entry 14 reads 200, so a result of 14 would mean the index had been stored instead of the
    // text.
    f.CB3.Choose(14);
    PressOK();
    EXPECT_EQ(f.wid, 200);
}

TEST_F(DialogTest, ListIndexesAreHandedOnUnchanged) {
    f.CB1.Choose(265);
    f.CB2.Choose(19);
    PressOK();
    EXPECT_EQ(f.col, 265);
    EXPECT_EQ(f.ltp, 19);
}

// Values outside the lists do not survive the dialog: FillDialog leaves both lists without a
// selection, and OK stores that state as -1.
TEST_F(DialogTest, ColourBeyondTheListGoesOnAsMinusOne) {
    f.col = 999;
    f.ltp = 77;
    f.FillDialog();
    PressOK();
    EXPECT_EQ(f.col, -1);
    EXPECT_EQ(f.ltp, -1);
}

// What FillDialog writes is taken whole, even past the typing limit, and
// comes back unchanged.
TEST_F(DialogTest, LongOvershootTextSurvivesTheRoundTrip) {
    f.hlen = -1.23456789012346E-15;
    f.FillDialog();
    // 21 characters, five more than the typing limit of 16.
    EXPECT_EQ(f.Edit1.Text(), u"-1.23456789012346E-15");
    PressOK();
    EXPECT_EQ(f.hlen, -1.23456789012346E-15);
}

TEST_F(DialogTest, TypingStopsAtSixteenCharacters) {
    f.Edit1.TypeOver(u"12345678901234567890");
    EXPECT_EQ(f.Edit1.Text(), u"1234567890123456");
    // With the field full, a further character is dropped and the text stays as it is.
    f.Edit1.Type(u"7");
    EXPECT_EQ(f.Edit1.Text(), u"1234567890123456");
}
