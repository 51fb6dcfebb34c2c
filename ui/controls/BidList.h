#pragma once
// A drop-down list whose items (in the list and in the closed box) may be
// drawn by its owner.
#include <QComboBox>
#include <functional>

namespace vm {

class TBidList : public QComboBox {
    Q_OBJECT
public:
    using DrawItemFn = std::function<void(QPainter& painter, const QRect& rect, int index, bool selected)>;

    explicit TBidList(QWidget* parent = nullptr);
    // When set, every item is drawn by it.
    void SetDrawItem(DrawItemFn draw);
    const DrawItemFn& DrawItem() const { return draw_; }

    // What assistive tools read: the list's name (what the window calls the
    // choice), and an item as it is drawn. Asked each time, so that they
    // follow the language; unset, the list's own texts stand for them.
    std::function<QString()> NameText;
    std::function<QString(int index)> ItemText;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawItemFn draw_;
};

}  // namespace vm
