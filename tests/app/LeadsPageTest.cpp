#include "logic/AppTestSupport.h"
#include "app/LeadsPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/LeadGrid.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "app/logic/AppState.h"
#include "app/logic/FileCommands.h"
#include "DataFolder.h"
#include "logic/SaveAsDialogs.h"
#include "storage/SqliteDb.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/PanelButton.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

namespace vm {
namespace {

using test::GameRow;
using test::Rows;

// The main window on a data folder of its own, shown on the "Opening Leads"
// page; its file and project dialogs answer with the name set last.
class LeadWindow : public ::testing::Test {
protected:
    LeadWindow() {
        window.fileCommands().SetDialogs(dialogs);
        window.show();
        window.tabControl()->setCurrentIndex(TVMMainUnit::OpeningLeads);
    }
    // South's fixed cards, spades first, as the hand editor gives them.
    void southHolds(const std::array<std::string, 4>& cards) {
        state.Conditions[South].UseCardsText = cards;
        window.ShowHandSummaries();
    }

    test::DataFolder data;
    test::TempDir projects;
    test::RecordingMessages messages;
    AppState state{messages};
    // Before the window: it holds them until it is gone.
    test::Named dialogs;
    TVMMainUnit window{state, data.home().string()};
};

// From the window: "Create Deals" on the "Opening Leads" page fills the lead
// grid and the work database.
TEST_F(LeadWindow, CreateDealsFillsTheLeadGrid) {
    southHolds({"AKQ", "JT9", "8765", "432"});
    window.runOptions()->dealNumber()->setText("25");
    // The window opens with a South of no cards, which its summary reports.
    messages.shown.clear();
    emit window.runOptions()->createDealsButton()->OnClick();

    EXPECT_TRUE(messages.shown.empty()) << testing::PrintToString(messages.shown);
    const LeadGrid& grid = *window.leadsPage()->leadGrid();
    ASSERT_EQ(grid.RowCount(), 5);
    std::vector<std::string> leads;
    for (int row = 1; row < grid.RowCount(); ++row) {
        leads.push_back(grid.Cells(0, row).toStdString());
        EXPECT_FALSE(grid.Cells(1, row).isEmpty());
        EXPECT_FALSE(grid.Cells(2, row).isEmpty());
    }
    std::sort(leads.begin(), leads.end());
    EXPECT_EQ(leads, (std::vector<std::string>{"4!S", "8!H", "A!C", "J!D"}));
    EXPECT_EQ(window.leadsPage()->resultLabel()->text(), QStringLiteral("Results after 25 deals"));
    EXPECT_EQ(Rows(state.WorkDatabaseFile).size(), 25u);
    EXPECT_EQ(Rows(state.WorkDatabaseFile).front().event, "Vellomar");
    window.close();
}

using LeadCells = std::vector<std::vector<std::string>>;

LeadCells DataCells(const LeadGrid& grid) {
    LeadCells cells;
    for (int row = 1; row < grid.RowCount(); ++row)
        cells.push_back({grid.Cells(0, row).toStdString(), grid.Cells(1, row).toStdString(),
                         grid.Cells(2, row).toStdString()});
    return cells;
}

bool NoFigures(const LeadGrid& grid) {
    for (int row = 1; row < grid.RowCount(); ++row)
        if (!grid.Cells(1, row).trimmed().isEmpty() || !grid.Cells(2, row).trimmed().isEmpty()) return false;
    return true;
}

// The lead figures answer the contract they were worked out for: under
// another contract the grid has none and no count, and the caption beside
// them always gives their count, in the language shown.
TEST_F(LeadWindow, FiguresStandOnlyUnderTheirOwnContract) {
    southHolds({"AKQ", "JT9", "8765", "432"});
    window.showContract(LeadContractBox, ContractChoice{3, NT, East, 0});
    window.runOptions()->dealNumber()->setText("40");
    messages.shown.clear();
    emit window.runOptions()->createDealsButton()->OnClick();
    EXPECT_TRUE(messages.shown.empty()) << testing::PrintToString(messages.shown);

    const LeadGrid& grid = *window.leadsPage()->leadGrid();
    const QLabel& caption = *window.leadsPage()->resultLabel();
    const LeadCells figures = DataCells(grid);
    ASSERT_FALSE(NoFigures(grid));
    const QString count = QStringLiteral("Results after 40 deals");
    ASSERT_EQ(caption.text(), count);
    const auto ownFigures = [&](const char* after) {
        EXPECT_EQ(DataCells(grid), figures) << after;
        EXPECT_FALSE(caption.isHidden()) << after;
        EXPECT_EQ(caption.text(), count) << after;
    };
    const auto noFigures = [&](const char* after) {
        EXPECT_TRUE(NoFigures(grid)) << after;
        EXPECT_TRUE(caption.isHidden()) << after;
    };

    window.showContract(LeadContractBox, ContractChoice{1, NT, East, 0});
    noFigures("1NT chosen");
    window.showContract(LeadContractBox, ContractChoice{3, NT, East, 0});
    ownFigures("3NT chosen again");

    window.tabControl()->setCurrentIndex(TVMMainUnit::BiddingDecisions);
    window.tabControl()->setCurrentIndex(TVMMainUnit::OpeningLeads);
    ownFigures("Bidding Decisions and back");

    // A project saved with four spades, read while the figures of 3NT show.
    dialogs.name = (projects.path() / "spades.ini").string();
    window.showContract(LeadContractBox, ContractChoice{4, spade, East, 0});
    window.Save4Click();
    dialogs.name = (projects.path() / "notrump.ini").string();
    window.showContract(LeadContractBox, ContractChoice{3, NT, East, 0});
    window.Save4Click();
    messages.shown.clear();
    dialogs.name = (projects.path() / "spades.ini").string();
    window.Read4Click();
    noFigures("project of 4S read");
    dialogs.name = (projects.path() / "notrump.ini").string();
    window.Read4Click();
    ownFigures("project of 3NT read");
    EXPECT_TRUE(messages.shown.empty()) << testing::PrintToString(messages.shown);

    // German (the fourth item of the Language menu), then English again.
    window.languageItem(3)->trigger();
    EXPECT_NE(caption.text(), count);
    EXPECT_EQ(caption.text(), grid.ResultsAfterText(40));
    EXPECT_TRUE(caption.text().contains(QStringLiteral("40")));
    window.languageItem(2)->trigger();
    ownFigures("German and back");
    window.close();
}

// The lead figures answer the hands they were dealt under: a project that
// brings other hands, or a bridge file whose deals replace the run's, takes
// them away; a project of the same hands leaves them.
TEST_F(LeadWindow, FiguresGoWhenAProjectOrAFileAsksAnotherQuestion) {
    const std::array<std::string, 4> first{"AKQ", "JT9", "8765", "432"}, other{"T98", "AKQ", "J765", "432"};
    const auto menuItem = [&](const QString& text) -> QAction* {
        for (QAction* a : window.menuBar()->actions())
            if (a->menu())
                for (QAction* item : a->menu()->actions())
                    if (item->text() == text) return item;
        return nullptr;
    };
    southHolds(first);
    window.showContract(LeadContractBox, ContractChoice{3, NT, East, 0});
    window.runOptions()->dealNumber()->setText("20");
    const auto run = [&] {
        messages.shown.clear();
        emit window.runOptions()->createDealsButton()->OnClick();
        EXPECT_TRUE(messages.shown.empty()) << testing::PrintToString(messages.shown);
    };
    run();
    const LeadGrid& grid = *window.leadsPage()->leadGrid();
    const QLabel& caption = *window.leadsPage()->resultLabel();
    const LeadCells figures = DataCells(grid);
    ASSERT_FALSE(NoFigures(grid));
    ASSERT_EQ(caption.text(), QStringLiteral("Results after 20 deals"));

    // Two projects of the same contract: another South, and the run's own.
    southHolds(other);
    dialogs.name = (projects.path() / "other.ini").string();
    window.Save4Click();
    southHolds(first);
    dialogs.name = (projects.path() / "same.ini").string();
    window.Save4Click();
    messages.shown.clear();

    dialogs.name = (projects.path() / "same.ini").string();
    window.projectReadAction()->trigger();
    EXPECT_EQ(DataCells(grid), figures) << "a project of the run's own hands";
    EXPECT_FALSE(caption.isHidden());
    dialogs.name = (projects.path() / "other.ini").string();
    window.projectReadAction()->trigger();
    ASSERT_EQ(state.Conditions[South].UseCardsText, other);
    EXPECT_TRUE(NoFigures(grid)) << "the leads of another South";
    for (int row = 1; row < grid.RowCount(); ++row) EXPECT_EQ(grid.Cells(0, row), QString()) << row;
    EXPECT_TRUE(caption.isHidden());
    // They are gone, not put aside: the run's hands again bring nothing back.
    dialogs.name = (projects.path() / "same.ini").string();
    window.projectReadAction()->trigger();
    EXPECT_TRUE(NoFigures(grid));
    EXPECT_TRUE(caption.isHidden());
    EXPECT_TRUE(messages.shown.empty()) << testing::PrintToString(messages.shown);

    // A bridge file read (analysed under Bidding Decisions), then back to
    // the leads.
    run();
    ASSERT_FALSE(NoFigures(grid));
    const std::filesystem::path file = projects.path() / "club.pbn";
    std::ofstream(file) << "[Event \"Club\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
                           "[Deal \"N:AKQ2.KQ2.AK2.K32 J543.J543.543.54 T98.AT9.QJT9.QJT 76.876.876.A9876\"]\n\n";
    dialogs.name = file.string();
    QAction* read = menuItem(QStringLiteral("Read deals from bridge file"));
    ASSERT_NE(read, nullptr);
    read->trigger();
    ASSERT_EQ(window.tabControl()->currentIndex(), TVMMainUnit::BiddingDecisions);
    window.tabControl()->setCurrentIndex(TVMMainUnit::OpeningLeads);
    EXPECT_TRUE(NoFigures(grid));
    for (int row = 1; row < grid.RowCount(); ++row) EXPECT_EQ(grid.Cells(0, row), QString()) << row;
    EXPECT_TRUE(caption.isHidden());
    window.close();
}

}  // namespace
}  // namespace vm
