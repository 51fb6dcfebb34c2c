/*
 * A modal window that lists the names in the hand-pattern library file and, depending on the mode,
 * returns a name to read, returns a typed name to save, or deletes entries at once. Choose calls
 * Begin, which resets the controls, fills the list from the file and places the window at the
 * stored bounds. It then runs the window and returns the Return-accepted choice. Each list item
 * keeps the name's original bytes apart from its display text, and NameInBox uses those bytes
 * while the name box still shows a clicked name. Every closing writes the window's bounds back
 * into the caller's Rect.
 */
#include "ui/dialogs/PatternLibraryUnit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "engine/Bridge.h"
#include "ui/controls/BgrColor.h"
#include "ui/controls/DiagnosticText.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/WindowPlacement.h"
#include "ui/dialogs/logic/PatternLibrary.h"

namespace vm {
namespace {

// The window colour, given in BGR order and applied in Begin.
constexpr std::uint32_t kWindowColour = 0xE3B799;
// The item's name as the file keeps it; its display text may differ when the
// bytes are no valid UTF-8.
constexpr int kNameRole = Qt::UserRole;

}  // namespace

// All three references are kept for the window's whole life and must outlive it.
TPatternLibraryForm::TPatternLibraryForm(tMyINIFile& library, Rect& libScreen, UserMessages& messages,
                                         QWidget* parent)
    : TabOrderDialog(parent), library_(library), screen_(libScreen), messages_(messages) {
    setObjectName(QStringLiteral("PatternLibraryForm"));
    setWindowTitle(tr("Hand Pattern Library"));
    setMinimumSize(400, 220);
    setAutoFillBackground(true);

    listLabel_ = new QLabel(tr("Select hand pattern from Pattern Library"), this);
    listLabel_->setObjectName(QStringLiteral("Label1"));
    // Only one name can be selected at a time, so SelectedName returns the first selected item and
    // nothing else.
    list_ = new QListWidget(this);
    // Read by the label above it.
    list_->setAccessibleName(listLabel_->text());
    list_->setObjectName(QStringLiteral("LB"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click copies the selected name into the name box.
    connect(list_, &QListWidget::itemClicked, this, [this] { LBClick(); });
    nameLabel_ = new QLabel(tr("Name this hand pattern"), this);
    nameLabel_->setObjectName(QStringLiteral("Label2"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("Edit1"));

    // The buttons share one size and connect through AddButton. Delete is hidden except in Delete
    // mode.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton("DelBtn", QT_TR_NOOP("Delete"), &TPatternLibraryForm::DelBtnClick));
    buttons->addStretch(1);
    buttons->addWidget(AddButton("CancelBtn", QT_TR_NOOP("Cancel"), &TPatternLibraryForm::CancelBtnClick));
    buttons->addWidget(AddButton("ReturnBtn", QT_TR_NOOP("Return"), &TPatternLibraryForm::ReturnBtnClick));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel_);
    layout->addWidget(list_, 1);
    layout->addWidget(nameLabel_);
    layout->addWidget(edit_);
    layout->addLayout(buttons);
}

// The caption is translated at creation, and its object name is the key Button looks it up by.
TPanelButton* TPatternLibraryForm::AddButton(const char* name, const char* caption,
                                             void (TPatternLibraryForm::*handler)()) {
    auto* button = new TPanelButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->SetCaption(tr(caption));
    button->setFixedSize(100, 30);
    // Qt connects the member pointer directly, so the handler runs on the form itself.
    connect(button, &TPanelButton::OnClick, this, handler);
    return button;
}

// Returns the button with this object name, or null if no such button exists.
TPanelButton* TPatternLibraryForm::Button(const char* name) const {
    return findChild<TPanelButton*>(QString::fromLatin1(name));
}

// Results from an earlier showing never leak through: a rejected closing and Delete mode always
// give nothing, whatever is in choice_.
std::optional<std::string> TPatternLibraryForm::Choose(Mode mode, std::string& definitionName) {
    Begin(mode, definitionName);
    const int result = exec();
    // The pointer is cleared as soon as the window closes, so a later DelBtnClick cannot reach the
    // caller's string after the showing ends.
    definitionName_ = nullptr;
    // In Delete mode any deletions have already been written to the file during the showing, so
    // nothing is returned.
    if (result != QDialog::Accepted || mode == Mode::Delete) return std::nullopt;
    return choice_;
}

// Each call resets the previous showing's typed text, clicked name and result, and rereads the
// list from the file.
void TPatternLibraryForm::Begin(Mode mode, std::string& definitionName) {
    mode_ = mode;
    definitionName_ = &definitionName;
    // Clears any result left from the previous showing before the new one starts.
    setResult(0);
    list_->setEnabled(true);
    listLabel_->setEnabled(true);
    // Only a name to save is typed; reading and deleting take a listed name.
    const bool save = mode == Mode::Save;
    edit_->setEnabled(save);
    nameLabel_->setEnabled(save);
    // The Delete button is shown only in Delete mode; DelBtnClick also ignores any other mode.
    Button("DelBtn")->setVisible(mode == Mode::Delete);
    edit_->clear();
    clickedName_.clear();
    FillList();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorFromBGR(kWindowColour));
    setPalette(palette);
    // The window opens at the bounds last stored in the options file, which done writes back.
    WindowPlacement::PlaceAt(*this, screen_);
}

// Rebuilt in full each time, so after a deletion the list matches what the file holds.
void TPatternLibraryForm::FillList() {
    list_->clear();
    for (const std::string& name : LibraryNames(library_)) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), list_);
        // The exact bytes are kept next to the display text, so a name that is not valid UTF-8
        // still round-trips to the file unchanged.
        item->setData(kNameRole, QByteArray::fromStdString(name));
    }
}

// Returns the stored bytes of the selected name, not its display text.
std::optional<std::string> TPatternLibraryForm::SelectedName() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return selected.front()->data(kNameRole).toByteArray().toStdString();
}

// clickedName_ records the bytes behind the text just placed in the box, for NameInBox to use.
void TPatternLibraryForm::LBClick() {
    const std::optional<std::string> name = SelectedName();
    if (!name) return;
    clickedName_ = *name;
    edit_->setText(QString::fromStdString(*name));
}

// For example, after a name with invalid bytes is clicked, the box shows a converted text. While
// that text is unchanged, the original bytes are used; once the user edits it, the typed text is
// used.
std::string TPatternLibraryForm::NameInBox() const {
    if (!clickedName_.empty() && edit_->text() == QString::fromStdString(clickedName_)) return clickedName_;
    return edit_->text().toStdString();
}

// Each mode checks its own input. An early return leaves the window open so the user can correct
// the choice.
void TPatternLibraryForm::ReturnBtnClick() {
    const std::optional<std::string> selected = SelectedName();
    switch (mode_) {
        case Mode::Save: {
            // The typed or clicked name passes through LibraryName first, and an empty result
            // cannot be saved.
            const std::string name = LibraryName(NameInBox());
            // An empty name shows a message and leaves the window open.
            if (name.empty()) {
                messages_.show(tr("Pattern not saved").toStdString());
                return;
            }
            // A name the file could not keep is refused here, while the user
            // can still change it.
            if (const auto problem = LibraryNameProblem(name)) {
                messages_.show(DiagnosticText(*problem));
                return;
            }
            choice_ = name;
            break;
        }
        // Delete needs either a typed name or a selection before Return closes the window;
        // otherwise the window stays open.
        case Mode::Delete:
            if (edit_->text().isEmpty() && !selected) return;
            break;
        // Reading requires a listed name; the text in the name box is disabled in this mode and is
        // not used.
        case Mode::Read:
            if (!selected) {
                messages_.show(tr("Select pattern").toStdString());
                return;
            }
            choice_ = *selected;
            break;
    }
    // Reached only when the mode's checks pass; choice_ holds the name for Read and Save.
    accept();
}

void TPatternLibraryForm::CancelBtnClick() { reject(); }

// Deletes the named definition from the file right away and leaves the window open for further
// deletions.
void TPatternLibraryForm::DelBtnClick() {
    // The button is visible only in Delete mode, but the check also stops a direct call made in
    // another mode.
    if (mode_ != Mode::Delete) return;
    const std::string name = NameInBox();
    // An empty name deletes nothing. On a failed delete the message is shown and the list is not
    // refreshed.
    if (!name.empty()) {
        if (const auto problem = DeleteDefinition(library_, name)) {
            messages_.show(*problem);
            return;
        }
    }
    // The hand no longer carries the name of a definition that is gone.
    if (definitionName_ && !name.empty() && EqualsNoCase(*definitionName_, LibraryName(name)))
        definitionName_->clear();
    // Refreshes the list so the deleted name disappears and the next selection reads the file's
    // current contents.
    FillList();
}

// Calls WindowPlacement::Keep once the window is shown.
void TPatternLibraryForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    WindowPlacement::Keep(*this);
}

// Stores the bounds before the base class closes the window, whatever the result.
void TPatternLibraryForm::done(int result) {
    // Kept at every closing: the options are saved before this window goes.
    const QRect r = geometry();
    // The Rect keeps right and bottom as left plus width and top plus height. For example, a 400 x
    // 220 window at (10, 20) is stored as 10, 20, 410, 240.
    screen_ = Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    QDialog::done(result);
}

}  // namespace vm
