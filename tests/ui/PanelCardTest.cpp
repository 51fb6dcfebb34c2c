/*
 * Tests TPanelCard, a card widget that paints a face, a back or a tricks label, and is played by a
 * quick click or by a drag onto a play area. Also tests CreateHandPanels and FreeHandPanels, which
 * give each hand its card panels. The CardTable fixture lays out three cards and a play area on a
 * table widget and feeds them mouse events with timestamps. EventCounter watches the table for
 * CardPlayedEvent. Painting tests grab the widget and count pixels by colour class in fixed
 * rectangles.
 */
#include "ui/controls/PanelCard.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/HandData.h"
#include "ui/controls/HandPanels.h"

namespace vm {
namespace {

// Counts the events a widget receives of one type.
class EventCounter : public QObject {
public:
    // Installs itself as an event filter on the target, so every event for the target passes
    // through eventFilter first.
    EventCounter(QObject* target, QEvent::Type type) : type_(type) { target->installEventFilter(this); }
    int count = 0;
    int lastValue = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) {
            ++count;
            // For a CardPlayedEvent the Value is kept too, so a test can check what the card
            // reported.
            if (type_ == CardPlayedEvent::kType) lastValue = static_cast<CardPlayedEvent*>(event)->Value;
        }
        // Returning false lets the event go on to the target, so counting never changes what the
        // widget does.
        return false;
    }

private:
    QEvent::Type type_;
};

// A table with three cards in a row near its top and a play area in the
// middle of it that none of them touches.
class CardTable : public ::testing::Test {
protected:
    void SetUp() override {
        table.resize(600, 400);
        playArea = new QWidget(&table);
        // Spans x 200 to 349 and y 200 to 319. The cards at (10,10), (90,10) and (170,10), each
        // 71×95, end at y 104, well above it.
        playArea->setGeometry(200, 200, 150, 120);
        for (int i = 0; i < 3; ++i) {
            auto* card = new TPanelCard(&table);
            card->move(10 + 80 * i, 10);
            card->PlayArea = playArea;
            card->Play = &play;
            // Siblings created later are stacked above earlier ones, so cards[2] starts on top.
            cards.push_back(card);
        }
    }

    // The user's mouse, with the time of each event in milliseconds; the
    // positions are where the pointer is on the table.
    void send(TPanelCard* card, QEvent::Type type, QPoint onTable, quint64 time) {
        // Converts a table point to card coordinates using the card's position at send time. After
        // the card has moved, the same table point maps to a different local point.
        const QPoint local = onTable - card->pos();
        // Only a release has no button held. A move reports no changed button but the left one
        // still held, as during a real drag.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(local), QPointF(card->mapToGlobal(local)), button, held, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(card, &event);
    }
    // Press at time 1000, a move halfway through at half the hold time, the last move 1 ms before
    // the release, then the release after heldFor ms. Posted events are flushed so anything the
    // card posted to the table arrives before the test checks.
    void drag(TPanelCard* card, QPoint from, QPoint to, quint64 heldFor) {
        send(card, QEvent::MouseButtonPress, from, 1000);
        send(card, QEvent::MouseMove, (from + to) / 2, 1000 + heldFor / 2);
        send(card, QEvent::MouseMove, to, 1000 + heldFor - 1);
        send(card, QEvent::MouseButtonRelease, to, 1000 + heldFor);
        QCoreApplication::sendPostedEvents();
    }
    std::vector<QWidget*> stacking() const {
        std::vector<QWidget*> order;
        // QWidget children are listed from the bottom to the top of the stacking order, and
        // raising a widget moves it to the end, so this vector reads the cards' depth.
        for (QObject* child : table.children())
            if (auto* w = qobject_cast<TPanelCard*>(child)) order.push_back(w);
        return order;
    }

    QWidget table;
    QWidget* playArea = nullptr;
    std::vector<TPanelCard*> cards;
    PlayState play;
};

TEST(PanelCard, StartsAsAHiddenLabelledKingOfHearts) {
    TPanelCard card;
    EXPECT_EQ(card.size(), QSize(71, 95));
    EXPECT_EQ(card.pos(), QPoint(0, 0));
    EXPECT_EQ(card.DDTricks(), TPanelCard::kNoTricks);
    EXPECT_FALSE(card.LabelShown());
    EXPECT_EQ(card.HiliteColor(), QColor(Qt::white));
    EXPECT_EQ(card.Rank(), King);
    EXPECT_EQ(card.Suit(), heart);
    EXPECT_FALSE(card.Played());
    EXPECT_FALSE(card.ShowBack());
    EXPECT_FALSE(card.Dragging());
}

TEST(PanelCard, CardCodeIsTheRankBitAndTheSuit) {
    struct Case { int suit, rank; CardCode code; };
    // Each code is the rank's bit combined with the suit number. Club 2 gives 0x4 and spade 2
    // gives 0x4 | 3 = 0x7, so clubs are suit 0 and spades suit 3.
    const std::vector<Case> cases = {
        {club, 2, 0x4}, {diamond, Ten, 0x401}, {heart, King, 0x2002}, {spade, Ace, 0x4003}, {spade, 2, 0x7},
    };
    TPanelCard card;
    for (const Case& c : cases) {
        card.SetSuit(c.suit);
        card.SetRank(c.rank);
        EXPECT_EQ(card.Code(), c.code) << c.suit << " " << c.rank;
    }
    // A suit or rank outside the deck leaves the card as it was.
    card.SetSuit(4);
    card.SetRank(15);
    // Suit 4 and rank 15 are both refused, so the code stays 0x7 from the last case.
    EXPECT_EQ(card.Code(), 0x7u);
}

TEST_F(CardTable, AQuickClickPlaysTheCardAndTellsTheTable) {
    TPanelCard* card = cards[0];
    card->SetSuit(spade);
    card->SetRank(Queen);
    card->SetDDTricks(-1);
    EventCounter played(&table, CardPlayedEvent::kType);
    // A 120 ms press and release at one spot counts as a click. The card is played, the table gets
    // one CardPlayedEvent with Value 1, and the DDTricks of -1 is left alone.
    drag(card, QPoint(30, 40), QPoint(30, 40), 120);
    EXPECT_EQ(play.cardPlayed, MakeCardCode(spade, Queen));
    EXPECT_EQ(played.count, 1);
    EXPECT_EQ(played.lastValue, 1);
    EXPECT_FALSE(card->LabelShown());
    EXPECT_FALSE(card->Dragging());
    EXPECT_EQ(card->DDTricks(), -1);
}

TEST_F(CardTable, ADragOntoThePlayAreaPlaysTheCard) {
    TPanelCard* card = cards[1];
    card->SetSuit(club);
    card->SetRank(7);
    EventCounter played(&table, CardPlayedEvent::kType);
    drag(card, QPoint(120, 50), QPoint(250, 260), 2000);
    // The card follows the pointer by (250,260) - (120,50) = (130,210), landing at (220,220)
    // inside the play area, and stays there once played.
    EXPECT_EQ(card->pos(), QPoint(90, 10) + QPoint(130, 210));
    EXPECT_EQ(play.cardPlayed, MakeCardCode(club, 7));
    EXPECT_EQ(played.count, 1);
}

TEST_F(CardTable, ADragElsewhereTakesTheCardBackToItsPlaceAndDepth) {
    const std::vector<QWidget*> before = stacking();
    TPanelCard* card = cards[1];
    card->SetDDTricks(2);
    EventCounter played(&table, CardPlayedEvent::kType);

    send(card, QEvent::MouseButtonPress, QPoint(120, 50), 1000);
    EXPECT_TRUE(card->Dragging());
    EXPECT_EQ(stacking().back(), card) << "a pressed card lies on top of the others";
    send(card, QEvent::MouseMove, QPoint(500, 50), 1800);
    // A move shifts the card by the pointer's offset: 500 - 120 = 380 across, so x 90 becomes 470.
    EXPECT_EQ(card->pos(), QPoint(470, 10));
    send(card, QEvent::MouseButtonRelease, QPoint(500, 50), 2000);
    QCoreApplication::sendPostedEvents();

    // Released away from the play area, the card returns to (90,10) and to its old depth. Nothing
    // is played and no event reaches the table.
    EXPECT_EQ(card->pos(), QPoint(90, 10));
    EXPECT_EQ(stacking(), before);
    EXPECT_EQ(play.cardPlayed, 0u);
    EXPECT_EQ(played.count, 0);
    EXPECT_FALSE(card->LabelShown());

    // The top card goes back to the top.
    drag(cards[2], QPoint(200, 50), QPoint(500, 300), 900);
    EXPECT_EQ(stacking(), before);
    // cards[2] returns to (170,10). It started on top, so the stacking ends as it began.
    EXPECT_EQ(cards[2]->pos(), QPoint(170, 10));
}

TEST_F(CardTable, MovingWithoutAPressMovesNothing) {
    // With no press before it, a move is ignored and the card stays at (10,10).
    send(cards[0], QEvent::MouseMove, QPoint(300, 300), 1000);
    EXPECT_EQ(cards[0]->pos(), QPoint(10, 10));
}

TEST(PanelCard, TricksPlayedAndBackRepaintTheCard) {
    TPanelCard card;
    card.show();
    // Waits for the first exposure and flushes its paints, so the counter sees only repaints
    // caused by the changes below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    QCoreApplication::processEvents();
    EventCounter paints(&card, QEvent::Paint);
    const std::vector<std::function<void()>> changes = {
        [&] { card.SetDDTricks(1); },
        [&] { card.SetPlayed(true); },
        [&] { card.SetShowBack(true); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const int before = paints.count;
        changes[i]();
        QCoreApplication::processEvents();
        // Each setter must cause at least one paint of its own.
        EXPECT_GT(paints.count, before) << "change " << i;
    }
}

// Pixels of an image by kind: the suit's red, dark (black marks and text),
// and the blue of the back.
struct PixelCounts {
    int red = 0, dark = 0, blue = 0, white = 0;
};
// Counts pixels of an inclusive rectangle by fixed channel thresholds. A pixel can fall in no
// class, so the counts need not add up to the area.
PixelCounts Count(const QImage& image, const QRect& area) {
    PixelCounts n;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 120 && c.green() < 80 && c.blue() < 80) ++n.red;
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++n.dark;
            if (c.blue() > c.red() + 60) ++n.blue;
            if (c.red() > 240 && c.green() > 240 && c.blue() > 240) ++n.white;
        }
    return n;
}

TEST(PanelCard, PaintsTheFaceInTheSuitsColour) {
    TPanelCard card;
    // The middle of the face, where the big suit symbol is drawn.
    const QRect middle(20, 30, 31, 35);
    card.SetSuit(heart);
    const QImage heartFace = card.grab().toImage();
    const PixelCounts hearts = Count(heartFace, middle);
    EXPECT_GT(hearts.red, 300) << "the big heart in the middle";
    EXPECT_EQ(hearts.dark, 0);
    EXPECT_GT(Count(heartFace, QRect(2, 2, 18, 14)).red, 10) << "the index in the corner";

    card.SetSuit(spade);
    const PixelCounts spades = Count(card.grab().toImage(), middle);
    EXPECT_GT(spades.dark, 300);
    EXPECT_EQ(spades.red, 0);

    // The face of a played card is dimmed.
    card.SetSuit(heart);
    card.SetPlayed(true);
    // No near-white pixel remains in this strip of a played card's face.
    EXPECT_EQ(Count(card.grab().toImage(), QRect(3, 40, 10, 10)).white, 0);
}

TEST(PanelCard, PaintsTheTricksLabelOnlyWhileItHasAValue) {
    TPanelCard card;
    card.SetSuit(spade);
    // Where the tricks label is painted. A pixel counts as green when its green beats both red and
    // blue by more than 60.
    const QRect label(1, 28, 12, 6);
    auto green = [&] {
        const QImage image = card.grab().toImage();
        int n = 0;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++n;
            }
        return n;
    };
    EXPECT_EQ(green(), 0);
    // Zero tricks is a value and shows the label; only kNoTricks hides it.
    card.SetDDTricks(0);
    EXPECT_GT(green(), 10);
    card.SetDDTricks(TPanelCard::kNoTricks);
    EXPECT_EQ(green(), 0);
}

TEST(PanelCard, PaintsTheBackWithoutTheFace) {
    TPanelCard card;
    card.SetSuit(heart);
    card.SetDDTricks(0);
    card.SetShowBack(true);
    const PixelCounts back = Count(card.grab().toImage(), QRect(5, 5, 61, 85));
    // More than half of the 61×85 area, over 2592 pixels, must be the back's blue. Neither the
    // heart nor the tricks label shows through.
    EXPECT_GT(back.blue, 61 * 85 / 2);
    EXPECT_EQ(back.red, 0);
    card.SetShowBack(false);
    EXPECT_GT(Count(card.grab().toImage(), QRect(20, 30, 31, 35)).red, 300);
}

TEST(HandPanels, EachHandHoldsSixteenHiddenPanelsFreedWithIt) {
    SeatHands hands = MakeSeatHands();
    PlayState play;
    auto area = std::make_unique<QWidget>();
    // Every panel of every hand is parented to the area, hidden, and given its hand's seat, the
    // play area and the play state.
    CreateHandPanels(hands, area.get(), play);
    for (const THands& hand : hands) {
        ASSERT_NE(hand.Panels, nullptr);
        for (int i = 0; i < HandPanels::kCount; ++i) {
            TPanelCard* panel = hand.Panels->Panel(i);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->parentWidget(), area.get());
            EXPECT_EQ(panel->Seat, hand.Seat);
            EXPECT_EQ(panel->PlayArea, area.get());
            EXPECT_EQ(panel->Play, &play);
            EXPECT_TRUE(panel->isHidden());
        }
        // Index kCount is one past the last panel and gives null.
        EXPECT_EQ(hand.Panels->Panel(HandPanels::kCount), nullptr);
    }
    // 64 panels in all, sixteen per hand.
    EXPECT_EQ(area->findChildren<TPanelCard*>().size(), 64);
    FreeHandPanels(hands);
    for (const THands& hand : hands) EXPECT_EQ(hand.Panels, nullptr);
    EXPECT_TRUE(area->findChildren<TPanelCard*>().isEmpty());

    // Panels whose parent went first are not freed twice.
    CreateHandPanels(hands, area.get(), play);
    // Destroying the area deletes its child panels, and the hand's panel list then reports null
    // for them. The FreeHandPanels below runs with the panels already gone.
    area.reset();
    EXPECT_EQ(hands[0].Panels->Panel(0), nullptr);
    FreeHandPanels(hands);
}

}  // namespace
}  // namespace vm
