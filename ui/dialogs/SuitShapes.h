#pragma once
// Texts whose suit symbols are drawn as shapes: a symbol looks the same
// whatever font the machine has, on screen and on paper.
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QPainterPath;

namespace vm {

class SuitShapes {
public:
    // The suit (0 clubs .. 3 spades) of a symbol character, -1 for any other.
    static int SuitOfSymbol(QChar c);
    // The outline of a suit symbol filling the box.
    static QPainterPath Path(int suit, const QRectF& box);
    // Width of the text in the font, each symbol as drawn by Draw.
    static qreal Width(const QFont& font, const QString& text);
    // Draws the text from (x, top) with the painter's device resolution;
    // symbols of diamonds and hearts in redSuits when it is valid, every
    // other part in colour. Gives the width drawn.
    static qreal Draw(QPainter& painter, const QFont& font, QPointF topLeft, const QString& text, const QColor& colour,
                      const QColor& redSuits = QColor());
};

}  // namespace vm
