/*
 * Tests the lead grid against a real lead analysis. SetUp loads the solver, opens a work database
 * in a temporary folder and runs a 3NT analysis of 20 deals, each built from one fixed deal by
 * OneDeal. Each test then builds a fresh grid from that analysis or from texts of its own. Row 0
 * of the grid holds the titles and data rows start at 1, which Column mirrors. The tests check one
 * row per lead, the order after a title click, cell formats, and what ClearLeads keeps.
 */
#include "app/LeadGrid.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "app/logic/LeadAnalysis.h"
#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/CellSort.h"

namespace vm {
namespace {

// Hands out the same hands and pattern numbers on every call and returns true each time, so every
// deal of the run is the one fixed deal.
class OneDeal : public LeadRunHooks {
public:
    // Filled by SetUp through ParseFullDeal before the analysis runs.
    DealHoldings deal{};
    bool NextDeal(LeadDeal& d) override {
        d.hands = deal;
        d.patternNumbers = "1~1~1~1";
        return true;
    }
};

// Gathers one column's texts from row 1 down, leaving out the title in row 0; a grid of 5 rows
// gives 4 texts.
std::vector<QString> Column(const LeadGrid& grid, int col) {
    std::vector<QString> texts;
    for (int row = 1; row < grid.RowCount(); ++row) texts.push_back(grid.Cells(col, row));
    return texts;
}

class LeadGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The solver library has to load before Run; 0 is the success value this fixture asserts.
        ASSERT_EQ(solver.LoadSolverLibrary(messages), 0);
        db = std::make_unique<TBDB>((dir / "grid.sql").string(), false, messages);
        LeadRunSetup setup;
        setup.level = 3;
        setup.strain = NT;
        setup.numDeals = 20;
        ASSERT_TRUE(ParseFullDeal("N:T9.KQ8.AKJ97.T98 KJ76.J97.6432.AJ AQ85.T632.T5.K74 432.A54.Q8.Q6532", hooks.deal));
        // South's cards come from the same parsed deal, so the setup's South matches the hands
        // OneDeal returns.
        setup.south = hooks.deal[South];
        analysis.Prepare(setup);
        // Every test reads LeadList, LeadCount and the figure texts from this completed run.
        ASSERT_EQ(analysis.Run(hooks, *db, record), LeadRunEnd::Completed);
    }

    test::RecordingMessages messages;
    test::TempDir dir;
    SolverLink solver;
    std::unique_ptr<TBDB> db;
    // Built from messages, which is declared above it; analysis is declared after solver and
    // messages, so both exist when it is constructed.
    TFillRecord record{messages};
    OneDeal hooks;
    LeadAnalysis analysis{solver, messages};
};

TEST_F(LeadGridTest, ShowLeadsGivesOneEmptyRowPerLead) {
    LeadGrid grid;
    grid.ShowLeads(analysis.LeadList());
    // One title row plus one row per lead.
    ASSERT_EQ(grid.RowCount(), analysis.LeadCount() + 1);
    for (int i = 0; i < analysis.LeadCount(); ++i) {
        EXPECT_EQ(grid.Cells(0, i + 1).toStdString(), analysis.LeadList()[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(grid.Cells(1, i + 1).isEmpty());
    }
}

TEST_F(LeadGridTest, ProgressShowsFiguresSortedBestFirst) {
    LeadGrid grid;
    QLabel label;
    grid.SetResultLabel(&label);
    // A lead-column sort is set beforehand; ShowProgress still sorts by tricks, best first, and
    // moves the sort mark to column 2.
    grid.SortKind = SortLead;  // a title click on the lead column before
    grid.ShowProgress(analysis);
    EXPECT_EQ(label.text(), QStringLiteral("Results after 20 deals"));
    ASSERT_EQ(grid.RowCount(), analysis.LeadCount() + 1);
    const auto tricks = Column(grid, 2);
    // Each pair of neighbouring trick figures, read back as numbers by CellNumber, must not rise.
    for (std::size_t r = 1; r < tricks.size(); ++r) EXPECT_GE(CellNumber(tricks[r - 1]), CellNumber(tricks[r]));
    // Every lead's row holds that lead's own figures.
    for (int row = 1; row < grid.RowCount(); ++row) {
        // Sorting moves the rows, so each row's lead is found by its column-0 text to get its
        // index into the analysis.
        const auto it = std::find(analysis.LeadList().begin(), analysis.LeadList().end(), grid.Cells(0, row).toStdString());
        ASSERT_NE(it, analysis.LeadList().end());
        const int i = static_cast<int>(it - analysis.LeadList().begin());
        EXPECT_EQ(grid.Cells(1, row).toStdString(), analysis.SetPercentText(i));
        EXPECT_EQ(grid.Cells(2, row).toStdString(), analysis.AverageTricksText(i));
    }
    EXPECT_EQ(grid.FormatOptions.SortMarkColumn, 2);
}

TEST_F(LeadGridTest, EveryTitleClickSortsDescending) {
    LeadGrid grid;
    grid.ShowProgress(analysis);
    // Two clicks on the same title both sort descending; a second click does not turn the order
    // round.
    for (int click = 0; click < 2; ++click) {
        grid.TitleClick(1);
        const auto pct = Column(grid, 1);
        for (std::size_t r = 1; r < pct.size(); ++r) EXPECT_GE(CellNumber(pct[r - 1]), CellNumber(pct[r])) << click;
        EXPECT_EQ(grid.FormatOptions.SortMarkColumn, 1);
    }
    grid.TitleClick(0);
    EXPECT_EQ(grid.SortKind, SortLead);
    const auto leads = Column(grid, 0);
    // Under SortLead, each lead must compare at or above the one below it.
    for (std::size_t r = 1; r < leads.size(); ++r) EXPECT_GE(CompareCellTexts(SortLead, leads[r - 1], leads[r]), 0);
}

TEST_F(LeadGridTest, TheLeadColumnSortsByRank) {
    LeadGrid grid;
    // Leads are written as rank, "!", suit; after the sort the order follows rank alone, A K Q J T
    // 8 4, whatever the suit.
    const std::vector<QString> leads{"T!S", "8!S", "Q!H", "K!D", "J!C", "A!C", "4!D"};
    grid.SetRowCount(static_cast<int>(leads.size()) + 1);
    for (std::size_t i = 0; i < leads.size(); ++i) grid.SetCells(0, static_cast<int>(i) + 1, leads[i]);
    grid.TitleClick(0);
    EXPECT_EQ(Column(grid, 0), (std::vector<QString>{"A!C", "K!D", "Q!H", "J!C", "T!S", "8!S", "4!D"}));
}

TEST_F(LeadGridTest, CellFormats) {
    LeadGrid grid;
    TFormatOptions f;
    // Row 0 is a title and bold; lead cells in column 0 and figure cells in column 2 each get
    // their own alignment value.
    grid.LeadGridGetCellFormat(grid, 1, 0, CellState(), f);
    EXPECT_TRUE(f.Font.bold());
    EXPECT_EQ(f.Alignment, 2);
    grid.LeadGridGetCellFormat(grid, 0, 1, CellState(), f);
    EXPECT_EQ(f.Alignment, 4);
    grid.LeadGridGetCellFormat(grid, 2, 3, CellState(), f);
    EXPECT_EQ(f.Alignment, 3);
}

TEST_F(LeadGridTest, ClearKeepsRowsAndTitles) {
    LeadGrid grid;
    // With "%.0n" the count gets thousands separators: 1000 gives "1,000".
    grid.SetTexts("Leads", "Set %", "Tricks", "Results after %.0n deals");
    grid.ShowProgress(analysis);
    // ClearLeads(8) leaves 8 rows in all, keeps the titles in row 0 and empties the lead cells.
    grid.ClearLeads(8);
    EXPECT_EQ(grid.RowCount(), 8);
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("Set %"));
    for (int row = 1; row < grid.RowCount(); ++row) EXPECT_TRUE(grid.Cells(0, row).isEmpty());
    EXPECT_EQ(grid.ResultsAfterText(1000), QStringLiteral("Results after 1,000 deals"));
}

}  // namespace
}  // namespace vm
