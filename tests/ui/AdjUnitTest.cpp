/*
 * Tests the adjustments dialog. Each test opens the form with Begin on a copy of the default
 * values and their text, changes entries, checks or total items, and presses OK, Cancel, Defaults
 * or the close box. It then checks the values, their text, AdjustmentsChanged and any message
 * RecordingMessages caught. TextOf is handed to the form as its way of turning values into that
 * text.
 */
#include "ui/dialogs/AdjUnit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/RecordingMessages.h"

namespace vm {
namespace {

// The options file's form of the values: decimals joined by ",".
std::string TextOf(const AdjustmentValues& values) {
    std::string text;
    // Values 3, 2 and 1 give "3,2,1", with no comma after the last.
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

class AdjFormTest : public ::testing::Test {
protected:
    // The screen rectangle is set before any showing. EditRunsModallyAndKeepsItsBounds checks that
    // it later follows the window's geometry.
    AdjFormTest() { form.SetAdjScreen(Rect{557, 58, 1362, 696}); }
    void Open() { form.Begin(values, text); }

    test::RecordingMessages messages;
    // Members are built in declaration order, so messages exists before the form that is given it.
    TAdjForm form{&TextOf, messages};
    AdjustmentValues values = kDefaultAdjustments;
    std::string text{kDefaultAdjustmentsText};
};

TEST_F(AdjFormTest, ShowsTheDefaults) {
    Open();
    EXPECT_EQ(form.ValueEdit(0)->text(), "3");
    EXPECT_EQ(form.ValueEdit(1)->text(), "2");
    EXPECT_EQ(form.ValueEdit(2)->text(), "1");
    EXPECT_EQ(form.ValueEdit(6)->text(), "-1");
    EXPECT_EQ(form.ValueEdit(20)->text(), "4");
    for (int i = 0; i < TAdjForm::kOtherChecks; ++i) EXPECT_FALSE(form.OtherCheck(i)->isChecked()) << i;
    // In the defaults, every total item but index 2 is checked.
    for (int i = 0; i < TAdjForm::kTotalItems; ++i) EXPECT_EQ(form.TotalItem(i)->isChecked(), i != 2) << i;
    EXPECT_EQ(form.TotalItem(2)->text(), "Long Points - Suit");
    EXPECT_EQ(form.ValueEdit(3)->maxLength(), 3);
    for (int i : {5, 8, 9}) EXPECT_FALSE(form.OtherCheck(i)->isVisibleTo(&form)) << i;
    EXPECT_FALSE(form.OtherCheck(5)->isEnabled());
}

TEST_F(AdjFormTest, OkWithoutChangesChangesNothing) {
    Open();
    form.OkBtnClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(values, kDefaultAdjustments);
    EXPECT_EQ(text, kDefaultAdjustmentsText);
    EXPECT_FALSE(form.AdjustmentsChanged());
}

TEST_F(AdjFormTest, OkTakesEveryEntry) {
    struct Case {
        int index;
        QString entry;
        int stored;
    };
    // Spaces around " -3 " are accepted, "9999" is stored as kAdjustmentLimit, and -9999 is stored
    // as typed.
    const std::vector<Case> cases{{0, "7", 7}, {12, " -3 ", -3}, {13, "9999", kAdjustmentLimit}, {14, "-9999", -9999}};
    Open();
    for (const Case& c : cases) form.ValueEdit(c.index)->setText(c.entry);
    form.OtherCheck(4)->setChecked(true);
    form.TotalItem(0)->setChecked(false);
    form.OkBtnClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.shown.empty());
    for (const Case& c : cases) EXPECT_EQ(values[static_cast<std::size_t>(c.index)], c.stored) << c.entry.toStdString();
    // Checking OtherCheck(4) stores 1 in AdjFlatShape, and unchecking TotalItem(0) stores 0 in
    // AdjIncludeHCP.
    EXPECT_EQ(values[AdjFlatShape], 1);
    EXPECT_EQ(values[AdjIncludeHCP], 0);
    // After OK the text is rebuilt from the new values.
    EXPECT_EQ(text, TextOf(values));
    EXPECT_TRUE(form.AdjustmentsChanged());
}

// An entry that is no whole number within the limit (typed, as a decimal
// is, or left so: empty, a lone minus) stores nothing: OK names each such
// entry by its frame and caption, the window stays open on the first, and
// every value stays as it was until they are mended.
TEST_F(AdjFormTest, OkNamesEntriesThatAreNoWholeNumbersAndKeepsEveryValue) {
    Open();
    form.show();
    form.ValueEdit(0)->setText("7");
    form.ValueEdit(5)->setText("x");
    form.ValueEdit(20)->clear();
    // keyClicks types through the edit's input rules, leaving a lone minus as an entry that is no
    // number yet.
    QTest::keyClicks(form.ValueEdit(20), "-");
    form.ValueEdit(21)->clear();
    QTest::keyClicks(form.ValueEdit(21), "2.5");
    EXPECT_EQ(form.ValueEdit(21)->text(), "2.5") << "the point is not dropped";
    form.ValueEdit(12)->clear();
    // setText skips the typing limit, so 123456 reaches OK.
    form.ValueEdit(13)->setText("123456");
    form.OtherCheck(4)->setChecked(true);
    form.OkBtnClick();
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    // One message names the five entries in index order (5, 12, 13, 20, 21). Index 0, though
    // valid, is not stored either.
    EXPECT_EQ(messages.shown[0],
              "These entries are not whole numbers from -9999 to 9999; every value stays as it was until they are "
              "mended:\n"
              "Dummy Points with 4+ trump, Doubleton: x\n"
              "Honor adjustments, Doubleton AJ: \n"
              "Honor adjustments, Doubleton KQ: 123456\n"
              "Declarer Points, Void: -\n"
              "Declarer Points, Singleton: 2.5");
    // Focus goes to the first named entry, index 5.
    EXPECT_EQ(form.focusWidget(), form.ValueEdit(5));
    EXPECT_EQ(values, kDefaultAdjustments);
    EXPECT_EQ(text, kDefaultAdjustmentsText);

    // Closed without mending: nothing changed.
    form.CancelBtnClick();
    EXPECT_EQ(values, kDefaultAdjustments);
    EXPECT_FALSE(form.AdjustmentsChanged());

    // Mended, every entry is taken.
    Open();
    // Begin refills every entry from the unchanged values, so the earlier bad entries are back to
    // defaults and only these two need setting.
    form.ValueEdit(0)->setText("7");
    form.ValueEdit(21)->setText("3");
    messages.shown.clear();
    form.OkBtnClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(values[0], 7);
    EXPECT_EQ(values[21], 3);
    EXPECT_TRUE(form.AdjustmentsChanged());
}

TEST_F(AdjFormTest, TypingStaysWithinTheLimit) {
    Open();
    QLineEdit* edit = form.ValueEdit(10);
    edit->clear();
    // The typed "x" is refused, and so is the fifth 9, leaving 9999 within the limit.
    QTest::keyClicks(edit, "x99999");
    EXPECT_EQ(edit->text(), "9999");
    form.OkBtnClick();
    EXPECT_EQ(values[10], 9999);
}

// Whatever the user's locale, "." and "," are no thousands separators:
// a number typed with one is no whole number, which OK names (a separator
// dropped would turn 1.25 into 125 without a word).
TEST_F(AdjFormTest, TypingTakesNoThousandsSeparator) {
    const QLocale before;
    // Only this form is built under the German default. The default is restored at once, so the
    // rest of the test, and later tests, run as before.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TAdjForm german(&TextOf, messages);
    QLocale::setDefault(before);
    german.Begin(values, text);
    QLineEdit* edit = german.ValueEdit(11);
    edit->clear();
    QTest::keyClicks(edit, "1.2,5");
    // Of "1.2,5", the comma is dropped and the point kept, so OK sees no whole number.
    EXPECT_EQ(edit->text(), "1.25");
    german.OkBtnClick();
    EXPECT_NE(german.result(), QDialog::Accepted);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("Doubleton AQ: 1.25"), std::string::npos) << messages.shown[0];
    // The rejected entry leaves its value as it was.
    EXPECT_EQ(values[11], kDefaultAdjustments[11]);
}

TEST_F(AdjFormTest, CheckValuesOtherThanOneReadAsOff) {
    // Values other than 1 show unchecked and are written back as 0 on OK, which counts as a
    // change.
    values[AdjNoAce] = 2;
    values[AdjFourAces] = -1;
    for (int hidden : {28, 31, 32}) values[static_cast<std::size_t>(hidden)] = 1;
    text = TextOf(values);
    Open();
    EXPECT_FALSE(form.OtherCheck(0)->isChecked());
    EXPECT_FALSE(form.OtherCheck(1)->isChecked());
    form.OkBtnClick();
    EXPECT_EQ(values[AdjNoAce], 0);
    EXPECT_EQ(values[AdjFourAces], 0);
    // Indices 28, 31 and 32 keep their 1 through OK.
    for (int hidden : {28, 31, 32}) EXPECT_EQ(values[static_cast<std::size_t>(hidden)], 1) << hidden;
    EXPECT_TRUE(form.AdjustmentsChanged());
}

TEST_F(AdjFormTest, SetDefaultsStaysAfterCancel) {
    values[0] = 9;
    text = TextOf(values);
    Open();
    // Defaults takes effect at once: Cancel still leaves the default values and reports a change.
    form.DefaultBtnClick();
    EXPECT_EQ(form.ValueEdit(0)->text(), "3");
    form.CancelBtnClick();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(values, kDefaultAdjustments);
    EXPECT_EQ(text, kDefaultAdjustmentsText);
    EXPECT_TRUE(form.AdjustmentsChanged());

    // Defaults over defaults change nothing.
    Open();
    // With the values already at their defaults, Defaults changes nothing.
    form.DefaultBtnClick();
    form.CancelBtnClick();
    EXPECT_FALSE(form.AdjustmentsChanged());
}

TEST_F(AdjFormTest, TheCloseBoxKeepsTheValuesOfTheShowing) {
    form.show();
    Open();
    form.ValueEdit(0)->setText("8");
    form.OtherCheck(2)->setChecked(true);
    // The close box keeps the values as they stood at this showing: typed entries and checks are
    // dropped.
    form.close();
    EXPECT_EQ(values, kDefaultAdjustments);
    EXPECT_EQ(text, kDefaultAdjustmentsText);
    EXPECT_FALSE(form.AdjustmentsChanged());

    values[1] = 5;
    text = TextOf(values);
    form.show();
    Open();
    form.ValueEdit(0)->setText("8");
    // A Defaults press before the close box still stands, so values[1], set to 5, goes back to its
    // default.
    form.DefaultBtnClick();
    form.close();
    EXPECT_EQ(values, kDefaultAdjustments);
    EXPECT_TRUE(form.AdjustmentsChanged());
}

TEST_F(AdjFormTest, TotalItemsFollowTheLanguageOfEachShowing) {
    TotalPointTexts german;
    german.items[0] = "Figurenpunkte";
    german.items[2] = "Längenpunkte - Farbe";
    values[AdjLengthInSuit] = 1;
    values[AdjIncludeHCP] = 0;
    text = TextOf(values);
    // Items without a translation, such as index 1, keep their English caption.
    form.Begin(values, text, german);
    EXPECT_EQ(form.TotalItem(0)->text(), "Figurenpunkte");
    EXPECT_EQ(form.TotalItem(2)->text(), QStringLiteral("Längenpunkte - Farbe"));
    EXPECT_EQ(form.TotalItem(1)->text(), "Long Points - NT");
    // AdjIncludeHCP at 0 unchecks item 0, and AdjLengthInSuit at 1 checks item 2.
    EXPECT_FALSE(form.TotalItem(0)->isChecked());
    EXPECT_TRUE(form.TotalItem(2)->isChecked());
}

TEST_F(AdjFormTest, EditRunsModallyAndKeepsItsBounds) {
    // The timer fires inside Edit's modal loop, which is then ended by OK.
    QTimer::singleShot(0, &form, [this] {
        form.ValueEdit(22)->setText("1");
        form.OkBtnClick();
    });
    EXPECT_TRUE(form.Edit(values, text));
    EXPECT_EQ(values[22], 1);
    const QRect g = form.geometry();
    // AdjScreen keeps right and bottom as left plus width and top plus height.
    EXPECT_EQ(form.AdjScreen(), (Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()}));
}

}  // namespace
}  // namespace vm
