#pragma once
// The four suit marks as outlines, and texts whose suit symbols are drawn
// as them: a symbol looks the same whatever fonts the machine has, on a
// card, in a picture, on screen and on paper.
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace vm {

class SuitShapes {
public:
    // The mark of a suit (0 clubs .. 3 spades) filling box; empty for any
    // other value. Fill it with the suit's colour; it needs no pen.
    static QPainterPath Path(int suit, const QRectF& box);
    // The suit (0 clubs .. 3 spades) of a symbol character, -1 for any other.
    static int SuitOfSymbol(QChar c);
    // Width of the text in the font, each symbol as drawn by Draw.
    static qreal Width(const QFont& font, const QString& text);
    // Draws the text from (x, top) with the painter's device resolution;
    // symbols of diamonds and hearts in redSuits when it is valid, every
    // other part in colour. Gives the width drawn.
    static qreal Draw(QPainter& painter, const QFont& font, QPointF topLeft, const QString& text, const QColor& colour,
                      const QColor& redSuits = QColor());
};

}  // namespace vm
