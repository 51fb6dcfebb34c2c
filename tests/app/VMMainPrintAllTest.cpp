#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/logic/AppState.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "support/RecordingMessages.h"
#include "ui/controls/PanelButton.h"
#include "support/TestData.h"
#include "ui/dialogs/PrintAllForm.h"
#include "ui/dialogs/SheetView.h"

namespace vm {
namespace {

class MainWindowPrintAllTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
        std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI")
            << "[Options]\nPgmType=0\nDeals=12\n[PrintOptions]\nInfo=1\n4Colors=1\nShowHCP=1\nDD=0\nHands=2\n";
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
    }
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

TEST_F(MainWindowPrintAllTest, ViewsTheDealsOfTheLastRunAndLeavesTheCurrentDeal) {
    QAction* item = menuItem("View/Print Deals");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F11));
    window->showContract(LeadContractBox, ContractChoice{4, spade, East, 0});
    state->Conditions[South].UsesPatterns = false;
    state->Conditions[South].UseCardsText = {"AKQ", "JT9", "8765", "432"};
    window->ShowHandSummaries();
    messages.shown.clear();
    QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    ASSERT_EQ(state->Run.DealCount, 12);
    ASSERT_TRUE(item->isEnabled());
    ASSERT_TRUE(state->BridgeINI);

    const std::string currentID = state->BridgeINI->CurrentDeal.ID;
    std::array<Holding, 4> northBefore{};
    for (int suit = 0; suit < 4; ++suit) northBefore[suit] = state->Hands[North].Suits[suit].Holding;

    std::vector<std::string> shown;
    std::string southSpades;
    bool hcpChecked = true;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TPrintAllForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        shown = form->Viewer().ShownIDs();
        // South's spades in the first diagram: row 1 + 11, column 8.
        southSpades = form->Viewer().Sheet().CellText(12, 8);
        form->ShowHCPMI()->trigger();
        hcpChecked = form->ShowHCPMI()->isChecked();
        QTest::keyClick(form->Grid(), Qt::Key_Escape);
    });
    item->trigger();
    EXPECT_EQ(shown.size(), 12u);
    EXPECT_EQ(southSpades, "4 3 2 ");
    EXPECT_FALSE(hcpChecked);
    EXPECT_FALSE(state->Opts.Print.ShowHCP);
    EXPECT_FALSE(state->Opts.Print.DD);
    // The viewer opens on all hands whatever was chosen before.
    EXPECT_EQ(state->Opts.Print.Hands, 4);
    ASSERT_NE(window->printAllForm(), nullptr);
    EXPECT_FALSE(window->printAllForm()->isVisible());
    EXPECT_EQ(state->BridgeINI->CurrentDeal.ID, currentID);
    for (int suit = 0; suit < 4; ++suit) EXPECT_EQ(state->Hands[North].Suits[suit].Holding, northBefore[suit]);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace vm
