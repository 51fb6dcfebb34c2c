/*
 * Builds the four suit marks as outlines in a unit square, stem or point at the bottom, which Path
 * scales into any box. Width and Draw walk a text the same way. Plain characters gather into runs
 * that are measured or drawn whole, and each suit character is replaced by its mark. That mark
 * sits in a box sized from the font's ascent and advances by SymbolWidth. Draw takes its metrics
 * from the painter's device and returns the width it covered.
 */
#include "ui/controls/SuitShapes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

namespace vm {
namespace {

// Each mark is drawn in a unit square, point or stem at the bottom.
QPainterPath UnitClub() {
    // The pieces overlap; uniting them gives one outline, since the path's default odd-even fill
    // would otherwise leave the overlaps empty.
    QPainterPath leaves;
    leaves.addEllipse(QPointF(0.5, 0.27), 0.225, 0.225);
    leaves.addEllipse(QPointF(0.25, 0.57), 0.225, 0.225);
    leaves.addEllipse(QPointF(0.75, 0.57), 0.225, 0.225);
    QPainterPath middle;
    middle.addRect(QRectF(0.38, 0.32, 0.24, 0.3));
    QPainterPath stem;
    stem.moveTo(0.46, 0.55);
    stem.quadTo(0.45, 0.85, 0.3, 1.0);
    stem.lineTo(0.7, 1.0);
    stem.quadTo(0.55, 0.85, 0.54, 0.55);
    stem.closeSubpath();
    return leaves.united(middle).united(stem);
}

QPainterPath UnitDiamond() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.68, 0.3, 0.88, 0.5);
    p.quadTo(0.68, 0.7, 0.5, 1.0);
    p.quadTo(0.32, 0.7, 0.12, 0.5);
    p.quadTo(0.32, 0.3, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

QPainterPath UnitHeart() {
    QPainterPath p;
    p.moveTo(0.5, 1.0);
    p.cubicTo(0.38, 0.78, 0.0, 0.6, 0.0, 0.3);
    p.cubicTo(0.0, 0.08, 0.18, 0.0, 0.27, 0.0);
    p.cubicTo(0.4, 0.0, 0.48, 0.1, 0.5, 0.2);
    p.cubicTo(0.52, 0.1, 0.6, 0.0, 0.73, 0.0);
    p.cubicTo(0.82, 0.0, 1.0, 0.08, 1.0, 0.3);
    p.cubicTo(1.0, 0.6, 0.62, 0.78, 0.5, 1.0);
    p.closeSubpath();
    return p;
}

// Blade, lower lobes and flared stem are traced as one closed outline, so unlike the club it needs
// no uniting.
QPainterPath UnitSpade() {
    QPainterPath blade;
    blade.moveTo(0.5, 0.0);
    blade.cubicTo(0.62, 0.2, 1.0, 0.36, 1.0, 0.6);
    blade.cubicTo(1.0, 0.76, 0.88, 0.82, 0.76, 0.82);
    blade.cubicTo(0.64, 0.82, 0.56, 0.76, 0.53, 0.7);
    blade.quadTo(0.56, 0.9, 0.7, 1.0);
    blade.lineTo(0.3, 1.0);
    blade.quadTo(0.44, 0.9, 0.47, 0.7);
    blade.cubicTo(0.44, 0.76, 0.36, 0.82, 0.24, 0.82);
    blade.cubicTo(0.12, 0.82, 0.0, 0.76, 0.0, 0.6);
    blade.cubicTo(0.0, 0.36, 0.38, 0.2, 0.5, 0.0);
    blade.closeSubpath();
    return blade;
}

// A symbol is as wide as this share of the font's ascent, with air beside it.
constexpr qreal kSymbolShare = 0.78;
constexpr qreal kSymbolAir = 0.12;

// With an ascent of 10, the mark is 7.8 wide and takes 9.0 of the line, leaving 0.6 of air on each
// side.
qreal SymbolWidth(const QFontMetricsF& fm) { return fm.ascent() * (kSymbolShare + kSymbolAir); }

QRectF SymbolBox(const QFontMetricsF& fm, QPointF topLeft) {
    const qreal size = fm.ascent() * kSymbolShare;
    const qreal air = fm.ascent() * kSymbolAir / 2;
    // Sits on the base line, as tall as a capital.
    const qreal baseline = topLeft.y() + fm.ascent();
    return QRectF(topLeft.x() + air, baseline - size, size, size);
}

}  // namespace

QPainterPath SuitShapes::Path(int suit, const QRectF& box) {
    QPainterPath unit;
    switch (suit) {
        case 0: unit = UnitClub(); break;
        case 1: unit = UnitDiamond(); break;
        case 2: unit = UnitHeart(); break;
        case 3: unit = UnitSpade(); break;
        default: return {};
    }
    // Points are scaled first and then moved: for the box (6, 18, 10, 9), the unit point (0.5,
    // 1.0) lands at (11, 27).
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width(), box.height());
    return toBox.map(unit);
}

int SuitShapes::SuitOfSymbol(QChar c) {
    switch (c.unicode()) {
        case 0x2663: case 0x2667: return 0;
        case 0x2666: case 0x2662: return 1;
        case 0x2665: case 0x2661: return 2;
        case 0x2660: case 0x2664: return 3;
        default: return -1;
    }
}

qreal SuitShapes::Width(const QFont& font, const QString& text) {
    const QFontMetricsF fm(font);
    qreal width = 0;
    QString plain;
    for (QChar c : text) {
        if (SuitOfSymbol(c) >= 0) {
            // Plain runs are measured whole, as Draw draws them, so this width matches what Draw
            // advances.
            width += fm.horizontalAdvance(plain) + SymbolWidth(fm);
            plain.clear();
        } else {
            plain += c;
        }
    }
    return width + fm.horizontalAdvance(plain);
}

qreal SuitShapes::Draw(QPainter& painter, const QFont& font, QPointF topLeft, const QString& text,
                       const QColor& colour, const QColor& redSuits) {
    // Saving here makes the pen, brush, font and antialiasing changes below vanish at restore.
    painter.save();
    painter.setFont(font);
    // The metrics come from the painter's device, so widths follow a printer's resolution rather
    // than the screen's.
    const QFontMetricsF fm(painter.font(), painter.device());
    const qreal baseline = topLeft.y() + fm.ascent();
    qreal x = topLeft.x();
    QString plain;
    // Gathered plain characters are drawn in one piece before each symbol and at the end, which
    // keeps text and symbols in order.
    auto flush = [&] {
        if (plain.isEmpty()) return;
        painter.setPen(colour);
        painter.drawText(QPointF(x, baseline), plain);
        x += fm.horizontalAdvance(plain);
        plain.clear();
    };
    for (QChar c : text) {
        const int suit = SuitOfSymbol(c);
        if (suit < 0) {
            plain += c;
            continue;
        }
        flush();
        // Only suits 1 and 2 take redSuits, and only when it is a valid colour; everything else
        // uses colour.
        const bool red = (suit == 1 || suit == 2) && redSuits.isValid();
        painter.setPen(Qt::NoPen);
        painter.setBrush(red ? redSuits : colour);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawPath(Path(suit, SymbolBox(fm, QPointF(x, topLeft.y()))));
        x += SymbolWidth(fm);
    }
    flush();
    painter.restore();
    return x - topLeft.x();
}

}  // namespace vm
