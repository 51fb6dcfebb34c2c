#pragma once
// The "Bidding Decisions" display of the main window: the two contracts to
// compare and the result pages ("Made exactly", "Made at least", "Compare
// Bids", "Invite", "Accept" and the hidden "RKC Slam Try"), with the
// "X if -2" choice of the Invite page. The contracts, the result caption and
// the accept value stand in a column of the window's own, shown and hidden
// with the pages.
#include <QFrame>
#include <QPointer>
#include <array>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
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
    ~BiddingPages() override;

    // The contract boxes, the result caption and the accept value; a child
    // of the pages' parent.
    QWidget* side() const { return side_; }
    void setVisible(bool visible) override;
    // The controls Tab stops at as the user reads them: the column beside
    // the pages, the page tabs, then each page's grid and what stands
    // under it.
    std::vector<QWidget*> tabOrder() const;
    // Each page's grid named for a screen reader as its tab reads.
    void nameGrids();

    QTabWidget* tab() const { return tab_; }
    TBridgeGrid* grid(Page page) const { return grids_[static_cast<std::size_t>(page)]; }
    TBidBox* aBox() const { return aBox_; }
    TBidBox* bBox() const { return bBox_; }
    QLabel* resultLabel() const { return resultLab_; }
    // How many deals the figures leave out, hidden when none.
    QLabel* leftOutLabel() const { return leftOutLab_; }
    TPanelButton* allIMPsButton() const { return allIMPs_; }
    QWidget* totArrows() const { return totArrows_; }
    // The banner above the strain columns of "Made exactly" or "Made at least".
    QLabel* banner(Page page) const;
    // The "Declarer" choice under "Made exactly" or "Made at least": 0..3.
    int declarer(Page page) const;
    void setDeclarer(Page page, int seat);
    // The slam page's "Keys needed for slam" (0..4) and "Trump Q needed for slam".
    int keysNeeded() const;
    bool queenNeeded() const;
    // The game try: its kind (0..4), the try suit's panel and buttons
    // (clubs to spades), and the accept value with its caption.
    QButtonGroup* gameTry() const { return gameTryRG_; }
    QGroupBox* gameTryBox() const { return gameTryGroup_; }
    QWidget* trySuitBox() const { return gameTryBox_; }
    QButtonGroup* trySuits() const { return trySuits_; }
    QWidget* acceptWithBox() const { return acceptWithBox_; }
    QLabel* acceptLabel() const { return acceptLabel_; }
    QLineEdit* acceptWith() const { return acceptWith_; }
    // The Accept page: "Table data" (0..3), the optimum and the grid's titles.
    QButtonGroup* dataChoice() const { return dataRG_; }
    QLabel* optVal() const { return optVal_; }
    QLabel* titleLeft() const { return titleLeft_; }
    QLabel* titleRight() const { return titleRight_; }
    QRadioButton* xifYes() const { return yes1_; }
    QRadioButton* xifNo() const { return no1_; }
    QWidget* xifPanel() const { return xif2_; }

    // A line under a page's grid that says why its figures are missing;
    // an empty text hides it.
    QLabel* note(Page page) const { return notes_[static_cast<std::size_t>(page)]; }
    void setNote(Page page, const QString& text);

    void setColour(const QColor& colour);
    // Marks "Yes" or "No" without telling anyone.
    void showXifDown2(bool on);
    void setAcceptEnabled(bool on);

signals:
    // The "X if -2" choice the user clicked: true for "Yes".
    void xifClicked(bool on);
    void pageChanged(int page);
    // A declarer choice or a slam-page choice was clicked.
    void choiceClicked();
    void totArrowsResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pages' height follows the Accept page alone while it shows.
    void fitHeightToPageShown();
    QWidget* makeXifPanel(QWidget* parent);
    QWidget* makeGameTry(QWidget* parent);
    QWidget* makeAcceptWith(QWidget* parent);
    // A titled row of radio buttons, perRow to a line.
    QButtonGroup* makeChoice(QWidget* parent, QLayout* layout, const QString& title, const QStringList& items,
                             const char* name, int perRow = 8);

    // Not the page's child: the page frees it, also where it has no parent.
    QPointer<QWidget> side_;
    QTabWidget* tab_;
    std::array<TBridgeGrid*, 6> grids_{};
    TBidBox* aBox_;
    TBidBox* bBox_;
    QLabel* resultLab_;
    QLabel* leftOutLab_;
    TPanelButton* allIMPs_ = nullptr;
    QWidget* totArrows_ = nullptr;
    QLabel* pctBanner_ = nullptr;
    QLabel* totBanner_ = nullptr;
    QButtonGroup* declarerGroup_ = nullptr;
    QButtonGroup* declarerGroupTot_ = nullptr;
    QButtonGroup* keyNeed_ = nullptr;
    QButtonGroup* queenNeed_ = nullptr;
    QButtonGroup* gameTryRG_ = nullptr;
    QGroupBox* gameTryGroup_ = nullptr;
    QWidget* gameTryBox_ = nullptr;
    QButtonGroup* trySuits_ = nullptr;
    QWidget* acceptWithBox_ = nullptr;
    QLabel* acceptLabel_ = nullptr;
    QLineEdit* acceptWith_ = nullptr;
    QButtonGroup* dataRG_ = nullptr;
    QLabel* optVal_ = nullptr;
    QLabel* titleLeft_ = nullptr;
    QLabel* titleRight_ = nullptr;
    QWidget* xif2_ = nullptr;
    std::array<QLabel*, 6> notes_{};
    QRadioButton* no1_ = nullptr;
    QRadioButton* yes1_ = nullptr;
    QLabel* no2_ = nullptr;
    QLabel* yes2_ = nullptr;
};

}  // namespace vm
