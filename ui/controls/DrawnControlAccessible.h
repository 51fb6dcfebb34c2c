#pragma once
// What assistive tools and test tools see of the controls the program draws
// itself: the flat button is a push button and the suit label a static text,
// each named by its caption as shown (suit markup read as the symbols and the
// no-trump word drawn), as Qt's own buttons and labels are; a contract box's
// list is a combo box named by the choice it makes, its value the item
// shown.
#include <QAccessibleWidget>

namespace vm {

class DrawnControlAccessible : public QAccessibleWidget {
public:
    DrawnControlAccessible(QWidget* control, QAccessible::Role role);

    // Makes Qt's accessibility ask this class for the drawn controls; every
    // such control calls it when it is made, the first call does it.
    static void Install();

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QAccessible::State state() const override;
};

}  // namespace vm
