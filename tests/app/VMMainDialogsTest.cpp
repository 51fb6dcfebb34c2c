// The main window's commands that open the detail window and the About box.
#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/logic/AppState.h"
#include "app/BiddingPages.h"
#include "app/VMMain.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"
#include "ui/dialogs/Aboutunit.h"
#include "ui/dialogs/DetailUnit.h"

namespace vm {
namespace {

// Each test gets a fresh main window whose data folder is a temporary directory, so options and
// files written during a test stay out of the user's folders.
class MainDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
        // The options file is written before AppState and the window are constructed, so anything
        // they read at start comes from this temporary folder.
        std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI") << "[Options]\nPgmType=1\n";
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
    }
    void TearDown() override {
        window->close();
        // The window holds a reference to the state, so it is destroyed first.
        window.reset();
    }

    test::TempDir data;
    test::RecordingMessages messages;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

TEST_F(MainDialogsTest, AllIMPsShowsContractsAAndBOverTheRunsDeals) {
    TVMMainUnit& w = *window;
    w.biddingPages()->aBox()->SetLev(4);
    w.biddingPages()->aBox()->SetTrp(spade);
    w.biddingPages()->bBox()->SetLev(3);
    w.biddingPages()->bBox()->SetTrp(NT);
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::CompareBids);
    state->Run.DealCount = 200;
    bool shown = false;
    // A zero-delay timer fires only once an event loop runs. The check after the click expects it
    // to run during the click, inside the dialog's own loop, and ReturnBtnClick closes the dialog
    // so the click can return.
    QTimer::singleShot(0, &w, [&] {
        TDetailForm& form = w.detailForm();
        shown = form.isVisible();
        EXPECT_EQ(form.Grid()->Cells(11, 10), "0.005");
        EXPECT_EQ(form.Grid()->Cells(10, 10), "-0.050");
        form.ReturnBtnClick();
    });
    QTest::mouseClick(w.biddingPages()->allIMPsButton(), Qt::LeftButton);
    EXPECT_TRUE(shown);
}

TEST_F(MainDialogsTest, AboutShowsTheVersionAndTheLanguageMenu) {
    TVMMainUnit& w = *window;
    // QAction::trigger does nothing on a disabled action, so without this check the lambda would
    // never run and only the final expectation would fail.
    ASSERT_TRUE(w.aboutAction()->isEnabled());
    bool shown = false;
    QTimer::singleShot(0, &w, [&] {
        TAbout& about = w.aboutForm();
        shown = about.isVisible();
        EXPECT_EQ(about.VersionLab()->text(), "Version ~ 4.07");
        EXPECT_EQ(about.Trans()->Cells(0, 1), "Chinese");
        EXPECT_EQ(about.Trans()->Cells(0, 6), "Swedish");
        about.ReturnBtnClick();
    });
    w.aboutAction()->trigger();
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace vm
