/*
 * A modal window that shows, for every pair of trick counts, contract A's IMP result against
 * contract B as a 15 x 15 table. Begin or Open copies the caller's context; showEvent centres the
 * window and calls FormShow, which loads the two contract choosers from that context and draws the
 * table through FillGrid. Each click in either chooser refills the table, the captions above it
 * and the rotated caption beside it, so the choosers are the only input once the window is open.
 * Cells are formatted through GridGetCellFormat, and the vertical caption is painted by
 * BLabelPaint from the pieces BLabelPieces builds.
 */
#include "ui/dialogs/DetailUnit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/controls/BgrColor.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/WindowPlacement.h"
#include "ui/controls/SuitText.h"
#include "ui/dialogs/logic/ContractDetail.h"

namespace vm {

namespace {

// Colours are given in BGR order and converted with ColorFromBGR wherever they are used.
constexpr std::uint32_t kFormColour = 0xBBCBD3;
constexpr std::uint32_t kGridColour = 0xF0F0F0;
constexpr std::uint32_t kNavy = 0x800000;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr int kRowHeight = 21;
// Four spaces between a chooser's title and its contract text. BLabelPaint measures the title plus
// this gap to centre the caption, so both captions must keep using the same gap.
const QString kGap = QStringLiteral("    ");

// Both captions and the rotated label use this font. BLabelPaint measures with the label's own
// font, so its metrics match the text it draws.
QFont TahomaBold(int points) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(points);
    f.setBold(true);
    return f;
}

// The paint box that carries contract B's name upwards along the grid.
class VerticalLabel : public QWidget {
public:
    // The widget only delegates painting. All text, colours and placement come from the form,
    // which is why the form must outlive it.
    VerticalLabel(TDetailForm* form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    // Every repaint goes back to the form, so a call to update() on this widget after a contract
    // changes is enough to redraw the caption.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        form_->BLabelPaint(painter);
    }

private:
    TDetailForm* form_;
};

// The panels do not fill their own background, so the dialog's window colour set in FormShow shows
// through them.
QWidget* Panel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(false);
    return panel;
}

}  // namespace

// The window is laid out as a caption band on top, a narrow band on each side of the grid, and a
// bottom band holding the two choosers and Return. Nothing is filled with figures until the first
// showing.
TDetailForm::TDetailForm(QWidget* parent) : TabOrderDialog(parent) {
    setObjectName(QStringLiteral("DetailForm"));
    // Named by the button that opens it, so that a screen reader says what
    // opened.
    setWindowTitle(tr("All IMPs"));
    setMinimumSize(850, 450);
    resize(955, 521);

    // The top band stacks the table header and contract A's caption, with stretch above and below,
    // so the pair stays vertically centred in the 82-pixel band.
    QWidget* aPanel = Panel(this);
    aPanel->setObjectName(QStringLiteral("APanel"));
    aPanel->setFixedHeight(82);
    header_ = new TBridgeLab(aPanel);
    header_->setObjectName(QStringLiteral("AllIMPsHeader"));
    aLabel_ = new TBridgeLab(aPanel);
    aLabel_->setObjectName(QStringLiteral("ALabel"));
    for (TBridgeLab* label : {header_, aLabel_}) {
        label->setFont(TahomaBold(12));
        label->SetAlignment(Qt::AlignHCenter);
        label->SetCaption(QString());
        label->setFixedHeight(26);
    }
    auto* aLayout = new QVBoxLayout(aPanel);
    aLayout->addStretch(1);
    aLayout->addWidget(header_);
    aLayout->addWidget(aLabel_);
    aLayout->addStretch(1);

    // The left band holds only the rotated caption for contract B, which labels the rows.
    QWidget* bPanel = Panel(this);
    bPanel->setObjectName(QStringLiteral("BPanel"));
    bPanel->setFixedWidth(37);
    bLabel_ = new VerticalLabel(this, bPanel);
    bLabel_->setObjectName(QStringLiteral("BLabel"));
    bLabel_->setFont(TahomaBold(12));
    auto* bLayout = new QVBoxLayout(bPanel);
    bLayout->setContentsMargins(0, 0, 0, 0);
    bLayout->addWidget(bLabel_);

    // The right band is empty. It balances the left band so the grid stays centred.
    QWidget* cPanel = Panel(this);
    cPanel->setObjectName(QStringLiteral("CPanel"));
    cPanel->setFixedWidth(37);

    // Row 0 and column 0 are the fixed headers and hold trick counts 0 to 13, so the 14 x 14 body
    // covers every pair of trick counts.
    grid_ = new TBridgeGrid(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->SetColCount(15);
    grid_->SetRowCount(15);
    grid_->SetFixedRows(1);
    grid_->Sortable = false;
    grid_->SelectionAllowed = false;
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    // These are starting widths; FormResize calls FitColumns whenever the window is shown or
    // resized.
    for (int c = 0; c < 14; ++c) grid_->setColumnWidth(c, 53);
    grid_->setColumnWidth(14, 67);
    // All fifteen rows fit the window's height without scrolling.
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->horizontalHeader()->setFixedHeight(kRowHeight);
    // The grid calls back for the format of every cell, so headers and body cells can be styled
    // differently without storing any style per cell.
    grid_->OnGetCellFormat = [this](TBridgeGrid& sender, int col, int row, CellState state, TFormatOptions& format) {
        GridGetCellFormat(sender, col, row, state, format);
    };

    QWidget* panel4 = Panel(this);
    panel4->setObjectName(QStringLiteral("Panel4"));
    panel4->setFixedHeight(117);
    cba_ = new TBidBox(panel4);
    cba_->setObjectName(QStringLiteral("CBA"));
    cba_->setTitle(tr("A Contract"));
    cbb_ = new TBidBox(panel4);
    cbb_->setObjectName(QStringLiteral("CBB"));
    cbb_->setTitle(tr("B Contract"));
    // Both choosers start at 1 club by North with doubles turned off, which gives their minimum
    // size. FormShow later loads the context's contracts into them.
    for (TBidBox* box : {cba_, cbb_}) {
        box->SetLev(1);
        box->SetTrp(club);
        box->SetDcl(North);
        box->SetAllowX(false);
        // Fixes each chooser's current size as its minimum so the layout never squeezes it.
        box->setMinimumSize(box->size());
        connect(box, &TBidBox::OnClick, this, [this] { CBAClick(); });
    }
    // Return closes the window as accepted. ModalResult and the click handler both name Accepted.
    returnBtn_ = new TPanelButton(panel4);
    returnBtn_->setObjectName(QStringLiteral("ReturnBtn"));
    returnBtn_->SetCaption(tr("Return"));
    returnBtn_->setFixedSize(90, 32);
    returnBtn_->ModalResult = QDialog::Accepted;
    connect(returnBtn_, &TPanelButton::OnClick, this, [this] { ReturnBtnClick(); });
    auto* bottom = new QHBoxLayout(panel4);
    bottom->addStretch(1);
    bottom->addWidget(cba_);
    bottom->addSpacing(40);
    bottom->addWidget(cbb_);
    bottom->addSpacing(60);
    bottom->addWidget(returnBtn_);
    bottom->addStretch(1);

    // Only the grid gets stretch, so extra width or height goes to the table and the side bands
    // keep their 37-pixel width.
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(bPanel);
    middle->addWidget(grid_, 1);
    middle->addWidget(cPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(aPanel);
    layout->addLayout(middle, 1);
    layout->addWidget(panel4);
}

// The copy is used by every later fill. The no-trump word goes to every control that draws a
// strain, so all of them show the same word.
void TDetailForm::Begin(const DetailContext& context) {
    context_ = context;
    for (TBidBox* box : {cba_, cbb_}) box->SetTexts(context_.Texts, context_.NoTrumpText);
    grid_->NoTrumpText = context_.NoTrumpText;
    header_->NoTrumpText = context_.NoTrumpText;
    aLabel_->NoTrumpText = context_.NoTrumpText;
}

// Returns exec's result. Return gives Accepted, and closing the window any other way gives
// QDialog's usual reject result.
int TDetailForm::Open(const DetailContext& context) {
    Begin(context);
    return exec();
}

// Runs at each showing, so every Open recentres the window and reloads the contracts from the
// context most recently given to Begin.
void TDetailForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // In the middle of the screen it opens on.
    QRect wanted = geometry();
    if (const QScreen* s = screen()) wanted.moveCenter(s->availableGeometry().center());
    WindowPlacement::Place(*this, wanted);
    FormShow();
}

// The window colour is kept in colour_ as well as the palette, because BLabelPaint fills its own
// background with it.
void TDetailForm::FormShow() {
    colour_ = ColorFromBGR(kFormColour);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour_);
    setPalette(pal);
    setAutoFillBackground(true);
    // Cell (0,0) is the shared corner. Its arrows point down and right to the two header lines of
    // trick counts.
    grid_->SetCells(0, 0, QStringLiteral("↓") + context_.TricksText + QStringLiteral("→"));
    {
        // One fill after the copy, not one per changed list.
        const QSignalBlocker blockA(cba_);
        const QSignalBlocker blockB(cbb_);
        cba_->SetLev(context_.ALevel);
        cba_->SetTrp(context_.AStrain);
        cbb_->SetLev(context_.BLevel);
        cbb_->SetTrp(context_.BStrain);
    }
    // Headers are written from 0 to 13 tricks: grid index i shows i - 1, because index 0 is the
    // header line itself.
    for (int i = 1; i <= 14; ++i) {
        grid_->SetCells(i, 0, QString::number(i - 1));
        grid_->SetCells(0, i, QString::number(i - 1));
    }
    // The grid colour is set before FillGrid draws the figures.
    grid_->Color = ColorFromBGR(kGridColour);
    FillGrid();
    FormResize();
}

// Any change of size refits the columns to the new width.
void TDetailForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TDetailForm::FormResize() { grid_->FitColumns(); }

void TDetailForm::ReturnBtnClick() { done(QDialog::Accepted); }

// Called at each showing and after every chooser click; the table is always computed again from
// the choosers' current contracts.
void TDetailForm::FillGrid() {
    // Contract A's caption is built from its chooser's title, the gap, and the text of the
    // chooser's label.
    aLabel_->SetCaption(cba_->title() + kGap + cba_->Label()->Caption());
    bLabel_->update();
    // The header template names the contracts by placeholder, and each placeholder is replaced
    // with a chooser's current contract text.
    QString header = context_.HeaderText;
    header.replace(QStringLiteral("Contract A"), cba_->ContractText());
    header.replace(QStringLiteral("Contract B"), cbb_->ContractText());
    header_->SetCaption(header);
    // The table is read under the header above it.
    grid_->setAccessibleName(SuitTextPlain(header, context_.NoTrumpText));

    // Figures of an earlier showing must not outlive a run without deals.
    for (int row = 1; row <= 14; ++row)
        for (int col = 1; col <= 14; ++col) grid_->SetCells(col, row, QString());
    // Row headers are written again on every fill, so trick counts 0 to 13 stay in column 0.
    for (int row = 1; row <= 14; ++row) grid_->SetCells(0, row, QString::number(row - 1));
    // With no deals there is nothing to divide by, so the table stays empty apart from its
    // headers.
    if (context_.DealCount == 0) return;

    // The IMP figures depend on both contracts with their declarers and on the context's
    // vulnerability. The deal count is applied only in the next step.
    const DetailIMPs imps = ContractDetailIMPs({cba_->Code(), cba_->Dcl()}, {cbb_->Code(), cbb_->Dcl()},
                                               context_.CurrentVul);
    const DetailCells cells = ContractDetailCells(imps, context_.DealCount);
    // cells[b][a] holds the result for B taking b tricks and A taking a tricks, so it goes to
    // column a+1 and row b+1. For example, cells[9][10] lands in column 11, row 10.
    for (std::size_t b = 0; b < 14; ++b)
        for (std::size_t a = 0; a < 14; ++a)
            grid_->SetCells(static_cast<int>(a) + 1, static_cast<int>(b) + 1, QString::fromStdString(cells[b][a]));
}

// col * row is zero only on the header row or column. The headers get a bold 11-point font and one
// alignment code, while the body cells get another alignment code.
void TDetailForm::GridGetCellFormat(TBridgeGrid&, int col, int row, CellState, TFormatOptions& format) {
    if (col * row != 0) {
        format.Alignment = 3;
    } else {
        format.Font.setBold(true);
        format.Font.setPointSize(11);
        format.Alignment = 2;
    }
}

// Each piece carries its own colour because the strain symbol is coloured apart from the rest of
// the caption.
std::vector<TDetailForm::Piece> TDetailForm::BLabelPieces() const {
    const QColor black = Qt::black;
    std::vector<Piece> pieces;
    const QString caption = cbb_->title() + kGap;
    // A level below 1 means there is no contract. The caption is then the title followed by the
    // chooser label's text in kNavy.
    if (cbb_->Lev() < 1) {
        pieces.push_back({caption, black});
        pieces.push_back({cbb_->Label()->Caption(), ColorFromBGR(kNavy)});
        return pieces;
    }
    // With a contract, the first piece is the title, the gap and the level, all in black.
    const int strain = cbb_->Trp();
    pieces.push_back({caption + QString::number(cbb_->Lev()), black});
    // Diamonds and hearts use kRed, no-trump uses kNavy, and the other strains use 0, which
    // ColorFromBGR reads as black.
    const std::uint32_t strainColour = strain == diamond || strain == heart ? kRed : strain == NT ? kNavy : 0;
    pieces.push_back({StrainText(strain, context_.NoTrumpText), ColorFromBGR(strainColour)});
    // Whatever follows the first three characters of the contract text is drawn in black after the
    // strain.
    pieces.push_back({cbb_->ContractText().mid(3), black});
    return pieces;
}

// Paints contract B's caption turned a quarter to the left, piece by piece, so each piece keeps
// its own colour.
void TDetailForm::BLabelPaint(QPainter& painter) {
    const QRect box = bLabel_->rect();
    // colour_ is invalid until FormShow runs for the first time; until then the palette's window
    // colour is used instead.
    painter.fillRect(box, colour_.isValid() ? colour_ : palette().color(QPalette::Window));
    painter.setFont(bLabel_->font());
    const QFontMetrics fm(bLabel_->font());
    const std::vector<Piece> pieces = BLabelPieces();
    // Centres the line's height across the label's width. For example, a width of 37 and a font
    // height of 19 give x = 9.
    const int x = (box.width() - fm.height()) / 2;
    // The text starts below the middle by half the width of the title and gap, so that part is
    // centred and the contract runs on above it. For example, a height of 300 and a title width of
    // 100 give y = 200, so the title spans 200 to 100.
    const int y = (fm.horizontalAdvance(cbb_->title() + kGap) + box.height()) / 2;
    // Turned a quarter to the left, the text runs upwards from (x, y).
    painter.translate(x, y);
    painter.rotate(-90);
    // along is the distance drawn so far along the rotated baseline; each piece starts where the
    // previous one ended.
    int along = 0;
    for (const Piece& piece : pieces) {
        painter.setPen(piece.color);
        // Drawing at the ascent puts the top of the glyphs on the rotated x axis, so the line
        // occupies the width that x centred.
        painter.drawText(along, fm.ascent(), piece.text);
        along += fm.horizontalAdvance(piece.text);
    }
}

}  // namespace vm
