/*
 * Checks the rank text on card faces: spot cards print their number, honours take letters picked
 * by a language code, and ranks outside 2 to 14 print nothing.
 */
#include "engine/CardFaceLetters.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace vm {
namespace {

TEST(CardFaceLetters, SpotCardsAreDigitsAndTheTenIsTen) {
    EXPECT_EQ(CardFaceRank(2, "en"), "2");
    EXPECT_EQ(CardFaceRank(9, "de"), "9");
    EXPECT_EQ(CardFaceRank(10, "en"), "10");
    EXPECT_EQ(CardFaceRank(10, "fr"), "10");
}

TEST(CardFaceLetters, HonoursFollowTheLanguage) {
    struct Case { std::string_view code; std::string_view jack, queen, king, ace; };
    // Codes are matched without regard to case ("DE"). An empty or unknown code such as "xx" or
    // "cn" falls back to the English letters.
    const std::vector<Case> cases = {
        {"en", "J", "Q", "K", "A"}, {"de", "B", "D", "K", "A"},   {"fr", "V", "D", "R", "A"},
        {"it", "F", "D", "R", "A"}, {"nl", "B", "V", "H", "A"},   {"sv", "Kn", "D", "K", "E"},
        {"DE", "B", "D", "K", "A"}, {"cn", "J", "Q", "K", "A"},   {"", "J", "Q", "K", "A"},
        {"xx", "J", "Q", "K", "A"}, {"ru", "\u0412", "\u0414", "\u041A", "\u0422"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardFaceRank(11, c.code), c.jack) << c.code;
        EXPECT_EQ(CardFaceRank(12, c.code), c.queen) << c.code;
        EXPECT_EQ(CardFaceRank(13, c.code), c.king) << c.code;
        EXPECT_EQ(CardFaceRank(14, c.code), c.ace) << c.code;
    }
}

TEST(CardFaceLetters, RanksOutsideTheDeckShowNothing) {
    // Both ends are tried just outside the deck's ranks 2 to 14, with -1 for a negative rank.
    for (int rank : {-1, 0, 1, 15}) EXPECT_TRUE(CardFaceRank(rank, "en").empty()) << rank;
}

}  // namespace
}  // namespace vm
