// Widget tests need one QApplication for the whole run. They never need a
// display: test discovery runs the program outside CTest's environment too.
#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "TestScreens.h"

int main(int argc, char** argv) {
    // Qt's offscreen platform has one small screen of its own; the tests get
    // the screens they lay the window out on (vm::test::kDeskScreen, kLaptopScreen).
    QTemporaryFile screens;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "offscreen") && screens.open()) {
        screens.write(vm::test::OffscreenScreensConfig());
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
