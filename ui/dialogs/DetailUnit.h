#pragma once
// The contract-comparison detail: for every pair of trick counts, what
// contract A gains or loses in IMPs against contract B, as a 15 x 15 grid
// (columns: tricks of A, rows: tricks of B). The contracts start as the main
// window's A and B at every showing and can be changed in the window's own
// two contract choosers.
#include <QString>
#include <cstdint>

#include "engine/Bridge.h"
#include "ui/controls/FormatOptions.h"
#include "ui/controls/TabOrderDialog.h"

class QPainter;

namespace vm {

class TBidBox;
class TBridgeGrid;
class TBridgeLab;
class TPanelButton;

// What the window takes from the main window at each showing.
struct DetailContext {
    // Level (0: none) and strain of the main window's contracts A and B.
    int ALevel = 1;
    int AStrain = club;
    int BLevel = 1;
    int BStrain = club;
    // Deals of the current run: every cell is divided by it; 0 shows no
    // figures at all.
    std::int64_t DealCount = 0;
    int CurrentVul = VulNone;
    // Texts of the user's language.
    BridgeTexts Texts;
    QString NoTrumpText = QStringLiteral("NT");
    QString TricksText = QStringLiteral("Tricks");                                            // sb_tricks
    QString HeaderText = QStringLiteral("Expected IMPS Won: Contract A  vs. Contract B");  // sb_expectedimps
};

class TDetailForm : public TabOrderDialog {
    Q_OBJECT
public:
    explicit TDetailForm(QWidget* parent = nullptr);

    // Takes the context for the next showing.
    void Begin(const DetailContext& context);
    // Begin, then the modal window.
    int Open(const DetailContext& context);

    void FillGrid();
    void Change() { FillGrid(); }
    void CBAClick() { FillGrid(); }
    void ReturnBtnClick();
    void GridGetCellFormat(TBridgeGrid& sender, int col, int row, CellState state, TFormatOptions& format);
    void BLabelPaint(QPainter& painter);

    TBridgeGrid* Grid() const { return grid_; }
    TBidBox* CBA() const { return cba_; }
    TBidBox* CBB() const { return cbb_; }
    TBridgeLab* ALabel() const { return aLabel_; }
    TBridgeLab* AllIMPsHeader() const { return header_; }
    QWidget* BLabel() const { return bLabel_; }
    TPanelButton* ReturnBtn() const { return returnBtn_; }

    // The pieces BLabelPaint draws upwards, with their colours.
    struct Piece {
        QString text;
        QColor color;
    };
    std::vector<Piece> BLabelPieces() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void FormResize();

    DetailContext context_;
    QColor colour_;
    TBridgeLab* header_ = nullptr;
    TBridgeLab* aLabel_ = nullptr;
    QWidget* bLabel_ = nullptr;
    TBridgeGrid* grid_ = nullptr;
    TBidBox* cba_ = nullptr;
    TBidBox* cbb_ = nullptr;
    TPanelButton* returnBtn_ = nullptr;
};

}  // namespace vm
