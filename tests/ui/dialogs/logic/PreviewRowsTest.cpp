#include "ui/dialogs/logic/PreviewRows.h"

#include <gtest/gtest.h>

#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "support/reference/RowByRowPreview.h"

namespace vm {
namespace {

// Four hands; the deals of the test give them to the seats in turn.
const std::array<std::string, 4> kHands{"AK32.K5432.2.Q32", "QJ4.AQ.AKQJ.J654", "T98.JT9.T9876.AK",
                                        "765.876.543.T987"};

// The deal in which North holds hand k and the others follow clockwise.
std::string RotatedDeal(int k) {
    std::string deal = "N:";
    for (int i = 0; i < 4; ++i) deal += kHands[static_cast<std::size_t>((k + i) % 4)] + (i < 3 ? " " : "");
    return deal;
}

// A hand evaluated by the engine alone, as the expected values.
THands EngineHand(const std::string& text, int trump, bool dummyPoints) {
    THands hand(North);
    std::size_t pos = 0;
    for (int suit = spade; suit >= club; --suit) {
        const std::size_t dot = text.find('.', pos);
        hand.Suits[static_cast<std::size_t>(suit)].Holding =
            SuitTextToMask(text.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos));
        pos = dot + 1;
    }
    hand.EvaluateHand();
    hand.EvalTrump = trump;
    hand.DummyPoints = dummyPoints;
    return hand;
}

class PreviewRowsTest : public ::testing::Test {
protected:
    PreviewRowsTest() : db((dir / "preview.sql").string(), false, msgs) {}

    void store(const std::string& id, const std::string& deal, const std::string& patNo = {}) {
        TFillRecord rec(msgs);
        ASSERT_TRUE(db.StoreTag(id, "Deal", rec, deal));
        ASSERT_TRUE(db.StoreTag(id, "Dealer", rec, "N"));
        ASSERT_TRUE(db.WriteGameRow(id, rec, true));
        if (!patNo.empty()) {
            ASSERT_TRUE(db.StoreDataValue(id, "PatNo", patNo));
        }
        ASSERT_TRUE(db.Commit());
    }

    // The rows as the preview shows them: every cell of each compact row.
    std::vector<PreviewRow> read(int seat) {
        PreviewSource source{db, conditions, adjustments};
        std::vector<PreviewDeal> deals;
        EXPECT_TRUE(ReadPreviewDeals(source, seat, deals));
        const int columns = seat == kPreviewAllHands ? kAllHandsColumns : kOneHandColumns;
        std::vector<PreviewRow> rows;
        for (std::size_t r = 0; r < deals.size(); ++r) {
            PreviewRow& row = rows.emplace_back();
            for (int c = 0; c < columns; ++c) row.push_back(PreviewCellText(deals[r], seat, c, static_cast<int>(r)));
        }
        return rows;
    }

    // The rows read one deal at a time, each deal loaded whole.
    std::vector<PreviewRow> readRowByRow(int seat) {
        PreviewSource source{db, conditions, adjustments};
        std::vector<PreviewRow> rows;
        EXPECT_TRUE(test::ReadPreviewRows(source, seat, rows));
        return rows;
    }

    test::TempDir dir;
    test::RecordingMessages msgs;
    TBDB db;
    SeatConditions conditions{};
    AdjustmentValues adjustments = kDefaultAdjustments;
};

TEST(PreviewTitles, SeatLettersAndSuitMarkup) {
    BridgeTexts texts;
    texts.seatLetters = {"N", "O", "Z", "W"};  // Dutch
    const PreviewRow all = AllHandsTitles(texts, PreviewTexts{});
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kAllHandsColumns));
    EXPECT_EQ(all[0], "#");
    EXPECT_EQ(all[1], "Seq.");
    PreviewTexts dutch;
    dutch.seq = "Volgnr.";
    EXPECT_EQ(AllHandsTitles(texts, dutch)[1], "Volgnr.");
    EXPECT_EQ(all[2], "N !S");
    EXPECT_EQ(all[5], "N !C");
    EXPECT_EQ(all[6], "O !S");
    EXPECT_EQ(all[17], "W !C");
    PreviewTexts words;
    words.seq = "Volg.";
    EXPECT_EQ(OneHandTitles(South, texts, words),
              (PreviewRow{"#", "Volg.", "Z !S", "Z !H", "Z !D", "Z !C", "HCP", "TPs", "K-R", "LTC", "Shape"}));
}

TEST(PreviewNumbers, FixedDecimalsWithAPoint) {
    EXPECT_EQ(FixedText(12, 1), "12.0");
    EXPECT_EQ(FixedText(7.25, 2), "7.25");
    EXPECT_EQ(FixedText(6.96, 1), "7.0");
    EXPECT_EQ(FixedText(-1.5, 1), "-1.5");
    EXPECT_EQ(FixedText(-0.01, 1), "0.0");
}

TEST_F(PreviewRowsTest, AllFourHandsInIDOrder) {
    // Stored out of order: the rows follow the IDs.
    store("3", RotatedDeal(2));
    store("1", RotatedDeal(0));
    store("2", RotatedDeal(1));
    const std::vector<PreviewRow> rows = read(kPreviewAllHands);
    ASSERT_EQ(rows.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        const PreviewRow& row = rows[static_cast<std::size_t>(r)];
        ASSERT_EQ(row.size(), static_cast<std::size_t>(kAllHandsColumns));
        EXPECT_EQ(row[0], std::to_string(r + 1));
        EXPECT_EQ(row[1], std::to_string(r + 1));
        for (int seat = 0; seat < 4; ++seat) {
            const std::string& hand = kHands[static_cast<std::size_t>((r + seat) % 4)];
            EXPECT_EQ(row[static_cast<std::size_t>(2 + 4 * seat)] + "." + row[static_cast<std::size_t>(3 + 4 * seat)] + "." +
                          row[static_cast<std::size_t>(4 + 4 * seat)] + "." + row[static_cast<std::size_t>(5 + 4 * seat)],
                      hand)
                << "deal " << r + 1 << " seat " << seat;
        }
    }
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(PreviewRowsTest, OneSeatWithTheEnginesEvaluations) {
    // East's second pattern is played in hearts with declarer points.
    conditions[East].PatternCount = 2;
    conditions[East].Patterns[1].DistTrump = heart;
    conditions[East].Patterns[1].DummyPts = false;
    conditions[East].Patterns[0].DistTrump = spade;
    // Deal 1: East holds hand 1, matched pattern 2. Deal 2: East holds
    // hand 0 without a stored pattern. Deal 3: East holds hand 0, pattern 2.
    store("1", RotatedDeal(0), "1~2~1~1");
    store("2", RotatedDeal(3));
    store("3", RotatedDeal(3), "1~2~1~1");
    const std::vector<PreviewRow> rows = read(East);
    ASSERT_EQ(rows.size(), 3u);
    struct Expected {
        const std::string& hand;
        int trump;
        bool dummy;
    } expected[] = {{kHands[1], heart, false}, {kHands[0], NT, true}, {kHands[0], heart, false}};
    for (std::size_t r = 0; r < 3; ++r) {
        THands hand = EngineHand(expected[r].hand, expected[r].trump, expected[r].dummy);
        const double tp = TotalPoints(hand, adjustments);
        const PreviewRow& row = rows[r];
        ASSERT_EQ(row.size(), static_cast<std::size_t>(kOneHandColumns));
        EXPECT_EQ(row[2] + "." + row[3] + "." + row[4] + "." + row[5], expected[r].hand);
        EXPECT_EQ(row[6], std::to_string(hand.HCP));
        EXPECT_EQ(row[7], FixedText(tp, 1));
        EXPECT_EQ(row[8], FixedText(hand.KnRHandValue(), 2));
        EXPECT_EQ(row[9], FixedText(hand.HandLosers(), 1));
        EXPECT_EQ(row[10], std::to_string(hand.ShapeCode));
    }
    // The known values of the first hand; its singleton diamond counts as
    // declarer shortness in hearts (2), not at no trump.
    EXPECT_EQ(rows[2][6], "12");
    EXPECT_EQ(rows[2][10], "5431");
    EXPECT_NE(rows[1][7], rows[2][7]);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(PreviewRowsTest, EmptyDatabaseGivesNoRows) {
    EXPECT_TRUE(read(kPreviewAllHands).empty());
    EXPECT_TRUE(read(South).empty());
    EXPECT_TRUE(msgs.shown.empty());
}

// A database that another program has changed under the preview (its Game
// table gone) is told naming the file whole.
TEST_F(PreviewRowsTest, AnUnreadableDatabaseIsNamedWhole) {
    store("1", RotatedDeal(0));
    {
        SqliteDb other;
        other.open(db.Path, false);
        other.exec("DROP TABLE Game");
    }
    PreviewSource source{db, conditions, adjustments};
    std::vector<PreviewDeal> deals;
    EXPECT_FALSE(ReadPreviewDeals(source, kPreviewAllHands, deals));
    EXPECT_EQ(msgs.shown, std::vector<std::string>{"The deals of " + (dir / "preview.sql").string() +
                                                   " cannot be read:\nno such table: Game"});
}

TEST_F(PreviewRowsTest, IncompleteDealKeepsItsRowAndIsReported) {
    store("1", RotatedDeal(0));
    // Thirteen cards of North's are gone.
    std::string broken = RotatedDeal(1);
    broken.replace(2, kHands[1].size(), "...");
    store("2", broken);
    store("3", RotatedDeal(2));
    for (int seat : {kPreviewAllHands, int{West}}) {
        msgs.shown.clear();
        const std::vector<PreviewRow> rows = read(seat);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1][0], "2");
        EXPECT_EQ(rows[1][1], "2");
        for (std::size_t c = 2; c < rows[1].size(); ++c) EXPECT_EQ(rows[1][c], "") << c;
        // The deal after it is not shown with its neighbour's hands.
        EXPECT_NE(rows[2][2], "");
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0], "The hands of these deals are incomplete and are not shown:\n2");
    }
}

TEST_F(PreviewRowsTest, BadStoredValuesAreReportedNotFatal) {
    conditions[North].PatternCount = 1;
    conditions[North].Patterns[0].DistTrump = heart;
    store("1", RotatedDeal(0), "x~1~1~1");
    // A pattern number beyond the loaded patterns is simply no pattern.
    store("2", RotatedDeal(0), "7~1~1~1");
    db.Connection().exec("INSERT INTO Game(ID, Deal) VALUES('abc', 'N:')");
    db.Connection().exec("INSERT INTO Game(ID, Deal) VALUES(NULL, 'N:')");
    const std::vector<PreviewRow> rows = read(North);
    ASSERT_EQ(rows.size(), 4u);
    // NULL sorts first, text after numbers.
    EXPECT_EQ(rows[0][0], "NULL");
    EXPECT_EQ(rows[3][0], "abc");
    EXPECT_EQ(rows[3][1], "4");
    EXPECT_EQ(rows[3][6], "");
    THands plain = EngineHand(kHands[0], NT, true);
    const std::string tp = FixedText(TotalPoints(plain, adjustments), 1);
    EXPECT_EQ(rows[1][7], tp);
    EXPECT_EQ(rows[2][7], tp);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0],
              "These deal IDs are not whole numbers; their deals are not shown:\nNULL, abc\n\n"
              "The matched pattern numbers of these deals cannot be read; their hands are evaluated without a "
              "pattern:\n1");
}

TEST_F(PreviewRowsTest, LongListsOfBadDealsAreShortened) {
    for (int i = 1; i <= 25; ++i) store(std::to_string(i), "N:" + kHands[0]);
    const std::vector<PreviewRow> rows = read(kPreviewAllHands);
    EXPECT_EQ(rows.size(), 25u);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_NE(msgs.shown[0].find("19, 20 and 5 more"), std::string::npos) << msgs.shown[0];
}

// The compact rows, read in one query, must show what the row-by-row
// reading shows: every cell and every message, for all hands and each seat,
// with patterns, an unreadable pattern value, an incomplete deal and IDs
// that are no number.
TEST_F(PreviewRowsTest, CompactRowsShowTheSameCellsAndMessages) {
    conditions[North].PatternCount = 2;
    conditions[North].Patterns[0].DistTrump = heart;
    conditions[North].Patterns[1].DummyPts = false;
    conditions[East].PatternCount = 1;
    conditions[East].Patterns[0].DistTrump = spade;
    for (int k = 0; k < 4; ++k) store(std::to_string(k + 1), RotatedDeal(k), k == 0 ? "" : std::to_string(k % 2) + "~0~1~2");
    store("5", RotatedDeal(3), "x~1~1~1");
    std::string broken = RotatedDeal(1);
    broken.replace(2, kHands[1].size(), "...");
    store("6", broken);
    db.Connection().exec("INSERT INTO Game(ID, Deal) VALUES('abc', 'N:')");
    db.Connection().exec("INSERT INTO Game(ID, Deal) VALUES(NULL, 'N:')");
    for (int seat : {kPreviewAllHands, int{North}, int{East}, int{South}, int{West}}) {
        msgs.shown.clear();
        const std::vector<PreviewRow> rows = readRowByRow(seat);
        const std::vector<std::string> rowMessages = msgs.shown;
        msgs.shown.clear();
        PreviewSource source{db, conditions, adjustments};
        std::vector<PreviewDeal> deals;
        EXPECT_TRUE(ReadPreviewDeals(source, seat, deals));
        EXPECT_EQ(msgs.shown, rowMessages) << seat;
        ASSERT_EQ(deals.size(), rows.size()) << seat;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                EXPECT_EQ(PreviewCellText(deals[r], seat, static_cast<int>(c), static_cast<int>(r)), rows[r][c])
                    << seat << " " << r << " " << c;
    }
}

}  // namespace
}  // namespace vm
