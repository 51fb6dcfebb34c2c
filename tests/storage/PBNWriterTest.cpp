#include "storage/PBNWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/TextUtils.h"
#include "storage/CommaText.h"
#include "storage/PBNFormat.h"
#include "storage/PBNTestFixture.h"
#include "storage/SqliteDb.h"
#include "support/RecordingMessages.h"
#include "support/reference/PerDealPBNWriter.h"
#include "support/TestData.h"

namespace vm::test {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a file written with CR LF; false lines (a lone LF) show up.
Strings crlfLines(const std::string& text) {
    Strings lines;
    std::size_t start = 0;
    for (std::size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(text.substr(start, p - start));
    if (start < text.size()) lines.push_back("<unterminated>" + text.substr(start));
    return lines;
}

constexpr const char* kDeal1 = "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";
constexpr const char* kDeal2 = "E:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

class PBNWriterTest : public PBNImportTest {
protected:
    using Tags = std::vector<std::pair<std::string, std::string>>;

    // Opens a new SQL file and stores the deals tag by tag as the readers do.
    void makeSource(const std::vector<Tags>& deals) {
        source = std::make_unique<TBridgeINI>((dir / "source.sql").string(), false, messages, hands);
        ASSERT_TRUE(source->IsOpen());
        TFillRecord record(messages);
        for (std::size_t i = 0; i < deals.size(); ++i)
            for (const auto& [tag, value] : deals[i])
                ASSERT_TRUE(source->StoreTag(std::to_string(i + 1), tag, record, value));
        ASSERT_TRUE(source->WriteGameRow(source->PendingID, record, true));
        ASSERT_TRUE(source->Commit());
    }

    Strings writeLines(const std::string& name = "out.pbn") {
        TPBNWriter writer(cancel);
        EXPECT_TRUE(writer.WritePBN(*source, (dir / name).string()));
        return crlfLines(fileBytes(dir / name));
    }

    std::unique_ptr<TBridgeINI> writeAndRead(TBridgeINI& from, const std::string& name);

    std::unique_ptr<TBridgeINI> source;
    std::atomic<bool> cancel{false};
};

// Ten tricks of the first deal: West leads the clubs, each seat plays the
// next rank of its only suit.
std::string tenTricks() {
    std::string play = "W";
    for (char rank : std::string("23456789TJ"))
        for (char suit : std::string("CSHD")) play += std::string(",") + suit + rank;
    return play;
}

std::vector<std::pair<std::string, std::string>> clubDeal1() {
    return {{"Event", "Club"},
            {"Site", "Oslo"},
            {"Date", "2024.01.05"},
            {"Board", "1"},
            {"West", "Wa"},
            {"North", "Na"},
            {"East", "Ea"},
            {"South", "Sa"},
            {"Dealer", "N"},
            {"Vulnerable", "None"},
            {"Deal", kDeal1},
            {"Scoring", "IMP"},
            {"Declarer", "S"},
            {"Contract", "3N"},
            {"Result", "10"},
            {"Auction", "N,Pass,1NT,Pass,3NT=1=$3,Pass,Pass"},
            {"Play", tenTricks()},
            {"Room", "Open"},
            {"Score", "430"},
            {"ScoreIMP", "EW 3"},
            {"ScorePercentage", "55.5"},
            {"OptimumResult", "3N NS"},
            {"OptimumScore", "NS 430"},
            {"OptimumResultTable", "89AB789AB789AB789AB7"},
            {"Round", "3"},
            {"Annotator", "Bob"},
            {"Note1", "Strong"},
            {"PlayNote1", "(1) lucky"},
            {"DDS_Filters", "x"},
            {"_HEADER", "\"% PBN 2.1\",\"% EXPORT\",\"; hand made\""},
            {"_Event", "\"% event comment\""},
            {"_Auction", "\"{ good auction }\""},
            {"ScoreTable", "Rank\\2R;Score\\6R\r\n1 \"NS 430\"\r\n2 \"EW 100\"\r\n"},
            {"_ScoreTable", "\"{ table note }\""}};
}

std::vector<std::pair<std::string, std::string>> clubDeal2() {
    return {{"Event", "Club"},   {"Site", "Bergen"},    {"Date", "2024.01.05"}, {"Board", "2"},
            {"West", "Wa"},      {"North", "Na"},       {"East", "Ea"},         {"South", "Sa"},
            {"Dealer", "E"},     {"Vulnerable", "NS"},  {"Deal", kDeal2},       {"Scoring", "IMP"},
            {"Declarer", ""},    {"Contract", "Pass"},  {"Result", ""},         {"Auction", "E,Pass"},
            {"Round", "3"},      {"Annotator", "Ann"}};
}

Strings expectedClubFile() {
    Strings lines = {
        "% PBN 2.1", "% EXPORT", std::string(kPBNCharsetLine), "% DDS  \"\"",
        "; hand made",
        "[Event \"Club\"]", "% event comment",
        "[Site \"Oslo\"]", "[Date \"2024.01.05\"]", "[Board \"1\"]",
        "[West \"Wa\"]", "[North \"Na\"]", "[East \"Ea\"]", "[South \"Sa\"]",
        "[Dealer \"N\"]", "[Vulnerable \"None\"]", std::string("[Deal \"") + kDeal1 + "\"]",
        "[Scoring \"IMP\"]", "[Declarer \"S\"]", "[Contract \"3NT\"]", "[Result \"10\"]",
        "[Auction \"N\"]",
        "Pass    1NT     Pass    3NT =1= $3 ",
        "Pass    Pass    Pass    ",
        "{ good auction }",
        "[Note \"1:Strong\"]",
        "[Play \"W\"]"};
    for (char rank : std::string("23456789TJ"))
        lines.push_back(std::string(" C") + rank + " S" + rank + " H" + rank + " D" + rank);
    const Strings rest = {
        "*",
        "[Note \"1: lucky\"]",
        "[Annotator \"Bob\"]",
        "[OptimumResult \"3NT NS\"]",
        "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]",
        "N  C  8", "N  D  9", "N  H 10", "N  S 11", "N NT  7",
        "E  C  8", "E  D  9", "E  H 10", "E  S 11", "E NT  7",
        "S  C  8", "S  D  9", "S  H 10", "S  S 11", "S NT  7",
        "W  C  8", "W  D  9", "W  H 10", "W  S 11", "W NT  7",
        "[OptimumScore \"NS 430\"]",
        "[Room \"Open\"]",
        "[Round \"3\"]",
        "[Score \"NS 430\"]",
        "[ScoreIMP \"EW 3\"]",
        "[ScorePercentage \"55.5\"]",
        "[ScoreTable \"Rank\\2R;Score\\6R\"]", "1 \"NS 430\"", "2 \"EW 100\"",
        "{ table note }",
        "",
        // Every game carries its own mandatory tags; a game passed out has
        // no declarer and no result.
        "[Event \"Club\"]", "[Site \"Bergen\"]", "[Date \"2024.01.05\"]", "[Board \"2\"]",
        "[West \"Wa\"]", "[North \"Na\"]", "[East \"Ea\"]", "[South \"Sa\"]",
        "[Dealer \"E\"]", "[Vulnerable \"NS\"]",
        std::string("[Deal \"") + kDeal2 + "\"]", "[Scoring \"IMP\"]",
        "[Declarer \"\"]", "[Contract \"Pass\"]", "[Result \"\"]",
        "[Auction \"E\"]",
        "Pass    Pass    Pass    Pass    ",
        "[Annotator \"Ann\"]",
        "[Round \"3\"]",
        ""};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

TEST_F(PBNWriterTest, TwoDealsAreWrittenTagBySectionByTable) {
    makeSource({clubDeal1(), clubDeal2()});
    EXPECT_EQ(writeLines(), expectedClubFile());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PBNWriterTest, OneDealSharesNothingWithItself) {
    makeSource({clubDeal2()});
    const Strings written = writeLines();
    const Strings expected = {"% PBN 2.1", "% EXPORT", std::string(kPBNCharsetLine), "% DDS  \"\"",
                              "[Event \"Club\"]", "[Site \"Bergen\"]", "[Date \"2024.01.05\"]",
                              "[Board \"2\"]", "[West \"Wa\"]", "[North \"Na\"]", "[East \"Ea\"]",
                              "[South \"Sa\"]", "[Dealer \"E\"]", "[Vulnerable \"NS\"]",
                              std::string("[Deal \"") + kDeal2 + "\"]", "[Scoring \"IMP\"]",
                              "[Declarer \"\"]", "[Contract \"Pass\"]", "[Result \"\"]", "[Auction \"E\"]",
                              "Pass    Pass    Pass    Pass    ", "[Annotator \"Ann\"]",
                              "[Round \"3\"]", ""};
    EXPECT_EQ(written, expected);
}

TEST_F(PBNWriterTest, UnknownValuesAreWrittenAsQuestionMarks) {
    makeSource({{{"Board", "1"}, {"Contract", "4S"}, {"Event", ""}}});
    const Strings written = writeLines();
    const Strings expected = {"% PBN 2.1", "% EXPORT", std::string(kPBNCharsetLine), "% DDS  \"\"",
                              "[Event \"?\"]", "[Site \"?\"]", "[Date \"?\"]", "[Board \"1\"]",
                              "[West \"?\"]", "[North \"?\"]", "[East \"?\"]", "[South \"?\"]",
                              "[Dealer \"?\"]", "[Vulnerable \"?\"]", "[Deal \"?\"]", "[Scoring \"?\"]",
                              "[Declarer \"?\"]", "[Contract \"4S\"]", "[Result \"?\"]", ""};
    EXPECT_EQ(written, expected);
}

// A save dialog that chooses the given name.
class ChosenName : public SaveFileDialog {
public:
    explicit ChosenName(std::string name) : name_(std::move(name)) {}
    bool Execute(const std::string&, const std::string&, const std::string&, const std::string&,
                 std::string& chosen) override {
        chosen = name_;
        return true;
    }

private:
    std::string name_;
};

Strings folderFiles(const fs::path& folder) {
    Strings names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PBNWriterTest, AKeyPressStopsTheSaveAndTheOldFileStays) {
    makeSource({clubDeal1(), clubDeal2()});
    std::ofstream(dir / "club.pbn", std::ios::binary) << "old pbn";
    int deals = 0;
    // The key is pressed while the second deal waits.
    TPBNWriter writer(cancel, {.ProcessEvents = [&] { cancel = ++deals == 2; }});
    source->PBNWriter = &writer;
    std::string folder = dir.path().string();
    ChosenName dialog((dir / "club.pbn").string());
    messages.answers = {true};
    EXPECT_EQ(source->SaveBridgeFileAs(dialog, "Vellomar", ".pbn", folder, cancel, false), 2);
    EXPECT_EQ(fileBytes(dir / "club.pbn"), "old pbn");
    EXPECT_EQ(folderFiles(dir.path()), (Strings{"club.pbn", "source.sql"}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PBNWriterTest, AStoppedNewFileKeepsTheDealsWrittenBeforeTheKeyPress) {
    makeSource({clubDeal1(), clubDeal2()});
    int deals = 0;
    TPBNWriter writer(cancel, {.ProcessEvents = [&] { cancel = ++deals == 2; }});
    source->PBNWriter = &writer;
    std::string folder = dir.path().string();
    ChosenName dialog((dir / "new.pbn").string());
    EXPECT_EQ(source->SaveBridgeFileAs(dialog, "Vellomar", ".pbn", folder, cancel, false), 1);
    Strings firstDeal = expectedClubFile();
    firstDeal.resize(static_cast<std::size_t>(std::find(firstDeal.begin(), firstDeal.end(), "") - firstDeal.begin()) + 1);
    EXPECT_EQ(crlfLines(fileBytes(dir / "new.pbn")), firstDeal);
    EXPECT_EQ(folderFiles(dir.path()), (Strings{"new.pbn", "source.sql"}));
    EXPECT_TRUE(messages.shown.empty()) << "a stopped save says nothing";
}

TEST_F(PBNWriterTest, ACancelLeftFromBeforeIsClearedAndProgressIsShown) {
    makeSource({clubDeal1(), clubDeal2()});
    std::vector<std::string> progress, captions;
    TPBNWriter writer(cancel, {.ProcessEvents = {},
                               .Progress =
                                   [&](const ProgressInfo& p) {
                                       progress.push_back(std::to_string(p.position) + "/" +
                                                          std::to_string(p.maximum) + (p.visible ? "" : " hidden"));
                                   },
                               .Status = [&](const std::string& c) { captions.push_back(c); }});
    source->LoadDeal("1", source->CurrentDeal, false, hands);
    cancel = true;
    ASSERT_TRUE(writer.WritePBN(*source, (dir / "out.pbn").string()));
    EXPECT_FALSE(cancel);
    EXPECT_EQ(source->CurrentDeal.ID, "1");
    EXPECT_EQ(source->PlayNotes, Strings{"1=(1) lucky"});
    EXPECT_EQ(crlfLines(fileBytes(dir / "out.pbn")), expectedClubFile());
    EXPECT_EQ(progress, (Strings{"0/2", "1/2", "2/2", "2/2 hidden"}));
    EXPECT_EQ(captions, (Strings{"Writing PBN file", ""}));
}

TEST_F(PBNWriterTest, AFileThatCannotBeCreatedIsReportedAsAFailure) {
    makeSource({clubDeal1()});
    TPBNWriter writer(cancel);
    const fs::path file = dir / "no such folder" / "out.pbn";
    EXPECT_FALSE(writer.WritePBN(*source, file.string()));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].rfind("The PBN file cannot be created:\n" + file.string(), 0), 0u);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PBNWriterTest, PlayerResultsAreWrittenAndADealWithoutThemStill) {
    auto deal1 = clubDeal1();
    deal1.emplace_back("DDBidding", "stored bidding");
    deal1.emplace_back("DDPlay", "stored play");
    makeSource({deal1, clubDeal2()});
    SqliteDb& db = source->Connection();
    db.exec("CREATE TABLE Player (IDNo int, Bottom, DDBidding, DDPlay, FP, FilterCodes)");
    db.exec("INSERT INTO Player VALUES (1, 'S', 'bid 4S', 'lead SA', '1', '')");
    source->Commit();

    Strings written = writeLines();
    const auto has = [&](const std::string& l) { return std::find(written.begin(), written.end(), l) != written.end(); };
    EXPECT_TRUE(has("[DDBidding \"bid 4S\"]"));
    EXPECT_TRUE(has("[DDPlay \"lead SA\"]"));
    EXPECT_FALSE(has("[DDBidding \"stored bidding\"]"));
    EXPECT_TRUE(has("[Site \"Bergen\"]")) << "the deal without a Player row is written too";

    source->WritePlayerValues = false;
    written = writeLines();
    EXPECT_TRUE(has("[DDBidding \"stored bidding\"]"));
    EXPECT_FALSE(has("[DDPlay \"lead SA\"]"));
    EXPECT_TRUE(messages.shown.empty());
}

// The file written with each deal loaded on its own and the file written
// with the statements prepared once are the same bytes, and both leave the
// current deal's play notes alone.
void expectSameFileBothWays(TBridgeINI& db, const fs::path& folder) {
    std::atomic<bool> cancel{false};
    test::PerDealPBNWriter perDeal(cancel);
    TPBNWriter prepared(cancel);
    std::string bytes[2];
    Strings notes[2];
    for (int m = 0; m < 2; ++m) {
        TPBNWriter& writer = m == 0 ? perDeal : prepared;
        const fs::path file = folder / (m == 0 ? "per-deal.pbn" : "prepared.pbn");
        EXPECT_TRUE(writer.WritePBN(db, file.string()));
        bytes[m] = fileBytes(file);
        notes[m] = db.PlayNotes;
    }
    EXPECT_FALSE(bytes[0].empty());
    EXPECT_EQ(bytes[0], bytes[1]);
    EXPECT_EQ(notes[0], notes[1]);
}

TEST_F(PBNWriterTest, StatementsPreparedOnceWriteWhatEachDealLoadedAloneWrites) {
    auto deal1 = clubDeal1();
    deal1.emplace_back("DDBidding", "stored bidding");
    makeSource({deal1, clubDeal2(), clubDeal1()});
    SqliteDb& db = source->Connection();
    db.exec("CREATE TABLE Player (IDNo int, Bottom, DDBidding, DDPlay, FP, FilterCodes)");
    // Two rows for one deal: the first is the one written.
    db.exec("INSERT INTO Player VALUES (1, 'S', 'bid 4S', 'lead SA', '1', ''), (1, 'N', 'other', 'other', '1', '')");
    // A deal whose hands are not whole keeps its Game columns as stored.
    db.exec("UPDATE Game SET Deal='N:AKQ... .. .. ..', Contract='3NT' WHERE ID=3");
    source->Commit();
    source->LoadDeal("1", source->CurrentDeal, false, hands);
    for (bool playerValues : {true, false}) {
        SCOPED_TRACE(playerValues);
        source->WritePlayerValues = playerValues;
        expectSameFileBothWays(*source, dir.path());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PBNWriterTest, EventsRunAtTheGivenIntervalAndBeforeTheFirstDeal) {
    makeSource({clubDeal1(), clubDeal2(), clubDeal1()});
    int pumps = 0;
    Strings progress;
    TPBNWriter writer(cancel, {.ProcessEvents = [&] { ++pumps; },
                               .Progress = [&](const ProgressInfo& p) {
                                   progress.push_back(std::to_string(p.position) + (p.visible ? "" : " hidden"));
                               },
                               .Status = {},
                               .Interval = std::chrono::hours(1)});
    ASSERT_TRUE(writer.WritePBN(*source, (dir / "out.pbn").string()));
    EXPECT_EQ(pumps, 1);
    EXPECT_EQ(progress, (Strings{"0", "1", "3 hidden"}));
    const Strings lines = crlfLines(fileBytes(dir / "out.pbn"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("[Event "); }), 3)
        << "every deal is written";
}

// A Game column or Data row: its name and its value apart, so that key "X="
// with value "v" is never taken for key "X" with value "=v".
using Field = std::pair<std::string, std::string>;
using Fields = std::vector<Field>;

// Every Game column and Data row of every deal.
std::map<std::string, Fields> dealContents(SqliteDb& db) {
    std::map<std::string, Fields> deals;
    {
        SqlStatement st(db, "SELECT * FROM Game ORDER BY ID");
        while (st.step()) {
            Fields& lines = deals[st.columnText(0)];
            for (int c = 1; c < st.columnCount(); ++c) lines.emplace_back(st.columnName(c), st.columnText(c));
        }
    }
    SqlStatement st(db, "SELECT ID, Cast(Key as Blob), Cast(Value as Blob) FROM Data WHERE ID>0 ORDER BY ID, Key");
    while (st.step()) deals[st.columnText(0)].emplace_back(st.columnText(1), st.columnText(2));
    return deals;
}

void expectSameDeals(std::map<std::string, Fields> a, std::map<std::string, Fields> b) {
    ASSERT_EQ(a.size(), b.size());
    for (auto& [id, lines] : a) {
        std::sort(lines.begin(), lines.end());
        std::sort(b[id].begin(), b[id].end());
        Fields lost, gained;
        std::set_difference(lines.begin(), lines.end(), b[id].begin(), b[id].end(), std::back_inserter(lost));
        std::set_difference(b[id].begin(), b[id].end(), lines.begin(), lines.end(), std::back_inserter(gained));
        EXPECT_EQ(lost, gained) << "deal " << id;
    }
}

// Writes the deals as a PBN file and reads that file into a new database.
std::unique_ptr<TBridgeINI> PBNWriterTest::writeAndRead(TBridgeINI& from, const std::string& name) {
    TPBNWriter writer(cancel);
    EXPECT_TRUE(writer.WritePBN(from, (dir / name).string()));
    return std::make_unique<TBridgeINI>((dir / name).string(), false, messages, hands);
}

TEST_F(PBNWriterTest, AFileReadBackIsWrittenAgainUnchanged) {
    makeSource({clubDeal1(), clubDeal2()});
    auto first = writeAndRead(*source, "first.pbn");
    auto second = writeAndRead(*first, "second.pbn");
    expectSameDeals(dealContents(first->Connection()), dealContents(second->Connection()));
    EXPECT_TRUE(messages.shown.empty());
}

constexpr std::array<const char*, 15> kMandatoryTags{"Event",    "Site",  "Date",       "Board", "West",
                                                    "North",    "East",  "South",      "Dealer", "Vulnerable",
                                                    "Deal",     "Scoring", "Declarer", "Contract", "Result"};

// What PBN 2.1 asks of a file that says it is in export format: "% PBN 2.1"
// and "% EXPORT" first, CR LF line ends, every game beginning with the
// mandatory tags in their order, "?" for what is not known (a game passed
// out has an empty declarer and result), and no value taken from another
// game with "#".
void expectExportFormat(const std::string& bytes) {
    ASSERT_EQ(bytes.rfind("% PBN 2.1\r\n% EXPORT\r\n", 0), 0u);
    for (std::size_t p = 0; (p = bytes.find('\n', p)) != std::string::npos; ++p)
        ASSERT_TRUE(p > 0 && bytes[p - 1] == '\r') << "a line ends without CR at byte " << p;
    for (std::size_t p = 0; (p = bytes.find('\r', p)) != std::string::npos; ++p)
        ASSERT_TRUE(p + 1 < bytes.size() && bytes[p + 1] == '\n') << "a lone CR at byte " << p;
    const Strings lines = crlfLines(bytes);
    std::vector<std::vector<std::pair<std::string, std::string>>> games(1);
    for (const std::string& line : lines) {
        if (line.empty()) {
            if (!games.back().empty()) games.emplace_back();
            continue;
        }
        const std::size_t blank = line.find(" \"");
        if (line.front() != '[' || !line.ends_with("\"]") || blank == std::string::npos) continue;
        games.back().emplace_back(line.substr(1, blank - 1), line.substr(blank + 2, line.size() - blank - 4));
    }
    if (games.back().empty()) games.pop_back();
    for (std::size_t g = 0; g < games.size(); ++g) {
        const auto& tags = games[g];
        ASSERT_GE(tags.size(), kMandatoryTags.size()) << "game " << g + 1;
        const bool passedOut = tags[13].second == "Pass";
        for (std::size_t i = 0; i < kMandatoryTags.size(); ++i) {
            EXPECT_EQ(tags[i].first, kMandatoryTags[i]) << "game " << g + 1;
            const bool mayBeEmpty = passedOut && (i == 12 || i == 14);
            EXPECT_TRUE(!tags[i].second.empty() || mayBeEmpty) << "game " << g + 1 << " " << tags[i].first;
        }
        for (const auto& [name, value] : tags) EXPECT_FALSE(value.starts_with("#")) << "game " << g + 1 << " " << name;
    }
}

class RoundTripTest : public PBNWriterTest {
protected:
    // Reads the file (through a link: its folder may not be ours), saves it
    // as PBN, reads that and saves it again: the deals read back the same,
    // the second file is the first byte for byte, and both are in export
    // format. Gives the first written file.
    std::string roundTrip(const fs::path& file) {
        const fs::path link = dir / file.filename();
        if (!fs::exists(link)) fs::create_symlink(fs::absolute(file), link);
        db = std::make_unique<TBridgeINI>(link.string(), false, messages, hands);
        TBridgeINI* imported = db.get();
        EXPECT_TRUE(imported->IsOpen());
        if (!imported->IsOpen()) return {};
        const Strings importMessages = messages.shown;
        messages.shown.clear();
        const std::string stem = file.stem().string();
        auto again = writeAndRead(*imported, "first-" + stem + ".pbn");
        EXPECT_TRUE(again->IsOpen());
        expectSameDeals(dealContents(imported->Connection()), dealContents(again->Connection()));
        TPBNWriter writer(cancel);
        EXPECT_TRUE(writer.WritePBN(*again, (dir / ("second-" + stem + ".pbn")).string()));
        const std::string first = fileBytes(dir / ("first-" + stem + ".pbn"));
        EXPECT_EQ(first, fileBytes(dir / ("second-" + stem + ".pbn")));
        expectExportFormat(first);
        // Errors of the file read are not written again; what the deals hold
        // is reported again.
        for (const std::string& m : messages.shown)
            EXPECT_NE(std::find(importMessages.begin(), importMessages.end(), m), importMessages.end()) << m;
        return first;
    }
    std::string roundTripText(const std::string& name, const std::string& text) {
        const fs::path file = dir / "in" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return roundTrip(file);
    }
};

TEST_F(RoundTripTest, EveryBridgeFileKeepsItsDealsWhenWrittenAndReadAgain) {
    VM_REQUIRE_BRIDGE_FILES(files);
    int count = 0;
    for (const auto& e : fs::recursive_directory_iterator(files)) {
        if (e.path().extension() != ".pbn" && e.path().extension() != ".lin") continue;
        ++count;
        SCOPED_TRACE(e.path().string());
        roundTrip(e.path());
    }
    EXPECT_GE(count, 9);
}

TEST_F(PBNWriterTest, EveryBridgeFileIsWrittenTheSameWithStatementsPreparedOnce) {
    VM_REQUIRE_BRIDGE_FILES(files);
    int count = 0;
    for (const auto& e : fs::recursive_directory_iterator(files)) {
        if (e.path().extension() != ".pbn" && e.path().extension() != ".lin") continue;
        ++count;
        SCOPED_TRACE(e.path().string());
        const fs::path link = dir / e.path().filename();
        if (!fs::exists(link)) fs::create_symlink(fs::absolute(e.path()), link);
        TBridgeINI db(link.string(), false, messages, hands);
        ASSERT_TRUE(db.IsOpen());
        expectSameFileBothWays(db, dir.path());
    }
    EXPECT_GE(count, 9);
}

Strings tagLines(const std::string& bytes) {
    Strings tags;
    for (const std::string& l : crlfLines(bytes))
        if (l.starts_with("[")) tags.push_back(l);
    return tags;
}

bool has(const Strings& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::ptrdiff_t countOf(const Strings& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

TEST_F(RoundTripTest, SmallFilesOfEachFormerFaultReadBackTheSame) {
    // A "%" line before the blank line that ends a game.
    std::string out = roundTripText("comment.pbn", "[Board \"1\"]\n% x\n\n[Board \"2\"]\n");
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    EXPECT_EQ(game(1, "Board"), "1");
    EXPECT_EQ(data(1, "_Board"), "\"% x\"");
    EXPECT_EQ(game(2, "Board"), "2");

    // A call with a note and a NAG; notes numbered with and without a zero.
    out = roundTripText("notes.pbn",
                        "[Board \"1\"]\n[Auction \"N\"]\n1S =1= ! 2H =02= Pass Pass\nPass\n"
                        "[Note \"1:strong\"]\n[Note \"02:weak\"]\n\n");
    EXPECT_EQ(game(1, "Auction"), "N,1S=1=$1,2H=2=,Pass,Pass,Pass");
    EXPECT_EQ(data(1, "Note1"), "strong");
    EXPECT_EQ(data(1, "Note2"), "weak");
    EXPECT_EQ(data(1, "NAGs"), "01");
    EXPECT_TRUE(has(tagLines(out), "[Note \"1:strong\"]"));
    EXPECT_TRUE(has(tagLines(out), "[Note \"2:weak\"]"));

    // What a game does not give is unknown in every game; no scoring is made up.
    out = roundTripText("missing.pbn", "[Board \"1\"]\n[Contract \"4S\"]\n\n[Board \"2\"]\n[Contract \"3NT\"]\n"
                                       "[Declarer \"\"]\n[Scoring \"\"]\n\n");
    for (int id : {1, 2}) {
        EXPECT_EQ(game(id, "Declarer"), "?") << id;
        EXPECT_EQ(game(id, "Scoring"), "?") << id;
        EXPECT_EQ(game(id, "Auction"), "?") << id;
    }
    EXPECT_EQ(countOf(tagLines(out), "[Declarer \"?\"]"), 2);
    EXPECT_EQ(countOf(tagLines(out), "[Scoring \"?\"]"), 2);
    EXPECT_EQ(messages.shown, (Strings{"A Contract exists but no Declarer for these ID numbers:\n# 1, # 2"}));
    messages.shown.clear();

    // Single games each with their own board: no value is shared.
    out = roundTripText("single.pbn", "[Event \"Club\"]\n[Board \"1\"]\n\n[Event \"Club\"]\n[Board \"2\"]\n\n");
    EXPECT_EQ(countOf(tagLines(out), "[Event \"Club\"]"), 2);
    EXPECT_TRUE(has(tagLines(out), "[Board \"2\"]"));

    // A play ended by a blank line or by a tag reads back the same.
    roundTripText("play.pbn", "[Board \"1\"]\n[Play \"W\"]\nC2 C3 C4 C5\n\n[Board \"2\"]\n[Play \"E\"]\nS2 S3 S4 S5\n"
                              "[Room \"Open\"]\n\n[Board \"3\"]\n[Play \"N\"]\n");
    EXPECT_EQ(game(1, "Play"), "W,C2,C3,C4,C5,*");
    EXPECT_EQ(game(2, "Play"), "E,S2,S3,S4,S5,*");
    EXPECT_EQ(game(3, "Play"), "N");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

TEST_F(RoundTripTest, DataKeysThatAreNoTagNamesAreNamedInTheSaveNotice) {
    makeSource({clubDeal2()});
    for (const char* key : {"Two words", "Ab=Cd", "Say\"hi\"", "Tab\there", "Br]acket", "annotator"})
        ASSERT_TRUE(source->StoreDataValue("1", key, "v"));
    ASSERT_TRUE(source->Commit());
    TPBNWriter writer(cancel);
    ASSERT_TRUE(writer.WritePBN(*source, (dir / "out.pbn").string()));
    const Strings written = crlfLines(fileBytes(dir / "out.pbn"));
    for (const std::string& l : written)
        for (const char* start : {"[Two", "[Ab", "[Say", "[Tab", "[Br", "[annotator"})
            EXPECT_FALSE(l.starts_with(start)) << l;
    EXPECT_TRUE(has(written, "[Annotator \"Ann\"]"));
    const std::string notice = writer.SaveNotice();
    for (const char* key : {"\"Two words\"", "\"Ab=Cd\"", "\"Say\"hi\"\"", "\"Tab\there\"", "\"Br]acket\"",
                            "\"annotator\""})
        EXPECT_NE(notice.find(key), std::string::npos) << key << " in " << notice;
    // The save's own message carries the notice.
    source->PBNWriter = &writer;
    std::string folder = dir.path().string();
    ChosenName dialog((dir / "saved.pbn").string());
    ASSERT_EQ(source->SaveBridgeFileAs(dialog, "Vellomar", ".pbn", folder, cancel, false), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("PBN file written: saved.pbn\n\n"), std::string::npos) << messages.shown[0];
    EXPECT_NE(messages.shown[0].find("\"Ab=Cd\""), std::string::npos) << messages.shown[0];
}


TEST_F(RoundTripTest, EveryTagIsWrittenSafelyAndInExportForm) {
    const std::string longValue = std::string(150, 'a') + " \"quoted\" " + std::string(150, 'b') + "\\";
    makeSource({{{"Event", "He said \"hi\" \\o/"},
                 {"Board", "1"},
                 {"Annotator", longValue},
                 {"NAGs", "01"},
                 {"Play", "W,C2,--,C4,C5,*"}}});
    const Strings written = writeLines();
    EXPECT_TRUE(has(written, "[Event \"He said \\\"hi\\\" \\o/\"]"));
    // A PBN string holds no line break: a long value stays on its tag's line.
    EXPECT_TRUE(has(written, "[Annotator \"" + PBNEscape(longValue) + "\"]"));
    for (const std::string& l : written) {
        EXPECT_FALSE(l.starts_with("[NAGs")) << "the NAGs are the auction's own";
        EXPECT_EQ(l.find("--"), std::string::npos) << l;
    }
    auto back = writeAndRead(*source, "back.pbn");
    db = std::move(back);
    EXPECT_EQ(game(1, "Event"), "He said \"hi\" \\o/");
    EXPECT_EQ(data(1, "Annotator"), longValue);
    EXPECT_EQ(game(1, "Play"), "W,C2,-,C4,C5,*");
}

TEST_F(RoundTripTest, TextThatIsNotUTF8IsWrittenAsUTF8AndSaid) {
    makeSource({{{"Board", "1"}, {"West", "M\xfcller"}}, {{"Board", "2"}, {"North", "M\xc3\xbcller"}}});
    TPBNWriter writer(cancel);
    ASSERT_TRUE(writer.WritePBN(*source, (dir / "out.pbn").string()));
    const std::string bytes = fileBytes(dir / "out.pbn");
    EXPECT_TRUE(IsValidUTF8(bytes));
    EXPECT_NE(bytes.find(std::string(kPBNCharsetLine) + "\r\n"), std::string::npos);
    EXPECT_NE(writer.SaveNotice().find("not UTF-8"), std::string::npos) << writer.SaveNotice();
    EXPECT_NE(writer.SaveNotice().find("deals 1."), std::string::npos) << writer.SaveNotice();
    importFile(dir / "out.pbn");
    EXPECT_EQ(game(1, "West"), "M\xc3\xbcller");
    EXPECT_EQ(game(2, "North"), "M\xc3\xbcller") << "one foreign value garbles no other";
}

TEST_F(RoundTripTest, AWrittenFileDeclaresItsOwnEncoding) {
    // A Latin-1 file that says so: its declaration is not copied.
    const std::string out = roundTripText("latin.pbn", "% PBN 2.1\n%Content-type: text/x-pbn; charset=ISO-8859-1\n"
                                                       "[Event \"Caf\xe9\"]\n[Board \"1\"]\n\n");
    EXPECT_EQ(out.find("ISO-8859-1"), std::string::npos);
    EXPECT_NE(out.find("% EXPORT\r\n" + std::string(kPBNCharsetLine) + "\r\n"), std::string::npos);
    EXPECT_EQ(game(1, "Event"), "Caf\xc3\xa9");
}

TEST_F(RoundTripTest, WhatAFileCannotHoldIsNamedInTheSaveNotice) {
    std::string play = "W";
    for (int i = 0; i < 56; ++i) play += ",C2";
    makeSource({{{"Board", "1"}, {"OptimumResultTable", "89AB?89AB789AB789AB7"}},
                {{"Board", "2"}, {"Play", play}}});
    TPBNWriter writer(cancel);
    ASSERT_TRUE(writer.WritePBN(*source, (dir / "out.pbn").string()));
    const Strings written = crlfLines(fileBytes(dir / "out.pbn"));
    EXPECT_TRUE(has(written, "N  C  8")) << "the known entries are kept";
    EXPECT_EQ(std::count_if(written.begin(), written.end(),
                            [](const std::string& l) { return l.size() == 7 && l[1] == ' '; }),
              19)
        << "North's no trump is not known";
    EXPECT_TRUE(has(written, "W NT  7"));
    const std::string notice = writer.SaveNotice();
    EXPECT_NE(notice.find("unknown entries were written with their known entries only, deals 1."),
              std::string::npos)
        << notice;
    EXPECT_NE(notice.find("Play beyond 52 cards was left out, deals 2."), std::string::npos) << notice;
    // The same, a kind of change at a time.
    const auto changes = writer.SaveChanges();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].kind, TPBNWriter::SaveChange::PartialTable);
    EXPECT_EQ(changes[0].deals, Strings{"1"});
    EXPECT_EQ(changes[1].kind, TPBNWriter::SaveChange::LongPlay);
    EXPECT_EQ(changes[1].deals, Strings{"2"});
    std::size_t cards = 0;
    for (const std::string& l : written)
        if (l.starts_with(" C2")) cards += 4;
    EXPECT_EQ(cards, 52u);
}

// Each small file read, saved and read again either reads back the same,
// twice over (nothing grows from save to save), or the save's notice says
// what was not kept.
TEST_F(RoundTripTest, WhatASaveCannotKeepIsNamedAndEverythingElseReadsBackTheSame) {
    const struct {
        const char* name;
        std::string text;
        const char* notice;  // nullptr: reads back the same
    } cases[] = {
        // A table's header with a comma in its column list, given whole.
        {"header", "[Board \"1\"]\n[ScoreTable \"Rank\\2R,Score\\6R,Names\\20L\"]\n\n", nullptr},
        // Notes of a game without an auction, before and after its play.
        {"notes", "[Board \"1\"]\n[Note \"1:strong\"]\n[Note \"two\"]\n[Play \"W\"]\nC2 C3 C4 C5\n*\n"
                  "[Note \"1:lucky\"]\n\n",
         nullptr},
        // A comment inside an auction, and one of an auction that is not kept.
        {"auction", "[Board \"1\"]\n[Auction \"N\"]\n1NT {strong} Pass 3NT Pass\nPass Pass\n\n", nullptr},
        {"unkept", "[Board \"1\"]\n[Auction \"N\"]\n{ nothing was bid }\n\n",
         "Comments of a tag the file does not hold"},
        // A "{" comment the file never closes.
        {"open", "[Board \"1\"]\n[Event \"A\"]\n{ open comment\nstill open", nullptr},
        // A "{" block after a play whose lines begin with "%", then the next
        // game without a blank line: the block stays whole.
        {"block", "[Board \"1\"]\n[Play \"W\"]\nC2 C3 C4 C5\n*\n{ opened\n% inside\n% closed }\n[Board \"2\"]\n\n",
         nullptr},
        // A leader with a parenthesis.
        {"leader", "[Board \"1\"]\n[Play \"E(\"]\nDA D2 D5 D3\n*\n\n", nullptr},
        // Control bytes after a table's tag, on its line.
        {"control", "[Board \"1\"]\n[ScoreTable \"Rank\\2R\"]" + std::string(1, '\0') + "\x1e\n1\n2\n\n", nullptr},
        // A file's opening line glued to a section's tag.
        {"glued", "[Board \"1\"]\n[Event \"A\"]\n[Auction \"N\"]% PBN 2.1\n1S Pass Pass Pass\n[Board \"2\"]\n\n",
         nullptr},
        // A file's opening line with blanks before it, inside a game.
        {"indented", "[Board \"1\"]\n[Event \"A\"]\n   % PBN 2.0\n[Board \"2\"]\n\n", nullptr},
        // A lone "%" line and a "%" comment after it.
        {"percent", "[Board \"1\"]\n[Event \"A\"]\n%\n% The intention, said\n\n", nullptr},
        // Values that PBN would read as another game's.
        {"hash", "[Event \"####\"]\n[Board \"1\"]\n[Annotator \"###\"]\n\n",
         "Values beginning with \"#\""},
        // A blank in quotes is no call.
        {"blank", "[Board \"1\"]\n[Auction \"N\"]\n1S \" \" Pass Pass Pass\n\n", nullptr},
        // Notes after the play: one without a number, with a colon in its
        // text, one that begins with a mark in parentheses, and one filed
        // under a card the play holds.
        {"playnotes", "[Board \"1\"]\n[Play \"W\"]\nC2 C3 C4 C5\n*\n[Note \"Lead: fourth best\"]\n"
                      "[Note \"2:late\"]\n\n",
         nullptr},
        // A note whose number holds "=".
        {"noteequals", "[Board \"1\"]\n[Play \"W\"]\nC2 C3 C4 C5\n*\n[Note \"2:x\"]\n[Note \"=:odd\"]\n\n", nullptr},
        {"notemark", "[Board \"1\"]\n[Play \"W\"]\nC2 C3 C4 C5\n*\n[Note \"2:(2) lucky guess\"]\n\n",
         "Marks such as \"(1)\" that began play notes were left out, deals 1."},
        {"cardnote", "[Board \"1\"]\n[Play \"W\"]\nC2 C3 C4 C5\n*\n[Note \"C3:ducked\"]\n\n",
         "Play notes filed under a card were written as the numbered notes the card refers to, deals 1."},
        // Annotations opening a line: of the call on the line before, and
        // of no call before the first.
        {"linestart", "[Board \"1\"]\n[Auction \"N\"]\n3\n=- 1S\n! $3 =1= 2H\n$1 Pass Pass Pass\n\n", nullptr},
        {"first", "[Board \"1\"]\n[Auction \"N\"]\n=1= 1S Pass Pass Pass\n\n", nullptr},
        {"firstpass", "[Board \"1\"]\n[Auction \"E\"]\n== Pass Pass Pass\n\n", nullptr},
        // The whole auction in the tag's value.
        {"whole", "[Board \"1\"]\n[Auction \"E 1S Pass 2S\"]\n\n", nullptr},
        // An auction whose first caller is no seat, with NAGs: it is written
        // whole in its tag's value, and its calls keep their NAGs.
        {"noseat", "[Board \"1\"]\n[Auction \"x\"]\n1S $3 X =1=$X Pass\nPass Pass\n\n", nullptr},
        // Blanks inside a quoted call or note reference, and what would
        // begin a comment, a tag or a quoted item.
        {"inner", "[Board \"1\"]\n[Auction \"N\"]\n\"1 S\" \"=a b=\" Pass \"Pa\tss\" Pass\n\n", nullptr},
        {"quoted", "[Board \"1\"]\n[Auction \"N\"]\n1S \"=[1=\" \"P\"\"\" Pass \"% PBN\n[Declarer \"N\"]\n\n", nullptr},
        // A call after the auction's end on its line, a contract holding "N".
        {"after", "[Board \"1\"]\n[Contract \"ROUND\"]\n[Auction \"N\"]\n1S Pass Pass Pass 1H Pass Pass Pass\n\n",
         nullptr},
        // A note reference without its closing "=", before NAGs.
        {"note", "[Board \"1\"]\n[Auction \"N\"]\n1S ! $13 =x Pass Pass Pass\n\n", nullptr},
        // A play table before the play, kept as its lines: as many as the
        // play after it would ask for.
        {"playtable",
         "[Board \"1\"]\n[OptimumPlayTable \"S\\8R;H\\8R\"]\nKQ86 -\nT -\nAJ9 -\n32 -\n[Play \"N\"]\nHQ\n*\n\n",
         nullptr},
        // A mark in parentheses after a card.
        {"playmark", "[Board \"1\"]\n[Play \"W\"]\nSK$200 H3 S4 S3$(14\n*\n\n",
         "Marks such as \"(1)\" after cards of a play were written as PBN note references such as \"=1=\", deals 1."},
        // A play table read whole after one play, and another play after it.
        {"playtables", "[Board \"1\"]\n[Play \"W\"]\nSK\n*\n[OptimumPlayTable \"S\\8R;H\\8R\"]\nKQ86 -\nT -\nAJ9 -\n"
                       "32 -\n[Play \"W\"]\nSK H3 S4 S3\n*\n\n",
         "Play tables of more or fewer lines than four a card of the play were written as lines, deals 1."},
        // Comments of two tags whose names differ only in case: one is
        // written.
        {"casecomments", "[Board \"1\"]\n[Stage \"a\"] { one }\n[STAGe \"b\"] { two }\n\n",
         "Comments of a tag the file does not hold"},
        // Comments of a passed-out game's declarer, a tag it writes without a
        // value, which the reader gives no comments.
        {"passedout", "[Board \"1\"]\n[Scoring \"IMP\"]\n[Declarer \"?\"] { nobody }\n[Contract \"Pass\"]\n\n",
         "Comments of a tag the file does not hold"},
        // A byte-order mark after a table's tag, on its line, as at a line's
        // start: no line of the table.
        {"bomtable", "[Board \"1\"]\n[OTable \"n\"]\xEF\xBB\xBF\nrow\n \xEF\xBB\xBFrow 2\n\n", nullptr},
        // What a page's preformatted text opens or closes with, after a
        // table's tag on its line, as at a line's start.
        {"pretable", "[Board \"1\"]\n[OTable \"n\"]</pre>\nrow\n[PTable \"p\"]<pre>% PBN 2.1\nrow\n\n", nullptr},
        // A double-dummy table of which no entry is known: none written.
        {"unknowntable",
         "[Board \"1\"]\n[OptimumResultTable \"lt\"]\n3\n6\n00\n3\n6\n0\n0\n3\n06\n3\n6\n0\n3\n6\n003\n6\n0\n3\n"
         "6\n00\n\n",
         "Double-dummy tables with unknown entries were written with their known entries only, deals 1."},
        // Cards played after a leader nobody knows.
        {"unknownleader", "[Board \"1\"]\n[Play \"?\"]\nS7 S2 S8 S9\nH7 HT\n*\n\n", nullptr},
        // A play with a "*" inside it.
        {"midstar", "[Board \"1\"]\n[Play \"W\"]\nSQ S6 SK S3\nHA H5 H4 H3\nHK H7 H6\n* H9\nHJ HQ S2 D3\n*\n\n", nullptr},
        // A tag named as a tag's comments are kept: written as comments, in
        // braces.
        {"underscore", "[Board \"1\"]\n[Event \"A\"]\n[_Event \"12\"]\n\n",
         "Comments of \"Event\" were written as a PBN file holds comments, which reads them back otherwise, deals 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "in" / (std::string(c.name) + ".pbn");
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << c.text;
        TBridgeINI read(file.string(), false, messages, hands);
        ASSERT_TRUE(read.IsOpen());
        TPBNWriter writer(cancel);
        const fs::path out = dir / (std::string(c.name) + "-out.pbn");
        ASSERT_TRUE(writer.WritePBN(read, out.string()));
        if (c.notice != nullptr) {
            EXPECT_NE(writer.SaveNotice().find(c.notice), std::string::npos) << writer.SaveNotice();
            continue;
        }
        EXPECT_EQ(writer.SaveNotice(), "");
        TBridgeINI back(out.string(), false, messages, hands);
        ASSERT_TRUE(back.IsOpen());
        expectSameDeals(dealContents(read.Connection()), dealContents(back.Connection()));
        TPBNWriter again(cancel);
        const fs::path out2 = dir / (std::string(c.name) + "-again.pbn");
        ASSERT_TRUE(again.WritePBN(back, out2.string()));
        EXPECT_EQ(fileBytes(out2), fileBytes(out));
    }
}

TEST_F(RoundTripTest, LINBoardsReadBackTheSame) {
    // Comment lines above the boards; a board without an auction; alerts.
    roundTripText("club.lin",
                  "% converted by a tool\n% second line\n"
                  "qx|o1|md|3SAKQJHAKQJDAKQCAK,S5432H5432D5432C2,ST98HT98DJT9CQJT9,|sv|o|"
                  "mb|1N!|an|strong|mb|p|mb|2C!|mb|p|mb|p|mb|p|pg||\n"
                  "qx|o2|md|3SAKQJHAKQJDAKQCAK,S5432H5432D5432C2,ST98HT98DJT9CQJT9,|sv|n|pg||\n");
    EXPECT_EQ(ids(), (Strings{"1", "2"}));
    EXPECT_EQ(game(1, "Auction"), "N,1NT=1=,Pass,2C$15,Pass,Pass,Pass");
    EXPECT_EQ(game(1, "Contract"), "2C");
    EXPECT_EQ(game(1, "Declarer"), "S");
    // Neither play nor result: the contract is known, its result is not.
    EXPECT_EQ(game(1, "Result"), "?");
    EXPECT_EQ(game(1, "Score"), "?");
    for (const char* column : {"Contract", "Declarer", "Result", "Score", "Auction"})
        EXPECT_EQ(game(2, column), "?") << column;
}

}  // namespace
}  // namespace vm::test
