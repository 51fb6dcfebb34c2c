#pragma once
// One playing card that the user drags about or plays with a quick click.
// A card dropped on the play area, or clicked, is played: its code goes to
// the play state and its parent is told by a posted CardPlayedEvent. A card
// dropped anywhere else goes back to where it lay.
#include <QColor>
#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <string>

#include "engine/Bridge.h"

namespace vm {

// Posted to a card's parent when the card is played.
class CardPlayedEvent : public QEvent {
public:
    // The first user event number plus 100.
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 100);
    explicit CardPlayedEvent(int value = 1) : QEvent(kType), Value(value) {}
    int Value;
};

class TPanelCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNoTricks = 99;
    // A press released sooner than this plays the card wherever it is.
    static constexpr qint64 kClickMilliseconds = 500;

    explicit TPanelCard(QWidget* parent = nullptr);

    // The double-dummy trick difference shown on the card; kNoTricks for none.
    int DDTricks() const { return ddTricks_; }
    void SetDDTricks(int tricks);
    // Fill of the card's face; white for a card that is not highlighted.
    QColor HiliteColor() const { return hiliteColor_; }
    void SetHiliteColor(const QColor& colour);
    int Rank() const { return rank_; }
    void SetRank(int rank);
    bool Played() const { return played_; }
    void SetPlayed(bool played);
    bool ShowBack() const { return showBack_; }
    void SetShowBack(bool showBack);
    int Suit() const { return suit_; }
    void SetSuit(int suit);
    // The catalogue code of the language whose honour letters the face shows.
    const std::string& Language() const { return language_; }
    void SetLanguage(const std::string& code);
    vm::CardCode Code() const { return MakeCardCode(suit_, rank_); }

    // The seat of the hand that owns the card.
    int Seat = 0;
    // Where a dropped card is played; none: only a quick click plays.
    QPointer<QWidget> PlayArea;
    // Receives the code of a played card; none: the card is only announced.
    vm::PlayState* Play = nullptr;

    bool Dragging() const { return dragOffset_.x() >= 0; }
    // The trick-difference label is drawn (a value is set and no drag has
    // ended since).
    bool LabelShown() const { return labelShown_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool overlapsPlayArea() const;
    void playCard();
    void putBack();
    void paintFace(QPainter& painter) const;
    void paintBack(QPainter& painter) const;
    void paintTricksLabel(QPainter& painter) const;

    int ddTricks_ = kNoTricks;
    QColor hiliteColor_ = Qt::white;
    int rank_ = King;
    bool played_ = false;
    bool showBack_ = false;
    int suit_ = heart;
    std::string language_ = "en";
    bool labelShown_ = false;

    QPoint dragOffset_{-1, -1};
    QPoint placeBeforeDrag_;
    // The sibling the card lay just under before the drag; none when it was
    // on top.
    QPointer<QWidget> aboveBeforeDrag_;
    quint64 pressTime_ = 0;
};

}  // namespace vm
