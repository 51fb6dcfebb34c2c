/*
 * Tests the About dialog: its labels before Begin, the English translator grid, and a German
 * context that relabels titles and language names while keeping each translator. Also tests that
 * Return accepts and takes a screenshot.
 */
#include "ui/dialogs/Aboutunit.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

// The six names come in the same order as the English list, so index 3, German, is grid row 4.
AboutContext German() {
    AboutContext context;
    context.LanguageNames = {QStringLiteral("Chinesisch"), QStringLiteral("Niederländisch"),
                             QStringLiteral("Englisch"),   QStringLiteral("Deutsch"),
                             QStringLiteral("Italienisch"), QStringLiteral("Schwedisch")};
    context.VersionWord = QStringLiteral("Fassung");
    context.LanguageTitle = QStringLiteral("Sprache");
    context.TranslatedByTitle = QStringLiteral("Übersetzt von");
    return context;
}

class AboutTest : public ::testing::Test {
protected:
    // Begin runs before show, so the window first appears with the context's labels.
    void Show(const AboutContext& context) {
        about.Begin(context);
        about.show();
    }
    // Closing in TearDown keeps a window from outliving its test.
    void TearDown() override { about.close(); }
    TAbout about;
};

TEST_F(AboutTest, BeforeTheFirstShowing) {
    EXPECT_EQ(about.windowTitle(), "About Vellomar");
    EXPECT_EQ(about.Header1()->text(), "Vellomar");
    EXPECT_EQ(about.VersionLab()->text(), "Version -");
}

TEST_F(AboutTest, EnglishShowing) {
    Show(AboutContext{});
    EXPECT_EQ(about.VersionLab()->text(), "Version ~ 4.07");
    const TBridgeGrid* trans = about.Trans();
    // Seven rows: a title row above the six languages. Column 0 holds languages and column 1
    // translators, with Cells taking the column first.
    ASSERT_EQ(trans->RowCount(), 7);
    ASSERT_EQ(trans->ColCount(), 2);
    EXPECT_EQ(trans->Cells(0, 0), "Language");
    EXPECT_EQ(trans->Cells(1, 0), "Translated by");
    const QStringList languages{"Chinese", "Dutch", "English", "German", "Italian", "Swedish"};
    for (int r = 0; r < kMenuLanguageCount; ++r) {
        EXPECT_EQ(trans->Cells(0, r + 1), languages[r]);
        EXPECT_EQ(trans->Cells(1, r + 1), TAbout::Translators()[static_cast<std::size_t>(r)]);
        EXPECT_FALSE(trans->Cells(1, r + 1).isEmpty());
    }
    EXPECT_FALSE(trans->isEnabled());
}

TEST_F(AboutTest, NextShowingFollowsTheInterfaceLanguage) {
    Show(AboutContext{});
    // Column 1, row 4 is German's translator, kept to compare after the German showing.
    const QString translator = about.Trans()->Cells(1, 4);
    about.close();
    Show(German());
    EXPECT_EQ(about.VersionLab()->text(), "Fassung ~ 4.07");
    EXPECT_EQ(about.Trans()->Cells(0, 0), "Sprache");
    EXPECT_EQ(about.Trans()->Cells(1, 0), QStringLiteral("Übersetzt von"));
    EXPECT_EQ(about.Trans()->Cells(0, 4), "Deutsch");
    EXPECT_EQ(about.Trans()->Cells(1, 4), translator);
    EXPECT_EQ(about.TranslatorTable()[3][0], "Deutsch");
    EXPECT_EQ(about.TranslatorTable()[3][1], translator);
}

TEST_F(AboutTest, ReturnClosesWithOK) {
    // A zero-delay timer fires once Open's modal loop runs, clicking Return from inside it.
    QTimer::singleShot(0, &about, [this] { QTest::mouseClick(about.ReturnBtn(), Qt::LeftButton); });
    EXPECT_EQ(about.Open(AboutContext{}), QDialog::Accepted);
}

TEST_F(AboutTest, Screenshot) {
    Show(AboutContext{});
    // The folder is made relative to the working directory before the image is saved there.
    QDir().mkpath(QStringLiteral("screenshots"));
    EXPECT_TRUE(about.grab().save(QStringLiteral("screenshots/About.png")));
}

}  // namespace
}  // namespace vm
