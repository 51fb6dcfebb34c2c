#include "ui/controls/BidList.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace vm {
namespace {

int NearBlack(const QImage& image, int right) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < std::min(right, image.width()); ++x)
            if (qGray(image.pixel(x, y)) < 60) ++n;
    return n;
}

}  // namespace

// The closed box of a list 40 pixels wide, as the contract box has them,
// shows its whole item: a seat letter drawn after a blank, as the contract
// box draws it, is not cut off by the edit field of the style.
TEST(BidList, ClosedBoxShowsTheWholeItem) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(11);
    font.setBold(true);
    auto draw = [&](QPainter& p, const QRect& r, int, bool) {
        p.fillRect(r, Qt::white);
        p.setPen(Qt::black);
        p.setFont(font);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" W"));
    };
    QImage alone(100, 40, QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter p(&alone);
        draw(p, alone.rect(), 0, false);
    }
    TBidList list;
    list.addItem(QStringLiteral("W"));
    list.SetDrawItem(draw);
    list.setCurrentIndex(0);
    list.resize(40, list.sizeHint().height());
    const QImage closed = list.grab().toImage();
    EXPECT_EQ(NearBlack(closed, closed.width()), NearBlack(alone, alone.width()));
}

}  // namespace vm
