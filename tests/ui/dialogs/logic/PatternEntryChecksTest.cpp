/*
 * Tests the pure entry checks of the pattern dialog and the message builders they share. Each
 * check returns an ok flag, a Diagnostic (key, args and text) and the text the entry should show.
 * The tables show that a failing entry keeps what was typed rather than being reset.
 * NormaliseSuitText turns typed cards into an ace-down string holding each rank once, and CardExit
 * applies it to one entry and takes its cards out of a partner entry. Most cases run as gtest
 * value-parameterised tables, one row per case.
 */
#include "ui/dialogs/logic/PatternEntryChecks.h"

#include <gtest/gtest.h>

#include "engine/Patterns.h"

namespace vm {
namespace {

// One row of the range tables; field is a pf index and picks the allowed bounds, e.g. 0..37 for
// pf::HCP, 0..13 for pf::Lengths + 3, 0..4 for pf::Aces and 0..5 for pf::KeyCards.
struct RangeCase {
    const char* text;
    int field;
    bool ok;
    const char* message;  // "" when the check passes
    const char* shown;    // what the entry shows afterwards
};

class RangeExitTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeExitTest, AcceptsOrResetsWithTheMessage) {
    const RangeCase& c = GetParam();
    // RangeExit takes whole numbers only, so "12.5" for pf::TotalPoints is reported as an illegal
    // range, not as out of bounds.
    const EntryCheckResult r = RangeExit(c.text, c.field);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.message.text, c.message);
    EXPECT_EQ(r.text, c.shown);
}

// Accepted forms are "N", "N+" and "N-M"; the bounds are checked before the order of the ends, so
// "40-30" names the bounds while "17-15" names the ends, and "5-" or "" is illegal.
INSTANTIATE_TEST_SUITE_P(
    Table, RangeExitTest,
    ::testing::Values(RangeCase{"12+", pf::HCP, true, "", "12+"},
                      RangeCase{"15-17", pf::HCP, true, "", "15-17"},
                      RangeCase{"0-37", pf::HCP, true, "", "0-37"},
                      RangeCase{"37", pf::HCP, true, "", "37"},
                      RangeCase{"30-40", pf::HCP, false, "Values must be between 0 and 37", "30-40"},
                      RangeCase{"38+", pf::HCP, false, "Values must be between 0 and 37", "38+"},
                      RangeCase{"17-15", pf::HCP, false, "The low end 17 is above the high end 15", "17-15"},
                      RangeCase{"25-10", pf::HCP, false, "The low end 25 is above the high end 10", "25-10"},
                      RangeCase{"40-30", pf::HCP, false, "Values must be between 0 and 37", "40-30"},
                      RangeCase{"abc", pf::HCP, false, "Illegal range", "abc"},
                      RangeCase{"", pf::HCP, false, "Illegal range", ""},
                      RangeCase{"5-", pf::HCP, false, "Illegal range", "5-"},
                      RangeCase{"5+", pf::Lengths + 3, true, "", "5+"},
                      RangeCase{"14", pf::Lengths, false, "Values must be between 0 and 13", "14"},
                      RangeCase{"3+", pf::Aces, true, "", "3+"},
                      RangeCase{"5", pf::Aces, false, "Values must be between 0 and 4", "5"},
                      RangeCase{"2-6", pf::KeyCards, false, "Values must be between 0 and 5", "2-6"},
                      RangeCase{"20-25", pf::TotalPoints, true, "", "20-25"},
                      RangeCase{"12.5", pf::TotalPoints, false, "Illegal range", "12.5"},
                      RangeCase{"13", pf::Controls, false, "Values must be between 0 and 12", "13"}));

// Reuses RangeCase for the decimal fields LTC and KnR, where ends such as "6.5" are legal.
class RealExitTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RealExitTest, AcceptsOrResetsWithTheMessage) {
    const RangeCase& c = GetParam();
    const EntryCheckResult r = RealExit(c.text, c.field);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.message.text, c.message);
    EXPECT_EQ(r.text, c.shown);
}

// LTC allows 0..12 and KnR 0..40; "13-7.5" again shows bounds before order, and a non-number on
// either side of the dash makes the range illegal.
INSTANTIATE_TEST_SUITE_P(
    Table, RealExitTest,
    ::testing::Values(RangeCase{"7+", pf::LTC, true, "", "7+"},
                      RangeCase{"6.5-8", pf::LTC, true, "", "6.5-8"},
                      RangeCase{"12", pf::LTC, true, "", "12"},
                      RangeCase{"12.5", pf::LTC, false, "Values must be between 0 and 12", "12.5"},
                      RangeCase{"9-7.5", pf::LTC, false, "The low end 9 is above the high end 7.5", "9-7.5"},
                      RangeCase{"13-7.5", pf::LTC, false, "Values must be between 0 and 12", "13-7.5"},
                      RangeCase{"x", pf::LTC, false, "Illegal range", "x"},
                      RangeCase{"x-5", pf::LTC, false, "Illegal range", "x-5"},
                      RangeCase{"5-x", pf::LTC, false, "Illegal range", "5-x"},
                      RangeCase{"10.5-14", pf::KnR, true, "", "10.5-14"},
                      RangeCase{"35-45", pf::KnR, false, "Values must be between 0 and 40", "35-45"}));

// A negative low bound turns the "between" message into the illegal-range one, with its own key,
// instead of naming -99.
TEST(BetweenMsgTest, NamesBothBoundsOrCallsTheRangeIllegal) {
    EXPECT_EQ(BetweenMsg(0, 37).text, "Values must be between 0 and 37");
    EXPECT_EQ(BetweenMsg(0, 37).key, "sb_between");
    EXPECT_EQ(BetweenMsg(-99, 37).text, "Illegal range");
    EXPECT_EQ(BetweenMsg(-99, 37).key, "sb_illegalrange");
}

// Covers both checks with a case absent from the tables, "12-" with no high end, and asserts only
// that r.text still equals the typed text.
TEST(RangeExitTest, FailingEntriesKeepWhatWasTyped) {
    for (const char* typed : {"30-40", "abc", "12-", "38+"}) {
        const EntryCheckResult r = RangeExit(typed, pf::HCP);
        EXPECT_FALSE(r.ok) << typed;
        EXPECT_EQ(r.text, typed);
    }
    EXPECT_EQ(RealExit("13-14", pf::LTC).text, "13-14");
}

// For entries that are not tied to a pf field; the expected shown text is the typed text itself.
struct TextCase {
    const char* text;
    bool ok;
    const char* message;
};

class HonorExitTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(HonorExitTest, AcceptsCOfTheTopN) {
    const TextCase& c = GetParam();
    // By the table, an empty entry passes, as does a two-digit entry whose first digit is not
    // above the second ("23", "55"); "32", "61", a single digit and non-digits fail, and the
    // message appends the text as typed.
    const EntryCheckResult r = HonorExit(c.text);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.message.text, c.message);
    EXPECT_EQ(r.text, c.text);  // a failing entry keeps what was typed
}

INSTANTIATE_TEST_SUITE_P(Table, HonorExitTest,
                         ::testing::Values(TextCase{"", true, ""}, TextCase{"23", true, ""}, TextCase{"35", true, ""},
                                           TextCase{"11", true, ""}, TextCase{"55", true, ""},
                                           TextCase{"32", false, "Invalid Honor requirement: 32"},
                                           TextCase{"60", false, "Invalid Honor requirement: 60"},
                                           TextCase{"61", false, "Invalid Honor requirement: 61"},
                                           TextCase{"9", false, "Invalid Honor requirement: 9"},
                                           TextCase{"-", false, "Invalid Honor requirement: -"},
                                           TextCase{"2x", false, "Invalid Honor requirement: 2x"}));

class TwoSuitExitTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TwoSuitExitTest, AcceptsLowUpToTwentyAndOrderedBounds) {
    const TextCase& c = GetParam();
    // By the table, an empty entry passes, as does one number up to 20 or a range whose low end is
    // at most 20 and not above its high end ("10-25", "8-8"); "21", "8-6", "-5" and a missing or
    // non-numeric end fail.
    const EntryCheckResult r = TwoSuitExit(c.text);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.message.text, c.message);
    EXPECT_EQ(r.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, TwoSuitExitTest,
                         ::testing::Values(TextCase{"", true, ""}, TextCase{"10-25", true, ""},
                                           TextCase{"20", true, ""}, TextCase{"8-8", true, ""},
                                           TextCase{"21", false, "Invalid combined HCP: 21"},
                                           TextCase{"-5", false, "Invalid combined HCP: -5"},
                                           TextCase{"8-6", false, "Invalid combined HCP: 8-6"},
                                           TextCase{"8-", false, "Invalid combined HCP: 8-"},
                                           TextCase{"x-9", false, "Invalid combined HCP: x-9"},
                                           TextCase{"abc", false, "Invalid combined HCP: abc"}));

TEST(LowAboveHighMsgTest, NamesBothEndsAsTyped) {
    // The ends are passed as strings, so they are printed exactly as typed (e.g. "7.5") and kept
    // in args in low, high order.
    const Diagnostic d = LowAboveHighMsg("25", "10");
    EXPECT_EQ(d.key, "sb_lowabovehigh");
    EXPECT_EQ(d.args, (std::vector<std::string>{"25", "10"}));
    EXPECT_EQ(d.text, "The low end 25 is above the high end 10");
}

// The ten is printed "10": typed so, it is the card T, whether typed at
// once or key by key.
TEST(NormaliseSuitTextTest, TheTenTypedAsTenIsT) {
    // typing marks text still being entered: a trailing "1" is then kept because a "0" may follow,
    // while a "1" anywhere else, or with typing false, is dropped and reported.
    struct Case {
        const char* typed;
        bool typing;
        const char* text;
        std::vector<std::string> bad;  // the characters reported
    };
    const Case cases[] = {
        {"AK10", false, "AKT", {}},
        {"ak10", true, "AKT", {}},
        {"10", false, "T", {}},
        {"10 9", false, "T9", {" "}},
        {"AK1", true, "AK1", {}},  // the "0" may follow
        {"AK1", false, "AK", {"1"}},
        {"A1K", true, "AK", {"1"}},
        {"1", true, "1", {}},
        {"AKQJ9876543210", false, "AKQJT98765432", {}},
    };
    for (const Case& c : cases) {
        const SuitTextResult r = NormaliseSuitText(c.typed, c.typing);
        EXPECT_EQ(r.text, c.text) << c.typed;
        std::vector<std::string> bad;
        // Every report here must be sb_badcard; its first arg, the rejected character, is gathered
        // so the order of reports is compared too.
        for (const Diagnostic& d : r.messages) {
            EXPECT_EQ(d.key, "sb_badcard") << c.typed;
            bad.push_back(d.args.empty() ? "" : d.args.front());
        }
        EXPECT_EQ(bad, c.bad) << c.typed;
    }
}

TEST(NormaliseSuitTextTest, SortsFromTheAceDownEachRankOnce) {
    // Lower case is raised, "t" is the ten, a repeated rank appears once and is not reported, and
    // "-" clears the entry.
    EXPECT_EQ(NormaliseSuitText("akqj2k").text, "AKQJ2");
    EXPECT_EQ(NormaliseSuitText("t9A").text, "AT9");
    EXPECT_EQ(NormaliseSuitText("-").text, "");
    EXPECT_EQ(NormaliseSuitText("").text, "");
    EXPECT_TRUE(NormaliseSuitText("akqj2k").messages.empty());
}

TEST(NormaliseSuitTextTest, FourteenCharactersKeepTheCardsAndSayHowManyWereTyped) {
    // Fourteen characters with a repeated ace keep the thirteen distinct cards, and the sb_only13
    // message carries the typed count "14" as its arg.
    const SuitTextResult r = NormaliseSuitText("AKQJT98765432A");
    EXPECT_EQ(r.text, "AKQJT98765432");
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].key, "sb_only13");
    EXPECT_EQ(r.messages[0].text, "Only 13 cards allowed per suit!");
    EXPECT_EQ(r.messages[0].args, std::vector<std::string>{"14"});
}

TEST(NormaliseSuitTextTest, ReportsEachIllegalLetterAndDropsIt) {
    // The letter is reported upper-cased ("x" gives "X") and reports follow the order of typing.
    const SuitTextResult r = NormaliseSuitText("akx1");
    EXPECT_EQ(r.text, "AK");
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[0].text, "X is an Illegal Card");
    EXPECT_EQ(r.messages[1].text, "1 is an Illegal Card");
}

struct CardCase {
    const char* text;
    const char* partner;
    const char* shown;
    const char* partnerShown;
};

class CardExitTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardExitTest, NormalisesAndTakesTheCardsOutOfTheOtherEntry) {
    const CardCase& c = GetParam();
    // Only the cards of the normalised entry are taken out of the partner; the partner's other
    // characters stay as typed, so "jt9" minus "T" leaves "j9" in lower case, and "-" clears only
    // this entry.
    const CardCheckResult r = CardExit(c.text, c.partner);
    EXPECT_EQ(r.text, c.shown);
    EXPECT_EQ(r.partnerText, c.partnerShown);
}

INSTANTIATE_TEST_SUITE_P(Table, CardExitTest,
                         ::testing::Values(CardCase{"kqa", "A5", "AKQ", "5"}, CardCase{"kqa", "", "AKQ", ""},
                                           CardCase{"", "A5", "", "A5"}, CardCase{"t", "jt9", "T", "j9"},
                                           CardCase{"2", "a5", "2", "a5"}, CardCase{"-", "K", "", "K"}));

}  // namespace
}  // namespace vm
