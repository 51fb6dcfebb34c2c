#pragma once
// The pattern library dialog: the hand-condition editor opens it modally to
// pick a definition to read, to name one to save, or to delete definitions.
// The dialog chooses the name and performs deletions; the editor reads and
// writes the definitions themselves (PatternLibrary.h).
#include <optional>
#include <string>

#include "engine/MyIniFile.h"
#include "engine/UserMessages.h"
#include "ui/controls/TabOrderDialog.h"
#include "ui/dialogs/RestrictUnit.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace vm {

class TPanelButton;

class TPatternLibraryForm : public TabOrderDialog, public PatternLibraryChooser {
    Q_OBJECT
public:
    // library: the open library file. libScreen: the option that keeps the
    // window's bounds; read at every showing and written at every closing.
    TPatternLibraryForm(tMyINIFile& library, Rect& libScreen, UserMessages& messages, QWidget* parent = nullptr);

    // Begin, then the modal window. The chosen (Read) or typed (Save) name
    // when the window closes with Return; nothing otherwise, and always
    // nothing in Delete mode.
    std::optional<std::string> Choose(Mode mode, std::string& definitionName) override;

    // Prepares one showing. definitionName is the edited hand's definition
    // name; a delete of that definition clears it. It must outlive the showing.
    void Begin(Mode mode, std::string& definitionName);

    // What the window was last opened for, and the name last chosen or typed
    // (changed only when Return closes the window in Read or Save mode).
    Mode LibraryMode() const { return mode_; }
    const std::string& LibraryChoice() const { return choice_; }

    QListWidget* List() const { return list_; }
    QLineEdit* NameEdit() const { return edit_; }
    TPanelButton* Button(const char* name) const;

    // Commands of the window.
    void LBClick();
    void ReturnBtnClick();
    void CancelBtnClick();
    void DelBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    TPanelButton* AddButton(const char* name, const char* caption, void (TPatternLibraryForm::*handler)());
    void FillList();
    // The name in the name box as the file keeps it: the clicked name's own
    // bytes while the box still shows it.
    std::string NameInBox() const;
    std::optional<std::string> SelectedName() const;

    tMyINIFile& library_;
    Rect& screen_;
    UserMessages& messages_;
    Mode mode_ = Mode::Read;
    std::string choice_;
    std::string* definitionName_ = nullptr;
    std::string clickedName_;

    QLabel* listLabel_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLineEdit* edit_ = nullptr;
};

}  // namespace vm
