#pragma once
// The order in which Tab walks a window's controls, kept by the window
// itself: the order Qt keeps is that in which the controls were made.
#include <QWidget>
#include <vector>

namespace vm {

// The controls under `area` that Tab stops at, in the order they were made.
std::vector<QWidget*> FocusableControls(const QWidget* area);

// The controls of `window` that Tab stops at, in the order Qt keeps for
// them (the order they were made in, unless the window set another).
std::vector<QWidget*> FocusChain(const QWidget* window);

// The control that Tab (next) or Shift+Tab goes to from `current` in
// `order`: the next one that is shown, enabled and taken by Tab, going
// round at the end. Of a group of radio buttons only the checked one is a
// stop (the arrow keys move within the group), the first while none is
// checked. Null when neither `current` nor a widget holding it is in the
// order.
QWidget* NextInOrder(const std::vector<QWidget*>& order, const QWidget* current, bool next);

// Tab (next) or Shift+Tab in a dialog: the focus moves along the dialog's
// focus chain by the rule of NextInOrder. False when no control of the
// dialog holds the focus (the dialog's own walk then).
bool MoveFocusInDialog(QWidget& dialog, bool next);

}  // namespace vm
