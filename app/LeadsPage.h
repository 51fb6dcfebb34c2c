#pragma once
// The "Opening Leads" display of the main window: the grid of the leads'
// results, and beside it (in a column of the window's own) the lead contract
// and the grid's caption. The column is shown and hidden with the display.
#include <QFrame>
#include <QPointer>

class QLabel;

namespace vm {

class TBidBox;
class LeadGrid;

class LeadsPage : public QFrame {
    Q_OBJECT
public:
    explicit LeadsPage(QWidget* parent = nullptr);
    ~LeadsPage() override;

    // The contract and the caption; a child of the page's parent.
    QWidget* side() const { return side_; }
    void setVisible(bool visible) override;

    LeadGrid* leadGrid() const { return leadGrid_; }
    TBidBox* leadBox() const { return leadBox_; }
    QLabel* resultLabel() const { return resultLab_; }
    void setColour(const QColor& colour);
    // Empties the three columns of every data row and keeps `rows` rows.
    void clearLeads(int rows);

private:
    // Not the page's child: the page frees it, also where it has no parent.
    QPointer<QWidget> side_;
    TBidBox* leadBox_;
    LeadGrid* leadGrid_;
    QLabel* resultLab_;
};

}  // namespace vm
