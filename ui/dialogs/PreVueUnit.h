#pragma once
// The deal preview: every deal of the open deal database in a sortable grid,
// either all four hands suit by suit or one seat's hand with its
// evaluations. The window keeps the seat shown, the suit order and the sort
// column and direction in the settings the caller hands it.
#include <vector>

#include "engine/Bridge.h"
#include "engine/MyIniFile.h"
#include "engine/Patterns.h"
#include "engine/TotalPoints.h"
#include "ui/controls/FormatOptions.h"
#include "ui/controls/TabOrderDialog.h"
#include "ui/dialogs/logic/PreviewRows.h"

class QButtonGroup;
class QGroupBox;
class QWidget;

namespace vm {

class TBDB;
class TBridgeGrid;
class TPanelButton;
class TPreviewModel;

// The options the preview reads and writes (kept in the options file).
struct PreviewSettings {
    int PreviewHand = kPreviewAllHands;  // 0..3 a seat, 4 all hands
    int PreviewSort = 0;                 // suits sorted on 0 length, 1 rank
    int PreviewCol = 0;                  // the column last sorted
    bool PreviewUp = true;               // the next sort is ascending
    Rect PreviewDeals{557, 58, 1357, 636};
};

// What the preview shows besides its settings.
struct PreviewContext {
    // The open deal database; none shows empty grids.
    TBDB* Database = nullptr;
    // Each seat's loaded patterns: their trumps and dummy-point choices.
    const SeatConditions* Conditions = nullptr;
    const AdjustmentValues* Adjustments = nullptr;
    BridgeTexts Texts;
    PreviewTexts Words;
};

class TPreVueForm : public TabOrderDialog {
    Q_OBJECT
public:
    explicit TPreVueForm(QWidget* parent = nullptr);

    // Fills the window (its showing), shows it modally and returns the
    // settings as the window leaves them.
    void Preview(const PreviewContext& context, PreviewSettings& settings);
    // Takes context and settings and fills the window, without showing it.
    void Begin(const PreviewContext& context, const PreviewSettings& settings);
    // Gives back what the rows of a closed window still hold; called when
    // none of the window's handlers runs (Preview does it after closing).
    void FreeRows();
    const PreviewSettings& Settings() const { return settings_; }

    // Handlers of the window.
    void FormShow();
    void FormResize();
    void FormClose();
    void ShowRGClick();
    void ReturnBtnClick();
    void GridHeaderClick(TBridgeGrid& sender, int index);
    void GridGetCellFormat(TBridgeGrid& sender, int col, int row, CellState state, TFormatOptions& format);
    void ShowOne();
    void ShowAll();

    // Controls, for the tests.
    TBridgeGrid* GridAll() const { return gridAll_; }
    TBridgeGrid* GridOne() const { return gridOne_; }
    QButtonGroup* SortRG() const { return sortButtons_; }
    QButtonGroup* ShowRG() const { return showButtons_; }
    QGroupBox* ShowBox() const { return showBox_; }
    TPanelButton* ReturnBtn() const { return returnBtn_; }
    int DealRowCount() const { return rowCount_; }
    TPreviewModel* ModelAll() const { return modelAll_; }
    TPreviewModel* ModelOne() const { return modelOne_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    TBridgeGrid* makeGrid(const char* name, int columns, int fontPixels);
    void fillGrid(TBridgeGrid& grid, const PreviewRow& titles, int seat);
    void setItems(QButtonGroup* group, QGroupBox* box, const std::vector<std::string>& items, int columns,
                  int checked);
    int checkedItem(QButtonGroup* group, int fallback) const;

    PreviewContext context_;
    PreviewSettings settings_;
    int rowCount_ = 1;  // deals plus the title row
    bool ready_ = false;
    bool closed_ = true;

    // The deals of each grid, held while the window is open.
    TPreviewModel* modelAll_ = nullptr;
    TPreviewModel* modelOne_ = nullptr;
    TBridgeGrid* gridAll_ = nullptr;
    TBridgeGrid* gridOne_ = nullptr;
    QWidget* panel_ = nullptr;
    QGroupBox* sortBox_ = nullptr;
    QGroupBox* showBox_ = nullptr;
    QButtonGroup* sortButtons_ = nullptr;
    QButtonGroup* showButtons_ = nullptr;
    TPanelButton* returnBtn_ = nullptr;
};

}  // namespace vm
