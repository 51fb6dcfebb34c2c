/*
 * Tests TFillRecord, the record a deal is read into, and the loading of stored deals through TBDB.
 * The first tests drive its parts one at a time: tag and column key lookup, deal text parsing and
 * completeness, score and percentage texts, par fields, the double-dummy table, contract result
 * text and the play grid. The LoadDeal fixture writes tags through a writer record into a database
 * in a temporary directory. It then loads them into a second record and a set of seat hands,
 * checking what is derived on load and that nothing of an earlier deal survives a later load.
 */
#include "storage/FillUnit.h"

#include <gtest/gtest.h>

#include "engine/ContractCodes.h"
#include "storage/DBUnit.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

// North holds every top card; the deal is 69 characters long.
const std::string kDeal = "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432";

class FillUnitTest : public ::testing::Test {
protected:
    test::RecordingMessages msgs;
    // Each test gets a fresh record wired to a message recorder, so any message a method shows can
    // be checked through msgs.shown.
    TFillRecord rec{msgs};
};

TEST_F(FillUnitTest, FreshRecord) {
    // A fresh record shows every field from tpEvent to tpDDLead as '?', leaves the ID empty and
    // fills the play grid with '-'.
    for (int k = tpEvent; k <= tpDDLead; ++k) EXPECT_EQ(rec.GameRecord[k], "?") << k;
    EXPECT_EQ(rec.GameRecord[tpID], "");
    EXPECT_FALSE(rec.DealValid);
    EXPECT_EQ(rec.PlayGrid[0][0], "-");
}

TEST_F(FillUnitTest, KeysByTagAndColumn) {
    EXPECT_EQ(PBNKeyFromTag("heading"), tpHeading);
    EXPECT_EQ(PBNKeyFromTag("SCOREPERCENTAGE"), tpScorePct);
    EXPECT_EQ(PBNKeyFromTag("Data"), tpData);
    // Tag lookup ignores case, and an unknown tag gives -1; ID and Data are no game columns, even
    // though Data is a tag.
    EXPECT_EQ(PBNKeyFromTag("Note"), -1);
    EXPECT_EQ(GameColumnKey("lead"), tpDDLead);
    EXPECT_EQ(GameColumnKey("ID"), -1);
    EXPECT_EQ(GameColumnKey("Data"), -1);
    std::int64_t id = 0;
    // The largest int64 is accepted, while leading or trailing spaces, letters, a decimal point,
    // SQL text and a value one past INT64_MAX are all refused.
    EXPECT_TRUE(ParseDealID("9223372036854775807", id));
    EXPECT_EQ(id, INT64_MAX);
    for (const char* bad : {"", "1 OR 1=1", " 1", "1 ", "abc", "1.0", "9223372036854775808"})
        EXPECT_FALSE(ParseDealID(bad, id)) << bad;
}

TEST_F(FillUnitTest, DealTextForms) {
    EXPECT_TRUE(rec.ParseDealText(kDeal));
    // The text must be exactly 69 characters long, with the seat letter directly before the colon
    // and the first hand directly after it.
    EXPECT_FALSE(rec.ParseDealText(kDeal.substr(0, 68)));
    EXPECT_FALSE(rec.ParseDealText("N: " + kDeal.substr(2)));
    EXPECT_FALSE(rec.ParseDealText("X" + kDeal.substr(1)));
    EXPECT_FALSE(rec.ParseDealText("?"));
    // West first: the hands follow clockwise from West.
    rec.Dealer = "?";
    // A lower-case seat letter is accepted and stored upper-case.
    ASSERT_TRUE(rec.ParseDealText("w" + kDeal.substr(1)));
    EXPECT_EQ(rec.Deal[0], 'W');
    EXPECT_EQ(rec.HandTexts[West], "AKQJ.AKQ.AKQ.AKQ");
    EXPECT_EQ(rec.HandTexts[North], "T987.JT9.JT9.JT9");
    EXPECT_EQ(rec.HandTexts[South], "32.432.5432.5432");
    EXPECT_EQ(rec.CardCounts[West][spade], 4);
    // Each card sets one bit of a suit mask with the ace at bit 14, so clubs AKQ set bits 14, 13
    // and 12.
    EXPECT_EQ(rec.Holdings[West][club], (1u << 14) | (1u << 13) | (1u << 12));
    EXPECT_EQ(rec.DealerSeat, West);  // the record's Dealer text is "?"
}

// A record reused deal after deal, as the passes reuse it: each deal reads
// as it reads into a fresh record, whatever the deal before left behind
// (longer hand texts, cards, a failed parse).
TEST_F(FillUnitTest, DealsReadIntoAReusedRecord) {
    const std::string lower = "n:akqj.akq.akq.akq t987.jt9.jt9.jt9 654.8765.876.876 32.432.5432.5432";
    // Each hand holds all thirteen cards of one suit, which makes these the longest hand texts a
    // deal can have.
    const std::string voids = "N:AKQJT98765432.-.-.- -.AKQJT98765432.-.- -.-.AKQJT98765432.- -.-.-.AKQJT98765432";
    const std::string badCard = "N:AKQJ.AKQ.AKQ.AKX T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432";
    // The club ace appears twice and the club two is missing, so the text parses but the deal is
    // not complete.
    const std::string twice = "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.543A";
    const std::string fiveSuits = "N:AKQJ.AKQ.AKQ.AK.Q T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432";
    struct Case {
        const std::string* text;
        bool parses, complete;
    };
    // The order makes each text follow one that left different state behind: long hands before
    // short ones, a failed parse before a good one, and voids again near the end.
    const Case cases[] = {{&voids, true, true},     {&kDeal, true, true},      {&badCard, false, false},
                          {&lower, true, true},     {&twice, true, false},     {&fiveSuits, false, false},
                          {&voids, true, true},     {&lower, true, true}};
    for (const Case& c : cases) {
        TFillRecord fresh{msgs};
        EXPECT_EQ(fresh.ParseDealText(*c.text), c.parses) << *c.text;
        // The reused record must agree field by field with the fresh one, whether or not the parse
        // succeeded.
        EXPECT_EQ(rec.ParseDealText(*c.text), c.parses) << *c.text;
        EXPECT_EQ(rec.Deal, fresh.Deal);
        EXPECT_EQ(rec.HandTexts, fresh.HandTexts) << *c.text;
        EXPECT_EQ(rec.Holdings, fresh.Holdings) << *c.text;
        EXPECT_EQ(rec.CardCounts, fresh.CardCounts) << *c.text;
        rec.Deal = *c.text;
        // IsCompleteDeal judges the text in Deal, and the checks after it show that it leaves the
        // parsed fields as the last parse left them.
        EXPECT_EQ(rec.IsCompleteDeal(), c.complete) << *c.text;
        EXPECT_EQ(rec.Deal, fresh.Deal);
        EXPECT_EQ(rec.HandTexts, fresh.HandTexts) << *c.text;
        EXPECT_EQ(rec.Holdings, fresh.Holdings) << *c.text;
    }
    ASSERT_TRUE(rec.ParseDealText(voids));
    EXPECT_EQ(rec.Deal, voids);
    EXPECT_EQ(rec.HandTexts[North], "AKQJT98765432.-.");
    // 0x7ffc sets bits 2 to 14, which is all thirteen of East's hearts.
    EXPECT_EQ(rec.Holdings[East][heart], 0x7ffcu);
    EXPECT_EQ(rec.CardCounts[East][spade], 0);
    ASSERT_TRUE(rec.ParseDealText(lower));
    // Reading the lower-case text stores it upper-case, equal to kDeal.
    EXPECT_EQ(rec.Deal, kDeal);
    EXPECT_EQ(rec.HandTexts[North], "AKQJ.AKQ.AKQ.AKQ");
}

TEST_F(FillUnitTest, CompleteDealsOnly) {
    struct Case {
        std::string deal;
        bool complete;
    } cases[] = {
        {kDeal, true},
        {"n:akqj.akq.akq.akq t987.jt9.jt9.jt9 654.8765.876.876 32.432.5432.5432", true},
        // The spade ace twice, the spade two missing: the counts add up, the cards do not.
        {"N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 654.8765.876.876 3A.432.5432.5432", false},
        // A card twice within one hand.
        {"N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 654.8765.876.876 33.432.5432.5432", false},
        // 14 and 12 cards.
        {"N:AKQJ.AKQ.AKQ.AKQ2 T987.JT9.JT9.JT9 654.8765.876.876 3.432.5432.5432", false},
        // A card missing.
        {"N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.543 ", false},
        // A letter that is no rank.
        {"N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.543Z", false},
        // A fifth suit.
        {"N:AKQJ.AKQ.AKQ.AK.Q T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432", false},
        {"", false},
        {"?", false},
    };
    for (const Case& c : cases) {
        rec.Deal = c.deal;
        EXPECT_EQ(rec.IsCompleteDeal(), c.complete) << c.deal;
    }
}

TEST_F(FillUnitTest, ScoreTexts) {
    struct Case {
        const char* text;
        double score;
        double percent;
    } cases[] = {
        {"NS 420", 420, 420}, {"EW 420", -420, -320},   {"420", 420, 420},     {"NS,-50", -50, 50},
        {"NS 12.5", 12.5, 12.5}, {"EW 0", 0, 100},    {"x", 0, 0},           {"", 0, 0},
        {"NS 1,234", 1, 1},     {"EW 55%", 0, 45},  {"NS  110", 110, 110}, {"NS abc", 0, 0},
    };
    // An EW score counts negative and its percentage is 100 minus the value, so 'EW 420' gives
    // -420 and -320, and 'EW 55%' gives 45; 'NS 1,234' reads as 1, and text without a number gives
    // 0.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(TFillRecord::ScoreFromText(c.text), c.score) << c.text;
        EXPECT_DOUBLE_EQ(TFillRecord::PercentFromText(c.text), c.percent) << c.text;
    }
    // Halves round away from zero, 12.5 to 13 and -12.5 to -13, and a value far beyond int range
    // gives 0.
    EXPECT_EQ(TFillRecord::RoundedScore("NS 12.5"), 13);
    EXPECT_EQ(TFillRecord::RoundedScore("EW 12.5"), -13);
    EXPECT_EQ(TFillRecord::RoundedScore("NS 1e300"), 0);
}

TEST_F(FillUnitTest, MatchpointScoring) {
    struct Case {
        const char* scoring;
        bool mp;
    } cases[] = {{"MP", true}, {"MP;Butler", true}, {"MatchPoints;x", true}, {"MatchPoints", false},
                 {"IMP", false}, {"mp", false}, {"MPX;", false}};
    // Matching is case-sensitive, so 'mp' is refused, and so is 'MPX;'.
    for (const Case& c : cases) {
        rec.Scoring = c.scoring;
        EXPECT_EQ(rec.IsMatchpointScoring(), c.mp) << c.scoring;
    }
}

TEST_F(FillUnitTest, OptimumFields) {
    struct Case {
        const char* result;
        const char* table;
        std::array<int, 4> chosen;
        const char* parText;
        int code;
        int tricks;
        int declarer;
    } cases[] = {
        {"4S NS", "", {12, 10, 8, 10}, "4!S NS", 21, 10, North},
        {"4S NS", "", {8, 10, 12, 10}, "4!S NS", 21, 10, South},
        {"3N EW+1", "", {0, 0, 0, 0}, "3!N EW+1", 17, 10, East},
        {"4HX NS-3", "", {0, 0, 0, 0}, "4!HX NS-3", 56, 7, North},
        {"5DX W-2", "", {0, 0, 0, 0}, "5!DX W-2", 60, 9, West},
        {"pass", "", {0, 0, 0, 0}, "pass", 2, 6, East},
        {"Pass", "", {0, 0, 0, 0}, "Pass", 2, 6, East},
        {"?", "", {0, 0, 0, 0}, "", 2, 6, East},
    };
    for (const Case& c : cases) {
        rec.DealerSeat = East;
        rec.ParTricks = 11;
        rec.ParScore = 650;
        rec.OptimumResult = c.result;
        rec.OptimumScore = "NS 420";
        rec.OptimumResultTable = c.table;
        // Values 20 to 23 hold one number per seat, which LoadDeal fills with each seat's points;
        // the partner with the higher value declares, so 12 for North picks North and 12 for South
        // picks South.
        for (int s = 0; s < 4; ++s) rec.Values[20 + s] = c.chosen[s];
        // The par text puts '!' before the strain. Tricks are the level plus six, adjusted by the
        // result: 4S gives 10, 3N EW+1 gives 10 and 4HX NS-3 gives 7. A pass gives 6 with the
        // dealer, East, as declarer, and '?' gives no par text.
        rec.ReadOptimumFields();
        EXPECT_EQ(rec.ParText, c.parText) << c.result;
        EXPECT_EQ(rec.ParContractCode, c.code) << c.result;
        EXPECT_EQ(rec.ParTricks, c.tricks) << c.result;
        // Without a par, nothing of the deal read before stays.
        EXPECT_EQ(rec.ParScore, std::string(c.result).size() >= 4 ? 420 : 0) << c.result;
        EXPECT_EQ(rec.ParDeclarer, c.declarer) << c.result;
    }
    EXPECT_TRUE(msgs.shown.empty());
    // A tie goes to the partner with more cards of the par strain.
    ASSERT_TRUE(rec.ParseDealText(kDeal));  // South holds three spades, North four
    rec.OptimumResult = "2S SN";
    // Both partners get the same value, so the tie rule has to pick the declarer.
    rec.Values[20] = rec.Values[22] = 10;
    rec.ReadOptimumFields();
    EXPECT_EQ(rec.ParDeclarer, North);
    rec.OptimumResult = "2N SN";
    rec.ReadOptimumFields();
    EXPECT_EQ(rec.ParDeclarer, South);
    // Undertricks beyond any deal are reported.
    rec.OptimumResult = "1CX NS-18";
    rec.ReadOptimumFields();
    // 1CX with 18 undertricks would leave 7 - 18 = -11 tricks, so one error message is shown.
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0], "Error: 1CX NS-18");
}

TEST_F(FillUnitTest, DDTableEntries) {
    // The table holds one hex digit per seat and strain, five strains per seat: East NT reads
    // position 9, and South spades reads position 13, 'D'. The '?' at position 14 and a table that
    // is too short both give -1.
    rec.OptimumResultTable = "0123456789ABCD?x0000";
    EXPECT_EQ(rec.DDTableEntry(North, club), 0);
    EXPECT_EQ(rec.DDTableEntry(East, NT), 9);
    EXPECT_EQ(rec.DDTableEntry(South, spade), 13);
    EXPECT_EQ(rec.DDTableEntry(South, NT), -1);
    rec.OptimumResultTable = "x";
    EXPECT_EQ(rec.DDTableEntry(North, club), -1);
}

TEST_F(FillUnitTest, ContractResultTexts) {
    struct Case {
        const char* score;
        int code;
        int tricks;
        const char* text;
    } cases[] = {
        {"NS 420", 21, 10, "4!S N ="},   {"NS 450", 21, 11, "4!S N +1"}, {"EW 100", 21, 8, "4!S N -2"},
        {"NS 400", 17, 9, "3!N N ="},    {"NS 790", 57, 10, "4!SX N ="}, {"0", 21, 10, "4!S"},
        {"?", 21, 10, "-"},              {"", 21, 10, "-"},              {"NS 0", 2, 0, "Pass"},
        {"NS 0", 38, 0, "-"}, {"NS 0", 74, 0, "-"},            {"NS 0", 1, 0, "-"},
    };
    // The result compares tricks with the level plus six: 10 tricks in 4S give '=', 11 give '+1'
    // and 8 give '-2'. A score of '0' gives the contract alone, an unknown score gives '-', and
    // code 2 gives 'Pass'.
    for (const Case& c : cases) {
        rec.Score = c.score;
        rec.Tricks = c.tricks;
        rec.DeclarerSeat = North;
        EXPECT_EQ(rec.ContractResultText(c.code), c.text) << c.score << " " << c.code;
    }
}

TEST_F(FillUnitTest, PlayGrid) {
    // The first entry names the leader, and the cards after it fill the seats clockwise from East,
    // with a trailing '=' dropped; the fifth card starts row 1 in East's column.
    rec.Play = "E,SA=,S2,S5,S3,H4";
    rec.BuildPlayGrid();
    EXPECT_EQ(rec.PlayGrid[0][East], "SA");
    EXPECT_EQ(rec.PlayGrid[0][South], "S2");
    EXPECT_EQ(rec.PlayGrid[0][North], "S3");
    EXPECT_EQ(rec.PlayGrid[1][East], "H4");
    EXPECT_EQ(rec.PlayGrid[1][South], "-");
    // '?' as the play resets the whole grid to '-'.
    rec.Play = "?";
    rec.BuildPlayGrid();
    EXPECT_EQ(rec.PlayGrid[0][East], "-");
}

class LoadDeal : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.IsOpen()); }
    // Every tag goes into the writer record, and then one WriteGameRow stores them all under the
    // ID.
    void store(const std::string& id, std::vector<std::pair<std::string, std::string>> tags) {
        for (auto& [tag, value] : tags) ASSERT_TRUE(db.StoreTag(id, tag, writer, value));
        ASSERT_TRUE(db.WriteGameRow(id, writer, true));
    }
    test::TempDir dir;
    test::RecordingMessages msgs;
    // The database file lives in the test's temporary directory and is opened on construction,
    // which SetUp checks.
    TBDB db{(dir / "d.sql").string(), false, msgs};
    TFillRecord writer{msgs};
    TFillRecord rec{msgs};
    SeatHands hands = MakeSeatHands();
};

TEST_F(LoadDeal, RoundTripOfAStoredDeal) {
    store("5", {{"Event", "Club night"}, {"Dealer", "E"}, {"Vulnerable", "NS"}, {"Deal", kDeal},
                {"Declarer", "N"}, {"Contract", "4NT"}, {"Result", "11"}, {"Score", "NS 660"},
                {"Auction", "N\r\n1S Pass"}, {"Play", "E,D2,D3,DA,D4"}, {"Room", "Open"},
                {"OptimumResultTable", "DDDDD0000000000000000"}, {"Lead", "D2"}, {"Scoring", "MP"},
                {"ScorePercentage", "EW 40"}, {"ScoreIMP", "NS 2.5"}, {"Note", "n"}});
    // The stored '4NT' loads as '4N', 11 tricks against 4 + 6 give the '+1' of the result text,
    // and 'EW 40' gives an MPPercent of 60. 'Note' has no column, so it lands in DataRows as
    // 'Note=n'.
    ASSERT_TRUE(db.LoadDeal("5", rec, false, hands));
    EXPECT_FALSE(rec.ScoreComputed);
    ASSERT_TRUE(rec.DealValid);
    EXPECT_EQ(rec.ID, "5");
    EXPECT_EQ(rec.IDNumber, 5);
    EXPECT_EQ(rec.Event, "Club night");
    EXPECT_EQ(rec.Board, "5");
    EXPECT_EQ(rec.DealerSeat, East);
    EXPECT_EQ(rec.DealVul, VulNS);
    EXPECT_EQ(rec.Contract, "4N");
    EXPECT_EQ(rec.GameRecord[tpContract], "4N");
    EXPECT_EQ(rec.DealContractCode, 22);
    EXPECT_EQ(rec.Level, 4);
    EXPECT_EQ(rec.Strain, NT);
    EXPECT_EQ(rec.Tricks, 11);
    EXPECT_EQ(rec.ScoreValue, 660);
    EXPECT_EQ(rec.ResultText, "4!N N +1");
    EXPECT_EQ(rec.AuctionLines, (std::vector<std::string>{"N", "1S Pass"}));
    EXPECT_EQ(rec.PlayGrid[0][South], "D3");
    EXPECT_EQ(rec.PlayGrid[0][North], "D4");
    EXPECT_EQ(rec.Lead, "D2");
    EXPECT_EQ(rec.RoomKind, rm_open);
    EXPECT_TRUE(rec.IsMatchpoints);
    EXPECT_DOUBLE_EQ(rec.MPPercent, 60);
    EXPECT_DOUBLE_EQ(rec.IMPValue, 2.5);
    // A 21-character table is no table.
    EXPECT_EQ(rec.Values[0], 0);
    EXPECT_EQ(rec.OptimumResultTable, "");
    EXPECT_EQ(rec.DataRows, (std::vector<std::string>{"Note=n"}));
    // The hands hold the deal and were evaluated: North has 37 points.
    EXPECT_EQ(hands[North].Suits[spade].Holding, 0x7800u);
    // AKQJ of spades is 10 points and AKQ of each other suit is 9, so North has 10 + 3 × 9 = 37.
    EXPECT_EQ(hands[North].HCP, 37);
    EXPECT_EQ(hands[West].EvalTrump, NT);
    EXPECT_EQ(rec.Values[20 + North], 37);
    EXPECT_EQ(rec.Values[20 + West], 0);
    EXPECT_FALSE(rec.HasScoreTable);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(LoadDeal, ZeroScoreIsComputed) {
    store("1", {{"Deal", kDeal}, {"Dealer", "N"}, {"Vulnerable", "None"}, {"Declarer", "E"},
                {"Contract", "4S"}, {"Result", "10"}, {"Score", "0"}});
    // East declares 4S and takes 10 tricks, so the stored '0' is replaced by -420, the score seen
    // from North-South's side.
    EXPECT_TRUE(rec.LoadDealByID(db.Connection(), "1", hands));
    EXPECT_TRUE(rec.ScoreComputed);
    EXPECT_EQ(rec.ScoreValue, -420);
    EXPECT_EQ(rec.Score, "-420");
}

// A deal whose result the row does not hold (a board not played out, a
// file that gives the contract alone) gets no score made from 0 tricks,
// and its result text tells no over- or undertricks.
TEST_F(LoadDeal, AnUnknownResultGivesNoScore) {
    struct Case {
        const char* result;
        const char* score;
        const char* loadedScore;
        int scoreValue;
        const char* resultText;
    } cases[] = {
        {"?", "?", "?", 0, "-"},
        {"", "?", "?", 0, "-"},
        {"?", "", "", 0, "-"},
        {"x", "?", "?", 0, "-"},
        {"?", "NS 620", "NS 620", 620, "4!S N"},
        {"10", "?", "420", 420, "4!S N ="},
        {"0", "?", "-500", -500, "4!S N -10"},
    };
    int id = 0;
    for (const Case& c : cases) {
        const std::string key = std::to_string(++id);
        store(key, {{"Deal", kDeal}, {"Dealer", "N"}, {"Vulnerable", "None"}, {"Declarer", "N"},
                    {"Contract", "4S"}, {"Result", c.result}, {"Score", c.score}});
        // One record is reused for every row, so each case also checks that nothing of the case
        // before it leaks in. A known result gives a computed score: 10 tricks give 420, and 0
        // tricks in 4S are ten down, -500. A stored score without a result keeps its text and
        // gives a result text without over- or undertricks.
        rec.LoadDealByID(db.Connection(), key, hands);
        ASSERT_TRUE(rec.DealValid) << c.result;
        EXPECT_EQ(rec.Score, c.loadedScore) << c.result << " " << c.score;
        EXPECT_EQ(rec.ScoreValue, c.scoreValue) << c.result << " " << c.score;
        EXPECT_EQ(rec.ResultText, c.resultText) << c.result << " " << c.score;
    }
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(LoadDeal, LeadBecomesThePlay) {
    store("1", {{"Deal", kDeal}, {"Dealer", "N"}, {"Declarer", "E"}, {"Contract", "Pass"}, {"Play", ""},
                {"Lead", "SA"}});
    // LoadDealByID returns false for this row, even though the deal itself is valid.
    EXPECT_FALSE(rec.LoadDealByID(db.Connection(), "1", hands));
    ASSERT_TRUE(rec.DealValid);
    // With an empty play, the lead becomes the play, led from S, and the Lead field is emptied.
    EXPECT_EQ(rec.Play, "S,SA");
    EXPECT_EQ(rec.Lead, "");
    EXPECT_EQ(rec.ResultText, "-");  // the score column is "?"
}

TEST_F(LoadDeal, DeclarerFromTheTable) {
    // Without a table the dealer declares.
    store("1", {{"Deal", kDeal}, {"Dealer", "W"}, {"Declarer", ""}, {"Contract", ""}});
    rec.LoadDealByID(db.Connection(), "1", hands);
    ASSERT_TRUE(rec.DealValid);
    EXPECT_EQ(rec.DeclarerSeat, West);
    // North-South make 7NT by North, East-West nothing.
    store("2", {{"Deal", kDeal}, {"Dealer", "W"}, {"Declarer", "?"}, {"OptimumResultTable", "DDDDD00000999990000"  "0"}});
    rec.LoadDealByID(db.Connection(), "2", hands);
    ASSERT_TRUE(rec.DealValid);
    EXPECT_EQ(rec.DeclarerSeat, North);
    EXPECT_EQ(rec.Values[4], 13);
}

TEST_F(LoadDeal, MissingRowsNeverKeepThePreviousDeal) {
    store("1", {{"Event", "First"}, {"Deal", kDeal}, {"Dealer", "N"}, {"Contract", "3N"}, {"Declarer", "S"},
                {"Auction", "N\r\n1N Pass"}, {"Play", "W,C2,C3,C4,C5"}});
    store("2", {{"Event", "Second"}, {"Deal", kDeal}, {"Dealer", "N"}});
    // A 60-character deal text cannot be complete.
    store("3", {{"Event", "Broken"}, {"Deal", kDeal.substr(0, 60)}});
    // With PlayerTable set, a deal needs a Player row with its ID, and only ID 1 gets one.
    db.Connection().exec("CREATE TABLE Player (IDNo, Bottom, FP)");
    db.Connection().exec("INSERT INTO Player VALUES (1, 'me', '1')");
    rec.PlayerTable = true;
    rec.LoadDealByID(db.Connection(), "1", hands);
    ASSERT_TRUE(rec.DealValid);
    EXPECT_EQ(rec.Event, "First");
    ASSERT_EQ(rec.AuctionLines.size(), 2u);
    ASSERT_EQ(rec.PlayGrid[0][West], "C2");
    ASSERT_EQ(rec.HandTexts[North], "AKQJ.AKQ.AKQ.AKQ");
    // Deal 2 has no Player row: it loads as missing, with nothing of deal 1.
    rec.LoadDealByID(db.Connection(), "2", hands);
    EXPECT_FALSE(rec.DealValid);
    EXPECT_EQ(rec.ID, "");
    EXPECT_EQ(rec.Event, "?");
    EXPECT_EQ(rec.Contract, "?");
    EXPECT_EQ(rec.ResultText, "");
    // Nor the auction, the play or the hands of deal 1.
    EXPECT_TRUE(rec.AuctionLines.empty());
    EXPECT_EQ(rec.PlayGrid[0][West], "-");
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(rec.HandTexts[seat], "") << seat;
    // An incomplete deal keeps the texts read from its own row.
    rec.PlayerTable = false;
    rec.LoadDealByID(db.Connection(), "3", hands);
    EXPECT_FALSE(rec.DealValid);
    EXPECT_EQ(rec.Event, "Broken");
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(LoadDeal, ScoreTableFlagWithoutAReader) {
    store("1", {{"Deal", kDeal}, {"ScoreTable", "Contract;Result\r\n4S 10"}});
    // DataValue finds the ScoreTable entry even when given a lower-case key.
    ASSERT_TRUE(db.LoadDeal("1", rec, false, hands));
    EXPECT_TRUE(rec.HasScoreTable);
    EXPECT_EQ(rec.DataValue("scoretable"), "Contract;Result\r\n4S 10");
}

}  // namespace
}  // namespace vm
