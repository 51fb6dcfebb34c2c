/*
 * Tests the free functions behind the hand definition dialog: the text of a hand's conditions,
 * whether a pattern list includes any hand, the checks on invitational contracts for North,
 * comparison with a named list in a library file, and the name the dialog keeps after filling,
 * saving or leaving a pattern. Patterns come from test::Pattern, which writes every field of the
 * default pattern separated by commas and swaps in only the fields it is given.
 */
#include "ui/dialogs/logic/HandDefinitionRules.h"

#include <gtest/gtest.h>
#include <map>

#include "support/TestData.h"
#include "support/PatternText.h"

namespace vm {
namespace {

using test::Pattern;

// The pattern with no field changed, used as the included pattern that sets no condition.
const std::string kDefault(DefaultPattern);

// Both lists are filled, so UsesPatterns alone picks the text. Cards mode ends every suit with a
// slash, so an empty suit shows as two slashes in a row. Pattern mode ends every pattern with a
// newline.
TEST(HandDefinitionRulesTest, ConditionsTextFollowsTheMode) {
    HandConditions hand;
    hand.UseCardsText = {"A", "KQ", "", "JT9"};
    hand.PatternStrings = {kDefault, kDefault};
    EXPECT_EQ(ConditionsText(hand), "A/KQ//JT9/");
    hand.UsesPatterns = true;
    EXPECT_EQ(ConditionsText(hand), kDefault + "\n" + kDefault + "\n");
}

// Setting the Kind field to "1" makes a pattern not count as included. One included pattern
// anywhere is enough, and an empty list has none.
TEST(HandDefinitionRulesTest, IncludedPatternIsOneWithKindZero) {
    EXPECT_TRUE(HasIncludedPattern({kDefault}));
    EXPECT_FALSE(HasIncludedPattern({Pattern({{pf::Kind, "1"}})}));
    EXPECT_TRUE(HasIncludedPattern({Pattern({{pf::Kind, "1"}}), kDefault}));
    EXPECT_FALSE(HasIncludedPattern({}));
}

// Expected result of one check, with the diagnostic texts in the order they are reported.
struct InviteCase {
    std::vector<std::string> patterns;
    bool ok;
    int count;
    bool hasContracts;
    std::vector<std::string> messages;
};

// Only included patterns are counted, so a contract pattern beside an excluded one without a
// contract passes with a count of one. A contract whose declarer is East fails. When a pattern
// with a contract is mixed with one without, both messages appear, the mixing rule first.
TEST(HandDefinitionRulesTest, InviteContractsOnAllOrNoneOfNorthsIncludedPatterns) {
    const std::string fourHearts = Pattern({{pf::Contract, "4HN"}});
    const std::string byEast = Pattern({{pf::Contract, "4HE"}});
    const std::string excludedWithout = Pattern({{pf::Kind, "1"}});
    const std::string mixed = "If one pattern defines an invitational contract, all patterns for that hand must.";
    const std::vector<InviteCase> cases{
        {{kDefault, kDefault}, true, 2, false, {}},
        {{fourHearts, fourHearts}, true, 2, true, {}},
        {{fourHearts, kDefault}, false, 2, true, {mixed}},
        {{fourHearts, excludedWithout}, true, 1, true, {}},
        {{byEast}, false, 1, true, {"Declarer must be North or South"}},
        {{byEast, kDefault}, false, 2, true, {mixed, "Declarer must be North or South"}},
    };
    for (const InviteCase& c : cases) {
        HandConditions north;
        north.UsesPatterns = true;
        north.PatternStrings = c.patterns;
        Diagnostics messages;
        // Each case gets its own Diagnostics, so messages never carry over from the previous case.
        const InviteContractsResult r = CheckInviteContracts(north, messages);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.NorthPatternCount, c.count);
        EXPECT_EQ(r.NorthHasContracts, c.hasContracts);
        std::vector<std::string> texts;
        for (const Diagnostic& d : messages) texts.push_back(d.text);
        EXPECT_EQ(texts, c.messages);
    }
}

// "Default" matches an empty list although it was never written to the library. A stored list
// matches only the same list in full, a prefix of it does not, and a missing name or a null
// library never matches.
TEST(HandDefinitionRulesTest, SamePatternComparesWithTheLibrary) {
    test::TempDir dir;
    tMyINIFile library(dir.path() / "Library.INI");
    const std::vector<std::string> two{kDefault, Pattern({{pf::HCP, "12+"}})};
    library.WriteList("Strong", two);
    EXPECT_TRUE(SamePattern("Default", {}, &library));
    EXPECT_TRUE(SamePattern("Strong", two, &library));
    EXPECT_FALSE(SamePattern("Strong", {kDefault}, &library));
    EXPECT_FALSE(SamePattern("Missing", two, &library));
    EXPECT_FALSE(SamePattern("Strong", two, nullptr));
}

TEST(HandDefinitionRulesTest, DefinitionNameRules) {
    const std::vector<std::string> onlyDefault{kDefault};
    const std::vector<std::string> strong{Pattern({{pf::HCP, "15-17"}})};
    // Showing a pattern.
    EXPECT_EQ(NameAfterFill("Default", strong, 0), "");
    EXPECT_EQ(NameAfterFill("Default", strong, 1), "Default");
    // A list that is only the default is renamed "Totally Random" whatever name it had.
    EXPECT_EQ(NameAfterFill("Mine", onlyDefault, 0), "Totally Random");
    EXPECT_EQ(NameAfterFill("Mine", strong, 0), "Mine");
    // Storing a pattern.
    EXPECT_EQ(NameAfterSave("Mine", onlyDefault, "x"), "Totally Random");
    // A name other than "Totally Random" is kept only when the saved text equals the list's
    // PatternText; otherwise it is cleared.
    EXPECT_EQ(NameAfterSave("Totally Random", strong, PatternText(strong)), "");
    EXPECT_EQ(NameAfterSave("Mine", strong, PatternText(strong)), "Mine");
    EXPECT_EQ(NameAfterSave("Mine", strong, PatternText(onlyDefault)), "");
    // Leaving a pattern.
    EXPECT_EQ(NameAfterExit("Totally Random", onlyDefault, nullptr), "Default");
    EXPECT_EQ(NameAfterExit("Default", onlyDefault, nullptr), "Default");
    EXPECT_EQ(NameAfterExit("Mine", strong, nullptr), "Mine");
}

}  // namespace
}  // namespace vm
