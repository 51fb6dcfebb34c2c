/*
 * A left press records the grab point, the card's place and its upper sibling, then raises the
 * card. Moves follow the mouse while dragOffset_ is non-negative, and the release either plays the
 * card or puts it back. Painting shows either the back alone, or the face with its corner indexes,
 * centre mark, played shade and trick-difference label. Each setter calls update() so the card
 * repaints.
 */
#include "ui/controls/PanelCard.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "engine/CardFaceLetters.h"
#include "ui/controls/SuitShapes.h"
#include "ui/controls/SuitText.h"

namespace vm {
namespace {

constexpr int kWidth = 71;
constexpr int kHeight = 95;
constexpr qreal kCorner = 6;
// The small label of the trick difference stands at the left edge, just
// under the corner's suit mark.
constexpr QPoint kLabelOrigin(1, 27);

// Insets the rectangle by half a pixel so a one-pixel outline falls on pixel centres inside the
// widget rather than being half clipped at its edges.
QRectF CardOutline(const QWidget& card) { return QRectF(card.rect()).adjusted(0.5, 0.5, -0.5, -0.5); }

}  // namespace

TPanelCard::TPanelCard(QWidget* parent) : QWidget(parent) {
    setGeometry(0, 0, kWidth, kHeight);
}

void TPanelCard::SetDDTricks(int tricks) {
    ddTricks_ = tricks;
    labelShown_ = tricks != kNoTricks;
    update();
}

void TPanelCard::SetHiliteColor(const QColor& colour) {
    hiliteColor_ = colour;
    update();
}

void TPanelCard::SetRank(int rank) {
    if (rank < 0 || rank > Ace) return;
    rank_ = rank;
    update();
}

void TPanelCard::SetPlayed(bool played) {
    played_ = played;
    update();
}

void TPanelCard::SetShowBack(bool showBack) {
    showBack_ = showBack;
    update();
}

void TPanelCard::SetSuit(int suit) {
    if (suit < club || suit > spade) return;
    suit_ = suit;
    update();
}

void TPanelCard::SetLanguage(const std::string& code) {
    language_ = code;
    update();
}

// ---- dragging and playing ----

void TPanelCard::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // Only the left button starts a drag; a press with another button leaves the drag state
    // untouched.
    if (event->button() != Qt::LeftButton) return;
    dragOffset_ = event->position().toPoint();
    placeBeforeDrag_ = pos();
    aboveBeforeDrag_ = nullptr;
    if (QWidget* parent = parentWidget()) {
        const QObjectList& siblings = parent->children();
        // Widgets later in the parent's child list are stacked above this one, so the first
        // non-window one after it is the card's upper neighbour; putBack restores the order after
        // raise() lifts the card.
        for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i)
            if (auto* w = qobject_cast<QWidget*>(siblings[i]); w && !w->isWindow()) {
                aboveBeforeDrag_ = w;
                break;
            }
    }
    raise();
    pressTime_ = event->timestamp();
}

void TPanelCard::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // Subtracting the grab offset keeps the pressed point under the cursor: pressed at (10, 20)
    // and now at (15, 22) in card coordinates, the card moves by (5, 2).
    if (Dragging()) move(pos() + event->position().toPoint() - dragOffset_);
}

void TPanelCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && Dragging()) {
        dragOffset_ = QPoint(-1, -1);
        // Timestamps are milliseconds; one earlier than the press (a clock
        // that went back) counts as a quick click.
        const quint64 held = event->timestamp() >= pressTime_ ? event->timestamp() - pressTime_ : 0;
        // Released 300 ms after the press, the card is played wherever it lies; held 800 ms, it is
        // played only if it touches the play area.
        if (held < static_cast<quint64>(kClickMilliseconds) || overlapsPlayArea())
            playCard();
        else
            putBack();
        labelShown_ = false;
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

bool TPanelCard::overlapsPlayArea() const {
    if (!PlayArea || PlayArea == this) return false;
    // Both rectangles are compared in global coordinates because the play area need not share the
    // card's parent.
    const QRect card(mapToGlobal(QPoint(0, 0)), size());
    const QRect area(PlayArea->mapToGlobal(QPoint(0, 0)), PlayArea->size());
    return card.intersects(area);
}

void TPanelCard::playCard() {
    if (Play) Play->cardPlayed = Code();
    // The event is posted, not sent, so the parent handles it after this mouse handler returns;
    // the queue takes ownership of it.
    if (QWidget* parent = parentWidget()) QCoreApplication::postEvent(parent, new CardPlayedEvent(1));
}

void TPanelCard::putBack() {
    move(placeBeforeDrag_);
    // The QPointer is null if that sibling was deleted, and a sibling with another parent is
    // skipped; either way the card stays on top.
    if (aboveBeforeDrag_ && aboveBeforeDrag_->parentWidget() == parentWidget())
        stackUnder(aboveBeforeDrag_);
}

// ---- drawing ----

void TPanelCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (showBack_) {
        paintBack(painter);
        return;
    }
    paintFace(painter);
    if (labelShown_) paintTricksLabel(painter);
}

void TPanelCard::paintFace(QPainter& painter) const {
    const QRectF outline = CardOutline(*this);
    painter.setPen(QColor(96, 96, 96));
    painter.setBrush(hiliteColor_);
    painter.drawRoundedRect(outline, kCorner, kCorner);

    const QColor colour = SuitColor(suit_);
    const QString rank = QString::fromUtf8(CardFaceRank(rank_, language_));
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(15);
    if (rank.size() > 1) font.setStretch(QFont::Condensed);
    painter.setFont(font);

    // The index in the top-left corner, and the same turned round in the
    // bottom-right one.
    auto drawIndex = [&] {
        painter.setPen(colour);
        painter.drawText(QRectF(1, 2, 20, 16), Qt::AlignHCenter | Qt::AlignTop, rank);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(SuitShapes::Path(suit_, QRectF(6, 18, 10, 9)));
    };
    drawIndex();
    painter.save();
    // Turning the painter half round about the bottom-right corner makes the same index drawing
    // land upside down in that corner.
    painter.translate(width(), height());
    painter.rotate(180);
    drawIndex();
    painter.restore();

    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(SuitShapes::Path(suit_, QRectF(width() / 2.0 - 16, height() / 2.0 - 18, 32, 36)));

    if (played_) {
        painter.setBrush(QColor(110, 110, 110, 120));
        painter.drawRoundedRect(outline, kCorner, kCorner);
    }
}

void TPanelCard::paintBack(QPainter& painter) const {
    const QRectF outline = CardOutline(*this);
    painter.setPen(QColor(96, 96, 96));
    painter.setBrush(QColor(28, 52, 128));
    painter.drawRoundedRect(outline, kCorner, kCorner);
    const QRectF inner = outline.adjusted(5, 5, -5, -5);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QBrush(QColor(110, 150, 220), Qt::DiagCrossPattern));
    painter.drawRoundedRect(inner, kCorner - 2, kCorner - 2);
}

void TPanelCard::paintTricksLabel(QPainter& painter) const {
    QFont font = this->font();
    font.setBold(true);
    font.setPointSize(7);
    painter.setFont(font);
    // Positive differences get an explicit plus, while zero and negatives print as they are: 2
    // gives +2, 0 gives 0, -1 gives -1.
    const QString text = ddTricks_ > 0 ? QStringLiteral("+%1").arg(ddTricks_) : QString::number(ddTricks_);
    const QFontMetrics metrics(font);
    // The box is the text width plus 4 pixels, but never narrower than 14, so a single digit still
    // gets a fixed-size tag.
    const QRect box(kLabelOrigin, QSize(std::max(14, metrics.horizontalAdvance(text) + 4), metrics.height()));
    // Green: the card keeps what the best play takes; red: it gives a trick
    // away; blue: it gains one.
    const QColor fill = ddTricks_ == 0 ? QColor(0, 120, 0) : ddTricks_ < 0 ? QColor(190, 20, 20) : QColor(20, 40, 170);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 2, 2);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace vm
