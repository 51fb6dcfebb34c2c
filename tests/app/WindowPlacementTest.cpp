// Where the program's windows open: every one inside the available area of
// the screen it opens on (a laptop's 1366 x 768 screen under a 40-pixel
// panel here), whatever place the options file keeps for it, in every
// language; and the main window at the size the user left it.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "LayoutCheck.h"
#include "DataFolder.h"
#include "ModalWindows.h"
#include "TestScreens.h"
#include "app/QtUserMessages.h"
#include "app/RunOptionsPanel.h"
#include "app/HandPanel.h"
#include "app/UserGuideWindow.h"
#include "app/VMMain.h"
#include "app/logic/AppState.h"
#include "app/logic/LanguageTable.h"
#include "engine/MyIniFile.h"
#include "support/TestData.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/WindowPlacement.h"
#include "ui/dialogs/RestrictUnit.h"

namespace vm {
namespace {

// A main window on a data folder of its own, its messages in real boxes as
// the program shows them.
class WindowPlacementTest : public ::testing::Test {
protected:
    void TearDown() override { closeWindow(); }
    std::filesystem::path optionsFile() const { return data.optionsFile(); }
    TVMMainUnit& start(const std::string& options) {
        if (!options.empty()) data.writeOptions(options);
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        messages.setParent(window.get());
        window->show();
        // A window system under load may take its time to show the window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), 30000));
        return *window;
    }
    void closeWindow() {
        if (!window) return;
        window->close();
        window.reset();
        state.reset();
    }

    test::DataFolder data;
    QtUserMessages messages;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

// "left,top,right,bottom" of a rectangle of the laptop screen.
std::string OnLaptop(int left, int top, int right, int bottom) {
    const int x = test::kLaptopScreen.x();
    const int y = test::kLaptopScreen.y();
    std::ostringstream text;
    text << x + left << "," << y + top << "," << x + right << "," << y + bottom;
    return text.str();
}

class EveryWindowOnTheLaptop : public WindowPlacementTest, public ::testing::WithParamInterface<int> {
protected:
    const MenuLanguage& language() const { return kMenuLanguages[static_cast<std::size_t>(GetParam())]; }

    // The window that `open` makes the user's, checked where it stands and
    // closed by `close`. Modal windows are checked once they show.
    void expectInside(const std::string& name, const std::function<void()>& open,
                      const std::function<void(QWidget&)>& close = [](QWidget& w) { w.close(); }) {
        bool seen = false;
        test::WhenModalShows([&](QWidget& shown) {
            seen = true;
            check(name, shown);
            close(shown);
        });
        open();
        EXPECT_TRUE(seen) << language().code << ": " << name << " did not open";
    }
    void check(const std::string& name, QWidget& shown) {
        QApplication::processEvents();
        const QRect area = test::kLaptopScreen;
        EXPECT_TRUE(area.contains(shown.frameGeometry()))
            << language().code << ": " << name << " at " << shown.frameGeometry().x() << ","
            << shown.frameGeometry().y() << " " << shown.frameGeometry().width() << "x"
            << shown.frameGeometry().height();
        for (const std::string& p : test::ScreenProblems(&shown)) ADD_FAILURE() << language().code << ": " << p;
    }
};

TEST_P(EveryWindowOnTheLaptop, OpensInsideTheAvailableAreaWhateverPlaceIsKept) {
    if (!test::ScreenWithArea(test::kLaptopScreen)) GTEST_SKIP() << "the platform has no such screen";
    // The places a first start keeps for the windows, on the laptop screen.
    TVMMainUnit& w = start("[Options]\nPgmType=1\nDeals=20\nLanguage=" + std::to_string(language().index) +
                           "\nMainScreen=" + OnLaptop(557, 58, 1362, 696) + "\nLibScreen=" +
                           OnLaptop(755, 193, 1252, 600) + "\nAdjScreen=" + OnLaptop(557, 58, 1362, 696) +
                           "\nPreviewDeals=" + OnLaptop(557, 58, 1357, 636) +
                           "\nPatternScreen=" + OnLaptop(557, 58, 1357, 636) + "\n");
    check("the main window", w);

    // The hand editor from a seat button, and the library from its menu.
    expectInside("the hand editor", [&] { QTest::mouseClick(w.handPanel(North)->button(), Qt::LeftButton); },
                 [&](QWidget& editor) {
                     auto* form = qobject_cast<TRestrictForm*>(&editor);
                     ASSERT_NE(form, nullptr);
                     expectInside("the pattern library", [&] { form->LibraryMenu()->actions().front()->trigger(); });
                     form->CancelBtnClick();
                 });
    expectInside("the adjustments", [&] { w.adjustmentsAction()->trigger(); });
    expectInside("the About box", [&] { w.aboutAction()->trigger(); });
    expectInside("a message box", [&] {
        w.runOptions()->dealNumber()->setText("0");
        QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    }, [](QWidget& box) {
        EXPECT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
        box.close();
    });

    w.runOptions()->dealNumber()->setText("20");
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    ASSERT_TRUE(state->Run.DealsReady);
    expectInside("the preview", [&] { w.MIPreviewDealsClick(); });
    expectInside("the viewer", [&] { w.PrintAllDeals(); });

    // The guide stays open beside the window.
    w.helpAction()->trigger();
    ASSERT_NE(w.guideWindow(), nullptr);
    ASSERT_TRUE(w.guideWindow()->isVisible());
    check("the guide", *w.guideWindow());
    w.guideWindow()->close();
}

INSTANTIATE_TEST_SUITE_P(SixLanguages, EveryWindowOnTheLaptop, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(kMenuLanguages[static_cast<std::size_t>(param.param)].code);
                         });

// The whole window, its client area with the frame the window system put
// around it.
QRect WholeFrame(const QWidget& w) {
    return w.windowHandle() ? w.geometry().marginsAdded(w.windowHandle()->frameMargins()) : w.geometry();
}

// Waits until the window system has framed the window (at once where no
// window manager frames windows) and has had the chance to fit it again.
void WaitForFrame(QWidget& w) {
    // The checks after it tell what the wait ended on.
    (void)QTest::qWaitFor(
        [&] {
            const QMargins m = w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
            return !m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
        },
        10000);
    (void)QTest::qWaitFor([&] { return w.screen()->availableGeometry().contains(WholeFrame(w)); }, 10000);
}

// A window manager frames a window after it shows, without moving it, and
// its frame may be any size (borders all round, a tall title bar). Once
// framed, the whole frame lies inside the available area, at a first start,
// from a place kept for a larger screen, and pushed against the area's far
// corner. The offscreen platform frames each window as it is made; a frame
// learnt late shows on X under a window manager, where
// under-window-manager.sh runs this test (with and without a panel and a
// tall title bar).
TEST_F(WindowPlacementTest, TheWholeFrameLiesInsideTheAvailableAreaOnceFramed) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto place = [](const QRect& r) {
        return "[Options]\nMainScreen=" + std::to_string(r.left()) + "," + std::to_string(r.top()) + "," +
               std::to_string(r.right() + 1) + "," + std::to_string(r.bottom() + 1) + "\n";
    };
    const std::pair<const char*, std::string> starts[] = {
        {"a first start", ""},
        {"a place larger than the screen", place(area.adjusted(-100, -50, 600, 400))},
        {"against the far corner", place(QRect(area.right() - 899, area.bottom() - 649, 900, 650))},
    };
    for (const auto& [what, options] : starts) {
        TVMMainUnit& w = start(options);
        WaitForFrame(w);
        EXPECT_TRUE(w.screen()->availableGeometry().contains(WholeFrame(w)))
            << what << ": " << WholeFrame(w).x() << "," << WholeFrame(w).y() << " " << WholeFrame(w).width() << "x"
            << WholeFrame(w).height();
        // A dialog kept at a place larger than the screen, framed alike.
        state->Opts.AdjScreen = WindowPlacement::FromQRect(area.adjusted(-100, -50, 600, 400));
        bool seen = false;
        test::WhenModalShows([&](QWidget& shown) {
            seen = true;
            WaitForFrame(shown);
            EXPECT_TRUE(shown.screen()->availableGeometry().contains(WholeFrame(shown))) << what << ": the adjustments";
            shown.close();
        });
        w.adjustmentsAction()->trigger();
        EXPECT_TRUE(seen) << what;
        closeWindow();
    }
}

// The user made the window smaller and closed it: it opens at that size
// again, down to its minimum; a first start opens at the window's first size.
TEST_F(WindowPlacementTest, TheMainWindowKeepsTheSizeTheUserLeftItAt) {
    const QSize first = start("").size();
    EXPECT_EQ(first, QSize(805, 754));
    window->setGeometry(100, 80, 900, 650);
    closeWindow();
    EXPECT_EQ(tMyINIFile(optionsFile()).ReadRect("Options", "MainScreen", Rect{}), (Rect{100, 80, 1000, 730}));
    EXPECT_EQ(start("").geometry(), QRect(100, 80, 900, 650));

    // Smaller than the window can be: its minimum.
    window->resize(window->minimumSize());
    const QSize minimum = window->size();
    closeWindow();
    EXPECT_EQ(start("").size(), minimum);
    closeWindow();
    EXPECT_EQ(start("[Options]\nMainScreen=100,80,400,300\n").size(), minimum);
}

}  // namespace
}  // namespace vm
