/*
 * Runs modal Qt dialogs for opening and saving files from std::string arguments. A pipe-separated
 * filter string is converted to Qt's filter syntax, and the start folder falls back to the desktop
 * and then to the home folder. The chosen path is returned with native separators.
 */
#include "app/QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace vm {

namespace {

// ".TXT" becomes "txt"; the leading dot is dropped because the dialog's default suffix is given
// without one.
QString suffixOf(const std::string& defaultExt) {
    QString s = QString::fromStdString(defaultExt);
    if (s.startsWith(QLatin1Char('.'))) s.remove(0, 1);
    return s.toLower();
}

// Returns false on cancel or an empty selection, leaving chosenName untouched; otherwise only the
// first selected file is used.
bool runDialog(QFileDialog& dialog, std::string& chosenName) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    chosenName = QDir::toNativeSeparators(dialog.selectedFiles().front()).toStdString();
    return true;
}

}  // namespace

QString QtFileDialogs::QtFilter(const std::string& filter) {
    // Parts pair up as description and patterns, and an unpaired last part is dropped. Each
    // pattern is added as given, in lower case and in upper case, skipping duplicates, so
    // "Bridge|*.pbn" becomes "Bridge (*.pbn *.PBN)".
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            for (const QString& form : {p, p.toLower(), p.toUpper()})
                if (!patterns.contains(form)) patterns << form;
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString QtFileDialogs::ProposedName(const std::string& name) {
    const QFileInfo info(QString::fromStdString(name));
    // A bare name, or one whose folder exists, is proposed whole; otherwise only the file name is
    // kept, so the dialog does not point at a missing folder.
    if (name.find('/') == std::string::npos || info.absoluteDir().exists()) return QString::fromStdString(name);
    return info.fileName();
}

QString QtFileDialogs::DesktopFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The desktop is used only if the location is known and is a folder.
    return !desktop.isEmpty() && QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

QString QtFileDialogs::StartFolder(const std::string& folder) {
    const QString path = QString::fromStdString(folder);
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : DesktopFolder();
}

bool QtFileDialogs::OpenFile(const std::string& initialFolder, const std::string& defaultExt,
                             const std::string& filter, std::string& chosenName) {
    QFileDialog dialog(parent_, QString(), StartFolder(initialFolder), QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(suffixOf(defaultExt));
    // Nothing is chosen before the user chooses.
    dialog.selectFile(QString());
    return runDialog(dialog, chosenName);
}

bool QtFileDialogs::SaveFile(const std::string& proposedName, const std::string& initialFolder,
                             const std::string& defaultExt, const std::string& filter, std::string& chosenName) {
    QFileDialog dialog(parent_, QString(), StartFolder(initialFolder), QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user type the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The commands ask about an existing file themselves.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(suffixOf(defaultExt));
    // Proposes the given name, adjusted by ProposedName, inside the start folder.
    dialog.selectFile(ProposedName(proposedName));
    return runDialog(dialog, chosenName);
}

}  // namespace vm
