#include "app/RunOptionsPanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "ui/controls/PanelButton.h"

namespace vm {

namespace {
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

RunOptionsPanel::RunOptionsPanel(QWidget* parent) : QWidget(parent) {
    vulGroup_ = makeRadioGroup(tr("Vulnerability"), {tr("None"), tr("N-S"), tr("E-W"), tr("Both")}, vulButtons_);
    vulGroup_->setObjectName(QStringLiteral("VulGroup"));
    dealerGroup_ =
        makeRadioGroup(tr("Dealer"), {tr("North"), tr("East"), tr("South"), tr("West")}, dealerButtons_);
    dealerGroup_->setObjectName(QStringLiteral("DealerGroup"));
    connect(vulButtons_, &QButtonGroup::idClicked, this, &RunOptionsPanel::vulClicked);
    connect(dealerButtons_, &QButtonGroup::idClicked, this, &RunOptionsPanel::dealerClicked);

    label1_ = new QLabel(tr("Number of deals"), this);
    dealNumber_ = new QLineEdit(this);
    dealNumber_->setObjectName(QStringLiteral("DealNumber"));
    dealNumber_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this));
    dealNumber_->setMaximumWidth(90);
    connect(dealNumber_, &QLineEdit::editingFinished, this, &RunOptionsPanel::dealNumberFinished);

    createDeals_ = MakeButton(tr("Create Deals"), this);
    createDeals_->setObjectName(QStringLiteral("CreateDealsBtn"));
    analyze_ = MakeButton(tr("Analyze"), this);
    analyze_->setObjectName(QStringLiteral("AnalyzeBtn"));
    clear_ = MakeButton(tr("Clear all hands"), this);
    clear_->setObjectName(QStringLiteral("ClearBtn"));
    donate_ = MakeButton(tr("Donate"), this);
    donate_->setObjectName(QStringLiteral("DonateBtn"));
    
    pbar_ = new QProgressBar(this);
    pbar_->setObjectName(QStringLiteral("PBar"));
    pbar_->setTextVisible(false);
    pbar_->hide();
    actionLabel_ = new QLabel(this);
    actionLabel_->setObjectName(QStringLiteral("ActionLabel"));
    actionLabel_->hide();

    timePanel_ = new QWidget(this);
    filterLab_ = new QLabel(tr("Filtered from"), timePanel_);
    timeLab_ = new QLabel(tr("Total time"), timePanel_);
    playTime_ = new QLabel(tr("Play time"), timePanel_);
    auto* timeLayout = new QVBoxLayout(timePanel_);
    timeLayout->setContentsMargins(0, 0, 0, 0);
    for (QLabel* l : {filterLab_, timeLab_, playTime_}) {
        timeLayout->addWidget(l);
        l->hide();
    }

    auto* groups = new QHBoxLayout;
    groups->addWidget(vulGroup_);
    groups->addWidget(dealerGroup_);
    auto* deals = new QHBoxLayout;
    deals->addWidget(label1_);
    deals->addWidget(dealNumber_);
    deals->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(createDeals_);
    buttons->addWidget(analyze_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(groups);
    layout->addLayout(deals);
    layout->addLayout(buttons);
    layout->addWidget(pbar_);
    layout->addWidget(actionLabel_);
    layout->addWidget(timePanel_);
    layout->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(clear_);
    bottom->addWidget(donate_);
    layout->addLayout(bottom);
}

QGroupBox* RunOptionsPanel::makeRadioGroup(const QString& title, const QStringList& items, QButtonGroup*& group) {
    auto* box = new QGroupBox(title, this);
    group = new QButtonGroup(box);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(4);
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

int RunOptionsPanel::vul() const { return vulButtons_->checkedId(); }
void RunOptionsPanel::setVul(int index) {
    if (QAbstractButton* b = vulButtons_->button(index)) b->setChecked(true);
}
int RunOptionsPanel::dealer() const { return dealerButtons_->checkedId(); }
void RunOptionsPanel::setDealer(int index) {
    if (QAbstractButton* b = dealerButtons_->button(index)) b->setChecked(true);
}
QString RunOptionsPanel::dealNumberText() const { return dealNumber_->text(); }
void RunOptionsPanel::setDealNumber(int deals) { dealNumber_->setText(QString::number(deals)); }

void RunOptionsPanel::setTexts(const QStringList& vulItems, const QStringList& dealerItems) {
    for (int i = 0; i < 4 && i < vulItems.size(); ++i) vulButtons_->button(i)->setText(vulItems[i]);
    for (int i = 0; i < 4 && i < dealerItems.size(); ++i) dealerButtons_->button(i)->setText(dealerItems[i]);
}

}  // namespace vm
