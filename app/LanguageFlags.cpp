/*
 * Paints menu flags onto transparent pixmaps using only fills, lines and polygons.
 * LanguageFlagPixmap picks a painter by language index. Striped flags share one helper that splits
 * the rectangle into equal bands. The starred flag builds each star from a polygon helper. The
 * other flags are drawn from fractions of the rectangle's width and height, so any pixmap size
 * scales them. A one-pixel grey frame is drawn last over every flag.
 */
#include "app/LanguageFlags.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace vm {

namespace {

void stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours, bool vertical) {
    // Bands share the rectangle equally: with three colours and a width of 23, each band is about
    // 7.67 wide, starting at offsets 0, 7.67 and 15.33.
    const double n = static_cast<double>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        const QRectF band = vertical ? QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height())
                                     : QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n);
        p.fillRect(band, c);
        ++i;
    }
}

// A five-pointed star with centre c and outer radius r, one point turned
// by angle (radians) from straight up.
QPolygonF star(QPointF c, double r, double angle = 0) {
    QPolygonF poly;
    constexpr double kPi = 3.14159265358979323846;
    // There are ten vertices, 36 degrees apart, alternating between the outer radius and 0.382 of
    // it. Using sin for x and minus cos for y measures the angle clockwise from straight up in
    // screen coordinates.
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? r : r * 0.382;
        const double a = angle + i * kPi / 5;
        poly << QPointF(c.x() + radius * std::sin(a), c.y() - radius * std::cos(a));
    }
    return poly;
}

void china(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0xEE, 0x1C, 0x25));
    const QColor gold(0xFF, 0xFF, 0x00);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // The field is 30 x 20 units; the large star at (5, 5), the four small
    // ones on an arc around it, each pointing at its centre.
    const double u = r.width() / 30.0;
    // Only the width sets the unit u, so the 30 x 20 layout keeps its shape only when the
    // rectangle is 3:2.
    const QPointF big(r.left() + 5 * u, r.top() + 5 * u);
    p.drawPolygon(star(big, 3 * u));
    for (const QPointF s : {QPointF(10, 2), QPointF(12, 4), QPointF(12, 7), QPointF(10, 9)}) {
        const QPointF c(r.left() + s.x() * u, r.top() + s.y() * u);
        // atan2(dx, -dy) uses the same clockwise-from-up convention as star(), so the small star's
        // first point aims at the big star's centre.
        const double toBig = std::atan2(big.x() - c.x(), -(big.y() - c.y()));
        p.drawPolygon(star(c, 1 * u, toBig));
    }
}

void unitedKingdom(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0x01, 0x21, 0x69));
    const double w = r.width(), h = r.height();
    p.save();
    // The clip keeps the thick diagonal pens inside the flag, since their square-ish ends would
    // otherwise spill past the corners.
    p.setClipRect(r);
    QPen white(Qt::white, h * 0.2);
    p.setPen(white);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    QPen red(QColor(0xC8, 0x10, 0x2E), h * 0.07);
    p.setPen(red);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(Qt::NoPen);
    // Each layer covers the one before: the white cross, 0.3h wide, hides the diagonals' middles,
    // and the red cross, 0.2h wide, leaves a 0.05h white edge on each side.
    p.fillRect(QRectF(r.left(), r.top() + h * 0.35, w, h * 0.3), Qt::white);
    p.fillRect(QRectF(r.left() + w / 2 - h * 0.15, r.top(), h * 0.3, h), Qt::white);
    p.fillRect(QRectF(r.left(), r.top() + h * 0.4, w, h * 0.2), QColor(0xC8, 0x10, 0x2E));
    p.fillRect(QRectF(r.left() + w / 2 - h * 0.1, r.top(), h * 0.2, h), QColor(0xC8, 0x10, 0x2E));
    p.restore();
}

void sweden(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0x00, 0x6A, 0xA7));
    const QColor yellow(0xFE, 0xCC, 0x00);
    // 16 x 10 units, the cross 2 units wide with its upright at 5..7.
    const double u = r.width() / 16.0, v = r.height() / 10.0;
    p.fillRect(QRectF(r.left() + 5 * u, r.top(), 2 * u, r.height()), yellow);
    p.fillRect(QRectF(r.left(), r.top() + 4 * v, r.width(), 2 * v), yellow);
}

}  // namespace

QPixmap LanguageFlagPixmap(int languageIndex, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Insetting by half a pixel centres the one-pixel frame on the edge pixels. At 24 x 16, this
    // gives a rectangle from 0.5 to 23.5 across.
    const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    switch (languageIndex) {
        case 16: china(p, r); break;
        case 9: stripes(p, r, {QColor(0xAE, 0x1C, 0x28), Qt::white, QColor(0x21, 0x46, 0x8B)}, false); break;
        case 0: unitedKingdom(p, r); break;
        case 5: stripes(p, r, {Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)}, false); break;
        case 7: stripes(p, r, {QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xCE, 0x2B, 0x37)}, true); break;
        case 4: sweden(p, r); break;
        // Any index without a case here, including negative ones, gets the plain grey field.
        default: p.fillRect(r, QColor(0xC0, 0xC0, 0xC0)); break;
    }
    // A thin frame keeps white stripes apart from a light menu.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.drawRect(r);
    return pixmap;
}

// The icon comes from a single pixmap at the header's default size of 24 x 16.
QIcon LanguageFlag(int languageIndex) { return QIcon(LanguageFlagPixmap(languageIndex)); }

}  // namespace vm
