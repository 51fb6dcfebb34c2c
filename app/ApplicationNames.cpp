#include "app/ApplicationNames.h"

#include <QApplication>

#include "app/VMMain.h"
#include "ui/controls/ProgramPictures.h"

namespace vm {

void NameApplication() {
    QApplication::setApplicationName(QStringLiteral("Vellomar"));
    QApplication::setApplicationVersion(QString::fromLatin1(TVMMainUnit::kVersionText));
    // Every window, message box and file dialog carries the program's icon.
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace vm
