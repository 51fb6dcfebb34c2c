// The program: the application object, the application state and the main
// window; the event loop runs until the main window closes.
#include <QApplication>

#include "app/logic/AppState.h"
#include "app/QtUserMessages.h"
#include "app/VMMain.h"
#include "ui/controls/ProgramPictures.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vellomar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vellomar"));
    QApplication::setApplicationVersion(QString::fromLatin1(vm::TVMMainUnit::kVersionText));
    // Every window, message box and file dialog carries the program's icon.
    QApplication::setWindowIcon(vm::ProgramIcon());

    vm::QtUserMessages messages;
    vm::AppState state(messages);
    vm::TVMMainUnit window(state);
    messages.setParent(&window);
    window.show();
    // The solver could not be loaded: its message has been shown, and the
    // program ends (the window's closing still saves the options).
    if (window.startFailed()) {
        window.close();
        return 1;
    }
    return QApplication::exec();
}
