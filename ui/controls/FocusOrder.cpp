/*
 * Works out Tab and Shift+Tab order for a window itself. The focus chain or child list gives the
 * candidates, and NextInOrder walks round it from the focused control. It skips controls that are
 * hidden, disabled or not taken by Tab, and radio buttons other than the one that stands for their
 * choice. MoveFocusInDialog joins these steps for a dialog's focus chain.
 */
#include "ui/controls/FocusOrder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <algorithm>

namespace vm {

namespace {

// The radio buttons that make one choice with `radio`, in their order.
QList<QAbstractButton*> ChoiceOf(QRadioButton* radio) {
    // An exclusive button group decides the choice. Otherwise the auto-exclusive direct siblings
    // that have no group make it, and a radio that is not auto-exclusive or has no parent forms a
    // choice alone.
    if (QButtonGroup* group = radio->group(); group != nullptr && group->exclusive()) return group->buttons();
    QList<QAbstractButton*> buttons;
    if (!radio->autoExclusive() || radio->parentWidget() == nullptr) return {radio};
    for (QAbstractButton* b :
         radio->parentWidget()->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->autoExclusive() && b->group() == nullptr) buttons.push_back(b);
    return buttons;
}

bool IsStop(QWidget* w) {
    if (w == nullptr || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()) return false;
    auto* radio = qobject_cast<QRadioButton*>(w);
    if (radio == nullptr) return true;
    const QList<QAbstractButton*> choice = ChoiceOf(radio);
    // The checked button is the stop when it is shown and enabled; failing that, the first shown
    // and enabled one in the choice is.
    for (QAbstractButton* b : choice)
        if (b->isChecked() && b->isVisible() && b->isEnabled()) return b == radio;
    for (QAbstractButton* b : choice)
        if (b->isVisible() && b->isEnabled()) return b == radio;
    return false;
}

}  // namespace

std::vector<QWidget*> FocusableControls(const QWidget* area) {
    std::vector<QWidget*> found;
    for (QWidget* w : area->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr) found.push_back(w);
    return found;
}

std::vector<QWidget*> FocusChain(const QWidget* window) {
    std::vector<QWidget*> found;
    // The walk ends on null or on coming back round to the window; widgets in the chain that lie
    // outside the window are dropped.
    for (QWidget* w = window->nextInFocusChain(); w != nullptr && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr && window->isAncestorOf(w))
            found.push_back(w);
    return found;
}

QWidget* NextInOrder(const std::vector<QWidget*>& order, const QWidget* current, bool next) {
    auto at = order.end();
    // Focus may sit on an inner widget of a compound control, so the nearest ancestor that is in
    // the order is used.
    for (const QWidget* w = current; w != nullptr && at == order.end(); w = w->parentWidget())
        at = std::find(order.begin(), order.end(), w);
    if (at == order.end()) return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t from = at - order.begin();
    // Each other entry is tried once and current itself is never returned, so when current is the
    // only stop the result is null.
    for (std::ptrdiff_t step = 1; step < n; ++step) {
        // Adding n before the second modulo keeps the index non-negative: with n 5, from 0 and
        // Shift+Tab, ((0 - 1) % 5 + 5) % 5 gives 4, the last entry.
        const std::ptrdiff_t i = ((from + (next ? step : -step)) % n + n) % n;
        if (IsStop(order[static_cast<std::size_t>(i)])) return order[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

bool MoveFocusInDialog(QWidget& dialog, bool next) {
    QWidget* target = NextInOrder(FocusChain(&dialog), dialog.focusWidget(), next);
    if (target == nullptr) return false;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}  // namespace vm
