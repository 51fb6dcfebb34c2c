#pragma once
// The four suit marks as outlines, so that a card or a picture shows them
// whatever fonts the machine has.
#include <QPainterPath>
#include <QRectF>

namespace vm {

// The mark of a suit (0 clubs .. 3 spades) filling box; empty for any other
// value. Fill it with the suit's colour; it needs no pen.
QPainterPath SuitShape(int suit, const QRectF& box);

}  // namespace vm
