/*
 * Builds the Opening Leads page. The lead grid fills the page itself, while the contract box and
 * result label sit in a side widget whose parent is the page's parent. The page shows, hides and
 * deletes that side widget along with itself. The grid receives the label so that it can set and
 * hide the deal count.
 */
#include "app/LeadsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/CaptionTranslator.h"
#include "ui/controls/BidBox.h"
#include "app/LeadGrid.h"

namespace vm {

// side_ is not a child of the page, so it is freed here. Being a QPointer, it reads null if its
// parent destroyed it first, and deleting null does nothing.
LeadsPage::~LeadsPage() { delete side_; }

LeadsPage::LeadsPage(QWidget* parent) : QFrame(parent), side_(new QWidget(parent)) {
    setObjectName(QStringLiteral("LeadPanel"));
    setAutoFillBackground(true);
    side_->setObjectName(QStringLiteral("LeadSide"));
    // The side column sits on the window, not on this page.
    CaptionTranslator::SetContext(side_, this);
    leadBox_ = new TBidBox(side_);
    leadBox_->setObjectName(QStringLiteral("LeadBox"));
    leadBox_->setTitle(tr("Contract"));
    leadBox_->SetLevMin(0);
    leadBox_->SetLev(1);
    leadBox_->SetDcl(East);
    leadBox_->SetDisableDeclarer(true);
    leadBox_->SetAllowX(false);
    // The box keeps the size it has after its settings, whatever room the column offers.
    leadBox_->setFixedSize(leadBox_->size());

    resultLab_ = new QLabel(tr("Results"), side_);
    resultLab_->setObjectName(QStringLiteral("LeadResultLab"));
    // A long count of deals takes two lines in the narrow side column.
    resultLab_->setWordWrap(true);
    resultLab_->hide();

    leadGrid_ = new LeadGrid(this);
    // From here on, the grid alone decides whether the label is shown and what it says.
    leadGrid_->SetResultLabel(resultLab_);

    auto* left = new QVBoxLayout(side_);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(leadBox_);
    left->addWidget(resultLab_);
    left->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(leadGrid_, 1);
}

void LeadsPage::setVisible(bool visible) {
    QFrame::setVisible(visible);
    // The side column lives outside the page, so it must be shown and hidden explicitly to match.
    side_->setVisible(visible);
}

void LeadsPage::setColour(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

void LeadsPage::clearLeads(int rows) { leadGrid_->ClearLeads(rows); }

}  // namespace vm
