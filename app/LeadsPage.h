#pragma once
// The "Opening Leads" display of the main window: the lead contract, the
// grid of the leads' results and its caption.
#include <QFrame>

class QLabel;

namespace vm {

class TBidBox;
class LeadGrid;

class LeadsPage : public QFrame {
    Q_OBJECT
public:
    explicit LeadsPage(QWidget* parent = nullptr);

    LeadGrid* leadGrid() const { return leadGrid_; }
    TBidBox* leadBox() const { return leadBox_; }
    QLabel* resultLabel() const { return resultLab_; }
    void setColour(const QColor& colour);
    // Empties the three columns of every data row and keeps `rows` rows.
    void clearLeads(int rows);

private:
    TBidBox* leadBox_;
    LeadGrid* leadGrid_;
    QLabel* resultLab_;
};

}  // namespace vm
