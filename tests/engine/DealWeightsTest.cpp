#include "engine/DealWeights.h"

#include "engine/Bridge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace vm {
namespace {

DealerSetup AllPatterns() { return DealerSetup{}; }

// Number of 13-card hands with exactly h HCP, counted from the honours.
double HandsWithHcp(int hcp) {
    double n = 0;
    for (int mask = 0; mask < (1 << 16); ++mask) {
        int count = 0, points = 0;
        for (int i = 0; i < 16; ++i)
            if (mask >> i & 1) {
                ++count;
                points += i % 4 + 1;
            }
        if (points == hcp) n += Binomial(36, 13 - count);
    }
    return n;
}

TEST(DealWeights, Binomial) {
    EXPECT_EQ(Binomial(5, 7), 0.0);
    EXPECT_EQ(Binomial(13, 13), 1.0);
    EXPECT_EQ(Binomial(13, 0), 1.0);
    EXPECT_EQ(Binomial(-1, 0), 0.0);
    EXPECT_NEAR(Binomial(52, 13), 635013559600.0, 1.0);
    EXPECT_EQ(ExactBinomial(52, 13), 635013559600u);
    EXPECT_EQ(ExactBinomial(52, 26), 495918532948104u);
    EXPECT_EQ(ExactBinomial(5, 7), 0u);
    EXPECT_EQ(Factorials()[0], 1.0);
    EXPECT_EQ(Factorials()[5], 120.0);
}

TEST(DealWeights, HcpPercentIsTheRoundedExactDistribution) {
    EXPECT_EQ(kHCPPercent[0], 0.3639);
    EXPECT_EQ(kHCPPercent[4], 3.8454);
    EXPECT_EQ(kHCPPercent[10], 9.4051);
    EXPECT_EQ(kHCPPercent[20], 0.6435);
    EXPECT_EQ(kHCPPercent[30], 0.0002);
    EXPECT_EQ(kHCPPercent[31], 0.00005);
    for (int h = 32; h <= 37; ++h) EXPECT_EQ(kHCPPercent[h], 0.0);
    for (int h = 0; h <= 30; ++h) {
        const double exact = HandsWithHcp(h) * 100.0 / Binomial(52, 13);
        EXPECT_NEAR(kHCPPercent[h], std::round(exact * 10000) / 10000, 1e-9) << h;
    }
    EXPECT_NEAR(kHCPPercent[20] + kHCPPercent[21] + kHCPPercent[22], 1.2314, 1e-9);
}

TEST(DealWeights, DealSpaceFactor) {
    DealerSetup s = AllPatterns();
    EXPECT_NEAR(DealSpaceFactor(s), 1.0, 1e-9);
    s.seats[North].fixedCards = "t";
    EXPECT_NEAR(DealSpaceFactor(s), 4.0, 1e-9);
    // Two named cards to North: 1 in C(52,2)/C(13,2).
    s.seats[North].fixedCards = "ts";
    EXPECT_NEAR(DealSpaceFactor(s), Binomial(52, 2) / Binomial(13, 2), 1e-6);
    // A Use Cards hand is not part of the count: South's 13 cards are given.
    DealerSetup u = AllPatterns();
    u.seats[South].usesPatterns = false;
    u.seats[South].fixedCards = "ABCDEFGHIJKLM";
    EXPECT_NEAR(DealSpaceFactor(u), 1.0, 1e-9);
}

TEST(DealWeights, ShapeProbability) {
    DealerSetup s = AllPatterns();
    EXPECT_NEAR(ShapeProbability(s, North), 100.0, 1e-9);
    s.seats[North].minLength[spade] = 5;
    double exact = 0;
    for (int k = 5; k <= 13; ++k) exact += Binomial(13, k) * Binomial(39, 13 - k);
    EXPECT_NEAR(ShapeProbability(s, North), exact * 100 / Binomial(52, 13), 1e-9);
    // North holds two spades already: it needs 3 of 11 free spades among 11 cards.
    s.seats[North].fixedCards = "st";
    exact = 0;
    for (int k = 3; k <= 11; ++k) exact += Binomial(11, k) * Binomial(39, 11 - k);
    EXPECT_NEAR(ShapeProbability(s, North), exact * 100 / Binomial(50, 11), 1e-9);
}

TEST(DealWeights, PickTakesTheFirstKeyAboveTheValue) {
    TWeightedTable t;
    t.Add(3, 10);
    t.Add(0, 11);  // never added
    t.Add(2, 12);
    t.Add(5, 13);
    t.Finish();
    ASSERT_EQ(t.Size(), 3u);
    EXPECT_EQ(t.Total(), 10u);
    struct Case { std::uint64_t r, payload; };
    for (auto c : {Case{0, 10}, Case{2, 10}, Case{3, 12}, Case{4, 12}, Case{5, 13}, Case{9, 13}})
        EXPECT_EQ(t.Pick(c.r).payload, c.payload) << c.r;
}

TEST(DealWeights, DrawIsUnbiasedWhenTheTotalIsLarge) {
    // Total 3 * 2^61: "value mod total" would give the first entry half of
    // the draws instead of a third.
    TWeightedTable t;
    t.Add(UInt128(1) << 61, 1);
    t.Add(UInt128(1) << 62, 2);
    t.Finish();
    ASSERT_EQ(t.Total(), 3ull << 61);
    std::mt19937 gen(7);
    int first = 0;
    const int n = 30000;
    for (int i = 0; i < n; ++i) first += t.Draw(gen).payload == 1 ? 1 : 0;
    EXPECT_NEAR(first / double(n), 1.0 / 3, 0.015);
}

TEST(DealWeights, ExactKeysWhileTheTotalFits) {
    TWeightedTable t;
    for (int i = 1; i <= 5; ++i) t.Add(UInt128(i) * 1000003, i);
    t.Finish();
    EXPECT_EQ(t.Total(), 15u * 1000003);
    EXPECT_EQ(t.ExactWeight(2), UInt128(3) * 1000003);
}

TEST(DealWeights, KeysFitTheDrawWhateverTheTotal) {
    // Counted in thousands this total would still pass 63 bits; a key range
    // the draw cannot cover would make it redraw for ever.
    TWeightedTable t;
    t.Add(UInt128(1) << 72, 1);
    t.Add(UInt128(1) << 72, 2);
    t.Finish();
    ASSERT_EQ(t.Size(), 2u);
    ASSERT_LE(t.Total(), std::uint64_t(1) << 63);
    std::mt19937 gen(5);
    int first = 0;
    for (int i = 0; i < 4000; ++i) first += t.Draw(gen).payload == 1 ? 1 : 0;
    EXPECT_NEAR(first / 4000.0, 0.5, 0.04);
}

TEST(DealWeights, HonourTableForTwentyToTwentyTwo) {
    DealerSetup s = AllPatterns();
    TWeightedTable t;
    const TableWeights w = BuildHonourTable(s, North, 20, 22, t);
    ASSERT_FALSE(t.Empty());
    double expected = HandsWithHcp(20) + HandsWithHcp(21) + HandsWithHcp(22);
    EXPECT_NEAR(static_cast<double>(w.sum), expected, 0.5);
    EXPECT_NEAR(w.allWays, Binomial(52, 13), 1.0);
    EXPECT_EQ(t.Total(), static_cast<std::uint64_t>(w.sum));
    for (const WeightedEntry& e : t.Entries()) {
        const int hcp = HonourHCP(HonourPayloadText(e.payload));
        EXPECT_GE(hcp, 20);
        EXPECT_LE(hcp, 22);
    }
    // Depth-first order: the first holding is the first letters in order.
    EXPECT_EQ(HonourPayloadText(t.Entries().front().payload), "JKLMWXYZ");
}

TEST(DealWeights, HonourTableHoldsNoFurtherHonourWithItsTrueWeight) {
    DealerSetup s = AllPatterns();
    TWeightedTable t;
    const TableWeights w = BuildHonourTable(s, North, 0, 5, t);
    ASSERT_FALSE(t.Empty());
    EXPECT_EQ(HonourPayloadText(t.Entries().front().payload), "*");
    EXPECT_EQ(t.ExactWeight(0), UInt128(ExactBinomial(36, 13)));
    double expected = 0;
    for (int h = 0; h <= 5; ++h) expected += HandsWithHcp(h);
    EXPECT_NEAR(static_cast<double>(w.sum), expected, 0.5);
    // Above zero the holding without honours is not in the table.
    BuildHonourTable(s, North, 1, 5, t);
    EXPECT_NE(t.Entries().front().payload, 0u);
}

TEST(DealWeights, HonourTableLeavesOutHoldingsThatCannotFit) {
    // North has ten small cards fixed: at most three honours fit.
    DealerSetup s = AllPatterns();
    s.seats[North].fixedCards = "ABCDEFGHNOP[";
    s.seats[North].fixedCards.resize(10);
    TWeightedTable t;
    BuildHonourTable(s, North, 0, 37, t);
    for (std::size_t i = 0; i < t.Size(); ++i) {
        EXPECT_LE(HonourPayloadText(t.Entries()[i].payload).size(), 3u);
        EXPECT_GT(t.ExactWeight(i), 0u);
    }
    // Honours fixed elsewhere are not offered, and an unreachable range is empty.
    s.seats[South].fixedCards = "t";
    BuildHonourTable(s, North, 0, 37, t);
    for (const WeightedEntry& e : t.Entries())
        EXPECT_EQ(HonourPayloadText(e.payload).find('t'), std::string::npos);
    BuildHonourTable(s, North, 14, 37, t);
    EXPECT_TRUE(t.Empty());
}

TEST(DealWeights, ShapeTableForSevenSpadesAndSixHearts) {
    DealerSetup s = AllPatterns();
    s.seats[North].minLength[spade] = 7;
    s.seats[South].minLength[heart] = 6;
    TWeightedTable t;
    const TableWeights w = BuildShapeTable(s, North, South, t);
    ASSERT_FALSE(t.Empty());
    EXPECT_EQ(t.Total(), static_cast<std::uint64_t>(w.sum));  // still exact
    EXPECT_NEAR(w.allWays, Binomial(52, 13) * Binomial(39, 13), 1e9);
    for (std::size_t i = 0; i < t.Size(); ++i) {
        const std::string p = ShapePayloadText(t.Entries()[i].payload);
        ASSERT_EQ(p.size(), 8u);
        EXPECT_GE(ShapePayloadLength(t.Entries()[i].payload, 0), 7) << p;  // North's spades
        EXPECT_GE(ShapePayloadLength(t.Entries()[i].payload, 5), 6) << p;  // South's hearts
        int a = 0, b = 0;
        for (int k = 0; k < 4; ++k) {
            a += ShapePayloadLength(t.Entries()[i].payload, k);
            b += ShapePayloadLength(t.Entries()[i].payload, 4 + k);
            EXPECT_LE(ShapePayloadLength(t.Entries()[i].payload, k) +
                          ShapePayloadLength(t.Entries()[i].payload, 4 + k),
                      13);
        }
        EXPECT_EQ(a, 13);
        EXPECT_EQ(b, 13);
    }
    // A wide pair goes beyond 63 bits and is counted in thousands of ways.
    DealerSetup wide = AllPatterns();
    wide.seats[North].minLength[spade] = 5;
    const TableWeights ww = BuildShapeTable(wide, North, East, t);
    EXPECT_GT(ww.sum, UInt128(1) << 63);
    EXPECT_EQ(t.Total(), static_cast<std::uint64_t>((ww.sum + 500) / 1000));
    // Spades first, hearts, diamonds, clubs; lengths above 9 as letters.
    EXPECT_EQ(ShapePayloadText(0xD), "D0000000");
}

TEST(DealWeights, ShapeTableWithFixedCardsCountsFreeCardsOnly) {
    // North holds twelve spades and needs one more card; East holds no spade.
    DealerSetup s = AllPatterns();
    s.seats[North].fixedCards = "hijklmnopqrs";
    s.seats[East].maxLength[spade] = 0;
    TWeightedTable t;
    const TableWeights w = BuildShapeTable(s, North, East, t);
    // North takes the spade ace and East any 13 of 39 others, or North takes
    // one of 39 others and East 13 of the 38 left.
    EXPECT_EQ(w.sum, UInt128(ExactBinomial(39, 13)) + UInt128(39) * ExactBinomial(38, 13));
    EXPECT_NEAR(w.allWays, 40 * Binomial(39, 13), 1.0);
}

}  // namespace
}  // namespace vm
