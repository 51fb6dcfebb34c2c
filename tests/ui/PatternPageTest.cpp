/*
 * Tests TPatternPage, the editor page that shows one comma-separated pattern string in check
 * boxes, radio buttons, entry fields and a contract box. FillPat reads a string into the controls
 * and SavePat writes them back. Round-trip tests fill and save whole strings. Other tests click
 * controls and split the saved string with SplitPatternString to read single fields by their pf
 * index. An entry is checked after focus leaves it, once queued events run, so the focus helpers
 * send focus events directly and flush the queue. Failures go to the recording message sink.
 */
#include "ui/dialogs/PatternPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <map>

#include "engine/Patterns.h"
#include "support/RecordingMessages.h"
#include "ui/controls/BgrColor.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BidList.h"
#include "ui/controls/BridgeLab.h"
#include "support/PatternText.h"

namespace vm {
namespace {

using test::Pattern;

// Every field away from its default, in the form the page writes it.
const std::string kEveryField =
    "1,2,12-15,5-8,20-40,10-20,11-14,1-3,1-2,0-3,2-8,2,1,2-5,2-6,3-4,1-4,23,-,35,12,AK,-,Q,T9,-,2,-,J,1,0,1,0,1,31,"
    "4!HS,1,2,3,4,5,0,10-15,-,8,0-20,-,5-9";

// Focus-in comes before the text is set so the page records this edit as the one being typed in.
void Enter(QLineEdit* edit, const QString& text) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &in);
    edit->setText(text);
}

void Leave(QLineEdit* edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
    // The check of a left entry runs from the event queue, so the queue is flushed here for its
    // message to appear before the test reads it.
    QCoreApplication::processEvents();
}

class PatternPageTest : public ::testing::Test {
protected:
    test::RecordingMessages messages;
    TPatternPage page{messages};
};

TEST_F(PatternPageTest, EveryFieldSurvivesFillAndSave) {
    page.SetNorth(true);
    page.FillPat(kEveryField);
    // SavePat gives back every field exactly, so no control loses or reformats a non-default
    // value.
    EXPECT_EQ(page.SavePat(), kEveryField);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PatternPageTest, EveryFieldShowsInItsControl) {
    page.SetNorth(true);
    page.FillPat(kEveryField);
    EXPECT_TRUE(page.KindButton(1)->isChecked());
    EXPECT_TRUE(page.RuleButton(2)->isChecked());
    EXPECT_EQ(page.Edit(pf::HCP)->text(), "12-15");
    EXPECT_EQ(page.Edit(pf::Controls)->text(), "2-8");
    EXPECT_TRUE(page.TrumpButton(heart)->isChecked());
    EXPECT_TRUE(page.DistButton(1)->isChecked());
    EXPECT_EQ(page.Edit(pf::Lengths + spade)->text(), "1-4");
    EXPECT_EQ(page.Edit(pf::TopHonours + diamond)->text(), "");  // "-" shows empty
    EXPECT_EQ(page.Edit(pf::Always + spade)->text(), "T9");
    EXPECT_EQ(page.Edit(pf::Never + spade)->text(), "J");
    EXPECT_TRUE(page.ValuesBox(club)->isChecked());
    EXPECT_FALSE(page.ValuesBox(diamond)->isChecked());
    EXPECT_TRUE(page.BalancedBox()->isChecked());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(page.AllowanceBox(i)->isChecked());
    EXPECT_EQ(page.ContractBox()->Contract().level, 4);
    EXPECT_EQ(page.ContractBox()->Contract().strain, heart);
    EXPECT_EQ(page.ContractBox()->Contract().declarer, South);
    EXPECT_EQ(page.Edit(pf::Combined + 5)->text(), "5-9");
    EXPECT_EQ(page.Edit(pf::Combined + 1)->text(), "");
}

TEST_F(PatternPageTest, RoundTripTable) {
    const std::vector<std::string> patterns{
        std::string(DefaultPattern),
        Pattern({{pf::HCP, "15-17"}, {pf::Balanced, "1"}, {pf::Allowances, "1"}}),
        Pattern({{pf::Balanced, "1"}, {pf::Allowances, "17"}}),
        Pattern({{pf::Kind, "1"}, {pf::HCP, "0-11"}}),
        Pattern({{pf::Relative, "5"}, {pf::Relative + 1, "3"}, {pf::Relative + 5, "2"}}),
        Pattern({{pf::DistTrump, "0"}, {pf::DistKind, "1"}, {pf::Lengths + 3, "5+"}}),
        Pattern({{pf::Always + heart, "AKQ"}, {pf::Never + heart, "5"}, {pf::Values + spade, "1"}}),
    };
    for (const std::string& p : patterns) {
        page.FillPat(p);
        // Each string, from the default to ones with several fields changed, comes back unchanged.
        EXPECT_EQ(page.SavePat(), p);
    }
}

TEST_F(PatternPageTest, SavingWritesUpperCaseAndEmptyEntriesAsDash) {
    page.FillPat(std::string(DefaultPattern));
    // Lower-case honours and an empty length entry test the two rewrites SavePat applies.
    page.Edit(pf::Always + club)->setText(QStringLiteral("kq"));
    page.Edit(pf::Lengths + club)->setText(QString());
    const std::string saved = page.SavePat();
    PatternFields f{};
    int count = 0;
    ASSERT_TRUE(SplitPatternString(saved, f, count));
    // The club entries are read at pf::Always and pf::Lengths themselves.
    EXPECT_EQ(f[pf::Always], "KQ");
    EXPECT_EQ(f[pf::Lengths], "-");
}

TEST_F(PatternPageTest, AStringOfOtherThan48FieldsShowsTheDefault) {
    page.FillPat(kEveryField);
    page.FillPat("0,0,12-15");
    // A three-field string is refused as a whole. The page shows the default, and nothing of the
    // earlier fill remains.
    EXPECT_EQ(page.SavePat(), DefaultPattern);
}

TEST_F(PatternPageTest, OnlyNorthKeepsAContract) {
    page.SetNorth(false);
    page.FillPat(kEveryField);
    EXPECT_FALSE(page.ContractBox()->isVisibleTo(&page));
    PatternFields f{};
    int count = 0;
    const std::string saved = page.SavePat();
    ASSERT_TRUE(SplitPatternString(saved, f, count));
    // Off North the contract box is hidden and the contract is saved as a dash, even though the
    // filled string had one.
    EXPECT_EQ(f[pf::Contract], "-");
}

TEST_F(PatternPageTest, BalancedPresetsAndAllowances) {
    page.FillPat(std::string(DefaultPattern));
    // The allowance boxes sit in a container that stays disabled until Balanced is checked.
    EXPECT_FALSE(page.AllowanceBox(0)->parentWidget()->isEnabled());
    auto lengths = [this] {
        return std::vector<QString>{page.Edit(pf::Lengths)->text(), page.Edit(pf::Lengths + 1)->text(),
                                    page.Edit(pf::Lengths + 2)->text(), page.Edit(pf::Lengths + 3)->text()};
    };
    page.BalancedBox()->click();
    // Balanced presets the lengths to 2-5 for the first two suits and 2-4 for the other two.
    EXPECT_EQ(lengths(), (std::vector<QString>{"2-5", "2-5", "2-4", "2-4"}));
    EXPECT_TRUE(page.AllowanceBox(0)->parentWidget()->isEnabled());
    // Box 1 lowers every minimum to 1. Box 2 raises the first two maxima to 6, and box 3 raises
    // the other two to 5. Unchecking box 1 restores the minimum of 2, and box 0 leaves the lengths
    // alone.
    page.AllowanceBox(1)->click();
    EXPECT_EQ(lengths(), (std::vector<QString>{"1-5", "1-5", "1-4", "1-4"}));
    page.AllowanceBox(2)->click();
    EXPECT_EQ(lengths(), (std::vector<QString>{"1-6", "1-6", "1-4", "1-4"}));
    page.AllowanceBox(3)->click();
    EXPECT_EQ(lengths(), (std::vector<QString>{"1-6", "1-6", "1-5", "1-5"}));
    page.AllowanceBox(1)->click();
    EXPECT_EQ(lengths(), (std::vector<QString>{"2-6", "2-6", "2-5", "2-5"}));
    page.AllowanceBox(0)->click();
    EXPECT_EQ(lengths(), (std::vector<QString>{"2-6", "2-6", "2-5", "2-5"}));

    PatternFields f{};
    int count = 0;
    std::string saved = page.SavePat();
    ASSERT_TRUE(SplitPatternString(saved, f, count));
    EXPECT_EQ(f[pf::Balanced], "1");
    EXPECT_EQ(f[pf::Allowances], "27");  // 1 + 2 + 8 + 16

    page.BalancedBox()->click();
    // Unchecking Balanced resets all lengths to 0-13, unchecks every allowance and disables the
    // boxes again, so the saved allowances field is 0.
    EXPECT_EQ(lengths(), (std::vector<QString>{"0-13", "0-13", "0-13", "0-13"}));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(page.AllowanceBox(i)->isChecked());
    EXPECT_FALSE(page.AllowanceBox(0)->parentWidget()->isEnabled());
    saved = page.SavePat();
    ASSERT_TRUE(SplitPatternString(saved, f, count));
    EXPECT_EQ(f[pf::Allowances], "0");
}

TEST_F(PatternPageTest, FiveCardMajorAllowanceOfABalancedPatternIs17) {
    page.FillPat(std::string(DefaultPattern));
    page.BalancedBox()->click();
    page.AllowanceBox(3)->click();
    PatternFields f{};
    int count = 0;
    const std::string saved = page.SavePat();
    ASSERT_TRUE(SplitPatternString(saved, f, count));
    // Only box 3 is checked, so with the weights of the sum above the field is 1 + 16 = 17.
    EXPECT_EQ(f[pf::Allowances], "17");
}

TEST_F(PatternPageTest, RelativeLengthCodesShowAsBoxes) {
    // Code per pair j: boxes ">", "=", "<" of that row.
    const std::array<std::array<bool, 3>, 6> shown{
        {{false, false, false}, {true, false, false}, {true, true, false}, {false, true, false}, {false, true, true},
         {false, false, true}}};
    for (int code = 0; code <= 5; ++code) {
        // Only the first pair's field is set, so boxes 0 to 2 show its code.
        page.FillPat(Pattern({{pf::Relative, std::to_string(code)}}));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(page.RelativeBox(k)->isChecked(), shown[static_cast<std::size_t>(code)][static_cast<std::size_t>(k)])
                << "code " << code << " box " << k;
    }
}

TEST_F(PatternPageTest, LongerAndShorterExcludeEachOther) {
    page.FillPat(std::string(DefaultPattern));
    page.RelativeBox(3)->click();  // ">" of spades-diamonds
    page.RelativeBox(4)->click();  // "="
    // With > and = checked, checking < unchecks > and leaves = and <. Checking > again then
    // unchecks <.
    page.RelativeBox(5)->click();  // "<" drops ">"
    EXPECT_FALSE(page.RelativeBox(3)->isChecked());
    EXPECT_TRUE(page.RelativeBox(4)->isChecked());
    EXPECT_TRUE(page.RelativeBox(5)->isChecked());
    page.RelativeBox(3)->click();
    EXPECT_FALSE(page.RelativeBox(5)->isChecked());
    PatternFields f{};
    int count = 0;
    const std::string saved = page.SavePat();
    ASSERT_TRUE(SplitPatternString(saved, f, count));
    // The second pair ends with > and = checked, which saves as code 2, as in the previous test's
    // table.
    EXPECT_EQ(f[pf::Relative + 1], "2");
}

TEST_F(PatternPageTest, TrumpLabelChecksItsButton) {
    page.FillPat(std::string(DefaultPattern));
    // Emits the label's click signal directly, as a click on the label would.
    emit page.TrumpLabel(diamond)->OnClick();
    EXPECT_TRUE(page.TrumpButton(diamond)->isChecked());
    page.TrumpButton(spade)->click();
    PatternFields f{};
    int count = 0;
    const std::string saved = page.SavePat();
    ASSERT_TRUE(SplitPatternString(saved, f, count));
    // Clicking the spade button moves the trump to spades, saved as suit number 3.
    EXPECT_EQ(f[pf::DistTrump], "3");
}

TEST_F(PatternPageTest, ExcludedPatternsArePaintedRed) {
    std::vector<bool> signalled;
    // Records each KindChanged value: FillPat emits false and choosing kind 1 emits true.
    QObject::connect(&page, &TPatternPage::KindChanged, [&](bool excluded) { signalled.push_back(excluded); });
    page.FillPat(std::string(DefaultPattern));
    EXPECT_EQ(page.SuitLabel(spade)->Color, ColorFromBGR(0xDCB389));
    page.KindButton(1)->click();
    // Kind 1 marks the pattern as excluded, and every suit label takes the second colour.
    EXPECT_EQ(page.SuitLabel(spade)->Color, ColorFromBGR(0x5D5DA1));
    EXPECT_EQ(page.SuitLabel(club)->Color, ColorFromBGR(0x5D5DA1));
    EXPECT_EQ(signalled, (std::vector<bool>{false, true}));
}

TEST_F(PatternPageTest, LeavingABadRangeKeepsItWithTheMessage) {
    page.FillPat(std::string(DefaultPattern));
    QLineEdit* hcp = page.Edit(pf::HCP);
    Enter(hcp, QStringLiteral("30-40"));
    EXPECT_EQ(page.ActiveEdit(), hcp);
    Leave(hcp);
    // The out-of-range HCP entry is reported with the field's name and text. It is kept as typed
    // and stays the active edit.
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Values must be between 0 and 37\nHCP: 30-40"}));
    EXPECT_EQ(hcp->text(), "30-40");
    EXPECT_EQ(page.ActiveEdit(), hcp);

    Enter(page.Edit(pf::LTC), QStringLiteral("abc"));
    Leave(page.Edit(pf::LTC));
    // Text that is not a range also gets the hint on how a range is typed.
    EXPECT_EQ(messages.shown.back(),
              "Illegal range\nLTC: abc\nA range is typed as a-b, a+ or a, for example 12-14, 12+ or 12.");
    EXPECT_EQ(page.Edit(pf::LTC)->text(), "abc");
}

TEST_F(PatternPageTest, TheLeftEntryIsCheckedAfterTheFocusMovedOn) {
    page.FillPat(std::string(DefaultPattern));
    QLineEdit* hcp = page.Edit(pf::HCP);
    Enter(hcp, QStringLiteral("40"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(hcp, &out);
    // Focus reaches the next entry before the queued check runs. The check still reports the HCP
    // entry and makes it the active edit again.
    Enter(page.Edit(pf::Aces), QStringLiteral("2"));
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Values must be between 0 and 37\nHCP: 40"}));
    EXPECT_EQ(page.ActiveEdit(), hcp);
}

TEST_F(PatternPageTest, ACommandRightAfterLeavingChecksOnce) {
    page.FillPat(std::string(DefaultPattern));
    QLineEdit* honour = page.Edit(pf::TopHonours + club);
    Enter(honour, QStringLiteral("9"));
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(honour, &out);
    // CheckActiveEdit called right after focus left runs the check now and fails. Processing
    // events afterwards adds no second message.
    EXPECT_FALSE(page.CheckActiveEdit());
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Invalid Honor requirement: 9"}));
}

TEST_F(PatternPageTest, AGoodEntryClearsThePendingCheck) {
    page.FillPat(std::string(DefaultPattern));
    Enter(page.Edit(pf::Lengths + spade), QStringLiteral("5+"));
    Leave(page.Edit(pf::Lengths + spade));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(page.ActiveEdit(), nullptr);
    // With no entry pending, CheckActiveEdit succeeds.
    EXPECT_TRUE(page.CheckActiveEdit());
}

TEST_F(PatternPageTest, ABadHonourEntryStaysAndFailsAgain) {
    page.FillPat(std::string(DefaultPattern));
    QLineEdit* honour = page.Edit(pf::TopHonours + heart);
    Enter(honour, QStringLiteral("61"));
    Leave(honour);
    EXPECT_EQ(honour->text(), "61");
    EXPECT_FALSE(page.CheckActiveEdit());
    // The check on leaving and the explicit check each report, giving two identical messages.
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"Invalid Honor requirement: 61", "Invalid Honor requirement: 61"}));
}

TEST_F(PatternPageTest, CardEntriesNeverShareACard) {
    page.FillPat(std::string(DefaultPattern));
    page.Edit(pf::Never + heart)->setText(QStringLiteral("A5"));
    Enter(page.Edit(pf::Always + heart), QStringLiteral("kqa"));
    Leave(page.Edit(pf::Always + heart));
    // The Always entry is upper-cased and ordered as AKQ, and its ace is removed from the same
    // suit's Never entry.
    EXPECT_EQ(page.Edit(pf::Always + heart)->text(), "AKQ");
    EXPECT_EQ(page.Edit(pf::Never + heart)->text(), "5");
    EXPECT_EQ(page.ActiveEdit(), nullptr);
}

TEST_F(PatternPageTest, EastOrWestDeclarerOfNorthIsRefused) {
    page.SetNorth(true);
    page.FillPat(Pattern({{pf::Contract, "4HN"}}));
    page.ContractBox()->DeclarerList()->setCurrentIndex(East);
    // setCurrentIndex alone does not emit activated, so the signal is emitted here as a user's
    // choice would emit it.
    emit page.ContractBox()->DeclarerList()->activated(East);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Declarer must be North or South"}));
}

TEST_F(PatternPageTest, HelpLabelsOpenTheirPages) {
    std::vector<QUrl> opened;
    // Replacing OpenUrl records the links instead of opening them.
    page.OpenUrl = [&](const QUrl& url) { opened.push_back(url); };
    for (int i = 0; i < 4; ++i) emit page.HelpLabel(i)->OnClick();
    ASSERT_EQ(opened.size(), 4u);
    // The second label's link names the Losing-Trick page.
    EXPECT_TRUE(opened[1].toString().contains(QStringLiteral("Losing-Trick")));
    EXPECT_EQ(page.HelpLabel(0)->cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
}  // namespace vm
