/*
 * Tests CalcAllNorthPts, which evaluates North in the deal last loaded from the work database. It
 * takes the trump of the pattern that the deal's PatNo names, records the matched index, the HCP
 * and the total points, and sets the invite points only when a value is passed. The fixture gives
 * North two patterns and a fresh work database. storeDeal writes the single deal, with a PatNo
 * when one is given, commits it and loads it back into the hands. Without a database the call
 * fails and leaves North's trump as it was.
 */
#include "app/logic/NorthPoints.h"

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/logic/AppState.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

using test::Pattern;

// A work database holding one deal; North holds AKQ2 of spades, AK3 of hearts.
class NorthPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(state.SetDataFolder(data.path().string()));
        HandConditions& north = state.Conditions[North];
        north.UsesPatterns = true;
        north.PatternStrings = {Pattern({{2, "12+"}}), Pattern({{2, "18+"}, {11, "2"}})};
        Diagnostics diagnostics;
        ASSERT_TRUE(LoadHandPatterns(north, state.Hands[North], diagnostics));
        ASSERT_TRUE(state.RecreateWorkDatabase());
    }
    void storeDeal(const std::string& patNo) {
        TBridgeINI& db = *state.BridgeINI;
        TFillRecord& deal = db.CurrentDeal;
        const std::string deal1 = "N:AKQ2.AK3.432.432 JT98.QJT9.AKQ.AK 7654.8765.JT9.JT 3.42.8765.Q98765";
        // Tags are stored on CurrentDeal and reach the database only with WriteGameRow and Commit;
        // LoadDeal then reads the deal back so the hands hold it.
        ASSERT_TRUE(db.StoreTag("1", "Deal", deal, deal1));
        ASSERT_TRUE(db.StoreTag("1", "Board", deal, "1"));
        if (!patNo.empty()) {
            ASSERT_TRUE(db.StoreDataValue("1", "PatNo", patNo));
        }
        ASSERT_TRUE(db.WriteGameRow("1", deal, true));
        ASSERT_TRUE(db.Commit());
        ASSERT_TRUE(db.LoadDeal("1", deal, false, state.Hands));
    }

    test::TempDir data;
    test::RecordingMessages messages;
    AppState state{messages};
};

TEST_F(NorthPointsTest, TrumpOfTheMatchedPatternAndTotalPoints) {
    // The leading 2 picks the second pattern, index 1, whose trump is hearts. North's AKQ2 and AK3
    // count 4+3+2 plus 4+3, which is 16 HCP.
    storeDeal("2~1~1~1");
    state.Hands[North].InvitePoints = 7;
    ASSERT_TRUE(CalcAllNorthPts(state, std::nullopt));
    const THands& north = state.Hands[North];
    EXPECT_EQ(north.EvalTrump, heart);
    EXPECT_EQ(north.MatchedIndex, 1);
    EXPECT_EQ(north.HCP, 16);
    EXPECT_DOUBLE_EQ(north.TotalPts, north.HCPAndLength);
    EXPECT_GE(north.TotalPts, 16);
    EXPECT_DOUBLE_EQ(north.InvitePoints, 7);  // no invite value given: unchanged
    ASSERT_TRUE(CalcAllNorthPts(state, 17.5));
    EXPECT_DOUBLE_EQ(north.InvitePoints, 17.5);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NorthPointsTest, NoOrDamagedPatternNumberMeansNoTrump) {
    // No PatNo, a non-number, and a number beyond the two patterns all give no trump and no
    // matched index.
    for (const char* patNo : {"", "x~1~1~1", "9~1~1~1"}) {
        storeDeal(patNo);
        ASSERT_TRUE(CalcAllNorthPts(state, std::nullopt)) << patNo;
        EXPECT_EQ(state.Hands[North].EvalTrump, NT) << patNo;
        EXPECT_EQ(state.Hands[North].MatchedIndex, -1) << patNo;
    }
}

TEST(NorthPoints, NothingWithoutADatabase) {
    test::RecordingMessages messages;
    AppState state(messages);
    state.Hands[North].EvalTrump = spade;
    // The state has no data folder and so no database to read a deal from.
    EXPECT_FALSE(CalcAllNorthPts(state, 3.0));
    EXPECT_EQ(state.Hands[North].EvalTrump, spade);
}

}  // namespace
}  // namespace vm
