/*
 * Checks ContractScore and PointsToIMPs against hand-worked bridge scores. Contracts are read from
 * text by ContractFromText and scored from North-South's side, so the same result by East or West
 * has the opposite sign. The cases cover made, slam, doubled, redoubled and defeated contracts,
 * codes that score nothing, and every bound of IMPScale in both directions.
 */
#include "engine/Scoring.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace vm {
namespace {

// One scoring case: the contract text, the declaring seat, the tricks taken out of 13, the
// vulnerability of the declaring side and the expected score.
struct ScoreCase {
    const char* contract;  // read with ContractFromText
    int declarer;
    int tricks;
    bool vulnerable;
    int score;
};

// Each failure names the contract, declarer, tricks and vulnerability, since many cases share one
// call.
void ExpectScores(const std::vector<ScoreCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(ContractScore(ContractFromText(c.contract), c.declarer, c.tricks, c.vulnerable), c.score)
            << c.contract << " by " << c.declarer << ", " << c.tricks << " tricks, "
            << (c.vulnerable ? "vul" : "not vul");
    }
}

TEST(Scoring, MadeUndoubled) {
    // Trick values are added to a part-score bonus of 50, or a game bonus of 300 not vulnerable
    // and 500 vulnerable. For example, 1C making 7 is 20 + 50 = 70, and 3N vulnerable making 10 is
    // 100 + 30 + 500 = 630.
    ExpectScores({
        {"1C", North, 7, false, 70},     {"1C", North, 13, false, 190},  {"2S", South, 9, false, 140},
        {"1N", North, 7, true, 90},      {"2N", North, 8, false, 120},   {"3N", North, 9, false, 400},
        {"3N", North, 10, false, 430},   {"3N", North, 10, true, 630},   {"3N", East, 10, false, -430},
        {"3N", West, 10, true, -630},    {"4H", North, 10, true, 620},   {"5D", South, 11, false, 400},
        {"5C", North, 12, true, 620},    {"4S", North, 13, false, 510},  {"2H", North, 8, true, 110},
    });
}

TEST(Scoring, Slams) {
    // Slams add 500 or 750 for six and 1000 or 1500 for seven, so 6C not vulnerable making 12 is
    // 120 + 300 + 500 = 920.
    ExpectScores({
        {"6C", North, 12, false, 920},   {"6C", North, 13, true, 1390},  {"6N", South, 12, true, 1440},
        {"6S", East, 12, false, -980},   {"7N", North, 13, true, 2220},  {"7N", North, 13, false, 1520},
        {"7C", North, 13, false, 1440},  {"7H", West, 13, true, -2210},  {"6SX", North, 12, true, 1660},
        {"6SXX", North, 13, false, 1820}, {"7CX", North, 13, false, 1630}, {"7NXX", North, 13, true, 2980},
    });
}

TEST(Scoring, MadeDoubledAndRedoubled) {
    // Doubling doubles the trick values and adds 50, or 100 when redoubled. 2NX not vulnerable
    // making 8 is 140 trick points, which is a game, so it scores 140 + 300 + 50 = 490. Doubled
    // overtricks add 100 each not vulnerable and 200 vulnerable.
    ExpectScores({
        {"1NX", North, 7, false, 180},   {"1NX", North, 7, true, 180},   {"1NX", North, 8, false, 280},
        {"1NX", North, 8, true, 380},    {"2NX", North, 8, false, 490},  {"2NX", North, 8, true, 690},
        {"2CX", North, 8, false, 180},   {"2CXX", North, 8, false, 560}, {"1NXX", North, 7, false, 560},
        {"1NXX", North, 7, true, 760},   {"1NXX", North, 8, false, 760}, {"1NXX", North, 8, true, 1160},
        {"4SX", North, 10, false, 590},  {"4SX", North, 10, true, 790},  {"4SX", North, 11, true, 990},
        {"4SXX", North, 11, true, 1480}, {"4SXX", North, 11, false, 1080}, {"4SXX", East, 11, true, -1480},
    });
}

TEST(Scoring, Defeated) {
    // Penalties go against the declaring side, so East going down gives North-South a plus. 7NXX
    // vulnerable taking no tricks is 400 and then twelve times 600, 7600.
    ExpectScores({
        // undoubled
        {"4S", North, 9, false, -50},    {"4S", North, 9, true, -100},   {"4S", North, 6, false, -200},
        {"4S", North, 6, true, -400},    {"4S", East, 9, false, 50},     {"7N", North, 0, true, -1300},
        // doubled, not vulnerable: 100, 300, 500, 800, then 300 a trick
        {"4SX", North, 9, false, -100},  {"4SX", North, 8, false, -300}, {"4SX", North, 7, false, -500},
        {"4SX", North, 6, false, -800},  {"4SX", North, 5, false, -1100}, {"4SX", North, 4, false, -1400},
        // doubled, vulnerable: 200, 500, 800, then 300 a trick
        {"4SX", North, 9, true, -200},   {"4SX", North, 8, true, -500},  {"4SX", North, 7, true, -800},
        {"4SX", North, 6, true, -1100},  {"4SX", North, 5, true, -1400}, {"4SX", West, 8, true, 500},
        // redoubled: twice the doubled penalty
        {"4SXX", North, 9, false, -200}, {"4SXX", North, 8, false, -600}, {"4SXX", North, 7, false, -1000},
        {"4SXX", North, 6, false, -1600}, {"4SXX", North, 9, true, -400}, {"4SXX", North, 8, true, -1000},
        {"4SXX", North, 7, true, -1600}, {"4SXX", North, 6, true, -2200}, {"4SXX", East, 6, true, 2200},
        // the largest penalties there are
        {"7NXX", North, 0, true, -7600}, {"7NXX", North, 0, false, -7000},
    });
}

TEST(Scoring, NoContractScoresZero) {
    // Each of these codes scores 0 for either side at every trick count and vulnerability tried.
    for (int code : {0, 1, 2, 38, 74}) {
        for (int tricks : {0, 6, 7, 13}) {
            for (bool vul : {false, true}) {
                EXPECT_EQ(ContractScore(code, North, tricks, vul), 0) << code << " " << tricks;
                EXPECT_EQ(ContractScore(code, East, tricks, vul), 0) << code << " " << tricks;
            }
        }
    }
}

TEST(Scoring, IMPScaleBounds) {
    // At each bound the IMPs step up by one; one point below it they do not.
    for (int i = 0; i < 24; ++i) {
        // The table has at least 24 entries; the i-th is the fewest points worth i + 1 IMPs, and a
        // loss of the same size costs as many.
        const int bound = IMPScale[static_cast<std::size_t>(i)];
        EXPECT_EQ(PointsToIMPs(bound), i + 1) << bound;
        EXPECT_EQ(PointsToIMPs(bound - 1), i) << bound;
        EXPECT_EQ(PointsToIMPs(bound + 1), i + 1) << bound;
        EXPECT_EQ(PointsToIMPs(-bound), -(i + 1)) << bound;
        EXPECT_EQ(PointsToIMPs(-(bound - 1)), -i) << bound;
    }
}

TEST(Scoring, PointsToIMPs) {
    struct Case { int points, imps; };
    // 20 points earn the first IMP and 4000 reach the top of 24. Nothing beyond that, up to
    // INT_MAX or down to INT_MIN, gives more than 24 either way.
    for (auto c : std::vector<Case>{{0, 0},        {19, 0},        {20, 1},         {-50, -2},
                                    {430, 10},     {-430, -10},    {3999, 23},      {4000, 24},
                                    {-7600, -24},  {10580, 24},    {99998, 24},     {99999, 24},
                                    {INT_MAX, 24}, {INT_MIN, -24}}) {
        EXPECT_EQ(PointsToIMPs(c.points), c.imps) << c.points;
    }
}

// 4S making ten scores 420 against 170 for 2S with two overtricks, a difference of 250 points or 6
// IMPs. 4SX one down vulnerable is -200 against 620, a difference of -820 or -13 IMPs.
TEST(Scoring, IMPsOfScoreDifferences) {
    // Game made against a part-score in the other room, not vulnerable.
    EXPECT_EQ(PointsToIMPs(ContractScore(ContractFromText("4S"), North, 10, false) -
                           ContractScore(ContractFromText("2S"), North, 10, false)), 6);
    // Vulnerable game doubled and one down against the game made.
    EXPECT_EQ(PointsToIMPs(ContractScore(ContractFromText("4SX"), North, 9, true) -
                           ContractScore(ContractFromText("4S"), North, 10, true)), -13);
}

}  // namespace
}  // namespace vm
