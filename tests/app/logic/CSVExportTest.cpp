/*
 * Tests the CSV export: quoting and number formatting of single fields, the bidding and
 * opening-lead headers and rows, grids with suit symbols, and the command that asks for a file
 * name, confirms a replacement and writes the file. The lead tests fill a temporary database
 * through CSVLeadFileTest::Store, which also keeps the matching LeadRow that the export compares
 * against. The command tests drive RunCSVCommand through a GivenFile chooser and
 * RecordingMessages, whose queued answers reply to the questions asked. They check the outcome,
 * the messages shown, the bytes on disk and that the folder holds no leftover temporary file.
 */
#include "app/logic/CSVExport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "app/logic/LeadAnalysis.h"
#include "engine/Bridge.h"
#include "engine/FileUtils.h"
#include "engine/HandData.h"
#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "storage/WorkPump.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// Splits on CR LF and expects the text to end with one, so a missing final line end fails the
// test. A field holding CR LF inside quotes would be cut here, which is why such texts are
// searched instead.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(text.substr(start, p - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    // ASSERT, not EXPECT, so a size mismatch ends the test before the loop indexes past the
    // shorter vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

std::size_t CountOf(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    // Counts non-overlapping hits, because the search resumes after each match.
    for (std::size_t p = 0; (p = text.find(piece, p)) != std::string::npos; p += piece.size()) ++n;
    return n;
}

// ---- fields and lines ----

TEST(CSVFields, QuotedWhenTheyHoldBlanksControlsQuotesOrTheSeparator) {
    struct Case {
        std::string text, separator, expected;
    };
    // Blanks, CR, LF, tab, quotes and the current separator force quotes, with inner quotes
    // doubled. A comma is plain in a semicolon file, an empty text stays empty, and bytes above
    // 0x7F pass unquoted.
    const std::vector<Case> cases{
        {"4S_E", ",", "4S_E"},
        {"N:AK.2 3.4", ",", "\"N:AK.2 3.4\""},
        {"a,b", ",", "\"a,b\""},
        {"a,b", ";", "a,b"},
        {"a;b", ";", "\"a;b\""},
        {"say \"hi\"", ",", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", ",", "\"two\r\nlines\""},
        {"tab\there", ";", "\"tab\there\""},
        {"\"", ",", "\"\"\"\""},
        {"", ",", ""},
        {"Jos\xC3\xA9", ",", "Jos\xC3\xA9"},
    };
    for (const Case& c : cases) EXPECT_EQ(CSVField(c.text, c.separator), c.expected) << c.text;
}

TEST(CSVFields, GridCellsKeepTheirPaddingAndQuoteOnlyWhatWouldBreakTheLine) {
    // Unlike CSVField, a blank alone does not quote a grid cell, so padded figures keep their
    // alignment.
    EXPECT_EQ(CSVCell(" 45.00", ","), " 45.00");
    EXPECT_EQ(CSVCell("1,234", ","), "\"1,234\"");
    EXPECT_EQ(CSVCell("1,234", ";"), "1,234");
    EXPECT_EQ(CSVCell("a\nb", ";"), "\"a\nb\"");
    EXPECT_EQ(CSVCell("x\"y", ";"), "\"x\"\"y\"");
}

TEST(CSVFields, NumbersFollowTheDecimalPointOfTheFile) {
    // The decimal mark is swapped and no grouping is added: 1234.5 with two digits is 1234,50, and
    // -0.5 with four is -0,5000.
    EXPECT_EQ(CSVNumber(12.345, 2, '.'), "12.35");
    EXPECT_EQ(CSVNumber(12.345, 2, ','), "12,35");
    EXPECT_EQ(CSVNumber(-0.5, 4, ','), "-0,5000");
    EXPECT_EQ(CSVNumber(1234.5, 2, ','), "1234,50");
}

TEST(CSVFields, SuitMarkupBecomesSymbolsOrTheNoTrumpText) {
    // A '!' followed by a suit letter in either case becomes the suit symbol. Both !N and !NT
    // become the given no-trump text, so 3!NT with SA is 3SA. A '!' with no suit letter after it
    // is kept.
    EXPECT_EQ(ReplaceSuitMarkup("4!S", "NT"), "4\u2660");
    EXPECT_EQ(ReplaceSuitMarkup("!N", "NT"), "NT");
    EXPECT_EQ(ReplaceSuitMarkup("!N", "SA"), "SA");
    EXPECT_EQ(ReplaceSuitMarkup("3!NT", "SA"), "3SA");
    EXPECT_EQ(ReplaceSuitMarkup("K!h", "NT"), "K\u2665");
    EXPECT_EQ(ReplaceSuitMarkup("2!C 2!D", "NT"), "2\u2663 2\u2666");
    EXPECT_EQ(ReplaceSuitMarkup("no markup", "NT"), "no markup");
    EXPECT_EQ(ReplaceSuitMarkup("Hi!", "NT"), "Hi!");
    EXPECT_EQ(ReplaceSuitMarkup("!x", "NT"), "!x");
}

// ---- headers ----

TEST(CSVHeaders, BiddingHeaderTakesTheSeparatorAndTheInvTableColumns) {
    const std::string comma = BiddingDealsHeader(",");
    // 57 names; "B-Result, B-Score" keeps the blank after its separator.
    EXPECT_EQ(comma,
              "ID,Deals,Patterns,Vul,N-HCP,N-KR,N-LP,N-SP,N-Adj,N-LSP,N-SSP,KR-Fract,N-PTs,N-PTs*,N-TP,N-LTC,N-CCs,"
              "N-Keys,Inv-Bid,Inv-Result,Inv-Score,Par-Bid,Par-Result,Par-Score,A-Bid,A-Result,A-Score,W-Bid,"
              "W-Result,W-Score,B-Bid,B-Result, B-Score,Try-Code,NTrump,TPN,LSC,LSD,LSH,LSS,SSC,SSD,SSH,SSS,CC,LTC,"
              "TPS,KR,AScore,WScore,BScore,IMP,IMPA,IMPW,IMPB,PTs,TPF");
    const std::string semicolon = BiddingDealsHeader(";");
    // 56 separators for 57 names, and the blank before B-Score survives in the semicolon form too.
    EXPECT_EQ(CountOf(semicolon, ";"), 56u);
    EXPECT_EQ(CountOf(semicolon, ","), 0u);
    EXPECT_NE(semicolon.find("B-Result; B-Score;Try-Code"), std::string::npos);
}

TEST(CSVHeaders, LeadHeaderHas21NamesInTheFilesSeparator) {
    EXPECT_EQ(LeadDealsHeader(","),
              "ID,Deals,Patterns,Vul,N-HCP,N-KR,N-LP,N-SP,N-Adj,LP-Adj,SP-Adj,KR-Fract,N-PTs,N-PTs*,N-TP,N-LTC,"
              "N-CCs,N-Keys,Contract,Par-Result,Par-Score");
    const std::string semicolon = LeadDealsHeader(";");
    // 21 names, so 20 separators.
    EXPECT_EQ(CountOf(semicolon, ";"), 20u);
    EXPECT_EQ(CountOf(semicolon, ","), 0u);
}

// ---- bidding rows ----

THands BiddingNorth() {
    // Only the spade ace and king are set in the holding. The figures below are set directly and
    // land in the row's hand columns.
    THands north(North);
    north.Suits[spade].Holding = (1u << Ace) | (1u << King);
    north.Aces = 1;
    north.HCP = 13;
    north.KnRValue = 13.45;
    north.LengthPoints = 1;
    north.ShortSuitPoints = 2;
    north.OtherAdjustment = 0.5;
    north.HonourAdjustment = -1;
    north.InviteLongSuit = 1.5;
    north.InviteShortSuit = 0.25;
    north.InviteAdjustment = 0.0345;
    north.InvitePoints = 14.0345;
    north.HCPAndLength = 14;
    north.LTC = 7.5;
    north.TopHonourCount = 3;
    return north;
}

// Five bid triples, a try code and 23 InvTable texts. With the 4 deal fields and 14 hand figures
// this makes 57 fields, one per header name.
BiddingRowFigures BiddingFigures() {
    BiddingRowFigures f;
    f.invite = {CSVBidText(MakeContractCode(4, spade, 0), North), "10", "420"};
    f.par = {"4S_N", "10", "NS 420"};
    f.a = {CSVBidText(MakeContractCode(3, spade, 0), North), "10", "170"};
    f.w = {CSVBidText(MakeContractCode(3, spade, 0), North), "10", "170"};
    f.b = {CSVBidText(MakeContractCode(4, spade, 1), North), "10", "590"};
    f.tryCode = "B2";
    for (int i = 0; i < 23; ++i) f.invColumns.push_back(std::to_string(i));
    // Column 13 holds a decimal text. It is written as given, its '.' unchanged even in the
    // comma-decimal file.
    f.invColumns[13] = "13.45";
    return f;
}

TEST(CSVBiddingRows, FieldsInHeaderOrderWithTheFilesNumberFormat) {
    const THands north = BiddingNorth();
    const DealRowStart start{"7", "N:AK.2.3.4 x", "1~2~1~1", "N-S"};
    // Each format pairs a separator with a decimal mark: comma with point, semicolon with comma.
    for (const auto& [separator, point] : {std::pair{std::string(","), '.'}, std::pair{std::string(";"), ','}}) {
        CSVExport file(CSVFormat{separator, point});
        std::vector<std::string> fields = CommonDealFields(start, &north, spade, point, true);
        AppendBiddingFields(fields, BiddingFigures());
        ASSERT_EQ(fields.size(), 57u);
        file.StoreCSV(fields);
        const std::string s = separator;
        const auto n = [p = point](std::string text) {
            for (char& c : text)
                if (c == '.') c = p;
            return text;
        };
        // The hand figures take two or four decimals as their columns require. Adj -0.50 equals
        // OtherAdjustment 0.5 plus HonourAdjustment -1, KR-Fract 0.0345 matches InviteAdjustment,
        // and N-PTs* 14.0345 matches InvitePoints. The deal and the par score "NS 420" are quoted
        // for their blanks, while the bid texts read 4S_N and, doubled, 4SX_N.
        std::string expected = "7" + s + "\"N:AK.2.3.4 x\"" + s + "1~2~1~1" + s + "N-S" + s + "13" + s + n("13.45") +
                               s + n("1.00") + s + n("2.00") + s + n("-0.50") + s + n("1.50") + s + n("0.25") + s +
                               n("0.0345") + s + n("14.0000") + s + n("14.0345") + s + n("14.0000") + s + n("7.50") +
                               s + "3" + s + "2" + s + "4S_N" + s + "10" + s + "420" + s + "4S_N" + s + "10" + s +
                               "\"NS 420\"" + s + "3S_N" + s + "10" + s + "170" + s + "3S_N" + s + "10" + s + "170" +
                               s + "4SX_N" + s + "10" + s + "590" + s + "B2";
        for (int i = 0; i < 23; ++i) {
            std::string column = i == 13 ? "13.45" : std::to_string(i);
            // An InvTable text holding the separator is quoted, never split.
            if (column.find(s) != std::string::npos) column = "\"" + column + "\"";
            expected += s + column;
        }
        // The whole file is this one line, so constructing CSVExport writes nothing by itself.
        ExpectLines(LinesOf(file.Text()), {expected});
    }
}

// ---- grids and the statistics file ----

TEST(CSVGrids, TitleLineGetsItsTailAndEveryCellItsSeparator) {
    // A title row and two data rows; the first column carries suit markup and the others padded
    // figures.
    const CSVTable grid{{"Lead", "Set %", "Tricks"}, {"K!S", " 45.00", " 3.10"}, {"7!H", " 40.00", " 2.95"}};
    for (const std::string& s : {std::string(","), std::string(";")}) {
        // The figures take the file's decimal mark, as its deal rows do.
        const std::string p = s == ";" ? "," : ".";
        CSVExport file(CSVFormat{s, p[0]});
        file.AddGrid(grid, "Vellomar");
        // The tail follows the last title cell, and every data cell is followed by a separator.
        // Markup becomes symbols and the padding stays.
        ExpectLines(LinesOf(file.Text()), {"Lead" + s + "Set %" + s + "Tricks" + s + "Vellomar",
                                           "K\u2660" + s + " 45" + p + "00" + s + " 3" + p + "10" + s,
                                           "7\u2665" + s + " 40" + p + "00" + s + " 2" + p + "95" + s});
    }
}

TEST(CSVGrids, OnlyFiguresTakeTheDecimalMark) {
    const std::pair<const char*, const char*> cases[] = {
        {" 17.25%", " 17,25%"}, {"-0.50", "-0,50"}, {"  12.3", "  12,3"}, {"420", "420"},  {"Pct. Made", "Pct. Made"},
        {"11.5 +", "11.5 +"},   {"4.5!S", "4.5!S"}, {".5", ".5"},         {"3.", "3."}, {"", ""}};
    for (const auto& [cell, comma] : cases) {
        EXPECT_EQ(CSVGridNumber(cell, ','), comma) << cell;
        EXPECT_EQ(CSVGridNumber(cell, '.'), cell) << cell;
    }
}

TEST(CSVGrids, BiddingOutputSectionsLineByLine) {
    // The third argument is the no-trump text, so !N in a title prints SA.
    CSVExport file(CSVFormat{";", ','}, "SA");
    file.AddLine(DealsLine("1000"));
    file.AddLine(VulLine("N-S"));
    file.AddLine(std::string(kSectionLine));
    file.AddLine(DeclarerSectionLine(0, "Made exactly", "North", ";"));
    file.AddGrid({{"Tricks", "!C", "!N"}, {"7", "1,5", "2,0"}}, "");
    file.AddLine(std::string(kSectionLine));
    file.AddGrid({{"Contract", "Deals"}, {"4!S", "100"}}, "Bidding - - Ave. Score");
    // DealsLine and VulLine use a comma whatever the file's separator, while DeclarerSectionLine
    // takes the one passed. A grid with an empty tail still ends its title line with a separator,
    // and 1,5 stays unquoted in a semicolon file.
    ExpectLines(LinesOf(file.Text()), {"Deals,1000", "Vul,N-S", "*****", "0;Made exactly;North",
                                       "Tricks;\u2663;SA;", "7;1,5;2,0;", "*****",
                                       "Contract;Deals;Bidding - - Ave. Score", "4\u2660;100;"});
}

// ---- opening-lead deal file ----

constexpr const char* kDeal1 = "N:AKQ2.KJ3.742.A95 JT98.AQ2.KQ3.432 765.T987.AJT.KQJ 43.654.9865.T876";
constexpr const char* kDeal2 = "N:JT98.AQ2.KQ3.432 AKQ2.KJ3.742.A95 43.654.9865.T876 765.T987.AJT.KQJ";
// As a lead run stores it: the solver's fixed-width text.
constexpr const char* kDeal2Padded = "N:JT98.AQ2.KQ3.432 AKQ2.KJ3.742.A95 43.654.9865.T876 765.T987.AJT.KQJ           ";

class CSVLeadFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a fresh database file in its own temporary folder.
        db = std::make_unique<TBDB>((dir / "leads.sql").string(), false, messages);
        ASSERT_TRUE(db->IsOpen());
    }

    void Store(std::int64_t id, const std::string& deal, const std::string& patNo, const std::string& result,
               const std::string& score) {
        // Writes the tags and the PatNo value under the ID, commits, and records the same deal,
        // result and score in a LeadRow for AddLeadDeals to compare with what it reads back. The
        // shared record is reused, each call overwriting the tags it sets.
        const std::string key = std::to_string(id);
        ASSERT_TRUE(db->StoreDataValue(key, "PatNo", patNo));
        ASSERT_TRUE(db->StoreTag(key, "Deal", record, deal));
        ASSERT_TRUE(db->StoreTag(key, "Dealer", record, "N"));
        ASSERT_TRUE(db->StoreTag(key, "Declarer", record, "E"));
        ASSERT_TRUE(db->StoreTag(key, "Contract", record, "4S"));
        ASSERT_TRUE(db->StoreTag(key, "Result", record, result));
        ASSERT_TRUE(db->StoreTag(key, "Score", record, score));
        ASSERT_TRUE(db->WriteGameRow(key, record, true));
        ASSERT_TRUE(db->Commit());
        LeadRow row;
        row.id = id;
        row.deal = deal;
        row.result = result;
        row.score = score;
        rows.push_back(row);
    }

    // Vulnerability E-W, the contract 4S by East and spades as trumps, as every lead test expects.
    LeadDealsSetup DealsSetup() const { return {"E-W", LeadContractField(4, spade, East), spade}; }

    test::RecordingMessages messages;
    test::TempDir dir;
    std::unique_ptr<TBDB> db;
    TFillRecord record{messages};
    std::vector<LeadRow> rows;
};

TEST_F(CSVLeadFileTest, ContractFieldDropsTheMarkup) {
    // No markup and no double: level, suit letter and declarer joined by '_', with no trump
    // written as N.
    EXPECT_EQ(LeadContractField(4, spade, East), "4S_E");
    EXPECT_EQ(LeadContractField(3, NT, East), "3N_E");
}

TEST_F(CSVLeadFileTest, OneRowPerStoredDealInBothFormats) {
    Store(1, kDeal1, "1~3~1~2", "9", "NS 100");
    // Deal 2 is stored padded while its expected row shows kDeal2, so the trailing blanks are
    // dropped on output.
    Store(2, kDeal2Padded, "2~1~1~1", "11", "NS -650");
    // North of deal 1: AKQ2 KJ3 742 A95, 17 points, no long suit, 7 losers,
    // cover cards A K K A and the trump queen, key cards for spades the two
    // aces and the king; of deal 2: JT98 AQ2 KQ3 432, 12 points, 8 losers.
    const std::string north1Comma = "17,16.75,0.00,,,,,,,,17.0000,7.00,5,3";
    for (const auto& [separator, point] : {std::pair{std::string(","), '.'}, std::pair{std::string(";"), ','}}) {
        CSVExport file(CSVFormat{separator, point});
        ASSERT_TRUE(AddLeadDeals(file, db.get(), rows, DealsSetup(), messages));
        const std::vector<std::string> lines = LinesOf(file.Text());
        ASSERT_EQ(lines.size(), 3u);
        // The header comes first, then one row per stored deal in the order of rows.
        EXPECT_EQ(lines[0], LeadDealsHeader(separator));
        const std::string& s = separator;
        std::vector<std::string> f1 = {"1", std::string("\"") + kDeal1 + "\"", "1~3~1~2", "E-W"};
        std::vector<std::string> f2 = {"2", std::string("\"") + kDeal2 + "\"", "2~1~1~1", "E-W"};
        const auto row = [&, p = point](const std::vector<std::string>& start, const std::string& north,
                                        const std::string& tail) {
            std::string line;
            for (const std::string& f : start) line += f + s;
            std::string figures = north;
            // Written with "," and "." above: one pass so a new "," is not taken again.
            for (char& c : figures) c = c == ',' ? s[0] : c == '.' ? p : c;
            return line + figures + s + tail;
        };
        // Lead rows leave seven hand columns empty, from N-SP to N-PTs*. The score's blank becomes
        // '_' instead of being quoted, so NS 100 reads NS_100.
        EXPECT_EQ(lines[1], row(f1, north1Comma, "4S_E" + s + "9" + s + "NS_100"));
        EXPECT_EQ(lines[2], row(f2, "12,11.05,0.00,,,,,,,,12.0000,8.00,2,1", "4S_E" + s + "11" + s + "NS_-650"));
    }
    // Success shows no message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CSVLeadFileTest, HostileTextsFromTheDatabaseStayInTheirFields) {
    // PatNo holds both separators, quotes, CR LF and a formula; Result holds a semicolon.
    Store(1, kDeal1, "1,\"2\";3\r\n=HYPERLINK(\"x\")", "9;", "NS 100");
    for (const std::string& s : {std::string(","), std::string(";")}) {
        CSVExport file(CSVFormat{s, s == ";" ? ',' : '.'});
        ASSERT_TRUE(AddLeadDeals(file, db.get(), rows, DealsSetup(), messages));
        const std::string text = file.Text();
        // Both formats quote the PatNo text whole, with its quotes doubled and the formula text
        // kept as written. The text is searched because the CR LF inside would split LinesOf.
        EXPECT_NE(text.find(s + "\"1,\"\"2\"\";3\r\n=HYPERLINK(\"\"x\"\")\"" + s), std::string::npos) << text;
        // "9;" is quoted only where ';' is the separator.
        EXPECT_NE(text.find(s == ";" ? ";\"9;\";" : ",9;,"), std::string::npos) << text;
    }
}

TEST_F(CSVLeadFileTest, NoStoredRowsGivesTheHeaderOnly) {
    // CSVFormat{} writes with a comma, as the header it yields shows.
    CSVExport file(CSVFormat{});
    ASSERT_TRUE(AddLeadDeals(file, db.get(), rows, DealsSetup(), messages));
    ExpectLines(LinesOf(file.Text()), {LeadDealsHeader(",")});
}

TEST_F(CSVLeadFileTest, ADatabaseThatIsNotTheRunsIsReported) {
    Store(1, kDeal1, "1~1~1~1", "9", "NS 100");
    // The row now disagrees with the stored deal, so the export fails and names the deal.
    rows[0].deal = kDeal2;  // the run stored another deal under this ID
    CSVExport file(CSVFormat{});
    EXPECT_FALSE(AddLeadDeals(file, db.get(), rows, DealsSetup(), messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("Deal 1 "), std::string::npos);

    messages.shown.clear();
    // An ID missing from the database also fails with a message; the same file object is reused.
    rows[0].id = 5;  // no such deal at all
    rows[0].deal = kDeal1;
    EXPECT_FALSE(AddLeadDeals(file, db.get(), rows, DealsSetup(), messages));
    EXPECT_FALSE(messages.shown.empty());
}

// ---- the command ----

class GivenFile : public CSVFileChooser {
public:
    // Returns the preset name, or nullopt for a dismissed dialog, and keeps the folder and name it
    // was offered.
    explicit GivenFile(std::optional<std::string> name) : name_(std::move(name)) {}
    std::optional<std::string> ChooseSaveFile(const std::string& folder, const std::string& suggested) override {
        folderSeen = folder;
        suggestedSeen = suggested;
        return name_;
    }
    std::string folderSeen, suggestedSeen;

private:
    std::optional<std::string> name_;
};

class CSVCommandTest : public ::testing::Test {
protected:
    // Runs the command once with a build step that adds one line and returns buildOk.
    // cancelRequested is the pressed-key flag, which the tests show only mutes the closing
    // message.
    CSVCommandEnd Run(const std::optional<std::string>& name, bool cancelRequested = false, bool buildOk = true) {
        GivenFile chooser(name);
        CSVCommandContext context{messages, CSVTexts{}, lastFolder, cancelRequested, {}, {}};
        if (finishAside) {
            // As the window runs it: on another thread, its failure thrown
            // again on the caller's.
            context.runAside = [this](const std::function<void()>& work) {
                ++asideRuns;
                if (beforeAside) beforeAside();
                // beforeAside runs before the work, so a test can change the target between
                // building and the last step.
                RunBeside(work, [] {});
            };
        }
        CSVExport file(CSVFormat{});
        const CSVCommandEnd end = RunCSVCommand(chooser, context, file, [buildOk](CSVExport& f) {
            f.AddLine("a,b");
            return buildOk;
        });
        // Kept so tests can check the suggested file name after the chooser is gone.
        suggested = chooser.suggestedSeen;
        return end;
    }

    std::vector<std::string> FolderEntries(const fs::path& folder) {
        std::vector<std::string> names;
        // Sorted so lists compare exactly; a temporary file left behind would show up here.
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::RecordingMessages messages;
    test::TempDir dir;
    std::string lastFolder = dir.path().string();
    std::string suggested;
    bool finishAside = false;
    // What happens to the target just before the last step.
    std::function<void()> beforeAside;
    int asideRuns = 0;
};

// The file's last step may run off the caller's thread: the file is then
// written as well, and a failure in that step is reported as any other.
TEST_F(CSVCommandTest, TheLastStepRunAsideWritesTheFileOrReportsItsFailure) {
    finishAside = true;
    const std::string target = (dir / "out.csv").string();
    // The last step ran aside once, and the file and message are as in a plain run.
    EXPECT_EQ(Run(target), CSVCommandEnd::Written);
    EXPECT_EQ(asideRuns, 1);
    EXPECT_EQ(ReadFileBytes(target), "a,b\r\n");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "CSV file written: " + target);

    // A folder made under the name while the file was written: the last
    // step cannot put the file there.
    messages.shown.clear();
    const fs::path folder = dir / "taken.csv";
    // The target does not exist when the chooser returns, so no replace question comes. The folder
    // appears only just before the last step.
    beforeAside = [&folder] { fs::create_directory(folder); };
    EXPECT_EQ(Run(folder.string()), CSVCommandEnd::Failed);
    EXPECT_EQ(asideRuns, 2);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].rfind("Close CVS file: " + folder.string(), 0), 0u);
    EXPECT_TRUE(fs::is_directory(folder));
    // No temporary file sits beside out.csv and the folder.
    EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"out.csv", "taken.csv"}));
}

// A file the user may not replace (marked read-only, or a folder under the
// name) is refused before anything is asked, and stays as it was.
TEST_F(CSVCommandTest, AFileThatCannotBeReplacedIsRefusedBeforeAnythingIsAsked) {
    const fs::path marked = dir / "marked.csv";
    WriteFileReplacing(marked, "old");
    // Read-only for everyone.
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(marked, readOnly);
    const fs::path folder = dir / "folder.csv";
    fs::create_directory(folder);
    for (const auto& [file, why] : {std::pair{marked, "it is read-only"}, std::pair{folder, "it is not a regular file"}}) {
        messages.shown.clear();
        // A queued yes would let any question through, so the empty asked list shows the refusal
        // comes first.
        messages.answers.push_back(true);
        EXPECT_EQ(Run(file.string()), CSVCommandEnd::Failed);
        // gtest streams the failure text only when the check fails, so front() is reached only
        // with a question present.
        EXPECT_TRUE(messages.asked.empty()) << messages.asked.front();
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Close CVS file: " + file.string() + "\nCannot write file \"" +
                                                           file.string() + "\": " + why + "."});
        messages.answers.clear();
    }
    EXPECT_EQ(ReadFileBytes(marked), "old");
    // The permissions are left as set.
    EXPECT_EQ(fs::status(marked).permissions(), readOnly);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"folder.csv", "marked.csv"}));
}

TEST_F(CSVCommandTest, WritesTheFileAndSaysSo) {
    const std::string target = (dir / "out.csv").string();
    EXPECT_EQ(Run(target), CSVCommandEnd::Written);
    EXPECT_EQ(ReadFileBytes(target), "a,b\r\n");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "CSV file written: " + target);
    EXPECT_TRUE(messages.asked.empty());
    // The suggested name starts with a fixed prefix and a blank and ends in .csv.
    EXPECT_EQ(suggested.rfind("Vellomar ", 0), 0u);
    EXPECT_EQ(suggested.substr(suggested.size() - 4), ".csv");
}

TEST_F(CSVCommandTest, APressedKeyOnlySuppressesTheClosingMessage) {
    const std::string target = (dir / "out.csv").string();
    // With cancelRequested true the file is still written; only the closing message is dropped.
    EXPECT_EQ(Run(target, true), CSVCommandEnd::Written);
    EXPECT_EQ(ReadFileBytes(target), "a,b\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CSVCommandTest, CancelledDialogDoesNothing) {
    const std::string before = lastFolder;
    // With nullopt nothing is written, no message is shown and the last folder stays.
    EXPECT_EQ(Run(std::nullopt), CSVCommandEnd::Cancelled);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(FolderEntries(dir.path()).empty());
    EXPECT_EQ(lastFolder, before);
}

TEST_F(CSVCommandTest, ExistingFileIsReplacedOnlyAfterYes) {
    const fs::path sub = dir / "sub";
    fs::create_directory(sub);
    const std::string target = (sub / "old.csv").string();
    WriteFileReplacing(target, "old");
    // With no answer queued the question is answered no, so the file keeps its bytes and
    // lastFolder its old value. After a yes, lastFolder becomes the target's folder.
    EXPECT_EQ(Run(target), CSVCommandEnd::Cancelled);  // "No"
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0], "Replace this existing file: " + target + "?");
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(lastFolder, dir.path().string());

    messages.answers.push_back(true);
    EXPECT_EQ(Run(target), CSVCommandEnd::Written);
    EXPECT_EQ(ReadFileBytes(target), "a,b\r\n");
    EXPECT_EQ(lastFolder, sub.string());
}

TEST_F(CSVCommandTest, MissingFolderIsReportedNotSuccess) {
    const std::string target = (dir / "missing" / "out.csv").string();
    // The missing folder is not created and no file appears.
    EXPECT_EQ(Run(target), CSVCommandEnd::Failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].rfind("Close CVS file: " + target, 0), 0u);
    EXPECT_TRUE(FolderEntries(dir.path()).empty());
}

TEST_F(CSVCommandTest, TargetThatIsAFolderStaysAndLeavesNoTemporaryFile) {
    const fs::path folder = dir / "taken.csv";
    fs::create_directory(folder);
    WriteFileReplacing(folder / "inside.txt", "keep");
    // A yes is queued, yet the folder and its contents stay and no temporary file is left beside
    // them.
    messages.answers.push_back(true);
    EXPECT_EQ(Run(folder.string()), CSVCommandEnd::Failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].rfind("Close CVS file: " + folder.string(), 0), 0u);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(ReadFileBytes(folder / "inside.txt"), "keep");
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"taken.csv"});
}

TEST_F(CSVCommandTest, FailedAssemblyKeepsTheOldFile) {
    const std::string target = (dir / "old.csv").string();
    WriteFileReplacing(target, "old");
    messages.answers.push_back(true);
    // The replacement was approved but the build failed, so the write is abandoned with the
    // generic message and the old file is kept.
    EXPECT_EQ(Run(target, false, false), CSVCommandEnd::Failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "The file can not be written. Is it open in another program?");
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"old.csv"});
}

// The file system refuses the file halfway (here: a size limit on files):
// the failure is reported, never followed by the closing message, the old
// file stays and the temporary file goes.
TEST_F(CSVCommandTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
    const std::string target = (dir / "old.csv").string();
    WriteFileReplacing(target, "old");
    messages.answers.push_back(true);
    // The file size limit and the SIGXFSZ handler are saved so they can be restored after the run.
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 200000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    GivenFile chooser(target);
    CSVCommandContext context{messages, CSVTexts{}, lastFolder, false, {}, {}};
    CSVExport file(CSVFormat{});
    std::size_t linesAfterFailure = 0;
    const CSVCommandEnd end = RunCSVCommand(chooser, context, file, [&](CSVExport& f) {
        // Each line is about 42 bytes ("12345,a field of some length,and another" plus CR LF), so
        // 50000 lines pass 200000 bytes after roughly 4800 lines.
        for (int i = 0; i < 50000; ++i) {
            f.StoreCSV({std::to_string(i), "a field of some length", "and another"});
            // Counting lines stored after Failed() turns true shows the failure is seen while
            // building, not only at the end.
            if (f.Failed()) ++linesAfterFailure;
        }
        return true;
    });
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(end, CSVCommandEnd::Failed);
    EXPECT_GT(linesAfterFailure, 0u);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message starts with the closing text and a line break, with the failure detail after it.
    EXPECT_EQ(messages.shown[0].rfind("Close CVS file: " + target + "\n", 0), 0u) << messages.shown[0];
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"old.csv"});
}

// Lines written on as they come make the same bytes as lines kept and
// written whole.
TEST_F(CSVCommandTest, LinesWrittenAsTheyComeAreTheFileKeptInMemory) {
    // Rows with a blank, an inner quote and an empty field, and a grid with markup, a figure and a
    // separator inside a cell.
    const auto build = [](CSVExport& f) {
        f.AddLine("Deals,12");
        for (int i = 0; i < 3000; ++i) f.StoreCSV({std::to_string(i), "N:AK Q", "x\"y", ""});
        f.AddGrid({{"a", "!S"}, {" 1.5", "x;y"}}, "Tail");
    };
    CSVExport kept(CSVFormat{";", ','});
    build(kept);
    const std::string target = (dir / "streamed.csv").string();
    CSVExport streamed(CSVFormat{";", ','});
    // From here lines go to the file as they come. Nothing is kept in Lines(), and the target name
    // appears only at Finish.
    streamed.WriteInto(target);
    build(streamed);
    EXPECT_TRUE(streamed.Lines().empty());
    EXPECT_FALSE(fs::exists(target));
    streamed.Finish();
    // Byte for byte the same as the file built in memory.
    EXPECT_EQ(ReadFileBytes(target), kept.Text());
}

}  // namespace
}  // namespace vm
