#include "app/QtUserMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace vm {
namespace {

// A box with a short message stays wide enough for the program's name in
// its title bar.
TEST(QtUserMessages, ShortMessagesKeepTheWholeTitle) {
    // The program names itself, not its display: the display name follows
    // (once set, a display name could not be unset for later tests).
    const QString oldName = QApplication::applicationName();
    QApplication::setApplicationName(QStringLiteral("Vellomar"));
    QWidget parent;
    QtUserMessages messages(&parent);
    int width = 0;
    QString title;
    for (const char* text : {"1", "Illegal range"}) {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            title = box->windowTitle();
            box->accept();
        });
        messages.show(text);
        EXPECT_EQ(title, QStringLiteral("Vellomar"));
        EXPECT_GE(width, QtUserMessages::TitleWidth(title)) << text;
    }
    QApplication::setApplicationName(oldName);
}

}  // namespace
}  // namespace vm
