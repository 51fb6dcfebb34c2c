/*
 * Tests ImportLinLines, which reads the lines of a LIN text into a TBridgeINI database as one Game
 * row per deal plus extra values kept per deal ID, along with the helpers SplitLinList,
 * ParseLinCard and IsLinDate. The fixture builds a new database file on each SetUp, and tests call
 * SetUp again before every fresh import, so deal IDs start at 1 each time. import commits only
 * after a successful read, and results are read back with SQL on Game and with ReadDataValue. Some
 * tests read real LIN files under the root given by VM_REQUIRE_BRIDGE_FILES; others build the text
 * from kMD and kAuction.
 */
#include "storage/LinImport.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/TextUtils.h"
#include "storage/BridgeINIunit.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly, so the database file can be compared before and after a
// failed import.
std::string fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Binary mode stops newline translation, keeping CR LF pairs and the non-UTF-8 bytes as given.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// A complete deal in LIN form, dealer North ("3"), hands South, West, North.
const std::string kMD = "md|3SKH4579QKAD69C58K,S569QAH3D5TJQAC69,S47H8TD248KC347QA,|";
// Starts with the dealer's hand and goes clockwise: North, then East, whose hand is the one the
// import builds from the 13 cards the three given hands lack, then South and West.
const std::string kDealText = "N:74.T8.K842.AQ743 JT832.J62.73.JT2 K.AKQ9754.96.K85 AQ965.3.AQJT5.96";

class LinImportTest : public ::testing::Test {
protected:
    // A fresh database for every import a test makes.
    void SetUp() override {
        // Destroying the previous database first means two are never open at once.
        db.reset();
        // The counter gives each database its own file name, so no import sees rows left by an
        // earlier one.
        db = std::make_unique<TBridgeINI>((dir / ("work" + std::to_string(++count) + ".sql")).string(), false,
                                          messages, hands);
    }

    bool import(std::vector<std::string> lines, const std::string& date = "2024.05.06") {
        // Short-circuit: Commit runs only when the import reports success.
        return ImportLinLines(lines, *db, date, db->CurrentDeal, "test.lin") && db->Commit();
    }
    bool importText(const std::string& text) { return import(SplitLines(text)); }

    std::string game(int id, const std::string& column) {
        SqlStatement st(db->Connection(), "SELECT " + column + " FROM Game WHERE ID=?1");
        st.bind(1, static_cast<std::int64_t>(id));
        // A missing row gives "<no row>", which no real column value equals, so a lost deal is
        // told apart from an empty field.
        return st.step() ? st.columnText(0) : "<no row>";
    }
    std::string data(int id, const std::string& key) {
        std::string v;
        db->ReadDataValue(std::to_string(id), key, v, "<none>");
        return v;
    }
    std::int64_t deals() { return db->TableRowCount("Game"); }

    test::TempDir dir;
    test::RecordingMessages messages;
    SeatHands hands = MakeSeatHands();
    std::unique_ptr<TBridgeINI> db;
    int count = 0;
};

std::vector<std::string> linFiles(const fs::path& root) {
    std::vector<std::string> files;
    // Only regular files with the .lin extension are taken, searching every sub-folder.
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".lin") files.push_back(e.path().string());
    // Sorting fixes the import order, which directory iteration leaves unspecified.
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(LinImportTest, EveryRealLinFileImports) {
    VM_REQUIRE_BRIDGE_FILES(root);
    const auto files = linFiles(root);
    ASSERT_FALSE(files.empty());
    for (const std::string& f : files) {
        SCOPED_TRACE(f);
        // A fresh database per file keeps one file's deals and messages from touching the next.
        SetUp();
        messages.shown.clear();
        EXPECT_TRUE(import(LoadTextAsUTF8(f)));
        EXPECT_GT(deals(), 0);
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    }
}

TEST_F(LinImportTest, RobotHandRecordsGiveOneDealPerBoard) {
    VM_REQUIRE_BRIDGE_FILES(root);
    ASSERT_TRUE(import(LoadTextAsUTF8(root / "endplay" / "example1.lin")));
    EXPECT_EQ(deals(), 8);
    // Board 1: North deals, South bids hearts and makes twelve tricks in 5H.
    EXPECT_EQ(game(1, "Deal"), kDealText);
    EXPECT_EQ(game(1, "Board"), "1");
    EXPECT_EQ(game(1, "Dealer"), "N");
    EXPECT_EQ(game(1, "Vulnerable"), "None");
    EXPECT_EQ(game(1, "Event"), "Bridge Base Online");
    EXPECT_EQ(game(1, "Site"), "BBO");
    EXPECT_EQ(game(1, "Room"), "Open");
    EXPECT_EQ(game(1, "Date"), "2024.05.06");
    EXPECT_EQ(game(1, "South"), "domtp");
    EXPECT_EQ(game(1, "West"), "~~M25054gn");
    EXPECT_EQ(game(1, "North"), "~~M2509087");
    EXPECT_EQ(game(1, "East"), "~~M25116nn");
    // The auction starts with the dealer's letter; "=n=" after a call marks it as carrying note n,
    // whose text is stored under Noten.
    EXPECT_EQ(game(1, "Auction"), "N,Pass,Pass,1H=1=,2H=2=,Pass,4S=3=,5H=4=,Pass,Pass,Pass");
    EXPECT_EQ(data(1, "Note1"), "Major suit opening -- 5+ !H; 11-21 HCP; 12-22 total points");
    EXPECT_EQ(data(1, "Note2"), "Michaels -- 5+ !S; 9+ total points; forcing ");
    EXPECT_EQ(game(1, "Contract"), "5H");
    EXPECT_EQ(game(1, "Declarer"), "S");
    EXPECT_EQ(game(1, "Result"), "12");
    EXPECT_EQ(game(1, "Score"), "480");
    const std::string play = game(1, "Play");
    // The first 37 characters are the leader and the first three tricks; each trick is written in
    // seat order from West, so trick two reads H3,H8,H2,HA although South led the ace.
    EXPECT_EQ(play.substr(0, 37), "W,C9,C3,C2,CK,H3,H8,H2,HA,D5,HT,H6,HK");
    // All 52 cards were played, so no claim marker follows the play.
    EXPECT_EQ(play.find('*'), std::string::npos);
    // Board 3: South transfers to 2H and the play stops at a claim of nine.
    EXPECT_EQ(game(3, "Board"), "3");
    EXPECT_EQ(game(3, "Deal"), "S:AQ4.AK73.T82.QT6 T7652.J.Q743.J75 K83.98642.J9.A83 J9.QT5.AK65.K942");
    EXPECT_EQ(game(3, "Vulnerable"), "EW");
    EXPECT_EQ(game(3, "Contract"), "2H");
    EXPECT_EQ(game(3, "Declarer"), "S");
    EXPECT_EQ(game(3, "Result"), "9");
    EXPECT_EQ(game(3, "Score"), "140");
    EXPECT_EQ(SplitToList(',', game(3, "Play")).size(), 46u) << "leader, 44 cards and *";
    // The trailing "*" marks play cut short by a claim.
    EXPECT_EQ(game(3, "Play").back(), '*');
    // Different deals are never paired for IMPs.
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(game(id, "ScoreIMP"), "?") << id;
}

TEST_F(LinImportTest, VugraphFileGivesBothRoomsOfEveryBoard) {
    VM_REQUIRE_BRIDGE_FILES(root);
    ASSERT_TRUE(import(LoadTextAsUTF8(root / "bridge-bots" / "usbf_sf_14502.lin")));
    // Each board appears twice, once per room, so 30 rows hold 15 boards.
    EXPECT_EQ(deals(), 30);
    EXPECT_EQ(game(1, "Event"), "2010 USBF SF A");
    EXPECT_EQ(data(1, "Round"), "Segment 4 of 8");
    EXPECT_EQ(data(1, "TeamNS"), "Nickell");
    EXPECT_EQ(data(1, "TeamEW"), "Fleisher");
    EXPECT_EQ(data(1, "CarryOver"), "80,99");
    // The carry-over is stored only with the first deal of the file.
    EXPECT_EQ(data(2, "CarryOver"), "<none>");
    EXPECT_EQ(game(1, "Scoring"), "IMP");
    // Both rooms reached the same contract and result, so each deal's IMP score is 0.
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(game(id, "Board"), "46");
        EXPECT_EQ(game(id, "Dealer"), "E");
        EXPECT_EQ(game(id, "Deal"), "E:A63.J8642.K53.KJ J5.9.AT862.Q8752 KQT94.AK73.Q4.93 872.QT5.J97.AT64");
        EXPECT_EQ(game(id, "Contract"), "4H");
        EXPECT_EQ(game(id, "Declarer"), "E");
        EXPECT_EQ(game(id, "Result"), "10");
        // Scores are from North-South's side: East making 4H gives them minus 420.
        EXPECT_EQ(game(id, "Score"), "-420");
        EXPECT_EQ(game(id, "ScoreIMP"), "0");
    }
    EXPECT_EQ(game(1, "Room"), "Open");
    EXPECT_EQ(game(1, "South"), "Meckstroth");
    EXPECT_EQ(game(1, "East"), "Weinstein");
    EXPECT_EQ(game(2, "Room"), "Closed");
    EXPECT_EQ(game(2, "South"), "Stansby");
    EXPECT_EQ(game(2, "East"), "Mahmood");
    EXPECT_EQ(game(1, "Auction"), "E,1H,Pass,3C=1=,Pass,4H,Pass,Pass,Pass");
    EXPECT_EQ(data(1, "Note1"), "jacoby 2N");
    // The commentary is kept as the comment lines a PBN file holds.
    EXPECT_EQ(data(1, "_Auction").substr(0, 19), "\"{caitlin: Hi all}\"");
    EXPECT_EQ(data(2, "NAGs"), "15");
    // "$15" after a call attaches NAG 15 to it, and the NAGs value lists the codes.
    EXPECT_EQ(game(2, "Auction"), "E,1H,Pass,2S$15,Pass,2NT$15,Pass,3H,Pass,4H=1=,Pass,Pass,Pass");
    // Closed room: four tricks played, then the claim.
    EXPECT_EQ(game(2, "Play"), "S,C5,C3,CA,CJ,C2,C9,C4,CK,H9,HA,HT,H2,C7,HK,H5,H4,*");
    // 15th deal, 4SWx-4 from the results: six tricks, 800 to North-South.
    EXPECT_EQ(game(15, "Contract"), "4SX");
    EXPECT_EQ(game(15, "Declarer"), "W");
    EXPECT_EQ(game(15, "Result"), "6");
    EXPECT_EQ(game(15, "Score"), "800");
}

TEST_F(LinImportTest, ValuesAndNotesSplitOverLines) {
    ASSERT_TRUE(import({"qx|o1|" + kMD + "sv|o|mb|p|mb|1", "S|mb|p|mb|2S|mb|p|mb|p|mb|p|nt|first line", "second line",
                        "third|pg||"}));
    EXPECT_EQ(game(1, "Auction"), "N,Pass,1S,Pass,2S,Pass,Pass,Pass");
    // Each line of the note becomes one comment item in the stored list.
    EXPECT_EQ(data(1, "_Auction"), "\"{first line}\",\"{second line}\",{third}");
}

TEST_F(LinImportTest, CommentLinesAboveTheBoardsAreSkipped) {
    // A "%" that continues a value is part of it.
    ASSERT_TRUE(import({"% LIN file made by a converter", "%", "qx|o1|" + kMD + "sv|o|mb|p|mb|p|mb|p|mb|p|nt|50",
                        "% chance|pg||"}));
    EXPECT_EQ(deals(), 1);
    // Four passes give the contract Pass.
    EXPECT_EQ(game(1, "Contract"), "Pass");
    EXPECT_EQ(data(1, "_Auction"), "{50},\"{% chance}\"");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

TEST_F(LinImportTest, FourthHandIsCompletedAndTheDealerFollowsTheDigit) {
    // sv value b gives All vulnerable; dealer digit 3 gives North.
    ASSERT_TRUE(importText(kMD + "sv|b|"));
    EXPECT_EQ(game(1, "Dealer"), "N");
    EXPECT_EQ(game(1, "Deal"), kDealText);
    // Here the fourth hand is given too, and the digit 1 makes South the dealer.
    const std::string fourHands = "md|1SKH4579QKAD69C58K,S569QAH3D5TJQAC69,S47H8TD248KC347QA,S238TJH26JD37C2TJ|";
    SetUp();
    ASSERT_TRUE(importText(fourHands));
    EXPECT_EQ(game(1, "Dealer"), "S");
    // The deal text starts at South because South deals.
    EXPECT_EQ(game(1, "Deal"), "S:K.AKQ9754.96.K85 AQ965.3.AQJT5.96 74.T8.K842.AQ743 JT832.J62.73.JT2");
}

TEST_F(LinImportTest, Vulnerability) {
    // Uppercase letters are read like lowercase ones; x is unknown, so it is stored as None and
    // one message names it.
    const std::pair<std::string, std::string> cases[] = {{"b", "All"}, {"o", "None"}, {"x", "None"},
                                                         {"n", "NS"},  {"E", "EW"},   {"0", "None"}};
    for (const auto& [value, text] : cases) {
        SetUp();
        messages.shown.clear();
        ASSERT_TRUE(importText(kMD + "sv|" + value + "|"));
        EXPECT_EQ(game(1, "Vulnerable"), text) << value;
        EXPECT_EQ(messages.shown.size(), value == "x" ? 1u : 0u);
    }
    SetUp();
    messages.shown.clear();
    importText(kMD + "sv|x|");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Bad Vulnerability: x"});
}

TEST_F(LinImportTest, CallsAlertsAndNotes) {
    ASSERT_TRUE(importText(kMD + "mb|1N|mb|d|mb|r|mb|p|mb|2c!|an|Stayman|mb|p|mb|p|mb|p|"));
    // LIN calls map as N to NT, d to X, r to XX and p to Pass; the "!" marks the call alerted and
    // the following note becomes note 1.
    EXPECT_EQ(game(1, "Auction"), "N,1NT,X,XX,Pass,2C=1=,Pass,Pass,Pass");
    EXPECT_EQ(data(1, "Note1"), "Stayman");
    SetUp();
    ASSERT_TRUE(importText(kMD + "mb|1c|an|Can be \\'short\\' \"2\"|mb|p|mb|p|mb|p|"));
    EXPECT_EQ(game(1, "Auction"), "N,1C=1=,Pass,Pass,Pass");
    // Backslash-escaped single quotes lose their backslash, while double quotes are stored with
    // one added.
    EXPECT_EQ(data(1, "Note1"), "Can be 'short' \\\"2\\\"");
    SetUp();
    ASSERT_TRUE(importText(kMD + "mb|1SP2SP4SPPP|"));
    // Calls packed into one value are split up, with P read as Pass.
    EXPECT_EQ(game(1, "Auction"), "N,1S,Pass,2S,Pass,4S,Pass,Pass,Pass");
}

TEST_F(LinImportTest, ContractAndDeclarer) {
    struct Case {
        std::string calls, contract, declarer, result, score;
    };
    const Case cases[] = {
        // The first spade bid of North-South is North's.
        // Without play, claim or result the result and score are unknown.
        {"mb|1S|mb|p|mb|2S|mb|p|mb|4S|mb|p|mb|p|mb|p|", "4S", "N", "?", "?"},
        {"mb|1S|mb|p|mb|2S|mb|p|mb|4S|mb|p|mb|p|mb|p|mc|10|", "4S", "N", "10", "420"},
        {"mb|p|mb|p|mb|p|mb|p|", "Pass", "W", "0", "0"},
        {"mb|p|mb|1H|mb|d|mb|r|mb|p|mb|p|mb|p|", "1HXX", "E", "?", "?"},
        // No auction, or too little of one, is no pass-out: nothing is known.
        {"", "?", "?", "?", "?"},
        {"mb|p|mb|p|", "?", "?", "?", "?"},
        {"pc|SA|", "?", "?", "?", "?"},
    };
    for (const Case& c : cases) {
        SetUp();
        ASSERT_TRUE(importText(kMD + c.calls));
        EXPECT_EQ(game(1, "Contract"), c.contract) << c.calls;
        EXPECT_EQ(game(1, "Declarer"), c.declarer) << c.calls;
        EXPECT_EQ(game(1, "Result"), c.result) << c.calls;
        EXPECT_EQ(game(1, "Score"), c.score) << c.calls;
    }
}

// The 52 cards of board 1 of the robot file, West leading against 5H by South.
const std::string kPlay =
    "pc|C9|pc|C3|pc|C2|pc|CK|pc|HA|pc|H3|pc|H8|pc|H2|pc|HK|pc|D5|pc|HT|pc|H6|pc|HQ|pc|S5|pc|S7|pc|HJ|"
    "pc|C5|pc|C6|pc|CA|pc|CT|pc|CQ|pc|CJ|pc|C8|pc|DQ|pc|C7|pc|S2|pc|SK|pc|S9|pc|C4|pc|S3|pc|D6|pc|DJ|"
    "pc|S4|pc|ST|pc|H5|pc|S6|pc|D9|pc|DA|pc|D2|pc|D7|pc|DT|pc|D4|pc|D3|pc|H4|pc|H7|pc|SA|pc|D8|pc|SJ|"
    "pc|H9|pc|SQ|pc|DK|pc|S8|";
// North deals: South opens 1H and West overcalls, so South declares 5H after three passes.
const std::string kAuction = "mb|p|mb|p|mb|1H|mb|2H|mb|p|mb|4S|mb|5H|mb|p|mb|p|mb|p|";

TEST_F(LinImportTest, PlayAndClaims) {
    ASSERT_TRUE(importText("qx|o1|" + kMD + kAuction + kPlay));
    EXPECT_EQ(game(1, "Result"), "12");
    // The leader plus 52 cards gives 53 items.
    EXPECT_EQ(SplitToList(',', game(1, "Play")).size(), 53u);
    EXPECT_EQ(game(1, "Play").find('*'), std::string::npos);

    SetUp();
    // Each "pc|XX|" piece is six characters, so this takes the first 20 cards, five tricks.
    const std::string twenty = kPlay.substr(0, 20 * 6);
    // The second board repeats the same 20 cards with no claim after them.
    ASSERT_TRUE(importText("qx|o1|" + kMD + kAuction + twenty + "mc|10|qx|o2|" + kMD + kAuction + twenty));
    EXPECT_EQ(game(1, "Result"), "10");
    const auto items = SplitToList(',', game(1, "Play"));
    // The leader, 20 cards and the claim marker make 22 items.
    EXPECT_EQ(items.size(), 22u);
    EXPECT_EQ(items.back(), "*");
    // A claim belongs to its board only; the next board's play stops
    // without one, so its result was never seen.
    EXPECT_EQ(game(2, "Result"), "?");
    EXPECT_EQ(game(2, "Score"), "?");
}

TEST_F(LinImportTest, APlayThatStopsWithoutAClaimHasNoKnownResult) {
    // Seven tricks played of 5H, no claim and no results list: not 4 tricks
    // and -350, but a result nobody saw, as for a board without any play.
    ASSERT_TRUE(importText("qx|o1|" + kMD + kAuction + kPlay.substr(0, 28 * 6)));
    EXPECT_EQ(game(1, "Contract"), "5H");
    EXPECT_EQ(game(1, "Result"), "?");
    EXPECT_EQ(game(1, "Score"), "?");
    const auto items = SplitToList(',', game(1, "Play"));
    // The leader, 28 cards and the closing "*" make 30 items.
    EXPECT_EQ(items.size(), 30u) << "the cards played are kept";
    EXPECT_EQ(items.back(), "*");
}

TEST_F(LinImportTest, IllegalCardIsReportedAndWrittenAsADash) {
    ASSERT_TRUE(importText(kMD + kAuction + "pc|C9|pc|CZ|pc|C2|pc|CK|"));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Illegal card"});
    // The unreadable card is written as "-", and the play still ends with "*" because it stopped
    // short.
    EXPECT_EQ(game(1, "Play"), "W,C9,-,C2,CK,*");
}

TEST_F(LinImportTest, FileWithoutHeadersGetsThemOnce) {
    // With no qx tag, Room, Site, Event and Board 1 are filled in for the single deal.
    ASSERT_TRUE(importText(kMD + "sv|n|" + kAuction + "pc|C9|"));
    EXPECT_EQ(deals(), 1);
    EXPECT_EQ(game(1, "Room"), "Open");
    EXPECT_EQ(game(1, "Site"), "BBO");
    EXPECT_EQ(game(1, "Event"), "Bridge Base Online");
    EXPECT_EQ(game(1, "Board"), "1");
    SetUp();
    // Values before the deal belong to it.
    ASSERT_TRUE(importText("sv|n|ah|Board 7|" + kMD + kAuction));
    EXPECT_EQ(deals(), 1);
    EXPECT_EQ(game(1, "Vulnerable"), "NS");
    // The ah value "Board 7" gives board number 7.
    EXPECT_EQ(game(1, "Board"), "7");
}

TEST_F(LinImportTest, SecondFileKeepsNothingOfTheFirst) {
    // Both imports go into one database, so the second file's deal gets ID 2.
    ASSERT_TRUE(importText("vg|Cup,R1,P,1,2,Red,3,Blue,4|qx|o1|" + kMD + "sv|o|" + kAuction));
    ASSERT_TRUE(importText("qx|c1|" + kMD + "sv|o|" + kAuction));
    EXPECT_EQ(game(2, "Event"), "Bridge Base Online");
    EXPECT_EQ(game(2, "Scoring"), "IMP");
    EXPECT_EQ(data(2, "Round"), "<none>");
    EXPECT_EQ(data(2, "TeamNS"), "<none>");
    EXPECT_EQ(game(2, "ScoreIMP"), "?") << "no table of the first file is paired";
    EXPECT_EQ(game(1, "Scoring"), "MP");
}

TEST_F(LinImportTest, EachByteSequenceIsDecodedForItselfAndTheDealsAreNamed) {
    // A UTF-8 file and a Windows-1252 one put together: "Zo\u00eb" stays,
    // the Latin-1 byte of the second board is taken as Windows-1252.
    const fs::path file = dir / "joined.lin";
    // Two boards, each line ending in a newline; with eight names the last four seat the second
    // room, so deal 2's South is the fifth name.
    writeBytes(file, "qx|o1|pn|Zo\xc3\xab,Bo,Cy,Di|" + kMD + "sv|o|\n" + "qx|c1|pn|a,b,c,d,T\xf8nnessen,f,g,h|" +
                         kMD + "sv|o|\n");
    messages.shown.clear();
    // Opening a .lin path imports it into a database at once, so no import call is made here.
    TBridgeINI joined(file.string(), false, messages, hands);
    ASSERT_TRUE(joined.IsOpen());
    SqlStatement st(joined.Connection(), "SELECT South FROM Game ORDER BY ID");
    ASSERT_TRUE(st.step());
    // Valid UTF-8 is kept as it is.
    EXPECT_EQ(st.columnText(0), "Zo\u00eb");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.columnText(0), "T\u00f8nnessen");
    // The message names the one deal that needed Windows-1252 decoding.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"The LIN file joined.lin was read; bytes that are not UTF-8 were "
                                                       "read as Windows-1252 characters in deal 2."});
}

TEST_F(LinImportTest, PlayerNames) {
    // A double-quoted name keeps its comma.
    ASSERT_TRUE(importText("pn|\"Morvath, K\",Bo,Cy,Di|" + kMD));
    EXPECT_EQ(game(1, "South"), "Morvath, K");
    EXPECT_EQ(game(1, "East"), "Di");
    EXPECT_TRUE(messages.shown.empty());
    SetUp();
    // Five names: the comma splits the first one, and no message.
    ASSERT_TRUE(importText("pn|Morvath, K,Bo,Cy,Di|" + kMD));
    EXPECT_EQ(game(1, "South"), "Morvath");
    EXPECT_EQ(game(1, "West"), " K");
    EXPECT_TRUE(messages.shown.empty());
    SetUp();
    // Nine names raise the comma message, yet the import still succeeds.
    ASSERT_TRUE(importText("pn|a,b,c,d,e,f,g,h,i|" + kMD));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].rfind("Comma problem with player names.", 0), 0u);
    EXPECT_NE(messages.shown[0].find("double-quotes; e.g. ,\"Morvath, K\",\r\nFile: test.lin\r\nNames: a,b"),
              std::string::npos);
    SetUp();
    // pw lists seats in the same South, West, North, East order as pn.
    ASSERT_TRUE(importText("pw|s1,w1,n1,e1|qx|o1|" + kMD));
    EXPECT_EQ(game(1, "South"), "s1");
    EXPECT_EQ(game(1, "West"), "w1");
    EXPECT_EQ(game(1, "North"), "n1");
    EXPECT_EQ(game(1, "East"), "e1");
    SetUp();
    ASSERT_TRUE(importText("pn|sitout,b,c,d|" + kMD));
    // A seat named sitout is stored as Robot.
    EXPECT_EQ(game(1, "South"), "Robot");
}

TEST_F(LinImportTest, TournamentScores) {
    // Two boards; the reference player sits North-South at both.
    ASSERT_TRUE(importText("pw|a,b,c,d,a,b,c,d|mp|3,-3,-5,5|qx|o1|" + kMD + "qx|o2|" + kMD));
    EXPECT_EQ(game(1, "ScoreIMP"), "-3");
    EXPECT_EQ(game(2, "ScoreIMP"), "5");
    SetUp();
    // Matchpoints: the second board's player sits East-West.
    ASSERT_TRUE(importText("pw|a,b,c,d,b,a,d,c|mp|60%,40%,30%,70%|qx|o1|" + kMD + "qx|o2|" + kMD));
    EXPECT_EQ(game(1, "Scoring"), "MP");
    EXPECT_EQ(game(1, "ScoreMP"), "60");
    EXPECT_EQ(game(2, "ScoreMP"), "70");
}

TEST_F(LinImportTest, UnknownTagsAndCRLFChangeNothing) {
    // SplitLines breaks the text at each CR LF, and the unknown tag zz is skipped.
    ASSERT_TRUE(importText("zz|whatever|" + kMD + "\r\nsv|n|\r\n" + kAuction + "\r\n"));
    EXPECT_EQ(game(1, "Vulnerable"), "NS");
    EXPECT_EQ(game(1, "Contract"), "5H");
    SetUp();
    // A lone CR left at the end of a line changes no value.
    ASSERT_TRUE(import({"zz|whatever|" + kMD + "\r", "sv|n|\r"}));
    EXPECT_EQ(game(1, "Vulnerable"), "NS");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LinImportTest, EmptyTextGivesNoDeal) {
    // No lines at all is a success with no deal, unlike tags with no deal, which are refused.
    EXPECT_TRUE(import({}));
    EXPECT_TRUE(import({"", "  ", "\r"}));
    EXPECT_EQ(deals(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LinImportTest, BrokenTextIsRefusedWithAReason) {
    struct Case {
        std::string text, reason;
    };
    const Case cases[] = {
        {kMD + "sv|o|mb|1S||mb|p|", "stands where a two-letter tag belongs"},
        {kMD + "sv|o|mb|1S|mb|p|pc|C", "ends inside a tag or value"},
        {"This is not a LIN file|", "two-letter tag"},
        {"pn|a,b,c,d|sv|o|", "no deal"},
    };
    for (const Case& c : cases) {
        SetUp();
        messages.shown.clear();
        EXPECT_FALSE(importText(c.text)) << c.text;
        ASSERT_EQ(messages.shown.size(), 1u) << c.text;
        // Every refusal starts with the same phrase naming the file, then gives its reason.
        EXPECT_EQ(messages.shown[0].rfind("The LIN file test.lin cannot be read: ", 0), 0u);
        EXPECT_NE(messages.shown[0].find(c.reason), std::string::npos) << messages.shown[0];
    }
}

TEST_F(LinImportTest, ABadDealIsKeptWithoutItsCardsAndNamed) {
    struct Case {
        std::string md, reason;
    };
    const Case cases[] = {
        {"md|3SKH4579QKAD69C58K,S569QAH3D5TJQAC69,S47H8TD248KC347QX,|", "no card"},
        {"md|3SKKH4579QKAD69C58,S569QAH3D5TJQAC69,S47H8TD248KC347QA,|", "13"},
        {"md|3SKH4579QKAD69C58K,SK569QAH3D5TJQAC6,S47H8TD248KC347QA,|", "two hands"},
        {"md|3SKH4579QKAD69C58,S569QAH3D5TJQAC69,S47H8TD248KC347QA,|", "14 cards"},
    };
    for (const Case& c : cases) {
        SetUp();
        messages.shown.clear();
        // The bad board between two good ones.
        ASSERT_TRUE(importText("qx|o1|" + kMD + "sv|o|" + kAuction + "qx|o2|" + c.md + "sv|n|" + kAuction +
                               "qx|o3|" + kMD + "sv|e|" + kAuction))
            << c.md;
        EXPECT_EQ(deals(), 3) << c.md;
        EXPECT_NE(game(1, "Deal"), "?");
        // The bad board keeps its row and its other values, with "?" for its cards.
        EXPECT_EQ(game(2, "Deal"), "?") << c.md;
        EXPECT_EQ(game(2, "Vulnerable"), "NS");
        EXPECT_EQ(game(2, "Board"), "2");
        EXPECT_NE(game(3, "Deal"), "?");
        ASSERT_EQ(messages.shown.size(), 1u) << c.md;
        EXPECT_NE(messages.shown[0].find("board 2 gives "), std::string::npos) << messages.shown[0];
        EXPECT_NE(messages.shown[0].find(c.reason), std::string::npos) << messages.shown[0];
    }
}

TEST_F(LinImportTest, MoreBadDealsThanListedAreCounted) {
    std::string text;
    for (int b = 1; b <= 8; ++b)
        text += "qx|o" + std::to_string(b) + "|md|3SKH4579QKAD69C58,S569QAH3D5TJQAC69,S47H8TD248KC347QA,|sv|o|";
    ASSERT_TRUE(importText(text));
    EXPECT_EQ(deals(), 8);
    ASSERT_EQ(messages.shown.size(), 1u);
    // Boards are listed by number up to five; the rest are only counted.
    EXPECT_NE(messages.shown[0].find("board 5 gives"), std::string::npos);
    EXPECT_EQ(messages.shown[0].find("board 6 gives"), std::string::npos);
    EXPECT_NE(messages.shown[0].find("3 more boards were not listed."), std::string::npos) << messages.shown[0];
}

TEST_F(LinImportTest, QuotesInsideNamesAreText) {
    ASSERT_TRUE(importText("vg|Cup \"Final\" 2015,R1,I,1,2,A,0,B,0|pn|Prince\"Ben,Forrest_,smalark,granola357|qx|o1|" +
                           kMD + "sv|o|" + kAuction));
    // Double quotes in the middle of a value are kept as text.
    EXPECT_EQ(game(1, "Event"), "Cup \"Final\" 2015");
    EXPECT_EQ(game(1, "South"), "Prince\"Ben");
    EXPECT_EQ(game(1, "West"), "Forrest_");
    EXPECT_EQ(game(1, "North"), "smalark");
    EXPECT_EQ(game(1, "East"), "granola357");
}

TEST_F(LinImportTest, ALongLineIsCutIntoItsPieces) {
    // One line of 20,000 calls: every piece is read, in order.
    std::string text = "qx|o1|" + kMD + "sv|o|";
    for (int i = 0; i < 20000; ++i) text += "mb|p|";
    text += "pg||";
    ASSERT_TRUE(importText(text));
    EXPECT_EQ(deals(), 1);
    const std::string auction = game(1, "Auction");
    // The dealer's letter plus 20,000 calls leaves exactly 20,000 commas.
    EXPECT_EQ(static_cast<std::size_t>(std::count(auction.begin(), auction.end(), ',')), 20000u);
}

TEST_F(LinImportTest, ABrokenFileLeavesTheOldDatabaseAlone) {
    const fs::path folder = dir / "files";
    fs::create_directory(folder);
    // A good file first: its deal makes club.sql.
    writeBytes(folder / "club.lin", "qx|o1|" + kMD + "sv|o|" + kAuction + "\r\n");
    {
        // The inner scope closes the database before the file bytes are read.
        TBridgeINI club((folder / "club.lin").string(), false, messages, hands);
        ASSERT_TRUE(club.IsOpen());
        EXPECT_EQ(club.TableRowCount("Game"), 1);
    }
    EXPECT_TRUE(messages.shown.empty());
    const std::string before = fileBytes(folder / "club.sql");
    // In turn: an empty value where a tag belongs, text that is no LIN at all, and text that ends
    // inside a hand.
    const std::string broken[] = {"qx|o1|" + kMD + "sv|o|mb|1S||mb|p|\r\n", "Just some text\r\n", "md|3SAKQ"};
    for (const std::string& text : broken) {
        messages.shown.clear();
        writeBytes(folder / "club.lin", text);
        {
            TBridgeINI club((folder / "club.lin").string(), false, messages, hands);
            EXPECT_FALSE(club.IsOpen());
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].rfind("The LIN file club.lin cannot be read", 0), 0u);
        // The earlier database is left byte for byte as it was.
        EXPECT_EQ(fileBytes(folder / "club.sql"), before);
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++files;
        EXPECT_EQ(files, 2u) << "club.lin and club.sql, no temporary file";
    }
}

TEST(LinListTest, SplitLinList) {
    using L = std::vector<std::string>;
    EXPECT_EQ(SplitLinList("a,b,,c"), (L{"a", "b", "", "c"}));
    // A leading word ended by a space is dropped before the items are split.
    EXPECT_EQ(SplitLinList("h a,b"), (L{"a", "b"}));
    EXPECT_EQ(SplitLinList("\"Morvath, K\",b"), (L{"Morvath, K", "b"}));
    // A quote that is never closed stays part of its item.
    EXPECT_EQ(SplitLinList("a,\"open"), (L{"a", "\"open"}));
    // A quote inside an item, or one that does not close it, is text.
    EXPECT_EQ(SplitLinList("Cup \"Final\" 2015,b"), (L{"Cup \"Final\" 2015", "b"}));
    EXPECT_EQ(SplitLinList("Prince\"Ben,Forrest_,smalark,granola357"),
              (L{"Prince\"Ben", "Forrest_", "smalark", "granola357"}));
    EXPECT_EQ(SplitLinList("\"Final\" 2015,b"), (L{"\"Final\" 2015", "b"}));
    // Empty text gives no items, not one empty item.
    EXPECT_EQ(SplitLinList(""), L{});
}

TEST(LinListTest, ParseLinCardAndIsLinDate) {
    bool illegal = false;
    // The suit letter may be lowercase.
    EXPECT_EQ(ParseLinCard("sA", illegal), MakeCardCode(spade, Ace));
    EXPECT_FALSE(illegal);
    EXPECT_EQ(ParseLinCard("C2", illegal), MakeCardCode(club, 2));
    // A ten written with two digits gives no card, yet is not marked illegal.
    EXPECT_EQ(ParseLinCard("S10", illegal), 0u);
    EXPECT_FALSE(illegal);
    EXPECT_EQ(ParseLinCard("H1", illegal), 0u);
    EXPECT_TRUE(illegal);
    EXPECT_EQ(ParseLinCard("XA", illegal), 0u);
    EXPECT_TRUE(illegal);
    // The date must be a real one in dotted form: February 29 is accepted only in a leap year.
    EXPECT_TRUE(IsLinDate("2024.02.29"));
    EXPECT_FALSE(IsLinDate("2023.02.29"));
    EXPECT_FALSE(IsLinDate("2024-02-01"));
    EXPECT_FALSE(IsLinDate("Segment 4"));
}

}  // namespace
}  // namespace vm
