/*
 * Makes, looks up and frees the card panels each hand holds. The panels are children of parent,
 * and QPointer lets freeing skip any panel the parent has already destroyed.
 */
#include "ui/controls/HandPanels.h"

#include "ui/controls/PanelCard.h"

namespace vm {

HandPanels::HandPanels(int seat, QWidget* parent, QWidget* playArea, PlayState& play) {
    for (QPointer<TPanelCard>& slot : panels_) {
        auto* panel = new TPanelCard(parent);
        panel->Seat = seat;
        panel->PlayArea = playArea;
        panel->Play = &play;
        panel->hide();
        slot = panel;
    }
}

HandPanels::~HandPanels() {
    // A panel already deleted with its parent reads as null here, and deleting null does nothing.
    for (QPointer<TPanelCard>& panel : panels_) delete panel.data();
}

TPanelCard* HandPanels::Panel(int index) const {
    if (index < 0 || index >= kCount) return nullptr;
    return panels_[static_cast<std::size_t>(index)].data();
}

void CreateHandPanels(SeatHands& hands, QWidget* parent, PlayState& play) {
    // Freeing first means that a second call replaces the old panels instead of leaving them
    // behind.
    FreeHandPanels(hands);
    for (THands& hand : hands) hand.Panels = new HandPanels(hand.Seat, parent, parent, play);
}

void FreeHandPanels(SeatHands& hands) {
    for (THands& hand : hands) {
        delete hand.Panels;
        hand.Panels = nullptr;
    }
}

}  // namespace vm
