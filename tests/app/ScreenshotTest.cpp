// Renders the main window in both program types for a person to look at.
// Runs only when tests/app/screenshot.sh asks for it (it sets the folder).
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/logic/AppState.h"
#include "app/VMMain.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

TEST(Screenshot, BothProgramTypes) {
    const QByteArray folder = qgetenv("VELLOMAR_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "tests/app/screenshot.sh sets VELLOMAR_SCREENSHOT_DIR";
    test::TempDir data;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
    test::RecordingMessages messages;
    AppState state(messages);
    TVMMainUnit window(state);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::array<const char*, 2> names{"opening-leads.png", "bidding-decisions.png"};
    for (int type = 0; type < 2; ++type) {
        window.tabControl()->setCurrentIndex(type);
        QTest::qWait(100);
        const QString file = QString::fromLocal8Bit(folder) + "/" + names[static_cast<std::size_t>(type)];
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }
    window.close();
}

}  // namespace
}  // namespace vm
