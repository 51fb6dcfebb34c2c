/*
 * Drives the "Preview Deals" menu item of the main window end to end. The fixture writes an
 * options file asking for 12 deals, then builds AppState and the main window in that order. The
 * test fixes South's cards, creates deals with the run panel's button, and opens the preview
 * twice. Each time it reads the grids from inside the modal through a callback, which must press
 * Return so that trigger() returns.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ModalWindows.h"
#include "app/logic/AppState.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"
#include "ui/dialogs/PreVueUnit.h"

namespace vm {
namespace {

class MainWindowPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
        // Written before AppState is built so that Deals=12 is read. This count gives DealCount 12
        // and 13 preview rows, counting the header.
        std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI") << "[Options]\nPgmType=0\nDeals=12\n";
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
    }
    // Searches one level of menu-bar submenus by exact text and returns the first match, or null
    // if there is none.
    QAction* menuItem(const QString& text) {
        for (QAction* a : window->menuBar()->actions())
            if (a->menu())
                for (QAction* item : a->menu()->actions())
                    if (item->text() == text) return item;
        return nullptr;
    }

    test::TempDir data;
    test::RecordingMessages messages;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

TEST_F(MainWindowPreviewTest, PreviewsTheDealsOfTheLastRun) {
    QAction* item = menuItem("Preview Deals");
    ASSERT_NE(item, nullptr);
    // The item stays disabled until a run has produced deals.
    EXPECT_FALSE(item->isEnabled());
    window->showContract(LeadContractBox, ContractChoice{4, spade, East, 0});
    state->Conditions[South].UsesPatterns = false;
    // South's fixed cards give A4 + K3 + Q2 + J1 = 10 HCP in every deal, which is why every HCP
    // cell must read "10".
    state->Conditions[South].UseCardsText = {"AKQ", "JT9", "8765", "432"};
    window->ShowHandSummaries();
    messages.shown.clear();
    QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
    // Any message shown while creating deals is reported as a failure.
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    ASSERT_EQ(state->Run.DealCount, 12);
    ASSERT_TRUE(item->isEnabled());

    int rows = 0;
    std::vector<QString> southSpades, southHCP;
    // The preview repaints while it reads the deals: answered once it shows.
    test::WhenModalShows([&](QWidget& shown) {
        auto* form = qobject_cast<TPreVueForm*>(&shown);
        ASSERT_NE(form, nullptr);
        rows = form->GridAll()->RowCount();
        // Row 0 is the header; column 10 holds South's spades.
        for (int r = 1; r < rows; ++r) southSpades.push_back(form->GridAll()->Cells(10, r));
        // Choosing South fills GridOne with that hand only; its column 6 is the HCP.
        form->ShowRG()->button(South)->click();
        for (int r = 1; r < form->GridOne()->RowCount(); ++r) southHCP.push_back(form->GridOne()->Cells(6, r));
        QTest::mouseClick(form->ReturnBtn(), Qt::LeftButton);
    });
    item->trigger();
    // 12 deals plus the header row.
    EXPECT_EQ(rows, 13);
    EXPECT_EQ(southSpades, std::vector<QString>(12, QStringLiteral("432")));
    EXPECT_EQ(southHCP, std::vector<QString>(12, QStringLiteral("10")));
    // The hand chosen in the form is kept in the options after the form closes.
    EXPECT_EQ(state->Opts.PreviewHand, South);
    EXPECT_TRUE(state->Opts.PreviewUp);
    ASSERT_NE(window->previewForm(), nullptr);
    EXPECT_FALSE(window->previewForm()->isVisible());
    EXPECT_TRUE(messages.shown.empty());

    // Closed, the window holds no rows; opened again it shows them all, in
    // the hand it was left on, and sorts on a header click.
    EXPECT_EQ(window->previewForm()->GridAll()->RowCount(), 1);
    EXPECT_EQ(window->previewForm()->GridOne()->RowCount(), 1);
    std::vector<QString> again;
    QString firstID, lastID;
    test::WhenModalShows([&](QWidget& shown) {
        auto* form = qobject_cast<TPreVueForm*>(&shown);
        ASSERT_NE(form, nullptr);
        // The form reopens on the single-hand view it was left in, so the all-hands grid stays
        // hidden.
        EXPECT_TRUE(form->GridAll()->isHidden());
        for (int r = 1; r < form->GridOne()->RowCount(); ++r) again.push_back(form->GridOne()->Cells(6, r));
        // Sorting on column 0, the ID; differing first and last IDs show that the rows survived
        // the sort.
        form->GridOne()->OnHeaderClick(*form->GridOne(), 0);
        firstID = form->GridOne()->Cells(0, 1);
        lastID = form->GridOne()->Cells(0, form->GridOne()->RowCount() - 1);
        QTest::mouseClick(form->ReturnBtn(), Qt::LeftButton);
    });
    item->trigger();
    EXPECT_EQ(again, southHCP);
    EXPECT_NE(firstID, lastID);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace vm
