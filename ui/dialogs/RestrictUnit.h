#pragma once
// The hand-condition editor: the modal window in which the user says what is
// known of one hand, either its 13 cards or a list of up to 50 patterns shown
// one at a time. The window works on a copy of the hand's conditions and its
// definition name; the caller takes them over only when the window closes
// with OK, so Cancel leaves everything as it was.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/Bridge.h"
#include "engine/MyIniFile.h"
#include "engine/Patterns.h"
#include "engine/UserMessages.h"
#include "ui/controls/TabOrderDialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;

namespace vm {

class TPanelButton;
class TPatternPage;

// The dialog that lets the user pick, name or delete a hand definition of
// the pattern library. Until one is given to the editor, its library menu
// stays disabled.
class PatternLibraryChooser {
public:
    enum class Mode { Read = 0, Save = 1, Delete = 2 };
    virtual ~PatternLibraryChooser() = default;
    // The name chosen (Read) or typed (Save); nothing when the user cancels.
    // In Delete mode the result does not matter; definitionName is cleared
    // when the definition of that name was deleted.
    virtual std::optional<std::string> Choose(Mode mode, std::string& definitionName) = 0;
};

// What the editor needs to know besides the hand it edits.
struct RestrictContext {
    int EditedSeat = North;
    // 0 opening leads, 1 bidding decisions.
    int PgmType = 1;
    BridgeTexts Texts;
    // No trump as the user's language writes it.
    QString NoTrumpText = QStringLiteral("NT");
    // The pattern library: read to compare a definition with its name, and
    // written by the library commands. May be absent.
    tMyINIFile* Library = nullptr;
    PatternLibraryChooser* Chooser = nullptr;
    // Shows the program's user guide at its section on stating a hand; the
    // editor's Help does nothing without it.
    std::function<void()> OpenGuide;
};

class TRestrictForm : public TabOrderDialog {
    Q_OBJECT
public:
    explicit TRestrictForm(UserMessages& messages, QWidget* parent = nullptr);

    // Prepares the window for one hand (its showing): copies of the hand's
    // conditions and definition name, the mode, the first pattern.
    void Begin(const HandConditions& hand, const std::string& definitionName, const RestrictContext& context);
    // Begin, then the modal window. On OK the hand's mode, pattern strings,
    // typed cards and definition name are replaced and the result is true.
    bool Edit(HandConditions& hand, std::string& definitionName, const RestrictContext& context);
    // Copies what the window edits into the hand.
    void TakeResult(HandConditions& hand, std::string& definitionName) const;

    // The edited copy.
    const HandConditions& Conditions() const { return hand_; }
    const std::string& DefinitionName() const { return name_; }
    int CurrentPattern() const { return currentPattern_; }
    // The hand's conditions differ from those it had when shown; valid after
    // the window closed.
    bool PatternsChanged() const { return patternsChanged_; }

    // The window's last bounds, kept in the options file.
    Rect PatternScreen() const { return screen_; }
    void SetPatternScreen(const Rect& rect) { screen_ = rect; }

    TPatternPage* Page() const { return page_; }
    QLineEdit* SuitEdit(int suit) const { return suitEdits_[static_cast<std::size_t>(suit)]; }
    QString PatternNoText() const;
    QString PatNameText() const;
    bool CardsModeShown() const;
    TPanelButton* Button(const char* name) const;
    QMenu* LibraryMenu() const { return libraryMenu_; }

    // Commands of the window.
    void UseCardsClick();
    void UsePatternBtn();
    void ClearHandClick();
    void EraseHandClick();
    void AddBtnClick();
    void DelBtnClick();
    void NextBtnClick();
    void Next5Click();
    void PriorBtnClick();
    void Prior5Click();
    void ReturnBtnClick();
    void CancelBtnClick();
    void ReadHandDefClick();
    void SaveHandDefClick();
    void DeleteHandDefClick();
    void HelpButtonClick();

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildCardsPanel();
    QWidget* BuildPatternPanel();
    TPanelButton* AddButton(QWidget* parent, const char* name, const char* caption, void (TRestrictForm::*handler)());

    void SortTheSuit(int suit);
    void Store13Cards();
    void ShowButtons();
    void FillPat();
    void SavePat();
    bool PatternExit();
    bool DefinitionAcceptable();
    void MoveTo(int pattern);
    void UpdateLibraryMenu();
    void KindChanged(bool excluded);
    void Show(const Diagnostic& message);

    UserMessages& messages_;
    RestrictContext context_;
    HandConditions original_;
    std::string originalName_;
    HandConditions hand_;
    std::string name_;
    std::string keptText_;
    int currentPattern_ = 0;
    bool patternsChanged_ = false;
    Rect screen_;

    QStackedWidget* panels_ = nullptr;
    QWidget* cardsPanel_ = nullptr;
    QWidget* patternPanel_ = nullptr;
    std::array<QLineEdit*, 4> suitEdits_{};
    TPatternPage* page_ = nullptr;
    QLabel* patName_ = nullptr;
    QLabel* seatName_ = nullptr;
    QLabel* patternNo_ = nullptr;
    QMenu* libraryMenu_ = nullptr;
};

}  // namespace vm
