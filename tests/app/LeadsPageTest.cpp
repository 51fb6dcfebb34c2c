#include "logic/AppTestSupport.h"
#include "app/LeadsPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/LeadGrid.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "app/logic/AppState.h"
#include "storage/SqliteDb.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/PanelButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

namespace vm {
namespace {

using test::GameRow;
using test::Rows;

// From the window: "Create Deals" on the "Opening Leads" page fills the lead
// grid and the work database.
TEST(LeadWindow, CreateDealsFillsTheLeadGrid) {
    test::TempDir data;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
    std::filesystem::create_directories(data.path() / "Vellomar");
    test::RecordingMessages messages;
    AppState state(messages);
    TVMMainUnit window(state, data.path().string());
    window.show();
    window.tabControl()->setCurrentIndex(0);
    state.Conditions[South].UseCardsText = {"AKQ", "JT9", "8765", "432"};
    window.ShowHandSummaries();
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

}  // namespace
}  // namespace vm
