// The main window by the keyboard alone: Tab and Shift+Tab walk every
// control in the order the user reads them, leave a grid at once, and the
// keys work the controls they stop at.
#include <QAbstractButton>
#include <QMenu>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "LayoutCheck.h"
#include "ModalWindows.h"
#include "app/BiddingPages.h"
#include "app/HandPanel.h"
#include "app/LeadGrid.h"
#include "app/LeadsPage.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "app/logic/AppState.h"
#include "DataFolder.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BidList.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"
#include "ui/dialogs/RestrictUnit.h"

namespace vm {
namespace {

class WindowKeyboardTest : public ::testing::Test {
protected:
    TVMMainUnit& start(const std::string& options) {
        data.writeOptions(options);
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QApplication::processEvents();
        return *window;
    }
    // The controls one key after the other stops at, from the focused one
    // until the focus comes back to it (at most `limit` presses).
    std::vector<QWidget*> walk(Qt::Key key, int limit = 80) {
        std::vector<QWidget*> stops;
        QWidget* first = QApplication::focusWidget();
        for (int i = 0; i < limit; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget* now = QApplication::focusWidget();
            if (now == nullptr) break;
            stops.push_back(now);
            if (now == first) break;
        }
        return stops;
    }
    static std::string Names(const std::vector<QWidget*>& widgets) {
        std::string names;
        for (const QWidget* w : widgets) names += "\n  " + (w ? test::WidgetName(w) : std::string("none"));
        return names;
    }
    static QWidget* Checked(QWidget* choice) {
        for (auto* b : choice->findChildren<QRadioButton*>())
            if (b->isChecked()) return b;
        return nullptr;
    }
    static std::vector<QWidget*> Lists(const TBidBox* box) {
        std::vector<QWidget*> lists{box->LevelList(), box->StrainList()};
        if (box->DeclarerList()->isEnabled()) lists.push_back(box->DeclarerList());
        if (box->DoublingList()->isVisible()) lists.push_back(box->DoublingList());
        return lists;
    }
    // The control Tab comes from into the choice of `radio`: the one before
    // the choice in the dialog's own order.
    static QWidget* BeforeChoice(QWidget& dialog, QRadioButton* radio) {
        const auto sameChoice = [radio](QWidget* w) {
            auto* other = qobject_cast<QRadioButton*>(w);
            return other != nullptr && (other->parentWidget() == radio->parentWidget() ||
                                        (other->group() != nullptr && other->group() == radio->group()));
        };
        QWidget* w = radio->previousInFocusChain();
        while (w != &dialog && (sameChoice(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() ||
                                !w->isEnabled() || w->focusProxy() != nullptr))
            w = w->previousInFocusChain();
        return w == &dialog ? nullptr : w;
    }
    // The checked radio button of the dialog that `is` picks out, or null.
    static QRadioButton* CheckedChoice(QWidget& dialog, const std::function<bool(const QRadioButton&)>& is) {
        for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
            if (radio->isChecked() && is(*radio)) return radio;
        return nullptr;
    }
    // Tab from the stop before the choice takes the user to it.
    static void ExpectTabReaches(QWidget& dialog, QRadioButton* choice) {
        ASSERT_NE(choice, nullptr);
        QWidget* before = BeforeChoice(dialog, choice);
        ASSERT_NE(before, nullptr);
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), choice) << Names({QApplication::focusWidget()});
    }
    // Every control of the window the keyboard could reach that Tab never
    // stops at; of a choice of radio buttons, Tab stops at the checked one.
    std::vector<QWidget*> missed(const std::vector<QWidget*>& stops) const {
        const std::set<QWidget*> reached(stops.begin(), stops.end());
        std::vector<QWidget*> left;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled() || w->focusProxy()) continue;
            if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked()) continue;
            if (w->window() != window.get() || reached.count(w) != 0) continue;
            left.push_back(w);
        }
        return left;
    }

    test::DataFolder data;
    test::RecordingMessages messages;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

TEST_F(WindowKeyboardTest, TabWalksEveryControlOfBiddingDecisionsInReadingOrder) {
    TVMMainUnit& w = start("[Options]\nPgmType=1\nDeals=8\nXIFDown2=0\n");
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    ASSERT_TRUE(w.runOptions()->analyzeButton()->isEnabled());
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
    // The start leaves the focus on "Create Deals", and the run gives it back.
    ASSERT_EQ(QApplication::focusWidget(), w.runOptions()->createDealsButton()) << Names({QApplication::focusWidget()});

    BiddingPages& pages = *w.biddingPages();
    std::vector<QWidget*> expected{w.runOptions()->analyzeButton(), w.handPanel(West)->button(),
                                   w.handPanel(East)->button(),     w.handPanel(South)->button(),
                                   w.runOptions()->clearButton()};
    for (const TBidBox* box : {pages.aBox(), pages.bBox()})
        for (QWidget* list : Lists(box)) expected.push_back(list);
    for (QWidget* control : std::initializer_list<QWidget*>{
             pages.acceptWith(), pages.tab()->tabBar(), pages.grid(BiddingPages::Invite), pages.xifNo(),
             pages.gameTry()->checkedButton(), w.tabControl(), Checked(w.runOptions()->vulGroup()),
             Checked(w.runOptions()->dealerGroup()), w.handPanel(North)->button(), w.runOptions()->dealNumber(),
             w.runOptions()->createDealsButton()})
        expected.push_back(control);

    const std::vector<QWidget*> stops = walk(Qt::Key_Tab);
    EXPECT_EQ(stops, expected) << "Tab stopped at:" << Names(stops);
    EXPECT_TRUE(missed(stops).empty()) << "never reached:" << Names(missed(stops));

    // Shift+Tab the same way back.
    std::vector<QWidget*> back = walk(Qt::Key_Backtab);
    std::vector<QWidget*> reversed(expected.rbegin() + 1, expected.rend());
    reversed.push_back(expected.back());
    EXPECT_EQ(back, reversed) << "Shift+Tab stopped at:" << Names(back);
}

TEST_F(WindowKeyboardTest, TabWalksEveryControlOfOpeningLeadsAndLeavesTheLeadGrid) {
    TVMMainUnit& w = start("[Options]\nPgmType=0\nDeals=20\n");
    w.tabControl()->setFocus(Qt::TabFocusReason);
    const std::vector<QWidget*> stops = walk(Qt::Key_Tab);
    std::vector<QWidget*> expected{Checked(w.runOptions()->vulGroup()), Checked(w.runOptions()->dealerGroup()),
                                   w.handPanel(North)->button(), w.runOptions()->dealNumber(),
                                   w.runOptions()->createDealsButton(), w.handPanel(West)->button(),
                                   w.handPanel(East)->button(), w.handPanel(South)->button(),
                                   w.runOptions()->clearButton()};
    for (QWidget* list : Lists(w.leadsPage()->leadBox())) expected.push_back(list);
    expected.push_back(w.leadsPage()->leadGrid());
    expected.push_back(w.tabControl());
    EXPECT_EQ(stops, expected) << "Tab stopped at:" << Names(stops);
    EXPECT_TRUE(missed(stops).empty()) << "never reached:" << Names(missed(stops));
}

// What Tab reaches answers the keys: the arrows choose within a choice and
// move within a grid, Space presses a button.
TEST_F(WindowKeyboardTest, TheKeysWorkTheControlsTabReaches) {
    TVMMainUnit& w = start("[Options]\nPgmType=1\nDeals=20\nXIFDown2=0\n");
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
    QRadioButton* no = w.biddingPages()->xifNo();
    no->setFocus(Qt::TabFocusReason);
    QTest::keyClick(no, Qt::Key_Right);
    EXPECT_TRUE(state->Opts.XIFDown2);
    EXPECT_TRUE(w.biddingPages()->xifYes()->isChecked());
    QTest::keyClick(w.biddingPages()->xifYes(), Qt::Key_Left);
    EXPECT_FALSE(state->Opts.XIFDown2);

    // A result grid: the arrows move the current cell, Tab leaves.
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::MadeExactly);
    TBridgeGrid* grid = w.biddingPages()->grid(BiddingPages::MadeExactly);
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentCell(0, 0);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentColumn(), 1);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), grid);

    // Space on "Clear all hands" clears them.
    state->Conditions[North].PatternStrings = {"x"};
    TPanelButton* clear = w.runOptions()->clearButton();
    clear->setFocus(Qt::TabFocusReason);
    QTest::keyClick(clear, Qt::Key_Space);
    EXPECT_EQ(state->Conditions[North].PatternStrings, std::vector<std::string>{std::string(DefaultPattern)});
}

// The dialogs as the main window: Tab walks every control and comes back to
// where it began, Shift+Tab the same way back, and a choice of radio buttons
// is entered at its checked button (Space there changes nothing). The hand
// editor's trump for distribution points, NT as the default pattern has
// it, and the preview's "Show Hand" on "All 4" show it first.
TEST_F(WindowKeyboardTest, TabEntersEachChoiceOfTheDialogsAtItsCheckedButton) {
    TVMMainUnit& w = start("[Options]\nPgmType=1\nDeals=8\n");
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    ASSERT_EQ(state->Run.DealCount, 8);
    int checkedStops = 0;
    auto check = [&](const std::string& name, QWidget& dialog) {
        QApplication::processEvents();
        if (QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != &dialog)
            dialog.nextInFocusChain()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QWidget* first = QApplication::focusWidget();
        const std::vector<QWidget*> stops = walk(Qt::Key_Tab, 200);
        ASSERT_FALSE(stops.empty()) << name;
        ASSERT_EQ(stops.back(), first) << name << ": Tab never came back:" << Names(stops);
        // Of a choice, Tab stops only at its checked button, and at each one.
        std::set<QWidget*> reached(stops.begin(), stops.end());
        for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
            if (!radio->isVisible() || !radio->isEnabled()) continue;
            if (radio->isChecked()) {
                ++checkedStops;
                EXPECT_EQ(reached.count(radio), 1u) << name << ": the checked " << test::WidgetName(radio);
            } else {
                bool choiceHasChecked = false;
                for (QRadioButton* other : radio->parentWidget()->findChildren<QRadioButton*>())
                    choiceHasChecked = choiceHasChecked || other->isChecked();
                if (choiceHasChecked) {
                    EXPECT_EQ(reached.count(radio), 0u) << name << ": Tab stops at " << test::WidgetName(radio);
                }
            }
        }
        const std::vector<QWidget*> back = walk(Qt::Key_Backtab, 200);
        std::vector<QWidget*> reversed(stops.rbegin() + 1, stops.rend());
        reversed.push_back(stops.back());
        EXPECT_EQ(back, reversed) << name << ": Shift+Tab stopped at:" << Names(back);
    };
    auto inDialog = [&](const std::string& name, const std::function<void()>& open,
                        const std::function<void(QWidget&)>& more = {}) {
        bool seen = false;
        test::WhenModalShows([&](QWidget& dialog) {
            seen = true;
            check(name, dialog);
            if (more) more(dialog);
            dialog.close();
        });
        open();
        EXPECT_TRUE(seen) << name << " did not open";
    };

    inDialog("the hand editor", [&] { w.DefineClick(North); }, [&](QWidget& editor) {
        // NT is the trump of the default pattern: Tab takes the user to it,
        // and Space there leaves it the trump.
        QRadioButton* noTrump = CheckedChoice(
            editor, [](const QRadioButton& radio) { return radio.accessibleName() == QStringLiteral("NT"); });
        ASSERT_NO_FATAL_FAILURE(ExpectTabReaches(editor, noTrump));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(noTrump->isChecked());
        inDialog("the pattern library", [&] {
            qobject_cast<TRestrictForm*>(&editor)->LibraryMenu()->actions().front()->trigger();
        });
    });
    inDialog("the adjustments", [&] { w.adjustmentsAction()->trigger(); });
    inDialog("All IMPs", [&] { w.AllIMPBtnClick(); });
    inDialog("the preview", [&] { w.MIPreviewDealsClick(); }, [&](QWidget& preview) {
        // "All 4" is the hand shown: Tab from "Return" goes round to it.
        ExpectTabReaches(preview, CheckedChoice(preview, [](const QRadioButton& radio) {
            return radio.text() == QStringLiteral("All 4");
        }));
    });
    inDialog("the viewer", [&] { w.PrintAllDeals(); });
    inDialog("the About box", [&] { w.aboutAction()->trigger(); });
    EXPECT_GE(checkedStops, 4);
}

}  // namespace
}  // namespace vm
