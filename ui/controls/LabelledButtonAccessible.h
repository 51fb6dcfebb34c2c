#pragma once
// What assistive tools see of a radio button or check box that shows no
// text of its own and is named by the label beside it (the label's buddy):
// the label's text as it reads now, so that the name follows the language,
// where Qt's own buttons would be nameless.
#include <QAccessibleWidget>

class QAbstractButton;

namespace vm {

class LabelledButtonAccessible : public QAccessibleWidget {
public:
    explicit LabelledButtonAccessible(QAbstractButton* button);

    // Makes Qt's accessibility ask this class for such buttons; a window that
    // labels a button so calls it, the first call does it.
    static void Install();

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QAbstractButton* button() const;
};

}  // namespace vm
