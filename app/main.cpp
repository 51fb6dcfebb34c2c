// The program: the application object, the application state and the main
// window; the event loop runs until the main window closes.
#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ApplicationNames.h"
#include "app/logic/AppState.h"
#include "app/logic/DisplayCheck.h"
#include "app/QtUserMessages.h"
#include "app/VMMain.h"

namespace {

// While the platform starts, its own complaints are held back: when it
// cannot start at all, one line of ours says why; when it starts, they are
// passed on as they came.
QtMessageHandler previousHandler = nullptr;
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage> held;

void HoldPlatformMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", vm::kNoDisplayText);
        std::_Exit(1);
    }
    held.push_back({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

int main(int argc, char** argv) {
    if (!vm::DisplayNamed([](const char* name) { return qEnvironmentVariable(name).toStdString(); })) {
        std::fprintf(stderr, "%s\n", vm::kNoDisplayText);
        return 1;
    }
    previousHandler = qInstallMessageHandler(HoldPlatformMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    held.clear();

    vm::NameApplication();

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
