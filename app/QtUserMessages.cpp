#include "app/QtUserMessages.h"

#include <QApplication>
#include <QMessageBox>

namespace vm {

void QtUserMessages::show(const std::string& text) {
    // A busy cursor of a long loop must not hide that the box waits for the user.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox::information(parent_, QApplication::applicationDisplayName(), QString::fromStdString(text));
    QApplication::restoreOverrideCursor();
}

bool QtUserMessages::ask(const std::string& text) {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto answer = QMessageBox::question(parent_, QApplication::applicationDisplayName(),
                                              QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No);
    QApplication::restoreOverrideCursor();
    return answer == QMessageBox::Yes;
}

}  // namespace vm
