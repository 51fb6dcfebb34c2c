/*
 * A page of controls that edits one hand pattern, stored as a comma-separated text of fields.
 * FillPat splits the text and sets each control, and SavePat reads the controls back into
 * upper-case text. Each entry is registered in edits_ with its check kind, field index, partner
 * entry and message name, and byField_ maps field indexes to entries. An entry is checked when the
 * user leaves it: the event filter queues the check, and activeEdit_, pendingExit_ and checking_
 * track which entry still needs checking. A caller should run CheckActiveEdit before SavePat, and
 * call ClearActiveEdit to drop any pending check. Several clicks change other entries directly,
 * such as Balanced, its allowances and the relative-length pairs.
 */
#include "ui/dialogs/PatternPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/ContractCodes.h"
#include "engine/Patterns.h"
#include "ui/controls/BgrColor.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/DiagnosticText.h"
#include "ui/controls/BidList.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/StringTables.h"
#include "ui/controls/SuitText.h"

namespace vm {
namespace {

// Excluded patterns are painted in this colour; Included ones in the
// window's usual colour.
constexpr std::uint32_t kExcludedColour = 0x5D5DA1;
// Used by ApplyKindColours for the suit labels when the pattern is Included.
constexpr std::uint32_t kIncludedColour = 0xDCB389;

// Caption markup for TBridgeLab, indexed by suit; the no-trump label uses its own markup instead.
constexpr std::array<const char*, 4> kSuitMarkup{"!C", "!D", "!H", "!S"};

// Pages on the four evaluation methods behind the help labels.
constexpr std::array<const char*, 4> kHelpPages{
    "https://en.wikipedia.org/wiki/Hand_evaluation#Milton_Work_point_count",
    "https://en.wikipedia.org/wiki/Losing-Trick_Count",
    "https://en.wikipedia.org/wiki/Hand_evaluation#Kaplan%E2%80%93Rubens",
    "https://en.wikipedia.org/wiki/Zar_Points",
};

// The two converters assume UTF-8 in both directions, so the strings stored in the pattern match
// what the entries show.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }
std::string S(const QString& text) { return text.toStdString(); }

// A suit as the page shows it, for the names of its entries.
QString Symbol(int suit) { return QString::fromUtf8(kSuitSymbols[static_cast<std::size_t>(suit)]); }

// Upper-cases only ASCII letters and leaves every other byte as it is. For example, "akq" becomes
// "AKQ", and multibyte UTF-8 text is unchanged.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// "-" is shown as an empty entry and an empty entry is written as "-".
QString DashAsEmpty(std::string_view field) { return field == "-" ? QString() : Q(field); }
// For example, clearing the Top Honors entry saves "-", and loading "-" shows an empty entry.
std::string EmptyAsDash(const QString& text) { return text.isEmpty() ? std::string("-") : S(text); }

// Small fixed-size suit captions used in the suit grid, the relative-length rows and the combined
// rows.
TBridgeLab* SuitSymbol(const char* markup, QWidget* parent) {
    auto* label = new TBridgeLab(parent);
    label->SetCaption(QString::fromLatin1(markup));
    label->setFixedSize(18, 20);
    return label;
}

// Replaces the part of a range text before (first) or after (!first) its
// "-"; a text without "-" becomes the digit alone.
QString ReplaceRangePart(const QString& text, bool first, const QString& digit) {
    // For example, given "2-4", setting the first part to "1" gives "1-4", and setting the second
    // part to "5" gives "2-5"; given "3", either part gives the digit alone.
    const int dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0) return digit;
    return first ? digit + text.mid(dash) : text.left(dash + 1) + digit;
}

}  // namespace

// Builds two columns of groups, then loads the default pattern, so every control starts in a valid
// state.
TPatternPage::TPatternPage(UserMessages& messages, QWidget* parent) : QWidget(parent), messages_(messages) {
    // OpenUrl is a replaceable member; the help labels call it instead of the desktop service
    // directly.
    OpenUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    auto* left = new QVBoxLayout;
    left->addWidget(BuildTopRow());
    left->addWidget(BuildPoints());
    left->addWidget(BuildTrump());
    left->addWidget(BuildBalanced());
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(BuildSuits());
    auto* lower = new QHBoxLayout;
    lower->addWidget(BuildRelative());
    lower->addWidget(BuildCombined());
    right->addLayout(lower);
    contractBox_ = new TBidBox(this);
    contractBox_->setObjectName(QStringLiteral("ContractBox"));
    contractBox_->setTitle(tr("Tech mode bid"));
    contractBox_->setFixedSize(160, 79);
    right->addWidget(contractBox_);
    right->addStretch();
    // The declarer check runs when the user picks a declarer from the list.
    connect(contractBox_->DeclarerList(), &QComboBox::activated, this, [this] { ContractBoxExit(); });

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addLayout(left);
    page->addLayout(right);

    // The contract chooser starts hidden, and SavePat writes a contract only while north_ is true.
    SetNorth(false);
    FillPat(std::string(DefaultPattern));
}

// Every text entry on the page passes through here, so the event filter and both maps know about
// each one. A later entry with the same field index would replace the earlier one in byField_.
QLineEdit* TPatternPage::AddEdit(const char* name, int field, CheckKind kind) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    // Card entries are wider because they hold lists of cards rather than short ranges.
    edit->setFixedWidth(kind == CheckKind::Card ? 90 : 60);
    edit->installEventFilter(this);
    // The partner is null and the name empty until the caller fills them in; only Card entries use
    // the partner.
    edits_[edit] = EditInfo{kind, field, nullptr, QString()};
    byField_[field] = edit;
    return edit;
}

// Group ids match the stored values: 0 and 1 for Kind, and 0 to 2 for Rule, which FillPat and
// SavePat use as indexes.
QWidget* TPatternPage::BuildTopRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* kindBox = new QGroupBox(tr("This Pattern should be"), row);
    kindBox->setObjectName(QStringLiteral("PatternRG"));
    auto* kindLayout = new QVBoxLayout(kindBox);
    auto* kindGroup = new QButtonGroup(kindBox);
    const std::array<const char*, 2> kinds{QT_TR_NOOP("Included"), QT_TR_NOOP("Excluded")};
    for (int i = 0; i < 2; ++i) {
        kind_[static_cast<std::size_t>(i)] = new QRadioButton(tr(kinds[static_cast<std::size_t>(i)]), kindBox);
        kindGroup->addButton(kind_[static_cast<std::size_t>(i)], i);
        kindLayout->addWidget(kind_[static_cast<std::size_t>(i)]);
    }
    // Changing Included or Excluded recolours the suit labels and emits KindChanged.
    connect(kindGroup, &QButtonGroup::idClicked, this, [this] { PatternRGClick(); });

    auto* ruleBox = new QGroupBox(tr("Must meet "), row);
    ruleBox->setObjectName(QStringLiteral("RuleOf"));
    auto* ruleLayout = new QVBoxLayout(ruleBox);
    auto* ruleGroup = new QButtonGroup(ruleBox);
    const std::array<const char*, 3> rules{QT_TR_NOOP("No set rule"), QT_TR_NOOP("Rule of 20"), QT_TR_NOOP("Rule of 22")};
    for (int i = 0; i < 3; ++i) {
        rule_[static_cast<std::size_t>(i)] = new QRadioButton(tr(rules[static_cast<std::size_t>(i)]), ruleBox);
        ruleGroup->addButton(rule_[static_cast<std::size_t>(i)], i);
        ruleLayout->addWidget(rule_[static_cast<std::size_t>(i)]);
    }
    layout->addWidget(kindBox);
    layout->addWidget(ruleBox);
    return row;
}

// The nine measures are laid out three to a line. Each has a label and an entry, and the entry is
// checked either as a range or as a real number.
QWidget* TPatternPage::BuildPoints() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    struct Row {
        const char* label;
        const char* labelName;
        const char* edit;
        int field;
        CheckKind kind;
        int help;  // index of the help page, -1 for none
    };
    // The measures the program's other windows name too are written as
    // they write them; Zar points and Kaplan-Rubens keep their makers' names.
    const std::array<Row, 9> rows{{{QT_TRANSLATE_NOOP("prjconst", "HCP"), "HCPLab", "HCPEdit", pf::HCP,
                                    CheckKind::Range, 0},
                                   {QT_TRANSLATE_NOOP("prjconst", "LTC"), "LTCLab", "LTCEdit", pf::LTC,
                                    CheckKind::Real, 1},
                                   {"ZAR", "ZARLab", "ZAREdit", pf::Zar, CheckKind::Range, 3},
                                   {QT_TR_NOOP("TP"), "TPLab", "TPEdit", pf::TotalPoints, CheckKind::Range, -1},
                                   {"K-R", "KRLabel", "KREdit", pf::KnR, CheckKind::Real, 2},
                                   {QT_TR_NOOP("Key Cards"), "KeyLab", "KeyEdit", pf::KeyCards, CheckKind::Range, -1},
                                   {QT_TR_NOOP("Aces"), "AcesLab", "AcesEdit", pf::Aces, CheckKind::Range, -1},
                                   {QT_TR_NOOP("Kings"), "KingsLab", "KingsEdit", pf::Kings, CheckKind::Range, -1},
                                   {QT_TR_NOOP("Controls"), "CtrlLab", "CtrlEdit", pf::Controls, CheckKind::Range, -1}}};
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Row& r = rows[static_cast<std::size_t>(i)];
        // Each measure takes two grid columns, one for its label and one for its entry.
        const int column = (i % 3) * 2;
        const int line = i / 3;
        if (r.help >= 0) {
            auto* label = new TBridgeLab(box);
            label->setObjectName(QString::fromLatin1(r.labelName));
            label->SetCaption(prjconst::tr(r.label));
            label->FontColor = Qt::blue;
            // As wide as its caption in the user's language, so that the
            // entry beside it never covers it.
            label->setFixedSize(std::max(40, MeasureSuitText(label->font(), label->Caption(), label->NoTrumpText) + 4), 20);
            label->setCursor(Qt::PointingHandCursor);
            // A measure with a help page gets a clickable blue label that opens the page through
            // OpenUrl.
            const QUrl url(QString::fromLatin1(kHelpPages[static_cast<std::size_t>(r.help)]));
            connect(label, &TBridgeLab::OnClick, this, [this, url] { OpenUrl(url); });
            helpLabels_[static_cast<std::size_t>(r.help)] = label;
            grid->addWidget(label, line, column);
        } else {
            // Measures without a help page get a plain label translated in this page's own
            // context.
            auto* label = new QLabel(tr(r.label), box);
            label->setObjectName(QString::fromLatin1(r.labelName));
            grid->addWidget(label, line, column);
        }
        QLineEdit* edit = AddEdit(r.edit, r.field, r.kind);
        // Named, in messages and for those who hear the window read, as the
        // label beside it reads.
        edits_[edit].label = r.help >= 0 ? prjconst::tr(r.label) : tr(r.label);
        edit->setAccessibleName(edits_[edit].label);
        // The entry is created on the page and then moved into this box, so its place in edits_
        // and byField_ is unaffected.
        edit->setParent(box);
        grid->addWidget(edit, line, column + 1);
    }
    // The HCP entry counts as entered as soon as the user types into it.
    connect(byField_[pf::HCP], &QLineEdit::textEdited, this, [this] { WentInto(byField_[pf::HCP]); });
    return box;
}

// Trump radio ids are the strain values, from club up to NT, so idClicked passes the strain
// straight to TrumpChange.
QWidget* TPatternPage::BuildTrump() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* trumpBox = new QGroupBox(tr("Trump for distribution points"), row);
    trumpBox->setObjectName(QStringLiteral("TrumpBox"));
    auto* trumpLayout = new QHBoxLayout(trumpBox);
    auto* trumpGroup = new QButtonGroup(trumpBox);
    for (int s = 0; s <= NT; ++s) {
        const auto su = static_cast<std::size_t>(s);
        trump_[su] = new QRadioButton(trumpBox);
        trump_[su]->setObjectName(QStringLiteral("tb%1").arg(s));
        // Named as its label reads (the no-trump word: SetTexts).
        trump_[su]->setAccessibleName(s == NT ? QStringLiteral("NT") : Symbol(s));
        trumpGroup->addButton(trump_[su], s);
        auto* label = new TBridgeLab(trumpBox);
        label->setObjectName(s == NT ? QStringLiteral("BL4") : QStringLiteral("bl%1").arg(s));
        label->SetCaption(s == NT ? QStringLiteral("!N") : QString::fromLatin1(kSuitMarkup[su]));
        label->setFixedSize(s == NT ? 26 : 18, 20);
        // Checking a radio in code emits no idClicked, so a click on the label calls TrumpChange
        // itself.
        connect(label, &TBridgeLab::OnClick, this, [this, s] {
            trump_[static_cast<std::size_t>(s)]->setChecked(true);
            TrumpChange(s);
        });
        trumpLabels_[su] = label;
        trumpLayout->addWidget(trump_[su]);
        trumpLayout->addWidget(label);
    }
    // Clicks on the radios themselves reach TrumpChange through the group.
    connect(trumpGroup, &QButtonGroup::idClicked, this, [this](int s) { TrumpChange(s); });

    auto* distBox = new QGroupBox(tr("Distribution Points"), row);
    distBox->setObjectName(QStringLiteral("DistBox"));
    auto* distLayout = new QVBoxLayout(distBox);
    auto* distGroup = new QButtonGroup(distBox);
    const std::array<const char*, 2> kinds{QT_TR_NOOP("Dummy Points"), QT_TR_NOOP("Declarer Points")};
    for (int i = 0; i < 2; ++i) {
        dist_[static_cast<std::size_t>(i)] = new QRadioButton(tr(kinds[static_cast<std::size_t>(i)]), distBox);
        distGroup->addButton(dist_[static_cast<std::size_t>(i)], i);
        distLayout->addWidget(dist_[static_cast<std::size_t>(i)]);
    }
    layout->addWidget(trumpBox);
    layout->addWidget(distBox);
    return row;
}

// Each suit row holds length, top honours, the always and never card lists, and the values box,
// under five column titles.
QWidget* TPatternPage::BuildSuits() {
    auto* box = new QGroupBox(tr("Suit Requirements"), this);
    auto* grid = new QGridLayout(box);
    const std::array<const char*, 5> titles{QT_TR_NOOP("Length"), QT_TR_NOOP("Top Honors"), QT_TR_NOOP("Always Deal"),
                                            QT_TR_NOOP("Never Deal"), QT_TR_NOOP("Values")};
    for (int c = 0; c < 5; ++c)
        grid->addWidget(new QLabel(tr(titles[static_cast<std::size_t>(c)]), box), 0, c + 1);
    // Spades on top, clubs at the bottom.
    for (int s = spade; s >= club; --s) {
        const auto su = static_cast<std::size_t>(s);
        const int line = 1 + spade - s;
        suitLabels_[su] = SuitSymbol(kSuitMarkup[su], box);
        suitLabels_[su]->SetParentColor(false);
        grid->addWidget(suitLabels_[su], line, 0);
        const std::string n = std::to_string(s);
        // Object names and field indexes come from the suit value, so Len3 is the entry for field
        // pf::Lengths + 3.
        QLineEdit* length = AddEdit(("Len" + n).c_str(), pf::Lengths + s, CheckKind::Range);
        edits_[length].label = tr("Length") + QLatin1Char(' ') + Symbol(s);
        QLineEdit* honour = AddEdit(("Honor" + n).c_str(), pf::TopHonours + s, CheckKind::Honor);
        QLineEdit* always = AddEdit(("Always" + n).c_str(), pf::Always + s, CheckKind::Card);
        QLineEdit* never = AddEdit(("Never" + n).c_str(), pf::Never + s, CheckKind::Card);
        // Each Always and Never pair is linked, so the card check can compare the two lists and
        // rewrite both.
        edits_[always].partner = never;
        edits_[never].partner = always;
        values_[su] = new QCheckBox(box);
        values_[su]->setObjectName(QStringLiteral("v%1").arg(s));
        // Each entry is named by its column's title and its row's suit.
        const QString suit = QLatin1Char(' ') + Symbol(s);
        length->setAccessibleName(edits_[length].label);
        honour->setAccessibleName(tr("Top Honors") + suit);
        always->setAccessibleName(tr("Always Deal") + suit);
        never->setAccessibleName(tr("Never Deal") + suit);
        values_[su]->setAccessibleName(tr("Values") + suit);
        int column = 1;
        for (QWidget* w : {static_cast<QWidget*>(length), static_cast<QWidget*>(honour), static_cast<QWidget*>(always),
                           static_cast<QWidget*>(never), static_cast<QWidget*>(values_[su])}) {
            w->setParent(box);
            grid->addWidget(w, line, column++);
        }
    }
    return box;
}

// The allowances group is enabled only while Balanced is checked.
QWidget* TPatternPage::BuildBalanced() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    balanced_ = new QCheckBox(tr("Balanced Distribution"), box);
    balanced_->setObjectName(QStringLiteral("BalancedCk"));
    // Only the user's click reaches BalancedCkChange; FillPat sets the box without rewriting any
    // lengths.
    connect(balanced_, &QCheckBox::clicked, this, [this] { BalancedCkChange(); });
    allowanceGroup_ = new QGroupBox(tr("Balanced Allowances"), box);
    allowanceGroup_->setObjectName(QStringLiteral("DistCG"));
    auto* items = new QVBoxLayout(allowanceGroup_);
    const std::array<const char*, 4> texts{QT_TR_NOOP("5422 Shape OK"), QT_TR_NOOP("Singleton A, K, or Q"),
                                           QT_TR_NOOP("Allow 6 card minor"), QT_TR_NOOP("Allow 5 card Major")};
    for (int i = 0; i < 4; ++i) {
        const auto iu = static_cast<std::size_t>(i);
        allowances_[iu] = new QCheckBox(tr(texts[iu]), allowanceGroup_);
        connect(allowances_[iu], &QCheckBox::clicked, this, [this, i] { DistCGItemClick(i); });
        items->addWidget(allowances_[iu]);
    }
    layout->addWidget(balanced_);
    layout->addWidget(allowanceGroup_);
    return box;
}

// A row for each of the six suit pairs, with three boxes per row for the first suit being longer,
// equal or shorter than the second.
QWidget* TPatternPage::BuildRelative() {
    auto* box = new QGroupBox(tr("Relative Lengths"), this);
    box->setObjectName(QStringLiteral("GroupBox4"));
    auto* grid = new QGridLayout(box);
    const std::array<const char*, 3> symbols{">", "=", "<"};
    for (int k = 0; k < 3; ++k)
        grid->addWidget(new QLabel(QString::fromLatin1(symbols[static_cast<std::size_t>(k)]), box), 0, k + 1,
                        Qt::AlignHCenter);
    // The first suit's symbol goes left of the boxes and the second's right of them.
    for (int j = 0; j < 6; ++j) {
        const auto& pair = kSuitPairs[static_cast<std::size_t>(j)];
        grid->addWidget(SuitSymbol(kSuitMarkup[static_cast<std::size_t>(pair[0])], box), j + 1, 0);
        for (int k = 0; k < 3; ++k) {
            // Box index 3j + k: for example, pair 2 with "=" is RL7. RLClick and FillPat rely on
            // this order.
            const int index = 3 * j + k;
            auto* check = new QCheckBox(box);
            check->setObjectName(QStringLiteral("RL%1").arg(index));
            // As the row reads: the first suit, the sign of the column, the second.
            check->setAccessibleName(Symbol(pair[0]) + QLatin1Char(' ') +
                                     QString::fromLatin1(symbols[static_cast<std::size_t>(k)]) + QLatin1Char(' ') +
                                     Symbol(pair[1]));
            connect(check, &QCheckBox::clicked, this, [this, index] { RLClick(index); });
            relative_[static_cast<std::size_t>(index)] = check;
            grid->addWidget(check, j + 1, k + 1, Qt::AlignHCenter);
        }
        grid->addWidget(SuitSymbol(kSuitMarkup[static_cast<std::size_t>(pair[1])], box), j + 1, 4);
    }
    return box;
}

// One entry per suit pair for the pair's combined HCP, stored at field pf::Combined + j.
QWidget* TPatternPage::BuildCombined() {
    auto* box = new QGroupBox(tr("Combined HCP"), this);
    auto* grid = new QGridLayout(box);
    for (int j = 0; j < 6; ++j) {
        const auto& pair = kSuitPairs[static_cast<std::size_t>(j)];
        grid->addWidget(SuitSymbol(kSuitMarkup[static_cast<std::size_t>(pair[0])], box), j, 0);
        grid->addWidget(SuitSymbol(kSuitMarkup[static_cast<std::size_t>(pair[1])], box), j, 1);
        // Checked as a two-suit entry when the user leaves it.
        QLineEdit* edit = AddEdit(("CH" + std::to_string(j)).c_str(), pf::Combined + j, CheckKind::TwoSuit);
        edit->setAccessibleName(tr("Combined HCP") + QLatin1Char(' ') + Symbol(pair[0]) + Symbol(pair[1]));
        edit->setParent(box);
        grid->addWidget(edit, j, 2);
    }
    return box;
}

// Also controls whether SavePat writes the contract and whether ContractBoxExit complains.
void TPatternPage::SetNorth(bool north) {
    north_ = north;
    contractBox_->setVisible(north);
}

// Updates every control that shows the no-trump word, including the radio's accessible name.
void TPatternPage::SetTexts(const BridgeTexts& texts, const QString& noTrumpText) {
    contractBox_->SetTexts(texts, noTrumpText);
    for (TBridgeLab* label : trumpLabels_) {
        label->NoTrumpText = noTrumpText;
        label->update();
    }
    trump_[NT]->setAccessibleName(noTrumpText);
}

// Returns null for a field with no entry.
QLineEdit* TPatternPage::Edit(int field) const {
    const auto it = byField_.find(field);
    return it == byField_.end() ? nullptr : it->second;
}

// The page's kind is read straight from the radio, so it is always what the user currently sees.
bool TPatternPage::Excluded() const { return kind_[1]->isChecked(); }

// Loads a pattern into the controls. Text that does not split falls back to the default pattern,
// and out-of-range numbers fall back to fixed values.
void TPatternPage::FillPat(const std::string& pattern) {
    std::string text = pattern;
    PatternFields f{};
    int count = 0;
    // The default pattern is assumed to split, so its result is not checked again.
    if (!SplitPatternString(text, f, count)) {
        text = std::string(DefaultPattern);
        SplitPatternString(text, f, count);
    }
    auto field = [&f](int i) { return f[static_cast<std::size_t>(i)]; };

    // Any Kind other than "0" counts as Excluded.
    kind_[field(pf::Kind) == "0" ? 0 : 1]->setChecked(true);
    const int rule = ReadInt(field(pf::Rule)).value_or(0);
    // A Rule outside 0 to 2, or one that is not a number, selects "No set rule".
    rule_[static_cast<std::size_t>(rule >= 0 && rule <= 2 ? rule : 0)]->setChecked(true);

    // The measure entries show their fields exactly as stored, including any "-".
    for (int i = pf::HCP; i <= pf::Controls; ++i) Edit(i)->setText(Q(field(i)));
    const int trump = ReadInt(field(pf::DistTrump)).value_or(NT);
    // A trump value outside club to NT becomes NT.
    distTrump_ = trump >= club && trump <= NT ? trump : NT;
    trump_[static_cast<std::size_t>(distTrump_)]->setChecked(true);
    dist_[field(pf::DistKind) == "0" ? 0 : 1]->setChecked(true);

    // Lengths are shown as stored, while the card and honour fields show "-" as empty.
    for (int s = club; s <= spade; ++s) {
        Edit(pf::Lengths + s)->setText(Q(field(pf::Lengths + s)));
        // Values is checked only when its field is exactly "1".
        Edit(pf::TopHonours + s)->setText(DashAsEmpty(field(pf::TopHonours + s)));
        Edit(pf::Always + s)->setText(DashAsEmpty(field(pf::Always + s)));
        Edit(pf::Never + s)->setText(DashAsEmpty(field(pf::Never + s)));
        values_[static_cast<std::size_t>(s)]->setChecked(field(pf::Values + s) == "1");
    }

    // The stored Balanced field sets the box here, without going through BalancedCkChange, so the
    // stored lengths are kept.
    balanced_->setChecked(field(pf::Balanced) == "1");
    allowanceGroup_->setEnabled(balanced_->isChecked());
    const int allowed = ReadInt(field(pf::Allowances)).value_or(0);
    // Allowance i is bit 2 << i, which gives 2, 4, 8 and 16. For example, 11 = 1 + 2 + 8 checks
    // "5422 Shape OK" and "Allow 6 card minor". SavePat uses bit 1 for Balanced.
    for (int i = 0; i < 4; ++i) allowances_[static_cast<std::size_t>(i)]->setChecked((allowed & (2 << i)) != 0);

    // With a "-" contract the default-constructed record is applied as it is.
    tContractRecord contract;
    if (field(pf::Contract) != "-") ParseContractText(field(pf::Contract), contract);
    contractBox_->SetLev(contract.level);
    // Strain and declarer are applied only when the level shows a contract.
    if (contract.level > 0) {
        contractBox_->SetTrp(contract.strain);
        contractBox_->SetDcl(contract.declarer);
    }

    // Each stored relation code sets the three boxes of its pair. At least checks ">" and "=", at
    // most checks "=" and "<", and none leaves all three clear.
    for (int j = 0; j < 6; ++j) {
        const int code = ReadInt(field(pf::Relative + j)).value_or(rlNone);
        // ">" is checked for longer and for at least.
        relative_[static_cast<std::size_t>(3 * j)]->setChecked(code == rlLonger || code == rlAtLeast);
        relative_[static_cast<std::size_t>(3 * j + 1)]->setChecked(code == rlAtLeast || code == rlEqual ||
                                                                    code == rlAtMost);
        relative_[static_cast<std::size_t>(3 * j + 2)]->setChecked(code == rlAtMost || code == rlShorter);
        Edit(pf::Combined + j)->setText(DashAsEmpty(field(pf::Combined + j)));
    }
    ApplyKindColours();
}

// Builds the field list in the same order FillPat reads, joins it with commas and upper-cases it.
std::string TPatternPage::SavePat() const {
    std::array<std::string, kPatternFieldCount> f;
    f[pf::Kind] = Excluded() ? "1" : "0";
    // Rule is taken from the checked radio; with none checked the field stays empty.
    for (int i = 0; i < 3; ++i)
        if (rule_[static_cast<std::size_t>(i)]->isChecked()) f[pf::Rule] = std::to_string(i);
    // Measure entries are saved as typed; an empty measure stays empty rather than "-".
    for (int i = pf::HCP; i <= pf::Controls; ++i) f[static_cast<std::size_t>(i)] = S(Edit(i)->text());
    f[pf::DistTrump] = std::to_string(distTrump_);
    f[pf::DistKind] = dist_[0]->isChecked() ? "0" : "1";
    for (int s = club; s <= spade; ++s) {
        const auto su = static_cast<std::size_t>(s);
        f[pf::Lengths + su] = EmptyAsDash(Edit(pf::Lengths + s)->text());
        f[pf::TopHonours + su] = EmptyAsDash(Edit(pf::TopHonours + s)->text());
        f[pf::Always + su] = EmptyAsDash(Edit(pf::Always + s)->text());
        f[pf::Never + su] = EmptyAsDash(Edit(pf::Never + s)->text());
        f[pf::Values + su] = values_[su]->isChecked() ? "1" : "0";
    }
    f[pf::Balanced] = balanced_->isChecked() ? "1" : "0";
    // Bit 1 records Balanced, and each checked allowance adds its 2 << i bit. For example,
    // Balanced with "Allow 5 card Major" gives 1 + 16 = 17.
    int allowed = balanced_->isChecked() ? 1 : 0;
    for (int i = 0; i < 4; ++i)
        if (allowances_[static_cast<std::size_t>(i)]->isChecked()) allowed += 2 << i;
    f[pf::Allowances] = std::to_string(allowed);
    // The contract is saved only while the page is in North mode with a contract chosen, as the
    // contract text followed by the declarer's letter.
    f[pf::Contract] = "-";
    if (north_ && contractBox_->ContractText() != QStringLiteral("-"))
        f[pf::Contract] = S(contractBox_->ContractText()) + SeatLetter(contractBox_->Contract().declarer);
    // Each pair's boxes are turned back into one relation code. RLClick never leaves ">" and "<"
    // checked together, so longer can be tested first.
    for (int j = 0; j < 6; ++j) {
        const bool longer = relative_[static_cast<std::size_t>(3 * j)]->isChecked();
        const bool equal = relative_[static_cast<std::size_t>(3 * j + 1)]->isChecked();
        const bool shorter = relative_[static_cast<std::size_t>(3 * j + 2)]->isChecked();
        int code = rlNone;
        // For example, ">" with "=" gives at least, "=" alone gives equal, and no box gives none.
        if (longer) code = equal ? rlAtLeast : rlLonger;
        else if (shorter) code = equal ? rlAtMost : rlShorter;
        else if (equal) code = rlEqual;
        f[static_cast<std::size_t>(pf::Relative + j)] = std::to_string(code);
        f[static_cast<std::size_t>(pf::Combined + j)] = EmptyAsDash(Edit(pf::Combined + j)->text());
    }
    // Fields are joined with commas and no separator is added at the end.
    std::string text;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (i > 0) text += ',';
        text += f[i];
    }
    // Everything is upper-cased, typed card letters included, so "akq" is saved as "AKQ".
    return Upper(std::move(text));
}

// Watches only the registered entries. Focus-in marks the active entry, and focus-out of the
// active entry queues its check.
bool TPatternPage::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Other watched objects and other event types pass straight to the base handler.
    if (edit != nullptr && edits_.count(edit) != 0) {
        if (event->type() == QEvent::FocusIn) {
            WentInto(edit);
        } else if (event->type() == QEvent::FocusOut && edit == activeEdit_ && !checking_) {
            // The check runs once the focus has settled: a message box or a
            // focus change in the middle of Qt's own focus change would leave
            // the focus somewhere the user did not put it.
            pendingExit_ = edit;
            QMetaObject::invokeMethod(
                this,
                [this, edit] {
                    if (pendingExit_ != edit) return;
                    pendingExit_ = nullptr;
                    RunCheck(edit);
                },
                Qt::QueuedConnection);
        }
    }
    // Never consumes the event, so Qt's own focus handling always runs.
    return QWidget::eventFilter(watched, event);
}

// Focus moves caused by a message box during a check are ignored, so the failing entry stays the
// active one.
void TPatternPage::WentInto(QLineEdit* edit) {
    if (!checking_) activeEdit_ = edit;
}

// Meant to be called before saving. Returns false at the first entry that fails its check and
// leaves that entry focused.
bool TPatternPage::CheckActiveEdit() {
    // An entry left a moment ago whose check has not run yet comes first.
    if (QLineEdit* left = pendingExit_) {
        pendingExit_ = nullptr;
        if (!RunCheck(left)) return false;
    }
    // Nothing was entered since the last check, so there is nothing to reject.
    if (activeEdit_ == nullptr) return true;
    return RunCheck(activeEdit_);
}

// Clearing pendingExit_ also cancels a queued check, because the queued call finds that
// pendingExit_ no longer matches its entry.
void TPatternPage::ClearActiveEdit() {
    activeEdit_ = nullptr;
    pendingExit_ = nullptr;
}

// The result depends on each entry's kind. A failure rewrites the entry, shows a message and
// returns the focus to it; success releases the entry.
bool TPatternPage::RunCheck(QLineEdit* edit) {
    const EditInfo& info = edits_.at(edit);
    const std::string text = S(edit->text());
    EntryCheckResult result;
    switch (info.kind) {
        case CheckKind::Range: result = RangeExit(text, info.field); break;
        case CheckKind::Real: result = RealExit(text, info.field); break;
        case CheckKind::Honor: result = HonorExit(text); break;
        case CheckKind::TwoSuit: result = TwoSuitExit(text); break;
        // Card lists never fail. Both entries of the pair are rewritten with the corrected text,
        // and any messages are only warnings.
        case CheckKind::Card: {
            // Each Card entry is checked together with its partner, so both entries' texts are
            // replaced here.
            CardCheckResult cards = CardExit(text, S(info.partner->text()));
            edit->setText(Q(cards.text));
            info.partner->setText(Q(cards.partnerText));
            // Guards against the message boxes' focus changes, as in the failure path below.
            checking_ = true;
            for (const Diagnostic& d : cards.messages) Show(d);
            checking_ = false;
            // Both card-list paths end with the entry released, if it is still the active one.
            if (activeEdit_ == edit) activeEdit_ = nullptr;
            return true;
        }
    }
    // A passing entry keeps its text unchanged.
    if (result.ok) {
        // The user may have entered another entry meanwhile; that one stays
        // pending.
        if (activeEdit_ == edit) activeEdit_ = nullptr;
        return true;
    }
    // A range message names the entry and what was typed in it, which stays
    // there for the user to mend.
    if (result.message.key == "sb_illegalrange" || result.message.key == "sb_between" ||
        result.message.key == "sb_lowabovehigh") {
        result.message.args.push_back(S(info.label));
        result.message.args.push_back(text);
    }
    // The message box takes the focus; the entry must not be checked again
    // while it is shown, and it keeps the focus afterwards.
    checking_ = true;
    // The entry shows the text the check returned before the message appears.
    edit->setText(Q(result.text));
    Show(result.message);
    activeEdit_ = edit;
    edit->setFocus();
    checking_ = false;
    return false;
}

void TPatternPage::Show(const Diagnostic& message) { messages_.show(DiagnosticText(message)); }

// Balanced narrows all four lengths to 2-4 for the majors and 2-5 for the minors. Turning it off
// opens them to 0-13 and clears the allowances.
void TPatternPage::BalancedCkChange() {
    const bool on = balanced_->isChecked();
    Edit(pf::Lengths + spade)->setText(on ? QStringLiteral("2-4") : QStringLiteral("0-13"));
    Edit(pf::Lengths + heart)->setText(on ? QStringLiteral("2-4") : QStringLiteral("0-13"));
    Edit(pf::Lengths + diamond)->setText(on ? QStringLiteral("2-5") : QStringLiteral("0-13"));
    Edit(pf::Lengths + club)->setText(on ? QStringLiteral("2-5") : QStringLiteral("0-13"));
    // With Balanced off no allowance can stay checked, so a later save writes 0 for them.
    if (!on)
        for (QCheckBox* item : allowances_) item->setChecked(false);
    allowanceGroup_->setEnabled(on);
}

// Each allowance widens one end of some lengths and narrowing restores it. Only the part on one
// side of the "-" changes.
void TPatternPage::DistCGItemClick(int item) {
    const bool on = allowances_[static_cast<std::size_t>(item)]->isChecked();
    auto change = [this](int suit, bool first, const char* digit) {
        QLineEdit* edit = Edit(pf::Lengths + suit);
        edit->setText(ReplaceRangePart(edit->text(), first, QString::fromLatin1(digit)));
    };
    // Item 0, "5422 Shape OK", changes no length.
    switch (item) {
        // A singleton honour allows a short suit, so every suit's lower bound goes from 2 to 1,
        // and back to 2 when unchecked.
        case 1:
            for (int s = club; s <= spade; ++s) change(s, true, on ? "1" : "2");
            break;
        // For example, clubs "2-5" become "2-6" when checked.
        case 2:
            for (int s : {diamond, club}) change(s, false, on ? "6" : "5");
            break;
        // The majors' upper bound goes from 4 to 5 when checked and back when unchecked.
        case 3:
            for (int s : {spade, heart}) change(s, false, on ? "5" : "4");
            break;
        // Any other index changes no length.
        default:
            break;
    }
}

// ">" and "<" of one pair exclude each other, while "=" combines with either.
void TPatternPage::RLClick(int index) {
    // Only the user's clicks arrive here; setting the other box emits no click.
    const int pairStart = index - index % 3;
    QCheckBox* longer = relative_[static_cast<std::size_t>(pairStart)];
    QCheckBox* shorter = relative_[static_cast<std::size_t>(pairStart + 2)];
    // Unchecking a box changes nothing, and the "=" box, at index % 3 == 1, is never touched.
    if (index % 3 == 0 && longer->isChecked()) shorter->setChecked(false);
    if (index % 3 == 2 && shorter->isChecked()) longer->setChecked(false);
}

// distTrump_ is the value SavePat writes, so the radios themselves are not read on save.
void TPatternPage::TrumpChange(int strain) { distTrump_ = strain; }

void TPatternPage::PatternRGClick() { ApplyKindColours(); }

// Recolours the suit labels for the current kind and tells listeners the new kind. FillPat calls
// this too, so loading a pattern also emits the signal.
void TPatternPage::ApplyKindColours() {
    const QColor colour = ColorFromBGR(Excluded() ? kExcludedColour : kIncludedColour);
    for (TBridgeLab* label : suitLabels_) {
        label->Color = colour;
        label->update();
    }
    emit KindChanged(Excluded());
}

// Only warns and leaves the declarer as chosen. It applies only in North mode with a contract
// whose declarer is East or West.
void TPatternPage::ContractBoxExit() {
    const int declarer = contractBox_->Contract().declarer;
    if (north_ && contractBox_->Contract().level > 0 && (declarer == East || declarer == West))
        Show(Diagnostic{"sb_notnsdec", {}, "Declarer must be North or South"});
}

}  // namespace vm
