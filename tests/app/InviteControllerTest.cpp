/*
 * Drives the main window of the bidding-decision program through its invite pages. A fixture
 * writes options for 16 deals with contracts A and B, starts the window, and gives North and South
 * patterns; each test then works through the window's controls. The tests check four things.
 * Game-try and try-suit clicks made while a WindowPass runs wait until it ends. Analyze fills the
 * Invite grid and opens the Accept page. The game-try kind sets the accept caption and the
 * try-suit box. The Invite titles follow the contract boxes.
 */
#include "app/InviteController.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "logic/AppTestSupport.h"
#include "app/logic/AppState.h"
#include "app/logic/WindowPass.h"
#include "app/BiddingPages.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BidList.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

using test::Pattern;

class InviteWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The options file must stand under this folder before the window is built, since its
        // start reads it.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
        std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI")
            << "[Options]\nPgmType=1\nDeals=16\n[Contracts]\nABox=3SN\nBBox=4SN\n";
        window = std::make_unique<TVMMainUnit>(state);
        window->show();
        state.Conditions[North].UsesPatterns = true;
        state.Conditions[North].PatternStrings = {Pattern({{2, "9-12"}})};
        state.Conditions[South].UsesPatterns = true;
        state.Conditions[South].PatternStrings = {Pattern({{2, "10-13"}, {13, "5+"}})};
        window->ShowHandSummaries();
        // Messages from the start are cleared, so the tests' loops over messages.shown fail only
        // on their own.
        messages.shown.clear();
    }
    void TearDown() override {
        window->close();
        window.reset();
    }

    // state takes messages by reference, so messages is declared first and is destroyed after it.
    test::TempDir data;
    test::RecordingMessages messages;
    AppState state{messages};
    std::unique_ptr<TVMMainUnit> window;
};

// A pass lets the window answer; clicks on the game-try and try-suit
// controls then change nothing under it, and take effect when it ends, so
// that the options are what the controls show.
TEST_F(InviteWindowTest, GameTryClicksDuringAPassTakeEffectWhenItEnds) {
    BiddingPages* pages = window->biddingPages();
    QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
    ASSERT_EQ(state.Run.DealCount, 16);
    ASSERT_NE(state.Opts.GameTry, gtShortSuit);
    const QString strengthCaption = pages->acceptLabel()->text();
    const int kindBefore = state.Opts.GameTry;
    {
        // The test expects the pending clicks to take effect once this pass is destroyed at the
        // close of the block.
        WindowPass pass(window.get(), state.Run, std::chrono::milliseconds(0));
        pass.step(1);
        QAbstractButton* shortSuit = pages->gameTry()->button(gtShortSuit);
        ASSERT_TRUE(shortSuit->isEnabled());
        QTest::mouseClick(shortSuit, Qt::LeftButton);
        EXPECT_TRUE(shortSuit->isChecked());
        EXPECT_EQ(state.Opts.GameTry, kindBefore) << "nothing changes under the pass";
        pass.step(2);
    }
    // Events are run after the pass ends, before the new kind is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(state.Opts.GameTry, gtShortSuit);
    EXPECT_EQ(pages->gameTry()->checkedId(), gtShortSuit);
    // The accept caption depends on the game-try kind, so a changed kind changes it.
    EXPECT_NE(pages->acceptLabel()->text(), strengthCaption);
    ASSERT_TRUE(pages->trySuitBox()->isEnabled());

    const int suitBefore = state.Opts.TrySuit;
    // The next suit, wrapped into 0..3 by the mask: 3 becomes 0, 1 becomes 2.
    const int otherSuit = (suitBefore + 1) & 3;
    {
        WindowPass pass(window.get(), state.Run, std::chrono::milliseconds(0));
        pass.step(1);
        QTest::mouseClick(pages->trySuits()->button(otherSuit), Qt::LeftButton);
        EXPECT_EQ(state.Opts.TrySuit, suitBefore);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(state.Opts.TrySuit, otherSuit);
    EXPECT_EQ(pages->trySuits()->checkedId(), otherSuit);
    // Every message the program recorded during the test is reported as a failure.
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
}

TEST_F(InviteWindowTest, AnalyzeFillsTheInvitePageAndEnablesAccept) {
    BiddingPages* pages = window->biddingPages();
    QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
    ASSERT_EQ(state.Run.DealCount, 16);
    // Create Deals writes one InvTable row per deal.
    ASSERT_TRUE(state.BridgeINI->TableExists("InvTable"));
    EXPECT_EQ(state.BridgeINI->TableRowCount("InvTable"), 16);
    // Accept stays greyed until Analyze has run.
    EXPECT_FALSE(pages->tab()->isTabEnabled(BiddingPages::Accept));
    // The run showed North's range and a default accept value.
    EXPECT_FALSE(pages->acceptWith()->text().isEmpty());

    pages->tab()->setCurrentIndex(BiddingPages::Invite);
    QTest::mouseClick(window->runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    TBridgeGrid* grid = pages->grid(BiddingPages::Invite);
    ASSERT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->Cells(0, 2), "Invite");
    // Cells takes the column first, then the row.
    EXPECT_EQ(grid->Cells(1, 1), "16");  // contract A: every deal
    EXPECT_EQ(grid->Cells(1, 2), "16");
    EXPECT_EQ(grid->Cells(1, 5), "16");  // blast to B
    // Contract A's 16 deals split between rows 3 and 4; with the accept value of 99 below, they
    // become 16 and 0.
    EXPECT_EQ(grid->Cells(1, 3).toInt() + grid->Cells(1, 4).toInt(), 16);
    EXPECT_TRUE(grid->Cells(2, 1).endsWith('%'));
    EXPECT_TRUE(pages->tab()->isTabEnabled(BiddingPages::Accept));

    // The Accept page: one row per whole point of North's range, the optimum shown.
    pages->tab()->setCurrentIndex(BiddingPages::Accept);
    TBridgeGrid* accept = pages->grid(BiddingPages::Accept);
    EXPECT_GE(accept->RowCount(), 2);
    EXPECT_EQ(accept->Cells(accept->ColCount() - 1, 0), "Totals");
    EXPECT_TRUE(pages->optVal()->text().startsWith(QStringLiteral("North's Optimum Accept Value = ")));
    EXPECT_TRUE(pages->resultLabel()->text().startsWith(QStringLiteral("North's Total Points range from")));
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;

    // A new accept value puts the Invite figures out of date; Enter
    // recomputes them in the background and refreshes this page.
    pages->acceptWith()->setText(QStringLiteral("99"));
    // Enter, not the edit alone, starts the recomputation, and the current tab stays on Accept.
    QTest::keyClick(pages->acceptWith(), Qt::Key_Return);
    EXPECT_TRUE(pages->tab()->isTabEnabled(BiddingPages::Accept));
    EXPECT_EQ(pages->tab()->currentIndex(), BiddingPages::Accept);
    EXPECT_EQ(grid->Cells(1, 4), "0");  // nobody accepts 99
    EXPECT_EQ(grid->Cells(1, 3), "16");

    // A negative value is refused.
    pages->acceptWith()->clear();
    // The field is cleared and focused so that keyClicks types into it as a user would.
    pages->acceptWith()->setFocus();
    QTest::keyClicks(pages->acceptWith(), QStringLiteral("-3"));
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back(), "Illegal value");
}

TEST_F(InviteWindowTest, GameTryKindSetsItsCaptionAndRebuildsTheTable) {
    BiddingPages* pages = window->biddingPages();
    QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
    ASSERT_EQ(state.Run.DealCount, 16);
    // Greyed before the first click and with LTC; only the long-suit kind enables it below.
    EXPECT_FALSE(pages->trySuitBox()->isEnabled());
    pages->gameTry()->button(gtLTC)->click();
    EXPECT_EQ(state.Opts.GameTry, gtLTC);
    EXPECT_EQ(pages->acceptLabel()->text(), "LTC");
    EXPECT_FALSE(pages->trySuitBox()->isEnabled());
    pages->gameTry()->button(gtLongSuit)->click();
    EXPECT_EQ(pages->acceptLabel()->text(), "Adjusted Total Points");
    EXPECT_TRUE(pages->trySuitBox()->isEnabled());
    pages->trySuits()->button(heart)->click();
    EXPECT_EQ(state.Opts.TrySuit, heart);
    // Changing the kind and the suit rebuilds InvTable, still one row per deal.
    EXPECT_EQ(state.BridgeINI->TableRowCount("InvTable"), 16);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
}

// Before any deals, and after a run whose figures are stale, the invite
// grid's titles name the contracts A and B as the boxes show them.
TEST_F(InviteWindowTest, InviteTitlesFollowTheContracts) {
    BiddingPages* pages = window->biddingPages();
    TBridgeGrid* grid = pages->grid(BiddingPages::Invite);
    // Joins the trimmed titles in column 0 from row 1 on, with bars between them.
    auto titles = [&] {
        QStringList t;
        for (int row = 1; row < grid->RowCount(); ++row) t << grid->Cells(0, row).trimmed();
        return t.join(QLatin1Char('|'));
    };
    // setCurrentIndex does not emit activated, the signal a user's pick sends, so it is emitted by
    // hand.
    auto choose = [](TBidList* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    ASSERT_TRUE(titles().contains(QStringLiteral("4!S N"))) << titles().toStdString();
    // B becomes 5 clubs, then A 2 hearts.
    choose(pages->bBox()->StrainList(), club);
    choose(pages->bBox()->LevelList(), 5);
    ASSERT_EQ(pages->bBox()->Lev(), 5);
    EXPECT_TRUE(titles().contains(QStringLiteral("5!C N"))) << titles().toStdString();
    EXPECT_FALSE(titles().contains(QStringLiteral("4!S N"))) << titles().toStdString();
    choose(pages->aBox()->StrainList(), heart);
    choose(pages->aBox()->LevelList(), 2);
    ASSERT_EQ(pages->aBox()->Lev(), 2);
    EXPECT_TRUE(titles().startsWith(pages->aBox()->ContractText())) << titles().toStdString();
    // The header cell in column 5 must end with A's contract as its box writes it.
    EXPECT_EQ(grid->Cells(5, 0).endsWith(pages->aBox()->ContractText()), true) << grid->Cells(5, 0).toStdString();
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
}

}  // namespace
}  // namespace vm
