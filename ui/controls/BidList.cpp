#include "ui/controls/BidList.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <algorithm>

#include "ui/controls/DrawnControlAccessible.h"

namespace vm {
namespace {

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    explicit OwnerDrawDelegate(TBidList* list) : QStyledItemDelegate(list), list_(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!list_->DrawItem()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        list_->DrawItem()(*painter, option.rect, index.row(), option.state & QStyle::State_Selected);
        painter->restore();
    }

private:
    TBidList* list_;
};

}  // namespace

TBidList::TBidList(QWidget* parent) : QComboBox(parent) { DrawnControlAccessible::Install(); }

void TBidList::SetDrawItem(DrawItemFn draw) {
    draw_ = std::move(draw);
    view()->setItemDelegate(new OwnerDrawDelegate(this));
    update();
}

void TBidList::paintEvent(QPaintEvent* event) {
    if (!draw_) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (currentIndex() < 0) return;
    // The style's edit field leaves a narrow box too little room for an item
    // drawn after a blank (a seat letter, a suit symbol): the item may also use
    // the field's own left margin and the room left of the arrow's mark.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
    const int left = std::min(field.left(), opt.rect.left() + frame + 1);
    const int right = std::max(field.right(), arrow.center().x() - 5);
    const QRect area(QPoint(left, field.top()), QPoint(right, field.bottom()));
    painter.save();
    painter.setClipRect(area);
    draw_(painter, area, currentIndex(), hasFocus());
    painter.restore();
}

}  // namespace vm
