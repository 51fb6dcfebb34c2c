/*
 * Drives the deal preview dialog against a small database of rotated deals and checks what its two
 * grids show. Begin fills either the all-hands grid or the one-seat grid from the context's
 * database and the saved settings. The Show group switches seat, the Sort group picks how suit
 * columns order, and each title click sorts a column and flips the direction for the next click.
 * FormClose and Preview write the seat, column, direction and window rectangle back into the
 * settings, so one opening's settings feed the next. The fixture's context points at the fixture's
 * own database, conditions and adjustments.
 */
#include "ui/dialogs/PreVueUnit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"
#include "ui/dialogs/PreviewModel.h"

namespace vm {
namespace {

// RotatedDeal deals these four hands round the table; hand 0 holds 12 HCP, hand 1 holds 20, hand 2
// holds 8 and hand 3 holds 0, the numbers the HCP columns below expect.
const std::array<std::string, 4> kHands{"AK32.K5432.2.Q32", "QJ4.AQ.AKQJ.J654", "T98.JT9.T9876.AK",
                                        "765.876.543.T987"};

// Builds a deal in the N: form with hand k for North and the next hands, wrapping modulo 4, for
// East, South and West; k = 1 gives North hand 1, East hand 2, South hand 3 and West hand 0.
// Spaces go only between hands, with none after West.
std::string RotatedDeal(int k) {
    std::string deal = "N:";
    for (int i = 0; i < 4; ++i) deal += kHands[static_cast<std::size_t>((k + i) % 4)] + (i < 3 ? " " : "");
    return deal;
}

// Reads one grid column as text from row 1 down, skipping row 0, which holds the titles; a grid
// with only its title row gives an empty vector.
std::vector<std::string> Column(const TBridgeGrid& grid, int col) {
    std::vector<std::string> texts;
    for (int r = 1; r < grid.RowCount(); ++r) texts.push_back(grid.Cells(col, r).toStdString());
    return texts;
}

class PreVueFormTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so dir and msgs exist before db opens its file in
    // the test folder and reports to msgs.
    PreVueFormTest() : db((dir / "preview.sql").string(), false, msgs) {
        context.Database = &db;
        context.Conditions = &conditions;
        context.Adjustments = &adjustments;
    }

    // Deals 1 to 4: North holds hand 0, 1, 2, 3 in turn.
    void storeFour() {
        // Each deal gets its Deal tag and its game row under IDs 1 to 4, and a single Commit
        // follows the loop; an ASSERT failing here returns only from this helper, though gtest
        // still marks the test failed.
        for (int k = 0; k < 4; ++k) {
            TFillRecord rec(msgs);
            const std::string id = std::to_string(k + 1);
            ASSERT_TRUE(db.StoreTag(id, "Deal", rec, RotatedDeal(k)));
            ASSERT_TRUE(db.WriteGameRow(id, rec, true));
        }
        ASSERT_TRUE(db.Commit());
    }

    test::TempDir dir;
    test::RecordingMessages msgs;
    TBDB db;
    SeatConditions conditions{};
    AdjustmentValues adjustments = kDefaultAdjustments;
    PreviewContext context;
    PreviewSettings settings;
    TPreVueForm form;
};

TEST_F(PreVueFormTest, AllHandsByIDOnOpening) {
    storeFour();
    form.Begin(context, settings);
    TBridgeGrid* grid = form.GridAll();
    EXPECT_TRUE(grid->isVisibleTo(&form));
    EXPECT_FALSE(form.GridOne()->isVisibleTo(&form));
    ASSERT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->ColCount(), 18);
    // Titles name seat then suit: column 2 is North's spades, and four columns per seat run on to
    // column 17, West's clubs, so there are 2 + 16 = 18 columns.
    EXPECT_EQ(grid->Cells(2, 0), QStringLiteral("N !S"));
    EXPECT_EQ(grid->Cells(17, 0), QStringLiteral("W !C"));
    // Column 0 holds the deal IDs, while column 1 counts the rows and stays 1 to 4 whatever the
    // sort, as later tests show.
    EXPECT_EQ(Column(*grid, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Column(*grid, 1), (std::vector<std::string>{"1", "2", "3", "4"}));
    // Column 5 is North's clubs, taken from hands 0 to 3 in deal order.
    EXPECT_EQ(Column(*grid, 5), (std::vector<std::string>{"Q32", "J654", "AK", "T987"}));
    EXPECT_EQ(grid->Cells(6, 1), QStringLiteral("QJ4"));  // East's spades of deal 1
    // The opening sort went up; the next goes down.
    EXPECT_FALSE(form.Settings().PreviewUp);
    // Checked ID 4 is the All 4 button; IDs 0 to 3 are the seats, starting with North.
    EXPECT_EQ(form.ShowRG()->checkedId(), 4);
    EXPECT_EQ(form.ShowRG()->button(0)->text(), QStringLiteral("North"));
    EXPECT_EQ(form.ShowRG()->button(4)->text(), QStringLiteral("All 4"));
    EXPECT_EQ(form.SortRG()->button(1)->text(), QStringLiteral("Rank"));
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(PreVueFormTest, SuitColumnsSortByRankOrByLength) {
    storeFour();
    // sort is the PreviewSort value (1 is the Rank button), and up is the column's order after an
    // upward sort.
    struct Case {
        int sort;
        std::vector<std::string> up;
    } cases[] = {
        // Ace highest, then king, queen, jack, then ten and the digits.
        {1, {"T987", "J654", "Q32", "AK"}},
        {0, {"AK", "Q32", "T987", "J654"}},
    };
    // By length the clubs run 2, 3, 4 and 4 cards: AK, then Q32, then the two four-card holdings.
    for (const Case& c : cases) {
        settings.PreviewSort = c.sort;
        // Each pass reopens the same form after the previous pass's FormClose.
        form.Begin(context, settings);
        TBridgeGrid& grid = *form.GridAll();
        grid.TitleClick(5);  // the opening sort went up: this one goes down
        grid.TitleClick(5);
        EXPECT_EQ(Column(grid, 5), c.up) << c.sort;
        // Sorting moves the deals but not the counting column 1.
        EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"1", "2", "3", "4"}));
        grid.TitleClick(5);
        std::vector<std::string> down(c.up.rbegin(), c.up.rend());
        EXPECT_EQ(Column(grid, 5), down) << c.sort;
        // The clicked column is kept in the settings as the next opening's sort column.
        EXPECT_EQ(form.Settings().PreviewCol, 5);
        form.FormClose();
    }
}

TEST_F(PreVueFormTest, DirectionCarriesOverFromOneOpeningToTheNext) {
    storeFour();
    form.Begin(context, settings);
    form.FormClose();
    // Copying the settings back stands for the caller saving them between openings; after
    // FormClose, PreviewUp holds the direction last used, while during an opening it held the next
    // click's direction.
    settings = form.Settings();
    EXPECT_TRUE(settings.PreviewUp);
    // Without a click in between both openings sort up.
    form.Begin(context, settings);
    EXPECT_EQ(Column(*form.GridAll(), 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    form.GridAll()->TitleClick(0);
    EXPECT_EQ(Column(*form.GridAll(), 0), (std::vector<std::string>{"4", "3", "2", "1"}));
    form.FormClose();
    settings = form.Settings();
    EXPECT_FALSE(settings.PreviewUp);
    // One click between: the next opening sorts down.
    form.Begin(context, settings);
    EXPECT_EQ(Column(*form.GridAll(), 0), (std::vector<std::string>{"4", "3", "2", "1"}));
}

TEST_F(PreVueFormTest, OneSeatWithEvaluationsSortedAsNumbers) {
    storeFour();
    // Suits by rank: the evaluation columns must still sort as numbers.
    settings.PreviewSort = 1;
    form.Begin(context, settings);
    // South's button is found by its enum value, which is the seat's ID in the Show group.
    form.ShowRG()->button(South)->click();
    TBridgeGrid& grid = *form.GridOne();
    EXPECT_TRUE(grid.isVisibleTo(&form));
    EXPECT_FALSE(form.GridAll()->isVisibleTo(&form));
    ASSERT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.Cells(2, 0), QStringLiteral("S !S"));
    EXPECT_EQ(grid.Cells(6, 0), QStringLiteral("HCP"));
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    // South holds hand 2, 3, 0, 1.
    EXPECT_EQ(Column(grid, 6), (std::vector<std::string>{"8", "0", "12", "20"}));
    // Column 10 gives each hand's suit lengths longest first: hand 2 has 3-3-5-2 and shows as
    // 5332.
    EXPECT_EQ(Column(grid, 10), (std::vector<std::string>{"5332", "4333", "5431", "4432"}));
    // No pattern: no trump; the fifth heart counts a length point.
    EXPECT_EQ(grid.Cells(7, 3), QStringLiteral("13.0"));
    // Sorting up by HCP: 0, 8, 12, 20, not the text order 0, 12, 20, 8.
    form.GridHeaderClick(grid, 6);
    EXPECT_EQ(Column(grid, 6), (std::vector<std::string>{"20", "12", "8", "0"}));
    form.GridHeaderClick(grid, 6);
    EXPECT_EQ(Column(grid, 6), (std::vector<std::string>{"0", "8", "12", "20"}));
    // The IDs in column 0 move with their rows: deal 2 gives South 0 HCP, deal 1 gives 8, deal 3
    // gives 12 and deal 4 gives 20.
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"2", "1", "3", "4"}));
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"1", "2", "3", "4"}));
    // Back to all hands: refilled in ID order.
    form.ShowRG()->button(4)->click();
    EXPECT_TRUE(form.GridAll()->isVisibleTo(&form));
    EXPECT_EQ(Column(*form.GridAll(), 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Column(*form.GridAll(), 1), (std::vector<std::string>{"1", "2", "3", "4"}));
    form.ShowRG()->button(West)->click();
    form.FormClose();
    // FormClose saves the seat that was chosen last.
    EXPECT_EQ(form.Settings().PreviewHand, West);
}

TEST_F(PreVueFormTest, OpensOnTheSavedSeatAndColumn) {
    storeFour();
    // A saved seat opens the one-seat grid sorted on the saved column in the saved direction, so
    // North's HCP of 12, 20, 8 and 0 by deal become 20, 12, 8, 0 going down.
    settings.PreviewHand = North;
    settings.PreviewCol = 6;
    settings.PreviewUp = false;
    form.Begin(context, settings);
    EXPECT_TRUE(form.GridOne()->isVisibleTo(&form));
    EXPECT_EQ(Column(*form.GridOne(), 6), (std::vector<std::string>{"20", "12", "8", "0"}));
    EXPECT_EQ(Column(*form.GridOne(), 1), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(PreVueFormTest, EmptyDatabaseShowsTitlesOnly) {
    // With nothing stored only the title row is filled, and title clicks on either grid must
    // neither add rows nor show messages.
    form.Begin(context, settings);
    EXPECT_EQ(form.GridAll()->RowCount(), 1);
    form.GridAll()->TitleClick(3);
    EXPECT_EQ(form.GridAll()->RowCount(), 1);
    form.ShowRG()->button(East)->click();
    EXPECT_EQ(form.GridOne()->RowCount(), 1);
    form.GridOne()->TitleClick(8);
    EXPECT_EQ(form.GridOne()->RowCount(), 1);
    EXPECT_EQ(form.GridOne()->Cells(8, 0), QStringLiteral("K-R"));
    // No database at all is no different.
    context.Database = nullptr;
    form.Begin(context, settings);
    EXPECT_EQ(form.GridAll()->RowCount(), 1);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(PreVueFormTest, IncompleteDealIsReportedOnce) {
    storeFour();
    TFillRecord rec(msgs);
    // North's hand in deal 5 holds only three cards and each other seat holds one, so the deal is
    // incomplete.
    ASSERT_TRUE(db.StoreTag("5", "Deal", rec, "N:AKQ.. 2.3.4.5"));
    ASSERT_TRUE(db.WriteGameRow("5", rec, true));
    form.Begin(context, settings);
    ASSERT_EQ(form.GridAll()->RowCount(), 6);
    // The deal still gets a row with its ID, but its hand cells stay empty and exactly one message
    // is shown for it.
    EXPECT_EQ(form.GridAll()->Cells(0, 5), QStringLiteral("5"));
    EXPECT_EQ(form.GridAll()->Cells(2, 5), QString());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_NE(msgs.shown[0].find("incomplete"), std::string::npos);
}

TEST_F(PreVueFormTest, CellFormats) {
    storeFour();
    form.Begin(context, settings);
    // Both grids filled: all hands at the opening, then North.
    form.ShowRG()->button(North)->click();
    struct Case {
        bool one;
        int col, row;
        bool bold;
        int alignment;
        QColor background;
    } cases[] = {
        {false, 0, 0, true, 2, QColor(0x99, 0xB4, 0xD1)},
        {false, 3, 0, false, 2, QColor(0x99, 0xB4, 0xD1)},
        {true, 7, 0, true, 2, QColor(0x99, 0xB4, 0xD1)},
        {true, 5, 0, false, 2, QColor(0x99, 0xB4, 0xD1)},
        {false, 0, 2, true, 3, QColor(0x99, 0xB4, 0xD1)},
        {false, 1, 2, false, 3, QColor(0xBF, 0xCD, 0xDB)},
        {false, 9, 2, false, 4, QColor(0xF0, 0xF0, 0xF0)},
        {true, 4, 2, false, 4, QColor(0xF0, 0xF0, 0xF0)},
        {true, 8, 2, false, 3, QColor(0xF0, 0xF0, 0xF0)},
    };
    // Title cells share one background; on data rows column 0 keeps that background, column 1 gets
    // a second one, and the hand and evaluation columns get a third.
    for (const Case& c : cases) {
        TBridgeGrid& grid = c.one ? *form.GridOne() : *form.GridAll();
        // PrepareCellFormat fills the grid's FormatOptions for one cell, so each case is read
        // right after its own call.
        grid.PrepareCellFormat(c.col, c.row, CellState());
        const TFormatOptions& f = grid.FormatOptions;
        EXPECT_EQ(f.Font.bold(), c.bold) << c.one << " " << c.col << " " << c.row;
        EXPECT_EQ(f.Alignment, c.alignment) << c.one << " " << c.col << " " << c.row;
        EXPECT_EQ(f.Background, c.background) << c.one << " " << c.col << " " << c.row;
        // The Tahoma family is checked only on title cells.
        if (c.row == 0) {
            EXPECT_EQ(f.Font.family(), QStringLiteral("Tahoma"));
        }
    }
}

TEST_F(PreVueFormTest, ShowGroupIsCentredBetweenItsNeighbours) {
    form.Begin(context, settings);
    // The window is sized and shown so that the layout has placed its widgets before their
    // positions are read.
    form.resize(1000, 600);
    form.show();
    // The Sort group is reached through the parent widget of its first button.
    QWidget* sort = form.SortRG()->buttons().front()->parentWidget();
    const int sortRight = sort->x() + sort->width();
    // The Show box should sit halfway across the gap between the Sort group's right edge and the
    // Return button: if the Sort group ends at 300, Return starts at 900 and the box is 200 wide,
    // the box starts at 300 + (900 − 300 − 200) / 2 = 500.
    const int expected = sortRight + (form.ReturnBtn()->x() - sortRight - form.ShowBox()->width()) / 2;
    EXPECT_EQ(form.ShowBox()->x(), expected);
    EXPECT_GT(form.ReturnBtn()->x(), form.ShowBox()->x() + form.ShowBox()->width());
    form.hide();
}

TEST_F(PreVueFormTest, ReturnClosesAndHandsBackTheSettings) {
    storeFour();
    settings.PreviewDeals = Rect{100, 120, 900, 700};
    // Preview runs the dialog modally, so the clicks are queued on a zero timer that fires once
    // the dialog's event loop is running.
    QTimer::singleShot(0, &form, [this] {
        form.ShowRG()->button(East)->click();
        form.SortRG()->button(1)->click();
        form.ReturnBtnClick();
    });
    // Preview writes the closing settings back into the settings it was given.
    form.Preview(context, settings);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Closed, the window holds no deals.
    EXPECT_EQ(form.GridAll()->RowCount(), 1);
    EXPECT_EQ(form.GridOne()->RowCount(), 1);
    // Closing empties both preview models as well as both grids.
    EXPECT_EQ(form.ModelAll()->rowCount(), 0);
    EXPECT_EQ(form.ModelOne()->rowCount(), 0);
    EXPECT_EQ(settings.PreviewHand, East);
    EXPECT_EQ(settings.PreviewSort, 1);
    // Switching to East and to sort by Rank leaves the sort column at 0.
    EXPECT_EQ(settings.PreviewCol, 0);
    // One sort at the opening, none since: the saved direction repeats it.
    EXPECT_TRUE(settings.PreviewUp);
    // The saved rectangle keeps the 800 by 580 size that was set before opening.
    EXPECT_EQ(settings.PreviewDeals.right - settings.PreviewDeals.left, 800);
    EXPECT_EQ(settings.PreviewDeals.bottom - settings.PreviewDeals.top, 580);
}

}  // namespace
}  // namespace vm
