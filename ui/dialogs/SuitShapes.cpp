/*
 * Measures and draws texts in which the Unicode suit symbols, both filled and outline forms, are
 * painted as paths instead of font glyphs. Width and Draw split the text the same way: a run of
 * other characters advances by the font's width for the whole run, and each symbol by 0.9 of the
 * font's ascent, its shape filling a 0.78-ascent square. Width measures with the font's default
 * metrics, Draw with those of the painter's device.
 */
#include "ui/dialogs/SuitShapes.h"

#include "ui/controls/SuitShapes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace vm {

namespace {

// A symbol is as wide as this share of the font's ascent, with air beside it.
constexpr qreal kSymbolShare = 0.78;
// With an ascent of 10 a symbol is 7.8 wide, with 0.6 of air on each side, and advances 9.
constexpr qreal kSymbolAir = 0.12;

qreal SymbolWidth(const QFontMetricsF& fm) { return fm.ascent() * (kSymbolShare + kSymbolAir); }

QRectF SymbolBox(const QFontMetricsF& fm, QPointF topLeft) {
    const qreal size = fm.ascent() * kSymbolShare;
    const qreal air = fm.ascent() * kSymbolAir / 2;
    // Sits on the base line, as tall as a capital.
    const qreal baseline = topLeft.y() + fm.ascent();
    // For example, topLeft (0, 0) and ascent 10 give the baseline at 10 and the box (0.6, 2.2,
    // 7.8, 7.8).
    return QRectF(topLeft.x() + air, baseline - size, size, size);
}

}  // namespace

int SuitShapes::SuitOfSymbol(QChar c) {
    switch (c.unicode()) {
        // Both forms of a suit give the same number: 0 clubs, 1 diamonds, 2 hearts, 3 spades.
        case 0x2663: case 0x2667: return 0;
        case 0x2666: case 0x2662: return 1;
        case 0x2665: case 0x2661: return 2;
        case 0x2660: case 0x2664: return 3;
        default: return -1;
    }
}

QPainterPath SuitShapes::Path(int suit, const QRectF& box) { return SuitShape(suit, box); }

qreal SuitShapes::Width(const QFont& font, const QString& text) {
    const QFontMetricsF fm(font);
    qreal width = 0;
    QString plain;
    for (QChar c : text) {
        if (SuitOfSymbol(c) >= 0) {
            // "A♠K" measures as advance("A") + 0.9·ascent + advance("K").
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
    // The device's metrics make the advances fit the printer's resolution when drawing on paper.
    const QFontMetricsF fm(painter.font(), painter.device());
    const qreal baseline = topLeft.y() + fm.ascent();
    qreal x = topLeft.x();
    QString plain;
    // Draws the pending run on the baseline and moves x past it; called before each symbol and
    // once at the end.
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
        // Red only for diamonds and hearts, and only when redSuits is valid; otherwise the symbol
        // takes the text colour.
        const bool red = (suit == 1 || suit == 2) && redSuits.isValid();
        painter.setPen(Qt::NoPen);
        painter.setBrush(red ? redSuits : colour);
        // Save and restore keep the pen, brush, font and hint changes from reaching the caller's
        // painter.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawPath(Path(suit, SymbolBox(fm, QPointF(x, topLeft.y()))));
        x += SymbolWidth(fm);
    }
    flush();
    painter.restore();
    return x - topLeft.x();
}

}  // namespace vm
