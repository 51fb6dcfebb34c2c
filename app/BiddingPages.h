#pragma once
// The "Bidding Decisions" display of the main window: the two contracts to
// compare and the result pages ("Made exactly", "Made at least", "Compare
// Bids", "Invite", "Accept" and the hidden "RKC Slam Try"), with the
// "X if -2" choice of the Invite page.
#include <QFrame>
#include <array>

class QLabel;
class QRadioButton;
class QTabWidget;

namespace vm {

class TBidBox;
class TBridgeGrid;
class TPanelButton;

class BiddingPages : public QFrame {
    Q_OBJECT
public:
    enum Page { MadeExactly = 0, MadeAtLeast = 1, CompareBids = 2, Invite = 3, Accept = 4, SlamTry = 5 };

    explicit BiddingPages(QWidget* parent = nullptr);

    QTabWidget* tab() const { return tab_; }
    TBridgeGrid* grid(Page page) const { return grids_[static_cast<std::size_t>(page)]; }
    TBidBox* aBox() const { return aBox_; }
    TBidBox* bBox() const { return bBox_; }
    QLabel* resultLabel() const { return resultLab_; }
    TPanelButton* allIMPsButton() const { return allIMPs_; }
    QWidget* totArrows() const { return totArrows_; }
    QRadioButton* xifYes() const { return yes1_; }
    QRadioButton* xifNo() const { return no1_; }
    QWidget* xifPanel() const { return xif2_; }

    void setColour(const QColor& colour);
    // Marks "Yes" or "No" without telling anyone.
    void showXifDown2(bool on);
    void setAcceptEnabled(bool on);

signals:
    // The "X if -2" choice the user clicked: true for "Yes".
    void xifClicked(bool on);
    void pageChanged(int page);
    void totArrowsResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeXifPanel(QWidget* parent);

    QTabWidget* tab_;
    std::array<TBridgeGrid*, 6> grids_{};
    TBidBox* aBox_;
    TBidBox* bBox_;
    QLabel* resultLab_;
    TPanelButton* allIMPs_ = nullptr;
    QWidget* totArrows_ = nullptr;
    QWidget* xif2_ = nullptr;
    QRadioButton* no1_ = nullptr;
    QRadioButton* yes1_ = nullptr;
    QLabel* no2_ = nullptr;
    QLabel* yes2_ = nullptr;
};

}  // namespace vm
