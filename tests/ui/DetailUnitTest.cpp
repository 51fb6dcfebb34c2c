/*
 * Tests TDetailForm, a dialog whose grid shows the expected IMPs for each pair of trick counts, 0
 * to 13, of contract A in the columns and contract B in the rows. A cell shows the IMP difference
 * divided by the deal count to three decimals, and a single blank when that difference is zero.
 * Each test passes a DetailContext to Begin or Open. Changing a chooser box and calling its
 * BoxChange refills the table.
 */
#include "ui/dialogs/DetailUnit.h"

#include <QDir>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "engine/ContractCodes.h"
#include "engine/Scoring.h"
#include "ui/controls/BgrColor.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BidList.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

// Sets only the two contracts, the deal count and the vulnerability, which defaults to none.
DetailContext Context(int aLevel, int aStrain, int bLevel, int bStrain, std::int64_t deals, int vul = VulNone) {
    DetailContext context;
    context.ALevel = aLevel;
    context.AStrain = aStrain;
    context.BLevel = bLevel;
    context.BStrain = bStrain;
    context.DealCount = deals;
    context.CurrentVul = vul;
    return context;
}

// The cell of a tricks in contract A and b tricks in contract B.
QString Cell(const TDetailForm& form, int a, int b) { return form.Grid()->Cells(a + 1, b + 1); }

// The fixture reuses one form per test and closes it in TearDown.
class DetailFormTest : public ::testing::Test {
protected:
    // Begin loads the context before the form is shown.
    void Show(const DetailContext& context) {
        form.Begin(context);
        form.show();
    }
    void TearDown() override { form.close(); }
    TDetailForm form;
};

TEST_F(DetailFormTest, GameAgainstThreeNoTrump) {
    Show(Context(4, spade, 3, NT, 200));
    // 1 IMP over 200 deals is 1 / 200 = 0.005.
    EXPECT_EQ(Cell(form, 10, 9), "0.005");   // 420 - 400: 1 IMP
    EXPECT_EQ(Cell(form, 9, 9), "-0.050");   // -50 - 400: -10 IMPs
    EXPECT_EQ(Cell(form, 13, 13), " ");      // 510 - 520: below 20 points
    EXPECT_EQ(form.AllIMPsHeader()->Caption(), "Expected IMPS Won: 4!S  vs. 3!N");
    EXPECT_EQ(form.ALabel()->Caption(), "A Contract    4!S");
    // Row 0 and column 0 hold the trick numbers 0 to 13 under a corner title.
    EXPECT_EQ(form.Grid()->Cells(0, 0), QStringLiteral("↓Tricks→"));
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(form.Grid()->Cells(i + 1, 0), QString::number(i));
        EXPECT_EQ(form.Grid()->Cells(0, i + 1), QString::number(i));
    }
}

TEST_F(DetailFormTest, NoDealsShowsOnlyTheTrickNumbers) {
    Show(Context(4, spade, 3, NT, 200));
    ASSERT_EQ(Cell(form, 10, 9), "0.005");
    form.close();
    // The form just filled with 200 deals is shown again with none: every cell is cleared, while
    // the trick numbers and the header remain.
    Show(Context(4, spade, 3, NT, 0));
    for (int b = 0; b < 14; ++b)
        for (int a = 0; a < 14; ++a) ASSERT_EQ(Cell(form, a, b), "") << a << " " << b;
    EXPECT_EQ(form.Grid()->Cells(0, 14), "13");
    EXPECT_EQ(form.Grid()->Cells(14, 0), "13");
    EXPECT_EQ(form.AllIMPsHeader()->Caption(), "Expected IMPS Won: 4!S  vs. 3!N");
}

TEST_F(DetailFormTest, DeclarersAndVulnerabilityOfTheDialogsChoosers) {
    // Contract B is vulnerable here, as its score is computed below, while A is not.
    Show(Context(4, heart, 5, diamond, 10, VulEW));
    // The declarers stay as chosen in the dialog: B moves to East.
    form.CBB()->DeclarerList()->setCurrentIndex(East);
    // BoxChange makes the form take up East as B's declarer and refill the table.
    form.CBB()->BoxChange();
    for (int b : {0, 8, 11, 13})
        for (int a : {0, 9, 10, 12}) {
            const int scoreA = ContractScore(MakeContractCode(4, heart, 0), North, a, false);
            const int scoreB = ContractScore(MakeContractCode(5, diamond, 0), East, b, true);
            const int imps = PointsToIMPs(scoreA - scoreB);
            // Zero IMPs show as a single blank; otherwise IMPs over 10 deals, to three decimals.
            const QString expected = imps == 0 ? QStringLiteral(" ") : QString::number(imps / 10.0, 'f', 3);
            EXPECT_EQ(Cell(form, a, b), expected) << a << " " << b;
        }
    EXPECT_EQ(form.AllIMPsHeader()->Caption(), "Expected IMPS Won: 4!H  vs. 5!D");
}

TEST_F(DetailFormTest, ChangingAChooserRefillsTheTable) {
    Show(Context(4, spade, 3, NT, 200));
    form.CBA()->LevelList()->setCurrentIndex(3);
    form.CBA()->StrainList()->setCurrentIndex(NT);
    form.CBA()->BoxChange();
    // With 3NT on both sides, 9 tricks each score the same, so the cell is blank.
    EXPECT_EQ(Cell(form, 9, 9), " ");  // the same contract on both sides
    EXPECT_EQ(form.ALabel()->Caption(), "A Contract    3!N");
}

TEST_F(DetailFormTest, NumbersIgnoreTheLocaleAndLeaveItAlone) {
    const QLocale before;
    // The German locale uses a decimal comma, so a cell that followed the locale would read
    // "-0,050".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Show(Context(4, spade, 3, NT, 200));
    EXPECT_EQ(Cell(form, 9, 9), "-0.050");
    // Showing the form leaves the process's default locale unchanged.
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    QLocale::setDefault(before);
}

TEST_F(DetailFormTest, CellFormats) {
    Show(Context(4, spade, 3, NT, 200));
    TFormatOptions data;
    // A data cell is aligned with kind 3.
    form.GridGetCellFormat(*form.Grid(), 3, 4, {}, data);
    EXPECT_EQ(data.Alignment, 3);
    // Both title row and title column cells use alignment kind 2 and a bold 11-point font.
    for (auto [col, row] : {std::pair{0, 0}, std::pair{5, 0}, std::pair{0, 7}}) {
        TFormatOptions title;
        form.GridGetCellFormat(*form.Grid(), col, row, {}, title);
        EXPECT_EQ(title.Alignment, 2);
        EXPECT_TRUE(title.Font.bold());
        EXPECT_EQ(title.Font.pointSize(), 11);
    }
}

TEST_F(DetailFormTest, ContractBRunsUpTheLeftSide) {
    struct Case {
        int level, strain;
        std::vector<TDetailForm::Piece> pieces;
    };
    const QColor black = Qt::black;
    // Each piece has its own colour: the level and label in black, the strain symbol in its suit's
    // colour. Level 0 gives only two pieces, with "--" in place of the contract.
    const std::vector<Case> cases{
        {3, NT, {{"B Contract    3", black}, {"NT", ColorFromBGR(0x800000)}, {"", black}}},
        {4, heart, {{"B Contract    4", black}, {QStringLiteral("♥"), ColorFromBGR(0x0000FF)}, {"", black}}},
        {2, club, {{"B Contract    2", black}, {QStringLiteral("♣"), black}, {"", black}}},
        {0, club, {{"B Contract    ", black}, {"--", ColorFromBGR(0x800000)}}},
    };
    for (const Case& c : cases) {
        Show(Context(1, club, c.level, c.strain, 5));
        const auto pieces = form.BLabelPieces();
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.level;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, c.pieces[i].text) << c.level << " " << i;
            EXPECT_EQ(pieces[i].color, c.pieces[i].color) << c.level << " " << i;
        }
        // Closing before the next case lets Show start again from Begin.
        form.close();
    }
}

TEST_F(DetailFormTest, ReturnClosesWithOK) {
    // The zero-delay timer fires once Open's event loop is running, and clicks Return inside the
    // open dialog.
    QTimer::singleShot(0, &form, [this] { QTest::mouseClick(form.ReturnBtn(), Qt::LeftButton); });
    EXPECT_EQ(form.Open(Context(4, spade, 3, NT, 200)), QDialog::Accepted);
}

TEST_F(DetailFormTest, Screenshot) {
    Show(Context(4, spade, 3, NT, 200));
    // Creates the output directory if it does not exist yet, so the save can succeed.
    QDir().mkpath(QStringLiteral("screenshots"));
    EXPECT_TRUE(form.grab().save(QStringLiteral("screenshots/DetailForm.png")));
}

}  // namespace
}  // namespace vm
