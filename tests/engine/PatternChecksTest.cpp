/*
 * Exercises the consistency checks run on the hand conditions before dealing: per-seat card counts
 * of patterns and fixed cards, suit totals across the four seats, cards given to two hands, cards
 * demanded by two hands, and the helpers that format messages. Each test builds a Table from the
 * test support and loads patterns, given by field index, or fixed cards for each seat. It then
 * runs one check into a Diagnostics list and compares the return value with each message's key,
 * English text and args. Fields 13 to 16 are the club to spade lengths, field 2 is the HCP range,
 * and field 0 set to 1 marks an excluded pattern.
 */
#include "engine/PatternChecks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PatternTestSupport.h"

namespace vm {
namespace {

using test::Pattern;
using test::Table;
using test::Texts;

// The largest lengths add up to 2 + 2 + 2 + 6 = 12, one short of a hand, so the only pattern
// fails; the pattern number in the text counts from 1.
TEST(PatternChecks, PatternCardCountsTooFew) {
    Table t;
    t.LoadPatterns(North, {Pattern({{13, "0-2"}, {14, "0-2"}, {15, "0-2"}, {16, "0-6"}})});
    Diagnostics messages;
    EXPECT_FALSE(CheckPatternCardCounts(t.Of(North), "North", messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].key, "sb_toofewdealt");
    EXPECT_EQ(messages[0].text, "Too few cards dealt to North, pattern 1");
}

// The second pattern asks for at least 7 spades and 7 hearts, which is 14 cards. The default
// pattern before it passes, so exactly one message names pattern 2, and the seat name and number
// also come as args.
TEST(PatternChecks, PatternCardCountsTooMany) {
    Table t;
    t.LoadPatterns(East, {std::string(DefaultPattern), Pattern({{16, "7-13"}, {15, "7-13"}})});
    Diagnostics messages;
    EXPECT_FALSE(CheckPatternCardCounts(t.Of(East), "East", messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Too many cards dealt to East, pattern 2"}));
    EXPECT_EQ(messages[0].key, "sb_toomanydealt");
    EXPECT_EQ(messages[0].args, (std::vector<std::string>{"East", "2"}));
}

// Tightening lowers each suit's maximum to 13 minus the other suits' minimums: clubs 5+ leaves 13
// - 5 = 8 for every other suit. MaxLength then takes the widest value over included patterns:
// pattern 1 gives 13 and three 8s, pattern 2's spades 1-3 gives 13 - 1 = 12 for the other suits,
// so the result is 13, 12, 12, 8.
TEST(PatternChecks, PatternCardCountsTightenAndCollectBounds) {
    Table t;
    t.LoadPatterns(South, {Pattern({{13, "5-13"}, {2, "12-14"}}), Pattern({{2, "3-5"}, {16, "1-3"}}),
                           // Excluded patterns take no part, however impossible.
                           Pattern({{0, "1"}, {13, "13"}, {14, "13"}, {2, "30-40"}})});
    Diagnostics messages;
    EXPECT_TRUE(CheckPatternCardCounts(t.Of(South), "South", messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(t.Of(South).Patterns[0].SuitLengths,
              (std::array<std::array<int, 2>, 4>{{{5, 13}, {0, 8}, {0, 8}, {0, 8}}}));
    // HCP bounds are the lowest minimum and the highest maximum over included patterns: 3 comes
    // from pattern 2's 3-5 and 14 from pattern 1's 12-14.
    EXPECT_EQ(t.Of(South).MinHCP, 3);
    EXPECT_EQ(t.Of(South).MaxHCP, 14);
    // Pattern 2 leaves clubs at 0 and pattern 1 leaves the other three suits at 0, so every
    // minimum is 0.
    EXPECT_EQ(t.Of(South).MinLength, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(t.Of(South).MaxLength, (std::array<int, 4>{13, 12, 12, 8}));
    EXPECT_EQ(t.Of(South).Patterns[2].SuitLengths[club][0], 13) << "Excluded records are not tightened";
}

// Lengths far beyond a suit, as a damaged file may hold them: the sums of
// the other suits' bounds must not wrap around.
TEST(PatternChecks, PatternCardCountsWithHugeLengths) {
    struct Case { std::map<int, std::string> fields; const char* message; };
    for (const auto& c : std::vector<Case>{
             // Clubs step: m = 0 + 0 + 1 = 1, M = 13 + 13 + 13 capped to 13; min stays
             // 2147483647, max becomes 13 - 1 = 12; 12 + 13 > 12, 2147483647 + 1 >= 14.
             {{{13, "2147483647"}, {16, "1-13"}}, "Too many cards dealt to North, pattern 1"},
             // Clubs step: m = 2147483647 + 0 + 0 and M = 2147483647 + 13 + 13, both
             // capped to 13; max becomes 0; 0 + 13 > 12, 2147483647 + 13 >= 14.
             {{{13, "2147483647"}, {14, "2147483647"}}, "Too many cards dealt to North, pattern 1"},
             // Clubs step: m = 3 x 1000000000 capped to 13, M = 3 x 2147483647 capped to
             // 13; min 0, max 0; 0 + 13 > 12, 0 + 13 < 14. Diamonds step: m = 0 + 2 x
             // 1000000000 capped to 13; min 1000000000 + 13 >= 14.
             {{{14, "1000000000-2147483647"}, {15, "1000000000-2147483647"}, {16, "1000000000-2147483647"}},
              "Too many cards dealt to North, pattern 1"}}) {
        // A fresh table for each case keeps one case's tightened bounds from reaching the next.
        Table t;
        t.LoadPatterns(North, {Pattern(c.fields)});
        Diagnostics messages;
        EXPECT_FALSE(CheckPatternCardCounts(t.Of(North), "North", messages));
        EXPECT_EQ(Texts(messages), (std::vector<std::string>{c.message}));
    }
}

// With every pattern excluded, nothing widens the seat's bounds. They keep their starting values,
// with each minimum above each maximum, and the check still passes.
TEST(PatternChecks, PatternCardCountsWithoutIncludedPatterns) {
    Table t;
    t.LoadPatterns(West, {Pattern({{0, "1"}})});
    Diagnostics messages;
    EXPECT_TRUE(CheckPatternCardCounts(t.Of(West), "West", messages));
    EXPECT_EQ(t.Of(West).MinLength, (std::array<int, 4>{13, 13, 13, 13}));
    EXPECT_EQ(t.Of(West).MaxLength, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(t.Of(West).MinHCP, 40);
    EXPECT_EQ(t.Of(West).MaxHCP, 0);
}

// Fixed cards are counted here too: North's four suits of three make 12 cards, while South's extra
// 2 makes 13.
TEST(PatternChecks, UseCardsNeedThirteen) {
    Table t;
    t.LoadCards(North, {"AKQ", "AKQ", "AKQ", "AKQ"});
    t.LoadCards(South, {"AKQ", "AKQ", "AKQ", "AKQ2"});
    Diagnostics messages;
    EXPECT_FALSE(CheckPatternCardCounts(t.Of(North), "North", messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"North must have exactly 13 cards."}));
    EXPECT_EQ(messages[0].key, "sb_need13");
    messages.clear();
    EXPECT_TRUE(CheckPatternCardCounts(t.Of(South), "South", messages));
    EXPECT_TRUE(messages.empty());
}

// Counts distinct legal cards across the four suit texts; letters are read in either case.
TEST(PatternChecks, HasThirteenFixedCards) {
    struct Case { std::array<std::string, 4> texts; bool thirteen; };
    for (const auto& c : std::vector<Case>{{{"AKQ", "AKQ", "AKQ", "AKQ"}, false},
                                           {{"AKQ", "AKQ", "AKQ", "AKQ2"}, true},
                                           {{"akq", "akq", "akq", "akq2"}, true},
                                           // A repeated or illegal letter is no card; "-" is a void.
                                           {{"AKQ", "AKQ", "AKQ", "AKQQ"}, false},
                                           {{"AKQJT98765432", "-", "", "-"}, true},
                                           {{"AKQJT9876543", "-", "", "X"}, false}}) {
        // Only UseCardsText is set; the rest of the conditions keep their defaults.
        HandConditions h;
        h.UseCardsText = c.texts;
        EXPECT_EQ(HasThirteenFixedCards(h), c.thirteen) << c.texts[0] << " " << c.texts[3];
    }
}

TEST(PatternChecks, SuitTotals) {
    Table t;
    t.LoadDefaults();
    PatternCheckTexts texts;
    Diagnostics messages;
    EXPECT_TRUE(CheckSuitTotals(t.conditions, texts, messages));
    EXPECT_TRUE(messages.empty());

    // Four seats with at most 3 spades each allow at most 12 spades in all.
    for (int seat = 0; seat < 4; ++seat) t.LoadPatterns(seat, {Pattern({{16, "0-3"}})});
    EXPECT_FALSE(CheckSuitTotals(t.conditions, texts, messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Too few Spades dealt"}));
    EXPECT_EQ(messages[0].key, "sb_toofewfixed");

    messages.clear();
    // Each call replaces the seat's patterns, so the spade limit is gone. Four seats with at least
    // 4 clubs and 4 diamonds each need 16 of each suit, and clubs are reported first.
    for (int seat = 0; seat < 4; ++seat) t.LoadPatterns(seat, {Pattern({{13, "4-6"}, {14, "4-6"}})});
    EXPECT_FALSE(CheckSuitTotals(t.conditions, texts, messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Too many Clubs dealt", "Too many Diamonds dealt"}));
    EXPECT_EQ(messages[1].key, "sb_toomanyfixed");
}

// The per-hand checks run inside CheckSuitTotals in seat order. East's 3 fixed cards are therefore
// reported before West's pattern, which reaches only 12 cards, and seat names come from
// texts.seatNames.
TEST(PatternChecks, SuitTotalsExamineEveryHand) {
    Table t;
    t.LoadDefaults();
    t.LoadCards(East, {"AKQ", "", "", ""});
    t.LoadPatterns(West, {Pattern({{13, "0-2"}, {14, "0-2"}, {15, "0-2"}, {16, "0-6"}})});
    PatternCheckTexts texts;
    texts.seatNames = {"Nord", "Est", "Sud", "Ouest"};
    Diagnostics messages;
    EXPECT_FALSE(CheckSuitTotals(t.conditions, texts, messages));
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Est must have exactly 13 cards.");
    EXPECT_EQ(messages[1].text, "Too few cards dealt to Ouest, pattern 1");
}

TEST(PatternChecks, DuplicateCards) {
    Table t;
    t.LoadDefaults();
    PatternCheckTexts texts;
    Diagnostics messages;
    // LoadCards takes clubs, diamonds, hearts, spades in that order, so North holds the spade ace
    // that South's field 24 demands.
    t.LoadCards(North, {"2345", "2345", "2345", "A"});
    t.LoadPatterns(South, {Pattern({{24, "A"}})});
    EXPECT_FALSE(CheckDuplicateCards(t.conditions, texts, messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Spades : Same card dealt to two hands"}));
    EXPECT_EQ(messages[0].key, "sb_duplicatefound");
    // The card and the two hands that are given it come as values.
    EXPECT_EQ(messages[0].args, (std::vector<std::string>{"Spades", "\u2660A", "North", "South"}));

    messages.clear();
    // South now asks for the spade king and, in lower case, the heart ace; North holds neither,
    // since its hearts are 2345.
    t.LoadPatterns(South, {Pattern({{24, "K"}, {23, "a"}})});
    EXPECT_TRUE(CheckDuplicateCards(t.conditions, texts, messages));
    EXPECT_TRUE(messages.empty());

    // Once per hand that repeats a card of the suit.
    t.LoadCards(East, {"2", "", "", ""});
    // West repeats both the 2 and the 3 of North's clubs yet gets one message, which names the 2.
    t.LoadCards(West, {"32", "", "", ""});
    EXPECT_FALSE(CheckDuplicateCards(t.conditions, texts, messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Clubs : Same card dealt to two hands",
                                                         "Clubs : Same card dealt to two hands"}));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].args, (std::vector<std::string>{"Clubs", "\u26632", "North", "East"}));
    EXPECT_EQ(messages[1].args, (std::vector<std::string>{"Clubs", "\u26632", "North", "West"}));
}

TEST(PatternChecks, AlwaysCards) {
    Table t;
    t.LoadDefaults();
    PatternCheckTexts texts;
    Diagnostics messages;
    // North demands the spade ace in one pattern; South in every pattern.
    t.LoadPatterns(North, {Pattern({{24, "A"}}), Pattern({{23, "K"}})});
    t.LoadPatterns(South, {Pattern({{24, "A"}, {2, "10+"}})});
    EXPECT_FALSE(CheckAlwaysCards(t.conditions, texts, messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"\u2660A can not be dealt to both North and South."}));
    EXPECT_EQ(messages[0].key, "sb_maybedups");

    messages.clear();
    // With the default pattern available South need not hold the ace, so North and South no longer
    // both demand it and no message comes.
    t.LoadPatterns(South, {Pattern({{24, "A"}}), std::string(DefaultPattern)});
    EXPECT_TRUE(CheckAlwaysCards(t.conditions, texts, messages));
    EXPECT_TRUE(messages.empty());
}

// FillMessage places args in order into each %s or %d, whatever its letter. With too few args the
// later placeholders stay as written.
TEST(PatternChecks, MessagesCanBeFilledAgainInAnotherLanguage) {
    Table t;
    t.LoadPatterns(North, {Pattern({{13, "0-2"}, {14, "0-2"}, {15, "0-2"}, {16, "0-6"}})});
    Diagnostics messages;
    EXPECT_FALSE(CheckPatternCardCounts(t.Of(North), "Nord", messages));
    EXPECT_EQ(FillMessage("Zu wenig Karten an %s, Muster %d", messages[0].args), "Zu wenig Karten an Nord, Muster 1");
    EXPECT_EQ(FillMessage("%s / %d / %s", {"a"}), "a / %d / %s");
}

// The suit symbol comes first, then the rank letter, with T for the ten.
TEST(PatternChecks, CardText) {
    EXPECT_EQ(CardText(DeckLetter(club, 2)), "\u26632");
    EXPECT_EQ(CardText(DeckLetter(heart, Ten)), "\u2665T");
    EXPECT_EQ(CardText(DeckLetter(diamond, Queen)), "\u2666Q");
}

}  // namespace
}  // namespace vm
