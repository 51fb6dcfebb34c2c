/*
 * Tests the two steps that fill the contract detail table. ContractDetailIMPs turns two contracts
 * and a vulnerability code into a 14 by 14 table indexed first by B's tricks and then by A's, each
 * cell holding the IMPs of A's score minus B's. ContractDetailCells divides each cell by a deal
 * count and writes it with three decimals. A cell with no IMPs, and every cell when the count is
 * zero, becomes a single blank.
 */
#include "ui/dialogs/logic/ContractDetail.h"

#include <gtest/gtest.h>

#include "engine/Bridge.h"
#include "engine/Scoring.h"

namespace vm {
namespace {

// One comparison: contract codes with their declarers, and the vulnerability code passed to
// ContractDetailIMPs.
struct DetailCase {
    const char* name;
    DetailContract a, b;
    int vul;
    // Vulnerability of each declaring side, worked out by hand.
    bool aVulnerable, bVulnerable;
};

// The cases cover no trump, doubled and redoubled contracts, declarers on opposite sides, and a B
// side that holds only the pass code.
const DetailCase kCases[] = {
    {"4S N vs 3NT N, none", {MakeContractCode(4, spade, 0), North}, {MakeContractCode(3, NT, 0), North}, VulNone,
     false, false},
    {"4S N vs 3NT N, N-S", {MakeContractCode(4, spade, 0), North}, {MakeContractCode(3, NT, 0), North}, VulNS, true,
     true},
    {"4H S vs 5C N doubled, E-W", {MakeContractCode(4, heart, 0), South}, {MakeContractCode(5, club, 1), North}, VulEW,
     false, false},
    {"4S E vs 5H N doubled, N-S", {MakeContractCode(4, spade, 0), East}, {MakeContractCode(5, heart, 1), North}, VulNS,
     false, true},
    {"6NT W redoubled vs 3NT S, both", {MakeContractCode(6, NT, 2), West}, {MakeContractCode(3, NT, 0), South}, VulBoth,
     true, true},
    {"1C N vs no contract, E-W", {MakeContractCode(1, club, 0), North}, {kPassCode, North}, VulEW, false, false},
};

TEST(ContractDetail, EveryCellIsTheIMPsOfTheTwoScores) {
    for (const DetailCase& c : kCases) {
        const DetailIMPs imps = ContractDetailIMPs(c.a, c.b, c.vul);
        // B's tricks run in the outer loop and A's in the inner one, so the row is B's trick count
        // and the column is A's.
        for (int b = 0; b < 14; ++b)
            for (int a = 0; a < 14; ++a) {
                const int scoreA = ContractScore(c.a.code, c.a.declarer, a, c.aVulnerable);
                const int scoreB = ContractScore(c.b.code, c.b.declarer, b, c.bVulnerable);
                // Each cell is checked against scores computed separately for that pair of trick
                // counts, so a wrong index order shows up as a mismatch.
                ASSERT_EQ(imps[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)], PointsToIMPs(scoreA - scoreB))
                    << c.name << ": A " << a << " tricks, B " << b;
            }
    }
}

TEST(ContractDetail, GameAgainstThreeNoTrumpOverTwoHundredDeals) {
    const DetailIMPs imps =
        ContractDetailIMPs({MakeContractCode(4, spade, 0), North}, {MakeContractCode(3, NT, 0), North}, VulNone);
    const DetailCells cells = ContractDetailCells(imps, 200);
    // Ten tricks in four spades score 420 and nine in three no trump score 400, so A is 20 points
    // ahead: 1 IMP, and 1 / 200 = 0.005.
    EXPECT_EQ(imps[9][10], 1);  // 420 - 400
    EXPECT_EQ(cells[9][10], "0.005");
    // With nine tricks each, four spades goes one down for -50 while three no trump makes 400:
    // -450 points is -10 IMPs, and -10 / 200 = -0.050.
    EXPECT_EQ(imps[9][9], -10);  // -50 - 400
    EXPECT_EQ(cells[9][9], "-0.050");
    EXPECT_EQ(cells[13][13], " ");  // 510 against 520: below 20 points
    EXPECT_EQ(cells[0][0], "-0.010");  // -500 against -450: 50 points, 2 IMPs
}

TEST(ContractDetail, CellsFollowTheDealCount) {
    DetailIMPs imps{};
    imps[0][0] = 24;
    imps[0][1] = -3;
    imps[5][7] = 1;
    // With one deal each cell shows its IMPs unchanged, and a cell holding zero stays blank.
    const DetailCells one = ContractDetailCells(imps, 1);
    EXPECT_EQ(one[0][0], "24.000");
    EXPECT_EQ(one[0][1], "-3.000");
    EXPECT_EQ(one[1][1], " ");
    const DetailCells many = ContractDetailCells(imps, 3000);
    EXPECT_EQ(many[5][7], "0.000");  // a small share still differs from no IMPs
    // 24 / 3000 = 0.008 once rounded to three decimals.
    EXPECT_EQ(many[0][0], "0.008");
}

// The count is zero, so the cell holding 7 IMPs is blank like every other cell.
TEST(ContractDetail, NoDealsLeavesEveryCellBlank) {
    DetailIMPs imps{};
    imps[3][4] = 7;
    for (const auto& row : ContractDetailCells(imps, 0))
        for (const std::string& cell : row) EXPECT_EQ(cell, " ");
}

}  // namespace
}  // namespace vm
