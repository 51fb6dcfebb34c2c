/*
 * Checks the bidding-score helpers against fixed cases: how contracts are ordered and compared,
 * when a contract counts as doubled, the box score read from a deal's trick table, and the texts
 * for contracts, results and scores.
 */
#include "app/logic/BiddingScores.h"

#include <gtest/gtest.h>

#include "engine/Scoring.h"
#include "storage/FillUnit.h"
#include "support/RecordingMessages.h"

namespace vm {
namespace {

TEST(BiddingScores, ContractOrderAndChecks) {
    // ContractOrder drops the double count, the third argument of MakeContractCode, so 4HXX orders
    // as plain 4H.
    EXPECT_EQ(ContractOrder(MakeContractCode(4, heart, 2)), MakeContractCode(4, heart, 0));
    struct Case {
        ContractCode a, b;
        ContractCheck expected;
    };
    // Each case compares contract a with contract b. The same contract doubled is not higher, and
    // 1C to 1NT is refused for its level even though 1NT ranks above.
    const Case cases[] = {
        {MakeContractCode(3, heart, 0), MakeContractCode(4, heart, 0), ContractCheck::Ok},
        {MakeContractCode(4, heart, 0), MakeContractCode(4, heart, 1), ContractCheck::BNotHigher},
        {MakeContractCode(3, heart, 1), MakeContractCode(3, spade, 0), ContractCheck::Ok},
        {MakeContractCode(1, club, 0), MakeContractCode(1, NT, 0), ContractCheck::BLevelTooLow},
        {MakeContractCode(5, club, 0), MakeContractCode(4, NT, 0), ContractCheck::BNotHigher},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckContracts(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(BiddingScores, XIfDownTwoNeedsTheInvitePageTheChoiceContractBAndTwoDown) {
    const ContractCode b = MakeContractCode(4, heart, 0);
    struct Case {
        XifContext xif;
        ContractCode code;
        int tricks;
        bool expected;
    };
    // Four hearts needs ten tricks, so eight is two down and nine one down. The double holds only
    // when both flags are true, the context's contract is the one played and the contract is two
    // down. In the last case 3H with 7 tricks is also two down, but it is not the context's
    // contract.
    const Case cases[] = {
        {{true, true, b}, b, 8, true},   // two down
        {{true, true, b}, b, 9, false},  // one down
        {{false, true, b}, b, 8, false},
        {{true, false, b}, b, 8, false},
        {{true, true, b}, MakeContractCode(3, heart, 0), 7, false},
    };
    for (const Case& c : cases) EXPECT_EQ(GetXed(c.code, c.tricks, c.xif), c.expected);
}

TEST(BiddingScores, BoxScoresOnTheDealsTable) {
    test::RecordingMessages messages;
    TFillRecord deal(messages);
    // North: hearts 8 tricks, spades 10; East: spades 10 as well.
    deal.OptimumResultTable = "668A5" "555A5" "66655" "55555";
    const ContractCode h4 = MakeContractCode(4, heart, 0);
    const XifContext invite{true, true, h4};
    struct Case {
        ContractCode code;
        int declarer;
        bool force;
        int vul;
        XifContext xif;
        int score, tricks;
        bool doubled;
    };
    // Scores are from North-South's side. Not vulnerable, 4H two down is -100 undoubled and -300
    // doubled (100 + 200); vulnerable and doubled it is -500 (200 + 300). East's vulnerable 4S
    // making gives -620 and North's 420. Forcing the double on an undoubled contract gives the
    // doubled score.
    const Case cases[] = {
        {h4, North, false, VulNone, {}, -100, 8, false},
        {h4, North, false, VulNone, invite, -300, 8, true},
        {h4, North, false, VulNS, invite, -500, 8, true},
        {h4, North, true, VulNone, {}, -300, 8, true},
        // Already doubled: forcing the double must not redouble it.
        {MakeContractCode(4, heart, 1), North, true, VulNone, {}, -300, 8, true},
        {MakeContractCode(4, spade, 0), East, false, VulEW, {}, -620, 10, false},
        {MakeContractCode(4, spade, 0), North, false, VulEW, {}, 420, 10, false},
    };
    for (const Case& c : cases) {
        const BoxScore s = GetBoxScore(deal, c.code, c.declarer, c.force, c.vul, c.xif);
        EXPECT_EQ(s.score, c.score) << c.code << " by " << c.declarer;
        EXPECT_EQ(s.tricks, c.tricks);
        EXPECT_EQ(s.doubled, c.doubled);
    }
    // A table that cannot be read gives score 0 and tricks -1, the marks of no result.
    deal.OptimumResultTable = "?";
    const BoxScore none = GetBoxScore(deal, h4, North, false, VulNone, {});
    EXPECT_EQ(none.score, 0);
    EXPECT_EQ(none.tricks, -1);
}

TEST(BiddingScores, ResultTexts) {
    EXPECT_EQ(GameContractText(MakeContractCode(4, heart, 1), true), "4HX");
    EXPECT_EQ(GameContractText(MakeContractCode(4, heart, 2), false), "4HXX");
    EXPECT_EQ(GameContractText(MakeContractCode(3, NT, 0), true), BidCodeToText(MakeContractCode(3, NT, 0), true));
    EXPECT_EQ(GameContractText(kPassCode, true), "Pass");
    // Tricks -1 shows as "?" in both the result column and the score column.
    EXPECT_EQ(ResultDataText({MakeContractCode(3, heart, 0), South}, {140, 9, false},
                             {MakeContractCode(4, heart, 0), West}, {-50, -1, false}),
              " \"A Contract | S | 3H | 9 | NS 140\" \"B Contract | W | 4H | ? | NS ?\"");
    // The Game columns: a score carries its side; without a result there
    // is no score to carry.
    EXPECT_EQ(GameResultText({140, 9, false}), "9");
    EXPECT_EQ(GameScoreText({140, 9, false}), "NS 140");
    // With true as the second argument, -620 is written as "EW 620".
    EXPECT_EQ(GameScoreText({-620, 10, false}, true), "EW 620");
    EXPECT_EQ(GameResultText({0, -1, false}), "?");
    EXPECT_EQ(GameScoreText({0, -1, false}), "?");
    EXPECT_EQ(GameScoreText({0, -1, false}, true), "?");
}

}  // namespace
}  // namespace vm
