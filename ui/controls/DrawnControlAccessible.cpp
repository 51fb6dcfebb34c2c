/*
 * Gives the program's self-drawn flat button, suit label and contract list an accessibility
 * interface. A factory, installed once, maps each of these classes to a role. The interface then
 * answers name, value, actions and pressed state from the controls' own captions, list callbacks
 * and bevel. The name falls back to the caption read as plain text, and the press action reaches
 * the same click or popup a user would get.
 */
#include "ui/controls/DrawnControlAccessible.h"

#include "ui/controls/BidList.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/SuitText.h"

namespace vm {

namespace {

QAccessibleInterface* DrawnControlFactory(const QString& className, QObject* object) {
    // Only widgets get an interface; returning null leaves the object to Qt's other factories or
    // its default handling.
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(TPanelButton::staticMetaObject.className()))
        return new DrawnControlAccessible(widget, QAccessible::Button);
    if (className == QLatin1String(TBridgeLab::staticMetaObject.className()))
        return new DrawnControlAccessible(widget, QAccessible::StaticText);
    if (className == QLatin1String(TBidList::staticMetaObject.className()))
        return new DrawnControlAccessible(widget, QAccessible::ComboBox);
    return nullptr;
}

}  // namespace

DrawnControlAccessible::DrawnControlAccessible(QWidget* control, QAccessible::Role role)
    : QAccessibleWidget(control, role) {}

void DrawnControlAccessible::Install() {
    // A function-local static is initialised once, so the factory is added only on the first of
    // the many Install calls that new controls make.
    static const bool installed = [] {
        QAccessible::installFactory(&DrawnControlFactory);
        return true;
    }();
    (void)installed;
}

QString DrawnControlAccessible::text(QAccessible::Text t) const {
    if (const auto* list = qobject_cast<const TBidList*>(widget())) {
        if (t == QAccessible::Value) {
            const int index = list->currentIndex();
            // No current item (index -1) gives an empty value instead of calling the item
            // callback.
            if (index < 0) return QString();
            return list->ItemText ? list->ItemText(index) : list->currentText();
        }
        // The list's own name callback is used only while the program has set no accessible name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && list->NameText) return list->NameText();
    }
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    // A name the program gave on purpose wins, as with Qt's own widgets.
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    if (const auto* button = qobject_cast<const TPanelButton*>(widget()))
        return SuitTextPlain(button->Caption(), button->NoTrumpText);
    if (const auto* label = qobject_cast<const TBridgeLab*>(widget()))
        return SuitTextPlain(label->Caption(), label->NoTrumpText);
    return QString();
}

QStringList DrawnControlAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    // The press action is offered only on enabled buttons and lists, so tools see nothing to
    // invoke on a disabled control.
    if ((role() == QAccessible::Button || role() == QAccessible::ComboBox) && widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void DrawnControlAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        if (auto* button = qobject_cast<TPanelButton*>(widget())) button->Click();
        // A list shows its items to choose from.
        if (auto* list = qobject_cast<TBidList*>(widget())) list->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QAccessible::State DrawnControlAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (const auto* button = qobject_cast<const TPanelButton*>(widget()))
        s.pressed = button->BevelOuter() == TPanelButton::Bevel::Lowered;
    return s;
}

}  // namespace vm
