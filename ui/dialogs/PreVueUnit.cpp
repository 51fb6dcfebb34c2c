/*
 * Lists the deals of the open database in one of two tables: one with all four hands, or one with
 * a single seat chosen in the Show Hand group. Preview copies the context and settings through
 * Begin, fills both radio groups in the user's words, shows the chosen table sorted on the saved
 * column, and then runs the modal loop. done writes the window's place and the choices back into
 * settings_ and detaches the models from the grids. Preview then hands those settings to the
 * caller, and FreeRows rebuilds both grids. ready_ makes ShowRGClick and FormResize do nothing
 * while FormShow is still filling the groups.
 */
#include "ui/dialogs/PreVueUnit.h"
#include "ui/controls/BusyCursor.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "storage/DBUnit.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/CellSort.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/WindowPlacement.h"
#include "ui/dialogs/PreviewModel.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vm {

namespace {

// The caption colours of the classic desktop the window's look comes from.
const QColor kActiveCaption(0x99, 0xB4, 0xD1);
const QColor kInactiveCaption(0xBF, 0xCD, 0xDB);
const QColor kDataCell(0xF0, 0xF0, 0xF0);
// The panel's fixed height, which FormResize also uses to centre each box and the button
// vertically (a 32-pixel button in 60 gets y = 14).
constexpr int kPanelHeight = 60;
constexpr int kPanelMargin = 8;

// Marked under the dialog's class context so that tr() at run time finds the translation of this
// hint.
const char* const kSortHint = QT_TRANSLATE_NOOP("vm::TPreVueForm", "Click columm header to sort.");

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The radio groups first get English captions; FormShow later renames the same buttons with the
// words of the user's language.
TPreVueForm::TPreVueForm(QWidget* parent) : TabOrderDialog(parent) {
    setObjectName(QStringLiteral("PreVueForm"));
    setWindowTitle(tr("Preview Deals"));
    resize(926, 618);
    modelAll_ = new TPreviewModel(this);
    modelOne_ = new TPreviewModel(this);

    // FreeRows rebuilds these grids with the same names, column counts and font sizes, so the two
    // places must agree.
    gridAll_ = makeGrid("GridAll", kAllHandsColumns, 12);
    gridOne_ = makeGrid("GridOne", kOneHandColumns, 13);
    gridOne_->hide();

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setFixedHeight(kPanelHeight);
    panel_->setAutoFillBackground(true);
    QPalette pal = panel_->palette();
    pal.setColor(QPalette::Window, kActiveCaption);
    panel_->setPalette(pal);

    sortBox_ = new QGroupBox(tr("Sort suit on"), panel_);
    sortBox_->setObjectName(QStringLiteral("SortRG"));
    sortBox_->setToolTip(tr(kSortHint));
    sortButtons_ = new QButtonGroup(sortBox_);
    showBox_ = new QGroupBox(tr("Show Hand"), panel_);
    showBox_->setObjectName(QStringLiteral("ShowRG"));
    showBox_->setToolTip(tr(kSortHint));
    showButtons_ = new QButtonGroup(showBox_);
    // Only the Show group reacts to a click; the sort choice is read at the next header click.
    connect(showButtons_, &QButtonGroup::idClicked, this, [this](int) { ShowRGClick(); });
    setItems(sortButtons_, sortBox_, {"Length", "Rank"}, 2, 0);
    setItems(showButtons_, showBox_, {"North", "East", "South", "West", "All 4"}, 5, kPreviewAllHands);

    returnBtn_ = new TPanelButton(panel_);
    returnBtn_->setObjectName(QStringLiteral("ReturnBtn"));
    returnBtn_->SetCaption(tr("Return"));
    connect(returnBtn_, &TPanelButton::OnClick, this, [this] { ReturnBtnClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(gridAll_, 1);
    layout->addWidget(gridOne_, 1);
    layout->addWidget(panel_);
}

// Row 0 is the fixed title row, and the grid has no other row until a model is attached. Header
// clicks and cell formatting are routed back to this dialog.
TBridgeGrid* TPreVueForm::makeGrid(const char* name, int columns, int fontPixels) {
    auto* grid = new TBridgeGrid(this);
    grid->setObjectName(QString::fromLatin1(name));
    // A screen reader names the table as the window it fills.
    grid->setAccessibleName(windowTitle());
    grid->SetColCount(columns);
    grid->SetFixedRows(1);
    grid->SetRowCount(1);
    grid->Sortable = true;
    grid->SelectionAllowed = false;
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(fontPixels);
    grid->setFont(font);
    grid->Color = palette().color(QPalette::Window);
    grid->FixedColor = kActiveCaption;
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->OnHeaderClick = [this](TBridgeGrid& sender, int col) { GridHeaderClick(sender, col); };
    grid->OnGetCellFormat = [this](TBridgeGrid& sender, int col, int row, CellState state, TFormatOptions& format) {
        GridGetCellFormat(sender, col, row, state, format);
    };
    return grid;
}

// Makes a button only for an id that has none yet, so a second call with the same count just
// renames the buttons. Button i goes to row i / columns and column i % columns; with 2 columns, i
// = 3 lands at row 1, column 1.
void TPreVueForm::setItems(QButtonGroup* group, QGroupBox* box, const std::vector<std::string>& items, int columns,
                           int checked) {
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid) {
        grid = new QGridLayout(box);
        grid->setContentsMargins(6, 2, 6, 2);
        grid->setVerticalSpacing(0);
    }
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        auto* button = qobject_cast<QRadioButton*>(group->button(i));
        if (!button) {
            button = new QRadioButton(box);
            group->addButton(button, i);
            grid->addWidget(button, i / columns, i % columns);
        }
        button->setText(Q(items[static_cast<std::size_t>(i)]));
    }
    // setChecked does not emit idClicked, so filling a group never starts a read; FormShow calls
    // ShowRGClick itself. An id with no button leaves the check as it was.
    if (QAbstractButton* b = group->button(checked)) b->setChecked(true);
    box->adjustSize();
}

// checkedId gives -1 when no button is checked, and the fallback replaces it.
int TPreVueForm::checkedItem(QButtonGroup* group, int fallback) const {
    const int id = group->checkedId();
    return id < 0 ? fallback : id;
}

// settings receives the dialog's choices only after done has run FormClose inside exec.
void TPreVueForm::Preview(const PreviewContext& context, PreviewSettings& settings) {
    Begin(context, settings);
    exec();
    settings = settings_;
    FreeRows();
}

void TPreVueForm::FreeRows() {
    // A table widget keeps room for the most rows it ever had: grids made
    // anew give the room of a large database back.
    auto* box = static_cast<QVBoxLayout*>(layout());
    // The fresh grid takes the old one's visibility and its place in the layout. replaceWidget
    // hands back the layout item that held the old grid, and that item is deleted before the grid
    // itself. Because the pointer is passed by reference, the member is updated too.
    const auto renew = [&](TBridgeGrid*& grid, const char* name, int columns, int fontPixels) {
        TBridgeGrid* fresh = makeGrid(name, columns, fontPixels);
        fresh->setVisible(!grid->isHidden());
        delete box->replaceWidget(grid, fresh);
        delete grid;
        grid = fresh;
    };
    renew(gridAll_, "GridAll", kAllHandsColumns, 12);
    renew(gridOne_, "GridOne", kOneHandColumns, 13);
#ifdef __GLIBC__
    // The rows were many small blocks: without a trim the allocator keeps
    // their pages, and the program stays tens of MB larger for the rest of
    // the session.
    malloc_trim(0);
#endif
}

void TPreVueForm::Begin(const PreviewContext& context, const PreviewSettings& settings) {
    context_ = context;
    settings_ = settings;
    closed_ = false;
    FormShow();
}

// std::clamp keeps saved indices inside the button range; a saved sort of 7 checks button 1.
void TPreVueForm::FormShow() {
    ready_ = false;
    WindowPlacement::PlaceAt(*this, settings_.PreviewDeals);
    setItems(sortButtons_, sortBox_, {context_.Words.length, context_.Words.rank}, 2,
             std::clamp(settings_.PreviewSort, 0, 1));
    std::vector<std::string> show(context_.Texts.seatNames.begin(), context_.Texts.seatNames.end());
    show.push_back(context_.Words.all4);
    setItems(showButtons_, showBox_, show, 5, std::clamp(settings_.PreviewHand, 0, kPreviewAllHands));
    ready_ = true;
    ShowRGClick();
    // Sorts on the saved column of the table that matches the saved hand; like a user click, this
    // flips PreviewUp.
    GridHeaderClick(settings_.PreviewHand == kPreviewAllHands ? *gridAll_ : *gridOne_, settings_.PreviewCol);
    FormResize();
}

void TPreVueForm::ShowRGClick() {
    // The busy cursor covers the whole read of the deals.
    BusyCursor busy;
    if (!ready_) return;
    if (checkedItem(showButtons_, kPreviewAllHands) == kPreviewAllHands)
        ShowAll();
    else
        ShowOne();
}

void TPreVueForm::fillGrid(TBridgeGrid& grid, const PreviewRow& titles, int seat) {
    // Only one table is visible at a time. Each table has its own model, filled for the given
    // seat. When the database is closed or conditions or adjustments are missing, the model reads
    // with no source.
    TBridgeGrid& other = &grid == gridAll_ ? *gridOne_ : *gridAll_;
    other.hide();
    grid.show();
    TPreviewModel* model = &grid == gridAll_ ? modelAll_ : modelOne_;
    if (context_.Database != nullptr && context_.Database->IsOpen() && context_.Conditions != nullptr &&
        context_.Adjustments != nullptr) {
        PreviewSource source{*context_.Database, *context_.Conditions, *context_.Adjustments};
        // Repaints only: a click or key reaching this dialog in the middle of
        // the reading would act on rows not yet read.
        QElapsedTimer sincePaint;
        sincePaint.start();
        // Lets waiting events run at most once every 15 ms of reading; the lambda refers to the
        // local timer, so it is valid only during Read.
        source.Pump = [&sincePaint] {
            if (sincePaint.elapsed() < 15) return;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sincePaint.restart();
        };
        model->Read(&source, seat);
    } else {
        model->Read(nullptr, seat);
    }
    // Counts the title row too: 250 deals give 251.
    rowCount_ = model->DataRows() + 1;
    // Updates stay off while the titles are written and the model is attached, so the grid
    // repaints once.
    grid.setUpdatesEnabled(false);
    for (int c = 0; c < static_cast<int>(titles.size()); ++c)
        grid.SetCells(c, 0, Q(titles[static_cast<std::size_t>(c)]));
    grid.SetSource(model);
    grid.setUpdatesEnabled(true);
    grid.FitColumns();
}

void TPreVueForm::ShowAll() { fillGrid(*gridAll_, AllHandsTitles(context_.Texts, context_.Words), kPreviewAllHands); }

void TPreVueForm::ShowOne() {
    // The mask keeps the seat in 0-3; North is used when no button is checked.
    const int seat = checkedItem(showButtons_, North) & 3;
    fillGrid(*gridOne_, OneHandTitles(seat, context_.Texts, context_.Words), seat);
}

void TPreVueForm::GridHeaderClick(TBridgeGrid& sender, int index) {
    BusyCursor busy;
    // The grid is found by the object name makeGrid gave it; any name other than GridAll selects
    // the one-seat grid.
    TBridgeGrid& grid = sender.objectName() == QLatin1String("GridAll") ? *gridAll_ : *gridOne_;
    settings_.PreviewCol = index;
    // Suit columns sort as cards, by length when the first sort button (Length) is checked and by
    // rank otherwise.
    if (index < kFirstSuitColumn || (&grid == gridOne_ && index >= kHCPColumn))
        // Numbers sort as numbers, the evaluations of one seat included.
        grid.SortKind = SortNumber7;
    else
        grid.SortKind = checkedItem(sortButtons_, 0) == 0 ? SortCardsByLength : SortCards;
    // PreviewUp true sorts ascending; each click flips it, so the next click on a column sorts the
    // other way.
    grid.SortDescending = settings_.PreviewUp ? 0 : 1;
    grid.SortByColumn(index, -1, 0);
    // The sequence column numbers the rows by their place, sorted or not.
    grid.FitColumns();
    settings_.PreviewUp = !settings_.PreviewUp;
}

// Row 0 and column 0 use the active caption colour and column 1 the inactive one. In the title
// row, bold marks the number columns rather than the suit columns. In the one-seat grid, data
// cells past the last suit column take the alignment of columns 0 and 1.
void TPreVueForm::GridGetCellFormat(TBridgeGrid& sender, int col, int row, CellState, TFormatOptions& format) {
    const bool oneSeat = &sender == gridOne_;
    if (row == 0) {
        format.Font.setFamily(QStringLiteral("Tahoma"));
        format.Alignment = 2;
        format.Background = kActiveCaption;
        format.Font.setBold(col < kFirstSuitColumn || (oneSeat && col > kLastSuitColumn));
    } else if (col == 0) {
        format.Alignment = 3;
        format.Background = kActiveCaption;
        format.Font.setBold(true);
    } else if (col == 1) {
        format.Alignment = 3;
        format.Background = kInactiveCaption;
    } else {
        format.Background = kDataCell;
        format.Alignment = !oneSeat || col <= kLastSuitColumn ? 4 : 3;
    }
}

void TPreVueForm::FormResize() {
    if (!ready_) return;
    const int panelWidth = panel_->width();
    sortBox_->move(kPanelMargin, (kPanelHeight - sortBox_->height()) / 2);
    returnBtn_->setGeometry(panelWidth - 100, (kPanelHeight - 32) / 2, 90, 32);
    // Example: the sort box ends at 200, the Return button starts at 826 and the show box is 300
    // wide, giving left = 200 + (826 - 200 - 300) / 2 = 363.
    const int sortRight = sortBox_->x() + sortBox_->width();
    // Integer division rounds toward zero, as the centring wants.
    const int left = sortRight + (returnBtn_->x() - sortRight - showBox_->width()) / 2;
    showBox_->move(left, (kPanelHeight - showBox_->height()) / 2);
    (gridAll_->isVisibleTo(this) ? gridAll_ : gridOne_)->FitColumns();
}

void TPreVueForm::FormClose() {
    const QRect g = geometry();
    // Stored as left, top, right, bottom, where right = left + width.
    settings_.PreviewDeals = Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    settings_.PreviewHand = checkedItem(showButtons_, kPreviewAllHands);
    settings_.PreviewSort = checkedItem(sortButtons_, 0);
    // Undoes the flip of the last header click, so the sort that FormShow runs on the next opening
    // repeats the direction last shown.
    settings_.PreviewUp = !settings_.PreviewUp;
    closed_ = true;
}

void TPreVueForm::ReturnBtnClick() { accept(); }

void TPreVueForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    WindowPlacement::Keep(*this);
    // Lays out the panel again once the dialog is shown; FormResize does nothing before FormShow
    // sets ready_.
    FormResize();
}

void TPreVueForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TPreVueForm::done(int result) {
    // closed_ is reset by Begin, so FormClose runs once for each opening, whether the dialog is
    // accepted, rejected or closed.
    if (!closed_) FormClose();
    // A closed preview keeps nothing of the deals.
    gridAll_->SetSource(nullptr);
    gridOne_->SetSource(nullptr);
    // The grids are detached first, so neither of them refers to a model after it is released.
    modelAll_->Release();
    modelOne_->Release();
    // Leaves the count at the title row alone.
    rowCount_ = 1;
    QDialog::done(result);
}

}  // namespace vm
