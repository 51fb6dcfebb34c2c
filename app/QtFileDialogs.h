#pragma once
// The file commands' open and save dialogs as Qt file dialogs.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/logic/FileCommands.h"

namespace vm {

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}
    bool OpenFile(const std::string& initialFolder, const std::string& defaultExt, const std::string& filter,
                  std::string& chosenName) override;
    bool SaveFile(const std::string& proposedName, const std::string& initialFolder, const std::string& defaultExt,
                  const std::string& filter, std::string& chosenName) override;

    // "Name|*.A;*.B|Other|*.c" as a Qt filter list; each pattern is also
    // offered in lower and upper case, since the file system tells them apart.
    static QString QtFilter(const std::string& filter);
    // The user's desktop folder (the XDG desktop folder) where it exists,
    // else the home folder.
    static QString DesktopFolder();
    // Where a file dialog opens: the folder when it exists, else the
    // desktop folder. A folder that does not exist would be taken for a file
    // name.
    static QString StartFolder(const std::string& folder);
    // A proposed file name as the save dialog takes it: without its folder
    // when that folder does not exist, so that it lands in the start folder.
    static QString ProposedName(const std::string& name);

private:
    QPointer<QWidget> parent_;
};

}  // namespace vm
