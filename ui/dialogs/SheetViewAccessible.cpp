/*
 * Exposes a SheetView to Qt accessibility as a list whose children are the diagrams the view
 * reports. A factory, installed once, maps each SheetView to a SheetViewAccessible, which creates
 * DiagramItem children on first request, registers each with QAccessible and caches its id by
 * diagram index. All cached ids are deleted when the diagram count changes or the list is
 * destroyed. Each item holds a guarded pointer to the view plus its index, and reads its name and
 * rectangle through DiagramText and DiagramRect.
 */
#include "ui/dialogs/SheetViewAccessible.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "ui/dialogs/SheetView.h"

namespace vm {

namespace {

// Returning null for any other class name or a null object leaves those objects to Qt's other
// factories.
QAccessibleInterface* SheetViewFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(SheetView::staticMetaObject.className()) || object == nullptr) return nullptr;
    return new SheetViewAccessible(static_cast<SheetView*>(object));
}

// One diagram of the sheet, known by its place among the diagrams on display.
class DiagramItem : public QAccessibleInterface {
public:
    DiagramItem(SheetView* view, int index) : view_(view), index_(index) {}

    bool isValid() const override {
        // Validity follows the current count, so an item left over after a refill gives empty text
        // and rect instead of passing a stale index to DiagramText.
        return view_ && view_->DiagramCount && index_ < view_->DiagramCount();
    }
    // The item is not a QObject, so it has no object of its own.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return QString();
        return view_->DiagramText(index_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return QRect();
        const QRect r = view_->DiagramRect(index_);
        // DiagramRect is in viewport coordinates, but accessibility wants screen coordinates, so
        // only the top left corner is mapped and the size is kept.
        return QRect(view_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // A diagram scrolled out of the viewport, for example one lying wholly below its bottom
        // edge, is marked offscreen rather than removed.
        if (!isValid() || !view_->isVisible() || !view_->viewport()->rect().intersects(view_->DiagramRect(index_)))
            s.offscreen = true;
        return s;
    }

private:
    // The guarded pointer turns null when the view is destroyed, so items that outlive it report
    // invalid.
    QPointer<SheetView> view_;
    int index_;
};

}  // namespace

SheetViewAccessible::SheetViewAccessible(SheetView* view) : QAccessibleWidget(view, QAccessible::List) {}

// Deletes the registered item interfaces so the registry keeps none of a list that no longer
// exists.
SheetViewAccessible::~SheetViewAccessible() { dropItems(); }

void SheetViewAccessible::Install() {
    // The static's initialiser runs its lambda once, however many views call Install.
    static const bool installed = [] {
        QAccessible::installFactory(&SheetViewFactory);
        return true;
    }();
    (void)installed;
}

SheetView* SheetViewAccessible::view() const { return static_cast<SheetView*>(widget()); }

// Const so that const child() can call it; zero entries are slots never asked for.
void SheetViewAccessible::dropItems() const {
    for (QAccessible::Id id : items_)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    items_.clear();
}

int SheetViewAccessible::childCount() const { return view()->DiagramCount ? view()->DiagramCount() : 0; }

QAccessibleInterface* SheetViewAccessible::child(int index) const {
    const int count = childCount();
    if (index < 0 || index >= count) return nullptr;
    // For example, going from 25 diagrams to 12 deletes all 25 items and leaves 12 empty slots; an
    // unchanged count keeps the items, which read their diagram anew by index.
    if (static_cast<int>(items_.size()) != count) {
        dropItems();
        items_.assign(static_cast<std::size_t>(count), 0);
    }
    QAccessible::Id& id = items_[static_cast<std::size_t>(index)];
    // Registration gives the registry ownership; the kept id makes later requests return the same
    // interface.
    if (id == 0) id = QAccessible::registerAccessibleInterface(new DiagramItem(view(), index));
    return QAccessible::accessibleInterface(id);
}

int SheetViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only items already created can match.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] != 0 && QAccessible::accessibleInterface(items_[i]) == child) return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* SheetViewAccessible::childAt(int x, int y) const {
    // Mapped into viewport coordinates, as DiagramRect uses; the first diagram containing the
    // point wins.
    const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i)
        if (view()->DiagramRect(i).contains(local)) return child(i);
    return nullptr;
}

}  // namespace vm
