#pragma once
// One seat of the main window: its button that opens the condition editor,
// the summary of its conditions and the small grid of its fixed cards, and a
// line under them that says what is wrong with the hand.
#include <QWidget>

class QLabel;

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
    // What is wrong with the hand (its cards cannot make a deal), shown
    // until the hand is right; empty when nothing is.
    void showProblem(const QString& text);
    // The editor can be opened only when the program has one.
    void setDefineEnabled(bool on);

    TPanelButton* button() const { return button_; }
    TBridgeLab* label() const { return label_; }
    TBridgeGrid* grid() const { return grid_; }
    QLabel* problemLabel() const { return problem_; }

    // The width of a hand in the window; the summary is as wide.
    static constexpr int kWidth = 256;

signals:
    void defineClicked(int seat);

private:
    int seat_;
    TPanelButton* button_;
    TBridgeLab* label_;
    TBridgeGrid* grid_;
    QLabel* problem_;
};

}  // namespace vm
