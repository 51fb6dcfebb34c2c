#include "app/BiddingPages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/VMMain.h"
#include "app/logic/AppState.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

// The whole button shows, in the window's own sizes and in a large font.
TEST(BiddingPages, AllIMPsButtonIsNeverCut) {
    test::TempDir data;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
    std::filesystem::create_directories(data.path() / "Vellomar");
    std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI") << "[Options]\nPgmType=1\n";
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

}  // namespace
}  // namespace vm
