/*
 * Supplies an accessibility interface for text-less radio buttons and check boxes that a sibling
 * label names through its buddy. The factory picks such buttons out, and the base class takes the
 * name from the label. This class adds the checked and pressed state and a toggle action that
 * clicks the button.
 */
#include "ui/controls/LabelledButtonAccessible.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace vm {

namespace {

bool HasLabel(const QAbstractButton* button) {
    const QWidget* parent = button->parentWidget();
    if (parent == nullptr) return false;
    // Only labels that are direct children of the same parent count, so a label placed further
    // away does not name the button.
    for (const QLabel* label : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->buddy() == button) return true;
    return false;
}

QAccessibleInterface* LabelledButtonFactory(const QString& className, QObject* object) {
    const bool radio = className == QLatin1String("QRadioButton");
    // Class names are compared exactly. A button with text of its own gets null here and keeps
    // Qt's usual interface.
    if ((!radio && className != QLatin1String("QCheckBox")) || object == nullptr) return nullptr;
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button == nullptr || !button->text().isEmpty() || !HasLabel(button)) return nullptr;
    return new LabelledButtonAccessible(button);
}

}  // namespace

// The name comes from QAccessibleWidget: the widget's accessible name, else
// the text of the label whose buddy it is.
LabelledButtonAccessible::LabelledButtonAccessible(QAbstractButton* button)
    : QAccessibleWidget(button, qobject_cast<QRadioButton*>(button) ? QAccessible::RadioButton
                                                                    : QAccessible::CheckBox) {}

void LabelledButtonAccessible::Install() {
    static const bool installed = [] {
        QAccessible::installFactory(&LabelledButtonFactory);
        return true;
    }();
    (void)installed;
}

QAbstractButton* LabelledButtonAccessible::button() const { return static_cast<QAbstractButton*>(widget()); }

QAccessible::State LabelledButtonAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // Always checkable; checked and pressed are read fresh from the button on each query.
    s.checkable = true;
    s.checked = button()->isChecked();
    s.pressed = button()->isDown();
    return s;
}

QStringList LabelledButtonAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) names.prepend(toggleAction());
    return names;
}

void LabelledButtonAccessible::doAction(const QString& actionName) {
    // Toggle and press both click, which flips a check box or checks a radio; either does nothing
    // while the button is disabled.
    if (actionName == toggleAction() || actionName == pressAction()) {
        if (widget()->isEnabled()) button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

}  // namespace vm
