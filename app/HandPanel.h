#pragma once
// One seat of the main window: its button that opens the condition editor,
// the summary of its conditions and the small grid of its fixed cards.
#include <QWidget>

#include "app/logic/HandSummary.h"

namespace vm {

class TBridgeGrid;
class TBridgeLab;
class TPanelButton;

class HandPanel : public QWidget {
    Q_OBJECT
public:
    HandPanel(int seat, QWidget* parent = nullptr);

    int seat() const { return seat_; }
    void setSeatName(const QString& name);
    // Shows what HandSummary made of the hand, on the window's colour.
    void showSummary(const HandSummaryView& view, const QColor& windowColour);
    // The editor can be opened only when the program has one.
    void setDefineEnabled(bool on);

    TPanelButton* button() const { return button_; }
    TBridgeLab* label() const { return label_; }
    TBridgeGrid* grid() const { return grid_; }

signals:
    void defineClicked(int seat);

private:
    int seat_;
    TPanelButton* button_;
    TBridgeLab* label_;
    TBridgeGrid* grid_;
};

}  // namespace vm
