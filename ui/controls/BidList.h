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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawItemFn draw_;
};

}  // namespace vm
