/*
 * Edits the caller's total-point adjustment values in a modal dialog. All the values sit in one
 * array: the line edits hold entries from index 0 up, the Other adjustments check boxes the
 * entries from 23, and the Total Points boxes the entries from 33. Begin keeps pointers to the
 * caller's values and text and fills the controls. OK checks every entry before writing any, while
 * Set Defaults writes the defaults at once. done, which runs however the dialog closes, turns the
 * values back into the adjustments text and records whether that text changed; Edit returns that
 * flag.
 */
#include "ui/dialogs/AdjUnit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "engine/TextUtils.h"
#include "ui/controls/BgrColor.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/WindowPlacement.h"

namespace vm {
namespace {

constexpr std::uint32_t kWindowColour = 0xDCB389;
// Index of the first Other adjustments value: check box i carries value 23 + i, so box 5 carries
// value 28.
constexpr int kFirstOther = 23;
// Index of the first Total Points value: box i carries value 33 + i.
constexpr int kFirstTotal = 33;

// Captions by check box index; the empty ones belong to boxes that BuildOtherBox hides. They are
// marked with the dialog's context, so tr() in BuildOtherBox finds their translations.
constexpr std::array<const char*, TAdjForm::kOtherChecks> kOtherCaptions{
    QT_TRANSLATE_NOOP("vm::TAdjForm", "Deduct 1 for an aceless hand"),
    QT_TRANSLATE_NOOP("vm::TAdjForm", "Add 1 for 4 aces"),
    QT_TRANSLATE_NOOP("vm::TAdjForm", "Add 1 for 4 10s"),
    QT_TRANSLATE_NOOP("vm::TAdjForm", "Add 1 for (Aces + 10s) >= 4"),
    QT_TRANSLATE_NOOP("vm::TAdjForm", "Subtract 1 for 4333 shape"),
    "",
    QT_TRANSLATE_NOOP("vm::TAdjForm", "Add 1 for 3 of the 5 honors in each suit that is 4+ long"),
    QT_TRANSLATE_NOOP("vm::TAdjForm", "Add/Subtract 1 when As+Ts-Qs-Js is  >2 / <-2   (Bergen over/under rated honors)"),
    "",
    "",
};

// Whole numbers within the limit, as the user types them. A decimal is let
// in as it is typed (its point would otherwise be dropped, turning 2.5 into
// 25), so that OK names it.
class WholeNumberValidator : public QIntValidator {
public:
    using QIntValidator::QIntValidator;
    // A text that QIntValidator accepts or calls Intermediate passes unchanged. Otherwise a text
    // of digits with one point or comma and an optional sign becomes Intermediate, so "2.5" stays
    // in the edit and OK lists it as a bad entry.
    State validate(QString& input, int& pos) const override {
        const State state = QIntValidator::validate(input, pos);
        if (state != Invalid) return state;
        static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]*[.,][0-9]*$"));
        return decimal.match(input).hasMatch() ? Intermediate : Invalid;
    }
};

// Looks the title up under the dialog's translation context, the same context that QT_TR_NOOP
// marks it with in the member functions calling this.
QGroupBox* Frame(QWidget* parent, const char* name, const char* title) {
    auto* box = new QGroupBox(QCoreApplication::translate("vm::TAdjForm", title), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Word wrap lets the long notes break within their column.
QLabel* Label(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QCoreApplication::translate("vm::TAdjForm", text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Builds every control once; the values are filled in only by Begin. textOfValues_ turns values
// into the adjustments text in done, and messages_ shows OK's error message.
TAdjForm::TAdjForm(TextOfValues textOfValues, UserMessages& messages, QWidget* parent)
    : TabOrderDialog(parent), textOfValues_(textOfValues), messages_(messages) {
    setObjectName(QStringLiteral("AdjForm"));
    setWindowTitle(tr("Total Point Adjustments"));
    // A fixed border with only the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setMinimumSize(882, 600);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorFromBGR(kWindowColour));
    setPalette(palette);

    auto* left = new QVBoxLayout;
    left->addWidget(BuildShortSuitBox());
    left->addWidget(Label(this, "Label18", QT_TR_NOOP("Short Suit Points")));
    left->addWidget(Label(this, "Label17", QT_TR_NOOP("Short  Suit Points only apply to suit contracts.")));
    left->addWidget(Label(this, "Label16", QT_TR_NOOP("Whether Dummy or Declarer Points apply is defined in each pattern.")));
    left->addStretch(1);

    auto* middle = new QVBoxLayout;
    middle->addWidget(BuildHonourBox());
    middle->addWidget(Label(this, "Label8", QT_TR_NOOP("Length Points (LP)")));
    middle->addWidget(Label(this, "Label21", QT_TR_NOOP("One length point for every card over 4 in every suit.")));
    middle->addStretch(1);

    // The other adjustments' captions are long: they get the width of two columns.
    auto* columns = new QGridLayout;
    // The left column spans both grid rows. The Other box sits in row 1 under the middle and right
    // columns, and column 2 takes any spare width.
    columns->addLayout(left, 0, 0, 2, 1);
    columns->addLayout(middle, 0, 1);
    columns->addWidget(BuildTotalBox(), 0, 2, Qt::AlignTop);
    columns->addWidget(BuildOtherBox(), 1, 1, 1, 2);
    columns->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(AddButton("ReturnBtn", QT_TR_NOOP("OK"), &TAdjForm::OkBtnClick));
    buttons->addWidget(AddButton("DefaultBtn", QT_TR_NOOP("Set Defaults"), &TAdjForm::DefaultBtnClick));
    buttons->addWidget(AddButton("CancelBtn", QT_TR_NOOP("Cancel"), &TAdjForm::CancelBtnClick));
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

// Builds one entry for value `index` and records its edit and its name for OK's message. The name
// joins the group title and the caption, for example "Declarer Points, Void".
QWidget* TAdjForm::ValueRow(QWidget* parent, int index, const char* caption) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(row);
    edit->setObjectName(QStringLiteral("EL%1").arg(index));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(50);
    // Typing stays within the values total points can use.
    // Plain digits whatever the user's locale: a thousands separator would
    // pass the check and then read as no number.
    auto* validator = new WholeNumberValidator(-kAdjustmentLimit, kAdjustmentLimit, edit);
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    validator->setLocale(plain);
    edit->setValidator(validator);
    if (index == 3) edit->setMaxLength(3);
    auto* label = new QLabel(tr(caption), row);
    label->setBuddy(edit);
    // Both callers pass a QGroupBox, so every edit gets a name.
    if (const auto* frame = qobject_cast<const QGroupBox*>(parent))
        valueNames_[static_cast<std::size_t>(index)] = frame->title() + QStringLiteral(", ") + label->text();
    layout->addWidget(edit);
    layout->addWidget(label, 1);
    // FillControls and OkBtnClick reach the edit through this array by value index.
    valueEdits_[static_cast<std::size_t>(index)] = edit;
    return row;
}

QWidget* TAdjForm::BuildShortSuitBox() {
    QGroupBox* box = Frame(this, "ShortSuitBox", QT_TR_NOOP("Short Suit Points"));
    auto* layout = new QVBoxLayout(box);
    struct Group {
        const char* name;
        const char* title;
        int first;
    };
    // Each group covers three consecutive values from its first index: Void, Singleton and
    // Doubleton.
    for (const Group& g : {Group{"RadioGroup4", QT_TR_NOOP("Dummy Points with 3 trump"), AdjDummyThreeTrumps},
                           Group{"RadioGroup3", QT_TR_NOOP("Dummy Points with 4+ trump"), AdjDummyFourTrumps},
                           Group{"RadioGroup5", QT_TR_NOOP("Declarer Points"), AdjDeclarerShortness}}) {
        QGroupBox* frame = Frame(box, g.name, g.title);
        auto* rows = new QVBoxLayout(frame);
        int i = g.first;
        for (const char* caption : {QT_TR_NOOP("Void"), QT_TR_NOOP("Singleton"), QT_TR_NOOP("Doubleton")}) {
            rows->addWidget(ValueRow(frame, i, caption));
            // Three groups of the same three words: each entry is read with
            // the title of its group.
            valueEdits_[static_cast<std::size_t>(i++)]->setAccessibleName(frame->title() + QStringLiteral(": ") +
                                                                           tr(caption));
        }
        layout->addWidget(frame);
    }
    return box;
}

QWidget* TAdjForm::BuildHonourBox() {
    QGroupBox* box = Frame(this, "RadioGroup2", QT_TR_NOOP("Honor adjustments"));
    auto* grid = new QGridLayout(box);
    constexpr std::array<const char*, 14> captions{
        QT_TR_NOOP("Singleton A"),  QT_TR_NOOP("Singleton K"),  QT_TR_NOOP("Singleton Q"),  QT_TR_NOOP("Singleton J"),  QT_TR_NOOP("Doubleton AK"),
        QT_TR_NOOP("Doubleton AQ"), QT_TR_NOOP("Doubleton AJ"), QT_TR_NOOP("Doubleton KQ"), QT_TR_NOOP("Doubleton KJ"), QT_TR_NOOP("Doubleton QJ"),
        QT_TR_NOOP("Doubleton Ax"), QT_TR_NOOP("Doubleton Kx"), QT_TR_NOOP("Doubleton Qx"), QT_TR_NOOP("Doubleton Jx")};
    // Fourteen entries in two columns of seven: caption k goes to row k % 7, column k / 7, and
    // edits value 6 + k. For example, Doubleton QJ (k = 9) sits in row 2, column 1, and edits
    // value 15.
    for (int k = 0; k < static_cast<int>(captions.size()); ++k)
        grid->addWidget(ValueRow(box, 6 + k, captions[static_cast<std::size_t>(k)]), k % 7, k / 7);
    return box;
}

QWidget* TAdjForm::BuildOtherBox() {
    QGroupBox* box = Frame(this, "GroupBox2", QT_TR_NOOP("Other adjustments"));
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < kOtherChecks; ++i) {
        auto* check = new QCheckBox(tr(kOtherCaptions[static_cast<std::size_t>(i)]), box);
        check->setObjectName(QStringLiteral("CB%1").arg(i));
        layout->addWidget(check);
        // Check box i is named CB<i> and is stored at otherChecks_[i], which is how FillControls
        // and OK pair it with value 23 + i.
        otherChecks_[static_cast<std::size_t>(i)] = check;
    }
    // Values 28, 31 and 32 have no meaning; their boxes only carry them.
    for (int i : {5, 8, 9}) otherChecks_[static_cast<std::size_t>(i)]->setVisible(false);
    otherChecks_[5]->setEnabled(false);
    return box;
}

QWidget* TAdjForm::BuildTotalBox() {
    QGroupBox* box = Frame(this, "TPDef", QT_TR_NOOP("Total Points include:"));
    auto* layout = new QVBoxLayout(box);
    // These boxes get no caption here; FillControls sets it from texts_ on each Begin.
    for (int i = 0; i < kTotalItems; ++i) {
        auto* check = new QCheckBox(box);
        check->setObjectName(QStringLiteral("TPDef%1").arg(i));
        layout->addWidget(check);
        totalItems_[static_cast<std::size_t>(i)] = check;
    }
    return box;
}

// Makes one of the three bottom buttons; the member handler runs on OnClick.
TPanelButton* TAdjForm::AddButton(const char* name, const char* caption, void (TAdjForm::*handler)()) {
    auto* button = new TPanelButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->SetCaption(tr(caption));
    button->setFixedSize(125, 30);
    connect(button, &TPanelButton::OnClick, this, handler);
    return button;
}

// Finds a button by its object name (ReturnBtn, DefaultBtn, CancelBtn); returns null for any other
// name.
TPanelButton* TAdjForm::Button(const char* name) const { return findChild<TPanelButton*>(QString::fromLatin1(name)); }

// Keeps pointers to the caller's values and text until done, so both must outlive the showing.
// keptText_ is the text at opening, which done compares against to decide whether anything
// changed.
void TAdjForm::Begin(AdjustmentValues& values, std::string& adjustmentsText, const TotalPointTexts& texts) {
    values_ = &values;
    text_ = &adjustmentsText;
    texts_ = texts;
    keptText_ = adjustmentsText;
    adjustmentsChanged_ = false;
    // Clears any result left over from a previous showing.
    setResult(0);
    FillControls();
    // Opens where the dialog last closed, as recorded by done; if that rectangle is not usable,
    // the dialog stays where it stands.
    WindowPlacement::PlaceAt(*this, screen_);
}

// Returns whether the adjustments text changed, not the dialog's result: Set Defaults followed by
// Cancel still reports a change when the defaults differ from the old values.
bool TAdjForm::Edit(AdjustmentValues& values, std::string& adjustmentsText, const TotalPointTexts& texts) {
    Begin(values, adjustmentsText, texts);
    exec();
    return adjustmentsChanged_;
}

void TAdjForm::FillControls() {
    const AdjustmentValues& v = *values_;
    for (int i = 0; i < kValueEdits; ++i)
        valueEdits_[static_cast<std::size_t>(i)]->setText(QString::number(v[static_cast<std::size_t>(i)]));
    // A check box is on only for exactly 1.
    for (int i = 0; i < kOtherChecks; ++i)
        otherChecks_[static_cast<std::size_t>(i)]->setChecked(v[static_cast<std::size_t>(kFirstOther + i)] == 1);
    // Total Points captions are set again at each fill from texts_.
    for (int i = 0; i < kTotalItems; ++i) {
        QCheckBox* item = totalItems_[static_cast<std::size_t>(i)];
        item->setText(QString::fromStdString(texts_.items[static_cast<std::size_t>(i)]));
        item->setChecked(v[static_cast<std::size_t>(kFirstTotal + i)] == 1);
    }
}

// Checks every entry before writing any, so one bad entry leaves all the values as they were.
void TAdjForm::OkBtnClick() {
    if (values_ == nullptr) return;
    std::array<int, kValueEdits> entered{};
    QString named;
    QLineEdit* first = nullptr;
    for (int i = 0; i < kValueEdits; ++i) {
        QLineEdit* edit = valueEdits_[static_cast<std::size_t>(i)];
        // An entry is taken only when ParseInteger reads it and it lies within plus or minus
        // kAdjustmentLimit; anything else is listed in the message.
        const auto number = ParseInteger(edit->text().toStdString());
        if (number && *number >= -kAdjustmentLimit && *number <= kAdjustmentLimit) {
            entered[static_cast<std::size_t>(i)] = static_cast<int>(*number);
            continue;
        }
        // Each bad entry adds one line, "title, caption: text", to the message.
        named += QStringLiteral("\n") + valueNames_[static_cast<std::size_t>(i)] + QStringLiteral(": ") + edit->text();
        if (first == nullptr) first = edit;
    }
    if (first != nullptr) {
        //: %1 and %2 are the lowest and highest value; the entries follow, one per line.
        messages_.show((tr("These entries are not whole numbers from %1 to %2; every value stays as it was until "
                           "they are mended:")
                            .arg(-kAdjustmentLimit)
                            .arg(kAdjustmentLimit) +
                        named)
                           .toStdString());
        // Focus and selection go to the first bad entry so it can be typed over; the dialog stays
        // open.
        first->setFocus();
        first->selectAll();
        return;
    }
    AdjustmentValues& v = *values_;
    for (int i = 0; i < kValueEdits; ++i) v[static_cast<std::size_t>(i)] = entered[static_cast<std::size_t>(i)];
    for (int i = 0; i < kOtherChecks; ++i)
        v[static_cast<std::size_t>(kFirstOther + i)] = otherChecks_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
    for (int i = 0; i < kTotalItems; ++i)
        v[static_cast<std::size_t>(kFirstTotal + i)] = totalItems_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
    // accept() leads to done, which rebuilds the text.
    accept();
}

void TAdjForm::DefaultBtnClick() {
    if (values_ == nullptr) return;
    // In force at once: a later Cancel keeps them.
    *values_ = kDefaultAdjustments;
    // The controls now show the defaults; a later OK writes the controls over them.
    FillControls();
}

void TAdjForm::CancelBtnClick() { reject(); }

void TAdjForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    WindowPlacement::Keep(*this);
}

// Runs on OK, Cancel and the close box alike. It records the geometry with right and bottom
// exclusive, as FromQRect does, for the next Begin.
void TAdjForm::done(int result) {
    const QRect r = geometry();
    screen_ = Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    if (values_ != nullptr) {
        *text_ = textOfValues_(*values_);
        adjustmentsChanged_ = *text_ != keptText_;
        // With the pointers cleared, the caller's storage is not touched again: OK, Set Defaults
        // and a second done do nothing until the next Begin.
        values_ = nullptr;
        text_ = nullptr;
    }
    QDialog::done(result);
}

}  // namespace vm
