/*
 * Builds the About box once and refills it at every showing. Begin stores the main window's
 * context and writes its language names into column 0 of table_. The show event first keeps the
 * window inside its screen's available area, then FormShow fills column 1 with the translators,
 * sets the colours and the version line, and copies the two titles and table_ into the grid. Open
 * is Begin followed by the modal loop, so the context passed there is what that showing displays.
 */
#include "ui/dialogs/Aboutunit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/controls/BgrColor.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/WindowPlacement.h"

namespace vm {

namespace {

// Window background; FormShow also gives it to the grid's header row and title colours.
constexpr std::uint32_t kWindowColour = 0xB9CFB6;
constexpr std::uint32_t kGridColour = 0xF0F0F0;
// Height of every grid row, the header row included; the grid's fixed height is built from it.
constexpr int kTransRowHeight = 20;

QLabel* CentredLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}

}  // namespace

// Built once on first call. FormShow reads it by the same index as the language names, so entry i
// belongs to LanguageNames[i].
const std::array<QString, kMenuLanguageCount>& TAbout::Translators() {
    // The product's own credits: names, the same in every interface
    // language, so none of them may be a phrase of one language.
    static const std::array<QString, kMenuLanguageCount> names{
        QStringLiteral("Vellomar"), QStringLiteral("Vellomar"), QStringLiteral("Vellomar"),
        QStringLiteral("Vellomar"), QStringLiteral("Vellomar"), QStringLiteral("Vellomar")};
    return names;
}

// Only the widgets are built here; every text that depends on the context is written when the
// window is shown.
TAbout::TAbout(QWidget* parent) : TabOrderDialog(parent) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About Vellomar"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel1->setLineWidth(2);

    header_ = CentredLabel(QStringLiteral("Vellomar"), panel1);
    header_->setObjectName(QStringLiteral("Header1"));
    QFont big = header_->font();
    big.setPointSize(24);
    big.setBold(true);
    header_->setFont(big);

    credit_ = CentredLabel(tr("by the Vellomar team"), panel1);
    credit_->setObjectName(QStringLiteral("VersionLab2"));

    // A placeholder until FormShow writes the version word and version text.
    version_ = CentredLabel(QStringLiteral("Version -"), panel1);
    version_->setObjectName(QStringLiteral("VersionLab"));
    QFont italic = version_->font();
    italic.setItalic(true);
    version_->setFont(italic);

    auto* thanksPanel = new QFrame(panel1);
    thanksPanel->setObjectName(QStringLiteral("PellaroPanel"));
    thanksPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    thanksPanel->setLineWidth(5);
    thanks_ = CentredLabel(tr("With thanks to Pellaro for help in the development of this program."),
                           thanksPanel);
    // Word wrap lets the long sentence break over several lines inside the panel.
    thanks_->setWordWrap(true);
    auto* thanksLayout = new QVBoxLayout(thanksPanel);
    thanksLayout->addWidget(thanks_);

    trans_ = new TBridgeGrid(panel1);
    trans_->setObjectName(QStringLiteral("Trans"));
    trans_->setAccessibleName(tr("Translations"));
    trans_->SetColCount(2);
    // One header row plus one row per menu language: 6 + 1 = 7 rows.
    trans_->SetRowCount(kMenuLanguageCount + 1);
    trans_->SetFixedRows(1);
    trans_->Sortable = false;
    trans_->SelectionAllowed = false;
    trans_->setSelectionMode(QAbstractItemView::NoSelection);
    trans_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    trans_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    trans_->verticalHeader()->setDefaultSectionSize(kTransRowHeight);
    trans_->horizontalHeader()->setFixedHeight(kTransRowHeight);
    // Disabled, so the grid takes no clicks or keyboard focus; it only shows the table.
    trans_->setEnabled(false);
    // Column definitions keep column 0 from being drawn as a title column.
    QFont arial(QStringLiteral("Arial"));
    arial.setBold(true);
    TGridColumn column;
    column.TitleFont = arial;
    column.Font = arial;
    trans_->Columns = {column, column};
    // Tall enough to show every row without scrolling: (6 + 1) × 20 = 140 pixels, plus the frame
    // above and below.
    trans_->setFixedHeight((kMenuLanguageCount + 1) * kTransRowHeight + 2 * trans_->frameWidth());

    auto* panelLayout = new QVBoxLayout(panel1);
    panelLayout->addWidget(header_);
    panelLayout->addWidget(credit_);
    panelLayout->addWidget(version_);
    panelLayout->addSpacing(8);
    panelLayout->addWidget(thanksPanel);
    panelLayout->addSpacing(8);
    panelLayout->addWidget(trans_);

    returnBtn_ = new TPanelButton(this);
    returnBtn_->setObjectName(QStringLiteral("ReturnBtn"));
    returnBtn_->SetCaption(tr("Return"));
    returnBtn_->setFixedSize(90, 32);
    returnBtn_->ModalResult = QDialog::Accepted;
    // The click ends the dialog through ReturnBtnClick with the same Accepted result as
    // ModalResult.
    connect(returnBtn_, &TPanelButton::OnClick, this, [this] { ReturnBtnClick(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(returnBtn_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel1);
    layout->addLayout(buttons);
    setFixedSize(400, 470);

    // Fills column 0 of table_ from a default context, so TranslatorTable holds language names
    // even before Begin or Open is called.
    Begin(context_);
}

void TAbout::Begin(const AboutContext& context) {
    context_ = context;
    // Only the language column is set here; the translator column is filled by FormShow.
    for (std::size_t i = 0; i < table_.size(); ++i) table_[i][0] = context_.LanguageNames[i];
}

int TAbout::Open(const AboutContext& context) {
    Begin(context);
    // Returns exec()'s result; ReturnBtnClick ends it with QDialog::Accepted.
    return exec();
}

void TAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs after the base show event, once the window has its size; Keep leaves it where it stands
    // if it fits the available area.
    WindowPlacement::Keep(*this);
    FormShow();
}

void TAbout::FormShow() {
    for (std::size_t i = 0; i < table_.size(); ++i) table_[i][1] = Translators()[i];
    const QColor colour = ColorFromBGR(kWindowColour);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setAutoFillBackground(true);
    // With the default context this reads "Version ~ 4.07".
    version_->setText(context_.VersionWord + QStringLiteral(" ~ ") + context_.VersionText);

    trans_->FixedColor = colour;
    trans_->Color = ColorFromBGR(kGridColour);
    // Data rows and alternate rows share one colour, so the rows are not striped.
    trans_->AlternateColor = trans_->Color;
    for (TGridColumn& column : trans_->Columns) column.TitleColor = colour;
    // Set again before filling: one header row and six language rows.
    trans_->SetRowCount(kMenuLanguageCount + 1);
    // SetCells takes the column first, then the row: row 0 is the header holding the two titles.
    trans_->SetCells(0, 0, context_.LanguageTitle);
    trans_->SetCells(1, 0, context_.TranslatedByTitle);
    // Language i goes to grid row i + 1, just below the header.
    for (int r = 0; r < kMenuLanguageCount; ++r)
        for (int c = 0; c < 2; ++c)
            trans_->SetCells(c, r + 1, table_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    // Called last, once every cell holds its text for this showing.
    trans_->FitColumns();
}

void TAbout::ReturnBtnClick() { done(QDialog::Accepted); }

}  // namespace vm
