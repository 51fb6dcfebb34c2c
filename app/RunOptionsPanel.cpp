/*
 * Builds the main window's run controls as four bare blocks parented to the window, and re-emits
 * the clicks and edits of their inner controls as this object's own signals. The vulnerability and
 * dealer choices are radio-button groups whose button ids are the item positions 0 to 3, so the
 * getters, setters and `setTexts` all address items by that position. The window places the blocks
 * and reaches the inner controls through the header's accessors; this object only builds them and
 * forwards their signals.
 */
#include "app/RunOptionsPanel.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/CaptionTranslator.h"
#include "ui/controls/PanelButton.h"

namespace vm {

namespace {
// Each button of the panel gets the same frame and a 120 by 30 floor; a caller that needs a lower
// button sets a smaller minimum height afterwards, as the bottom row does.
TPanelButton* MakeButton(const QString& caption, QWidget* parent) {
    auto* button = new TPanelButton(parent);
    button->SetCaption(caption);
    button->setMinimumSize(120, 30);
    button->SetRounding(15);
    button->BevelWidth = 3;
    button->BorderWidth = 2;
    return button;
}
}  // namespace

// The blocks are children of the window widget, not of this object, so the window's layouts can
// take them, and they are deleted with the window.
RunOptionsPanel::RunOptionsPanel(QWidget* parent)
    : QObject(parent), choices_(new QWidget(parent)), start_(new QWidget(parent)), report_(new QWidget(parent)),
      progress_(new QWidget(parent)) {
    choices_->setObjectName(QStringLiteral("RunChoices"));
    start_->setObjectName(QStringLiteral("RunStart"));
    report_->setObjectName(QStringLiteral("TimePanel"));
    progress_->setObjectName(QStringLiteral("RunProgress"));
    // The panels sit on the window, not on this object: the language switch
    // finds their captions' context through them.
    for (QWidget* panel : {choices_, start_, report_, progress_}) CaptionTranslator::SetContext(panel, this);

    // The groups' `idClicked` carries the item position, which `vulClicked` and `dealerClicked`
    // pass on unchanged.
    vulGroup_ =
        makeRadioGroup(choices_, tr("Vulnerability"), {tr("None"), tr("N-S"), tr("E-W"), tr("Both")}, vulButtons_);
    vulGroup_->setObjectName(QStringLiteral("VulGroup"));
    dealerGroup_ =
        makeRadioGroup(choices_, tr("Dealer"), {tr("North"), tr("East"), tr("South"), tr("West")}, dealerButtons_);
    dealerGroup_->setObjectName(QStringLiteral("DealerGroup"));
    connect(vulButtons_, &QButtonGroup::idClicked, this, &RunOptionsPanel::vulClicked);
    connect(dealerButtons_, &QButtonGroup::idClicked, this, &RunOptionsPanel::dealerClicked);
    auto* groups = new QHBoxLayout(choices_);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(2);
    groups->addWidget(vulGroup_);
    groups->addWidget(dealerGroup_);

    label1_ = new QLabel(tr("Number of deals"), start_);
    dealNumber_ = new QLineEdit(start_);
    dealNumber_->setObjectName(QStringLiteral("DealNumber"));
    // Named by its label, for those who hear the window read.
    label1_->setBuddy(dealNumber_);
    // At most nine digits, so any accepted text fits an `int` (999,999,999 is below
    // 2,147,483,647). An empty box is accepted too, so readers of `dealNumberText` must handle "".
    dealNumber_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this));
    dealNumber_->setMaximumWidth(90);
    // Every edit counts as it is typed; numbers the window writes into the
    // box are not edits.
    connect(dealNumber_, &QLineEdit::textEdited, this, &RunOptionsPanel::dealNumberEdited);
    createDeals_ = MakeButton(tr("Create Deals"), start_);
    createDeals_->setObjectName(QStringLiteral("CreateDealsBtn"));
    analyze_ = MakeButton(tr("Analyze"), start_);
    analyze_->setObjectName(QStringLiteral("AnalyzeBtn"));
    auto* deals = new QHBoxLayout;
    deals->addWidget(label1_);
    deals->addWidget(dealNumber_);
    deals->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(createDeals_);
    buttons->addWidget(analyze_);
    auto* startLayout = new QVBoxLayout(start_);
    startLayout->setContentsMargins(0, 0, 0, 0);
    startLayout->setSpacing(4);
    startLayout->addLayout(deals);
    startLayout->addLayout(buttons);

    filterLab_ = new QLabel(tr("Filtered from"), report_);
    filterLab_->setObjectName(QStringLiteral("FilterLab"));
    timeLab_ = new QLabel(tr("Total time"), report_);
    timeLab_->setObjectName(QStringLiteral("TimeLab"));
    playTime_ = new QLabel(tr("Play time"), report_);
    playTime_->setObjectName(QStringLiteral("PlayTime"));
    auto* timeLayout = new QVBoxLayout(report_);
    timeLayout->setContentsMargins(0, 0, 0, 0);
    timeLayout->setSpacing(1);
    // The report labels stay hidden until a run gives them text.
    for (QLabel* l : {filterLab_, timeLab_, playTime_}) {
        timeLayout->addWidget(l);
        l->hide();
    }
    // The line that names a file read, and where its deals are analysed,
    // takes a second line rather than more than its corner's width.
    filterLab_->setWordWrap(true);
    timeLayout->addStretch(1);

    // The bar and the status keep their room while hidden: a run that shows
    // them, or Esc's notice, moves nothing in the window.
    pbar_ = new QProgressBar(progress_);
    pbar_->setObjectName(QStringLiteral("PBar"));
    pbar_->setTextVisible(false);
    pbar_->setFixedHeight(10);
    // The bar's own policy is copied, so that only the retain-when-hidden flag changes and its
    // stretch stays as Qt set it.
    QSizePolicy barPolicy = pbar_->sizePolicy();
    barPolicy.setRetainSizeWhenHidden(true);
    pbar_->setSizePolicy(barPolicy);
    pbar_->hide();
    actionLabel_ = new QLabel(progress_);
    actionLabel_->setObjectName(QStringLiteral("ActionLabel"));
    // A status as long as Esc's notice takes two lines of the corner, never
    // more width than the corner has.
    QFont statusFont = actionLabel_->font();
    statusFont.setPixelSize(11);
    actionLabel_->setFont(statusFont);
    actionLabel_->setWordWrap(true);
    actionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With an 11-pixel font, the box is exactly two of its lines high, so a wrapped status never
    // makes the block grow.
    actionLabel_->setFixedHeight(2 * QFontMetrics(statusFont).lineSpacing());
    // The label's width is ignored, so a long status wraps instead of widening the progress block.
    QSizePolicy statusPolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    statusPolicy.setRetainSizeWhenHidden(true);
    actionLabel_->setSizePolicy(statusPolicy);
    actionLabel_->hide();
    // A minimum height of 26 lowers the 30 that `MakeButton` set, so the bottom row takes less
    // height than the start block's buttons.
    clear_ = MakeButton(tr("Clear all hands"), progress_);
    clear_->setObjectName(QStringLiteral("ClearBtn"));
    clear_->setMinimumHeight(26);
    donate_ = MakeButton(tr("Donate"), progress_);
    donate_->setObjectName(QStringLiteral("DonateBtn"));
    donate_->setMinimumHeight(26);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(clear_);
    bottom->addWidget(donate_);
    auto* progressLayout = new QVBoxLayout(progress_);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->setSpacing(0);
    progressLayout->addWidget(pbar_);
    progressLayout->addWidget(actionLabel_);
    progressLayout->addStretch(1);
    progressLayout->addLayout(bottom);
}

QGroupBox* RunOptionsPanel::makeRadioGroup(QWidget* parent, const QString& title, const QStringList& items,
                                           QButtonGroup*& group) {
    auto* box = new QGroupBox(title, parent);
    // The button group is a child of the box and is deleted with it; `group` is handed back
    // through the reference so the constructor can connect it.
    group = new QButtonGroup(box);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(3, 1, 1, 1);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    // The items in the plain face, so that two columns fit between the hands.
    QFont itemFont = box->font();
    itemFont.setBold(false);
    itemFont.setPixelSize(12);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        radio->setFont(itemFont);
        group->addButton(radio, i);
        // Two columns, filled row by row.
        grid->addWidget(radio, i / 2, i % 2);
    }
    return box;
}

// `checkedId` gives -1 while no item of the group is checked.
int RunOptionsPanel::vul() const { return vulButtons_->checkedId(); }
void RunOptionsPanel::setVul(int index) {
    // An index with no button, such as -1 or 4, leaves the current choice as it is.
    if (QAbstractButton* b = vulButtons_->button(index)) b->setChecked(true);
}
int RunOptionsPanel::dealer() const { return dealerButtons_->checkedId(); }
void RunOptionsPanel::setDealer(int index) {
    if (QAbstractButton* b = dealerButtons_->button(index)) b->setChecked(true);
}
QString RunOptionsPanel::dealNumberText() const { return dealNumber_->text(); }
// `setText` does not emit `textEdited`, so writing the number here sends no `dealNumberEdited`.
void RunOptionsPanel::setDealNumber(int deals) { dealNumber_->setText(QString::number(deals)); }

void RunOptionsPanel::setTexts(const QStringList& vulItems, const QStringList& dealerItems) {
    // Extra texts beyond four are ignored; a shorter list relabels only the first items and leaves
    // the rest unchanged.
    for (int i = 0; i < 4 && i < vulItems.size(); ++i) vulButtons_->button(i)->setText(vulItems[i]);
    for (int i = 0; i < 4 && i < dealerItems.size(); ++i) dealerButtons_->button(i)->setText(dealerItems[i]);
}

}  // namespace vm
