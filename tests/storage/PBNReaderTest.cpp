#include "storage/PBNReader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <random>

#include "PBNTestFixture.h"
#include "engine/SolverLink.h"
#include "storage/PBNWriter.h"
#include "storage/ParResults.h"
#include "storage/SqliteDb.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

const std::string kDeal = "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432";
const std::string kOtherDeal = "N:T987.JT9.JT9.JT9 AKQJ.AKQ.AKQ.AKQ 32.432.5432.5432 654.8765.876.876";

std::string fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PBNReaderTest : public test::PBNImportTest {};

TEST_F(PBNReaderTest, HeaderLinesBelongToTheFirstDealAndBlankLinesSeparateDeals) {
    ASSERT_TRUE(import("% PBN 2.1\r\n% EXPORT\r\n\r\n[Event \"Club\"]\r\n[Board \"1\"]\r\n\r\n\r\n"
                       "[Event \"Cup\"]\r\n[Scoring \"MP\"]\r\n[Score \"NS 420\"]\r\n"));
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    // The lines that say what the file is are no comments of its first deal.
    EXPECT_EQ(data(1, "_HEADER"), "<none>");
    EXPECT_EQ(game(1, "Event"), "Club");
    // A deal without a Scoring tag has no known scoring.
    EXPECT_EQ(game(1, "Scoring"), "?");
    EXPECT_EQ(game(1, "Score"), "?");
    EXPECT_EQ(game(2, "Event"), "Cup");
    EXPECT_EQ(game(2, "Scoring"), "MP");
    EXPECT_EQ(game(2, "Score"), "420");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PBNReaderTest, TagValuesAreStoredInTheirNormalForm) {
    ASSERT_TRUE(import("[Board \"7\"]\n[Contract \"3n\"]\n[Room \"o\"]\n[Table \"2\"]\n[Score \"EW 420\"]\n"
                       "[ScorePercentage \"55,5%\"]\n[ScoreIMP \"NS 3,5\"]\n[OPTIMUMSCORE \"NS 100\"]\n"
                       "[EVENT \"Big\"]\n[Note \"1:Stayman\"]\n[Note \"plain\"]\n[DoubleDummyTricks \"abc\"]\n"
                       "[OptimumContract \"4S\"]\n[Site \"\"]\n[Deal \"" + kDeal + "\"]\n"));
    struct Case {
        const char* column;
        std::string value;
    };
    for (const Case& c : {Case{"Contract", "3NT"}, Case{"Room", "Open"}, Case{"Score", "-420"},
                          Case{"ScorePercentage", "55.5"}, Case{"ScoreIMP", "3.5"}, Case{"OptimumScore", "100"},
                          Case{"Event", "Big"}, Case{"Site", "?"}, Case{"Deal", kDeal}})
        EXPECT_EQ(game(1, c.column), c.value) << c.column;
    EXPECT_EQ(data(1, "Table"), "2") << "a table is a number or a name, not a room";
    EXPECT_EQ(data(1, "Note1"), "Stayman");
    EXPECT_EQ(data(1, "Note99"), "plain");
    EXPECT_EQ(data(1, "DoubleDummyTricks"), "<none>");
    EXPECT_EQ(data(1, "OptimumContract"), "<none>");
    EXPECT_EQ(messages.shown, Strings{"A Contract exists but no Declarer for these ID numbers:\n# 1"});
}

TEST_F(PBNReaderTest, BadValuesAreReportedWithTheirLine) {
    ASSERT_TRUE(import("[Board \"3\"]\n[Contract \"P\"]\n[Score \"NS 12345\"]\n\n[Contract \"p\"]\n"
                       "[Deal \"#\"]\n[Declarer \"S\"]\n"));
    const std::string name = (dir / "club.pbn").string();
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0], name + "\r\n\r\nBoard 3\r\nIllegal Contract \r\n[Contract \"P\"]\r\nLook near line 2");
    EXPECT_EQ(messages.shown[1],
              name + "\r\n\r\nBoard 3\r\nNon-numeric score \r\n[Score \"NS 12345\"]\r\nLook near line 3");
    EXPECT_EQ(messages.shown[2], name + "\r\n\r\nBoard \r\nCan not use # feature\r\n[Deal \"#\"]\r\nLook near line 6");
    EXPECT_EQ(game(1, "Contract"), "Pass");
    EXPECT_EQ(game(1, "Score"), "?");
    EXPECT_EQ(game(2, "Contract"), "Pass");
    EXPECT_EQ(game(2, "Deal"), "?");
    EXPECT_EQ(game(2, "Declarer"), "S");
}

TEST_F(PBNReaderTest, RememberedValuesCarryOverDeals) {
    ASSERT_TRUE(import("[Event \"##Club night\"]\n[Site \"Oslo\"]\n[Round \"##3\"]\n\n"
                       "[Board \"2\"]\n[Site \"#\"]\n\n"
                       "[Event \"Own\"]\n[Round \"4\"]\n\n"
                       "[Board \"4\"]\n[Site \"#\"]\n"));
    EXPECT_EQ(ids(), (Strings{"1", "2", "3", "4"}));
    EXPECT_EQ(game(1, "Event"), "Club night");
    EXPECT_EQ(game(2, "Event"), "Club night");
    EXPECT_EQ(game(2, "Site"), "Oslo");
    EXPECT_EQ(data(2, "Round"), "3");
    EXPECT_EQ(game(3, "Event"), "Own");
    EXPECT_EQ(data(3, "Round"), "4");
    EXPECT_NE(game(4, "Event"), "Club night") << "a later plain value ends the carrying";
    EXPECT_EQ(data(4, "Round"), "<none>");
    EXPECT_EQ(game(4, "Site"), "Oslo");
}

TEST_F(PBNReaderTest, NotesAfterThePlayAreReadAsPlayNotes) {
    ASSERT_TRUE(import("[Note \"1:strong\"]\n[Play \"W\"]\nSK H3 S4 S3\n*\n[Note \"1:best\"]\n\n[Note \"2:x\"]\n"));
    EXPECT_EQ(data(1, "Note1"), "strong");
    EXPECT_EQ(data(1, "PlayNote1"), "best");
    EXPECT_EQ(data(2, "Note2"), "x") << "the flag ends with the deal";
}

TEST_F(PBNReaderTest, CommentsAreKeptUnderTheTagTheyFollow) {
    ASSERT_TRUE(import("[Event \"A\"] { one\n\n two }\n[Site \"B\"]  ; rest of line\n{ alone }\n"
                       "% percent\n\n[Date \"2020.01.01\"]\n"));
    // A blank line in a comment does not end the deal; one after a "%" line
    // does, as any blank line outside a comment.
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    EXPECT_EQ(data(1, "_Event"), "\"{ one\",\" \",\" two }\"");
    EXPECT_EQ(data(1, "_Site"), "\"; rest of line\",\"{ alone }\",\"% percent\"");
    EXPECT_EQ(game(1, "Date"), "?");
    EXPECT_EQ(game(2, "Date"), "2020.01.01");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PBNReaderTest, TagsShareALineButOtherTextAfterATagIsAnError) {
    ASSERT_TRUE(import("[Event \"A\"] [Site \"B\"]\n[Date \"C\"] junk\n*\n"));
    EXPECT_EQ(game(1, "Event"), "A");
    EXPECT_EQ(game(1, "Site"), "B");
    EXPECT_EQ(game(1, "Date"), "C");
    EXPECT_EQ(errorMessages(), Strings{"Unknown line format "});
}

TEST_F(PBNReaderTest, ATagMayEndOnALaterLine) {
    ASSERT_TRUE(import("[Event \"Club\"\n]\n[Site \"B\"]\n"));
    EXPECT_EQ(game(1, "Event"), "Club");
    EXPECT_EQ(game(1, "Site"), "B");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PBNReaderTest, ABrokenDealLineIsReportedAndTheTagsAfterItAreKept) {
    ASSERT_TRUE(import("[Board \"1\"]\n[Deal \"" + kDeal + "\"\n[Declarer \"S\"]\n[Deal \"N:AKQ\n[Result \"9\"]\n"
                       "[Deal \"" + kDeal + "\"]x\n"));
    EXPECT_EQ(errorMessages(), (Strings{"Missing ] in tag ", "Missing \" in tag ", "Unknown line format "}));
    EXPECT_EQ(game(1, "Declarer"), "S");
    EXPECT_EQ(game(1, "Result"), "9");
    EXPECT_EQ(game(1, "Deal"), kDeal);
}

TEST_F(PBNReaderTest, TagLinesWithoutTheirPartsAreReported) {
    ASSERT_TRUE(import("[Board \"1\"]\n[Event\"x y\"]\n[ \"x\"]\n[Event]\nhello\n*\n"));
    EXPECT_EQ(errorMessages(), (Strings{"Illegal Key", "Missing \" in tag ", "Unknown line format "}));
    // A value may follow its name without a blank, as PBN readers read it.
    EXPECT_EQ(game(1, "Event"), "x y");
}

TEST_F(PBNReaderTest, AtMostFiveErrorsAreShown) {
    ASSERT_TRUE(import("[Board \"1\"]\na\nb\nc\nd\ne\nf\ng\n"));
    EXPECT_EQ(messages.shown.size(), PBNReader::kShownErrors);
}

TEST_F(PBNReaderTest, PBNInsideAnHTMLPageIsRead) {
    ASSERT_TRUE(import("\n<pre>\n% PBN 2.1\n[Event \"A\"]\n[Deal \"" + kDeal + "\"]\n</pre>\n\n", "page.pbn"));
    EXPECT_EQ(game(1, "Deal"), kDeal);
    EXPECT_EQ(data(1, "_HEADER"), "<none>") << "the file's own header line is no comment";
    EXPECT_TRUE(messages.shown.empty());
    // The page's other lines are not PBN text.
    ASSERT_TRUE(import("<html><body>\n<pre>% PBN 2.1\n[Event \"A\"]\n</pre>\n</body></html>\n", "page.pbn"));
    EXPECT_EQ(game(1, "Event"), "A");
    EXPECT_EQ(data(1, "_HEADER"), "<none>");
    EXPECT_EQ(errorMessages(), (Strings{"Unknown line format ", "Unknown line format "}));
}

TEST_F(PBNReaderTest, WindowsTextIsReadAsUTF8) {
    ASSERT_TRUE(import("[Event \"Caf\xe9 \x80\"]\r\n[Deal \"" + kDeal + "\"]\r\n"));
    EXPECT_EQ(game(1, "Event"), "Caf\xc3\xa9 \xe2\x82\xac");
    EXPECT_EQ(game(1, "Deal"), kDeal);
}

TEST_F(PBNReaderTest, DealsFromAnySeatAndWithUnknownHandsAreKeptAsWritten) {
    const std::string east = "E:T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432 AKQJ.AKQ.AKQ.AKQ";
    const std::string partial = "W:- .63.AKQ987.A9732 - J973.J98742.3.K4";
    ASSERT_TRUE(import("[Deal \"" + east + "\"]\n\n[Deal \"" + partial + "\"]\n"));
    EXPECT_EQ(game(1, "Deal"), east);
    EXPECT_EQ(game(2, "Deal"), partial);
    ASSERT_TRUE(db->LoadDeal("1", db->CurrentDeal, false, hands));
    EXPECT_EQ(db->CurrentDeal.HandTexts[North], "AKQJ.AKQ.AKQ.AKQ");
}

TEST_F(PBNReaderTest, TextWithoutATagMakesNoDeal) {
    // Between deals: its comments go to the deal after it.
    ASSERT_TRUE(import("[Event \"A\"]\n\n{ about B }\n\n[Event \"B\"]\n\n   \n\n{ the end }\n"));
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    EXPECT_EQ(data(2, "_HEADER"), "\"{ about B }\"");
    EXPECT_EQ(game(2, "Event"), "B");
    EXPECT_EQ(data(3, "_HEADER"), "<none>");
}

TEST_F(PBNReaderTest, AnEmptyFileGivesAnEmptyDatabase) {
    ASSERT_TRUE(import(""));
    EXPECT_TRUE(ids().empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PBNReaderTest, AFileWithoutTagsIsRefusedAndTheOldDatabaseStays) {
    ASSERT_TRUE(import("[Event \"Old\"]\n"));
    db.reset();
    const std::string before = fileBytes(dir / "club.sql");
    for (const std::string text : {"% only a comment\n", "just text\nand more\n", "\n\n{ x }\n"}) {
        messages.shown.clear();
        EXPECT_FALSE(import(text)) << text;
        ASSERT_EQ(messages.shown.size(), 1u) << text;
        EXPECT_NE(messages.shown[0].find("No PBN tag was found"), std::string::npos);
        db.reset();
        EXPECT_EQ(fileBytes(dir / "club.sql"), before);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2)
        << "no temporary file is left";
}

TEST_F(PBNReaderTest, OutsideTextNeverChangesTheStatements) {
    ASSERT_TRUE(import("[Event \"x'); DROP TABLE Game; --\"]\n[x');DELETE FROM Data;-- \"v'\"]\n[Note \"1'; --:y\"]\n"));
    EXPECT_EQ(game(1, "Event"), "x'); DROP TABLE Game; --");
    EXPECT_EQ(data(1, "x');DELETE"), "v'");
    EXPECT_EQ(data(1, "Note1'; --"), "y");
}

TEST_F(PBNReaderTest, DamagedTextNeverBreaksTheReader) {
    const std::string text =
        "% PBN 2.1\r\n[Event \"##Club\"]\r\n[Board \"1\"] { a\r\nb }\r\n[Deal \"" + kDeal +
        "\"]\r\n[Contract \"3n\"]\r\n[Auction \"N\"]\r\n1S! =1= 2H $3 {x}\r\n- p p p\r\n[Play \"E\"]\r\n"
        "SK H3 ; c\r\nS4 S3\r\n*\r\n[OptimumResultTable \"h\"]\r\nN C 9\r\nE N 4\r\n[ScoreTable \"s\"]\r\n"
        "1 2\r\n\r\n[OptimumPlayTable \"o\"]\r\nx\r\n[Score \"EW 9,5\"]\r\n";
    std::mt19937 rng(12345);
    auto below = [&](std::size_t k) { return static_cast<std::size_t>((std::uint64_t{rng()} * k) >> 32); };
    for (int round = 0; round < 60; ++round) {
        std::string damaged = text.substr(0, below(text.size() + 1));
        for (int flips = static_cast<int>(below(6)); flips > 0 && !damaged.empty(); --flips)
            damaged[below(damaged.size())] = "[]\"{};% \r\n=$!-*#:\x80"[below(18)];
        messages.shown.clear();
        import(damaged);
        ASSERT_TRUE(db != nullptr);
        // The reports, and at most the summaries of missing declarers,
        // repaired layout and converted bytes.
        EXPECT_LE(messages.shown.size(), PBNReader::kShownErrors + 3) << damaged;
    }
}

TEST_F(PBNReaderTest, BlankLinesAroundTheTextAreSkippedHoweverMany) {
    const std::string body = "[Board \"3\"]\n[Contract \"P\"]\n\n[Board \"4\"]\n[Play \"W\"]\nSK H3\n";
    ASSERT_TRUE(import(body));
    const Strings plain = messages.shown;
    const std::string plainPlay = game(2, "Play");
    messages.shown.clear();
    std::string padded;
    for (int i = 0; i < 200000; ++i) padded += i % 2 == 0 ? "\r\n" : " \r\n";
    padded += "<pre>\r\n" + body + "</pre>\n";
    for (int i = 0; i < 200000; ++i) padded += "\n";
    ASSERT_TRUE(import(padded));
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    EXPECT_EQ(game(2, "Board"), "4");
    EXPECT_EQ(game(2, "Play"), plainPlay) << "the play ends with the text";
    // Lines are counted from the first line of text.
    EXPECT_EQ(messages.shown, plain);
}

TEST_F(PBNReaderTest, EveryDealOfALargeFileIsRead) {
    const int count = 20000;
    std::string text = "% PBN 2.1\r\n% EXPORT\r\n\r\n";
    for (int i = 1; i <= count; ++i) {
        text += "[Board \"" + std::to_string(i) + "\"]\r\n[Dealer \"N\"]\r\n[Deal \"" + kDeal +
                "\"]\r\n[Declarer \"S\"]\r\n[Contract \"3NT\"]\r\n[Auction \"N\"]\r\n1NT Pass 3NT Pass\r\n"
                "Pass Pass\r\n[Play \"W\"]\r\nSK H3 S4 S3\r\n";
        if (i < count) text += "\r\n";
    }
    ASSERT_TRUE(import(text));
    EXPECT_EQ(ids().size(), static_cast<std::size_t>(count));
    for (int id : {1, count / 2, count}) {
        EXPECT_EQ(game(id, "Board"), std::to_string(id));
        EXPECT_EQ(game(id, "Deal"), kDeal);
        for (const char* column : {"Contract", "Auction", "Play"}) EXPECT_EQ(game(id, column), game(1, column)) << id;
    }
    EXPECT_NE(game(count, "Play"), "?");
    EXPECT_TRUE(messages.shown.empty());
}

// ---- real files, read in place ----

class RealPBNFiles : public test::PBNImportTest {
protected:
    // The folder is read-only: the database is made beside a link to it.
    bool importReal(const fs::path& file) {
        const fs::path link = dir / file.filename();
        if (!fs::exists(link)) fs::create_symlink(file, link);
        messages.shown.clear();
        return importFile(link);
    }
};

TEST_F(RealPBNFiles, EveryPBNFileImports) {
    VM_REQUIRE_BRIDGE_FILES(files);
    int count = 0;
    for (const auto& e : fs::recursive_directory_iterator(files)) {
        if (e.path().extension() != ".pbn") continue;
        ++count;
        ASSERT_TRUE(importReal(e.path())) << e.path();
        EXPECT_FALSE(ids().empty()) << e.path();
    }
    EXPECT_GE(count, 7);
}

TEST_F(RealPBNFiles, CommentsAuctionAndPlayOfADealFromWest) {
    VM_REQUIRE_BRIDGE_FILES(files);
    ASSERT_TRUE(importReal(files / "endplay" / "example4.pbn"));
    EXPECT_EQ(ids(), Strings{"1"});
    EXPECT_EQ(game(1, "Deal"), "W:.AQJ85.986.JT973 A8643.97642.Q.Q8 KT9.K3.K75.AK652 QJ752.T.AJT432.4");
    EXPECT_EQ(game(1, "Date"), "2012.08.??");
    EXPECT_EQ(game(1, "Contract"), "5C");
    EXPECT_EQ(game(1, "Declarer"), "E");
    EXPECT_EQ(game(1, "Result"), "12");
    EXPECT_EQ(game(1, "Auction"), "N,1NT,X,XX,4H,X,4S,4NT,X,5C,AP");
    EXPECT_EQ(game(1, "Play"), "S,SQ,C3,S3,S9,C4,C7,C8,CK,CA,D2,C9,CQ,HT,H5,H2,HK,*");
    EXPECT_EQ(data(1, "_HEADER"), "\"% PBN (c) 2021 rpbridge.net\"");
    EXPECT_EQ(data(1, "_HomeTeam"), "\"{ this is a\",\"comment }\"");
    EXPECT_EQ(data(1, "_VisitTeam"), "\"; this is also a comment\"");
    EXPECT_EQ(data(1, "_West"), "\"{ this is also a comment }\"");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RealPBNFiles, InheritedTagsOfATeamsMatch) {
    VM_REQUIRE_BRIDGE_FILES(files);
    ASSERT_TRUE(importReal(files / "endplay" / "example1.pbn"));
    EXPECT_EQ(ids().size(), 40u);
    EXPECT_EQ(game(1, "Score"), "-50");
    EXPECT_EQ(game(1, "Room"), "Open");
    EXPECT_EQ(data(1, "Table"), "7");
    EXPECT_EQ(game(1, "Auction"), "N,1C,1S,2H,4S,5H,Pass,Pass,Pass");
    EXPECT_EQ(game(1, "Play"), "W,DQ,D3,D4,D2,SK,S2,S4,SJ,DJ,DT,DK,D7,*");
    EXPECT_EQ(game(2, "Event"), "16th European Youth Team Championships");
    EXPECT_EQ(game(2, "Site"), "Vienna, Austria AUT");
    EXPECT_EQ(game(2, "Date"), "1998.07.16");
    EXPECT_EQ(game(2, "West"), "Kornek A");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RealPBNFiles, RecordsThatLeaveOutTheDeal) {
    VM_REQUIRE_BRIDGE_FILES(files);
    ASSERT_TRUE(importReal(files / "bridge-bots" / "shared_deals.pbn"));
    EXPECT_EQ(ids().size(), 6u);
    EXPECT_EQ(game(1, "Auction"), "E,1S,3H,4S,6C,AP");
    EXPECT_EQ(game(1, "Play"), "E,SA,S7,S2,S6,SQ,S8,S3,C2,C3,H2,CQ,CA,H5,H3,CK,C6,*");
    EXPECT_EQ(game(2, "Deal"), "?");
    EXPECT_EQ(game(2, "Contract"), "6SX");
    EXPECT_EQ(game(2, "Auction"), "E,2S,3H,4S,6C,Pass,Pass,6S,X,AP");
    EXPECT_EQ(game(3, "Contract"), "6NT");
    EXPECT_EQ(game(3, "Play"), "N,HQ,-,-,-,*");
}

TEST_F(RealPBNFiles, ScoreTablesOfAClubNightWithoutAFinalLineBreak) {
    VM_REQUIRE_BRIDGE_FILES(files);
    ASSERT_TRUE(importReal(files / "rs-pbn" / "ruter71.pbn"));
    EXPECT_EQ(ids().size(), 21u);
    EXPECT_EQ(game(1, "Scoring"), "IMP;Butler-2;Mean");
    EXPECT_EQ(game(1, "West"), "?") << "an empty value is no value";
    const std::string total = data(1, "TotalScoreTable");
    EXPECT_EQ(total.substr(0, 25), "Rank\\2R;RankTie\\2R;PairId");
    EXPECT_NE(total.find("\r\n1 - 3 2 \"N-S\" 50 \"Magne T\xc3\xb8nnessen - Dagfinn Iversen\" 21"), std::string::npos);
    const std::string last = data(21, "ScoreTable");
    const std::string end = "\r\n3 7 15 10 3S N 11 DT \"200\" - -9 9 600\r\n";
    ASSERT_GE(last.size(), end.size());
    EXPECT_EQ(last.substr(last.size() - end.size()), end);
    EXPECT_TRUE(messages.shown.empty());
}


TEST_F(PBNReaderTest, ATagAGameAlreadyHoldsBeginsTheNextGame) {
    // No blank line between the games, each with a deal of its own; the
    // layout is repaired and said once, naming the games.
    ASSERT_TRUE(import("[Event \"A\"]\n[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n% second file\n[Event \"B\"]\n"
                       "[Board \"2\"]\n[Deal \"" + kOtherDeal + "\"]\n[Board \"3\"]\n[Deal \"" + kDeal + "\"]\n"));
    EXPECT_EQ(ids(), (Strings{"1", "2", "3"}));
    EXPECT_EQ(game(1, "Board"), "1");
    EXPECT_EQ(game(1, "Event"), "A");
    EXPECT_EQ(game(2, "Event"), "B");
    EXPECT_EQ(game(2, "Deal"), kOtherDeal);
    EXPECT_EQ(data(2, "_HEADER"), "\"% second file\"") << "the comment heads the game after it";
    EXPECT_EQ(game(3, "Board"), "3");
    EXPECT_EQ(game(3, "Deal"), kDeal);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("2 games did not begin after a blank line; each was read as a game of its own: "
                                     "board 2 (deal 2) near line 5, board 3 (deal 3) near line 8."),
              std::string::npos)
        << messages.shown[0];

    // Many games without any blank line, and notes, which repeat by nature.
    std::string many;
    for (int b = 1; b <= 500; ++b)
        many += "[Board \"" + std::to_string(b) + "\"]\n[Note \"1:x\"]\n[Note \"2:y\"]\n[Deal \"" + kDeal + "\"]\n";
    ASSERT_TRUE(import(many));
    EXPECT_EQ(ids().size(), 500u);
    EXPECT_EQ(game(500, "Board"), "500");
    EXPECT_EQ(data(500, "Note2"), "y");

    // Lines ended by CR with blank lines of a lone LF: CR LF is one line end.
    std::string cr;
    for (int b = 1; b <= 32; ++b) cr += "[Board \"" + std::to_string(b) + "\"]\r[Deal \"" + kDeal + "\"]\r\n";
    ASSERT_TRUE(import(cr));
    EXPECT_EQ(ids().size(), 32u);
}

// Every Game column and Data row of every deal, IDs moved on by offset: what
// reading the second of two files put together must give for its deals.
// Each row holds its fields apart ("Game" or "Data", the ID, then names and
// values), so that key "X=" with value "v" is never taken for key "X" with
// value "=v".
using DealRows = std::vector<Strings>;
DealRows dealRows(SqliteDb& db, long long offset) {
    DealRows rows;
    SqlStatement game(db, "SELECT * FROM Game ORDER BY ID");
    while (game.step()) {
        Strings row{"Game", std::to_string(game.columnInt64(0) + offset)};
        for (int c = 1; c < game.columnCount(); ++c) {
            row.push_back(game.columnName(c));
            row.push_back(game.columnText(c));
        }
        rows.push_back(std::move(row));
    }
    SqlStatement data(db, "SELECT ID, Cast(Key as Blob), Cast(Value as Blob) FROM Data WHERE ID>0 ORDER BY ID, Key");
    while (data.step())
        rows.push_back({"Data", std::to_string(data.columnInt64(0) + offset), data.columnText(1), data.columnText(2)});
    return rows;
}

// A row of dealRows as a report shows it.
std::string shownRow(const DealRows& rows, std::size_t i) {
    if (i >= rows.size()) return "(none)";
    std::string text;
    for (const std::string& field : rows[i]) text += (text.empty() ? "[" : " | [") + field + "]";
    return text;
}

// Files put one after the other with cat, as is and with the first file's
// last line break taken away (its last line then has the second file's first
// line glued to it): a play ending the first file without a blank line, "%"
// lines or a "% PBN" line opening the second, a file ending in a table or
// without a final line break, tags the first file's last game does not hold.
// The second file's opening tags never land on the first file's last deal,
// and nothing of either file changes: every pair, either way.
TEST_F(PBNReaderTest, AnyTwoRealFilesPutTogetherReadAsEachFileAlone) {
    VM_REQUIRE_BRIDGE_FILES(files);
    struct Alone {
        fs::path file;
        std::string bytes;
        std::size_t deals;
    };
    std::vector<Alone> alone;
    for (const auto& e : fs::recursive_directory_iterator(files)) {
        if (e.path().extension() != ".pbn") continue;
        ASSERT_TRUE(importLinked(e.path())) << e.path();
        alone.push_back({e.path(), fileBytes(e.path()), ids().size()});
    }
    ASSERT_GE(alone.size(), 2u);
    std::map<std::pair<fs::path, long long>, DealRows> rowsOf;
    const auto rowsAlone = [&](const Alone& f, long long offset) -> const DealRows& {
        DealRows& rows = rowsOf[{f.file, offset}];
        if (rows.empty()) {
            EXPECT_TRUE(import(f.bytes, "alone.pbn"));
            rows = dealRows(db->Connection(), offset);
        }
        return rows;
    };
    for (const Alone& a : alone)
        for (const Alone& b : alone)
            for (const bool cut : {false, true}) {
                std::string first = a.bytes;
                if (cut && first.ends_with("\n")) first.pop_back();
                if (cut && first.ends_with("\r")) first.pop_back();
                SCOPED_TRACE(a.file.filename().string() + " + " + b.file.filename().string() +
                             (cut ? ", the first without its last line break" : ""));
                DealRows expected = rowsAlone(a, 0);
                const DealRows& second = rowsAlone(b, static_cast<long long>(a.deals));
                // The Game rows first, then the Data rows, as one reading gives them.
                const auto games = [](const DealRows& rows) {
                    return std::count_if(rows.begin(), rows.end(), [](const Strings& r) { return r[0] == "Game"; });
                };
                expected.insert(expected.begin() + games(expected), second.begin(),
                                second.begin() + games(second));
                expected.insert(expected.end(), second.begin() + games(second), second.end());
                ASSERT_TRUE(import(first + b.bytes, "both.pbn"));
                const DealRows both = dealRows(db->Connection(), 0);
                EXPECT_EQ(ids().size(), a.deals + b.deals);
                if (both == expected) continue;
                std::size_t i = 0;
                while (i < both.size() && i < expected.size() && both[i] == expected[i]) ++i;
                ADD_FAILURE() << "read:     " << shownRow(both, i) << "\nexpected: " << shownRow(expected, i);
            }
}

// Where games meet, what the reader read it writes as a file that reads back
// the same: the file has every game on its own, and a comment where its tag
// is written, after the deal or before it.
TEST_F(PBNReaderTest, GamesReadWhereTheyMeetReadBackTheSameAfterASave) {
    const std::string cases[] = {
        // A "% PBN" line in a "{" comment, with a deal in it, of a tag that
        // is written after the game's deal.
        "[Board \"1\"]\n[Stage \"Final\"] { open\n% PBN inside\n[Deal \"" + kOtherDeal + "\"]\n}\n[Deal \"" + kDeal +
            "\"]\n",
        // A "% PBN" line in a game, before its deal and after it.
        "[Board \"1\"]\n[Stage \"Final\"]\n% PBN before\n[Deal \"" + kDeal + "\"]\n[Round \"2\"]\n% PBN after\n",
        // Tags given twice, games that meet, a game without cards.
        "[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n[Board \"2\"]\n[Play \"E\"]\nC2 C3 C4 C5\n*\n% next\n[Event \"B\"]\n"
        "[Deal \"" + kOtherDeal + "\"]\n[Declarer \"S\"]\n[Contract \"4S\"]\n[Event \"C\"]\n[Board \"3\"]\n"
        "[Deal \"" + kDeal + "\"]\n[Declarer \"N\"]\n",
        // A score carried to later games.
        "[Board \"1\"]\n[ScoreIMP \"##EW 2,5\"]\n[Deal \"" + kDeal + "\"]\n\n[Board \"2\"]\n",
        // A comment with a "% PBN" line in it, before the tags of a game
        // whose deal is not kept.
        "[Board \"1\"]\n\n[Deal \"N:AKQ\"]\n{ open\n% PBN inside\n}\n[Board \"2\"]\n",
        // A "% PBN" line after a deal that is not kept, the game's first tag.
        "[Board \"1\"]\n\n[Deal \"N:AKQ\"]\n% PBN 2.1\n\n[Board \"2\"]\n",
        // A play table ended by a tag after blanks on its line.
        "[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n[OptimumPlayTable \"S\\8R;H\\8R\"]\nKQ86 -\n [Event \"B\"]\n",
        // A file opened after a game, its first tag left open by the line
        // after it.
        "[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n[Declarer \"S\"]\n% PBN 2.1\n[Board \"3*]\n[Deal \"" + kOtherDeal +
            "\"]\n",
    };
    // The mark of a deal refused as it was read is no part of the file.
    const auto fileRows = [this] {
        DealRows rows = dealRows(db->Connection(), 0);
        std::erase_if(rows, [](const Strings& r) { return r[0] == "Data" && r[2] == ParResults::kRefusedKey; });
        return rows;
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(import(text));
        const DealRows first = fileRows();
        std::atomic<bool> cancel{false};
        TPBNWriter writer(cancel);
        ASSERT_TRUE(writer.WritePBN(*db, (dir / "written.pbn").string()));
        EXPECT_EQ(writer.SaveNotice(), "");
        ASSERT_TRUE(importFile(dir / "written.pbn"));
        const DealRows back = fileRows();
        if (back == first) continue;
        std::size_t i = 0;
        while (i < back.size() && i < first.size() && back[i] == first[i]) ++i;
        ADD_FAILURE() << "read:      " << shownRow(first, i) << "\nread back: " << shownRow(back, i);
    }
}

TEST_F(PBNReaderTest, TheNextFilesOpeningTagsBeginAGameOfTheirOwn) {
    // "%" lines after a game whose deal a tag followed, no blank line: the
    // tags after them are the next file's, even those the game lacks.
    ASSERT_TRUE(import("[Board \"7\"]\n[Deal \"" + kDeal + "\"]\n[Declarer \"S\"]\n"
                       "% Second file\n%\n[Event \"B\"]\n[Board \"1\"]\n[Deal \"" + kOtherDeal +
                       "\"]\n[Contract \"3NT\"]\n"));
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    expectGame(1, {{"Event", "?"}, {"Board", "7"}, {"Contract", "?"}});
    expectGame(2, {{"Event", "B"}, {"Deal", kOtherDeal}, {"Contract", "3NT"}});
    EXPECT_EQ(data(2, "_HEADER"), "\"% Second file\",%");

    // A "% PBN" line after a game's deal, followed by a deal, opens a file:
    // the game before it ends there, its lines that say what the file is are
    // no comments, a byte-order mark may come before it, and the file before
    // carries nothing over.
    ASSERT_TRUE(import("[Event \"##A\"]\n[Board \"1\"]\n[Deal \"" + kOtherDeal +
                       "\"]\n\xEF\xBB\xBF% PBN 2.1\n% EXPORT\n"
                       "% by hand\n[Board \"2\"]\n[Deal \"" + kDeal + "\"]\n[Site \"#\"]\n\n[Board \"3\"]\n"));
    EXPECT_EQ(ids(), (Strings{"1", "2", "3"}));
    EXPECT_EQ(game(1, "Board"), "1");
    EXPECT_EQ(game(2, "Board"), "2");
    EXPECT_EQ(data(2, "_HEADER"), "\"% by hand\"");
    for (int id : {2, 3}) EXPECT_EQ(game(id, "Event"), "?") << id;
    EXPECT_EQ(game(2, "Site"), "?");

    // A "{" comment the first file never closes ends with it; one closed
    // later holds the "% PBN" line, also before a game's first tag.
    messages.shown.clear();
    ASSERT_TRUE(import("[Board \"1\"]\n\n{ before\n% PBN inside\n}\n[Board \"2\"]\n[Deal \"" + kDeal + "\"]\n"));
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    EXPECT_EQ(data(2, "_HEADER"), "\"{ before\",\"% PBN inside\",}");
    EXPECT_TRUE(messages.shown.empty());
    messages.shown.clear();
    ASSERT_TRUE(import("[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n{ never closed\n% PBN 2.1\n[Board \"2\"]\n"
                       "[Deal \"" + kOtherDeal + "\"]\n"));
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    EXPECT_EQ(data(1, "_Deal"), "\"{ never closed\",}");
    EXPECT_EQ(game(2, "Deal"), kOtherDeal);
    EXPECT_EQ(errorMessages(), Strings{"A comment opened with \"{\" is not closed; it ends with its file "});
    messages.shown.clear();
    ASSERT_TRUE(import("[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n{ closed\n% PBN 2.1\n[Board \"2\"]\n"
                       "[Deal \"" + kOtherDeal + "\"] }\n"));
    EXPECT_EQ(ids(), Strings{"1"});
    EXPECT_EQ(game(1, "Deal"), kDeal);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PBNReaderTest, TextGluedToALastLineIsReadAsALineOfItsOwnAndNamed) {
    // A file without a final line break, another put after it: its first
    // line is glued to the last line of a play, a table, an auction or a tag.
    const std::string second = "% PBN 2.1\n[Event \"B\"]\n[Board \"2\"]\n[Deal \"" + kOtherDeal + "\"]\n";
    ASSERT_TRUE(import("[Board \"1\"]\n[Play \"W\"]\nC2 C3 C4 C5\nS2 S3 S4 S5\n*" + second));
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    EXPECT_EQ(game(1, "Play"), "W,C2,C3,C4,C5,S2,S3,S4,S5,*") << "no card is lost";
    EXPECT_EQ(game(2, "Event"), "B");
    Strings errors = errorMessages();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "The text from \"%\" on was read as a line of its own ");
    EXPECT_NE(messages.shown.back().find("\r\n*% PBN 2.1\r\n"), std::string::npos) << messages.shown.back();

    // The table's last line keeps its entry: West's no trump, and North's
    // clubs are not touched.
    std::string table = "[Board \"1\"]\n[Deal \"" + kDeal +
                        "\"]\n[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\n";
    for (const char* seat : {"N", "E", "S", "W"})
        for (const char* strain : {"C", "D", "H", "S", "NT"})
            table += std::string(seat) + " " + strain + " " + (std::string(seat) == "N" ? "2" : "7") + "\n";
    table.pop_back();
    messages.shown.clear();
    ASSERT_TRUE(import(table + second));
    EXPECT_EQ(game(1, "OptimumResultTable"), "22222777777777777777");
    EXPECT_EQ(game(2, "Board"), "2");

    // A tag glued to an auction is read as on a line of its own, and a
    // "% PBN" line glued to a tag opens a file.
    messages.shown.clear();
    ASSERT_TRUE(import("[Board \"1\"]\n[Auction \"N\"]\n1NT Pass 3NT Pass[Declarer \"S\"]\n"
                       "[Board \"2\"]\n[Deal \"" + kDeal + "\"]\n[Declarer \"W\"]% PBN 2.1\n[Board \"3\"]\n"
                       "[Deal \"" + kOtherDeal + "\"]\n"));
    EXPECT_EQ(ids(), (Strings{"1", "2", "3"}));
    EXPECT_EQ(game(1, "Auction"), "N,1NT,Pass,3NT,Pass,Pass,Pass");
    EXPECT_EQ(game(1, "Declarer"), "S");
    EXPECT_EQ(game(2, "Declarer"), "W");
    EXPECT_EQ(data(2, "_Declarer"), "<none>") << "a file's opening line is no comment";
    EXPECT_EQ(game(3, "Board"), "3");
    EXPECT_EQ(errorMessages(), (Strings{"The text from \"[\" on was read as a line of its own ",
                                        "The text from \"%\" on was read as a line of its own "}));
}

TEST_F(PBNReaderTest, EachByteSequenceIsDecodedForItselfAndTheDealsAreNamed) {
    // A UTF-8 file and a Windows-1252 one put together.
    ASSERT_TRUE(import("[Board \"1\"]\n[West \"Zo\xc3\xab\"]\n\n[Board \"2\"]\n[West \"T\xf8nnessen\"]\n"
                       "{ \xe9t\xe9 }\n\n[Board \"3\"]\n[West \"Zo\xc3\xab\"]\n"));
    EXPECT_EQ(game(1, "West"), "Zo\u00eb");
    EXPECT_EQ(game(2, "West"), "T\u00f8nnessen");
    EXPECT_EQ(data(2, "_West"), "\"{ \u00e9t\u00e9 }\"");
    EXPECT_EQ(game(3, "West"), "Zo\u00eb");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("Bytes that are not UTF-8 were read as Windows-1252 characters in deal 2."),
              std::string::npos)
        << messages.shown[0];

    // Comments that open the next game are named with it, a table with the
    // deal it belongs to.
    messages.shown.clear();
    ASSERT_TRUE(import("[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n[Declarer \"S\"]\n% from M\xfcnchen\n"
                       "[Board \"2\"]\n[Deal \"" + kOtherDeal + "\"]\n[ScoreTable \"Names\"]\n\"M\xfcller\"\n\n"));
    EXPECT_EQ(data(2, "_HEADER"), "\"% from M\u00fcnchen\"");
    EXPECT_EQ(data(2, "ScoreTable"), "Names\r\n\"M\u00fcller\"\r\n");
    EXPECT_EQ(std::count_if(messages.shown.begin(), messages.shown.end(),
                            [](const std::string& m) { return m.ends_with("characters in deal 2."); }),
              1)
        << messages.shown.back();
}

TEST_F(PBNReaderTest, DealsAreKeptInTheFormTheSolverTakes) {
    for (const std::string given :
         {"n:AKQJ.AKQ.AKQ.AKQ  T987.JT9.JT9.JT9 654.8765.876.876 32.432.5432.5432",
          "N:AKQJ.AKQ.AKQ.AKQ\tT987.JT9.JT9.JT9 654.8765.876.876\t 32.432.5432.5432 ",
          "N:akqj.akq.akq.akq t987.jt9.jt9.jt9 654.8765.876.876 32.432.5432.5432"}) {
        ASSERT_TRUE(import("[Board \"1\"]\n[Deal \"" + given + "\"]\n"));
        EXPECT_EQ(game(1, "Deal"), kDeal) << given;
        DealHoldings holdings;
        EXPECT_TRUE(ParseFullDeal(game(1, "Deal"), holdings)) << given;
    }
}

TEST_F(PBNReaderTest, ATagGivenTwiceInAGameIsNamedAndMakesNoGame) {
    ASSERT_TRUE(import("[Board \"1\"]\n[Score \"NS 420\"]\n[Deal \"" + kDeal + "\"]\n[Score \"NS 450\"]\n"
                       "[Declarer \"S\"]\n\n[Board \"2\"]\n"));
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    EXPECT_EQ(game(1, "Score"), "450");
    EXPECT_EQ(game(1, "Declarer"), "S");
    EXPECT_EQ(errorMessages(), Strings{"Tag given twice in one game; the value given last is kept "});
    EXPECT_NE(messages.shown[0].find("[Score \"NS 450\"]\r\nLook near line 4"), std::string::npos)
        << messages.shown[0];
}

TEST_F(PBNReaderTest, AValueOverManyLinesIsReadWhole) {
    // As files of the former writer hold long values.
    std::string value, text = "[Board \"1\"]\n[Annotator \"";
    for (int i = 0; i < 3000; ++i) {
        const std::string piece = "line " + std::to_string(i) + " \\\"x\\\" ";
        text += piece + "\n";
        value += "line " + std::to_string(i) + " \"x\" ";
    }
    text += "end\"]\n";
    value += "end";
    ASSERT_TRUE(import(text));
    EXPECT_EQ(data(1, "Annotator"), value);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PBNReaderTest, AHashValueEndsTheCarryingOfADoubleHashValue) {
    ASSERT_TRUE(import("[Board \"1\"]\n[Hidden \"##SWN\"]\n\n[Board \"2\"]\n[Hidden \"#\"]\n\n[Board \"3\"]\n"));
    EXPECT_EQ(data(1, "Hidden"), "SWN");
    EXPECT_EQ(data(2, "Hidden"), "SWN");
    EXPECT_EQ(data(3, "Hidden"), "<none>");
}

TEST_F(RealPBNFiles, TheHiddenTagStopsWhereTheFileStopsIt) {
    VM_REQUIRE_BRIDGE_FILES(files);
    ASSERT_TRUE(importReal(files / "bridge-pbn" / "correct_20.pbn"));
    EXPECT_EQ(data(13, "Hidden"), "SWN");
    EXPECT_EQ(data(15, "Hidden"), "SWN");  // [Hidden "#"] copies it for itself
    for (int id = 16; id <= 45; ++id) EXPECT_EQ(data(id, "Hidden"), "<none>") << id;
}

TEST_F(PBNReaderTest, AValueIsReadToItsClosingQuote) {
    ASSERT_TRUE(import("[Event \"Cup\" ]\n[North \"Strom\"x]\n[Site \"He said \\\"hi\\\" \\\\o/\"]\n"
                       "[South \"a\\\\\"]\n[West \"old \"raw\" quotes\"]\n[East \"x]y\"] [Date \"2020\"]\n"
                       "[Round \"Final\\2R\"]\n"));
    EXPECT_EQ(game(1, "Event"), "Cup");
    EXPECT_EQ(game(1, "North"), "Strom");
    EXPECT_EQ(game(1, "Site"), "He said \"hi\" \\o/");
    EXPECT_EQ(game(1, "South"), "a\\");
    EXPECT_EQ(game(1, "West"), "old \"raw\" quotes");
    EXPECT_EQ(game(1, "East"), "x]y");
    EXPECT_EQ(game(1, "Date"), "2020");
    EXPECT_EQ(data(1, "Round"), "Final\\2R") << "a backslash before anything else stands for itself";
}

TEST_F(RealPBNFiles, TagsWrittenLiberallyAreRead) {
    VM_REQUIRE_BRIDGE_FILES(files);
    ASSERT_TRUE(importReal(files / "bridge-pbn" / "correct_10.pbn"));
    const auto eventOf = [&](const std::string& start) {
        SqlStatement st(db->Connection(), "SELECT COUNT(*) FROM Game WHERE Event LIKE ?1");
        st.bind(1, start + "%");
        return st.step() ? st.columnInt64(0) : 0;
    };
    EXPECT_EQ(eventOf("No space after 'event'"), 1);
    EXPECT_EQ(eventOf("Spaces after '[' and before ']'"), 1);
    EXPECT_EQ(eventOf("use new lines"), 1);
    EXPECT_EQ(eventOf("An extremely long line of 255 characters"), 1);
    EXPECT_EQ(eventOf("my event"), 1);
    for (const std::string& e : errorMessages())
        for (const char* tagError : {"Missing", "Unknown line format", "No space", "Illegal Key"})
            EXPECT_FALSE(e.starts_with(tagError)) << e;
}

TEST_F(PBNReaderTest, ABadDealIsKeptWithoutItsCardsAndNamed) {
    ASSERT_TRUE(import("[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n\n[Board \"2\"]\n[Deal \"S:K72.A863 98.KT7\"]\n"
                       "[Contract \"4S\"]\n\n[Board \"3\"]\n[Deal \"N:AKQJ.AKQ.AKQ.AKZ - - -\"]\n\n"
                       "[Board \"4\"]\n[Deal \"N:AKQJ.AKQ.AKQ.AKQ AKQJ.AKQ.AKQ.AKQ - -\"]\n\n"
                       "[Board \"5\"]\n[Deal \"N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 - 32.432.5432.543\"]\n\n"
                       "[Board \"6\"]\n[Deal \"N:A.K.Q.J T.9.8.7 - -\"]\n"));
    EXPECT_EQ(ids().size(), 6u);
    EXPECT_EQ(game(1, "Deal"), kDeal);
    for (int id = 2; id <= 5; ++id) EXPECT_EQ(game(id, "Deal"), "?") << id;
    EXPECT_EQ(game(2, "Contract"), "4S") << "the rest of the game is kept";
    EXPECT_EQ(game(6, "Deal"), "N:A.K.Q.J T.9.8.7 - -") << "an end position is a deal";
    const Strings errors = errorMessages();
    ASSERT_EQ(errors.size(), 4u);
    for (const std::string& e : errors) EXPECT_TRUE(e.starts_with("Bad deal (")) << e;
    EXPECT_TRUE(std::any_of(messages.shown.begin(), messages.shown.end(),
                            [](const std::string& m) { return m.find("\r\nBoard 2\r\nBad deal") != std::string::npos; }));
}

TEST_F(PBNReaderTest, MoreProblemsThanShownAreCounted) {
    ASSERT_TRUE(import("[Board \"1\"]\na\nb\nc\nd\ne\nf\ng\n"));
    ASSERT_EQ(messages.shown.size(), PBNReader::kShownErrors);
    EXPECT_NE(messages.shown.back().find("2 more problems were found in this file and not listed."),
              std::string::npos)
        << messages.shown.back();
}

TEST_F(PBNReaderTest, ALineDeclaringTheEncodingIsNoComment) {
    ASSERT_TRUE(import("% PBN 2.1\n%Content-type: text/x-pbn; charset=ISO-8859-1\n[Event \"A\"]\n\n"
                       "%Content-type: text/x-pbn; charset=ISO-8859-1\n% other\n[Event \"B\"]\n"));
    EXPECT_EQ(data(1, "_HEADER"), "<none>");
    EXPECT_EQ(data(2, "_HEADER"), "\"% other\"");
}

// ---- where one game ends and the next begins ----

TEST_F(PBNReaderTest, ATagThatNamesAGameGivenAgainInsideItIsNamedAndSplitsNothing) {
    // Every tag that says which game it is, given again before the deal,
    // after it or after the play: one game, the value given last, the
    // repeat named.
    struct Tag {
        const char* name;
        const char* first;
        const char* again;
    };
    const Tag tags[] = {{"Event", "Club", "Cup"}, {"Site", "Oslo", "Bergen"}, {"Date", "2020.01.01", "2021.02.02"},
                        {"Board", "1", "2"},      {"West", "Ann", "Bo"},       {"North", "Cy", "Di"},
                        {"East", "Ed", "Flo"},    {"South", "Gus", "Hal"},     {"Dealer", "N", "E"},
                        {"Vulnerable", "None", "NS"}};
    for (const Tag& tag : tags)
        for (const char* where : {"before the deal", "after the deal", "after the play"}) {
            SCOPED_TRACE(std::string(tag.name) + " " + where);
            const std::string again = "[" + std::string(tag.name) + " \"" + tag.again + "\"]\n";
            std::string text;
            for (const Tag& t : tags) text += "[" + std::string(t.name) + " \"" + t.first + "\"]\n";
            if (where == std::string("before the deal")) text += again;
            text += "[Deal \"" + kDeal + "\"]\n";
            if (where == std::string("after the deal")) text += again;
            text += "[Auction \"N\"]\n1NT Pass Pass Pass\n[Play \"E\"]\nC2 C3 C4 C5\n*\n";
            if (where == std::string("after the play")) text += again;
            text += "[Result \"7\"]\n";
            messages.shown.clear();
            ASSERT_TRUE(import(text));
            EXPECT_EQ(ids(), Strings{"1"});
            EXPECT_EQ(game(1, tag.name), tag.again);
            EXPECT_EQ(game(1, "Deal"), kDeal);
            EXPECT_EQ(game(1, "Auction"), "N,1NT,Pass,Pass,Pass");
            EXPECT_EQ(game(1, "Play"), "E,C2,C3,C4,C5,*");
            EXPECT_EQ(game(1, "Result"), "7");
            EXPECT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(errorMessages(), Strings{"Tag given twice in one game; the value given last is kept "});
        }

    // Two in a row before the deal.
    messages.shown.clear();
    ASSERT_TRUE(import("[Event \"A\"]\n[Event \"B\"]\n[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n"));
    EXPECT_EQ(ids(), Strings{"1"});
    EXPECT_EQ(game(1, "Event"), "B");
    EXPECT_EQ(game(1, "Deal"), kDeal);
    EXPECT_EQ(errorMessages(), Strings{"Tag given twice in one game; the value given last is kept "});
}

TEST_F(PBNReaderTest, ACommentInsideAGameSplitsNothing) {
    struct Case {
        const char* what;
        std::string text;
        const char* commentKey;
        const char* comment;
    };
    const Case cases[] = {
        {"a \"%\" line after the deal and a tag",
         "[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n[Dealer \"N\"]\n% note\n[Event \"Club\"]\n[Auction \"N\"]\n"
         "1NT Pass Pass Pass\n[Result \"7\"]\n",
         "_Dealer", "\"% note\""},
        {"a \"%\" line after the play",
         "[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n[Auction \"N\"]\n1NT Pass Pass Pass\n[Play \"E\"]\nC2 C3 C4 C5\n"
         "*\n% note\n[Event \"Club\"]\n[Result \"7\"]\n",
         "_Play", "\"% note\""},
        {"a \"% PBN\" line inside the game",
         "[Event \"Club\"]\n[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n% PBN is what this is\n[Auction \"N\"]\n"
         "1NT Pass Pass Pass\n[Result \"7\"]\n",
         "_Deal", "\"% PBN is what this is\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        ASSERT_TRUE(import(c.text));
        EXPECT_EQ(ids(), Strings{"1"});
        EXPECT_EQ(game(1, "Event"), "Club");
        EXPECT_EQ(game(1, "Deal"), kDeal);
        EXPECT_EQ(game(1, "Auction"), "N,1NT,Pass,Pass,Pass");
        EXPECT_EQ(game(1, "Result"), "7");
        EXPECT_EQ(data(1, c.commentKey), c.comment);
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    }
}

TEST_F(PBNReaderTest, AScoreCarriedToLaterGamesIsReadAsTheGamesOwn) {
    struct Case {
        const char* tag;
        const char* value;
        const char* stored;
    };
    for (const Case& c : {Case{"ScoreIMP", "NS 2,5", "2.5"}, Case{"ScoreIMP", "2,5", "2.5"},
                          Case{"ScoreIMP", "-1,5", "-1.5"}, Case{"ScoreMP", "EW 3,5", "-3.5"},
                          Case{"Score", "EW 420", "-420"}, Case{"OptimumScore", "NS 100", "100"},
                          Case{"ScorePercentage", "55,5%", "55.5"}, Case{"ScoreIMP", "NS 12345", "?"}}) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.value);
        messages.shown.clear();
        ASSERT_TRUE(import("[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n[" + c.tag + " \"##" + c.value + "\"]\n\n"
                           "[Board \"2\"]\n[Deal \"" + kOtherDeal + "\"]\n\n[Board \"3\"]\n[" + c.tag + " \"#\"]\n"));
        for (int id : {1, 2, 3}) EXPECT_EQ(game(id, c.tag), c.stored) << id;
        // A value that is no score is named once, where it is given.
        EXPECT_EQ(errorMessages().size(), std::string(c.stored) == "?" ? 1u : 0u);
    }
}

TEST_F(PBNReaderTest, FilesPutTogetherWithoutABlankLineKeepEachGameWhole) {
    // The first file's last game ends in its deal, a tag after it or its
    // play; it holds no Event, Site or Date. The next file's game opens with
    // them.
    const std::string next = "[Event \"B\"]\n[Site \"Bergen\"]\n[Date \"2021.02.02\"]\n[Board \"1\"]\n[Deal \"" +
                             kOtherDeal + "\"]\n[Declarer \"N\"]\n[Contract \"3NT\"]\n";
    for (const std::string& end : {std::string(""), std::string("[Declarer \"S\"]\n"),
                                   std::string("[Declarer \"S\"]\n[Play \"W\"]\nSK H3 S4 S3\n*\n")}) {
        SCOPED_TRACE(end);
        messages.shown.clear();
        ASSERT_TRUE(import("[Board \"3\"]\n[Deal \"" + kDeal + "\"]\n" + end + next));
        EXPECT_EQ(ids(), (Strings{"1", "2"}));
        for (const char* column : {"Event", "Site", "Date"}) EXPECT_EQ(game(1, column), "?") << column;
        EXPECT_EQ(game(1, "Board"), "3");
        EXPECT_EQ(game(1, "Deal"), kDeal);
        EXPECT_EQ(game(1, "Declarer"), end.empty() ? "?" : "S");
        expectGame(2, {{"Event", "B"},
                       {"Site", "Bergen"},
                       {"Date", "2021.02.02"},
                       {"Board", "1"},
                       {"Deal", kOtherDeal},
                       {"Declarer", "N"}});
        EXPECT_TRUE(errorMessages().empty());
    }

    // The first file ends in a game without cards (a second room's record);
    // the next file's first game keeps its own values, and the fragment its.
    for (const std::string& board : {std::string("[Board \"5\"]\n"), std::string()}) {
        SCOPED_TRACE(board);
        messages.shown.clear();
        ASSERT_TRUE(import(board + "[Declarer \"S\"]\n[Contract \"4S\"]\n[Result \"10\"]\n[Auction \"N\"]\n"
                                   "Pass 1S Pass 4S\nPass Pass Pass\n[Play \"E\"]\nC2 C3 C4 C5\n*\n" +
                           next));
        EXPECT_EQ(ids(), (Strings{"1", "2"}));
        expectGame(1, {{"Board", board.empty() ? "?" : "5"},
                       {"Deal", "?"},
                       {"Declarer", "S"},
                       {"Contract", "4S"},
                       {"Result", "10"},
                       {"Auction", "N,Pass,1S,Pass,4S,Pass,Pass,Pass"},
                       {"Play", "E,C2,C3,C4,C5,*"},
                       {"Event", "?"}});
        expectGame(2, {{"Event", "B"},
                       {"Board", "1"},
                       {"Deal", kOtherDeal},
                       {"Declarer", "N"},
                       {"Contract", "3NT"},
                       {"Auction", "?"}});
        EXPECT_TRUE(errorMessages().empty());
        // The games read apart are named by their boards.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].find("1 game did not begin after a blank line"), std::string::npos)
            << messages.shown[0];
        EXPECT_NE(messages.shown[0].find("board 1 (deal 2)"), std::string::npos) << messages.shown[0];
    }

    // A game without cards that the text after it does not repeat is the
    // start of the game whose deal follows.
    messages.shown.clear();
    ASSERT_TRUE(import("[Declarer \"S\"]\n[Contract \"4S\"]\n[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n"));
    EXPECT_EQ(ids(), Strings{"1"});
    EXPECT_EQ(game(1, "Contract"), "4S");
    EXPECT_EQ(game(1, "Deal"), kDeal);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PBNReaderTest, WhatTheReaderDoesNotKeepIsNamed) {
    // An auction still open where its game ends is not kept.
    ASSERT_TRUE(import("[Board \"1\"]\n[Deal \"" + kDeal + "\"]\n[Auction \"N\"]\n1NT Pass\n\n"
                       "[Board \"2\"]\n[Auction \"E\"]\n1S Pass\n"));
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    EXPECT_EQ(game(1, "Auction"), "?");
    EXPECT_EQ(game(2, "Auction"), "?");
    Strings errors = errorMessages();
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& e : errors)
        EXPECT_EQ(e, "An auction that is not complete where its game ends is not kept ");
    EXPECT_NE(messages.shown[0].find("\r\nBoard 1\r\n"), std::string::npos) << messages.shown[0];
    EXPECT_NE(messages.shown[0].find("[Auction \"N\"]\r\nLook near line 3"), std::string::npos) << messages.shown[0];
    EXPECT_NE(messages.shown[1].find("[Auction \"E\"]\r\nLook near line 7"), std::string::npos) << messages.shown[1];

    // A note given twice under one number, before the play or after it:
    // the last is kept and the first named. One of each is no repeat.
    messages.shown.clear();
    ASSERT_TRUE(import("[Board \"1\"]\n[Note \"1:first\"]\n[Note \"1:second\"]\n[Note \"2:x\"]\n[Play \"W\"]\n"
                       "SK H3 S4 S3\n*\n[Note \"1:lead\"]\n[Note \"1:best lead\"]\n"));
    EXPECT_EQ(data(1, "Note1"), "second");
    EXPECT_EQ(data(1, "Note2"), "x");
    EXPECT_EQ(data(1, "PlayNote1"), "best lead");
    errors = errorMessages();
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& e : errors) EXPECT_EQ(e, "Note given twice under one number; the note given last is kept ");
    EXPECT_NE(messages.shown[0].find("[Note \"1:second\"]\r\nLook near line 3"), std::string::npos);
    EXPECT_NE(messages.shown[1].find("[Note \"1:best lead\"]\r\nLook near line 9"), std::string::npos);

    // A tag named as the program keeps the calls' NAGs would be taken for
    // them.
    messages.shown.clear();
    ASSERT_TRUE(import("[Board \"1\"]\n[NAGs \"03\"]\n[Auction \"N\"]\n1S Pass Pass Pass\n"));
    EXPECT_EQ(data(1, "NAGs"), "<none>");
    EXPECT_EQ(errorMessages(),
              Strings{"A tag of this name would be taken for the program's own values; it is not kept "});

    // So would a tag named as the program keeps the play's notes, in any
    // case; the play's own notes stay.
    for (const std::string tag : {"PlayNote", "PlayNoTe", "PLAYNOTE3"}) {
        SCOPED_TRACE(tag);
        messages.shown.clear();
        ASSERT_TRUE(import("[Board \"1\"]\n[" + tag + " \"mine\"]\n[Play \"W\"]\nSK H3 S4 S3\n*\n[Note \"1:lead\"]\n"));
        EXPECT_EQ(data(1, tag), "<none>");
        EXPECT_EQ(data(1, "PlayNote1"), "lead");
        EXPECT_EQ(errorMessages(),
                  Strings{"A tag of this name would be taken for the program's own values; it is not kept "});
    }
}


// One game, its parts in any order and with comments anywhere: the same
// values whatever the layout. A name below stands for its part of the game;
// any other text is put in as it is.
class OneLegalGame : public PBNReaderTest {
protected:
    static const std::vector<std::pair<std::string, std::string>>& tags() {
        static const std::vector<std::pair<std::string, std::string>> kTags{
            {"Event", "Club"},   {"Site", "Oslo"},       {"Date", "2020.01.01"}, {"Board", "1"},
            {"West", "Ann"},     {"North", "Cy"},        {"East", "Ed"},         {"South", "Gus"},
            {"Dealer", "N"},     {"Vulnerable", "None"}, {"Deal", kDeal},        {"Declarer", "N"},
            {"Contract", "1NT"}, {"Result", "7"}};
        return kTags;
    }
    static std::string part(const std::string& name) {
        if (name == "Auction") return "[Auction \"N\"]\n1NT Pass Pass Pass\n";
        if (name == "Play") return "[Play \"E\"]\nC2 C3 C4 C5\n*\n";
        for (const auto& [tag, value] : tags())
            if (tag == name) return "[" + tag + " \"" + value + "\"]\n";
        return name;
    }
    static std::string text(const Strings& parts) {
        std::string t;
        for (const std::string& p : parts) t += part(p);
        return t;
    }
    // The parts in the order games are written.
    static Strings inOrder() {
        Strings parts;
        for (const auto& [tag, value] : tags()) parts.push_back(tag);
        parts.push_back("Auction");
        parts.push_back("Play");
        return parts;
    }
    // Every comment kept with the game.
    std::string comments() {
        SqlStatement st(db->Connection(),
                        "SELECT group_concat(Cast(Value as Blob), '|') FROM Data WHERE ID=1 AND Key LIKE '\\_%' "
                        "ESCAPE '\\'");
        return st.step() ? st.columnText(0) : "";
    }
    // Reads the text as one game with every value, the value named changed.
    void expectOneGame(const std::string& t, const std::string& changedTag = {}, const std::string& changed = {}) {
        SCOPED_TRACE(t);
        messages.shown.clear();
        ASSERT_TRUE(import(t));
        EXPECT_EQ(ids(), Strings{"1"});
        for (const auto& [tag, value] : tags())
            EXPECT_EQ(game(1, tag), tag == changedTag ? changed : value) << tag;
        EXPECT_EQ(game(1, "Auction"), "N,1NT,Pass,Pass,Pass");
        EXPECT_EQ(game(1, "Play"), "E,C2,C3,C4,C5,*");
    }
};

TEST_F(OneLegalGame, ATagGivenTwiceAnywhereInItIsNamedAndSplitsNothing) {
    const char* const places[] = {"before the deal", "after the deal", "after the auction", "after the play",
                                  "after the play, the deal given first"};
    for (const char* tag : {"Event", "Site", "Date", "Board", "West", "North", "East", "South", "Dealer", "Vulnerable"})
        for (const std::string where : places) {
            SCOPED_TRACE(std::string(tag) + " " + where);
            const std::string again = std::string(tag) == "Dealer"       ? "E"
                                      : std::string(tag) == "Vulnerable" ? "NS"
                                      : std::string(tag) == "Date"       ? "2021.02.02"
                                      : std::string(tag) == "Board"      ? "2"
                                                                         : "Other";
            const std::string repeat = "[" + std::string(tag) + " \"" + again + "\"]\n";
            Strings parts = inOrder();
            if (where.ends_with("first")) std::rotate(parts.begin(), parts.begin() + 10, parts.begin() + 11);
            const auto after = [&](const char* p) { return std::find(parts.begin(), parts.end(), p) + 1; };
            if (where == "before the deal") parts.insert(after("Deal") - 1, repeat);
            if (where == "after the deal") parts.insert(after("Deal"), repeat);
            if (where == "after the auction") parts.insert(after("Auction"), repeat);
            if (where.starts_with("after the play")) parts.push_back(repeat);
            expectOneGame(text(parts), tag, again);
            EXPECT_EQ(errorMessages(), Strings{"Tag given twice in one game; the value given last is kept "});
        }
}

TEST_F(OneLegalGame, ACommentAnywhereInItSplitsNothing) {
    const std::string kinds[] = {"; semi\n", "{ one line }\n", "{ first\nsecond }\n", "{\n\n}\n", "% percent\n",
                                 "% PBN is what this is\n", "{ % PBN 2.1 }\n", "{\n% PBN 2.1\n[Deal \"" +
                                 kOtherDeal + "\"]\n}\n"};
    const Strings whole = inOrder();
    // At the start, between tags, after the deal, after the result, at the
    // end, inside the auction and inside the play.
    for (const std::string& comment : kinds)
        for (const std::size_t at : {std::size_t{0}, std::size_t{3}, std::size_t{11}, std::size_t{14}, whole.size(),
                                     whole.size() + 1, whole.size() + 2}) {
            SCOPED_TRACE(comment + " at " + std::to_string(at));
            Strings parts = whole;
            std::string t;
            if (at < parts.size()) {
                parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(at), comment);
                t = text(parts);
            } else if (at == parts.size()) {
                t = text(parts) + comment;
            } else {
                // Inside the auction or the play, between its lines.
                t = text(parts);
                const std::string line = at == parts.size() + 1 ? "1NT Pass " : "C2 C3 C4 C5";
                t.insert(t.find(line) + line.size(), "\n" + comment);
            }
            expectOneGame(t);
            EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
            std::string kept = comment.substr(0, comment.find('\n'));
            EXPECT_NE(comments().find(kept), std::string::npos) << comments();
        }
    // After a tag on its line.
    for (const std::string& comment : {std::string(" ; semi"), std::string(" { one line }"),
                                       std::string(" { first\nsecond }"), std::string(" % percent")})
        for (const char* tag : {"Event", "Board", "Deal", "Result"}) {
            std::string t = text(inOrder());
            const std::string line = part(tag);
            t.insert(t.find(line) + line.size() - 1, comment);
            expectOneGame(t);
            EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
        }
}

TEST_F(OneLegalGame, ItsTagsInAnyOrderMakeOneGame) {
    const Strings whole = inOrder();
    const auto moved = [&](const std::string& name, std::size_t to) {
        Strings parts = whole;
        parts.erase(std::find(parts.begin(), parts.end(), name));
        parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(std::min(to, parts.size())), name);
        return parts;
    };
    std::vector<Strings> orders{moved("Deal", 0), moved("Deal", 99), moved("Event", 11), moved("Board", 99),
                                moved("Dealer", 99), moved("Event", 99), Strings(whole.rbegin(), whole.rend())};
    // The cards last, each tag that says which game it is after what follows
    // them.
    Strings late(whole.begin() + 11, whole.end());
    late.insert(late.end(), whole.begin(), whole.begin() + 11);
    orders.push_back(late);
    for (const Strings& parts : orders) {
        expectOneGame(text(parts));
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
        // And with a "%" line before each of its tags in turn.
        for (std::size_t at = 1; at < parts.size(); ++at) {
            Strings commented = parts;
            commented.insert(commented.begin() + static_cast<std::ptrdiff_t>(at), "% about " + parts[at] + "\n");
            const std::string t = text(commented);
            // What follows the cards, then "%" lines and a game's names and
            // deal: as well a record without cards (a second room's) with a
            // file put after it that opens with comments. Read as two games,
            // and said, rather than one game of two files' values.
            const bool asFilesPutTogether = &parts == &orders.back() && at >= 5 && parts[at] != "Deal";
            if (!asFilesPutTogether) {
                expectOneGame(t);
                EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
                continue;
            }
            SCOPED_TRACE(t);
            messages.shown.clear();
            ASSERT_TRUE(import(t));
            EXPECT_EQ(ids(), (Strings{"1", "2"}));
            EXPECT_EQ(game(1, "Play"), "E,C2,C3,C4,C5,*");
            EXPECT_EQ(game(2, "Deal"), kDeal);
            EXPECT_EQ(game(2, "Vulnerable"), "None");
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_NE(messages.shown[0].find("1 game did not begin after a blank line"), std::string::npos);
        }
    }
}

TEST_F(OneLegalGame, ItsEndNeedsNoBlankLineNorLineBreak) {
    // Without its last line break; its play without "*" or a line break;
    // a tag last without a line break; blank lines after it.
    const std::string whole = text(inOrder());
    const std::string tagLast = text({"Event", "Board", "Deal", "Declarer", "Contract", "Result", "Auction", "Play",
                                      "Site", "Date", "West", "North", "East", "South", "Dealer"}) +
                                "[Vulnerable \"None\"]";
    for (const std::string& t : {whole, whole.substr(0, whole.size() - 1), whole.substr(0, whole.size() - 3), tagLast,
                                 whole + "\n\n\n", whole + "\r\n \r\n"}) {
        expectOneGame(t);
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    }
}

TEST_F(OneLegalGame, ValuesCarriedOrCopiedInASingleGameAreItsOwn) {
    Strings parts = inOrder();
    parts.insert(parts.begin(), "[Round \"##3\"]\n[ScoreIMP \"##EW 2,5\"]\n[Stage \"#\"]\n[Annotator \"##\"]\n");
    std::replace(parts.begin(), parts.end(), std::string("Site"), std::string("[Site \"##Oslo\"]\n"));
    expectOneGame(text(parts));
    EXPECT_EQ(data(1, "Round"), "3");
    EXPECT_EQ(game(1, "ScoreIMP"), "-2.5");
    EXPECT_EQ(data(1, "Stage"), "<none>");
    EXPECT_EQ(data(1, "Annotator"), "<none>");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    // A "% PBN" text in a tag's value.
    std::replace(parts.begin(), parts.end(), std::string("Event"), std::string("[Event \"% PBN 2.1\"]\n"));
    expectOneGame(text(parts), "Event", "% PBN 2.1");
}

TEST_F(OneLegalGame, GamesBetweenBlankLinesAreCountedExactly) {
    // Games in every layout above, each after a blank line (or several, or
    // lines of blanks), with carried values between them.
    const Strings whole = inOrder();
    const std::string layouts[] = {
        text(whole),
        text(Strings(whole.rbegin(), whole.rend())),
        "% c\n" + text(whole) + "{ end }\n",
        "[Event \"##Cup\"]\n[Board \"2\"]\n[Deal \"" + kOtherDeal + "\"]\n",
        "[Event \"#\"]\n[Board \"3\"]\n[Deal \"" + kDeal + "\"]\n[Auction \"N\"]\n1NT Pass\n% mid\nPass Pass\n",
        "[Board \"4\"]\n[Declarer \"S\"]\n[Contract \"4S\"]\n[Result \"10\"]\n",
        "{ only\n\na comment }\n[Board \"5\"]\n[Deal \"" + kDeal + "\"]\n[Board \"5\"]\n",
    };
    for (const std::string& gap : {std::string("\n"), std::string("\n\n\n"), std::string(" \n"), std::string("\r\n")})
        for (std::size_t n = 1; n <= std::size(layouts); ++n) {
            std::string t;
            for (std::size_t i = 0; i < n; ++i) {
                if (i > 0) t += gap;
                t += layouts[i];
            }
            SCOPED_TRACE(t);
            ASSERT_TRUE(import(t));
            EXPECT_EQ(ids().size(), n);
        }
}

}  // namespace
}  // namespace vm
