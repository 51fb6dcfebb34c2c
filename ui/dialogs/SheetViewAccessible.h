#pragma once
// What assistive tools see of the hand viewer's sheet: a list whose items
// are the diagrams on display, each read as its cells are (the deal's
// number, its information, then the hands), so that a user who hears the
// window read can go from diagram to diagram.
#include <QAccessibleWidget>
#include <vector>

namespace vm {

class SheetView;

class SheetViewAccessible : public QAccessibleWidget {
public:
    explicit SheetViewAccessible(SheetView* view);
    ~SheetViewAccessible() override;

    // Makes Qt's accessibility ask this class for the sheet views; every view
    // calls it when it is made, the first call does it.
    static void Install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    SheetView* view() const;

private:
    // The items handed out, by diagram; made when first asked for, and all
    // made anew when the diagrams change in number.
    mutable std::vector<QAccessible::Id> items_;
    void dropItems() const;
};

}  // namespace vm
