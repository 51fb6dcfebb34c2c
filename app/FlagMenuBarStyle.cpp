/*
 * Menu bar items that carry both an icon and text get their flag and caption side by side; any
 * other element, or an item missing either part, goes to the base style unchanged.
 * sizeFromContents widens such an item by the flag and the gap. drawControl then lets the base
 * style paint the item's background with icon and text cleared, paints the flag, and draws the
 * caption to its right.
 */
#include "app/FlagMenuBarStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace vm {

namespace {
const QStyleOptionMenuItem* withPicture(QStyle::ControlElement element, const QStyleOption* option) {
    if (element != QStyle::CE_MenuBarItem) return nullptr;
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    return item && !item->icon.isNull() && !item->text.isEmpty() ? item : nullptr;
}
}  // namespace

void FlagMenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    const QStyleOptionMenuItem* item = withPicture(element, option);
    if (!item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The item's own background and caption, moved right past the picture.
    QStyleOptionMenuItem caption = *item;
    caption.icon = QIcon();
    caption.text.clear();
    QProxyStyle::drawControl(element, &caption, painter, widget);
    const QRect r = item->rect;
    // The item's rect can be wider than its contents, so the flag-and-caption block is centred.
    // For example, a 100-pixel rect with 80-pixel contents starts the block 10 pixels in. The
    // empty size passed here is ignored by the override below for such items, so it returns the
    // item's full size.
    const int pictureLeft = r.left() + (r.width() - sizeFromContents(CT_MenuBarItem, item, {}, widget).width()) / 2;
    const QRect picture(QPoint(pictureLeft + kGap, r.top() + (r.height() - kFlagSize.height()) / 2), kFlagSize);
    item->icon.paint(painter, picture, Qt::AlignCenter,
                     item->state & State_Enabled ? QIcon::Normal : QIcon::Disabled);
    caption.text = item->text;
    caption.rect = QRect(QPoint(picture.right() + 1, r.top()), r.bottomRight());
    const QRect textRect = caption.rect.adjusted(kGap, 0, 0, 0);
    // The caption takes the highlighted text colour only when the item is both selected and
    // enabled.
    const bool selected = (item->state & State_Selected) && (item->state & State_Enabled);
    drawItemText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                 item->palette, item->state & State_Enabled, item->text,
                 selected ? QPalette::HighlightedText : QPalette::ButtonText);
}

QSize FlagMenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                         const QWidget* widget) const {
    const auto* item = type == CT_MenuBarItem ? qstyleoption_cast<const QStyleOptionMenuItem*>(option) : nullptr;
    if (!item || item->icon.isNull() || item->text.isEmpty()) return QProxyStyle::sizeFromContents(type, option, size, widget);
    const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic | Qt::TextSingleLine, item->text);
    // For example, a 40×14 caption gives contents of 24+5+40 = 69 by max(16, 14) = 16.
    const QSize contents(kFlagSize.width() + kGap + text.width(), std::max(kFlagSize.height(), text.height()));
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

}  // namespace vm
