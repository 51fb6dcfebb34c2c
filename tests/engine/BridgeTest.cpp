/*
 * Checks the small bridge helpers: seat and suit arithmetic, parsing of seats, strains,
 * vulnerability and ranks, card letters, holding and deal texts, the end of an auction, trick
 * winning and string helpers. Each case pairs a fixed input with a literal result, so a changed
 * mapping fails one case alone.
 */
#include "engine/Bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

TEST(Bridge, SeatArithmetic) {
    // Seats and suits wrap around four: PrevSeat of 0 and of 4 both give 3.
    EXPECT_EQ(PrevSeat(0), 3);
    EXPECT_EQ(PrevSeat(4), 3);
    EXPECT_EQ(PartnerSeat(3), 1);
    EXPECT_EQ(NextSeat(3), 0);
    // SeatSide gives 1 for North-South and 2 for East-West, the same values VulFromText gives for
    // "NS" and "EW", with 3 for both.
    EXPECT_EQ(SeatSide(4), 1);
    EXPECT_EQ(SeatSide(East), 2);
    EXPECT_EQ(PrevSuit(0), 3);
    EXPECT_EQ(PrevSuit(4), 3);
}

TEST(Bridge, SeatFromText) {
    struct Case { const char* text; int seat; };
    // Only upper-case names, full names and digits are read: "e", "n" and "x" all fall back to 0,
    // North, like the empty text.
    for (auto c : std::vector<Case>{{"", 0}, {"n", 0}, {"e", 0}, {"South", 2}, {"3", 3},
                                    {"East", 1}, {"W", 3}, {"x", 0}, {"1", 1}}) {
        EXPECT_EQ(SeatFromText(c.text), c.seat) << c.text;
    }
}

TEST(Bridge, StrainFromChar) {
    struct Case { const char* text; int strain; };
    // "t", "n" and "NT" all give 4, no trump, and the unknown "x" gives 5 just as the digit "5"
    // does.
    for (auto c : std::vector<Case>{{"t", 4}, {"x", 5}, {"C", 0}, {"d", 1}, {"2", 2}, {"S", 3},
                                    {"NT", 4}, {"n", 4}, {"4", 4}, {"5", 5}}) {
        EXPECT_EQ(StrainFromChar(c.text), c.strain) << c.text;
    }
}

TEST(Bridge, VulFromText) {
    struct Case { const char* text; int vul; };
    // Case does not matter but blanks do: "ew" gives 2, while "NS " with a trailing blank gives 0.
    for (auto c : std::vector<Case>{{"Both", 3}, {"all", 3}, {"N-S", 1}, {"E/W", 2}, {"Love", 0},
                                    {"-", 0}, {"", 0}, {"NS ", 0}, {"NS", 1}, {"ew", 2},
                                    {"None", 0}, {"Neither", 0}, {"E-W", 2}}) {
        EXPECT_EQ(VulFromText(c.text), c.vul) << '"' << c.text << '"';
    }
}

TEST(Bridge, SeatVulnerable) {
    EXPECT_FALSE(SeatVulnerable(VulNone, North));
    EXPECT_TRUE(SeatVulnerable(VulBoth, West));
    EXPECT_TRUE(SeatVulnerable(VulNS, South));
    EXPECT_FALSE(SeatVulnerable(VulNS, East));
    EXPECT_TRUE(SeatVulnerable(VulEW, West));
    EXPECT_FALSE(SeatVulnerable(VulEW, North));
}

TEST(Bridge, RankBitFromText) {
    struct Case { const char* text; std::optional<Holding> bit; };
    // Bit r stands for rank r, and ten is bit 10 whether written "10" or "T". The dash gives bit
    // 0, which HoldingToText never prints.
    for (auto c : std::vector<Case>{{"-", 1u}, {"2", 1u << 2}, {"9", 1u << 9}, {"10", 1u << 10},
                                    {"T", 1u << 10}, {"t", 1u << 10}, {"J", 1u << 11}, {"q", 1u << 12},
                                    {"K", 1u << 13}, {"A", 1u << 14}, {"a", 1u << 14}}) {
        EXPECT_EQ(RankBitFromText(c.text), c.bit) << c.text;
    }
    // Anything else is refused rather than turned into a huge shift.
    for (const char* bad : {"", "0", "1", "11", "99", "X", "AK", " ", "+", "10 "})
        EXPECT_EQ(RankBitFromText(bad), std::nullopt) << '"' << bad << '"';
}

TEST(Bridge, HoldingToTextAndRankValue) {
    EXPECT_EQ(HoldingToText((1u << 14) | (1u << 10) | (1u << 2)), "AT2");
    EXPECT_EQ(HoldingToText(0), "");
    EXPECT_EQ(HoldingToText(1), "");
    EXPECT_EQ(HoldingToText(0x7FFC), "AKQJT98765432");
    EXPECT_EQ(RankValue('T'), 10);
    EXPECT_EQ(RankValue('a'), 0);
    EXPECT_EQ(RankValue('1'), 0);
}

TEST(Bridge, DeckLetters) {
    // Letters run 'A' + 13 * suit + rank - 2: the heart two is 'A' + 26, '[', and the spade ace is
    // 'A' + 39 + 12, 't'.
    EXPECT_EQ(DeckLetter(club, 2), 'A');
    EXPECT_EQ(DeckLetter(spade, Ace), 't');
    EXPECT_EQ(DeckLetter(heart, 2), '[');
    EXPECT_EQ(DeckLetter(heart, 7), '`');
    EXPECT_EQ(DeckLetter(heart, 8), 'a');
    std::string honours;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= Ace; ++rank) {
            char c = DeckLetter(suit, rank);
            EXPECT_EQ(DeckLetterSuit(c), suit);
            EXPECT_EQ(DeckLetterRank(c), rank);
            if (IsHonourLetter(c)) honours += c;
        }
    EXPECT_EQ(honours, kHonourLetters);
    EXPECT_EQ(MakeCardCode(spade, Ace), (1u << 14) | 3u);
    EXPECT_EQ(CardSuit(MakeCardCode(heart, 5)), heart);
}

TEST(Bridge, DealTextFromArray) {
    std::array<std::array<Holding, 4>, 4> h{};
    // Each seat holds one whole suit: North spades, East hearts, South diamonds, West clubs.
    h[North][spade] = h[East][heart] = h[South][diamond] = h[West][club] = 0x7FFC;
    std::string t = DealTextFromArray(North, h);
    // 69 is "N:" plus four hands of 13 cards and 3 dots each, plus 3 blanks between the hands.
    // Each hand is written spades first.
    EXPECT_EQ(t.size(), 69u);
    EXPECT_EQ(t, "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432");
    std::string w = DealTextFromArray(West, h);
    // The text starts at the given seat and goes clockwise, so West's clubs come first and North's
    // spade ace follows.
    EXPECT_EQ(w.substr(0, 20), "W:...AKQJT98765432 A");
}

TEST(Bridge, AuctionComplete) {
    using L = std::vector<std::string>;
    // The first item names the dealer, and a list without it, as in the next case, is never
    // complete. "AP" and "*" end the auction at once.
    EXPECT_TRUE(AuctionComplete(L{"N", "1S", "P", "P", "P"}));
    EXPECT_FALSE(AuctionComplete(L{"1S", "P", "P", "P"}));
    EXPECT_TRUE(AuctionComplete(L{"N", "AP"}));
    EXPECT_TRUE(AuctionComplete(L{"N", "1C", "*"}));
    EXPECT_FALSE(AuctionComplete(L{"N", "1S", "P", "P", "X"}));
    EXPECT_FALSE(AuctionComplete(L{}));
}

TEST(Bridge, BeatsTrickWinner) {
    PlayState s;
    s.winningCard = MakeCardCode(heart, 10);
    s.winningSuit = heart;
    s.cardPlayed = MakeCardCode(heart, Queen);
    // The last argument is the trump strain: the club two beats the heart ten only when clubs are
    // trumps.
    EXPECT_TRUE(BeatsTrickWinner(s, heart, NT));
    s.cardPlayed = MakeCardCode(heart, 9);
    EXPECT_FALSE(BeatsTrickWinner(s, heart, NT));
    s.cardPlayed = MakeCardCode(club, 2);  // ruff
    EXPECT_TRUE(BeatsTrickWinner(s, club, club));
    EXPECT_FALSE(BeatsTrickWinner(s, club, spade));  // discard
}

TEST(Bridge, TextHelpers) {
    EXPECT_EQ(ZeroPadInt(7, 3), "007");
    // Padding never cuts a wider number. An empty pattern leaves the text as it is, and StrIndex
    // ignores case.
    EXPECT_EQ(ZeroPadInt(1234, 2), "1234");
    EXPECT_EQ(ReplaceAll("a[b[c", "[", "[["), "a[[b[[c");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(StrIndex("n", std::vector<std::string>{"N", "E"}), 0);
    EXPECT_EQ(StrIndex("S", std::vector<std::string>{"N", "E"}), -1);
}

}  // namespace
}  // namespace vm
