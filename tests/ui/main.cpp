// Widget tests need one QApplication for the whole run. They never need a
// display: test discovery runs the program outside CTest's environment too.
#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "app/TestScreens.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows open on the screens the program's tests use (a desk
    // screen and a laptop's), not on Qt's small offscreen one.
    QTemporaryFile screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.open()) {
        screens.write(vm::test::OffscreenScreensConfig());
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
