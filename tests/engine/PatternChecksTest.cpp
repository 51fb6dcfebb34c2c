#include "engine/PatternChecks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vm {
namespace {

std::string Pattern(const std::map<int, std::string>& fields) {
    std::string out;
    for (int i = 0; i < kPatternFieldCount; ++i) {
        if (i > 0) out += ',';
        auto it = fields.find(i);
        out += it != fields.end() ? it->second : std::string(DefaultPatternField(i));
    }
    return out;
}

HandConditions Loaded(std::vector<std::string> patterns) {
    HandConditions h;
    h.UsesPatterns = true;
    h.PatternStrings = std::move(patterns);
    Diagnostics messages;
    EXPECT_TRUE(LoadHandPatterns(h, "x", messages));
    return h;
}

HandConditions Cards(std::array<std::string, 4> texts) {
    HandConditions h;
    h.UseCardsText = std::move(texts);
    Diagnostics messages;
    EXPECT_TRUE(LoadHandPatterns(h, "x", messages));
    return h;
}

SeatConditions DefaultHands() {
    SeatConditions hands;
    for (auto& h : hands) h = Loaded({std::string(DefaultPattern)});
    return hands;
}

std::vector<std::string> Texts(const Diagnostics& messages) {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

TEST(PatternChecks, PatternCardCountsTooFew) {
    HandConditions h = Loaded({Pattern({{13, "0-2"}, {14, "0-2"}, {15, "0-2"}, {16, "0-6"}})});
    Diagnostics messages;
    EXPECT_FALSE(CheckPatternCardCounts(h, "North", messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].key, "sb_toofewdealt");
    EXPECT_EQ(messages[0].text, "Too few cards dealt to North, pattern 1");
}

TEST(PatternChecks, PatternCardCountsTooMany) {
    HandConditions h = Loaded({std::string(DefaultPattern), Pattern({{16, "7-13"}, {15, "7-13"}})});
    Diagnostics messages;
    EXPECT_FALSE(CheckPatternCardCounts(h, "East", messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Too many cards dealt to East, pattern 2"}));
    EXPECT_EQ(messages[0].key, "sb_toomanydealt");
    EXPECT_EQ(messages[0].args, (std::vector<std::string>{"East", "2"}));
}

TEST(PatternChecks, PatternCardCountsTightenAndCollectBounds) {
    HandConditions h = Loaded({Pattern({{13, "5-13"}, {2, "12-14"}}), Pattern({{2, "3-5"}, {16, "1-3"}}),
                               // Excluded patterns take no part, however impossible.
                               Pattern({{0, "1"}, {13, "13"}, {14, "13"}, {2, "30-40"}})});
    Diagnostics messages;
    EXPECT_TRUE(CheckPatternCardCounts(h, "South", messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(h.Patterns[0].SuitLengths,
              (std::array<std::array<int, 2>, 4>{{{5, 13}, {0, 8}, {0, 8}, {0, 8}}}));
    EXPECT_EQ(h.MinHCP, 3);
    EXPECT_EQ(h.MaxHCP, 14);
    EXPECT_EQ(h.MinLength, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(h.MaxLength, (std::array<int, 4>{13, 12, 12, 8}));
    EXPECT_EQ(h.Patterns[2].SuitLengths[club][0], 13) << "Excluded records are not tightened";
}

TEST(PatternChecks, PatternCardCountsWithoutIncludedPatterns) {
    HandConditions h = Loaded({Pattern({{0, "1"}})});
    Diagnostics messages;
    EXPECT_TRUE(CheckPatternCardCounts(h, "West", messages));
    EXPECT_EQ(h.MinLength, (std::array<int, 4>{13, 13, 13, 13}));
    EXPECT_EQ(h.MaxLength, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(h.MinHCP, 40);
    EXPECT_EQ(h.MaxHCP, 0);
}

TEST(PatternChecks, UseCardsNeedThirteen) {
    HandConditions twelve = Cards({"AKQ", "AKQ", "AKQ", "AKQ"});
    HandConditions thirteen = Cards({"AKQ", "AKQ", "AKQ", "AKQ2"});
    Diagnostics messages;
    EXPECT_FALSE(CheckPatternCardCounts(twelve, "North", messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"North must have exactly 13 cards."}));
    EXPECT_EQ(messages[0].key, "sb_need13");
    messages.clear();
    EXPECT_TRUE(CheckPatternCardCounts(thirteen, "North", messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(HasThirteenFixedCards(twelve));
    EXPECT_TRUE(HasThirteenFixedCards(thirteen));
    // A repeated or illegal letter is no card; a typed "-" is a void.
    EXPECT_FALSE(HasThirteenFixedCards(Cards({"AKQ", "AKQ", "AKQ", "AKQQ"})));
    EXPECT_TRUE(HasThirteenFixedCards(Cards({"AKQJT98765432", "-", "", "-"})));
    EXPECT_FALSE(HasThirteenFixedCards(Cards({"AKQJT9876543", "-", "", "X"})));
}

TEST(PatternChecks, SuitTotals) {
    SeatConditions hands = DefaultHands();
    PatternCheckTexts texts;
    Diagnostics messages;
    EXPECT_TRUE(CheckSuitTotals(hands, texts, messages));
    EXPECT_TRUE(messages.empty());

    for (auto& h : hands) h = Loaded({Pattern({{16, "0-3"}})});
    EXPECT_FALSE(CheckSuitTotals(hands, texts, messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Too few Spades dealt"}));
    EXPECT_EQ(messages[0].key, "sb_toofewfixed");

    messages.clear();
    for (auto& h : hands) h = Loaded({Pattern({{13, "4-6"}, {14, "4-6"}})});
    EXPECT_FALSE(CheckSuitTotals(hands, texts, messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Too many Clubs dealt", "Too many Diamonds dealt"}));
    EXPECT_EQ(messages[1].key, "sb_toomanyfixed");
}

TEST(PatternChecks, SuitTotalsExamineEveryHand) {
    SeatConditions hands = DefaultHands();
    hands[East] = Cards({"AKQ", "", "", ""});
    hands[West] = Loaded({Pattern({{13, "0-2"}, {14, "0-2"}, {15, "0-2"}, {16, "0-6"}})});
    PatternCheckTexts texts;
    texts.seatNames = {"Nord", "Est", "Sud", "Ouest"};
    Diagnostics messages;
    EXPECT_FALSE(CheckSuitTotals(hands, texts, messages));
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Est must have exactly 13 cards.");
    EXPECT_EQ(messages[1].text, "Too few cards dealt to Ouest, pattern 1");
}

TEST(PatternChecks, DuplicateCards) {
    SeatConditions hands = DefaultHands();
    PatternCheckTexts texts;
    Diagnostics messages;
    hands[North] = Cards({"2345", "2345", "2345", "A"});
    hands[South] = Loaded({Pattern({{24, "A"}})});
    EXPECT_FALSE(CheckDuplicateCards(hands, texts, messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Spades : Same card dealt to two hands"}));
    EXPECT_EQ(messages[0].key, "sb_duplicatefound");

    messages.clear();
    hands[South] = Loaded({Pattern({{24, "K"}, {23, "a"}})});
    EXPECT_TRUE(CheckDuplicateCards(hands, texts, messages));
    EXPECT_TRUE(messages.empty());

    // Once per hand that repeats a card of the suit.
    hands[East] = Cards({"2", "", "", ""});
    hands[West] = Cards({"32", "", "", ""});
    EXPECT_FALSE(CheckDuplicateCards(hands, texts, messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Clubs : Same card dealt to two hands",
                                                         "Clubs : Same card dealt to two hands"}));
}

TEST(PatternChecks, AlwaysCards) {
    SeatConditions hands = DefaultHands();
    PatternCheckTexts texts;
    Diagnostics messages;
    // North demands the spade ace in one pattern; South in every pattern.
    hands[North] = Loaded({Pattern({{24, "A"}}), Pattern({{23, "K"}})});
    hands[South] = Loaded({Pattern({{24, "A"}, {2, "10+"}})});
    EXPECT_FALSE(CheckAlwaysCards(hands, texts, messages));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"\u2660A can not be dealt to both North and South."}));
    EXPECT_EQ(messages[0].key, "sb_maybedups");

    messages.clear();
    hands[South] = Loaded({Pattern({{24, "A"}}), std::string(DefaultPattern)});
    EXPECT_TRUE(CheckAlwaysCards(hands, texts, messages));
    EXPECT_TRUE(messages.empty());
}

TEST(PatternChecks, CardText) {
    EXPECT_EQ(CardText(DeckLetter(club, 2)), "\u26632");
    EXPECT_EQ(CardText(DeckLetter(heart, Ten)), "\u2665T");
    EXPECT_EQ(CardText(DeckLetter(diamond, Queen)), "\u2666Q");
}

}  // namespace
}  // namespace vm
