#pragma once
// The sixteen card panels a hand holds. They are made hidden with the hand's
// window and freed with it; the hand itself only carries the pointer.
#include <QPointer>
#include <array>

#include "engine/HandData.h"

class QWidget;

namespace vm {

class TPanelCard;

class HandPanels {
public:
    static constexpr int kCount = 16;

    // Makes the panels on parent, tagged with the seat and hidden; a card
    // dropped on playArea is played, and played cards go to play.
    HandPanels(int seat, QWidget* parent, QWidget* playArea, PlayState& play);
    ~HandPanels();
    HandPanels(const HandPanels&) = delete;
    HandPanels& operator=(const HandPanels&) = delete;

    // Null once the parent has taken the panel down with it.
    TPanelCard* Panel(int index) const;

private:
    std::array<QPointer<TPanelCard>, kCount> panels_;
};

// Gives each hand its panels on parent, which is also the play area (the
// parent given to the first hand), replacing any it held.
void CreateHandPanels(SeatHands& hands, QWidget* parent, PlayState& play);
// Frees the panels of every hand and clears the hands' pointers.
void FreeHandPanels(SeatHands& hands);

}  // namespace vm
