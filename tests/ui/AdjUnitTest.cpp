#include "ui/dialogs/AdjUnit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vm {
namespace {

// The options file's form of the values: decimals joined by ",".
std::string TextOf(const AdjustmentValues& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

class AdjFormTest : public ::testing::Test {
protected:
    AdjFormTest() { form.SetAdjScreen(Rect{557, 58, 1362, 696}); }
    void Open() { form.Begin(values, text); }

    TAdjForm form{&TextOf};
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
    // Whatever is no integer counts 0; numbers beyond the limit are held to it.
    const std::vector<Case> cases{{0, "7", 7},        {5, "x", 0},          {20, "", 0},
                                  {21, "2.5", 0},     {12, " -3 ", -3},     {13, "123456", kAdjustmentLimit},
                                  {14, "-99999", -kAdjustmentLimit}};
    Open();
    for (const Case& c : cases) form.ValueEdit(c.index)->setText(c.entry);
    form.OtherCheck(4)->setChecked(true);
    form.TotalItem(0)->setChecked(false);
    form.OkBtnClick();
    for (const Case& c : cases) EXPECT_EQ(values[static_cast<std::size_t>(c.index)], c.stored) << c.entry.toStdString();
    EXPECT_EQ(values[AdjFlatShape], 1);
    EXPECT_EQ(values[AdjIncludeHCP], 0);
    EXPECT_EQ(text, TextOf(values));
    EXPECT_TRUE(form.AdjustmentsChanged());
}

TEST_F(AdjFormTest, TypingStaysWithinTheLimit) {
    Open();
    QLineEdit* edit = form.ValueEdit(10);
    edit->clear();
    QTest::keyClicks(edit, "x99999");
    EXPECT_EQ(edit->text(), "9999");
    form.OkBtnClick();
    EXPECT_EQ(values[10], 9999);
}

TEST_F(AdjFormTest, TypingTakesNoThousandsSeparator) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TAdjForm german(&TextOf);
    QLocale::setDefault(before);
    german.Begin(values, text);
    QLineEdit* edit = german.ValueEdit(11);
    edit->clear();
    QTest::keyClicks(edit, "1.2,5");
    EXPECT_EQ(edit->text(), "125");
    german.OkBtnClick();
    EXPECT_EQ(values[11], 125);
}

TEST_F(AdjFormTest, CheckValuesOtherThanOneReadAsOff) {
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
    for (int hidden : {28, 31, 32}) EXPECT_EQ(values[static_cast<std::size_t>(hidden)], 1) << hidden;
    EXPECT_TRUE(form.AdjustmentsChanged());
}

TEST_F(AdjFormTest, SetDefaultsStaysAfterCancel) {
    values[0] = 9;
    text = TextOf(values);
    Open();
    form.DefaultBtnClick();
    EXPECT_EQ(form.ValueEdit(0)->text(), "3");
    form.CancelBtnClick();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(values, kDefaultAdjustments);
    EXPECT_EQ(text, kDefaultAdjustmentsText);
    EXPECT_TRUE(form.AdjustmentsChanged());

    // Defaults over defaults change nothing.
    Open();
    form.DefaultBtnClick();
    form.CancelBtnClick();
    EXPECT_FALSE(form.AdjustmentsChanged());
}

TEST_F(AdjFormTest, TheCloseBoxKeepsTheValuesOfTheShowing) {
    form.show();
    Open();
    form.ValueEdit(0)->setText("8");
    form.OtherCheck(2)->setChecked(true);
    form.close();
    EXPECT_EQ(values, kDefaultAdjustments);
    EXPECT_EQ(text, kDefaultAdjustmentsText);
    EXPECT_FALSE(form.AdjustmentsChanged());

    values[1] = 5;
    text = TextOf(values);
    form.show();
    Open();
    form.ValueEdit(0)->setText("8");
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
    form.Begin(values, text, german);
    EXPECT_EQ(form.TotalItem(0)->text(), "Figurenpunkte");
    EXPECT_EQ(form.TotalItem(2)->text(), QStringLiteral("Längenpunkte - Farbe"));
    EXPECT_EQ(form.TotalItem(1)->text(), "Long Points - NT");
    EXPECT_FALSE(form.TotalItem(0)->isChecked());
    EXPECT_TRUE(form.TotalItem(2)->isChecked());
}

TEST_F(AdjFormTest, EditRunsModallyAndKeepsItsBounds) {
    QTimer::singleShot(0, &form, [this] {
        form.ValueEdit(22)->setText("1");
        form.OkBtnClick();
    });
    EXPECT_TRUE(form.Edit(values, text));
    EXPECT_EQ(values[22], 1);
    const QRect g = form.geometry();
    EXPECT_EQ(form.AdjScreen(), (Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()}));
}

}  // namespace
}  // namespace vm
