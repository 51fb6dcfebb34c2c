#pragma once
// Shows a sheet of cells: each cell's text in its font, colour and
// alignment, its borders, merged cells as one, and texts that run on over
// empty neighbouring cells. No header row or column, no grid lines, no
// editing.
#include <QAbstractScrollArea>
#include <QFont>
#include <QString>
#include <functional>
#include <vector>

#include "ui/dialogs/logic/ViewerSheet.h"

namespace vm {

class SheetView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit SheetView(QWidget* parent = nullptr);

    // The sheet shown; it must outlive the view or be replaced.
    void setSheet(const ViewerSheet* sheet);
    // After the sheet changed: new extent, repaint.
    void sheetChanged();
    // Shows the sheet from its first row and column, as a new page begins.
    void showFromTop();
    // The font of cells that name none (the view's own font otherwise).
    void setGridFont(const QFont& font);
    const QFont& gridFont() const { return gridFont_; }
    // The font a cell is drawn in on screen.
    QFont cellFont(int row, int col) const;

    // Ctrl+C in the view; the key goes no further.
    std::function<void()> OnCopyKey;
    // Asked before rows come into view (first and last row), so that a
    // sheet filled on demand holds them when they are drawn.
    std::function<void(int, int)> OnRowsNeeded;

    // The diagrams on the sheet, for those who hear them read: how many,
    // and the ranges of cells a reader takes one in by, in order.
    std::function<int()> DiagramCount;
    std::function<std::vector<SheetRange>(int)> DiagramParts;
    // A diagram's cells read in that order, a row's cells one after the
    // other; its rows are asked for first.
    QString DiagramText(int index) const;
    // Where the diagram stands in the viewport.
    QRect DiagramRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollBars();
    void askForVisibleRows();

    const ViewerSheet* sheet_ = nullptr;
    QFont gridFont_;
};

}  // namespace vm
