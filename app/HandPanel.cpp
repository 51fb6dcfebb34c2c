/*
 * Builds one seat's fixed-size column, top to bottom: the define button, the summary label, the
 * card grid and the red problem line, with a stretch below them. A click on the button is passed
 * on as defineClicked carrying the seat. showSummary shows either the grid or the label, never
 * both. showProblem shows or hides the problem line. The panel's fixed height leaves room for
 * whichever of them is taller plus the problem line, so the layout around the panel never shifts.
 */
#include "app/HandPanel.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/controls/BridgeGrid.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/PanelButton.h"

namespace vm {

namespace {
constexpr int kSummaryWidth = HandPanel::kWidth;
constexpr int kSummaryHeight = 84;
constexpr int kButtonHeight = 26;
constexpr int kSpacing = 2;
constexpr int kGridRowHeight = 17;
constexpr int kSymbolColumnWidth = 20;
constexpr std::array<const char*, 4> kRowSuits{"!S", "!H", "!D", "!C"};
}  // namespace

HandPanel::HandPanel(int seat, QWidget* parent)
    : QWidget(parent), seat_(seat), button_(new TPanelButton(this)), label_(new TBridgeLab(this)),
      grid_(new TBridgeGrid(this)), problem_(new QLabel(this)) {
    // seat & 3 keeps every table index in 0..3, whatever seat was passed.
    setObjectName(QStringLiteral("Hand%1").arg(kSeatLetters[static_cast<std::size_t>(seat & 3)]));
    button_->SetCaption(QString::fromUtf8(kSeatNames[static_cast<std::size_t>(seat & 3)]));
    button_->setObjectName(QStringLiteral("%1Btn").arg(kSeatNames[static_cast<std::size_t>(seat & 3)]));
    button_->setFixedSize(154, kButtonHeight);
    button_->SetRounding(15);
    button_->BevelWidth = 3;
    button_->BorderWidth = 2;
    connect(button_, &TPanelButton::OnClick, this, [this] { emit defineClicked(seat_); });

    QFont bold(QStringLiteral("Tahoma"));
    bold.setBold(true);
    bold.setPointSize(9);
    label_->setObjectName(QStringLiteral("HD%1").arg(kSeatLetters[static_cast<std::size_t>(seat & 3)]));
    label_->setFixedSize(kSummaryWidth, kSummaryHeight);
    label_->SetAlignment(Qt::AlignHCenter);
    label_->SetWordWrap(true);
    label_->SetCommaOnly(true);
    label_->SetParentColor(false);
    label_->setFont(bold);

    grid_->SetFixedRows(0);
    grid_->SetColCount(2);
    grid_->SetRowCount(4);
    grid_->Sortable = false;
    // Rows as tall as the cards' font needs, so that all four suits show.
    const int rowHeight = std::max(kGridRowHeight, grid_->fontMetrics().height() + 2);
    grid_->verticalHeader()->setMinimumSectionSize(rowHeight);
    grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int row = 0; row < 4; ++row) grid_->setRowHeight(row, rowHeight);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setObjectName(QStringLiteral("Grid%1").arg(kSeatLetters[static_cast<std::size_t>(seat & 3)]));
    // The width is 256/2 + 20 = 148. The height is exactly four rows plus the top and bottom
    // frame, so with the scroll bars off every row shows.
    grid_->setFixedSize(kSummaryWidth / 2 + 20, 4 * rowHeight + 2 * grid_->frameWidth());
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    // A hand's cards stand as on a diagram: no lines between them.
    grid_->SetVerticalLines(false);
    // Every cell on the grid's own colour.
    grid_->OnGetCellFormat = [](TBridgeGrid& sender, int, int, CellState, TFormatOptions& format) {
        format.Background = sender.Color;
    };
    grid_->hide();

    problem_->setObjectName(QStringLiteral("Problem%1").arg(kSeatLetters[static_cast<std::size_t>(seat & 3)]));
    QFont small = problem_->font();
    small.setPixelSize(11);
    problem_->setFont(small);
    problem_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette red = problem_->palette();
    red.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    problem_->setPalette(red);
    problem_->setFixedWidth(kSummaryWidth);
    problem_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);
    layout->addWidget(button_, 0, Qt::AlignHCenter);
    layout->addWidget(label_, 0, Qt::AlignHCenter);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addWidget(problem_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    // Always as tall as a summary with a problem line under it, so that the
    // window does not move when either comes or goes.
    const int problemHeight = problem_->fontMetrics().height() + 2;
    // The height is 26 + 2 + the taller of the 84-pixel summary and the grid + 2 + the problem
    // line. For example, with 17-pixel rows and a 1-pixel frame the grid is 70 pixels tall, so the
    // summary's 84 is used.
    setFixedSize(kSummaryWidth,
                 kButtonHeight + kSpacing + std::max(kSummaryHeight, grid_->height()) + kSpacing + problemHeight);
}

void HandPanel::showProblem(const QString& text) {
    problem_->setText(text);
    // An empty text hides the line, which frees its space for the stretch below.
    problem_->setVisible(!text.isEmpty());
}

void HandPanel::setSeatName(const QString& name) { button_->SetCaption(name); }

void HandPanel::setDefineEnabled(bool on) { button_->setEnabled(on); }

void HandPanel::showSummary(const HandSummaryView& view, const QColor& windowColour) {
    label_->Color = windowColour;
    label_->FontColor = view.red ? QColor(Qt::red) : QColor(Qt::black);
    // Both views are hidden first, so after either branch only the chosen one is visible.
    grid_->hide();
    label_->hide();
    if (view.showsCards) {
        grid_->Color = windowColour;
        grid_->setColumnWidth(0, kSymbolColumnWidth);
        // Column 1 takes what remains inside the frame. For example, 148 − 2×1 − 20 = 126 pixels.
        grid_->setColumnWidth(1, grid_->width() - 2 * grid_->frameWidth() - kSymbolColumnWidth);
        for (int row = 0; row < 4; ++row) {
            // Row r takes the r-th entry of kRowSuits, and cardRows is read in that same row
            // order.
            grid_->SetCells(0, row, QString::fromLatin1(kRowSuits[static_cast<std::size_t>(row)]));
            grid_->SetCells(1, row, QString::fromStdString(view.cardRows[static_cast<std::size_t>(row)]));
        }
        grid_->show();
        return;
    }
    // Text mode: the label is refilled and repainted explicitly, and the grid stays hidden.
    label_->SetCaption(QString::fromStdString(view.text));
    label_->update();
    label_->show();
}

}  // namespace vm
