#include "ui/dialogs/logic/HandViewer.h"

#include <gtest/gtest.h>

#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

const std::array<std::string, 4> kHands{"AK32.K5432.2.Q32", "QJ4.AQ.AKQJ.J654", "T98.JT9.T9876.AK",
                                        "765.876.543.T987"};

std::string RotatedDeal(int k) {
    std::string deal = "N:";
    for (int i = 0; i < 4; ++i) deal += kHands[static_cast<std::size_t>((k + i) % 4)] + (i < 3 ? " " : "");
    return deal;
}

class HandViewerTest : public ::testing::Test {
protected:
    HandViewerTest() : db((dir / "viewer.sql").string(), false, msgs), viewer(msgs) {}

    void store(const std::vector<int>& ids) {
        for (int id : ids) {
            TFillRecord rec(msgs);
            const std::string text = std::to_string(id);
            ASSERT_TRUE(db.StoreTag(text, "Deal", rec, RotatedDeal(id)));
            ASSERT_TRUE(db.StoreTag(text, "Board", rec, text));
            ASSERT_TRUE(db.StoreTag(text, "Dealer", rec, "E"));
            ASSERT_TRUE(db.StoreTag(text, "Vulnerable", rec, "All"));
            ASSERT_TRUE(db.StoreTag(text, "Contract", rec, "4H"));
            ASSERT_TRUE(db.StoreTag(text, "Declarer", rec, "S"));
            ASSERT_TRUE(db.StoreTag(text, "Result", rec, "11"));
            ASSERT_TRUE(db.StoreTag(text, "Score", rec, "NS 650"));
            ASSERT_TRUE(db.StoreTag(text, "OptimumResult", rec, "3NT N"));
            ASSERT_TRUE(db.StoreTag(text, "OptimumScore", rec, "NS 630"));
            ASSERT_TRUE(db.WriteGameRow(text, rec, true));
        }
        ASSERT_TRUE(db.Commit());
    }
    void storeRange(int first, int last) {
        std::vector<int> ids;
        for (int id = first; id <= last; ++id) ids.push_back(id);
        store(ids);
    }
    std::vector<std::string> idsText(int first, int last) {
        std::vector<std::string> ids;
        for (int id = first; id <= last; ++id) ids.push_back(std::to_string(id));
        return ids;
    }
    std::vector<int> markerRows() const {
        std::vector<int> rows;
        for (int r = 0; r < viewer.Sheet().RowCount(); ++r)
            if (viewer.Sheet().CellText(r, 0) == kPageMarker) rows.push_back(r);
        return rows;
    }
    void open() {
        current.Event = "Club night";
        current.Site = "Hall";
        current.Date = "2024.05.01";
        viewer.Open(&db, &current, settings, texts);
    }

    test::TempDir dir;
    test::RecordingMessages msgs;
    TBDB db;
    HandViewerSettings settings;
    HandViewerTexts texts;
    TFillRecord current{msgs};
    HandViewer viewer;
};

// A database that another program has changed under the viewer (its Game
// table gone) is told naming the file whole.
TEST_F(HandViewerTest, AnUnreadableDatabaseIsNamedWhole) {
    storeRange(1, 3);
    {
        SqliteDb other;
        other.open(db.Path, false);
        other.exec("DROP TABLE Game");
    }
    open();
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_EQ(msgs.shown.front(), "The deals of " + (dir / "viewer.sql").string() + " cannot be read:\nno such table: Game");
}

TEST_F(HandViewerTest, ThirtyDealsPageByTwentyFive) {
    storeRange(1, 30);
    settings.Hands = North;  // the viewer always opens on all hands
    open();
    EXPECT_EQ(viewer.Settings().Hands, kViewerAllHands);
    // The first page is none of the What Deals choices.
    EXPECT_EQ(viewer.WhatDeals(), NoDealsChoice);
    EXPECT_EQ(viewer.ShownIDs(), idsText(1, 25));
    EXPECT_TRUE(viewer.NextEnabled());
    EXPECT_FALSE(viewer.PriorEnabled());
    EXPECT_EQ(viewer.Caption(), "Club night   -    Hall   -    2024.05.01");

    viewer.NextPage();
    EXPECT_EQ(viewer.WhatDeals(), NextDeals);
    EXPECT_EQ(viewer.ShownIDs(), idsText(26, 30));
    EXPECT_FALSE(viewer.NextEnabled());
    EXPECT_TRUE(viewer.PriorEnabled());
    // Never beyond the last deal but one.
    viewer.NextPage();
    EXPECT_EQ(viewer.ShownIDs(), idsText(29, 30));

    viewer.PriorPage();
    EXPECT_EQ(viewer.ShownIDs(), idsText(4, 28));
    viewer.PriorPage();
    EXPECT_EQ(viewer.ShownIDs(), idsText(1, 25));
    EXPECT_FALSE(viewer.PriorEnabled());
    // Prior on the first page shows it again.
    viewer.PriorPage();
    EXPECT_EQ(viewer.ShownIDs(), idsText(1, 25));

    viewer.AllDeals();
    EXPECT_EQ(viewer.WhatDeals(), AllDealsShown);
    EXPECT_EQ(viewer.ShownIDs(), idsText(1, 30));
    // An option change after "All Deals" shows 25 from the page start again,
    // and "All Deals" no longer says what is shown.
    viewer.Settings().Info = false;
    viewer.Refill();
    EXPECT_EQ(viewer.ShownIDs(), idsText(1, 25));
    EXPECT_EQ(viewer.WhatDeals(), NoDealsChoice);
    EXPECT_TRUE(msgs.shown.empty());
    // The caption now names the deal the viewer loaded last.
    EXPECT_EQ(viewer.Caption().find("Club night"), std::string::npos);
}

TEST_F(HandViewerTest, IDsWithGapsPageByPlace) {
    std::vector<int> ids;
    for (int i = 0; i < 30; ++i) ids.push_back(10 + 7 * i);
    store(ids);
    open();
    ASSERT_EQ(viewer.ShownIDs().size(), 25u);
    EXPECT_EQ(viewer.ShownIDs().front(), "10");
    viewer.NextPage();
    std::vector<std::string> expected;
    for (int i = 25; i < 30; ++i) expected.push_back(std::to_string(10 + 7 * i));
    EXPECT_EQ(viewer.ShownIDs(), expected);
    viewer.PriorPage();
    EXPECT_EQ(viewer.ShownIDs().front(), "10");
}

TEST_F(HandViewerTest, FullDiagramCells) {
    storeRange(1, 5);
    open();
    const ViewerSheet& s = viewer.Sheet();
    EXPECT_EQ(s.ColCount(), 15);
    EXPECT_EQ(s.ColumnWidth(0), 2);
    EXPECT_EQ(s.ColumnWidth(8), 86);
    // Markers before deals 1 and 5; each deal takes 17 rows from row 1.
    EXPECT_EQ(markerRows(), (std::vector<int>{0, 68}));
    const int r = 1;  // deal 1: North holds hand 1
    EXPECT_EQ(s.CellText(r, 7), "North ~ 20");
    EXPECT_EQ(s.CellText(r + 1, 7), "\u2660 ");
    EXPECT_EQ(s.CellText(r + 1, 8), "Q J 4 ");
    EXPECT_EQ(s.CellText(r + 4, 8), "J 6 5 4 ");
    EXPECT_EQ(s.Format(r + 4, 8).FontSize, 9);
    EXPECT_TRUE(s.Format(r, 7).Bold);
    EXPECT_EQ(s.Format(r, 7).Colour, 0x404000u);
    const SheetFormat& hearts = s.Format(r + 2, 7);
    EXPECT_EQ(s.CellText(r + 2, 7), "\u2665 ");
    EXPECT_EQ(hearts.FontName, "Arial");
    EXPECT_EQ(hearts.HAlign, SheetHAlign::Right);
    EXPECT_EQ(hearts.Colour, kFourColourStrainColours[heart]);
    EXPECT_EQ(s.CellText(r + 5, 3), "West ~ 12");
    EXPECT_EQ(s.CellText(r + 5, 11), "East ~ 8");
    EXPECT_EQ(s.CellText(r + 10, 7), "South ~ 0");
    // The compass box.
    const int c = r + 6;
    EXPECT_EQ(s.CellText(c, 8), "N");
    EXPECT_EQ(s.CellText(c + 3, 8), "S");
    EXPECT_EQ(s.CellText(c + 1, 9), "E");
    EXPECT_EQ(s.CellText(c + 1, 7), " W");
    EXPECT_EQ(s.CellText(c + 1, 8), "#1");
    EXPECT_EQ(s.Format(c + 1, 8).FontSize, 14);
    EXPECT_EQ(s.Format(c, 7).Borders, BorderTop | BorderLeft);
    EXPECT_EQ(s.Format(c + 3, 9).Borders, BorderBottom | BorderRight);
    EXPECT_EQ(s.Format(c + 1, 8).Borders, 0);
    EXPECT_EQ(s.Format(c, 8).VAlign, SheetVAlign::Bottom);
    ASSERT_NE(s.MergeAt(c + 2, 9), nullptr);
    EXPECT_EQ(*s.MergeAt(c + 2, 9), (SheetRange{c + 1, 9, c + 2, 9}));
    // The information block.
    EXPECT_EQ(s.CellText(r, 3), "Board");
    EXPECT_EQ(s.CellText(r, 5), "1");
    EXPECT_EQ(s.CellText(r + 1, 5), "E");
    EXPECT_EQ(s.CellText(r + 2, 5), "Both");
    EXPECT_EQ(s.CellText(r, 13), "4\u2665 S +1");
    EXPECT_TRUE(s.IsRich(r, 13));
    EXPECT_EQ(s.CellText(r + 1, 13), "NS 650");
    EXPECT_EQ(s.CellText(r + 2, 13), "3NT N");
    EXPECT_EQ(s.CellText(r + 3, 11), "Par Score");
    EXPECT_EQ(s.CellText(r + 3, 13), "NS 630");
    EXPECT_EQ(s.Format(r + 3, 13).HAlign, SheetHAlign::Right);
    // Deal 2 begins 17 rows further down.
    EXPECT_EQ(s.CellText(r + 17 + 7, 8), "#2");
}

TEST_F(HandViewerTest, WithoutInfoNoContractIsRead) {
    storeRange(1, 2);
    settings.Info = false;
    settings.ShowHCP = false;
    open();
    const ViewerSheet& s = viewer.Sheet();
    EXPECT_EQ(s.CellText(1, 3), "");
    EXPECT_EQ(s.CellText(1, 13), "");
    EXPECT_EQ(s.CellText(3, 13), "");
    EXPECT_EQ(s.CellText(1, 7), "North");
    viewer.Settings().Info = true;
    viewer.Settings().DD = false;
    viewer.Refill();
    EXPECT_EQ(s.CellText(1, 13), "4\u2665 S +1");
    EXPECT_EQ(s.CellText(3, 11), "");
    EXPECT_EQ(s.CellText(3, 13), "");
    // Two colours: the diamond symbol takes the red of hearts.
    viewer.Settings().FourColors = false;
    viewer.Refill();
    EXPECT_EQ(s.Format(4, 7).Colour, kTwoColourStrainColours[diamond]);
}

TEST_F(HandViewerTest, OneSeatFiveToABandFortyToAPage) {
    storeRange(1, 90);
    open();
    viewer.ChooseHands(South);
    EXPECT_EQ(viewer.ShownIDs(), idsText(1, 90));
    const ViewerSheet& s = viewer.Sheet();
    EXPECT_EQ(s.ColCount(), 16);
    EXPECT_EQ(s.ColumnWidth(3), 110);
    EXPECT_EQ(s.ColumnWidth(4), 22);
    // A band of five every 8 rows; deal 6 opens the second band.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s.CellText(1, 3 * k + 1), std::to_string(k + 1) + ":");
    EXPECT_EQ(s.CellText(1, 2), "E / Both");
    EXPECT_EQ(s.Format(1, 1).Colour, 0xFF0000u);
    EXPECT_EQ(s.CellText(2, 1), "South ~ 0");
    EXPECT_EQ(s.CellText(3, 2), "7 6 5 ");
    EXPECT_EQ(s.CellText(9, 1), "6:");
    // Pages of 40 hands: markers before hands 1, 41 and 81.
    EXPECT_EQ(markerRows(), (std::vector<int>{0, 64, 128}));
    // An option change shows 25 hands from the start, the band completed.
    viewer.Settings().ShowHCP = false;
    viewer.Refill();
    EXPECT_EQ(viewer.ShownIDs(), idsText(1, 25));
    viewer.ChooseHands(kViewerAllHands);
    EXPECT_EQ(viewer.ShownIDs(), idsText(1, 25));
}

// The one-seat header writes the dealer's fixed letter whatever letters the
// user's language gives the seats, as the diagrams' other fixed letters.
TEST_F(HandViewerTest, OneSeatHeaderWritesTheDealersFixedLetter) {
    storeRange(1, 3);
    texts.n = "N";
    texts.e = "O";
    texts.s = "S";
    texts.w = "W";
    texts.bridge.seatLetters = {"N", "O", "S", "W"};
    open();
    viewer.ChooseHands(North);
    EXPECT_EQ(viewer.Sheet().CellText(1, 2), "E / Both");
    EXPECT_EQ(viewer.Sheet().CellText(1, 5), "E / Both");
}

// Every deal on display has its rows from the start; the cells are filled
// block by block as the rows are asked for, and only the blocks asked for
// last are kept.
TEST_F(HandViewerTest, AllDealsAreFilledAsTheirRowsAreAskedFor) {
    storeRange(1, 300);
    open();
    viewer.SetKeptBlocks(16);
    viewer.AllDeals();
    const ViewerSheet& s = viewer.Sheet();
    ASSERT_EQ(viewer.ShownIDs(), idsText(1, 300));
    EXPECT_EQ(s.RowCount(), 17 * 300 + 14);
    auto compass = [&](int id) { return s.CellText(17 * (id - 1) + 8, 8); };
    // The first blocks (four deals each) are there at once, the last not yet.
    EXPECT_EQ(viewer.FilledBlocks(), 8u);
    EXPECT_EQ(compass(1), "#1");
    EXPECT_EQ(compass(32), "#32");
    EXPECT_EQ(compass(33), "");
    EXPECT_EQ(compass(300), "");
    // Blocks asked for are added up to the number kept.
    viewer.EnsureRows(17 * 32, 17 * 64 - 1);
    EXPECT_EQ(viewer.FilledBlocks(), 16u);
    EXPECT_EQ(compass(64), "#64");
    // The rows of deals 297 to 300 (the last block) are asked for.
    viewer.EnsureRows(17 * 296 + 1, 17 * 300);
    EXPECT_EQ(compass(300), "#300");
    EXPECT_EQ(s.CellText(17 * 296, 0), kPageMarker);
    EXPECT_NE(s.MergeAt(17 * 299 + 8, 9), nullptr);
    // The block asked for longest ago went to make room.
    EXPECT_EQ(viewer.FilledBlocks(), 16u);
    EXPECT_EQ(compass(1), "");
    EXPECT_EQ(s.CellText(0, 0), "");
    EXPECT_EQ(s.MergeAt(8, 9), nullptr);
    EXPECT_EQ(compass(5), "#5");
    // Asked for again, it comes back as it was.
    viewer.EnsureRows(0, 20);
    EXPECT_EQ(compass(1), "#1");
    EXPECT_EQ(s.CellText(0, 0), kPageMarker);
    EXPECT_EQ(s.CellText(1, 7), "North ~ 20");
    // One seat: forty hands to a block, in bands of five.
    viewer.ChooseHands(East);
    EXPECT_EQ(s.RowCount(), 8 * 60 + 3);
    EXPECT_EQ(s.CellText(8 * 59 + 1, 13), "300:");
    EXPECT_EQ(s.CellText(8 * 56, 0), kPageMarker);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(HandViewerTest, UnreadableDealsAreNamedOnceAndLeftOut) {
    storeRange(1, 3);
    TFillRecord rec(msgs);
    ASSERT_TRUE(db.StoreTag("2", "Deal", rec, "N:AKQ.. - - -"));
    ASSERT_TRUE(db.WriteGameRow("2", rec, true));
    ASSERT_TRUE(db.Commit());
    open();
    EXPECT_EQ(viewer.ShownIDs(), (std::vector<std::string>{"1", "3"}));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_NE(msgs.shown[0].find("2"), std::string::npos);
    viewer.Refill();
    EXPECT_EQ(viewer.ShownIDs(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(msgs.shown.size(), 1u);
}

TEST_F(HandViewerTest, EmptyDatabaseShowsNothing) {
    open();
    EXPECT_EQ(viewer.DealCount(), 0);
    EXPECT_FALSE(viewer.NextEnabled());
    EXPECT_FALSE(viewer.PriorEnabled());
    EXPECT_TRUE(viewer.ShownIDs().empty());
    viewer.NextPage();
    viewer.PriorPage();
    viewer.AllDeals();
    EXPECT_TRUE(viewer.ShownIDs().empty());
    viewer.Open(nullptr, nullptr, settings, texts);
    EXPECT_EQ(viewer.DealCount(), 0);
    EXPECT_TRUE(msgs.shown.empty());
}

}  // namespace
}  // namespace vm
