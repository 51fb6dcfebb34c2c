#include "app/QtUserMessages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/controls/WindowPlacement.h"

namespace vm {

namespace {

// Room the title bar takes besides the title: the window's icon and its
// close button, and the frame.
constexpr int kTitleBarRoom = 160;

// A box opens inside the screen's available area as every window does.
class PlacedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        WindowPlacement::Keep(*this);
    }
};

}  // namespace

int QtUserMessages::TitleWidth(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
}

void QtUserMessages::FitTitle(QMessageBox& box) {
    // A short message makes a narrow box, and the window manager then cuts
    // the program's name in the title bar: the box is kept wide enough.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

int QtUserMessages::Run(QMessageBox::Icon icon, const std::string& text, QMessageBox::StandardButtons buttons) {
    // A busy cursor of a long loop must not hide that the box waits for the user.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    PlacedMessageBox box(icon, QApplication::applicationDisplayName(), QString::fromStdString(text), buttons, parent_);
    FitTitle(box);
    const int answer = box.exec();
    QApplication::restoreOverrideCursor();
    return answer;
}

void QtUserMessages::show(const std::string& text) { Run(QMessageBox::Information, text, QMessageBox::Ok); }

bool QtUserMessages::ask(const std::string& text) {
    return Run(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace vm
