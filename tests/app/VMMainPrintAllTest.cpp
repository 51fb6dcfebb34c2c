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
        start("[Options]\nPgmType=0\nDeals=12\n[PrintOptions]\nInfo=1\n4Colors=1\nShowHCP=1\nDD=0\nHands=2\n");
    }
    void start(const std::string& options) {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
        std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI") << options;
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

// The diagrams follow their own rule for the dealer's letter and for no
// trump, whatever the rest of the window writes in the user's language.
class MainWindowPrintAllLanguageTest : public MainWindowPrintAllTest {
protected:
    void SetUp() override {}
    // Deals a lead run against three no trump by East, dealer East, then
    // opens the viewer and returns what a cell shows.
    std::string viewedCell(int language, int hands, int row, int col) {
        start("[Options]\nPgmType=0\nDeals=4\nDealer=1\nLanguage=" + std::to_string(language) +
              "\n[PrintOptions]\nInfo=1\n4Colors=1\nShowHCP=1\nDD=1\nHands=4\n");
        window->showContract(LeadContractBox, ContractChoice{3, NT, East, 0});
        state->Conditions[South].UsesPatterns = false;
        state->Conditions[South].UseCardsText = {"AKQ", "JT9", "8765", "432"};
        window->ShowHandSummaries();
        messages.shown.clear();
        QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
        for (const std::string& m : messages.shown) ADD_FAILURE() << m;
        std::string cell;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TPrintAllForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            if (hands != kViewerAllHands) form->WhatHandsClick(hands);
            cell = form->Viewer().Sheet().CellText(row, col);
            QTest::keyClick(form->Grid(), Qt::Key_Escape);
        });
        window->PrintAllDeals();
        window->close();
        window.reset();
        return cell;
    }
};

TEST_F(MainWindowPrintAllLanguageTest, DealerLetterAndNoTrumpFollowTheViewersRule) {
    struct Case {
        int language;  // index of the language table
        int hands;
        int row, col;
        std::string begins;
    };
    // German writes East "O", Hungarian no trump "Sz" elsewhere in the window.
    for (const Case& c : {Case{5, North, 1, 2, "E / "}, Case{22, kViewerAllHands, 1, 13, "3NT"},
                          Case{5, kViewerAllHands, 1, 13, "3SA"}, Case{0, kViewerAllHands, 1, 13, "3NT E"}}) {
        const std::string cell = viewedCell(c.language, c.hands, c.row, c.col);
        EXPECT_EQ(cell.substr(0, c.begins.size()), c.begins) << c.language << " " << cell;
    }
}

}  // namespace
}  // namespace vm
