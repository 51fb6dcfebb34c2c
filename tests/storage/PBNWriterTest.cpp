#include "storage/PBNWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "storage/CommaText.h"
#include "storage/PBNFormat.h"
#include "storage/PBNTestFixture.h"
#include "storage/SqliteDb.h"
#include "support/RecordingMessages.h"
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
        "% PBN 2.1", "% EXPORT", "% DDS  \"\"",
        "; hand made",
        "[Event \"##Club\"]", "% event comment",
        "[Site \"Oslo\"]", "[Date \"##2024.01.05\"]", "[Board \"1\"]",
        "[West \"##Wa\"]", "[North \"##Na\"]", "[East \"##Ea\"]", "[South \"##Sa\"]",
        "[Dealer \"N\"]", "[Vulnerable \"None\"]", std::string("[Deal \"") + kDeal1 + "\"]",
        "[Scoring \"##IMP\"]", "[Declarer \"S\"]", "[Contract \"3NT\"]", "[Result \"10\"]",
        "[Auction \"N\"]",
        "Pass    1NT     Pass    3NT =1= $3 ",
        "Pass    Pass    Pass    ",
        "{ good auction }",
        "[Note \"01:Strong\"]",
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
        "[Round \"##3\"]",
        "[Score \"NS 430\"]",
        "[ScoreIMP \"EW 3\"]",
        "[ScorePercentage \"55.5\"]",
        "[ScoreTable \"Rank\\2R;Score\\6R\"]", "1 \"NS 430\"", "2 \"EW 100\"",
        "{ table note }",
        "",
        "[Site \"Bergen\"]", "[Board \"2\"]", "[Dealer \"E\"]", "[Vulnerable \"NS\"]",
        std::string("[Deal \"") + kDeal2 + "\"]",
        "[Declarer \"\"]", "[Contract \"Pass\"]", "[Result \"\"]",
        "[Auction \"E\"]",
        "Pass    Pass    Pass    Pass    ",
        "[Annotator \"Ann\"]",
        ""};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

TEST_F(PBNWriterTest, TwoDealsAreWrittenTagBySectionByTable) {
    makeSource({clubDeal1(), clubDeal2()});
    EXPECT_EQ(writeLines(), expectedClubFile());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PBNWriterTest, OneDealSharesItsNamesAndValuesWithItself) {
    makeSource({clubDeal2()});
    const Strings written = writeLines();
    const Strings expected = {"% PBN 2.1", "% EXPORT", "% DDS  \"\"",
                              "[Event \"##Club\"]", "[Site \"##Bergen\"]", "[Date \"##2024.01.05\"]",
                              "[Board \"##2\"]", "[West \"##Wa\"]", "[North \"##Na\"]", "[East \"##Ea\"]",
                              "[South \"##Sa\"]", "[Dealer \"E\"]", "[Vulnerable \"NS\"]",
                              std::string("[Deal \"") + kDeal2 + "\"]", "[Scoring \"##IMP\"]",
                              "[Declarer \"\"]", "[Contract \"Pass\"]", "[Result \"\"]", "[Auction \"E\"]",
                              "Pass    Pass    Pass    Pass    ", "[Annotator \"##Ann\"]",
                              "[Round \"##3\"]", ""};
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

// Every Game column and Data row of every deal, as name=value lines.
std::map<std::string, Strings> dealContents(SqliteDb& db) {
    std::map<std::string, Strings> deals;
    {
        SqlStatement st(db, "SELECT * FROM Game ORDER BY ID");
        while (st.step()) {
            Strings& lines = deals[st.columnText(0)];
            // An empty tag is written as the unknown value "?".
            for (int c = 1; c < st.columnCount(); ++c)
                lines.push_back(st.columnName(c) + "=" + (st.columnText(c).empty() ? "?" : st.columnText(c)));
        }
    }
    SqlStatement st(db, "SELECT ID, Key, Cast(Value as Blob) FROM Data WHERE ID>0 ORDER BY ID, Key");
    while (st.step()) {
        std::string value = st.columnText(2);
        // The header lines of the file the deals were read from are its own.
        if (st.columnText(1) == "_HEADER" && deals.begin()->first == st.columnText(0)) {
            Strings header = FromCommaText(value);
            std::erase_if(header, [](const std::string& l) {
                return l.starts_with("% PBN 1") || l.starts_with("% PBN 2") || l == "% EXPORT" ||
                       l.starts_with("% DDS");
            });
            value = ToCommaText(header);
        }
        deals[st.columnText(0)].push_back(st.columnText(1) + "=" + value);
    }
    return deals;
}

// What a PBN file does not carry back unchanged: the columns are written
// without blanks around them; a note's number is written with two digits; a
// play that does not end in "*" gets one when tags follow it; and the reader
// takes the NAG 1 right after a note reference ("3H =1= $1") for NAG 0.
void normaliseWrittenForms(std::map<std::string, Strings>& deals) {
    for (auto& [id, lines] : deals)
        for (std::string& l : lines) {
            const std::size_t eq = l.find('=');
            if (eq != std::string::npos && PBNKeyFromTag(l.substr(0, eq)) >= 0)
                l = l.substr(0, eq + 1) + std::string(PBNTrim(l.substr(eq + 1)));
            if (l.starts_with("Note0")) l.erase(4, 1);
            if (l.starts_with("_Note0")) l.erase(5, 1);
            if (l.starts_with("Play=") && l.ends_with(",*")) l.resize(l.size() - 2);
            if (l.starts_with("Auction=")) l = ReplaceAll(l, "=$0", "=$1");
            if (l.starts_with("NAGs=")) l = ReplaceAll(l, "00", "01");
        }
}

void expectSameDeals(std::map<std::string, Strings> a, std::map<std::string, Strings> b) {
    ASSERT_EQ(a.size(), b.size());
    for (auto& [id, lines] : a) {
        std::sort(lines.begin(), lines.end());
        std::sort(b[id].begin(), b[id].end());
        Strings lost, gained;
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

class RealBridgeFiles : public PBNWriterTest {};

TEST_F(RealBridgeFiles, EveryPBNFileKeepsItsDealsWhenWrittenAndReadAgain) {
    VM_REQUIRE_BRIDGE_FILES(files);
    int count = 0;
    for (const auto& e : fs::recursive_directory_iterator(files)) {
        if (e.path().extension() != ".pbn") continue;
        ++count;
        SCOPED_TRACE(e.path().string());
        // The folder is not ours to write in: the database goes beside a link.
        const fs::path link = dir / e.path().filename();
        fs::create_symlink(e.path(), link);
        auto imported = std::make_unique<TBridgeINI>(link.string(), false, messages, hands);
        ASSERT_TRUE(imported->IsOpen());
        const Strings importMessages = messages.shown;
        messages.shown.clear();
        auto again = writeAndRead(*imported, "again-" + e.path().filename().string());
        auto before = dealContents(imported->Connection());
        auto after = dealContents(again->Connection());
        normaliseWrittenForms(before);
        normaliseWrittenForms(after);
        expectSameDeals(before, after);
        // Errors of the file read are not written again; what the deals hold
        // is reported again.
        for (const std::string& m : messages.shown)
            EXPECT_NE(std::find(importMessages.begin(), importMessages.end(), m), importMessages.end()) << m;
    }
    EXPECT_GE(count, 7);
}

}  // namespace
}  // namespace vm::test
