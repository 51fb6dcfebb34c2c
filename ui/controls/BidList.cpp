#include "ui/controls/BidList.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <QStylePainter>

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

TBidList::TBidList(QWidget* parent) : QComboBox(parent) {}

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
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    painter.save();
    painter.setClipRect(field);
    draw_(painter, field, currentIndex(), hasFocus());
    painter.restore();
}

}  // namespace vm
