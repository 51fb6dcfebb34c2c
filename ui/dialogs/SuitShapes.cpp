#include "ui/dialogs/SuitShapes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace vm {

namespace {

// A symbol is as wide as this share of the font's ascent, with air beside it.
constexpr qreal kSymbolShare = 0.78;
constexpr qreal kSymbolAir = 0.12;

qreal SymbolWidth(const QFontMetricsF& fm) { return fm.ascent() * (kSymbolShare + kSymbolAir); }

QRectF SymbolBox(const QFontMetricsF& fm, QPointF topLeft) {
    const qreal size = fm.ascent() * kSymbolShare;
    const qreal air = fm.ascent() * kSymbolAir / 2;
    // Sits on the base line, as tall as a capital.
    const qreal baseline = topLeft.y() + fm.ascent();
    return QRectF(topLeft.x() + air, baseline - size, size, size);
}

QPainterPath HeartPath(const QRectF& b) {
    QPainterPath p;
    const qreal x = b.left(), y = b.top(), w = b.width(), h = b.height();
    p.moveTo(x + w / 2, y + h);
    p.cubicTo(x + w * 0.1, y + h * 0.62, x - w * 0.05, y + h * 0.3, x + w * 0.2, y + h * 0.08);
    p.cubicTo(x + w * 0.35, y - h * 0.04, x + w * 0.48, y + h * 0.1, x + w / 2, y + h * 0.24);
    p.cubicTo(x + w * 0.52, y + h * 0.1, x + w * 0.65, y - h * 0.04, x + w * 0.8, y + h * 0.08);
    p.cubicTo(x + w * 1.05, y + h * 0.3, x + w * 0.9, y + h * 0.62, x + w / 2, y + h);
    p.closeSubpath();
    return p;
}

void AddStem(QPainterPath& p, const QRectF& b) {
    const qreal x = b.left(), y = b.top(), w = b.width(), h = b.height();
    QPainterPath stem;
    stem.moveTo(x + w * 0.5, y + h * 0.55);
    stem.lineTo(x + w * 0.7, y + h);
    stem.lineTo(x + w * 0.3, y + h);
    stem.closeSubpath();
    p = p.united(stem);
}

}  // namespace

int SuitShapes::SuitOfSymbol(QChar c) {
    switch (c.unicode()) {
        case 0x2663: case 0x2667: return 0;
        case 0x2666: case 0x2662: return 1;
        case 0x2665: case 0x2661: return 2;
        case 0x2660: case 0x2664: return 3;
        default: return -1;
    }
}

QPainterPath SuitShapes::Path(int suit, const QRectF& b) {
    const qreal x = b.left(), y = b.top(), w = b.width(), h = b.height();
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    switch (suit) {
        case 0: {
            const qreal r = w * 0.23;
            p.addEllipse(QPointF(x + w / 2, y + r), r, r);
            p.addEllipse(QPointF(x + r, y + h * 0.55), r, r);
            p.addEllipse(QPointF(x + w - r, y + h * 0.55), r, r);
            p.addRect(QRectF(x + w * 0.42, y + r, w * 0.16, h * 0.45));
            AddStem(p, b);
            break;
        }
        case 1:
            p.moveTo(x + w / 2, y);
            p.lineTo(x + w * 0.9, y + h / 2);
            p.lineTo(x + w / 2, y + h);
            p.lineTo(x + w * 0.1, y + h / 2);
            p.closeSubpath();
            break;
        case 2: p = HeartPath(b); break;
        default: {
            // An upside-down heart on a stem.
            QPainterPath heart = HeartPath(QRectF(x, y, w, h * 0.8));
            QTransform flip;
            flip.translate(0, 2 * y + h * 0.8);
            flip.scale(1, -1);
            p = flip.map(heart);
            AddStem(p, b);
            break;
        }
    }
    return p;
}

qreal SuitShapes::Width(const QFont& font, const QString& text) {
    const QFontMetricsF fm(font);
    qreal width = 0;
    QString plain;
    for (QChar c : text) {
        if (SuitOfSymbol(c) >= 0) {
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
    painter.save();
    painter.setFont(font);
    const QFontMetricsF fm(painter.font(), painter.device());
    const qreal baseline = topLeft.y() + fm.ascent();
    qreal x = topLeft.x();
    QString plain;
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
