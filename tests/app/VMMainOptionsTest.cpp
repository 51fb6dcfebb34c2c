// The main window carries what the user set, from the options file or a
// project file through the controls to the deals a run stores, and back
// into the file when it closes.
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <regex>

#include "logic/AppTestSupport.h"
#include "app/logic/AppState.h"
#include "app/BiddingPages.h"
#include "app/logic/BiddingScores.h"
#include "app/logic/FileCommands.h"
#include "app/HandPanel.h"
#include "app/LeadsPage.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "app/LanguageTexts.h"
#include "DataFolder.h"
#include "engine/FileUtils.h"
#include "engine/MyIniFile.h"
#include "engine/TextUtils.h"
#include "storage/BridgeINIunit.h"
#include "storage/SqliteDb.h"
#include "support/FileSizeLimit.h"
#include "support/RandomDeal.h"
#include "support/RecordingMessages.h"
#include "support/UTF16Copy.h"
#include "support/WritableAgain.h"
#include "support/TestData.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BidList.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::Pattern;

// The open dialog answers with the names it is given.
class NamedFiles : public FileDialogs {
public:
    bool OpenFile(const std::string&, const std::string&, const std::string&, std::string& chosen) override {
        if (names.empty()) return false;
        chosen = names.front();
        names.erase(names.begin());
        return true;
    }
    bool SaveFile(const std::string&, const std::string&, const std::string&, const std::string&,
                  std::string& chosen) override {
        if (saveName.empty()) return false;
        chosen = saveName;
        return true;
    }
    std::vector<std::string> names;
    std::string saveName;
};

// Every key of a section, as the file holds it.
std::map<std::string, std::string> Section(const fs::path& file, const std::string& section) {
    std::map<std::string, std::string> values;
    tMyINIFile ini(file);
    for (const std::string& key : ini.ReadSection(section)) values[key] = ini.ReadString(section, key, "");
    return values;
}

// South's 13 cards for the opening leads, North and South described for
// the bidding decisions.
const std::string kHands =
    "[North]\n1=" + Pattern({{2, "15-17"}, {33, "1"}}) + "\nCnvt=Opener\n"
    "[South]\n1=" + Pattern({{2, "8-9"}}) + "\nCnvt=Responder\nUsePatterns=0\nS=AKQ\nH=JT9\nD=8765\nC=432\n";

// Two boards as they were played: 4 hearts by East going down two, 3NT by
// South with an overtrick.
constexpr const char* kPlayedBoards =
    "[Event \"Club\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
    "[Deal \"N:AKQ2.KQ2.AK2.K32 J543.J543.543.54 T98.AT9.QJT9.QJT 76.876.876.A9876\"]\n"
    "[Declarer \"E\"]\n[Contract \"4H\"]\n[Result \"8\"]\n\n"
    "[Event \"Club\"]\n[Board \"2\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n"
    "[Deal \"N:T98.AT9.QJT9.QJT J543.J543.543.54 AKQ2.KQ2.AK2.K32 76.876.876.A9876\"]\n"
    "[Declarer \"S\"]\n[Contract \"3NT\"]\n[Result \"10\"]\n\n";

class MainWindowOptionsTest : public ::testing::Test {
protected:
    fs::path dataFolder() const { return data.folder(); }
    fs::path optionsFile() const { return data.optionsFile(); }
    // As the program's start does it.
    TVMMainUnit& open() {
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
        return *window;
    }
    void closeWindow() {
        window->close();
        window.reset();
    }
    // The club's played boards, written to club.pbn and read as the user
    // reads them, through the menu; no message may come.
    void readClubFileThroughTheMenu() {
        const fs::path club = files.path() / "club.pbn";
        std::ofstream(club) << kPlayedBoards;
        menuDialogs.names = {club.string()};
        window->fileCommands().SetDialogs(menuDialogs);
        messages.shown.clear();
        window->readBridgeFileAction()->trigger();
        for (const auto& m : messages.shown) ADD_FAILURE() << m;
    }
    // Reads the file through the menu, which the program can only do in a
    // copy it has no data folder to keep: the one message says `why` with
    // the data folder and names the file; no deals are open, and the count
    // shown stays.
    void expectReadRefused(NamedFiles& dialogs, const fs::path& file, const std::string& why, const QString& deals) {
        dialogs.names = {file.string()};
        messages.shown.clear();
        window->readBridgeFileAction()->trigger();
        EXPECT_EQ(messages.shown,
                  std::vector<std::string>{ReplaceAll(why, "%1", dataFolder().string()) + "\n" + file.string()});
        EXPECT_EQ(state->BridgeINI, nullptr);
        EXPECT_EQ(window->runOptions()->dealNumberText(), deals);
        EXPECT_FALSE(window->runOptions()->analyzeButton()->isEnabled());
    }
    std::vector<std::vector<std::string>> gameColumns(const std::string& columns) {
        std::vector<std::vector<std::string>> rows;
        SqlStatement st(state->BridgeINI->Connection(), "SELECT " + columns + " FROM Game ORDER BY ID");
        while (st.step()) {
            rows.emplace_back();
            for (int c = 0; c < st.columnCount(); ++c) rows.back().push_back(st.columnText(c));
        }
        return rows;
    }

    test::DataFolder data;
    test::TempDir files;
    test::RecordingMessages messages;
    // Before the window: it holds them until it is gone.
    NamedFiles menuDialogs;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

void ExpectBox(const TBidBox* box, int level, int strain, int declarer, int doubled, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(box->Lev(), level);
    EXPECT_EQ(box->Trp(), strain);
    EXPECT_EQ(box->Dcl(), declarer);
    EXPECT_EQ(box->Code(), MakeContractCode(level, strain, doubled));
    if (box->AllowX()) {
        EXPECT_EQ(box->DoublingList()->currentIndex(), doubled);
    }
}

TEST_F(MainWindowOptionsTest, TheOptionsFileComesBackInTheControlsTheRunAndTheFile) {
    const std::string options =
        "[Contracts]\nLead=3NE\nABox=2HSX\nBBox=4SEXX\n"
        "[Options]\nPgmType=0\nVul=2\nDealer=1\nBruteForce=1\nXIFDown2=0\nGameTry=2\nTrySuit=3\nDeals=3\n"
        "TableData=2\n" +
        kHands;
    std::ofstream(optionsFile()) << options;
    const auto contractsBefore = Section(optionsFile(), "Contracts");
    auto optionsBefore = Section(optionsFile(), "Options");

    TVMMainUnit& w = open();
    ASSERT_FALSE(w.startFailed());
    ExpectBox(w.leadsPage()->leadBox(), 3, NT, East, 0, "lead");
    ExpectBox(w.biddingPages()->aBox(), 2, heart, South, 1, "A");
    ExpectBox(w.biddingPages()->bBox(), 4, spade, East, 2, "B");
    EXPECT_EQ(w.runOptions()->vul(), 2);
    EXPECT_EQ(w.runOptions()->dealer(), 1);
    EXPECT_EQ(w.runOptions()->dealNumberText(), "3");
    EXPECT_TRUE(w.bruteForceAction()->isChecked());
    EXPECT_TRUE(w.biddingPages()->xifNo()->isChecked());
    EXPECT_EQ(w.biddingPages()->gameTry()->checkedId(), 2);
    EXPECT_EQ(w.biddingPages()->trySuits()->checkedId(), 3);
    EXPECT_EQ(w.biddingPages()->dataChoice()->checkedId(), 2);

    // A run of a few deals stores the contract the file names.
    messages.shown.clear();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    ASSERT_TRUE(state->BridgeINI);
    const auto rows = gameColumns("Contract, Declarer, Vulnerable, Dealer");
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows)
        EXPECT_EQ(row, (std::vector<std::string>{BidCodeToText(MakeContractCode(3, NT, 0), false), "E", "EW", "E"}));

    // Bidding decisions: contracts A and B reach every deal's "_Result".
    w.tabControl()->setCurrentIndex(TVMMainUnit::BiddingDecisions);
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    std::string result;
    ASSERT_TRUE(state->BridgeINI->ReadDataValue("1", "_Result", result, ""));
    EXPECT_NE(result.find("A Contract | S | " + GameContractText(MakeContractCode(2, heart, 1), true) + " | "),
              std::string::npos)
        << result;
    EXPECT_NE(result.find("B Contract | E | " + GameContractText(MakeContractCode(4, spade, 2), true) + " | "),
              std::string::npos)
        << result;
    // Dealt deals carry the analysed contracts in their Game columns (last
    // the one North reached in the invite pass), the declarer as a seat letter.
    for (const auto& row : gameColumns("Declarer")) EXPECT_EQ(row, std::vector<std::string>{"E"});
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::CompareBids);
    const std::string aText = GameContractText(MakeContractCode(2, heart, 1), false);
    for (const auto& row : gameColumns("Declarer, Contract")) EXPECT_EQ(row, (std::vector<std::string>{"S", aText}));
    w.tabControl()->setCurrentIndex(TVMMainUnit::OpeningLeads);

    closeWindow();
    EXPECT_EQ(Section(optionsFile(), "Contracts"), contractsBefore);
    auto optionsAfter = Section(optionsFile(), "Options");
    for (const char* key : {"PgmType", "Vul", "Dealer", "BruteForce", "XIFDown2", "GameTry", "TrySuit", "Deals",
                            "TableData"})
        EXPECT_EQ(optionsAfter[key], optionsBefore[key]) << key;
}

TEST_F(MainWindowOptionsTest, AProjectFileComesBackInTheControlsAndTheOptionsFile) {
    TVMMainUnit& w = open();
    const fs::path project = files.path() / "Slam.ini";
    std::ofstream(project) << "[Contracts]\nLead=4HE\nABox=3DWX\nBBox=5DW\n"
                              "[Options]\nPgmType=1\nVul=1\nDealer=3\nXIFDown2=1\nGameTry=4\nTrySuit=1\nDeals=7\n"
                              "TableData=3\n" +
                                  kHands;
    NamedFiles dialogs;
    dialogs.names = {project.string()};
    w.fileCommands().SetDialogs(dialogs);
    ASSERT_TRUE(w.fileCommands().Read4Click());
    ExpectBox(w.leadsPage()->leadBox(), 4, heart, East, 0, "lead");
    ExpectBox(w.biddingPages()->aBox(), 3, diamond, West, 1, "A");
    ExpectBox(w.biddingPages()->bBox(), 5, diamond, West, 0, "B");
    EXPECT_EQ(w.tabControl()->currentIndex(), TVMMainUnit::BiddingDecisions);
    EXPECT_EQ(w.runOptions()->vul(), 1);
    EXPECT_EQ(w.runOptions()->dealer(), 3);
    EXPECT_EQ(w.runOptions()->dealNumberText(), "7");
    EXPECT_TRUE(w.biddingPages()->xifYes()->isChecked());
    EXPECT_EQ(w.biddingPages()->gameTry()->checkedId(), 4);
    EXPECT_EQ(w.biddingPages()->trySuits()->checkedId(), 1);
    EXPECT_EQ(w.biddingPages()->dataChoice()->checkedId(), 3);
    closeWindow();
    EXPECT_EQ(Section(optionsFile(), "Contracts"), Section(project, "Contracts"));
    auto after = Section(optionsFile(), "Options");
    auto before = Section(project, "Options");
    for (const char* key : {"PgmType", "Vul", "Dealer", "XIFDown2", "GameTry", "TrySuit", "Deals", "TableData"})
        EXPECT_EQ(after[key], before[key]) << key;
}

// South's hand as the window shows it: the rows of its fixed cards
// (spades first), or the summary of its patterns.
std::string SouthShown(TVMMainUnit& w) {
    HandPanel* south = w.handPanel(South);
    if (!south->grid()->isVisible()) return south->label()->Caption().toStdString();
    std::string rows;
    for (int row = 0; row < 4; ++row) rows += south->grid()->Cells(1, row).toStdString() + "/";
    return rows;
}

// North's summary as the window shows it.
std::string NorthShown(TVMMainUnit& w) { return w.handPanel(North)->label()->Caption().toStdString(); }

// The settings before a project is read: those of kHands, contracts and
// options the project must not change where its values cannot be used.
const std::string kBefore = "[Contracts]\nLead=3NE\nABox=2HS\nBBox=4SE\n"
                            "[Options]\nPgmType=1\nVul=2\nDealer=1\nDeals=6\n" +
                            kHands;

TEST_F(MainWindowOptionsTest, AProjectReadsWhatIsValidKeepsTheRestAndNamesEachValue) {
    std::ofstream(optionsFile()) << kBefore;
    TVMMainUnit& w = open();
    const std::string north = NorthShown(w);
    const fs::path project = files.path() / "Bad.ini";
    std::ofstream(project) << "[Contracts]\nLead=4SN\nABox=9ZQ\nBBox=7NQ\n"
                              "[Options]\nPgmType=7\nVul=9\nDealer=3\nDeals=20\n"
                              "[North]\n1=" + Pattern({{2, "99-200"}}) + "\nCnvt=Huge\n"
                              "[East]\n1=" + Pattern({{2, "12-14"}}) + "\nCnvt=Opener\n"
                              "[South]\n1=" + Pattern({{2, "17-15"}}) + "\nCnvt=Reversed\n"
                              "[West]\n1=" + Pattern({{2, "abc"}}) + "\nCnvt=Letters\n"
                              "[PrintOptions]\nHands=4\n";
    NamedFiles dialogs;
    dialogs.names = {project.string()};
    w.fileCommands().SetDialogs(dialogs);
    messages.shown.clear();
    w.projectReadAction()->trigger();
    ASSERT_EQ(messages.shown.size(), 1u) << ::testing::PrintToString(messages.shown);
    const std::string range = ": accepted is a range within 0 to 37, written a-b, a+ or a";
    EXPECT_EQ(messages.shown[0],
              "These values of the project file " + project.string() +
                  " cannot be used; each setting they stand for stays as it was:\n"
                  "[Options] PgmType = 7: accepted is a whole number from 0 to 1\n"
                  "[Options] Vul = 9: accepted is a whole number from 0 to 3\n"
                  "[Contracts] Lead = 4SN: accepted is a contract declared by East such as 4SE: a level from 1 to 7, "
                  "a strain C, D, H, S or N, the declarer E, then X or XX when doubled or redoubled\n"
                  "[Contracts] ABox = 9ZQ: accepted is a contract such as 4SN: a level from 1 to 7, a strain C, D, H, "
                  "S or N, a declarer N, E, S or W, then X or XX when doubled or redoubled\n"
                  "[Contracts] BBox = 7NQ: accepted is a contract such as 4SN: a level from 2 to 7, a strain C, D, H, "
                  "S or N, a declarer N, E, S or W, then X or XX when doubled or redoubled\n"
                  "[North] 1 (HCP) = 99-200" + range + "\n"
                  "[South] 1 (HCP) = 17-15" + range + "\n"
                  "[West] 1 (HCP) = abc" + range);
    // What could be used is taken; the rest is as it was.
    ExpectBox(w.leadsPage()->leadBox(), 3, NT, East, 0, "lead");
    ExpectBox(w.biddingPages()->aBox(), 2, heart, South, 0, "A");
    ExpectBox(w.biddingPages()->bBox(), 4, spade, East, 0, "B");
    EXPECT_EQ(w.tabControl()->currentIndex(), TVMMainUnit::BiddingDecisions);
    EXPECT_EQ(w.runOptions()->vul(), 2);
    EXPECT_EQ(w.runOptions()->dealer(), 3);
    EXPECT_EQ(w.runOptions()->dealNumberText(), "20");
    EXPECT_EQ(NorthShown(w), north);
    EXPECT_EQ(state->Hands[East].DefinitionName, "Opener");
    EXPECT_EQ(state->Hands[South].DefinitionName, "Responder");
    EXPECT_EQ(SouthShown(w), "AKQ/JT9/8765/432/");

    // The next exit keeps what the window shows.
    closeWindow();
    EXPECT_EQ(Section(optionsFile(), "Contracts"),
              (std::map<std::string, std::string>{{"Lead", "3NE"}, {"ABox", "2HS"}, {"BBox", "4SE"}}));
    auto after = Section(optionsFile(), "Options");
    EXPECT_EQ(after["PgmType"], "1");
    EXPECT_EQ(after["Vul"], "2");
    EXPECT_EQ(after["Dealer"], "3");
    EXPECT_EQ(after["Deals"], "20");
    EXPECT_EQ(Section(optionsFile(), "North")["1"], Pattern({{2, "15-17"}, {33, "1"}}));
}

// A project file cut off inside [North]: what is before the cut is read;
// North and every later section stay as they were, and the message says so.
TEST_F(MainWindowOptionsTest, AProjectCutOffInsideNorthKeepsNorthAndWhatFollows) {
    std::ofstream(optionsFile()) << kBefore;
    TVMMainUnit& w = open();
    const std::string north = NorthShown(w);
    const fs::path project = files.path() / "Cut.ini";
    const std::string cutPattern = Pattern({{2, "20-22"}}).substr(0, 12);
    std::ofstream(project) << "[Contracts]\nLead=4HE\nABox=3DW\nBBox=5DW\n"
                              "[Options]\nPgmType=1\nVul=3\nDealer=0\nDeals=9\n"
                              "[North]\n1=" + cutPattern;
    NamedFiles dialogs;
    dialogs.names = {project.string()};
    w.fileCommands().SetDialogs(dialogs);
    messages.shown.clear();
    w.projectReadAction()->trigger();
    ASSERT_EQ(messages.shown.size(), 1u) << ::testing::PrintToString(messages.shown);
    EXPECT_EQ(messages.shown[0],
              "These values of the project file " + project.string() +
                  " cannot be used; each setting they stand for stays as it was:\n"
                  "[East] is not in the file\n[South] is not in the file\n[West] is not in the file\n"
                  "[PrintOptions] is not in the file\n"
                  "[North] 1 = " + cutPattern + ": accepted is a pattern of 48 fields separated by commas\n"
                  "[North] Cnvt is missing");
    ExpectBox(w.leadsPage()->leadBox(), 4, heart, East, 0, "lead");
    ExpectBox(w.biddingPages()->aBox(), 3, diamond, West, 0, "A");
    EXPECT_EQ(w.runOptions()->vul(), 3);
    EXPECT_EQ(w.runOptions()->dealNumberText(), "9");
    EXPECT_EQ(NorthShown(w), north);
    EXPECT_EQ(SouthShown(w), "AKQ/JT9/8765/432/");
}

// An empty file, or one that is no settings file at all, named .ini is no
// project: it is refused and changes nothing, now or at the next exit.
TEST_F(MainWindowOptionsTest, AFileThatHoldsNoProjectIsRefusedAndChangesNothing) {
    std::ofstream(optionsFile()) << kBefore;
    const auto sectionsBefore = [&] {
        std::map<std::string, std::map<std::string, std::string>> all;
        for (const char* section : {"Contracts", "North", "South"}) all[section] = Section(optionsFile(), section);
        return all;
    };
    for (const std::string& bytes : {std::string(), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)}) {
        SCOPED_TRACE(bytes.size());
        TVMMainUnit& w = open();
        closeWindow();
        const auto before = sectionsBefore();
        auto optionsBefore = Section(optionsFile(), "Options");
        TVMMainUnit& again = open();
        const std::string north = NorthShown(again);
        const fs::path project = files.path() / "Nothing.ini";
        std::ofstream(project, std::ios::binary) << bytes;
        NamedFiles dialogs;
        dialogs.names = {project.string()};
        again.fileCommands().SetDialogs(dialogs);
        messages.shown.clear();
        again.projectReadAction()->trigger();
        EXPECT_EQ(messages.shown, std::vector<std::string>{"The file " + project.string() +
                                                           " holds no project of Vellomar; nothing was changed."});
        EXPECT_EQ(NorthShown(again), north);
        EXPECT_EQ(again.runOptions()->vul(), 2);
        EXPECT_EQ(again.windowTitle().toStdString().find("Nothing"), std::string::npos);
        closeWindow();
        EXPECT_EQ(sectionsBefore(), before);
        auto optionsAfter = Section(optionsFile(), "Options");
        for (const char* key : {"PgmType", "Language", "Project", "Vul", "Dealer", "BruteForce", "XIFDown2", "GameTry",
                                "TrySuit", "Deals", "TableData", "Adjustments"})
            EXPECT_EQ(optionsAfter[key], optionsBefore[key]) << key;
        (void)w;
    }
}

// The files of a folder with their bytes.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = e.is_regular_file() ? ReadFileBytes(e.path()) : std::string("<folder>");
    return files;
}

// A data folder the user cannot write (no write bit, as a folder marked
// read-only is; an administrator's rights are not counted on): the start
// says so in the user's language with what still works, Create Deals says
// it in plain words, a bridge file elsewhere is read and analysed, and
// nothing is ever written into the folder.
TEST_F(MainWindowOptionsTest, ADataFolderThatCannotBeWrittenIsToldAtTheStartAndLeftAsItIs) {
    std::ofstream(optionsFile()) << "[Options]\nLanguage=5\nPgmType=1\nDeals=3\n" + kHands;
    std::ofstream(dataFolder() / "Library.INI") << "[Opener]\n1=" << Pattern({{2, "15-17"}}) << "\n";
    fs::permissions(dataFolder(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const test::WritableAgain restore({dataFolder()});
    const auto before = FolderFiles(dataFolder());

    TVMMainUnit& w = open();
    ASSERT_FALSE(w.startFailed());
    const MainTexts& german = w.languageTexts().window;
    ASSERT_NE(german.datafolder, MainTexts{}.datafolder) << "the message is in the options' language";
    EXPECT_EQ(messages.shown, std::vector<std::string>{ReplaceAll(german.datafolder, "%1", dataFolder().string())});
    EXPECT_EQ(w.runOptions()->dealNumberText(), "3");

    messages.shown.clear();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    EXPECT_EQ(messages.shown, std::vector<std::string>{ReplaceAll(german.datafolderrun, "%1", dataFolder().string())});
    EXPECT_FALSE(w.runOptions()->analyzeButton()->isEnabled());

    // A bridge file in a folder that can be written is read and analysed.
    readClubFileThroughTheMenu();
    EXPECT_EQ(w.runOptions()->dealNumberText(), "2");
    EXPECT_TRUE(w.runOptions()->analyzeButton()->isEnabled());
    EXPECT_FALSE(state->Run.ResultsStale) << "the deals were analysed";

    closeWindow();
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    EXPECT_EQ(FolderFiles(dataFolder()), before);
}

// An options file marked read-only in a data folder that can be written:
// every Create Deals and the close would save it. It stays as it is, and
// that is told once, at the first Create Deals, in the file's whole name.
TEST_F(MainWindowOptionsTest, AReadOnlyOptionsFileIsToldOnceASession) {
    std::ofstream(optionsFile()) << "[Options]\nPgmType=1\nDeals=3\n" + kHands;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(optionsFile(), readOnly);
    const test::WritableAgain restore({optionsFile()});
    const std::string bytes = ReadFileBytes(optionsFile());

    TVMMainUnit& w = open();
    ASSERT_FALSE(w.startFailed());
    messages.shown.clear();
    for (int run = 0; run < 2; ++run) {
        QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
        EXPECT_TRUE(state->Run.DealsReady) << run;
    }
    closeWindow();
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"Cannot write file \"" + optionsFile().string() + "\": it is read-only."});
    EXPECT_EQ(ReadFileBytes(optionsFile()), bytes);
    EXPECT_EQ(fs::status(optionsFile()).permissions(), readOnly);
}

// The data folder cannot be written, where the program works on a copy of
// a file it cannot bring up to date where it lies. A deal file made
// elsewhere (its text in UTF-16, or its Game table short of columns) is
// read only through such a copy: the read says what to do and changes
// nothing. A file of an older version of the program on a full disk is
// shown as it holds its deals, with the advice to save them elsewhere and
// read that file; the save writes nothing into the file, which stays byte
// for byte, and the file it makes is read and analysed.
TEST_F(MainWindowOptionsTest, WithoutADataFolderToCopyIntoFilesAreToldWhatToDoAndStayAsTheyWere) {
    std::ofstream(optionsFile()) << "[Options]\nPgmType=1\nDeals=3\n" + kHands;
    open();
    readClubFileThroughTheMenu();
    closeWindow();
    const fs::path club = files.path() / "club.sql";
    const fs::path sixteen = files.path() / "sixteen.sql", lacking = files.path() / "lacking.sql",
                   old = files.path() / "old.sql";
    ASSERT_NO_FATAL_FAILURE(test::CopyInUTF16(club.string(), sixteen.string()));
    {
        SqliteDb raw;
        raw.open(lacking.string(), true);
        raw.exec("CREATE TABLE Game (ID int, Deal COLLATE NOCASE, Dealer COLLATE NOCASE, Vulnerable COLLATE NOCASE, "
                 "PRIMARY KEY (ID))");
        raw.exec(kDataTableStatement);
        raw.exec("ATTACH DATABASE '" + club.string() + "' AS club");
        raw.exec("INSERT INTO Game SELECT ID, Deal, Dealer, Vulnerable FROM club.Game");
    }
    {
        // The club's deals as an older version kept them: no case-free
        // columns, and large enough that no upgrade fits on the disk.
        SqliteDb raw;
        raw.open(old.string(), true);
        std::string columns = "ID int";
        for (int k = tpEvent; k <= tpDDLead; ++k) columns += "," + std::string(kPBNKeyNames[k]);
        raw.exec("CREATE TABLE Game (" + columns + ", PRIMARY KEY (ID))");
        raw.exec(kDataTableStatement);
        raw.exec("ATTACH DATABASE '" + club.string() + "' AS club");
        raw.exec("INSERT INTO Game SELECT * FROM club.Game");
        raw.exec("UPDATE Game SET Site=hex(randomblob(30000))");
    }
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    fs::permissions(dataFolder(), readOnly);
    const test::WritableAgain restore({dataFolder()});
    const auto dataBefore = FolderFiles(dataFolder());

    TVMMainUnit& w = open();
    w.fileCommands().SetDialogs(menuDialogs);
    const QString deals = w.runOptions()->dealNumberText();
    for (const fs::path& file : {sixteen, lacking}) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = ReadFileBytes(file);
        expectReadRefused(menuDialogs, file, FileCommandTexts{}.elsewherenowhere, deals);
        EXPECT_TRUE(ReadFileBytes(file) == bytes) << "the file changed";
    }

    const std::string bytes = ReadFileBytes(old);
    menuDialogs.names = {old.string()};
    messages.shown.clear();
    {
        test::FileSizeLimit full(64 * 1024);
        w.readBridgeFileAction()->trigger();
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string advice = ReplaceAll(FileCommandTexts{}.copynowhere, "%1", dataFolder().string()) + "\n" + old.string();
    EXPECT_NE(messages.shown[0].find(advice), std::string::npos) << messages.shown[0];
    EXPECT_EQ(w.runOptions()->dealNumberText(), "2");
    EXPECT_FALSE(w.runOptions()->analyzeButton()->isEnabled());

    const fs::path saved = files.path() / "saved.sql";
    menuDialogs.saveName = saved.string();
    messages.shown.clear();
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Save deals to bridge file")) a->trigger();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"SQL file written: saved.sql"});
    EXPECT_TRUE(ReadFileBytes(old) == bytes) << "the file changed";

    menuDialogs.names = {saved.string()};
    messages.shown.clear();
    w.readBridgeFileAction()->trigger();
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    ASSERT_TRUE(state->BridgeINI && state->BridgeINI->IsOpenDatabase(saved.string()));
    EXPECT_EQ(w.runOptions()->dealNumberText(), "2");
    EXPECT_TRUE(w.runOptions()->analyzeButton()->isEnabled());
    EXPECT_FALSE(state->Run.ResultsStale) << "the deals were analysed";
    closeWindow();
    EXPECT_EQ(FolderFiles(dataFolder()), dataBefore);
}

// A bridge file that cannot be changed where it lies is worked on in the
// data folder; when that folder cannot be written either, the read says so
// in plain words and the window stays as it was: a PBN file in a folder
// marked read-only, and an SQL file marked read-only.
TEST_F(MainWindowOptionsTest, AFileThatCannotBeChangedWhileTheDataFolderCannotBeWrittenIsToldOf) {
    std::ofstream(optionsFile()) << "[Options]\nPgmType=1\nDeals=3\n" + kHands;
    const fs::path folder = files.path() / "cd";
    fs::create_directories(folder);
    const fs::path pbn = folder / "club.pbn";
    std::ofstream(pbn) << kPlayedBoards;
    // The SQL file is the one a read of the PBN file made beside it.
    NamedFiles dialogs;
    dialogs.names = {pbn.string()};
    open().fileCommands().SetDialogs(dialogs);
    window->readBridgeFileAction()->trigger();
    closeWindow();
    const fs::path sql = files.path() / "club.sql";
    fs::rename(folder / "club.sql", sql);
    messages.shown.clear();
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    fs::permissions(sql, fs::perms::owner_read);
    fs::permissions(folder, readOnly);
    fs::permissions(dataFolder(), readOnly);
    const test::WritableAgain restore({dataFolder(), folder, sql});
    const auto before = FolderFiles(files.path());
    const auto folderBefore = FolderFiles(folder);

    TVMMainUnit& w = open();
    const std::string caption = w.runOptions()->filterLabel()->text().toStdString();
    const QString deals = w.runOptions()->dealNumberText();
    w.fileCommands().SetDialogs(dialogs);
    for (const fs::path& file : {pbn, sql}) {
        SCOPED_TRACE(file.filename().string());
        expectReadRefused(dialogs, file, FileCommandTexts{}.nowhere, deals);
        EXPECT_EQ(w.runOptions()->filterLabel()->text().toStdString(), caption);
    }
    closeWindow();
    EXPECT_EQ(FolderFiles(files.path()), before);
    EXPECT_EQ(FolderFiles(folder), folderBefore);
}

// A data folder that cannot be made (a file has its name): the start says
// so with what still works, Create Deals says why it does not, a bridge
// file elsewhere is read and analysed, and the file in the folder's place
// is left as it was.
TEST_F(MainWindowOptionsTest, ADataFolderThatCannotBeMadeIsToldAtTheStartAndTheRestWorks) {
    fs::remove(dataFolder());
    std::ofstream(dataFolder()) << "not a folder";
    TVMMainUnit& w = open();
    ASSERT_FALSE(w.startFailed());
    const MainTexts texts;
    ASSERT_EQ(messages.shown.size(), 1u) << ::testing::PrintToString(messages.shown);
    EXPECT_TRUE(messages.shown[0].starts_with(ReplaceAll(texts.datafolder, "%1", dataFolder().string()) + "\n"))
        << messages.shown[0];

    messages.shown.clear();
    w.tabControl()->setCurrentIndex(TVMMainUnit::BiddingDecisions);
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    EXPECT_EQ(messages.shown, std::vector<std::string>{ReplaceAll(texts.datafolderrun, "%1", dataFolder().string())});

    readClubFileThroughTheMenu();
    EXPECT_EQ(w.runOptions()->dealNumberText(), "2");
    EXPECT_TRUE(w.runOptions()->analyzeButton()->isEnabled());

    closeWindow();
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    EXPECT_EQ(ReadFileBytes(dataFolder()), "not a folder");
}

// An options file that holds no options (a binary file under its name) is
// kept beside it under a name of its own, and the start says so; the
// program starts with its default options and saves them as usual.
TEST_F(MainWindowOptionsTest, AnOptionsFileThatCannotBeReadIsKeptBesideAndToldOf) {
    const std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0[Options]", 29);
    std::ofstream(optionsFile(), std::ios::binary) << bytes;
    TVMMainUnit& w = open();
    const fs::path kept = dataFolder() / "Vellomar Options (unreadable).INI";
    EXPECT_EQ(messages.shown, std::vector<std::string>{"The options file " + optionsFile().string() +
                                                       " cannot be read: it holds no options of Vellomar. It is "
                                                       "kept as " + kept.string() +
                                                       ", and Vellomar starts with its default options."});
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_EQ(ReadFileBytes(kept), bytes);
    EXPECT_EQ(w.tabControl()->currentIndex(), TVMMainUnit::OpeningLeads);
    EXPECT_EQ(w.runOptions()->dealNumberText(), "10");
    closeWindow();
    EXPECT_EQ(ReadFileBytes(kept), bytes);
    EXPECT_TRUE(tMyINIFile(optionsFile()).SectionExists("Options"));

    // The options saved read back at the next start without a word, and
    // the kept file stays the only copy.
    messages.shown.clear();
    open();
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    closeWindow();
    EXPECT_FALSE(fs::exists(dataFolder() / "Vellomar Options (unreadable 2).INI"));
}

// An options file saved as "Unicode" by a Windows editor is UTF-16: it is
// read as its text, and written back in UTF-8.
TEST_F(MainWindowOptionsTest, AnOptionsFileInUTF16IsRead) {
    const std::u16string text = u"[Options]\r\nLanguage=5\r\nPgmType=1\r\nDeals=7\r\nVul=3\r\n[North]\r\n1=" +
                                QString::fromStdString(Pattern({{2, "15-17"}})).toStdU16String() +
                                u"\r\nCnvt=Zo\u00eb\r\n";
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    std::ofstream(optionsFile(), std::ios::binary) << bytes;
    TVMMainUnit& w = open();
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    EXPECT_TRUE(w.languageItem(3)->isChecked()) << "German";
    EXPECT_EQ(w.tabControl()->currentIndex(), TVMMainUnit::BiddingDecisions);
    EXPECT_EQ(w.runOptions()->dealNumberText(), "7");
    EXPECT_EQ(w.runOptions()->vul(), 3);
    EXPECT_EQ(NorthShown(w), "Zo\u00eb");
    closeWindow();
    const std::string saved = ReadFileBytes(optionsFile());
    EXPECT_TRUE(IsValidUTF8(saved));
    EXPECT_NE(saved.find("Cnvt=Zo\u00eb\n"), std::string::npos);
    EXPECT_EQ(tMyINIFile(optionsFile()).ReadInteger("Options", "Deals", 0), 7);
}

// An options file that begins with a blank line and then bytes that would
// be a UTF-16 mark at its start (FF FE): every setting comes back at each
// start, however often the program saves it.
TEST_F(MainWindowOptionsTest, AnOptionsFileWithStrayBytesAfterABlankLineKeepsItsSettingsOverSaves) {
    std::ofstream(optionsFile(), std::ios::binary)
        << "\n\xFF\xFE\n[Options]\nLanguage=5\nPgmType=1\nDeals=7\nVul=3\n" + kHands;
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        TVMMainUnit& w = open();
        for (const auto& m : messages.shown) ADD_FAILURE() << m;
        EXPECT_TRUE(w.languageItem(3)->isChecked()) << "German";
        EXPECT_EQ(w.tabControl()->currentIndex(), TVMMainUnit::BiddingDecisions);
        EXPECT_EQ(w.runOptions()->dealNumberText(), "7");
        EXPECT_EQ(w.runOptions()->vul(), 3);
        EXPECT_EQ(state->Hands[North].DefinitionName, "Opener");
        EXPECT_EQ(SouthShown(w), "AKQ/JT9/8765/432/");
        closeWindow();
    }
}

// Values the window cannot show are named, and the setting they stand for
// is kept: a language the Language menu does not offer (the window would
// stay English while the file kept it), and a number of deals below one.
TEST_F(MainWindowOptionsTest, ALanguageTheMenuDoesNotOfferAndTooFewDealsAreNamedAndTheSettingsKept) {
    const std::string languages = "one of 0, 4, 5, 7, 9, 16, the languages the Language menu offers";
    for (const char* language : {"1", "24"}) {
        SCOPED_TRACE(language);
        std::ofstream(optionsFile()) << std::string("[Options]\nLanguage=") + language + "\nDeals=0\n" + kHands;
        TVMMainUnit& w = open();
        ASSERT_EQ(messages.shown.size(), 1u) << ::testing::PrintToString(messages.shown);
        EXPECT_EQ(messages.shown[0], "These values of the options file " + optionsFile().string() +
                                         " cannot be used; the default is taken for each:\n[Options] Language = " +
                                         language + ": accepted is " + languages +
                                         "\n[Options] Deals = 0: accepted is a whole number of at least 1");
        EXPECT_TRUE(w.languageItem(2)->isChecked()) << "English";
        EXPECT_EQ(w.runOptions()->dealNumberText(), "10");
        closeWindow();
        EXPECT_EQ(Section(optionsFile(), "Options")["Language"], "0");
        messages.shown.clear();
        open();
        for (const auto& m : messages.shown) ADD_FAILURE() << m;
        closeWindow();
    }

    // A project's: the window keeps what it shows, in German.
    std::ofstream(optionsFile()) << "[Options]\nLanguage=5\nDeals=6\n" + kHands;
    TVMMainUnit& w = open();
    const fs::path project = files.path() / "Odd.ini";
    std::ofstream(project) << "[Options]\nLanguage=24\nDeals=-5\nVul=2\n" + kHands;
    NamedFiles dialogs;
    dialogs.names = {project.string()};
    w.fileCommands().SetDialogs(dialogs);
    messages.shown.clear();
    w.projectReadAction()->trigger();
    ASSERT_EQ(messages.shown.size(), 1u) << ::testing::PrintToString(messages.shown);
    const OptionsReportTexts& german = w.languageTexts().window.optionsReport;
    ASSERT_NE(german.atLeast, OptionsReportTexts{}.atLeast) << "the message is in the window's language";
    const auto line = [&german](const char* key, const char* value, const std::string& accepted) {
        std::string text = german.badValue;
        for (const auto& [mark, part] : {std::pair<const char*, std::string>{"%1", "Options"}, {"%2", key},
                                         {"%3", value}, {"%4", accepted}})
            text = ReplaceAll(text, mark, part);
        return text;
    };
    for (const std::string& named : {line("Language", "24", ReplaceAll(german.language, "%1", "0, 4, 5, 7, 9, 16")),
                                     line("Deals", "-5", ReplaceAll(german.atLeast, "%1", "1"))})
        EXPECT_NE(messages.shown[0].find("\n" + named), std::string::npos) << named << "\n" << messages.shown[0];
    EXPECT_TRUE(w.languageItem(3)->isChecked()) << "German";
    EXPECT_EQ(w.runOptions()->dealNumberText(), "6");
    EXPECT_EQ(w.runOptions()->vul(), 2);
    closeWindow();
    EXPECT_EQ(Section(optionsFile(), "Options")["Language"], "5");
    EXPECT_EQ(Section(optionsFile(), "Options")["Deals"], "6");
}

// A project file the user may not replace is refused before anything is
// asked, and stays as it was.
TEST_F(MainWindowOptionsTest, SavingOverAProjectFileMarkedReadOnlyIsRefusedBeforeAnythingIsAsked) {
    TVMMainUnit& w = open();
    const fs::path project = files.path() / "Kept.ini";
    std::ofstream(project) << "[Options]\nProject=Kept\n";
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(project, readOnly);
    NamedFiles dialogs;
    dialogs.saveName = project.string();
    w.fileCommands().SetDialogs(dialogs);
    messages.shown.clear();
    messages.answers = {true};
    w.Save4Click();
    EXPECT_TRUE(messages.asked.empty()) << messages.asked.front();
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"Cannot write file \"" + project.string() + "\": it is read-only."});
    EXPECT_EQ(w.windowTitle().toStdString().find("Kept"), std::string::npos);
    closeWindow();
    EXPECT_EQ(ReadFileBytes(project), "[Options]\nProject=Kept\n");
    EXPECT_EQ(fs::status(project).permissions(), readOnly);
}

TEST_F(MainWindowOptionsTest, TheAnalysisKeepsTheContractsAFileDealWasPlayedIn) {
    std::ofstream(optionsFile()) << "[Contracts]\nABox=3NN\nBBox=6NN\n[Options]\nPgmType=1\n";
    TVMMainUnit& w = open();
    const fs::path file = files.path() / "club.pbn";
    std::ofstream(file) << kPlayedBoards;
    messages.shown.clear();
    ASSERT_TRUE(w.fileCommands().ReadBridgeFile(file.string()));
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    ASSERT_FALSE(state->Run.ResultsStale) << "the deals were analysed";
    const std::vector<std::vector<std::string>> played{{"E", "4H", "8"}, {"S", "3NT", "10"}};
    EXPECT_EQ(gameColumns("Declarer, Contract, Result"), played);
    std::string result;
    ASSERT_TRUE(state->BridgeINI->ReadDataValue("1", "_Result", result, ""));
    EXPECT_NE(result.find("B Contract | N | " + GameContractText(MakeContractCode(6, NT, 0), true)), std::string::npos)
        << result;
    for (auto page : {BiddingPages::CompareBids, BiddingPages::Invite, BiddingPages::Accept, BiddingPages::MadeExactly})
        w.biddingPages()->tab()->setCurrentIndex(page);
    EXPECT_EQ(gameColumns("Declarer, Contract, Result"), played);

    NamedFiles dialogs;
    dialogs.saveName = (files.path() / "saved.pbn").string();
    w.fileCommands().SetDialogs(dialogs);
    w.fileCommands().SaveBridgeFileClick();
    const std::string saved = ReadFileBytes(files.path() / "saved.pbn");
    for (const char* tag : {"[Declarer \"E\"]", "[Contract \"4H\"]", "[Result \"8\"]", "[Declarer \"S\"]",
                            "[Contract \"3NT\"]", "[Result \"10\"]"})
        EXPECT_NE(saved.find(tag), std::string::npos) << tag;
    EXPECT_EQ(saved.find("[Declarer \"North\"]"), std::string::npos);
}

// A file read while the opening leads are shown is analysed under Bidding
// Decisions, as the line that names the file says; South is shown as the
// file's deals have him: the cards a lead run of this program dealt him, or
// no fixed cards for deals from elsewhere.
TEST_F(MainWindowOptionsTest, AFileReadUnderOpeningLeadsSaysWhereItIsAnalysedAndShowsSouthAsItsDealsHaveHim) {
    std::ofstream(optionsFile()) << "[Contracts]\nLead=3NE\n[Options]\nPgmType=0\nDeals=3\n" + kHands;
    TVMMainUnit& w = open();
    ASSERT_FALSE(w.startFailed());
    EXPECT_EQ(SouthShown(w), "AKQ/JT9/8765/432/");
    messages.shown.clear();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    NamedFiles dialogs;
    dialogs.saveName = (files.path() / "leads.pbn").string();
    w.fileCommands().SetDialogs(dialogs);
    w.fileCommands().SaveBridgeFileClick();
    ASSERT_TRUE(fs::exists(files.path() / "leads.pbn"));
    // South is given other cards before the file is read again.
    state->Conditions[South].UseCardsText = {"AKQ2", "5432", "AK", "QJT"};
    w.ShowHandSummaries();
    ASSERT_EQ(SouthShown(w), "QJT/AK/5432/AKQ2/");
    messages.shown.clear();

    dialogs.names = {(files.path() / "leads.pbn").string()};
    w.readBridgeFileAction()->trigger();
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    EXPECT_EQ(w.tabControl()->currentIndex(), TVMMainUnit::BiddingDecisions);
    EXPECT_TRUE(w.runOptions()->filterLabel()->isVisible());
    EXPECT_EQ(w.runOptions()->filterLabel()->text().toStdString(),
              "3 deals read from leads.pbn, analysed under Bidding Decisions");
    EXPECT_EQ(SouthShown(w), "AKQ/JT9/8765/432/");

    // Deals from elsewhere hold no fixed cards of South's.
    w.tabControl()->setCurrentIndex(TVMMainUnit::OpeningLeads);
    EXPECT_EQ(SouthShown(w), "AKQ/JT9/8765/432/");
    const fs::path club = files.path() / "club.pbn";
    std::ofstream(club) << kPlayedBoards;
    messages.shown.clear();
    dialogs.names = {club.string()};
    w.readBridgeFileAction()->trigger();
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    EXPECT_EQ(w.tabControl()->currentIndex(), TVMMainUnit::BiddingDecisions);
    EXPECT_EQ(w.runOptions()->filterLabel()->text().toStdString(),
              "2 deals read from club.pbn, analysed under Bidding Decisions");
    EXPECT_EQ(SouthShown(w), "Totally Random");

    // Read again under Bidding Decisions: the line names the file only.
    dialogs.names = {club.string()};
    w.readBridgeFileAction()->trigger();
    EXPECT_EQ(w.runOptions()->filterLabel()->text().toStdString(), "2 deals read from club.pbn");
}

// The scores of contract A in the deals' "_Result" values: those of the deals
// with tables, and how many have none.
struct AScores {
    std::int64_t sum = 0, withTable = 0, without = 0;
};
AScores ScoresOfA(TBridgeINI& db) {
    AScores a;
    const std::regex part(R"(A Contract \| . \| [^|]+ \| (\?|\d+) \| NS (-?\d+|\?))");
    SqlStatement st(db.Connection(), "SELECT Value FROM Data WHERE Key='_Result'");
    while (st.step()) {
        std::smatch m;
        const std::string value = st.columnText(0);
        if (!std::regex_search(value, m, part)) continue;
        if (m[1] == "?") {
            ++a.without;
            continue;
        }
        ++a.withTable;
        a.sum += std::stoll(m[2]);
    }
    return a;
}

TEST_F(MainWindowOptionsTest, DealsWithoutATableAreLeftOutOfEveryFigure) {
    std::ofstream(optionsFile()) << "[Contracts]\nABox=3NN\nBBox=4SN\n[Options]\nPgmType=1\nTableData=3\n";
    // A bridge file of 45 deals; the solver refused 19 of them.
    const fs::path file = files.path() / "club.sql";
    {
        test::RecordingMessages quiet;
        SeatHands hands = MakeSeatHands();
        TBridgeINI db(file.string(), true, quiet, hands);
        ASSERT_TRUE(db.IsOpen());
        std::mt19937 rng(45);
        std::vector<std::string> texts;
        for (int i = 0; i < 45; ++i) {
            SolverDealBuffer buffer{};
            texts.emplace_back();
            DealToPBNBuffer(test::RandomDeal(rng), texts.back(), buffer);
        }
        std::vector<const char*> deals;
        for (const std::string& t : texts) deals.push_back(t.c_str());
        ASSERT_NO_FATAL_FAILURE(test::WriteDeals(db, quiet, deals));
        for (int id = 27; id <= 45; ++id) {
            ASSERT_TRUE(db.UpdateGameColumn(std::to_string(id), "OptimumResultTable", "?"));
            ASSERT_TRUE(db.StoreDataValue(std::to_string(id), "_DDError", "Deal error"));
        }
        ASSERT_TRUE(db.Commit());
    }
    TVMMainUnit& w = open();
    messages.shown.clear();
    ASSERT_TRUE(w.fileCommands().ReadBridgeFile(file.string()));
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    ASSERT_EQ(state->Run.DealCount, 45);
    const AScores a = ScoresOfA(*state->BridgeINI);
    ASSERT_EQ(a.withTable, 26);
    ASSERT_EQ(a.without, 19);
    BiddingPages* pages = w.biddingPages();
    EXPECT_TRUE(pages->leftOutLabel()->isVisible());
    EXPECT_EQ(pages->leftOutLabel()->text(), "19 of 45 deals have no double-dummy results and are left out");

    // Every deal counted takes at least no tricks.
    pages->tab()->setCurrentIndex(BiddingPages::MadeAtLeast);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(pages->grid(BiddingPages::MadeAtLeast)->Cells(c, 1), "100.00%") << c;
    pages->tab()->setCurrentIndex(BiddingPages::CompareBids);
    EXPECT_EQ(pages->grid(BiddingPages::CompareBids)->Cells(2, 1).trimmed().toStdString(),
              FormatFixed(static_cast<double>(a.sum) / 26.0, 0));
    pages->tab()->setCurrentIndex(BiddingPages::Invite);
    EXPECT_EQ(pages->grid(BiddingPages::Invite)->Cells(1, 1), "26");
    EXPECT_EQ(pages->grid(BiddingPages::Invite)->Cells(1, 2), "26");
    // "Total deals": the lowest threshold takes in every deal counted.
    pages->tab()->setCurrentIndex(BiddingPages::Accept);
    TBridgeGrid* accept = pages->grid(BiddingPages::Accept);
    ASSERT_GT(accept->RowCount(), 1);
    EXPECT_EQ(accept->Cells(accept->ColCount() - 1, 1), "26");
    EXPECT_EQ(accept->Cells(1, 1), "26");
    // A row for every whole value of North's range, the highest included.
    SqlStatement range(state->BridgeINI->Connection(),
                       "SELECT MIN(PTs), MAX(PTs) FROM InvTable INNER JOIN Game ON ID = IDNo WHERE " +
                           std::string(kHasDDTableSQL));
    ASSERT_TRUE(range.step());
    QStringList labels;
    for (int r = 1; r < accept->RowCount(); ++r) labels << accept->Cells(0, r);
    const double low = ParseFloat(range.columnText(0)).value_or(0), high = ParseFloat(range.columnText(1)).value_or(0);
    for (int v = static_cast<int>(low); v <= static_cast<int>(high); ++v)
        EXPECT_TRUE(labels.contains(QString::number(v) + " +")) << v << " " << labels.join('|').toStdString();
}

// A hand with far more patterns than it keeps: the start tells it in one
// message, whatever the number; so does a project file.
TEST_F(MainWindowOptionsTest, ManyPatternsOfOneHandGiveOneMessage) {
    for (int patterns : {60, 10000}) {
        SCOPED_TRACE(patterns);
        std::string text = "[North]\n";
        for (int i = 1; i <= patterns; ++i) text += std::to_string(i) + "=" + Pattern({{2, "12-14"}}) + "\n";
        text += "Cnvt=Many\n";
        std::ofstream(optionsFile()) << text;
        messages.shown.clear();
        TVMMainUnit& w = open();
        ASSERT_FALSE(w.startFailed());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].find("at most 50 patterns"), std::string::npos) << messages.shown[0];

        const fs::path project = files.path() / "Many.ini";
        std::ofstream(project) << text;
        NamedFiles dialogs;
        dialogs.names = {project.string()};
        w.fileCommands().SetDialogs(dialogs);
        messages.shown.clear();
        ASSERT_TRUE(w.fileCommands().Read4Click());
        EXPECT_EQ(messages.shown.size(), 1u);
        closeWindow();
    }
}

TEST_F(MainWindowOptionsTest, TheDealCountTypedJustBeforeCreateDealsIsCheckedAndTaken) {
    std::ofstream(optionsFile()) << "[Options]\nPgmType=1\nDeals=3\n" + kHands;
    TVMMainUnit& w = open();
    QLineEdit* deals = w.runOptions()->dealNumber();
    auto typeAndCreate = [&](const char* typed) {
        messages.shown.clear();
        deals->setFocus();
        deals->selectAll();
        QTest::keyClicks(deals, typed);
        QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    };
    typeAndCreate("7");
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
    ASSERT_TRUE(state->BridgeINI);
    EXPECT_EQ(state->BridgeINI->TableRowCount("Game"), 7);
    EXPECT_EQ(state->Run.NumDeals, 7);
    // The options the run saved at its start hold the count it dealt.
    EXPECT_EQ(tMyINIFile(optionsFile()).ReadInteger("Options", "Deals", -1), 7);

    typeAndCreate("0");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Must be at least 1 deal"});
    EXPECT_EQ(state->BridgeINI->TableRowCount("Game"), 7);

    // As while a bridge file's deals are being analysed: no more than it has.
    state->Run.FromFile = true;
    typeAndCreate("10");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.front(), "Must be <= number of deals in PBN file.... 10");
    EXPECT_EQ(state->Run.NumDeals, 7);
    EXPECT_EQ(deals->text(), "7");
    EXPECT_EQ(state->BridgeINI->TableRowCount("Game"), 7);
    state->Run.FromFile = false;
}

// A number typed counts at once, without Enter or Tab: what the box shows is
// what a project file and the options keep.
TEST_F(MainWindowOptionsTest, TheDealCountTypedIsKeptBySaveAndByClosing) {
    std::ofstream(optionsFile()) << "[Options]\nPgmType=1\nDeals=3\n" + kHands;
    TVMMainUnit& w = open();
    QLineEdit* deals = w.runOptions()->dealNumber();
    auto type = [&](const char* typed) {
        deals->setFocus();
        deals->selectAll();
        QTest::keyClicks(deals, typed);
    };
    type("777");
    EXPECT_EQ(state->Run.NumDeals, 777);
    NamedFiles dialogs;
    dialogs.saveName = (files.path() / "Typed.ini").string();
    w.fileCommands().SetDialogs(dialogs);
    ASSERT_TRUE(w.fileCommands().Save4Click());
    EXPECT_EQ(tMyINIFile(files.path() / "Typed.ini").ReadInteger("Options", "Deals", -1), 777);
    EXPECT_EQ(deals->text(), "777");

    type("52");
    closeWindow();
    EXPECT_EQ(tMyINIFile(optionsFile()).ReadInteger("Options", "Deals", -1), 52);
    // ... and the next start shows it.
    TVMMainUnit& again = open();
    EXPECT_EQ(again.runOptions()->dealNumberText(), "52");
}

}  // namespace
}  // namespace vm
