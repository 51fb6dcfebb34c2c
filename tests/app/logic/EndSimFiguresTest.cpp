/*
 * Checks the end-of-run figures that ComputeEndSim builds from a run's counts, and the number
 * formatting they use.
 */
#include "app/logic/EndSimFigures.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(EndSimFigures, CompleteBiddingRun) {
    // 50 deals out of 400 random deals in 2.5 seconds.
    const EndSimFigures f = ComputeEndSim({1, 50, 50, 400.0, 2500, false}, RunTexts{});
    EXPECT_TRUE(f.complete);
    EXPECT_DOUBLE_EQ(f.seconds, 2.5);
    EXPECT_EQ(f.labelColour, kLabelBlack);
    EXPECT_EQ(f.filterText, "Frequency: 12.50000%");
    EXPECT_EQ(f.timeText, "Total time: 2.50 seconds");
    EXPECT_EQ(f.playTimeText, "Results per minute: 1,200 ");
}

TEST(EndSimFigures, OpeningLeadsReportTheGeneratedDeals) {
    // 123456.7 deals round to 123,457, and 200 results in 61 s give 200 × 60 / 61 ≈ 196.7, shown
    // as 197.
    const EndSimFigures f = ComputeEndSim({0, 200, 200, 123456.7, 61000, true}, RunTexts{});
    EXPECT_EQ(f.filterText, "From 123,457 deals");
    EXPECT_EQ(f.timeText, "Total time: 61.00 seconds");
    EXPECT_EQ(f.playTimeText, "Results per minute: 197 ");
    EXPECT_EQ(f.labelColour, kLabelYellow);
}

TEST(EndSimFigures, StoppedRunHasNoRate) {
    // Only 7 of the 50 results were made, so no rate is given. The frequency is 7 / 90, and 1234
    // ms shows as 1.23 s.
    const EndSimFigures f = ComputeEndSim({1, 7, 50, 90.0, 1234, false}, RunTexts{});
    EXPECT_FALSE(f.complete);
    EXPECT_EQ(f.filterText, "Frequency: 7.77778%");
    EXPECT_EQ(f.timeText, "Total time: 1.23 seconds");
    EXPECT_FALSE(f.playTimeText.has_value());
}

TEST(EndSimFigures, NothingGeneratedShowsOnlyTheTime) {
    // A run on deals read from a file generates nothing.
    const EndSimFigures f = ComputeEndSim({1, 30, 30, 0.0, 800, false}, RunTexts{});
    EXPECT_FALSE(f.filterText.has_value());
    EXPECT_FALSE(f.playTimeText.has_value());
    EXPECT_EQ(f.timeText, "Total time: 0.80 seconds");
}

TEST(EndSimFigures, AnInstantRunStillHasAFiniteRate) {
    // A time of zero counts as 0.0001 s, so 10 / 0.0001 × 60 = 6,000,000 a minute.
    const EndSimFigures f = ComputeEndSim({1, 10, 10, 10.0, 0, false}, RunTexts{});
    EXPECT_EQ(f.timeText, "Total time: 0.00 seconds");
    EXPECT_NEAR(f.seconds, 0.0001, 1e-9);
    EXPECT_EQ(f.playTimeText, "Results per minute: 6,000,000 ");
}

TEST(EndSimFigures, FormatNumberText) {
    EXPECT_EQ(FormatNumberText("x %.2n y", 1234.567), "x 1,234.57 y");
    EXPECT_EQ(FormatNumberText("no number", 1.0), "no number");
    // A "%." with no format after it is left as written.
    EXPECT_EQ(FormatNumberText("%.", 1.0), "%.");
}

}  // namespace
}  // namespace vm
