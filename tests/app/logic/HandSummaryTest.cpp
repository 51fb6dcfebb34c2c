/*
 * Tests HandSummary, which turns a seat's HandConditions into a short text, or into a four-row
 * card grid when the hand is given as cards. The table-driven cases build pattern strings with
 * test::Pattern and compare only the text and the red flag. The single tests check what
 * HandSummary changes in the THands and HandConditions it is given, the optional checks chosen
 * through SummaryChecks, and the words taken from SummaryTexts.
 */
#include "app/logic/HandSummary.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "AppTestSupport.h"

namespace vm {
namespace {

using test::Pattern;

// One row of the table: name becomes the gtest parameter name, patterns are the seat's pattern
// strings, and red is the expected highlight flag.
struct SummaryCase {
    const char* name;
    std::vector<std::string> patterns;
    std::string definitionName;
    std::string text;
    bool red = false;
};

class HandSummaryTable : public ::testing::TestWithParam<SummaryCase> {};

// With UsesPatterns set the view is expected never to show cards, so only the text and the red
// flag vary from case to case.
TEST_P(HandSummaryTable, DescribesTheConditions) {
    const SummaryCase& c = GetParam();
    THands hand(East);
    hand.DefinitionName = c.definitionName;
    HandConditions cond;
    cond.UsesPatterns = true;
    cond.PatternStrings = c.patterns;
    Diagnostics messages;
    const HandSummaryView view = HandSummary(hand, cond, SummaryTexts{}, SummaryChecks{}, messages);
    EXPECT_FALSE(view.showsCards);
    EXPECT_EQ(view.text, c.text);
    EXPECT_EQ(view.red, c.red);
}

// DefaultPattern as a std::string; on its own it is expected to summarise as "Totally Random".
const std::string kDefault(DefaultPattern);

// Case names double as gtest parameter names through the lambda at the end, so each must be unique
// and use only letters, digits and underscores. The cases show these outcomes. A default pattern,
// or none at all, reads "Totally Random" whatever the definition name. A name other than "Default"
// replaces the detail. Several patterns give a count that includes the excluded ones. An excluded
// pattern is prefixed "Ex:" and shown red. Fields that are not numbers fall back to the field's
// default. A pattern string with too few fields still reads its leading fields.
INSTANTIATE_TEST_SUITE_P(
    Definitions, HandSummaryTable,
    ::testing::Values(
        SummaryCase{"DefaultOnly", {kDefault}, "", "Totally Random"},
        SummaryCase{"DefaultWithName", {kDefault}, "Strong NT", "Totally Random"},
        SummaryCase{"NoPatternAtAll", {}, "", "Totally Random"},
        SummaryCase{"Named", {Pattern({{2, "15-17"}})}, "Strong NT", "Strong NT"},
        SummaryCase{"DefaultNameIsNoName", {Pattern({{2, "15-17"}})}, "Default", "15-17 HCP"},
        SummaryCase{"ThreePatternsOneExcluded",
                    {Pattern({{2, "12+"}}), Pattern({{0, "1"}, {2, "0-5"}}), Pattern({{13, "5+"}})},
                    "",
                    "3 Patterns"},
        SummaryCase{"BalancedStrongNT", {Pattern({{2, "15-17"}, {33, "1"}, {34, "0"}})}, "", "15-17 HCP, Balanced"},
        SummaryCase{"BalancedWithAllowances", {Pattern({{33, "1"}, {34, "18"}})}, "", "Bal.  5422 OK, 5 Major OK"},
        SummaryCase{"BalancedSingletonHonour", {Pattern({{33, "1"}, {34, "4"}})}, "", "Bal.  sing. A,K,Q OK"},
        SummaryCase{"TrumpForDummy", {Pattern({{16, "5"}, {24, "AK"}, {11, "3"}, {12, "0"}})}, "", "(!S)5 +AK"},
        SummaryCase{"TrumpForDeclarer", {Pattern({{16, "5"}, {24, "AK"}, {11, "3"}, {12, "1"}})}, "", "{!S}5 +AK"},
        SummaryCase{"LengthRaisedByAlwaysCards", {Pattern({{16, "0-1"}, {24, "A"}})}, "", "!S1 +A"},
        SummaryCase{"OpenLength", {Pattern({{16, "5+"}})}, "", "!S5+"},
        SummaryCase{"HonoursNeverAndValues", {Pattern({{15, "4-5"}, {19, "21"}, {27, "K"}, {31, "1"}})}, "",
                    "!H4-5[21] -K v"},
        SummaryCase{"ExcludedInRed", {Pattern({{0, "1"}, {2, "0-11"}})}, "", "Ex: 0-11 HCP", true},
        SummaryCase{"DeclarerTotalPoints", {Pattern({{5, "20-25"}, {12, "1"}})}, "", "20-25 tp"},
        SummaryCase{"DummyTotalPoints", {Pattern({{5, "20-25"}})}, "", "20-25 TP"},
        SummaryCase{"RuleOf20", {Pattern({{1, "1"}})}, "", "Rule of 20"},
        SummaryCase{"RuleOf22WithPoints", {Pattern({{1, "2"}, {2, "10-12"}})}, "", "Rule of 22, 10-12 HCP"},
        SummaryCase{"EveryRange",
                    {Pattern({{3, "7"}, {4, "30+"}, {6, "10-12"}, {7, "3"}, {8, "1-2"}, {9, "0"}, {10, "5+"}})},
                    "",
                    "7 LTC, 30+ ZAR, 10-12 KR, 3 Key Cards, 1-2 Aces, 0 Kings, 5+ Ctrls"},
        SummaryCase{"Relations", {Pattern({{36, "1"}, {39, "2"}, {40, "3"}, {41, "4"}, {37, "5"}})}, "",
                    "!s>!h, !s<!d, !h>=!d, !h=!c, !d<=!c"},
        SummaryCase{"CombinedPoints", {Pattern({{46, "8-10"}})}, "", "!h&!c 8-10 HCP"},
        SummaryCase{"ExcludedThenRelations", {Pattern({{0, "1"}, {13, "3"}, {36, "1"}})}, "", "Ex: !C3, !s>!h",
                    true},
        // Values a hand-edited options file may hold: the field's default is used.
        SummaryCase{"AllowancesNotANumber", {Pattern({{2, "15-17"}, {33, "1"}, {34, "x"}})}, "",
                    "15-17 HCP, Balanced"},
        SummaryCase{"RelationNotANumber", {Pattern({{36, "?"}, {2, "12"}})}, "", "12 HCP"},
        SummaryCase{"TooFewFields", {"0,0,12-14,0-12"}, "", "12-14 HCP"},
        SummaryCase{"Empty", {""}, "", ""}),
    [](const ::testing::TestParamInfo<SummaryCase>& param) { return std::string(param.param.name); });

// UseCardsText holds spades in its last entry, as the holding check below shows. The grid reverses
// the order so that spades come first.
TEST(HandSummary, UseCardsHandShowsItsGridSpadesFirst) {
    THands hand(South);
    HandConditions cond;
    cond.UsesPatterns = false;
    cond.UseCardsText = {"5432", "KQ", "AJ3", "AKQ4"};
    Diagnostics messages;
    const HandSummaryView view = HandSummary(hand, cond, SummaryTexts{}, SummaryChecks{}, messages);
    EXPECT_TRUE(view.showsCards);
    EXPECT_EQ(view.cardRows, (std::array<std::string, 4>{"AKQ4", "AJ3", "KQ", "5432"}));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(hand.Suits[spade].Holding, SuitTextToMask("AKQ4"));  // the summary loaded the hand
}

// A single pattern that fixes a trump makes HandSummary set the hand's EvalTrump, which here
// becomes hearts, and the trump suit is shown in parentheses. A second call with another value in
// the same field puts EvalTrump back to NT, so each call overwrites the trump instead of keeping
// the earlier one.
TEST(HandSummary, SinglePatternSetsTheEvaluationTrump) {
    THands hand(North);
    hand.EvalTrump = NT;
    HandConditions cond;
    cond.UsesPatterns = true;
    cond.PatternStrings = {Pattern({{11, "2"}, {15, "5+"}})};
    Diagnostics messages;
    const auto view = HandSummary(hand, cond, SummaryTexts{}, SummaryChecks{}, messages);
    EXPECT_EQ(hand.EvalTrump, heart);
    EXPECT_EQ(view.text, "(!H)5+");
    cond.PatternStrings = {Pattern({{11, "9"}})};
    HandSummary(hand, cond, SummaryTexts{}, SummaryChecks{}, messages);
    EXPECT_EQ(hand.EvalTrump, NT);
}

// Besides building the text, HandSummary parses PatternStrings into Patterns and PatternCount. The
// second pattern's lower HCP bound shows that every string was parsed.
TEST(HandSummary, LoadsTheRecordsARunUses) {
    THands hand(West);
    HandConditions cond;
    cond.UsesPatterns = true;
    cond.PatternStrings = {Pattern({{2, "15-17"}}), Pattern({{2, "20-21"}})};
    Diagnostics messages;
    HandSummary(hand, cond, SummaryTexts{}, SummaryChecks{}, messages);
    ASSERT_EQ(cond.PatternCount, 2);
    EXPECT_EQ(cond.Patterns[1].HCPMin, 20);
}

// The card-count check runs only when SummaryChecks asks for it. A three-card hand passes silently
// at first and is reported once the check is on. The same Diagnostics is reused, so the second
// expectation relies on the first call having added nothing.
TEST(HandSummary, CardCountCheckOnlyWhenAsked) {
    THands hand(South);
    HandConditions cond;
    cond.UsesPatterns = false;
    cond.UseCardsText = {"", "", "", "AKQ"};
    SummaryChecks checks;
    checks.cardCounts = false;
    Diagnostics messages;
    HandSummary(hand, cond, SummaryTexts{}, checks, messages);
    EXPECT_TRUE(messages.empty());
    checks.cardCounts = true;
    HandSummary(hand, cond, SummaryTexts{}, checks, messages);
    EXPECT_FALSE(messages.empty());
}

// All four seats are summarised with patterns in use, but the inviteContracts callback is called
// for North only.
TEST(HandSummary, InviteCheckRunsForNorthOnly) {
    int calls = 0;
    SummaryChecks checks;
    checks.inviteContracts = [&](const HandConditions&, Diagnostics&) { ++calls; };
    for (int seat = North; seat <= West; ++seat) {
        THands hand(seat);
        HandConditions cond;
        cond.UsesPatterns = true;
        Diagnostics messages;
        HandSummary(hand, cond, SummaryTexts{}, checks, messages);
    }
    EXPECT_EQ(calls, 1);
}

// Only the words come from SummaryTexts. The ranges and "HCP" stay as they are, and the count is
// still placed before the translated plural.
TEST(HandSummary, TranslatedWords) {
    SummaryTexts texts;
    texts.totallyRandom = "Totalement au hasard";
    texts.patterns = "Modèles";
    texts.excluded = "Exc";
    THands hand(East);
    HandConditions cond;
    cond.UsesPatterns = true;
    cond.PatternStrings = {kDefault};
    Diagnostics messages;
    EXPECT_EQ(HandSummary(hand, cond, texts, SummaryChecks{}, messages).text, "Totalement au hasard");
    cond.PatternStrings = {kDefault, kDefault};
    EXPECT_EQ(HandSummary(hand, cond, texts, SummaryChecks{}, messages).text, "2 Modèles");
    cond.PatternStrings = {Pattern({{0, "1"}, {2, "0-11"}})};
    EXPECT_EQ(HandSummary(hand, cond, texts, SummaryChecks{}, messages).text, "Exc: 0-11 HCP");
}

}  // namespace
}  // namespace vm
