// The component layer on its own: docking, access keys, the keyboard of a
// dialog, the lists' selection rules, the edit box's limit, closing once.
#include <gtest/gtest.h>

#include "ui/Application.h"
#include "ui/headless/Headless.h"

namespace {

struct SmallForm : ui::Form {
    ui::Panel top{this};
    ui::CheckBox box{&top};
    ui::Edit edit{&top};
    ui::Panel bottom{this};
    ui::Button ok{&bottom};
    ui::Button cancel{&bottom};
    int oks = 0, cancels = 0, closes = 0;

    SmallForm() {
        SetClientSize(200, 100);
        bottom.SetDock(ui::Dock::Bottom, 30);
        top.SetDock(ui::Dock::Fill);
        box.SetText(u"&Box");
        ok.SetText(u"&OK");
        ok.SetDefault(true);
        ok.OnClick = [this] { ++oks; };
        cancel.SetText(u"Cancel");
        cancel.SetCancel(true);
        cancel.OnClick = [this] { ++cancels; };
        OnClose = [this] { ++closes; };
    }
};

}  // namespace

TEST(UiLayer, AccessKeyIsTheCharacterAfterASingleAmpersand) {
    EXPECT_EQ(ui::AccessKeyOf(u"ＯＫ (&Y)"), u'Y');
    EXPECT_EQ(ui::AccessKeyOf(u"対象図形(&e)"), u'E');
    EXPECT_EQ(ui::AccessKeyOf(u"Fish && &Chips"), u'C');
    EXPECT_EQ(ui::AccessKeyOf(u"none"), 0);
    EXPECT_EQ(ui::AccessKeyOf(u"trailing&"), 0);
}

TEST(UiLayer, BottomDocksStackUpAndFillTakesTheRest) {
    ui::Form f;
    f.SetClientSize(100, 80);
    ui::Panel fill{&f}, low{&f}, lower{&f};
    fill.SetDock(ui::Dock::Fill);
    low.SetDock(ui::Dock::Bottom, 10);
    lower.SetDock(ui::Dock::Bottom, 20);
    EXPECT_EQ(low.ActualBounds(), (ui::Bounds{0, 70, 100, 10}));
    EXPECT_EQ(lower.ActualBounds(), (ui::Bounds{0, 50, 100, 20}));
    EXPECT_EQ(fill.ActualBounds(), (ui::Bounds{0, 0, 100, 50}));
}

TEST(UiLayer, EnterPressesTheFocusedButtonElseTheDefault) {
    SmallForm f;
    f.Show();
    EXPECT_TRUE(f.box.Focused());
    f.PressEnter();
    EXPECT_EQ(f.oks, 1);
    f.cancel.SetFocus();
    f.PressEnter();
    EXPECT_EQ(f.cancels, 1);
    EXPECT_EQ(f.oks, 1);
    f.PressEscape();
    EXPECT_EQ(f.cancels, 2);
}

TEST(UiLayer, TabWrapsAroundBothWays) {
    SmallForm f;
    f.Show();
    f.PressTab(true);
    EXPECT_TRUE(f.cancel.Focused());
    f.PressTab();
    EXPECT_TRUE(f.box.Focused());
    f.PressTab();
    EXPECT_TRUE(f.edit.Focused());
}

TEST(UiLayer, AccessKeysClickButtonsAndToggleCheckBoxes) {
    SmallForm f;
    f.Show();
    f.edit.SetFocus();
    EXPECT_TRUE(f.PressAccessKey(u'b'));
    EXPECT_TRUE(f.box.Checked());
    EXPECT_TRUE(f.box.Focused());
    EXPECT_TRUE(f.PressAccessKey(u'O'));
    EXPECT_EQ(f.oks, 1);
    EXPECT_FALSE(f.PressAccessKey(u'Z'));
}

TEST(UiLayer, ClosingRunsTheHandlerOnceAndShowingAgainDoesNothing) {
    SmallForm f;
    int shows = 0;
    f.OnShow = [&] { ++shows; };
    f.Show();
    f.Close();
    f.Close();
    f.Show();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(f.closes, 1);
    EXPECT_TRUE(f.Closed());
}

TEST(UiLayer, EditLimitBindsTypingOnly) {
    ui::Form f;
    ui::Edit e{&f};
    e.Type(u"no limit at all, as long as you like");
    EXPECT_EQ(e.Text(), u"no limit at all, as long as you like");
    e.SetMaxLength(4);
    e.TypeOver(u"abcdef");
    EXPECT_EQ(e.Text(), u"abcd");
    e.SetText(u"set by the program");
    EXPECT_EQ(e.Text(), u"set by the program");
}

TEST(UiLayer, ChoiceOnlyListSelectsByIndexOrText) {
    ui::Form f;
    ui::ComboBox cb{&f};
    cb.SetItems({u"a", u"b", u"c"});
    EXPECT_EQ(cb.ItemIndex(), -1);
    cb.SetItemIndex(2);
    EXPECT_EQ(cb.Text(), u"c");
    cb.SetItemIndex(3);
    EXPECT_EQ(cb.ItemIndex(), -1);
    EXPECT_EQ(cb.Text(), u"");
    cb.SetText(u"b");
    EXPECT_EQ(cb.ItemIndex(), 1);
    cb.SetText(u"zz");
    EXPECT_EQ(cb.ItemIndex(), -1);
    cb.TypeOver(u"a");  // no free text in a choice-only list
    EXPECT_EQ(cb.ItemIndex(), -1);
    cb.Choose(0);
    cb.ClearItems();
    EXPECT_EQ(cb.ItemIndex(), -1);
    EXPECT_EQ(cb.Text(), u"");
}

TEST(UiLayer, FreeTextListKeepsAnyText) {
    ui::Form f;
    ui::ComboBox cb{&f};
    cb.SetStyle(ui::ComboStyle::DropDown);
    cb.SetItems({u"10", u"20"});
    cb.SetText(u"20");
    EXPECT_EQ(cb.ItemIndex(), -1);  // typed, not picked
    cb.Choose(0);
    EXPECT_EQ(cb.Text(), u"10");
    cb.TypeOver(u"33");
    EXPECT_EQ(cb.Text(), u"33");
    EXPECT_EQ(cb.ItemIndex(), -1);
}

TEST(UiLayer, MemoLinesRoundTrip) {
    ui::Form f;
    ui::Memo m{&f};
    const std::vector<std::u16string> lines = {u"one", u"", u"\u3000", u"four"};
    m.SetLines(lines);
    EXPECT_EQ(m.Text(), u"one\r\n\r\n\u3000\r\nfour");
    EXPECT_EQ(m.Lines(), lines);
}

TEST(UiLayer, MessageBoxIsRecordedWithTheApplicationTitle) {
    ui::Application& app = ui::TheApplication();
    app.Reset();
    ui::headless::DefaultBackend().messages.clear();
    app.Title = u"Title";
    app.ShowMessage(u"Text");
    ASSERT_EQ(ui::headless::DefaultBackend().messages.size(), 1u);
    EXPECT_EQ(ui::headless::DefaultBackend().messages[0].title, u"Title");
    EXPECT_EQ(ui::headless::DefaultBackend().messages[0].text, u"Text");
    app.Reset();
}
