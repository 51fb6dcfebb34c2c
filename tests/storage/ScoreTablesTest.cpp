/*
 * Checks how the score tables stored with a deal are read. It covers the column-name lookup and
 * line splitter, the totals-table and score-table parsers that fill a TFillRecord's name and ID
 * lists, and loading through a TBridgeINI SQL database. On load, a ScoreTable or HTMLScores Data
 * row becomes score columns, and for an HTML table one row may become the deal's own result.
 * ScoreTablesTest builds a new database per test by storing tag pairs with StoreTag, writing the
 * pending game row and committing; it then loads a deal into db->CurrentDeal, the one record every
 * later check reads. The last tests feed broken and randomly assembled text through
 * ReadScoreTableInput and require each reader to finish with at most three messages.
 */
#include "storage/ScoreTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "PBNTestFixture.h"
#include "engine/ContractCodes.h"
#include "storage/PBNWriter.h"
#include "support/ScoreTableInput.h"

namespace vm {
namespace {

using Strings = std::vector<std::string>;
using Tags = std::vector<std::pair<std::string, std::string>>;
using NameToID = TFillRecord::NameToID;
using Column = TFillRecord::ScoreColumn;

// The deal is in PBN form with North first. It serves as the Deal tag and is later expected back
// unchanged in GameRecord[tpDeal].
const std::string kDeal = "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432";

// A deal as played at one table, before any table is read.
Tags playedDeal() {
    // The result tags here (4S by North, 11 tricks, "NS 450") are what a score table wipes and
    // what an HTML own row replaces. Event, Deal and Dealer are expected to survive either way.
    return {{"Event", "Club"},  {"Board", "3"},     {"North", "Na"},    {"East", "Ea"},     {"South", "Sa"},
            {"West", "Wa"},     {"Dealer", "N"},    {"Vulnerable", "None"}, {"Deal", kDeal}, {"Scoring", "MP"},
            {"Declarer", "N"},  {"Contract", "4S"}, {"Result", "11"},   {"Score", "NS 450"}, {"ScoreMP", "7"},
            {"ScoreIMP", "3"},  {"ScorePercentage", "70"}, {"Play", "E,D2,D3,DA,D4"}, {"Lead", "D2"}};
}

// Keeps only the text of each NamesToIDs entry and drops its board count, so tests can compare
// plain ID lists.
Strings nameLinesOf(const TFillRecord& deal) {
    Strings v;
    for (const TFillRecord::NameToID& n : deal.NamesToIDs) v.push_back(n.line);
    return v;
}

// Takes the tags by value and returns the extended copy, so playedDeal() stays unchanged and calls
// can nest to add two Data tags.
Tags with(Tags tags, const std::string& key, const std::string& value) {
    tags.emplace_back(key, value);
    return tags;
}

// Fixture for tests that go through the database and the deal loader, as the program does.
class ScoreTablesTest : public test::PBNImportTest {
protected:
    // A new SQL file with the deals stored tag by tag, as the readers store them.
    void makeDatabase(const std::vector<Tags>& deals) {
        // Releases any database opened by an earlier call in the same test before a new one is
        // opened at the same path; the case loop of HTMLRowsGiveTheirOwnResultByTheirColumns calls
        // this once per case.
        db.reset();
        db = std::make_unique<TBridgeINI>((dir / "tables.sql").string(), false, messages, hands);
        ASSERT_TRUE(db->IsOpen());
        // One record gathers the tags of all deals. Each deal's ID is its 1-based position as
        // text, so the first deal is "1" and the second "2".
        TFillRecord record(messages);
        for (std::size_t i = 0; i < deals.size(); ++i)
            for (const auto& [tag, value] : deals[i])
                ASSERT_TRUE(db->StoreTag(std::to_string(i + 1), tag, record, value));
        // After the last StoreTag the row still pending under PendingID is written and everything
        // is committed, so load() sees every deal.
        ASSERT_TRUE(db->WriteGameRow(db->PendingID, record, true));
        ASSERT_TRUE(db->Commit());
    }
    // The current deal after loading it with its Data rows, as the window does.
    TFillRecord& load(const std::string& id) {
        // Always loads into db->CurrentDeal and returns that same object. A reference kept from
        // one load() therefore shows the deal of the next load(), which
        // AClubNightsBoardsAndItsPairs relies on.
        db->LoadDeal(id, db->CurrentDeal, false, hands);
        return db->CurrentDeal;
    }
    // Collects only the shown labels of the kept columns, in table order.
    static Strings labels(const TFillRecord& deal) {
        Strings v;
        for (const Column& c : deal.ScoreColumns) v.push_back(c.label);
        return v;
    }
};

// The cases show the lookup ignores letter case and drops a width suffix after a backslash and a
// leading '-' or '+' sort mark. Any other extra character, an unknown name or an empty name gives
// tcEnd.
TEST(ScoreColumns, NamesKindsAndLabels) {
    struct Case {
        std::string name;
        int kind;
    } cases[] = {
        {"Score_NS\\6R", tcScore_NS}, {"score_ns", tcScore_NS},   {"Score_NSX", tcEnd},
        {"Contract\\3L", tcContract}, {"PlayerID_North", tcPlayerID_N}, {"PlayerID_East", tcPlayerID_E},
        {"PairId_EW\\2R", tcPairID_EW}, {"Direction", trDir},     {"TotalPercentageWithoutHcp", tcPctNoHCP},
        {"-Rank\\3R", tcRank},        {"+Score_NS\\5R", tcScore_NS}, {"+Percentage_NS\\4R", tcEnd},
        {"?END?", tcEnd},             {"", tcEnd},                 {"\\6R", tcEnd},
        {"ButlerDatum\\4R", tcEnd},   {"Declarer", tcDec},         {"names", tcNames},
    };
    for (const Case& c : cases) EXPECT_EQ(ScoreColumnIndex(c.name), c.kind) << c.name;
    // Every kind is found by its own name.
    for (int kind = 0; kind < tcEnd; ++kind) EXPECT_EQ(ScoreColumnIndex(ColumnName(kind)), kind) << kind;

    EXPECT_EQ(ColumnLabel(tcContract), "Bid");
    EXPECT_EQ(ColumnLabel(tcPairID_NS), "NS #");
    EXPECT_EQ(ColumnLabel(tcMP_S), "MP_NS");
    EXPECT_EQ(ColumnLabel(tcPctNoHCP), "% no Hcp");
    EXPECT_EQ(ColumnLabel(tcEnd), "?End?");
    // Of all kinds from 0 through tcEnd inclusive, 40 are kept for display. tcEnd itself is among
    // the ten listed below as not kept.
    EXPECT_EQ(kLeftHalfKinds, 23);
    EXPECT_EQ(kColumnKindCount, 50);
    int kept = 0;
    for (int kind = 0; kind <= tcEnd; ++kind) kept += IsKeptKind(kind);
    EXPECT_EQ(kept, 40);
    for (int kind : {tcPlayerID, tcTable, tcClub, tcHCP1, tcHCP2, tcScoreHCP, tcRankNoHCP, tcMPScoreNoHCP,
                     tcPctNoHCP, tcEnd})
        EXPECT_FALSE(IsKeptKind(kind)) << kind;
}

// The cases show values are split on blanks and tabs, and quotes keep blanks inside one value. A
// doubled quote inside quotes yields one quote, "" yields an empty value, an unclosed quote runs
// to the end, and a blank line yields nothing.
TEST(ScoreColumns, ValuesOfATableLine) {
    struct Case {
        std::string line;
        Strings values;
    } cases[] = {
        {"1 - 3 2 \"N-S\" 50", {"1", "-", "3", "2", "N-S", "50"}},
        {"  7  \"Ann Lee - Bo Ek\"\t24 ", {"7", "Ann Lee - Bo Ek", "24"}},
        {"\"a\"\"b\" \"\" x", {"a\"b", "", "x"}},
        {"\"open to the end", {"open to the end"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitTableLine(c.line), c.values) << c.line;
}

// Parses straight into one record whose messages are recorded, with no database.
class RecordTables : public ::testing::Test {
protected:
    test::RecordingMessages messages;
    TFillRecord rec{messages};
};

// The header is split on ';' and width suffixes are ignored. "Ann Lee - Bo Ek" splits on " - "
// into two names of pair 7, each carrying NrBoards 24; "x" as a board count gives 0. The empty
// line is skipped, and the last line, with fewer values than the header has columns, adds nothing.
TEST_F(RecordTables, TotalsTableGivesNamesClubsAndPercentages) {
    TScoreTables::ParseTotalScoreTable(
        rec, "Rank;PairId\\2R;Names\\30L;NrBoards;Club;TotalPercentage\r\n"
             "1 7 \"Ann Lee - Bo Ek\" 24 \"Oslo BK\" 61.5\r\n"
             "\n2 3 \"Cy Ng\" x \"Bergen BK Club\" 55.0\r\n"
             "3 4 short\r\n");
    EXPECT_EQ(rec.IDsToNames, (Strings{"7=Ann Lee", "7=Bo Ek", "3=Cy Ng"}));
    // The sorted copy orders by the whole text, so "3=Cy Ng" comes before the "7=" entries.
    EXPECT_EQ(rec.IDsToNamesSorted, (Strings{"3=Cy Ng", "7=Ann Lee", "7=Bo Ek"}));
    EXPECT_EQ(rec.NamesToIDs, (std::vector<NameToID>{{"Ann Lee=7", 24}, {"Bo Ek=7", 24}, {"Cy Ng=3", 0}}));
    EXPECT_EQ(rec.IDsToClubs, (Strings{"7=Oslo BK", "3=Bergen BK Club"}));
    EXPECT_EQ(rec.IDsToPercent, (Strings{"7=61.5", "3=55.0"}));

    // The next table replaces this one; player IDs stand in for missing pair IDs.
    TScoreTables::ParseTotalScoreTable(rec, "PlayerID;Name\r\n12 \"Di Oz\"                         \r\n");
    EXPECT_EQ(rec.IDsToNames, (Strings{"12=Di Oz"}));
    EXPECT_EQ(nameLinesOf(rec), (Strings{"Di Oz=12"}));
    EXPECT_TRUE(rec.IDsToClubs.empty());
    EXPECT_TRUE(rec.IDsToPercent.empty());
    EXPECT_TRUE(messages.shown.empty());
}

// Only the first case has a data line and no PairId or PlayerID column, and that alone shows a
// message. A header without data lines, empty text, a names column past the line's values and a
// blank name all give no entries and no message.
TEST_F(RecordTables, TotalsTablesThatGiveNoNames) {
    struct Case {
        std::string text;
        bool message;
    } cases[] = {
        {"Rank;Names\r\n1 \"Ann Lee - Bo Ek\" and more text to be long\r\n", true},
        {"Rank;PairId;Names\r\n", false},
        {"Rank;PairId;Names", false},
        {"", false},
        // The names column lies past the line's values; no board count either.
        {"Rank;PairId;Club;Names\r\n1 12 \"A club of a long name\"\r\n", false},
        {"PairId;Names\r\n7 \"  \"                                     \r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared per case so each case's message count stands alone.
        messages.shown.clear();
        TScoreTables::ParseTotalScoreTable(rec, c.text);
        EXPECT_TRUE(rec.NamesToIDs.empty());
        EXPECT_TRUE(rec.IDsToNames.empty());
        EXPECT_EQ(messages.shown.size(), c.message ? 1u : 0u);
    }
    // The last case showed nothing, so the list is empty again; re-reading the first case must
    // give exactly one error text.
    EXPECT_EQ(messages.shown.size(), 0u);
    TScoreTables::ParseTotalScoreTable(rec, cases[0].text);
    EXPECT_EQ(messages.shown,
              (Strings{"Error: TotalScoreTable does not have a column for \"PairID\" or \"PlayerID\""}));
}

// Each full data line adds its NS and EW IDs as "id=id" lines. The blank line is skipped, and "1
// 2", which has no EW value, adds nothing. UserPairID ends as 6, the last ID added.
TEST_F(RecordTables, PairIDsOfAScoreTableWithoutTotals) {
    TScoreTables::ParseScoreTableIDs(rec, "Table;PairId_NS\\2R;PairId_EW\\2R;Contract\r\n1 3 4 4S N 420\r\n"
                                          "\n2 5 6 3NT S 400\r\n1 2\r\n");
    EXPECT_EQ(nameLinesOf(rec), (Strings{"3=3", "4=4", "5=5", "6=6"}));
    EXPECT_EQ(rec.UserPairID, "6");
    rec.NamesToIDs.clear();
    // A table with no PairId_EW column adds nothing even with data, and neither does empty text.
    TScoreTables::ParseScoreTableIDs(rec, "Table;PairId_NS;Contract\r\n1 3 4S N 420 and more\r\n");
    TScoreTables::ParseScoreTableIDs(rec, "");
    EXPECT_TRUE(rec.NamesToIDs.empty());
}

// Pair 7 has two names and pair 9 one, and 12 is the last entry. A bare ID takes the next entry
// only when it belongs to the same ID, which is why 9 and 12 get no partner.
TEST_F(RecordTables, PairNamesOfACell) {
    rec.IDsToNames = {"7=Ann Lee", "7=Bo Ek", "9=Solo", "12=Last"};
    struct Case {
        std::string cell;
        int side;
        std::string first, second;
    } cases[] = {
        {"12-Smith;Jones", 0, "Smith", "Jones"},
        {"3-Cy & Di", 1, "Cy", "Di"},
        {"7", 0, "Ann Lee", "Bo Ek"},
        // A pair with one name, and the last pair of the list: no partner.
        {"9", 1, "Solo", ""},
        {"12", 0, "Last", ""},
        {"Zed", 1, "", "Zed"},
        {";Jo", 0, "", "Jo"},
        {"1-", 0, "", ""},
        {"-5", 1, "", "-5"},
    };
    // The cases show an "ID-" prefix is dropped and names are split on ';' or " & ". A bare ID is
    // looked up in IDsToNames. Text that is no known ID, such as "Zed" or "-5", goes whole to the
    // second seat and blanks the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Reset each case because only seats side and side+2 are written; the check on the other
        // side proves its seats are untouched.
        rec.PlayerNames = {"n", "e", "s", "w"};
        TScoreTables::ParsePairNames(rec, c.cell, c.side);
        EXPECT_EQ(rec.PlayerNames[static_cast<std::size_t>(c.side)], c.first);
        EXPECT_EQ(rec.PlayerNames[static_cast<std::size_t>(c.side + 2)], c.second);
        EXPECT_EQ(rec.PlayerNames[static_cast<std::size_t>(1 - c.side)], c.side == 0 ? "e" : "n");
    }
    // An empty cell leaves the names as they are.
    TScoreTables::ParsePairNames(rec, "", 0);
    EXPECT_EQ(rec.PlayerNames[North], "n");
}

// A score table with the kinds that change their values, a quoted value
// with a blank, a blank line and a line of more than 31 values.
const std::string kScoreTable =
    "Table\\1R;PairId_NS\\2R;PairId_EW\\2R;Contract\\3L;Declarer\\1R;Result\\2R;Lead\\3L;Score_NS\\6R;"
    "Score_EW\\6R;Names\\20L;Club\r\n"
    "1 3 4 4S n 10 ha \"420\" - \"Ann Lee\" Oslo\r\n"
    "\r\n"
    "2 5 6 2HX w 7 - - \"300\" x y 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28\r\n";

// Table and Club are not kept kinds, so 11 header columns give 9 labels. Each row is joined by
// commas with "!" before suit letters ("4S" to "4!S", lead "ha" to "!HA"), declarer upper-cased
// and quotes removed. Only kept columns are taken, so the 28 surplus values of the last line are
// dropped.
TEST_F(ScoreTablesTest, AScoreTableIsShownAndResetsTheDealsOwnResult) {
    makeDatabase({with(playedDeal(), "ScoreTable", kScoreTable)});
    const TFillRecord& deal = load("1");
    ASSERT_TRUE(deal.DealValid);
    EXPECT_TRUE(deal.HasScoreTable);
    EXPECT_EQ(labels(deal), (Strings{"NS #", "EW #", "Bid", "Dec", "Result", "Lead", "NS", "EW", "Names"}));
    EXPECT_EQ(deal.ScoreColumns[2].kind, tcContract);
    EXPECT_EQ(deal.ScoreRows, (Strings{"3,4,4!S,N,10,!HA,420,-,Ann Lee", "5,6,2!HX,W,7,-,-,300,x"}));
    // ColumnKinds follows the header columns, including dropped ones, with tcEnd after the last.
    // RowKinds follows only the kept columns of ScoreRows.
    EXPECT_EQ(deal.ColumnKinds[0], tcTable);
    EXPECT_EQ(deal.ColumnKinds[10], tcClub);
    EXPECT_EQ(deal.ColumnKinds[11], tcEnd);
    EXPECT_EQ(deal.RowKinds[0], tcPairID_NS);
    EXPECT_EQ(deal.RowKinds[8], tcNames);
    EXPECT_EQ(deal.RowKinds[9], tcEnd);

    // No row is this deal's own result: the one stored with it is gone.
    for (const std::string* text : {&deal.Contract, &deal.Declarer, &deal.Result, &deal.ScoreIMP, &deal.ScoreMP,
                                    &deal.North, &deal.East, &deal.South, &deal.West})
        EXPECT_EQ(*text, "?");
    for (const std::string& name : deal.PlayerNames) EXPECT_EQ(name, "");
    EXPECT_EQ(deal.Lead, "");
    EXPECT_EQ(deal.Play, "");
    EXPECT_EQ(deal.PlayGrid[0][South], "-");
    EXPECT_EQ(deal.ScorePercentage, "0");
    EXPECT_EQ(deal.ResultText, "-");
    EXPECT_EQ(deal.DealContractCode, kUnreadableCode);
    EXPECT_EQ(deal.GameRecord[tpContract], "?");
    EXPECT_EQ(deal.GameRecord[tpNorth], "?");
    // What the deal is stays: its Game texts other than the result too.
    EXPECT_EQ(deal.Event, "Club");
    EXPECT_EQ(deal.GameRecord[tpEvent], "Club");
    EXPECT_EQ(deal.GameRecord[tpDeal], kDeal);
    EXPECT_EQ(deal.GameRecord[tpDealer], "N");
    // Without a totals table the pair IDs come from the score table.
    EXPECT_EQ(nameLinesOf(deal), (Strings{"3=3", "4=4", "5=5", "6=6"}));
    EXPECT_EQ(deal.UserPairID, "");
    EXPECT_TRUE(messages.shown.empty());
}

// An empty ScoreTable tag counts as no table, the same as the second deal with none. 4S needs 10
// tricks, so Result 11 shows as "+1", and "NS 450" becomes a score of 450.
TEST_F(ScoreTablesTest, ADealWithoutATableKeepsItsOwnResult) {
    makeDatabase({with(playedDeal(), "ScoreTable", ""), playedDeal()});
    for (const std::string id : {"1", "2"}) {
        const TFillRecord& deal = load(id);
        ASSERT_TRUE(deal.DealValid);
        EXPECT_FALSE(deal.HasScoreTable);
        EXPECT_EQ(deal.Contract, "4S");
        EXPECT_EQ(deal.North, "Na");
        EXPECT_EQ(deal.ResultText, "4!S N +1");
        EXPECT_EQ(deal.ScoreValue, 450);
    }
}

// LoadDealByID reuses the record. Moving to deal 2 must clear HasScoreTable and restore the
// results, or deal 1's table and "?" fields would carry over.
TEST_F(ScoreTablesTest, LoadingByIDAloneNeverTakesTheTablesOfTheDealBefore) {
    makeDatabase({with(playedDeal(), "ScoreTable", kScoreTable), playedDeal()});
    TFillRecord& deal = load("1");
    ASSERT_TRUE(deal.HasScoreTable);
    // The analyses load deal after deal by ID only: deal 2 has no table.
    deal.LoadDealByID(db->Connection(), "2", hands);
    ASSERT_TRUE(deal.DealValid);
    EXPECT_FALSE(deal.HasScoreTable);
    EXPECT_EQ(deal.Contract, "4S");
    EXPECT_EQ(deal.North, "Na");
    // Deal 1 again by ID: its own rows are still there.
    deal.LoadDealByID(db->Connection(), "1", hands);
    EXPECT_TRUE(deal.HasScoreTable);
    EXPECT_EQ(deal.Contract, "?");
}

// The loaded deal shows "?", yet the written file carries the stored result tags; after re-import
// the Game row holds them. "NS 450" comes back as 450 and Play ends with "*".
TEST_F(ScoreTablesTest, ASavedPBNFileKeepsTheResultsOfDealsWithTables) {
    makeDatabase({with(playedDeal(), "ScoreTable", kScoreTable)});
    EXPECT_EQ(load("1").Contract, "?");
    std::atomic<bool> cancel{false};
    TPBNWriter writer(cancel);
    ASSERT_TRUE(writer.WritePBN(*db, (dir / "saved.pbn").string()));
    ASSERT_TRUE(importFile(dir / "saved.pbn"));
    for (const auto& [column, value] : Tags{{"Contract", "4S"}, {"Declarer", "N"}, {"Result", "11"},
                                           {"North", "Na"}, {"Score", "450"}, {"Play", "E,D2,D3,DA,D4,*"}})
        EXPECT_EQ(game(1, column), value) << column;
    // The table text itself survives the round trip as a Data row.
    EXPECT_NE(data(1, "ScoreTable").find("2 5 6 2HX w 7 - - \"300\""), std::string::npos);
}

// A results table as HTML: the pair on the second row is given by one name,
// so that row is the deal's own result.
const std::string kHTMLResults =
    "<table><tr><th>Names_NS</th><th>N-S</th><th>Names_EW</th><th COLSPAN=3>Contract</th>"
    "<th colspan=\"2\">Score</th><th>MP_NS</th></tr>\r\n"
    "<tr><td>1-Ann Lee;Bo Ek</td><td>2-Cy Ng;Di Oz</td><td>4&spades;</td><td>N</td><td>=</td>"
    "<td>420</td><td></td><td>2</td></tr>\r\n"
    "<tr><td>3-Ed Al;Fa Bo</td><td>Zed</td><td>4<span style=\"color: red\">&hearts;</span>&times;</td>"
    "<td>S</td><td>&minus;1</td><td></td><td>100</td><td>0</td></tr>\r\n"
    "<tr><td>5-Gi Cu;Ha Du</td><td>6-Io Ek;Jo Fa</td><td>3NT</td><td>N</td><td>+1</td><td>430</td>"
    "<td></td><td>1</td></tr></table>";

// In the second row the EW cell is the single name "Zed", so that row is the own result. Its NS
// cell "3-Ed Al;Fa Bo" gives North and South, and "Zed" gives West with East blank. The three
// Contract cells read "4", hearts and doubled as 4HX by South, and "−1" from 10 needed gives 9
// tricks.
TEST_F(ScoreTablesTest, TheHTMLRowWithoutANameIsTheDealsOwnResult) {
    makeDatabase({with(playedDeal(), "HTMLScores", kHTMLResults)});
    const TFillRecord& deal = load("1");
    ASSERT_TRUE(deal.DealValid);
    EXPECT_TRUE(deal.HasScoreTable);
    EXPECT_EQ(deal.PlayerNames, (tPlayerNames{"Ed Al", "", "Fa Bo", "Zed"}));
    EXPECT_EQ(deal.North, "Ed Al");
    EXPECT_EQ(deal.West, "Zed");
    EXPECT_EQ(deal.Contract, "4HX");
    EXPECT_EQ(deal.Declarer, "S");
    EXPECT_EQ(deal.DealContractCode, MakeContractCode(4, heart, 1));
    EXPECT_EQ(deal.Tricks, 9);
    EXPECT_EQ(deal.Result, "9");
    // The NS score cell is empty and the EW cell holds 100, so North-South scored -100. MP_NS 0
    // gives 0 percent.
    EXPECT_EQ(deal.Score, "-100");
    EXPECT_EQ(deal.ScoreValue, -100);
    EXPECT_EQ(deal.ScoreMP, "0");
    EXPECT_EQ(deal.ScorePercentage, "0.0000");
    EXPECT_EQ(deal.ResultText, "4!HX S -1");
    EXPECT_EQ(deal.GameRecord[tpContract], "4HX");
    EXPECT_EQ(deal.GameRecord[tpScorePct], "0.0000");
    // Kinds are per table column once COLSPAN spreads a header; positions past the last column,
    // such as 8 and 30, hold tcEnd.
    EXPECT_EQ(deal.ColumnKinds[0], tcNames_NS);
    EXPECT_EQ(deal.ColumnKinds[2], tcContract);
    EXPECT_EQ(deal.ColumnKinds[4], tcResult);
    EXPECT_EQ(deal.ColumnKinds[6], tcScore);
    EXPECT_EQ(deal.ColumnKinds[8], tcEnd);
    EXPECT_EQ(deal.ColumnKinds[30], tcEnd);
    // The names of every row, four a row.
    EXPECT_EQ(deal.Lines, (Strings{"Ann Lee", "Cy Ng", "Bo Ek", "Di Oz", "Ed Al", "", "Fa Bo", "Zed", "Gi Cu",
                                   "Io Ek", "Ha Du", "Jo Fa"}));
    EXPECT_TRUE(messages.shown.empty());
}

// The own row first (its North-South cell holds one name), then a row of
// two full pairs, so that match points count against one other result.
std::string twoRowTable(const std::string& headers, const std::string& ownCells) {
    return "<table><tr><th>Pairs</th><th>x</th><th>Contract</th>" + headers + "</tr><tr><td>Solo</td><td>1-C;D</td>" +
           ownCells + "</tr><tr><td>1-A;B</td><td>2-C;D</td><td>1C</td></tr></table>";
}

// Worked cases: Made 4 on 4S is 4+6 = 10 tricks. "+1" on 3NT is 9+1 = 10, "=" on 2H is 8, and a
// result without a number is taken as made exactly. Made 99 on 7N stops at 13. A score only in the
// second Score cell is East-West's and becomes negative. MP_NS 0.5 against one other result is
// 50%, while "x" or no MP column gives 0.
TEST_F(ScoreTablesTest, HTMLRowsGiveTheirOwnResultByTheirColumns) {
    struct Case {
        std::string name, headers, cells;
        std::string contract, result, score, percent;
    } cases[] = {
        // Made counts over the book; "=", "+1" and "-1" from the contract.
        {"made", "<th>Made</th><th>MP_NS</th>", "<td>4S</td><td>4</td><td>0.5</td>", "4S", "10", "", "50.0000"},
        {"overtrick", "<th>Result</th><th>MP_NS</th>", "<td>3NT</td><td>+1</td><td>x</td>", "3N", "10", "",
         "0.0000"},
        {"made exactly", "<th>Result</th>", "<td>2H</td><td>=</td>", "2H", "8", "", "0.0000"},
        {"no number", "<th>Result</th>", "<td>2H</td><td>down</td>", "2H", "8", "", "0.0000"},
        {"more than all tricks", "<th>Made</th>", "<td>7N</td><td>99</td>", "7N", "13", "", "0.0000"},
        {"East-West score", "<th COLSPAN=2>Scores</th>", "<td>4S</td><td></td><td>620</td>", "4S", "", "-620",
         "0.0000"},
        {"North-South score", "<th COLSPAN=2>Score</th>", "<td>4S</td><td>650</td><td>x</td>", "4S", "", "650",
         "0.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeDatabase({with(playedDeal(), "HTMLScores", twoRowTable(c.headers, c.cells))});
        const TFillRecord& deal = load("1");
        ASSERT_TRUE(deal.DealValid);
        EXPECT_EQ(deal.PlayerNames, (tPlayerNames{"", "C", "Solo", "D"}));
        EXPECT_EQ(deal.Contract, c.contract);
        if (!c.result.empty()) {
            EXPECT_EQ(deal.Result, c.result);
        }
        if (!c.score.empty()) {
            EXPECT_EQ(deal.Score, c.score);
        }
        EXPECT_EQ(deal.ScorePercentage, c.percent);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// In the first deal the EW cell "4" resolves through the totals table to two names, so no row
// holds a single name. The second table has no names column. Both deals therefore keep their
// stored result.
TEST_F(ScoreTablesTest, HTMLTablesWithoutAnOwnRow) {
    // The pair IDs are found in the totals table: every row has its names.
    const std::string totals = "PairId;Names;NrBoards\r\n4 \"Kim Ray - Lu Sun\" 3 and some more text\r\n";
    const std::string html = "<table><tr><th>Names_NS</th><th>Names_EW</th><th>Contract</th></tr>"
                             "<tr><td>1-A;B</td><td>4</td><td>3NT</td></tr></table>";
    // A table without a names column has no own row either.
    const std::string noNames = "<table><tr><th>Contract</th></tr><tr><td>3NT</td></tr></table>";
    makeDatabase({with(with(playedDeal(), "TotalScoreTable", totals), "HTMLScores", html),
                  with(playedDeal(), "HTMLScores", noNames)});
    for (const std::string id : {"1", "2"}) {
        const TFillRecord& deal = load(id);
        ASSERT_TRUE(deal.DealValid);
        EXPECT_TRUE(deal.HasScoreTable);
        EXPECT_EQ(deal.Contract, "4S");
        EXPECT_EQ(deal.North, "Na");
        EXPECT_EQ(deal.ScorePercentage, "70");
    }
    // Reloads the first deal so Lines shows the names resolved from the totals table.
    load("1");
    EXPECT_EQ(db->CurrentDeal.Lines, (Strings{"A", "Kim Ray", "B", "Lu Sun"}));
    EXPECT_TRUE(messages.shown.empty());
}

// With no other result to compare, even 0 match points scores the average, 50%.
TEST_F(ScoreTablesTest, AnHTMLTableOfOneRowScoresTheAverage) {
    makeDatabase({with(playedDeal(), "HTMLScores",
                       "<table><tr><th>Pair</th><th>MP_NS</th><th>Contract</th></tr>"
                       "<tr><td>Solo</td><td>0</td><td>1C</td></tr></table>")});
    const TFillRecord& deal = load("1");
    ASSERT_TRUE(deal.DealValid);
    EXPECT_EQ(deal.Contract, "1C");
    EXPECT_EQ(deal.ScoreMP, "0");
    EXPECT_EQ(deal.ScorePercentage, "50.0000");
    EXPECT_DOUBLE_EQ(deal.MPPercent, 50);
}

// Builds 15 columns, then Names_NS as the 16th, and a data row with one cell more than the header.
TEST_F(ScoreTablesTest, ANamesColumnInTheLastColumnHasNoPartnerColumn) {
    std::string html = "<table><tr>";
    for (int c = 0; c < 15; ++c) html += c == 0 ? "<th>Contract</th>" : "<th>c" + std::to_string(c) + "</th>";
    html += "<th>Names_NS</th></tr><tr><td>2S</td>";
    for (int c = 1; c < 15; ++c) html += "<td></td>";
    html += "<td>7-Al;Bo</td><td>outside</td></tr></table>";
    makeDatabase({with(playedDeal(), "HTMLScores", html)});
    const TFillRecord& deal = load("1");
    ASSERT_TRUE(deal.DealValid);
    // Only the NS names are read from the last column: East and West keep the deal's own names.
    // The surplus cell passes the column limit, which shows the message exactly once.
    EXPECT_EQ(deal.ColumnKinds[15], tcNames_NS);
    // East and West keep the names they had, the deal's own: no row is the own row.
    EXPECT_EQ(db->CurrentDeal.Lines, (Strings{"Al", "Ea", "Bo", "Wa"}));
    EXPECT_EQ(deal.Contract, "4S");
    EXPECT_EQ(messages.shown, (Strings{"Too many cols or rows"}));
}

// The ScoreTable tag, stored after HTMLScores, still resets the result the HTML row set, and its
// two rows are shown.
TEST_F(ScoreTablesTest, AScoreTableAfterAnHTMLTableStillResetsTheResult) {
    makeDatabase({with(with(playedDeal(), "HTMLScores", kHTMLResults), "ScoreTable", kScoreTable)});
    const TFillRecord& deal = load("1");
    EXPECT_EQ(deal.Contract, "?");
    EXPECT_EQ(deal.North, "?");
    EXPECT_EQ(deal.ScoreRows.size(), 2u);
}

// The same own-row rule applies to a table read from a PBN file. "Zed" is one name, so West is
// Zed, and "3NT" is shown as "3N".
TEST_F(ScoreTablesTest, AnHTMLTableReadFromAPBNFile) {
    ASSERT_TRUE(import("[Event \"Club\"]\r\n[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Deal \"" + kDeal +
                       "\"]\r\n[HTMLScores \"<table><tr><th>Pair</th><th>x</th><th COLSPAN=3>Contract</th>"
                       "</tr><tr><td>12-Ann;Bo</td><td>Zed</td><td>3NT</td><td>S</td><td>9</td></tr></table>\"]\r\n"));
    const TFillRecord& deal = load("1");
    ASSERT_TRUE(deal.DealValid);
    EXPECT_TRUE(deal.HasScoreTable);
    EXPECT_EQ(deal.PlayerNames, (tPlayerNames{"Ann", "", "Bo", "Zed"}));
    EXPECT_EQ(deal.Contract, "3N");
    EXPECT_EQ(deal.Declarer, "S");
    // A number no level can make is the tricks themselves.
    EXPECT_EQ(deal.Tricks, 9);
    EXPECT_EQ(deal.Result, "9");
    EXPECT_TRUE(messages.shown.empty());
}

// Same database fixture, used for tests that read bridge files from disk.
class RealScoreTables : public ScoreTablesTest {};

const Strings kRuterLabels{"NS #", "EW #", "Bid", "Dec", "Result", "Lead", "NS", "EW", "IMP_NS", "IMP_EW"};

// Boards hold eight rows each, with IMP columns for both sides. Each name-line list is built from
// the rows in table order, NS then EW.
TEST_F(RealScoreTables, AClubNightsBoardsAndItsPairs) {
    VM_REQUIRE_BRIDGE_FILES(files);
    ASSERT_TRUE(importLinked(files / "rs-pbn" / "ruter71.pbn"));
    ASSERT_EQ(ids().size(), 21u);

    // Only the first board carries the totals: the last one, loaded first,
    // knows its pairs by their IDs.
    const TFillRecord& deal = load("21");
    ASSERT_TRUE(deal.DealValid);
    EXPECT_EQ(labels(deal), kRuterLabels);
    EXPECT_EQ(deal.ScoreRows,
              (Strings{"7,2,4!SX,N,11,!HA,990,-,9,-9", "3,5,4!S,N,13,!DT,710,-,3,-3", "6,11,4!S,N,12,!S5,680,-,2,-2",
                       "1,14,4!S,N,11,!S5,650,-,2,-2", "8,13,4!S,N,11,!DT,650,-,2,-2", "9,4,4!S,N,10,!S4,620,-,1,-1",
                       "12,16,4!HX,W,8,!SA,300,-,-7,7", "15,10,3!S,N,11,!DT,200,-,-9,9"}));
    EXPECT_EQ(nameLinesOf(deal), (Strings{"7=7", "2=2", "3=3", "5=5", "6=6", "11=11", "1=1", "14=14", "8=8", "13=13",
                                          "9=9", "4=4", "12=12", "16=16", "15=15", "10=10"}));
    EXPECT_EQ(deal.Contract, "?");

    // The `deal` reference now shows board 1, which carries the totals table with names, clubs and
    // board counts.
    load("1");
    EXPECT_EQ(labels(deal), kRuterLabels);
    ASSERT_EQ(deal.ScoreRows.size(), 8u);
    EXPECT_EQ(deal.ScoreRows[0], "3,4,1!N,N,8,!ST,120,-,5,-5");
    EXPECT_EQ(deal.ScoreRows[7], "15,16,1!N,E,9,!CJ,-,150,-2,2");
    // Sixteen pairs of two, every name with the 21 boards of its pair,
    // sorted by name; the UTF-8 names come after the ASCII ones.
    ASSERT_EQ(deal.NamesToIDs.size(), 32u);
    EXPECT_EQ(deal.NamesToIDs.front(), (NameToID{"Arvid Thorbj\xc3\xb8rnsen=14", 21}));
    EXPECT_EQ(deal.NamesToIDs[4], (NameToID{"Dagfinn Iversen=3", 21}));
    EXPECT_EQ(deal.NamesToIDs.back(), (NameToID{"\xc3\x98yvind Lindberg=1", 21}));
    EXPECT_EQ(Strings(deal.IDsToNames.begin(), deal.IDsToNames.begin() + 4),
              (Strings{"3=Magne T\xc3\xb8nnessen", "3=Dagfinn Iversen", "16=Rudi Dahl", "16=Marit Dahl"}));
    // The tied fourth place: ranks "4 5" take two columns of their own.
    EXPECT_EQ(deal.IDsToNames[6], "6=Nina Skoland Kaspersen");
    EXPECT_EQ(deal.IDsToNames[9], "10=Rita L\xc3\xb8vsland");
    EXPECT_EQ(deal.IDsToNamesSorted.front(), "10=Jan Erik Eriksen");
    ASSERT_EQ(deal.IDsToClubs.size(), 16u);
    EXPECT_EQ(deal.IDsToClubs[0], "3=Rekrutteringsklubben Ruter 7 - Kristiansands BK");
    EXPECT_EQ(deal.IDsToClubs[11], "9=S\xc3\xb8m BK - Rekrutteringsklubben Ruter 7");
    EXPECT_TRUE(deal.IDsToPercent.empty());  // the night was scored in IMPs
    EXPECT_EQ(deal.UserPairID, "");

    // A lead not known, and the doubled contracts.
    const auto hasRow = [&](const std::string& row) {
        return std::find(deal.ScoreRows.begin(), deal.ScoreRows.end(), row) != deal.ScoreRows.end();
    };
    load("6");
    EXPECT_TRUE(hasRow("8,3,3!N,E,10,-,-,630,-4,4"));
    load("17");
    EXPECT_TRUE(hasRow("16,8,6!HX,E,6,!SQ,1400,-,17,-17"));
    load("19");
    EXPECT_TRUE(hasRow("12,16,4!NX,E,11,!H7,-,1010,-14,14"));

    // Every board has a table, so none keeps its own stored result.
    for (const std::string& id : ids()) {
        SCOPED_TRACE(id);
        load(id);
        ASSERT_TRUE(deal.DealValid);
        EXPECT_TRUE(deal.HasScoreTable);
        EXPECT_EQ(deal.ScoreRows.size(), 8u);
        EXPECT_EQ(deal.Contract, "?");
        EXPECT_EQ(deal.Event, "Klubbkveld");
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RealScoreTables, SortMarksAndWideQuotedNames) {
    VM_REQUIRE_BRIDGE_FILES(files);
    ASSERT_TRUE(importLinked(files / "bridge-pbn" / "correct_20.pbn"));
    Strings withTables;
    {
        // Lists the deals whose Data rows hold a ScoreTable, straight from the database.
        SqlStatement st(db->Connection(), "SELECT ID FROM Data WHERE Key='ScoreTable' ORDER BY ID");
        while (st.step()) withTables.push_back(st.columnText(0));
    }
    ASSERT_EQ(withTables, (Strings{"44", "45"}));
    // Cleared so only messages from loading count below.
    messages.shown.clear();

    const TFillRecord& deal = load("44");
    ASSERT_TRUE(deal.DealValid);
    // -Rank and +Score_NS are Rank and Score_NS sorted; the percentages are no known kind.
    EXPECT_EQ(labels(deal), (Strings{"Rnk", "NS"}));
    ASSERT_EQ(deal.ScoreRows.size(), 26u);
    EXPECT_EQ(deal.ScoreRows[0], "1,500");
    EXPECT_EQ(deal.ScoreRows[17], "100,-50");
    EXPECT_EQ(deal.ScoreRows[25], "155,-470");
    // The comment inside the totals table is no pair; the names are 45 wide in quotes.
    ASSERT_EQ(deal.NamesToIDs.size(), 10u);
    // Names keep their ';' and blanks from the 45-wide quoted value, and each entry carries its
    // own board count, 26 or 20.
    EXPECT_EQ(deal.NamesToIDs.front(), (NameToID{"Alan MARR ;Victor SEIFERT=407", 26}));
    EXPECT_EQ(deal.NamesToIDs.back(), (NameToID{"Sergey OSTRIKOV ;Oleg ODINTSEV=581", 20}));
    EXPECT_EQ(deal.IDsToNames[1], "226=Lia FREJDLINA ;Anatoly ZHOKHOV");
    EXPECT_TRUE(deal.IDsToClubs.empty());

    load("45");
    EXPECT_EQ(deal.ScoreRows, (Strings{"1,500", "3,470"}));
    EXPECT_EQ(deal.NamesToIDs.size(), 2u);
    EXPECT_TRUE(messages.shown.empty());
}

// Tables as a damaged or hostile file may hold them.
TEST(HostileTables, EveryReaderEndsAndTellsOncePerTable) {
    // Twenty repeats of three headers, the first spanning three columns, give 100 header columns.
    std::string wideHeader = "<tr>";
    for (int c = 0; c < 20; ++c) wideHeader += "<th COLSPAN=3>Contract</th><th>Names_NS</th><th>Pairs</th>";
    // Seventy data rows under a two-column header.
    std::string tall = "<tr><th>Pair</th><th>MP_NS</th></tr>";
    for (int r = 0; r < 70; ++r) tall += "<tr><td>" + std::to_string(r) + "</td><td>1</td></tr>";
    // Eighty values on one data line under five columns.
    std::string manyValues = "Contract;Lead;Declarer;PairId_NS;PairId_EW\r\n";
    for (int v = 0; v < 80; ++v) manyValues += "4S ";
    // Sixty header columns over a three-value line.
    std::string manyColumns;
    for (int c = 0; c < 60; ++c) manyColumns += "Contract;";
    manyColumns += "\r\n1 2 3";
    // Besides the large inputs, these are fragments of tags, COLSPAN without a value, unmatched
    // quotes, stray separators, odd bytes and long runs of one character.
    const Strings texts{
        "", "<", ">", "<<<<>", "<td", "</td></td></td>", "<th COLSPAN=", "<th COLSPAN=\"", "<th COLSPAN=x>A</th>",
        wideHeader, tall, manyValues, manyColumns, "\r\r\r\n\n", ";;;;", "\"", "\"\r\n\"", "PairId\r\n\"",
        "PairId_NS;PairId_EW\r\n1                      \r\n",
        "<table><tr><th>Pairs</th></tr><tr><td>1-</td></tr></table>",
        "<tr><th>Names_NS</th></tr><tr><td>x</td><td>&</td></tr></table>", "\xff\xfe<\x00>",
        std::string(10000, '<'), std::string(10000, ' '), std::string(5000, '"'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        test::RecordingMessages messages;
        // Runs the readers on one text and records every message they show.
        test::ReadScoreTableInput(text, messages);
        // The HTML table is read twice, the totals table once.
        EXPECT_LE(std::count(messages.shown.begin(), messages.shown.end(), "Too many cols or rows"), 2);
        // Three messages is the ceiling: two from the HTML reads and one from the totals table.
        EXPECT_LE(messages.shown.size(), 3u);
    }
}

TEST(HostileTables, PiecesOfTablesInAnyOrder) {
    // Fragments of HTML and text tables that random rounds combine into half-formed tables.
    const Strings pieces{"<",  ">",  "<tr>",  "</tr>", "<td>", "</td>", "<th>", "</th>", "<th COLSPAN=3>", "Contract",
                         "Names_NS", "Pairs", "Pair", "\r", "\n", " ", ";", "\"", "-", "12", "4S", "PairId", "=",
                         "&hearts;", "</table>", "x", "PairId_NS;PairId_EW", "&", "Result", "Made", "Score",
                         "<td COLSPAN=9>", "MP_NS", "\r\n"};
    // A fixed seed makes every round the same on each run, so a failing text can be reproduced.
    std::mt19937 random(20240601);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Each text is 0 to 299 pieces long.
        const int count = static_cast<int>(random() % 300);
        for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
        test::RecordingMessages messages;
        test::ReadScoreTableInput(text, messages);
        // ASSERT stops at the first failing round and prints its text.
        ASSERT_LE(messages.shown.size(), 3u) << text;
    }
}

}  // namespace
}  // namespace vm
