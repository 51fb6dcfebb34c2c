/*
 * Drives the pattern-restriction dialog (TRestrictForm) through its command methods and child
 * widgets, then checks the pattern list, the shown pattern number, button state and the recorded
 * messages. Each fixture test opens the form through Open, which writes the seat and program type
 * into a shared RestrictContext before Begin reads it. The form reports problems through a
 * RecordingMessages object, so tests compare messages.shown instead of looking for message boxes.
 * Accepted and rejected signals are counted, so a test can tell whether OK or Cancel closed the
 * dialog. The helper hands give each pattern a different HCP floor, so a moved, copied or deleted
 * pattern can be recognised by its text.
 */
#include "ui/dialogs/RestrictUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BgrColor.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/BidBox.h"
#include "ui/dialogs/PatternPage.h"
#include "support/PatternText.h"

namespace vm {
namespace {

using test::Pattern;

// Pattern k of a list: HCP from k up.
std::string Numbered(int k) { return Pattern({{pf::HCP, std::to_string(k) + "-37"}}); }

// Pattern k gets HCP "k-37", so every pattern is distinct and its position can be read back from
// its text; PatternHand(3) holds the patterns for 1-37, 2-37 and 3-37.
HandConditions PatternHand(int count) {
    HandConditions hand;
    hand.UsesPatterns = true;
    for (int k = 1; k <= count; ++k) hand.PatternStrings.push_back(Numbered(k));
    return hand;
}

// Leaves UsesPatterns at its default and fills all four suits with 3+3+4+3 = 13 cards, the count
// the cards mode insists on (see UseCardsNeedsThirteenCards).
HandConditions CardsHand() {
    HandConditions hand;
    hand.UseCardsText = {"AKQ", "JT9", "8765", "432"};
    return hand;
}

// The focus-in event goes first, so the edit sees the user enter it, as when tabbing in, before
// its text changes; setText alone would skip that step.
void Enter(QLineEdit* edit, const QString& text) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &in);
    edit->setText(text);
}

// Builds the caption of the pattern counter; PatternNo(2, 6) gives "Pattern # 2 of 6".
QString PatternNo(int n, int of) { return QStringLiteral("Pattern # %1 of %2").arg(n).arg(of); }

class RestrictFormTest : public ::testing::Test {
protected:
    // The counters let tests check whether OK or Cancel closed the dialog, and how many times.
    RestrictFormTest() {
        QObject::connect(&form, &QDialog::accepted, [this] { ++accepted; });
        QObject::connect(&form, &QDialog::rejected, [this] { ++rejected; });
    }
    // Begin reads the seat and program type from the context, so they are written first; the
    // defaults are East and program type 1. Calling Open again reopens the same form with a new
    // hand, which several tests rely on to start fresh.
    void Open(const HandConditions& hand, const std::string& name = {}, int seat = East, int pgmType = 1) {
        context.EditedSeat = seat;
        context.PgmType = pgmType;
        form.Begin(hand, name, context);
    }

    // messages is declared before form because members are built in declaration order and the form
    // is constructed with it.
    test::RecordingMessages messages;
    TRestrictForm form{messages};
    RestrictContext context;
    int accepted = 0;
    int rejected = 0;
};

// One row of the navigation table; command points at the form method to run.
struct NavigationCase {
    int from;  // pattern number, from 1
    void (TRestrictForm::*command)();
    const char* name;
    int to;
};

// Next 5 and Prior 5 stop at the ends instead of overshooting: Next 5 from pattern 2 lands on 6,
// not 7, and Prior 5 from 3 lands on 1.
TEST_F(RestrictFormTest, NavigationTable) {
    const std::vector<NavigationCase> cases{
        {1, &TRestrictForm::Next5Click, "Next 5", 6},  {3, &TRestrictForm::Prior5Click, "Prior 5", 1},
        {2, &TRestrictForm::Next5Click, "Next 5", 6},  {6, &TRestrictForm::Prior5Click, "Prior 5", 1},
        {1, &TRestrictForm::NextBtnClick, "Next", 2},  {6, &TRestrictForm::PriorBtnClick, "Prior", 5},
        {4, &TRestrictForm::PriorBtnClick, "Prior", 3}, {6, &TRestrictForm::Prior5Click, "Prior 5", 1},
    };
    const HandConditions six = PatternHand(6);
    for (const NavigationCase& c : cases) {
        // Reopening for every case puts the form back on pattern 1, so the loop below can step
        // forward to the case's start.
        Open(six);
        for (int k = 1; k < c.from; ++k) form.NextBtnClick();
        ASSERT_EQ(form.PatternNoText(), PatternNo(c.from, 6));
        (form.*c.command)();
        EXPECT_EQ(form.PatternNoText(), PatternNo(c.to, 6)) << c.name << " from " << c.from;
        // CurrentPattern counts from zero, so pattern 6 is index 5.
        EXPECT_EQ(form.CurrentPattern(), c.to - 1);
        // Moving stores the shown pattern but changes none.
        EXPECT_EQ(form.Conditions().PatternStrings, six.PatternStrings);
    }
    // No move in the table produces a message.
    EXPECT_TRUE(messages.shown.empty());
}

// With five patterns the five-step buttons are hidden and Next widens from 125 to 179. With six,
// on pattern 1 both backward buttons are disabled; Next 5 reaches pattern 6, the last, where both
// forward buttons are disabled.
TEST_F(RestrictFormTest, FiveStepButtonsOnlyWithMoreThanFivePatterns) {
    Open(PatternHand(5));
    EXPECT_FALSE(form.Button("Next5")->isVisibleTo(&form));
    EXPECT_EQ(form.Button("NextBtn")->width(), 179);
    Open(PatternHand(6));
    EXPECT_TRUE(form.Button("Next5")->isVisibleTo(&form));
    EXPECT_EQ(form.Button("NextBtn")->width(), 125);
    EXPECT_FALSE(form.Button("PriorBtn")->isEnabled());
    EXPECT_FALSE(form.Button("Prior5")->isEnabled());
    form.Next5Click();
    EXPECT_FALSE(form.Button("NextBtn")->isEnabled());
    EXPECT_FALSE(form.Button("Next5")->isEnabled());
    EXPECT_TRUE(form.Button("Prior5")->isEnabled());
}

// A real mouse click, to show the button is wired to NextBtnClick rather than only testing the
// method.
TEST_F(RestrictFormTest, ButtonClicksReachTheCommands) {
    Open(PatternHand(3));
    QTest::mouseClick(form.Button("NextBtn"), Qt::LeftButton);
    EXPECT_EQ(form.PatternNoText(), PatternNo(2, 3));
}

// Leaving pattern 1 stores the typed HCP into index 0, and the page then shows pattern 2's own
// "2-37".
TEST_F(RestrictFormTest, LeavingAPatternStoresItsEntries) {
    Open(PatternHand(2));
    Enter(form.Page()->Edit(pf::HCP), QStringLiteral("15-17"));
    form.NextBtnClick();
    EXPECT_EQ(form.Conditions().PatternStrings[0], Pattern({{pf::HCP, "15-17"}}));
    EXPECT_EQ(form.Page()->Edit(pf::HCP)->text(), "2-37");
}

// "61" for heart top honours fails validation. Next, Next 5, Add and OK each show the same
// message, leave pattern 1 shown, keep the list and keep the dialog open, which yields exactly
// four identical messages. Once mended to "23", Next succeeds and the stored pattern holds both
// the HCP and honour entries.
TEST_F(RestrictFormTest, AFailingEntryKeepsThePattern) {
    const HandConditions hand = PatternHand(3);
    Open(hand);
    Enter(form.Page()->Edit(pf::TopHonours + heart), QStringLiteral("61"));
    for (void (TRestrictForm::*command)() :
         {&TRestrictForm::NextBtnClick, &TRestrictForm::Next5Click, &TRestrictForm::AddBtnClick,
          &TRestrictForm::ReturnBtnClick}) {
        (form.*command)();
        EXPECT_EQ(form.PatternNoText(), PatternNo(1, 3));
    }
    EXPECT_EQ(form.Conditions().PatternStrings, hand.PatternStrings);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(messages.shown, std::vector<std::string>(4, "Invalid Honor requirement: 61"));

    form.Page()->Edit(pf::TopHonours + heart)->setText(QStringLiteral("23"));
    form.NextBtnClick();
    EXPECT_EQ(form.PatternNoText(), PatternNo(2, 3));
    EXPECT_EQ(form.Conditions().PatternStrings[0], Pattern({{pf::HCP, "1-37"}, {pf::TopHonours + heart, "23"}}));
}

// Select-all and keystrokes replace "1-37" with "30-40", above the HCP limit of 37. Next refuses,
// the message gives the allowed bounds, and the edit keeps "30-40" so it can be corrected rather
// than retyped.
TEST_F(RestrictFormTest, AFailedRangeKeepsWhatWasTypedAndSaysWhatIsAllowed) {
    Open(PatternHand(2));
    QLineEdit* hcp = form.Page()->Edit(pf::HCP);
    hcp->setFocus();
    hcp->selectAll();
    QTest::keyClicks(hcp, QStringLiteral("30-40"));
    form.NextBtnClick();
    EXPECT_EQ(form.PatternNoText(), PatternNo(1, 2));
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Values must be between 0 and 37\nHCP: 30-40"}));
    EXPECT_EQ(hcp->text(), "30-40");
    // The user mends the entry instead of typing it again.
    hcp->setText(QStringLiteral("30-37"));
    form.NextBtnClick();
    EXPECT_EQ(form.PatternNoText(), PatternNo(2, 2));
    EXPECT_EQ(form.Conditions().PatternStrings[0], Pattern({{pf::HCP, "30-37"}}));
}

// Syntax errors add the accepted forms to the message; range errors give each field's own bounds
// (0-13 for a length, 0-4 for aces); a reversed range names both ends, including the half point an
// LTC value can have. Every message ends with the field label and the typed text, and the edit
// keeps what was typed.
TEST_F(RestrictFormTest, RangeMessagesNameTheEntryAndTheFormsAccepted) {
    struct Case {
        int field;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {pf::HCP, "abc", "Illegal range\nHCP: abc\nA range is typed as a-b, a+ or a, for example 12-14, 12+ or 12."},
        {pf::Lengths + spade, "x-5",
         "Illegal range\nLength \u2660: x-5\nA range is typed as a-b, a+ or a, for example 12-14, 12+ or 12."},
        {pf::Lengths + club, "14", "Values must be between 0 and 13\nLength \u2663: 14"},
        {pf::Aces, "5", "Values must be between 0 and 4\nAces: 5"},
        {pf::LTC, "q", "Illegal range\nLTC: q\nA range is typed as a-b, a+ or a, for example 12-14, 12+ or 12."},
        {pf::HCP, "25-10", "The low end 25 is above the high end 10\nHCP: 25-10"},
        {pf::LTC, "9-6.5", "The low end 9 is above the high end 6.5\nLTC: 9-6.5"},
    };
    for (const Case& c : cases) {
        Open(PatternHand(2));
        // Cleared for each case, so the check sees only this case's message.
        messages.shown.clear();
        QLineEdit* edit = form.Page()->Edit(c.field);
        Enter(edit, QString::fromUtf8(c.typed));
        form.NextBtnClick();
        EXPECT_EQ(messages.shown, (std::vector<std::string>{c.message})) << c.typed;
        EXPECT_EQ(edit->text().toStdString(), c.typed);
        // Cancel closes the form between cases so the next Open starts clean.
        form.CancelBtnClick();
    }
}

// With 49 patterns, Next 5 shows pattern 6, and Add appends a copy of it as pattern 50 and moves
// there. Fifty is the cap: Add is then disabled, and calling it anyway leaves 50 patterns.
TEST_F(RestrictFormTest, AddCopiesTheShownPatternUpToFifty) {
    Open(PatternHand(49));
    form.Next5Click();
    form.AddBtnClick();
    EXPECT_EQ(form.PatternNoText(), PatternNo(50, 50));
    EXPECT_EQ(form.Conditions().PatternStrings[49], Numbered(6));
    EXPECT_FALSE(form.Button("AddBtn")->isEnabled());
    form.AddBtnClick();
    EXPECT_EQ(form.Conditions().PatternStrings.size(), 50u);
    EXPECT_EQ(form.PatternNoText(), PatternNo(50, 50));
}

// Deleting pattern 2 of 3 leaves patterns 1 and 3 and shows the one now at position 2 (the old
// pattern 3), so the caption reads "2 of 2"; deleting again leaves "1 of 1".
TEST_F(RestrictFormTest, DeleteRemovesTheShownPattern) {
    Open(PatternHand(3));
    form.NextBtnClick();
    form.DelBtnClick();
    EXPECT_EQ(form.Conditions().PatternStrings, (std::vector<std::string>{Numbered(1), Numbered(3)}));
    EXPECT_EQ(form.PatternNoText(), PatternNo(2, 2));
    form.DelBtnClick();
    EXPECT_EQ(form.PatternNoText(), PatternNo(1, 1));
}

// Deleting the only pattern does not empty the list: DefaultPattern takes its place, and the name
// becomes "Totally Random".
TEST_F(RestrictFormTest, DeletingTheLastPatternLeavesTotallyRandom) {
    Open(PatternHand(1), "Strong");
    EXPECT_EQ(form.PatNameText(), "Strong");
    form.DelBtnClick();
    EXPECT_EQ(form.Conditions().PatternStrings, std::vector<std::string>{std::string(DefaultPattern)});
    EXPECT_EQ(form.PatNameText(), "Totally Random");
}

// Erase replaces all seven patterns with one DefaultPattern and returns to "1 of 1"; Next5 is
// hidden because there are no longer more than five patterns.
TEST_F(RestrictFormTest, EraseLeavesTheDefaultPattern) {
    Open(PatternHand(7));
    form.Next5Click();
    form.EraseHandClick();
    EXPECT_EQ(form.Conditions().PatternStrings, std::vector<std::string>{std::string(DefaultPattern)});
    EXPECT_EQ(form.PatternNoText(), PatternNo(1, 1));
    EXPECT_FALSE(form.Button("Next5")->isVisibleTo(&form));
}

// After an edit, Add, switching the new pattern's kind, moving back, Erase and switching to cards
// mode, Cancel brings back patterns mode, the original list and the name, reports no change, and
// counts one rejection.
TEST_F(RestrictFormTest, CancelAfterEditsRestoresEverything) {
    const HandConditions hand = PatternHand(3);
    Open(hand, "Strong");
    Enter(form.Page()->Edit(pf::HCP), QStringLiteral("20-22"));
    form.AddBtnClick();
    form.Page()->KindButton(1)->click();
    form.PriorBtnClick();
    form.EraseHandClick();
    form.UseCardsClick();
    ASSERT_NE(form.Conditions().PatternStrings, hand.PatternStrings);
    form.CancelBtnClick();
    EXPECT_EQ(rejected, 1);
    EXPECT_TRUE(form.Conditions().UsesPatterns);
    EXPECT_EQ(form.Conditions().PatternStrings, hand.PatternStrings);
    EXPECT_EQ(form.DefinitionName(), "Strong");
    EXPECT_FALSE(form.PatternsChanged());
}

// The cards-mode counterpart: Clear empties the suit edits, and both that and the switch to
// patterns mode are undone by Cancel.
TEST_F(RestrictFormTest, CancelAfterClearAllCardsRestoresTheCards) {
    const HandConditions hand = CardsHand();
    Open(hand, "", West);
    EXPECT_TRUE(form.CardsModeShown());
    EXPECT_EQ(form.SuitEdit(spade)->text(), "432");
    form.ClearHandClick();
    EXPECT_EQ(form.SuitEdit(spade)->text(), "");
    form.UsePatternBtn();
    form.CancelBtnClick();
    EXPECT_FALSE(form.Conditions().UsesPatterns);
    EXPECT_EQ(form.Conditions().UseCardsText, hand.UseCardsText);
    EXPECT_FALSE(form.PatternsChanged());
}

// OK with an edit accepts and marks the patterns changed, but the caller's hand and name stay as
// they were until TakeResult copies the result into them.
TEST_F(RestrictFormTest, TheCallerTakesOverOnlyOnOk) {
    HandConditions hand = PatternHand(2);
    std::string name = "Mine";
    Open(hand, name);
    Enter(form.Page()->Edit(pf::HCP), QStringLiteral("11-13"));
    form.ReturnBtnClick();
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(form.PatternsChanged());
    form.TakeResult(hand, name);
    EXPECT_EQ(hand.PatternStrings[0], Pattern({{pf::HCP, "11-13"}}));
    EXPECT_EQ(name, "");  // a changed definition no longer carries its name
}

// Edit runs the form modally and returns only when it closes. Cancel makes it return false and
// leave hand and name as they were; OK makes it return true and write the erased list back.
TEST_F(RestrictFormTest, ModalEditWritesBackOnlyOnReturn) {
    HandConditions hand = PatternHand(2);
    std::string name = "Mine";
    context.EditedSeat = West;
    // A zero-delay single-shot timer fires once the modal loop is running, which is the only way
    // to press buttons while Edit blocks.
    QTimer::singleShot(0, &form, [this] {
        form.UseCardsClick();
        form.CancelBtnClick();
    });
    EXPECT_FALSE(form.Edit(hand, name, context));
    EXPECT_TRUE(hand.UsesPatterns);
    EXPECT_EQ(name, "Mine");

    QTimer::singleShot(0, &form, [this] {
        form.EraseHandClick();
        form.ReturnBtnClick();
    });
    EXPECT_TRUE(form.Edit(hand, name, context));
    EXPECT_TRUE(form.PatternsChanged());
    EXPECT_EQ(hand.PatternStrings, std::vector<std::string>{std::string(DefaultPattern)});
}

// OK without edits accepts but reports no change and keeps the name, both for a pattern hand and
// for a cards hand.
TEST_F(RestrictFormTest, OpeningAndClosingUnchangedChangesNothing) {
    Open(PatternHand(2), "Mine");
    form.ReturnBtnClick();
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(form.PatternsChanged());
    EXPECT_EQ(form.DefinitionName(), "Mine");

    Open(CardsHand());
    form.ReturnBtnClick();
    EXPECT_EQ(accepted, 2);
    EXPECT_FALSE(form.PatternsChanged());
}

// Cutting North's clubs to two cards leaves 12 cards, so OK is refused with a message naming the
// seat. Refilling the suits to 13 cards, spades now 543 instead of 432, lets OK accept, and the
// different cards count as a change.
TEST_F(RestrictFormTest, UseCardsNeedsThirteenCards) {
    HandConditions hand = CardsHand();
    Open(hand, "", North);
    form.SuitEdit(club)->setText(QStringLiteral("87"));
    form.ReturnBtnClick();
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"North must have exactly 13 cards."}));
    form.SuitEdit(club)->setText(QStringLiteral("8765"));
    form.SuitEdit(diamond)->setText(QStringLiteral("JT9"));
    form.SuitEdit(heart)->setText(QStringLiteral("AKQ"));
    form.SuitEdit(spade)->setText(QStringLiteral("543"));
    form.ReturnBtnClick();
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(form.PatternsChanged());
}

// Keystrokes are uppercased, sorted high to low and a repeated K dropped: "akqj2k" becomes
// "AKQJ2". On a full suit a 14th keystroke is refused, the text stays as it was and one message is
// shown.
TEST_F(RestrictFormTest, TypedSuitsAreSortedAndLimitedToThirteen) {
    Open(CardsHand(), "", West);
    QLineEdit* spades = form.SuitEdit(spade);
    spades->clear();
    QTest::keyClicks(spades, QStringLiteral("akqj2k"));
    EXPECT_EQ(spades->text(), "AKQJ2");
    // The 14th keystroke is refused; the suit keeps its 13 cards.
    spades->setText(QStringLiteral("AKQJT98765432"));
    QTest::keyClicks(spades, QStringLiteral("x"));
    EXPECT_EQ(spades->text(), "AKQJT98765432");
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Only 13 cards allowed per suit!\n"
                                                        "14 cards were typed; the suit keeps its cards."}));
}

// The ten typed as it is printed, "10", is the T; a "1" that no "0"
// follows is no card, and the hint says how the ten is typed.
TEST_F(RestrictFormTest, TheTenTypedAsTenIsTheT) {
    Open(CardsHand(), "", West);
    QLineEdit* clubs = form.SuitEdit(club);
    clubs->clear();
    // The "1" of "10" is held until the "0" arrives and both become T: "a10" shows "AT".
    QTest::keyClicks(clubs, QStringLiteral("a10"));
    EXPECT_EQ(clubs->text(), "AT");
    // Twelve cards and the ten typed last: thirteen cards.
    clubs->clear();
    // Twelve cards plus a ten typed as "10" make exactly thirteen, so no limit message appears.
    QTest::keyClicks(clubs, QStringLiteral("AKQJ98765432"));
    QTest::keyClicks(clubs, QStringLiteral("10"));
    EXPECT_EQ(clubs->text(), "AKQJT98765432");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();

    const std::string hint = "\nCards are typed as A K Q J T 9 8 7 6 5 4 3 2: the ten is T.";
    QLineEdit* hearts = form.SuitEdit(heart);
    hearts->clear();
    // A "1" followed by another card is dropped with a message and the typing hint: "q1j" shows
    // "QJ".
    QTest::keyClicks(hearts, QStringLiteral("q1j"));
    EXPECT_EQ(hearts->text(), "QJ");
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"1 is an Illegal Card" + hint}));
    messages.shown.clear();
    // A "1" still waiting when the hand is kept is no card either.
    QLineEdit* spades = form.SuitEdit(spade);
    spades->clear();
    // A trailing "1" stays visible as typed ("K1") until OK, which drops it, shows the message and
    // stores only "K".
    QTest::keyClicks(spades, QStringLiteral("K1"));
    EXPECT_EQ(spades->text(), "K1");
    form.ReturnBtnClick();
    EXPECT_EQ(spades->text(), "K");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.front(), "1 is an Illegal Card" + hint);
    EXPECT_EQ(form.Conditions().UseCardsText[spade], "K");
}

// The Always field on the pattern page reads cards the same way: "ak10" passes without a message
// and shows as "AKT".
TEST_F(RestrictFormTest, AlwaysAndNeverDealReadTheTenTypedAsTen) {
    Open(PatternHand(1));
    QLineEdit* always = form.Page()->Edit(pf::Always + heart);
    Enter(always, QStringLiteral("ak10"));
    form.ReturnBtnClick();
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_EQ(always->text(), "AKT");
    EXPECT_EQ(accepted, 1);
}

// South with program type 0 forces cards mode, clears UsesPatterns and disables the patterns
// button even for a pattern hand; with program type 1 it opens in patterns mode.
TEST_F(RestrictFormTest, SouthOnLeadAlwaysUsesCards) {
    Open(PatternHand(2), "", South, 0);
    EXPECT_TRUE(form.CardsModeShown());
    EXPECT_FALSE(form.Conditions().UsesPatterns);
    EXPECT_FALSE(form.Button("UsePatBtn")->isEnabled());
    Open(PatternHand(2), "", South, 1);
    EXPECT_FALSE(form.CardsModeShown());
}

// After the only pattern is switched to kind 1, none is included, so OK is refused and the dialog
// stays open.
TEST_F(RestrictFormTest, EveryDefinitionNeedsAnIncludedPattern) {
    Open(PatternHand(1));
    form.Page()->KindButton(1)->click();
    form.ReturnBtnClick();
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Every definition must have at least one Included pattern"}));
}

// North's first pattern names a contract and the second does not; OK is refused because a contract
// must be on all of that hand's patterns or none.
TEST_F(RestrictFormTest, NorthsContractsOnSomeIncludedPatternsKeepTheWindowOpen) {
    HandConditions north;
    north.UsesPatterns = true;
    north.PatternStrings = {Pattern({{pf::Contract, "4HN"}}), Pattern({})};
    Open(north, "", North);
    form.ReturnBtnClick();
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{
                                  "If one pattern defines an invitational contract, all patterns for that hand must."}));
}

// The window colour follows the shown pattern's kind: kind 1 changes it, and moving to pattern 2,
// still of the first kind, changes it back.
TEST_F(RestrictFormTest, ExcludedPatternsColourTheWindow) {
    Open(PatternHand(2));
    EXPECT_EQ(form.palette().color(QPalette::Window), ColorFromBGR(0xDCB389));
    form.Page()->KindButton(1)->click();
    EXPECT_EQ(form.palette().color(QPalette::Window), ColorFromBGR(0x5D5DA1));
    form.NextBtnClick();
    EXPECT_EQ(form.palette().color(QPalette::Window), ColorFromBGR(0xDCB389));
}

// Entries made on the page reach a deal run: after OK and TakeResult, LoadHandPatterns parses the
// stored text into a tDealRecord. With Balanced set, spades read 2-4 with one allowance, the three
// Always hearts raise the heart minimum to 3, and the contract box gives MakeContractCode(3, NT,
// 0) by South.
TEST_F(RestrictFormTest, AHandDefinedHereLoadsForARun) {
    HandConditions north;
    north.UsesPatterns = true;
    north.PatternStrings = {std::string(DefaultPattern)};
    std::string name;
    Open(north, name, North);
    TPatternPage* page = form.Page();
    Enter(page->Edit(pf::HCP), QStringLiteral("15-17"));
    page->BalancedBox()->click();
    Enter(page->Edit(pf::Always + heart), QStringLiteral("kqa"));
    page->ContractBox()->SetLev(3);
    page->ContractBox()->SetTrp(NT);
    page->ContractBox()->SetDcl(South);
    form.ReturnBtnClick();
    ASSERT_EQ(accepted, 1);
    form.TakeResult(north, name);

    THands hand(North);
    Diagnostics problems;
    ASSERT_TRUE(LoadHandPatterns(north, hand, problems));
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(north.PatternCount, 1);
    const tDealRecord& r = north.Patterns[0];
    EXPECT_TRUE(r.Included);
    EXPECT_EQ(r.HCPMin, 15);
    EXPECT_EQ(r.HCPMax, 17);
    EXPECT_TRUE(r.Balanced);
    EXPECT_EQ(r.BalancedAllowances, 1);
    EXPECT_EQ(r.SuitLengths[spade], (std::array<int, 2>{2, 4}));
    EXPECT_EQ(r.SuitLengths[heart], (std::array<int, 2>{3, 4}));  // raised to the three Always cards
    EXPECT_EQ(r.PatContract, MakeContractCode(3, NT, 0));
    EXPECT_EQ(r.PatDeclarer, South);
    EXPECT_EQ(north.AlwaysCards.size(), 3u);
    EXPECT_EQ(name, "");
}

// Answers every Choose call with answer and records each mode it was asked for, so a test picks
// the name to read or save without a dialog.
class FakeChooser : public PatternLibraryChooser {
public:
    std::optional<std::string> answer;
    std::vector<Mode> modes;
    std::optional<std::string> Choose(Mode mode, std::string&) override {
        modes.push_back(mode);
        return answer;
    }
};

// Without Library and Chooser in the context the library menu is disabled. With both set, Read
// loads the list stored under "Strong" together with its name; cards mode disables the menu; back
// in patterns mode, Save writes the current list under "Copy", checked through a fresh tMyINIFile
// so the data must have reached the file.
TEST_F(RestrictFormTest, LibraryMenuNeedsTheLibraryDialog) {
    Open(PatternHand(2));
    EXPECT_FALSE(form.LibraryMenu()->isEnabled());

    test::TempDir dir;
    tMyINIFile library(dir.path() / "Library.INI");
    library.WriteList("Strong", {Numbered(15), Numbered(16)});
    FakeChooser chooser;
    chooser.answer = "Strong";
    context.Library = &library;
    context.Chooser = &chooser;
    // Reopened so Begin picks up the library and chooser now in the context.
    Open(PatternHand(3));
    EXPECT_TRUE(form.LibraryMenu()->isEnabled());
    form.ReadHandDefClick();
    EXPECT_EQ(form.Conditions().PatternStrings, (std::vector<std::string>{Numbered(15), Numbered(16)}));
    EXPECT_EQ(form.PatNameText(), "Strong");
    form.UseCardsClick();
    EXPECT_FALSE(form.LibraryMenu()->isEnabled());

    chooser.answer = "Copy";
    form.UsePatternBtn();
    form.SaveHandDefClick();
    EXPECT_EQ(tMyINIFile(dir.path() / "Library.INI").ReadList("Copy"), form.Conditions().PatternStrings);
    EXPECT_EQ(form.DefinitionName(), "Copy");
}

}  // namespace
}  // namespace vm
