/*
 * Edits one seat's hand conditions in a modal window with two stacked panels: fixed cards typed
 * suit by suit, or a list of patterns shown one at a time on a TPatternPage. Begin copies the hand
 * and its definition name into hand_ and name_, keeps the originals for Cancel, and opens the
 * panel that UsesPatterns picks. Leaving the shown pattern (moving, adding, Return, library
 * commands) goes through PatternExit, which checks the page's pending entry, stores the pattern
 * and recomputes the name. done records the window's geometry and either compares the result with
 * keptText_ or restores the originals; Edit copies hand_ out only when accepted.
 */
#include "ui/dialogs/RestrictUnit.h"

#include <QGridLayout>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "engine/FileUtils.h"
#include "engine/PatternChecks.h"
#include "ui/controls/BgrColor.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/StringTables.h"
#include "ui/controls/WindowPlacement.h"
#include "ui/controls/DiagnosticText.h"
#include "ui/dialogs/logic/HandDefinitionRules.h"
#include "ui/dialogs/logic/PatternEntryChecks.h"
#include "ui/dialogs/logic/PatternLibrary.h"
#include "ui/dialogs/PatternPage.h"

namespace vm {
namespace {

// Window colours in BGR order, as ColorFromBGR takes them: the first marks an excluded pattern,
// the second an included one.
constexpr std::uint32_t kExcludedColour = 0x5D5DA1;
constexpr std::uint32_t kIncludedColour = 0xDCB389;
// Caption markup for each suit's label, indexed by suit number.
constexpr std::array<const char*, 4> kSuitMarkup{"!C", "!D", "!H", "!S"};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The definition name as the user reads it: the name of a hand left to
// chance is kept in English (it is stored so) and shown in his language.
QString ShownName(const std::string& name) {
    return name == kTotallyRandom ? prjconst::tr("Totally Random") : Q(name);
}

}  // namespace

// The dialog works on its own copies, hand_ and name_; nothing reaches the caller before
// TakeResult.
TRestrictForm::TRestrictForm(UserMessages& messages, QWidget* parent) : TabOrderDialog(parent), messages_(messages) {
    setObjectName(QStringLiteral("RestrictForm"));
    setWindowTitle(tr("Define Hand Patterns"));
    setAutoFillBackground(true);

    auto* menuBar = new QMenuBar(this);
    libraryMenu_ = menuBar->addMenu(tr("Hand Definition Library"));
    libraryMenu_->setObjectName(QStringLiteral("HandDefLibrary"));
    libraryMenu_->addAction(tr("Read"), this, &TRestrictForm::ReadHandDefClick);
    libraryMenu_->addAction(tr("Save"), this, &TRestrictForm::SaveHandDefClick);
    libraryMenu_->addAction(tr("Delete"), this, &TRestrictForm::DeleteHandDefClick);
    menuBar->addAction(tr("Help"), this, &TRestrictForm::HelpButtonClick);

    panels_ = new QStackedWidget(this);
    cardsPanel_ = BuildCardsPanel();
    patternPanel_ = BuildPatternPanel();
    panels_->addWidget(cardsPanel_);
    panels_->addWidget(patternPanel_);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(panels_);
    // Starts with the included-pattern colours until the page reports a pattern's kind.
    KindChanged(false);
}

TPanelButton* TRestrictForm::AddButton(QWidget* parent, const char* name, const char* caption,
                                       void (TRestrictForm::*handler)()) {
    // Each panel button gets an object name so Button() can find it later, and a fixed 125 by 30
    // size that ShowButtons later widens for Next and Prior.
    auto* button = new TPanelButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetCaption(tr(caption));
    button->setFixedSize(125, 30);
    connect(button, &TPanelButton::OnClick, this, handler);
    return button;
}

QWidget* TRestrictForm::BuildCardsPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("CardsPanel"));
    auto* layout = new QVBoxLayout(panel);
    auto* title = new QLabel(tr("All 13 cards must be dealt"), panel);
    title->setObjectName(QStringLiteral("PatNameLab1"));
    layout->addWidget(title);

    auto* suits = new QWidget(panel);
    suits->setObjectName(QStringLiteral("SouthPanel"));
    auto* grid = new QGridLayout(suits);
    // Runs from spade down to club so spades take row 0 (row is spade - s).
    for (int s = spade; s >= club; --s) {
        const auto su = static_cast<std::size_t>(s);
        auto* symbol = new TBridgeLab(suits);
        symbol->SetCaption(QString::fromLatin1(kSuitMarkup[su]));
        symbol->setFixedSize(20, 22);
        auto* edit = new QLineEdit(suits);
        edit->setObjectName(QStringLiteral("M%1").arg(s));
        // Named by the suit beside it.
        edit->setAccessibleName(QString::fromUtf8(kSuitSymbols[su]));
        edit->setFixedWidth(200);
        // textEdited fires only on typing, so the setText inside SortTheSuit does not call it
        // again.
        connect(edit, &QLineEdit::textEdited, this, [this, s] { SortTheSuit(s); });
        // A suit holds 13 cards at most: a 14th keystroke is refused and the
        // suit stays as it was, with the message (SortTheSuit lets the "0"
        // of a ten typed as "10" in).
        edit->setMaxLength(13);
        // Fires when a keystroke would pass the maximum length: the count is the current length
        // plus the refused key, so a 14th card reports "14".
        connect(edit, &QLineEdit::inputRejected, this, [this, edit] {
            const std::string typed = std::to_string(edit->text().size() + 1);
            Show(Diagnostic{"sb_only13", {typed}, "Only 13 cards allowed per suit!"});
        });
        suitEdits_[su] = edit;
        grid->addWidget(symbol, spade - s, 0);
        grid->addWidget(edit, spade - s, 1);
    }
    grid->setColumnStretch(2, 1);
    layout->addWidget(suits);

    auto* buttons = new QGridLayout;
    buttons->addWidget(AddButton(panel, "ClearHand", QT_TR_NOOP("Clear all cards"), &TRestrictForm::ClearHandClick), 0, 0);
    buttons->addWidget(AddButton(panel, "UsePatBtn", QT_TR_NOOP("Use Patterns"), &TRestrictForm::UsePatternBtn), 0, 1);
    buttons->addWidget(AddButton(panel, "CancelBtn1", QT_TR_NOOP("Cancel"), &TRestrictForm::CancelBtnClick), 1, 0);
    buttons->addWidget(AddButton(panel, "ReturnBtn1", QT_TR_NOOP("Return"), &TRestrictForm::ReturnBtnClick), 1, 1);
    layout->addLayout(buttons);
    layout->addStretch();
    return panel;
}

QWidget* TRestrictForm::BuildPatternPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PatternPanel"));
    auto* layout = new QVBoxLayout(panel);

    auto* top = new QHBoxLayout;
    top->addWidget(AddButton(panel, "UseCards", QT_TR_NOOP("Use Cards"), &TRestrictForm::UseCardsClick));
    TPanelButton* erase = AddButton(panel, "EraseBtn", QT_TR_NOOP("Erase All Patterns"), &TRestrictForm::EraseHandClick);
    erase->setFixedWidth(170);
    top->addWidget(erase);
    patName_ = new QLabel(panel);
    patName_->setObjectName(QStringLiteral("PatNameLab"));
    seatName_ = new QLabel(panel);
    seatName_->setObjectName(QStringLiteral("Label1"));
    patternNo_ = new QLabel(panel);
    patternNo_->setObjectName(QStringLiteral("PatternNo"));
    QFont bold = patternNo_->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    for (QLabel* label : {patName_, seatName_, patternNo_}) {
        label->setFont(bold);
        top->addWidget(label);
    }
    top->addStretch();
    layout->addLayout(top);

    page_ = new TPatternPage(messages_, panel);
    connect(page_, &TPatternPage::KindChanged, this, &TRestrictForm::KindChanged);
    layout->addWidget(page_);

    auto* buttons = new QGridLayout;
    buttons->addWidget(AddButton(panel, "AddBtn", QT_TR_NOOP("Add"), &TRestrictForm::AddBtnClick), 0, 0);
    buttons->addWidget(AddButton(panel, "Next5", QT_TR_NOOP("Next 5"), &TRestrictForm::Next5Click), 0, 1);
    buttons->addWidget(AddButton(panel, "NextBtn", QT_TR_NOOP("Next"), &TRestrictForm::NextBtnClick), 0, 2);
    buttons->addWidget(AddButton(panel, "CancelBtn", QT_TR_NOOP("Cancel"), &TRestrictForm::CancelBtnClick), 0, 3);
    buttons->addWidget(AddButton(panel, "DeleteBtn", QT_TR_NOOP("Delete"), &TRestrictForm::DelBtnClick), 1, 0);
    buttons->addWidget(AddButton(panel, "Prior5", QT_TR_NOOP("Prior 5"), &TRestrictForm::Prior5Click), 1, 1);
    buttons->addWidget(AddButton(panel, "PriorBtn", QT_TR_NOOP("Prior"), &TRestrictForm::PriorBtnClick), 1, 2);
    buttons->addWidget(AddButton(panel, "ReturnBtn", QT_TR_NOOP("Return"), &TRestrictForm::ReturnBtnClick), 1, 3);
    layout->addLayout(buttons);
    return panel;
}

TPanelButton* TRestrictForm::Button(const char* name) const {
    return findChild<TPanelButton*>(QString::fromLatin1(name));
}

QString TRestrictForm::PatternNoText() const { return patternNo_->text(); }
QString TRestrictForm::PatNameText() const { return patName_->text(); }
bool TRestrictForm::CardsModeShown() const { return panels_->currentWidget() == cardsPanel_; }

void TRestrictForm::Show(const Diagnostic& message) { messages_.show(DiagnosticText(message)); }

// Resets all per-edit state, so the same window can be reused for another seat.
void TRestrictForm::Begin(const HandConditions& hand, const std::string& definitionName,
                          const RestrictContext& context) {
    context_ = context;
    original_ = hand;
    originalName_ = definitionName;
    hand_ = hand;
    name_ = definitionName;
    patternsChanged_ = false;
    currentPattern_ = 0;
    page_->ClearActiveEdit();
    page_->SetTexts(context_.Texts, context_.NoTrumpText);

    // South on lead holds known cards: the opening-lead analysis needs them.
    if (context_.EditedSeat == South && context_.PgmType == 0) hand_.UsesPatterns = false;
    if (!hand_.UsesPatterns) {
        // keptText_ is the hand's text on entry; done compares the result against it to set
        // patternsChanged_.
        keptText_ = AllSuitCards(hand_.UseCardsText);
        UseCardsClick();
    } else {
        keptText_ = PatternText(hand_.PatternStrings);
        ShowButtons();
        UsePatternBtn();
    }
    // At its kept place, with the controls of this hand laid out.
    WindowPlacement::PlaceAt(*this, screen_);
}

bool TRestrictForm::Edit(HandConditions& hand, std::string& definitionName, const RestrictContext& context) {
    Begin(hand, definitionName, context);
    if (exec() != QDialog::Accepted) {
        // Only a library delete can have changed it: the name of a definition
        // that no longer exists.
        definitionName = name_;
        return false;
    }
    TakeResult(hand, definitionName);
    return true;
}

void TRestrictForm::TakeResult(HandConditions& hand, std::string& definitionName) const {
    // Only the mode, patterns, typed cards and name go back; any other field of the caller's hand
    // is left alone.
    hand.UsesPatterns = hand_.UsesPatterns;
    hand.PatternStrings = hand_.PatternStrings;
    hand.UseCardsText = hand_.UseCardsText;
    definitionName = name_;
}

void TRestrictForm::UseCardsClick() {
    for (int s = club; s <= spade; ++s) {
        QLineEdit* edit = suitEdits_[static_cast<std::size_t>(s)];
        // Resets the length limit that a pending "1" may have raised to 14.
        edit->setMaxLength(13);
        edit->setText(Q(hand_.UseCardsText[static_cast<std::size_t>(s)]));
    }
    hand_.UsesPatterns = false;
    // An entry of the pattern page left unchecked no longer matters.
    page_->ClearActiveEdit();
    panels_->setCurrentWidget(cardsPanel_);
    // Use Patterns is disabled in the same case where Begin forces card mode: South on lead in
    // program type 0.
    Button("UsePatBtn")->setEnabled(!(context_.EditedSeat == South && context_.PgmType == 0));
    UpdateLibraryMenu();
}

void TRestrictForm::UsePatternBtn() {
    hand_.UsesPatterns = true;
    // Pattern mode always shows a pattern; a hand without one starts from the
    // pattern that accepts every hand.
    if (hand_.PatternStrings.empty()) hand_.PatternStrings.emplace_back(DefaultPattern);
    panels_->setCurrentWidget(patternPanel_);
    // EditedSeat & 3 keeps the index within the four seat names.
    seatName_->setText(Q(context_.Texts.seatNames[static_cast<std::size_t>(context_.EditedSeat & 3)]));
    page_->SetNorth(context_.EditedSeat == North);
    UpdateLibraryMenu();
    currentPattern_ = 0;
    ShowButtons();
    FillPat();
    page_->ClearActiveEdit();
}

void TRestrictForm::UpdateLibraryMenu() {
    // The library menu needs both a library and a chooser, and it works only in pattern mode.
    const bool available = context_.Library != nullptr && context_.Chooser != nullptr;
    libraryMenu_->setEnabled(available && hand_.UsesPatterns);
}

void TRestrictForm::SortTheSuit(int suit) {
    QLineEdit* edit = suitEdits_[static_cast<std::size_t>(suit)];
    // Called with true here, unlike Store13Cards, so a trailing "1" can wait for the "0" of a ten.
    SuitTextResult normal = NormaliseSuitText(edit->text().toStdString(), true);
    // A "1" waiting for the "0" of its ten takes the room of one more
    // keystroke.
    edit->setMaxLength(normal.text.ends_with('1') ? 14 : 13);
    edit->setText(Q(normal.text));
    for (const Diagnostic& d : normal.messages) Show(d);
}

void TRestrictForm::ClearHandClick() {
    // Clears the stored cards; UseCardsClick then shows the empty suits.
    for (std::string& text : hand_.UseCardsText) text.clear();
    UseCardsClick();
}

void TRestrictForm::Store13Cards() {
    for (int s = club; s <= spade; ++s) {
        QLineEdit* edit = suitEdits_[static_cast<std::size_t>(s)];
        // A "1" left waiting for a "0" is no card.
        SuitTextResult normal = NormaliseSuitText(edit->text().toStdString());
        edit->setText(Q(normal.text));
        edit->setMaxLength(13);
        for (const Diagnostic& d : normal.messages) Show(d);
        hand_.UseCardsText[static_cast<std::size_t>(s)] = normal.text;
    }
}

void TRestrictForm::ShowButtons() {
    // Paging by five appears only from six patterns up. Without it, Next and Prior widen to 179 to
    // fill the row.
    const bool five = hand_.PatternStrings.size() > 5;
    Button("Next5")->setVisible(five);
    Button("Prior5")->setVisible(five);
    for (const char* name : {"NextBtn", "PriorBtn"}) Button(name)->setFixedWidth(five ? 125 : 179);
}

void TRestrictForm::FillPat() {
    const int count = static_cast<int>(hand_.PatternStrings.size());
    // currentPattern_ must index an existing pattern here; the callers that empty or shrink the
    // list reset or clamp it first.
    page_->FillPat(hand_.PatternStrings[static_cast<std::size_t>(currentPattern_)]);
    name_ = NameAfterFill(name_, hand_.PatternStrings, currentPattern_);
    patName_->setText(ShownName(name_));
    // Shown counting from one: index 0 of three patterns reads "Pattern # 1 of 3".
    patternNo_->setText(tr("Pattern # %1 of %2").arg(currentPattern_ + 1).arg(count));
    const bool prior = currentPattern_ > 0;
    const bool next = currentPattern_ < count - 1;
    Button("PriorBtn")->setEnabled(prior);
    // isVisibleTo keeps Prior 5 and Next 5 disabled while ShowButtons has them hidden.
    Button("Prior5")->setEnabled(Button("Prior5")->isVisibleTo(this) && prior);
    Button("NextBtn")->setEnabled(next);
    Button("Next5")->setEnabled(Button("Next5")->isVisibleTo(this) && next);
    // The fifty-pattern limit shows as a disabled Add.
    Button("AddBtn")->setEnabled(count < kMaxPatterns);
    Button("DeleteBtn")->setEnabled(count > 0);
}

void TRestrictForm::SavePat() {
    // The page's current content replaces the shown slot, and the name is recomputed against the
    // text the hand started with.
    hand_.PatternStrings[static_cast<std::size_t>(currentPattern_)] = page_->SavePat();
    name_ = NameAfterSave(name_, hand_.PatternStrings, keptText_);
    patName_->setText(ShownName(name_));
}

bool TRestrictForm::PatternExit() {
    // A pending entry that fails its check keeps the pattern where it is:
    // nothing is stored and the command that wanted to leave does nothing.
    if (!page_->CheckActiveEdit()) return false;
    SavePat();
    // The name is settled once more, with the library given so the result can depend on the stored
    // definitions.
    name_ = NameAfterExit(name_, hand_.PatternStrings, context_.Library);
    patName_->setText(ShownName(name_));
    return true;
}

bool TRestrictForm::DefinitionAcceptable() {
    // At least one included pattern is needed. For North, the invite contracts are checked too and
    // every message they raise is shown.
    if (!HasIncludedPattern(hand_.PatternStrings)) {
        Show(Diagnostic{"sb_everydef", {}, "Every definition must have at least one Included pattern"});
        return false;
    }
    if (context_.EditedSeat == North) {
        Diagnostics messages;
        const bool ok = CheckInviteContracts(hand_, messages).ok;
        for (const Diagnostic& d : messages) Show(d);
        return ok;
    }
    return true;
}

void TRestrictForm::MoveTo(int pattern) {
    if (!PatternExit()) return;
    // Its result is not used here: the messages appear, but the move goes ahead. Only Return
    // refuses to close on it.
    DefinitionAcceptable();
    const int last = static_cast<int>(hand_.PatternStrings.size()) - 1;
    // Steps past either end stop at the first or last pattern: with seven patterns at index 4,
    // Next 5 asks for 9 and lands on 6.
    currentPattern_ = std::clamp(pattern, 0, last);
    FillPat();
}

void TRestrictForm::NextBtnClick() { MoveTo(currentPattern_ + 1); }
void TRestrictForm::PriorBtnClick() { MoveTo(currentPattern_ - 1); }
void TRestrictForm::Next5Click() { MoveTo(currentPattern_ + 5); }
void TRestrictForm::Prior5Click() { MoveTo(currentPattern_ - 5); }

void TRestrictForm::AddBtnClick() {
    if (!PatternExit()) return;
    DefinitionAcceptable();
    // At the limit the shown pattern has still been stored, but no copy is added.
    if (static_cast<int>(hand_.PatternStrings.size()) >= kMaxPatterns) return;
    // The new pattern starts as a copy of the shown one and becomes the shown one.
    hand_.PatternStrings.push_back(hand_.PatternStrings[static_cast<std::size_t>(currentPattern_)]);
    currentPattern_ = static_cast<int>(hand_.PatternStrings.size()) - 1;
    ShowButtons();
    FillPat();
}

void TRestrictForm::DelBtnClick() {
    // The shown pattern goes without being stored, and so does any entry of
    // it still waiting for its check.
    page_->ClearActiveEdit();
    std::vector<std::string>& strings = hand_.PatternStrings;
    // The last pattern is never removed outright: it becomes the default pattern, so pattern mode
    // still has one to show.
    if (strings.size() <= 1) {
        strings.assign(1, std::string(DefaultPattern));
        currentPattern_ = 0;
    } else {
        strings.erase(strings.begin() + currentPattern_);
        // Deleting the final pattern moves back one: with three patterns at index 2, two remain
        // and index 1 is shown.
        if (currentPattern_ >= static_cast<int>(strings.size())) currentPattern_ = static_cast<int>(strings.size()) - 1;
    }
    ShowButtons();
    FillPat();
}

void TRestrictForm::EraseHandClick() {
    page_->ClearActiveEdit();
    hand_.PatternStrings.assign(1, std::string(DefaultPattern));
    currentPattern_ = 0;
    ShowButtons();
    FillPat();
}

void TRestrictForm::ReturnBtnClick() {
    // Pattern mode closes only when the shown pattern can be stored and the definition passes its
    // checks. Card mode stores the typed suits and needs exactly 13 fixed cards.
    if (hand_.UsesPatterns) {
        if (!PatternExit() || !DefinitionAcceptable()) return;
        accept();
        return;
    }
    Store13Cards();
    if (!HasThirteenFixedCards(hand_)) {
        const std::string seat = context_.Texts.seatNames[static_cast<std::size_t>(context_.EditedSeat & 3)];
        Show(Diagnostic{"sb_need13", {seat}, FillMessage("%s must have exactly 13 cards.", {seat})});
        return;
    }
    accept();
}

void TRestrictForm::CancelBtnClick() {
    page_->ClearActiveEdit();
    reject();
}

void TRestrictForm::done(int result) {
    const QRect r = geometry();
    // Kept as left, top, right, bottom for the next Begin's PlaceAt. It runs for every way of
    // closing, so the place is always kept.
    screen_ = Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    if (result == QDialog::Accepted) {
        // A library read or save moves keptText_, so a definition changed only by loading from the
        // library counts as unchanged.
        patternsChanged_ = ConditionsText(hand_) != keptText_;
    } else {
        // Cancel (also the close box and Esc) gives back the hand as it came:
        // its mode, typed cards, patterns and definition name.
        page_->ClearActiveEdit();
        // Esc and the close box end up here as well as Cancel, so each of them restores the
        // original mode, cards, patterns and name.
        hand_ = original_;
        name_ = originalName_;
        patternsChanged_ = false;
    }
    QDialog::done(result);
}

void TRestrictForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    WindowPlacement::Keep(*this);
    // The window opens with no entry focused, so no entry is pending a check
    // the user never started.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (QWidget* focused = focusWidget()) focused->clearFocus();
            page_->ClearActiveEdit();
        },
        Qt::QueuedConnection);
}

void TRestrictForm::ReadHandDefClick() {
    if (context_.Library == nullptr || context_.Chooser == nullptr) return;
    if (!PatternExit()) return;
    const std::optional<std::string> choice = context_.Chooser->Choose(PatternLibraryChooser::Mode::Read, name_);
    if (!choice) return;
    // A problem reading the definition is shown, and the hand keeps its patterns.
    LibraryDefinition definition = ReadDefinition(*context_.Library, *choice);
    if (definition.problem) {
        Show(Diagnostic{{}, {}, *definition.problem});
        return;
    }
    hand_.PatternStrings = std::move(definition.patternStrings);
    name_ = *choice;
    currentPattern_ = 0;
    patName_->setText(ShownName(name_));
    ShowButtons();
    FillPat();
    // The read patterns become the new baseline for done's change check.
    keptText_ = PatternText(hand_.PatternStrings);
}

void TRestrictForm::SaveHandDefClick() {
    if (context_.Library == nullptr || context_.Chooser == nullptr) return;
    if (!PatternExit()) return;
    const std::optional<std::string> choice = context_.Chooser->Choose(PatternLibraryChooser::Mode::Save, name_);
    if (!choice) return;
    // A save that reports a problem leaves the name and the baseline as they were.
    if (const std::optional<std::string> problem = SaveDefinition(*context_.Library, *choice, hand_.PatternStrings)) {
        Show(Diagnostic{{}, {}, *problem});
        return;
    }
    name_ = *choice;
    keptText_ = PatternText(hand_.PatternStrings);
    patName_->setText(ShownName(name_));
}

void TRestrictForm::DeleteHandDefClick() {
    if (context_.Library == nullptr || context_.Chooser == nullptr) return;
    if (!PatternExit()) return;
    // Keeps the name from before the chooser so the deleted definition can be matched against
    // originalName_.
    const std::string before = name_;
    context_.Chooser->Choose(PatternLibraryChooser::Mode::Delete, name_);
    // The definition is gone from the file whatever the window's result, so
    // Cancel must not give the hand its name back.
    if (name_.empty() && originalName_ == before) originalName_.clear();
    patName_->setText(ShownName(name_));
}

void TRestrictForm::HelpButtonClick() {
    // Help does nothing when no guide opener was given.
    if (context_.OpenGuide) context_.OpenGuide();
}

void TRestrictForm::KindChanged(bool excluded) {
    QPalette palette = this->palette();
    // An excluded pattern swaps the window's background colour and turns the pattern number black.
    // An included one draws the number in the excluded colour.
    palette.setColor(QPalette::Window, ColorFromBGR(excluded ? kExcludedColour : kIncludedColour));
    setPalette(palette);
    QPalette text = patternNo_->palette();
    text.setColor(QPalette::WindowText, excluded ? QColor(Qt::black) : ColorFromBGR(kExcludedColour));
    patternNo_->setPalette(text);
}

}  // namespace vm
