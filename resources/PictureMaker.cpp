// Draws the program's pictures (its icon at each size a desktop asks for,
// and the print command's picture) and writes them as PNG files into the
// folder given on the command line. It runs while the program is built, so
// the pictures come from this drawing code and nothing else.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cstdio>

#include "ui/controls/SuitShapes.h"

namespace {

const QColor kInk(40, 40, 40);
const QColor kRed(0xA9, 0x1C, 0x22);  // the suit colour of hearts and diamonds
const QColor kFelt(0, 110, 60);

// A card of the given size with its top-left corner at the origin of the
// painter's current transformation, marked with one suit in markBox.
void DrawCard(QPainter& painter, QSizeF size, int suit, const QColor& ink, qreal pen, const QRectF& markBox) {
    const QRectF card(0, 0, size.width(), size.height());
    painter.setPen(QPen(kInk, pen));
    painter.setBrush(Qt::white);
    const qreal round = size.width() * 0.12;
    painter.drawRoundedRect(card.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), round, round);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(vm::SuitShapes::Path(suit, markBox));
}

// The mark of a card, a little above the middle and as wide as two thirds
// of the card; its centre at (cx, cy) given as parts of the card's size.
QRectF MarkBox(QSizeF card, qreal cx, qreal cy) {
    const qreal width = card.width() * 0.62;
    const qreal height = width * 1.12;
    return QRectF(card.width() * cx - width / 2, card.height() * cy - height / 2, width, height);
}

// Two cards fanned out on a green disc: the ace of spades over a heart. At
// 16 pixels the fan would blur, so the small icon is the spade card alone,
// set square on the pixel grid.
QImage ProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    if (size <= 16) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kFelt);
        painter.drawRoundedRect(QRectF(0, 0, s, s), 3, 3);
        painter.translate(2, 1);
        DrawCard(painter, QSizeF(12, 14), 3, Qt::black, 1, QRectF(2, 2, 8, 9));
        return image;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFelt);
    painter.drawEllipse(QRectF(0, 0, s, s).adjusted(s * 0.02, s * 0.02, -s * 0.02, -s * 0.02));
    const QSizeF card(s * 0.44, s * 0.62);
    const qreal pen = std::max(1.0, s / 48.0);
    painter.save();
    painter.translate(s * 0.1, s * 0.27);
    painter.rotate(-20);
    // The heart sits to the left, where the front card leaves it in sight.
    DrawCard(painter, card, 2, kRed, pen, MarkBox(card, 0.36, 0.36));
    painter.restore();
    painter.save();
    painter.translate(s * 0.46, s * 0.13);
    painter.rotate(12);
    DrawCard(painter, card, 3, Qt::black, pen, MarkBox(card, 0.5, 0.48));
    painter.restore();
    return image;
}

// A printer with a sheet going in at the top and a printed one coming out.
QImage PrintPicture(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    const qreal pen = 16.0 / size;  // one device pixel
    painter.setPen(QPen(kInk, pen));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 1.5, 7, 5));
    painter.setBrush(QColor(150, 150, 160));
    painter.drawRoundedRect(QRectF(0.5, 5.5, 15, 6), 1.5, 1.5);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(3.5, 9.5, 9, 6));
    painter.setPen(QPen(QColor(90, 90, 90), pen));
    painter.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
    painter.drawLine(QPointF(5, 14.5), QPointF(9, 14.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 180, 60));
    painter.drawRect(QRectF(12, 7, 2, 1.5));
    return image;
}

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (int size : {16, 32, 48, 256}) ok = Save(ProgramIcon(size), folder, QStringLiteral("vellomar-%1.png").arg(size)) && ok;
    for (int size : {16, 32}) ok = Save(PrintPicture(size), folder, QStringLiteral("print-%1.png").arg(size)) && ok;
    return ok ? 0 : 1;
}
