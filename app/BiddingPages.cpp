#include "app/BiddingPages.h"

#include <algorithm>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "app/CaptionTranslator.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/LabelledButtonAccessible.h"
#include "ui/controls/PanelButton.h"

namespace vm {

namespace {

TBidBox* ContractBox(const QString& title, int level, int lowest, QWidget* parent) {
    auto* box = new TBidBox(parent);
    box->setTitle(title);
    box->SetLevMin(lowest);
    box->SetLev(level);
    box->SetDcl(North);
    box->SetAllowX(true);
    box->setFixedSize(box->size());
    return box;
}

// Reports its own resizing; the "Made at least" page refills on it.
class ResizeReporter : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (onResize) onResize();
    }
};

}  // namespace

BiddingPages::~BiddingPages() { delete side_; }

BiddingPages::BiddingPages(QWidget* parent) : QFrame(parent), side_(new QWidget(parent)) {
    setObjectName(QStringLiteral("BidPanel"));
    setAutoFillBackground(true);
    side_->setObjectName(QStringLiteral("BidSide"));
    // The side column sits on the window, not on this page.
    CaptionTranslator::SetContext(side_, this);
    aBox_ = ContractBox(tr("A Contract"), 1, 1, side_);
    aBox_->setObjectName(QStringLiteral("ABox"));
    bBox_ = ContractBox(tr("B Contract"), 3, 2, side_);
    bBox_->setObjectName(QStringLiteral("BBox"));
    resultLab_ = new QLabel(tr("Results"), side_);
    resultLab_->setObjectName(QStringLiteral("ResultLab"));
    // North's range is a long sentence in a narrow column.
    resultLab_->setWordWrap(true);
    resultLab_->hide();
    leftOutLab_ = new QLabel(side_);
    leftOutLab_->setObjectName(QStringLiteral("LeftOutLab"));
    leftOutLab_->setWordWrap(true);
    leftOutLab_->setMaximumWidth(aBox_->width());
    leftOutLab_->hide();

    tab_ = new QTabWidget(this);
    tab_->setObjectName(QStringLiteral("Tab"));
    const std::array<QString, 6> titles{tr("Made exactly"), tr("Made at least"), tr("Compare Bids"),
                                        tr("Invite"),       tr("Accept"),        tr("RKC Slam Try")};
    const std::array<const char*, 6> gridNames{"BidGrid", "TotalGrid", "SacGrid", "InviteGrid", "AcceptGrid",
                                               "SlamGrid"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto* page = new QWidget(tab_);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(2);
        auto* grid = new TBridgeGrid(page);
        // Every trick count of a strain in the room the window has for it.
        const int rowHeight = grid->fontMetrics().height() + 4;
        grid->SetDefaultRowHeight(rowHeight);
        // The trick tables never scroll their rows: a window too low for
        // their title and fourteen trick counts scrolls the results instead.
        if (i == MadeExactly || i == MadeAtLeast) grid->setMinimumHeight(15 * rowHeight + 2 * grid->frameWidth());
        // The Accept grid scrolls its rows and columns under its title row:
        // it takes the height the window has, down to its title row, two
        // rows and its scroll bar, and asks no more (see fitHeightToPageShown).
        if (i == Accept) {
            grid->setSizePolicy(grid->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
            grid->setMinimumHeight(3 * rowHeight + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                   2 * grid->frameWidth());
        }
        grid->setObjectName(QString::fromLatin1(gridNames[i]));
        grids_[i] = grid;
        // Its columns share whatever width the page gets, filled or not
        // (the Accept grid fits itself).
        if (i != Accept) grid->installEventFilter(this);
        if (i == MadeExactly) {
            pctBanner_ = new QLabel(page);
            pctBanner_->setObjectName(QStringLiteral("PctArrows"));
            layout->addWidget(pctBanner_);
        }
        if (i == MadeAtLeast) {
            auto* arrows = new ResizeReporter(page);
            arrows->setObjectName(QStringLiteral("TotArrows"));
            arrows->setMinimumHeight(8);
            arrows->onResize = [this] { emit totArrowsResized(); };
            totArrows_ = arrows;
            totBanner_ = arrows;
            layout->addWidget(arrows);
        }
        layout->addWidget(grid, 1);
        auto* note = new QLabel(page);
        note->setObjectName(QString::fromLatin1(gridNames[i]) + QStringLiteral("Note"));
        note->setWordWrap(true);
        note->hide();
        notes_[i] = note;
        layout->addWidget(note);
        const QStringList seats{tr("North"), tr("East"), tr("South"), tr("West")};
        if (i == MadeExactly) declarerGroup_ = makeChoice(page, layout, tr("Declarer"), seats, "DeclarerGroup");
        if (i == MadeAtLeast) declarerGroupTot_ = makeChoice(page, layout, tr("Declarer"), seats, "DeclarerGroupTot");
        if (i == SlamTry) {
            keyNeed_ = makeChoice(page, layout, tr("Keys needed for slam"), {"0", "1", "2", "3", "4"}, "KeyNeed");
            queenNeed_ = makeChoice(page, layout, tr("Trump Q needed for slam"), {tr("No"), tr("Yes")}, "QueenNeed");
        }
        if (i == Accept) {
            auto* gridTitles = new QHBoxLayout;
            titleLeft_ = new QLabel(page);
            titleLeft_->setObjectName(QStringLiteral("TitleLeft"));
            titleRight_ = new QLabel(tr("South's Exact Total Points"), page);
            titleRight_->setObjectName(QStringLiteral("TitleRight"));
            titleRight_->setAlignment(Qt::AlignCenter);
            gridTitles->addWidget(titleLeft_);
            gridTitles->addWidget(titleRight_, 1);
            layout->insertLayout(0, gridTitles);
            optVal_ = new QLabel(page);
            optVal_->setObjectName(QStringLiteral("OptVal"));
            layout->addWidget(optVal_);
            dataRG_ = makeChoice(page, layout, tr("Table data"),
                                 {tr("Average IMPs"), tr("Average score"), tr("Pct. made"), tr("Total deals")}, "DataRG",
                                 2);
        }
        if (i == CompareBids) {
            allIMPs_ = new TPanelButton(page);
            allIMPs_->SetCaption(tr("All IMPs"));
            // The caption's font sets the height, so that a larger font is
            // never cut at the bottom of the button.
            const int frame = 2 * (allIMPs_->BevelWidth + allIMPs_->BorderWidth);
            allIMPs_->setMinimumSize(120, std::max(26, allIMPs_->fontMetrics().height() + frame + 6));
            allIMPs_->setObjectName(QStringLiteral("AllIMPsBtn"));
            layout->addWidget(allIMPs_, 0, Qt::AlignLeft);
        }
        if (i == Invite) {
            auto* controls = new QHBoxLayout;
            controls->addWidget(makeXifPanel(page), 0, Qt::AlignTop);
            controls->addWidget(makeGameTry(page), 0, Qt::AlignTop);
            controls->addStretch(1);
            layout->addLayout(controls);
        }
        tab_->addTab(page, titles[i]);
    }
    // The banners are cut to the grid's width; their text must never widen the page.
    for (QLabel* banner : {pctBanner_, totBanner_}) banner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Only the print command shows the slam page: its tab is neither seen
    // nor reached by the arrow keys or the mouse wheel on the tabs (which
    // pass over hidden tabs only when they are disabled too). Its page
    // itself stays enabled for the print.
    tab_->setTabVisible(SlamTry, false);
    tab_->tabBar()->setTabEnabled(SlamTry, false);
    tab_->setCurrentIndex(Invite);
    connect(tab_, &QTabWidget::currentChanged, this, [this] { fitHeightToPageShown(); });
    connect(tab_, &QTabWidget::currentChanged, this, &BiddingPages::pageChanged);

    auto* boxes = new QVBoxLayout(side_);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->addWidget(aBox_);
    boxes->addWidget(bBox_);
    boxes->addWidget(makeAcceptWith(side_));
    boxes->addWidget(resultLab_);
    boxes->addWidget(leftOutLab_);
    boxes->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(tab_, 1);
}

std::vector<QWidget*> BiddingPages::tabOrder() const {
    std::vector<QWidget*> order = FocusableControls(side_);
    order.push_back(tab_->tabBar());
    for (int page = 0; page < tab_->count(); ++page)
        for (QWidget* control : FocusableControls(tab_->widget(page))) order.push_back(control);
    return order;
}

void BiddingPages::fitHeightToPageShown() {
    // The Accept grid is often wider than its box: it scrolls sideways under
    // its title row, its scroll bar at the box's foot. Both must stand in
    // the room the window shows at once, so the box may not reach below it:
    // the other pages' heights (the fourteen trick counts the trick tables
    // keep in sight) must not stretch this page beyond that room, where the
    // results would scroll the title row away to reach the scroll bar.
    const bool accept = tab_->currentIndex() == Accept;
    for (int page = 0; page < tab_->count(); ++page)
        tab_->widget(page)->setSizePolicy(QSizePolicy::Preferred, accept && page != Accept ? QSizePolicy::Ignored
                                                                                          : QSizePolicy::Preferred);
}

void BiddingPages::nameGrids() {
    for (int page = 0; page < tab_->count(); ++page)
        grids_[static_cast<std::size_t>(page)]->setAccessibleName(tab_->tabText(page));
}

void BiddingPages::setVisible(bool visible) {
    QFrame::setVisible(visible);
    side_->setVisible(visible);
}

QWidget* BiddingPages::makeGameTry(QWidget* parent) {
    gameTryGroup_ = new QGroupBox(tr("Game try"), parent);
    gameTryGroup_->setObjectName(QStringLiteral("GameTryRG"));
    auto* kinds = new QGridLayout(gameTryGroup_);
    kinds->setContentsMargins(4, 0, 4, 0);
    kinds->setVerticalSpacing(0);
    gameTryRG_ = new QButtonGroup(gameTryGroup_);
    const QStringList kindNames{tr("Strength"), tr("Long Suit"), tr("Short Suit"), tr("Cover Cards"), tr("LTC")};
    for (int k = 0; k < kindNames.size(); ++k) {
        auto* button = new QRadioButton(kindNames[k], gameTryGroup_);
        gameTryRG_->addButton(button, k);
        kinds->addWidget(button, k / 3, k % 3);
    }
    gameTryRG_->button(0)->setChecked(true);
    auto* suits = new QFrame(gameTryGroup_);
    suits->setObjectName(QStringLiteral("GameTryBox"));
    suits->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(suits);
    row->setContentsMargins(2, 0, 2, 0);
    trySuits_ = new QButtonGroup(suits);
    // Clicking a suit's symbol chooses that suit: symbol and button are one control.
    const std::array<std::pair<const char*, const char*>, 4> suitButtons{
        {{"RBC", "\u2663"}, {"RBD", "\u2666"}, {"RBH", "\u2665"}, {"RBS", "\u2660"}}};
    for (int s = 0; s < 4; ++s) {
        auto* button = new QRadioButton(QString::fromUtf8(suitButtons[static_cast<std::size_t>(s)].second), suits);
        button->setObjectName(QString::fromLatin1(suitButtons[static_cast<std::size_t>(s)].first));
        if (s == 1 || s == 2) button->setStyleSheet(QStringLiteral("color: #C00000"));
        trySuits_->addButton(button, s);
        row->addWidget(button);
    }
    kinds->addWidget(suits, 2, 0, 1, 3, Qt::AlignLeft);
    gameTryBox_ = suits;
    return gameTryGroup_;
}

QWidget* BiddingPages::makeAcceptWith(QWidget* parent) {
    auto* accept = new QFrame(parent);
    accept->setObjectName(QStringLiteral("AcceptWithBox"));
    accept->setFrameShape(QFrame::StyledPanel);
    auto* acceptLayout = new QHBoxLayout(accept);
    acceptLayout->setContentsMargins(4, 2, 4, 2);
    acceptLabel_ = new QLabel(tr("Total Points"), accept);
    acceptLabel_->setObjectName(QStringLiteral("AcceptLabel"));
    // The longer names of a value take two lines in the narrow side column.
    acceptLabel_->setWordWrap(true);
    acceptWith_ = new QLineEdit(accept);
    acceptWith_->setObjectName(QStringLiteral("AcceptWith"));
    acceptWith_->setMaximumWidth(70);
    acceptLabel_->setBuddy(acceptWith_);
    acceptLayout->addWidget(acceptLabel_);
    acceptLayout->addWidget(acceptWith_);
    acceptWithBox_ = accept;
    return accept;
}

QButtonGroup* BiddingPages::makeChoice(QWidget* parent, QLayout* layout, const QString& title,
                                       const QStringList& items, const char* name, int perRow) {
    auto* box = new QFrame(parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(2, 0, 2, 0);
    row->addWidget(new QLabel(title, box), 0, Qt::AlignTop);
    auto* buttons = new QGridLayout;
    buttons->setVerticalSpacing(0);
    auto* group = new QButtonGroup(box);
    for (int k = 0; k < items.size(); ++k) {
        auto* button = new QRadioButton(items[k], box);
        group->addButton(button, k);
        buttons->addWidget(button, k / perRow, k % perRow);
    }
    row->addLayout(buttons);
    row->addStretch(1);
    group->button(0)->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this] { emit choiceClicked(); });
    layout->addWidget(box);
    return group;
}

QLabel* BiddingPages::banner(Page page) const { return page == MadeAtLeast ? totBanner_ : pctBanner_; }

int BiddingPages::declarer(Page page) const {
    const QButtonGroup* g = page == MadeAtLeast ? declarerGroupTot_ : declarerGroup_;
    return std::max(0, g->checkedId());
}

void BiddingPages::setDeclarer(Page page, int seat) {
    QButtonGroup* g = page == MadeAtLeast ? declarerGroupTot_ : declarerGroup_;
    if (QAbstractButton* b = g->button(seat & 3)) b->setChecked(true);
}

int BiddingPages::keysNeeded() const { return std::max(0, keyNeed_->checkedId()); }

bool BiddingPages::queenNeeded() const { return queenNeed_->checkedId() == 1; }

QWidget* BiddingPages::makeXifPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("Xif2"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* title = new QLabel(tr("X if -2"), panel);
    no1_ = new QRadioButton(panel);
    no1_->setObjectName(QStringLiteral("No1"));
    no2_ = new QLabel(tr("No"), panel);
    yes1_ = new QRadioButton(panel);
    yes1_->setObjectName(QStringLiteral("Yes1"));
    yes2_ = new QLabel(tr("Yes"), panel);
    // Each button is named by the word beside it, for those who hear the
    // window read.
    no2_->setBuddy(no1_);
    yes2_->setBuddy(yes1_);
    LabelledButtonAccessible::Install();
    // The title above its choices: beside them it would leave the game try
    // beside the panel too little room for its longer captions.
    auto* layout = new QGridLayout(panel);
    layout->setVerticalSpacing(2);
    layout->addWidget(title, 0, 0, 1, 4);
    layout->addWidget(no1_, 1, 0);
    layout->addWidget(no2_, 1, 1);
    layout->addWidget(yes1_, 1, 2);
    layout->addWidget(yes2_, 1, 3);
    layout->setColumnStretch(4, 1);
    // The panel itself and the "No" controls switch the option off, the
    // "Yes" controls switch it on: a click anywhere on them decides. The
    // buttons tell their clicks themselves, made with the mouse or the keys.
    for (QWidget* w : std::initializer_list<QWidget*>{panel, title, no2_, yes2_}) w->installEventFilter(this);
    connect(no1_, &QRadioButton::clicked, this, [this] { emit xifClicked(false); });
    connect(yes1_, &QRadioButton::clicked, this, [this] { emit xifClicked(true); });
    xif2_ = panel;
    return panel;
}

bool BiddingPages::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        if (auto* grid = qobject_cast<TBridgeGrid*>(watched)) {
            grid->FitColumns();
            return false;
        }
    if (event->type() == QEvent::MouseButtonPress && xif2_ &&
        (watched == xif2_ || static_cast<QWidget*>(watched)->parentWidget() == xif2_)) {
        emit xifClicked(watched == yes2_);
        // A label's press would reach the panel as well and switch the option off again.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void BiddingPages::showXifDown2(bool on) {
    yes1_->setAutoExclusive(false);
    no1_->setAutoExclusive(false);
    yes1_->setChecked(on);
    no1_->setChecked(!on);
    yes1_->setAutoExclusive(true);
    no1_->setAutoExclusive(true);
}

void BiddingPages::setNote(Page page, const QString& text) {
    QLabel* label = note(page);
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

void BiddingPages::setColour(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

void BiddingPages::setAcceptEnabled(bool on) {
    // Out-of-date figures must not move the user off the page he looks at;
    // showing it again brings them up to date.
    const int current = tab_->currentIndex();
    const QSignalBlocker block(tab_);
    tab_->setTabEnabled(Accept, on);
    if (tab_->currentIndex() != current) tab_->setCurrentIndex(current);
}

}  // namespace vm
