#include "app/BiddingPages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPrinter>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "app/logic/AppState.h"
#include "DataFolder.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

// The whole button shows, in the window's own sizes and in a large font.
TEST(BiddingPages, AllIMPsButtonIsNeverCut) {
    test::DataFolder data;
    data.writeOptions("[Options]\nPgmType=1\n");
    test::RecordingMessages messages;
    AppState state(messages);
    TVMMainUnit window(state);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    BiddingPages* pages = window.biddingPages();
    pages->tab()->setCurrentIndex(BiddingPages::CompareBids);
    for (QSize size : {QSize(805, 754), QSize(1366, 740), window.minimumSize()}) {
        window.resize(size);
        QTest::qWait(20);
        TPanelButton* button = pages->allIMPsButton();
        // Where the window is too low the results scroll: scrolled to, the
        // button shows whole.
        window.resultArea()->ensureWidgetVisible(button, 0, 0);
        QTest::qWait(20);
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << size.width() << "x" << size.height();
    }

    // A large font: the button grows with its caption.
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPixelSize(28);
    QApplication::setFont(large);
    BiddingPages big;
    QApplication::setFont(before);
    big.resize(700, 500);
    big.show();
    big.tab()->setCurrentIndex(BiddingPages::CompareBids);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&big));
    TPanelButton* button = big.allIMPsButton();
    const int frame = 2 * (button->BevelWidth + button->BorderWidth);
    EXPECT_GE(button->height(), QFontMetrics(button->font()).height() + frame);
    EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect());
}

// The slam page has no tab: after an analysis, with every other page open,
// neither the arrow keys nor the mouse wheel on the tabs nor Ctrl+Tab
// reach it from the pages the user sees. The print still steps through it.
TEST(BiddingPages, TheSlamPageIsReachedByNoKeyAndNoWheel) {
    test::DataFolder data;
    data.writeOptions("[Options]\nPgmType=1\nDeals=12\n");
    test::RecordingMessages messages;
    AppState state(messages);
    TVMMainUnit window(state);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.runOptions()->createDealsButton(), Qt::LeftButton);
    QTest::mouseClick(window.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    QTabWidget* tab = window.biddingPages()->tab();
    QTabBar* bar = tab->tabBar();
    ASSERT_TRUE(tab->isTabEnabled(BiddingPages::Accept)) << "the analysis opened the Accept page";
    std::set<int> reached;
    QObject::connect(tab, &QTabWidget::currentChanged, [&](int page) { reached.insert(page); });
    const auto wheel = [&](int delta) {
        const QPoint at = bar->tabRect(BiddingPages::Accept).center();
        QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &event);
    };
    for (int from = BiddingPages::MadeExactly; from <= BiddingPages::Accept; ++from) {
        tab->setCurrentIndex(from);
        bar->setFocus();
        for (int i = 0; i < 6; ++i) QTest::keyClick(bar, Qt::Key_Right);
        tab->setCurrentIndex(from);
        for (int i = 0; i < 6; ++i) wheel(-120);
        tab->setCurrentIndex(from);
        for (int i = 0; i < 6; ++i) QTest::keyClick(tab, Qt::Key_Tab, Qt::ControlModifier);
        tab->setCurrentIndex(from);
        for (int i = 0; i < 6; ++i) QTest::keyClick(tab, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_FALSE(reached.contains(BiddingPages::SlamTry));
    EXPECT_TRUE(reached.contains(BiddingPages::Accept)) << "the keys do move between the pages";
    EXPECT_FALSE(tab->isTabVisible(BiddingPages::SlamTry));

    // The print fills it for its sheet, its controls as enabled as any page's.
    EXPECT_EQ(window.biddingPages()->grid(BiddingPages::SlamTry)->Cells(1, 1).trimmed(), QString());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((data.home() / "pages.pdf").string()));
    ASSERT_TRUE(window.PrintTo(printer));
    EXPECT_TRUE(tab->widget(BiddingPages::SlamTry)->isEnabled());
    EXPECT_NE(window.biddingPages()->grid(BiddingPages::SlamTry)->Cells(1, 1).trimmed(), QString());
    EXPECT_TRUE(messages.shown.empty());
    window.close();
}

}  // namespace
}  // namespace vm
