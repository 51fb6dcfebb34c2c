#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>

#include "app/logic/AppState.h"
#include "app/BiddingPages.h"
#include "app/logic/FileCommands.h"
#include "app/InviteController.h"
#include "app/logic/InviteAnalysis.h"
#include "app/logic/CSVExport.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "engine/FileUtils.h"
#include "engine/Patterns.h"
#include "storage/SqliteDb.h"
#include "support/GridWidths.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "support/reference/PerDealReference.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

class GivenName : public CSVFileChooser {
public:
    std::optional<std::string> name;
    int asked = 0;
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&) override {
        ++asked;
        return name;
    }
};

std::vector<std::string> FileLines(const std::filesystem::path& file) {
    const std::string text = ReadFileBytes(file);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(text.substr(start, p - start));
    return lines;
}

// The fields of a line whose quoted fields hold no line break.
std::vector<std::string> Fields(const std::string& line, char separator) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == separator && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

class MainWindowCSVTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
    }
    TVMMainUnit& open(const std::string& options) {
        std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI") << options;
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->setCSVFileChooser(&chooser);
        window->show();
        return *window;
    }
    QAction* menuItem(const QString& text) {
        for (QAction* a : window->menuBar()->actions())
            if (a->menu())
                for (QAction* item : a->menu()->actions())
                    if (item->text() == text) return item;
        return nullptr;
    }
    void run(TVMMainUnit& w) {
        messages.shown.clear();
        QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
        for (const std::string& m : messages.shown) ADD_FAILURE() << m;
        messages.shown.clear();
    }

    test::TempDir data;
    test::TempDir out;
    test::RecordingMessages messages;
    GivenName chooser;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

TEST_F(MainWindowCSVTest, LeadDealsDescribeTheRunNotTheControlsChangedSince) {
    TVMMainUnit& w = open("[Options]\nPgmType=0\nDeals=20\nVul=2\n");
    QAction* item = menuItem("Save deals to CSV");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    w.showContract(LeadContractBox, ContractChoice{4, spade, East, 0});
    state->Conditions[South].UsesPatterns = false;
    state->Conditions[South].UseCardsText = {"AKQ", "JT9", "8765", "432"};
    w.ShowHandSummaries();
    run(w);
    ASSERT_EQ(state->Run.DealCount, 20);
    EXPECT_TRUE(item->isEnabled());
    // The user changes the controls after the run.
    w.showContract(LeadContractBox, ContractChoice{2, heart, East, 0});
    w.runOptions()->setVul(0);

    chooser.name = (out / "leads.csv").string();
    item->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "CSV file written: " + *chooser.name);
    EXPECT_EQ(state->Opts.LastFolder, out.path().string());

    const std::vector<std::string> lines = FileLines(*chooser.name);
    ASSERT_EQ(lines.size(), 21u);
    const char sep = state->CSVSeparator[0];
    EXPECT_EQ(lines[0], LeadDealsHeader(state->CSVSeparator));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = Fields(lines[i], sep);
        ASSERT_EQ(f.size(), 21u) << lines[i];
        EXPECT_EQ(f[0], std::to_string(i));
        EXPECT_EQ(f[1].rfind("N:", 0), 0u);
        EXPECT_EQ(f[1].size(), 69u) << f[1];  // 52 cards, 4 x 3 dots, 3 blanks, "N:"
        EXPECT_EQ(f[2], "1~1~0~1");
        EXPECT_EQ(f[3], "E-W");
        EXPECT_EQ(f[18], "4S_E");
        EXPECT_EQ(f[20].rfind("NS_", 0), 0u);
    }
}

TEST_F(MainWindowCSVTest, LeadGridAsShownWithVellomarAfterItsTitles) {
    TVMMainUnit& w = open("[Options]\nPgmType=0\nDeals=20\n");
    w.showContract(LeadContractBox, ContractChoice{3, NT, East, 0});
    state->Conditions[South].UsesPatterns = false;
    state->Conditions[South].UseCardsText = {"AKQ", "JT9", "8765", "432"};
    w.ShowHandSummaries();
    run(w);
    chooser.name = (out / "grid.csv").string();
    // A stop asked for before the command is not for it: the file is
    // written and confirmed.
    state->Run.CancelRequested = true;
    menuItem("Save output to CSV file")->trigger();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"CSV file written: " + *chooser.name});
    const std::vector<std::string> lines = FileLines(*chooser.name);
    ASSERT_GE(lines.size(), 5u);
    const std::string& s = state->CSVSeparator;
    EXPECT_EQ(lines[0].substr(lines[0].size() - s.size() - 8), s + "Vellomar");
    int leadsWithSymbols = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].substr(lines[i].size() - s.size()), s);
        for (const char* symbol : kSuitSymbols) leadsWithSymbols += lines[i].find(symbol) != std::string::npos;
        EXPECT_EQ(lines[i].find('!'), std::string::npos);
    }
    EXPECT_EQ(leadsWithSymbols, 4);  // A of clubs, J of diamonds, 8 of hearts, 4 of spades
}

TEST_F(MainWindowCSVTest, BiddingOutputStepsThroughThePagesAndPutsThemBack) {
    TVMMainUnit& w = open("[Options]\nPgmType=1\nDeals=20\nVul=1\n");
    // North holds every spade, so that the declarers' tables differ on any
    // deals: in spades North makes 13 tricks and East none.
    state->Conditions[North].UsesPatterns = false;
    state->Conditions[North].UseCardsText = {"", "", "", "AKQJT98765432"};
    w.ShowHandSummaries();
    run(w);
    ASSERT_EQ(state->Run.DealCount, 20);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    messages.shown.clear();
    BiddingPages& pages = *w.biddingPages();
    pages.tab()->setCurrentIndex(BiddingPages::CompareBids);
    pages.setDeclarer(BiddingPages::MadeExactly, South);
    pages.setDeclarer(BiddingPages::MadeAtLeast, East);

    chooser.name = (out / "out.csv").string();
    menuItem("Save output to CSV file")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(pages.tab()->currentIndex(), BiddingPages::CompareBids);
    EXPECT_EQ(pages.declarer(BiddingPages::MadeExactly), South);
    EXPECT_EQ(pages.declarer(BiddingPages::MadeAtLeast), East);

    const std::vector<std::string> lines = FileLines(*chooser.name);
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Deals,20");
    EXPECT_EQ(lines[1], "Vul,N-S");
    const std::string& s = state->CSVSeparator;
    std::vector<std::string> openers;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == "*****") openers.push_back(lines[i + 1]);
    ASSERT_EQ(openers.size(), 11u);
    const char* seats[] = {"North", "East", "South", "West"};
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(openers[static_cast<std::size_t>(d)], "0" + s + "Made exactly" + s + seats[d]);
        EXPECT_EQ(openers[static_cast<std::size_t>(d) + 4], "1" + s + "Made at least" + s + seats[d]);
    }
    EXPECT_NE(openers[8].find("Bidding - - Ave. Score"), std::string::npos);
    EXPECT_EQ(openers[9].substr(openers[9].size() - 6), "Invite");
    EXPECT_EQ(openers[10].substr(openers[10].size() - 4), "Slam");
    // Each section is filled for its own declarer: North's and East's
    // made-exactly tables differ.
    const auto section = [&](const std::string& opener) {
        const auto start = std::find(lines.begin(), lines.end(), opener);
        if (start == lines.end()) return std::vector<std::string>{};
        return std::vector<std::string>(start + 1, std::find(start, lines.end(), std::string("*****")));
    };
    const std::vector<std::string> north = section("0" + s + "Made exactly" + s + "North");
    const std::vector<std::string> east = section("0" + s + "Made exactly" + s + "East");
    ASSERT_EQ(north.size(), 15u);  // titles and the rows of 0 to 13 tricks
    ASSERT_EQ(east.size(), 15u);
    EXPECT_NE(north, east);
}

// The save fills every declarer's trick tables and fits their columns on
// the way; the pages it leaves are as wide as each cell's text measured on
// its own, and as wide as the user's own steps to them make them.
TEST_F(MainWindowCSVTest, TheTrickPagesAfterASaveAreAsWideAsTheirTexts) {
    TVMMainUnit& w = open("[Options]\nPgmType=1\nDeals=30\nVul=1\n");
    run(w);
    ASSERT_EQ(state->Run.DealCount, 30);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    messages.shown.clear();
    BiddingPages& pages = *w.biddingPages();
    const auto shownWidths = [](const TBridgeGrid& grid) {
        std::vector<int> widths;
        for (int c = 0; c < grid.ColCount(); ++c) widths.push_back(grid.columnWidth(c));
        return widths;
    };
    // The user looks at East's "Made at least".
    pages.tab()->setCurrentIndex(BiddingPages::MadeAtLeast);
    const QList<QRadioButton*> seats = pages.findChild<QFrame*>("DeclarerGroupTot")->findChildren<QRadioButton*>();
    ASSERT_EQ(seats.size(), 4);
    QTest::mouseClick(seats[East], Qt::LeftButton);
    ASSERT_EQ(pages.declarer(BiddingPages::MadeAtLeast), East);
    TBridgeGrid& atLeast = *pages.grid(BiddingPages::MadeAtLeast);
    const std::vector<int> before = shownWidths(atLeast);
    const QString banner = pages.banner(BiddingPages::MadeAtLeast)->text();
    EXPECT_EQ(test::FittedWidths(atLeast), test::MeasureEveryCell(atLeast));

    chooser.name = (out / "out.csv").string();
    menuItem("Save output to CSV file")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    ASSERT_EQ(pages.tab()->currentIndex(), BiddingPages::MadeAtLeast);
    EXPECT_EQ(test::FittedWidths(atLeast), test::MeasureEveryCell(atLeast));
    EXPECT_EQ(shownWidths(atLeast), before);
    EXPECT_EQ(pages.banner(BiddingPages::MadeAtLeast)->text(), banner);
    // "Made exactly" as the save left it, and as the user's step to it fills it.
    TBridgeGrid& exactly = *pages.grid(BiddingPages::MadeExactly);
    EXPECT_EQ(test::FittedWidths(exactly), test::MeasureEveryCell(exactly));
    const std::vector<int> leftBySave = shownWidths(exactly);
    pages.tab()->setCurrentIndex(BiddingPages::MadeExactly);
    EXPECT_EQ(test::FittedWidths(exactly), test::MeasureEveryCell(exactly));
    EXPECT_EQ(shownWidths(exactly), leftBySave);
}

TEST_F(MainWindowCSVTest, BiddingOutputWritesPagesComputedFromTheSameDealsAsShown) {
    TVMMainUnit& w = open("[Options]\nPgmType=1\nDeals=12\nVul=0\n");
    run(w);
    ASSERT_EQ(state->Run.DealCount, 12);
    const auto analyze = [&] {
        QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
        for (const std::string& m : messages.shown) ADD_FAILURE() << m;
        messages.shown.clear();
    };
    const auto save = [&](const std::string& name) {
        chooser.name = (out / name).string();
        menuItem("Save output to CSV file")->trigger();
        EXPECT_EQ(messages.shown.size(), 1u);
        messages.shown.clear();
        return FileLines(*chooser.name);
    };
    analyze();
    const std::vector<std::string> first = save("first.csv");
    const std::string game = "SELECT ID, Declarer, Contract, Result, Score FROM Game ORDER BY ID";
    const auto gameRows = [&] {
        std::vector<std::string> rows;
        SqlStatement st(state->BridgeINI->Connection(), game);
        while (st.step()) rows.push_back(st.columnText(0) + st.columnText(1) + st.columnText(2) + st.columnText(3) +
                                          st.columnText(4));
        return rows;
    };
    const std::vector<std::string> firstGame = gameRows();
    // Behind the program's back every deal now makes 13 tricks everywhere: a
    // second save that went over the deals again would show it.
    state->BridgeINI->Connection().exec("UPDATE Game SET OptimumResultTable = 'DDDDDDDDDDDDDDDDDDDD'");
    ASSERT_TRUE(state->BridgeINI->Commit());
    EXPECT_EQ(save("second.csv"), first);
    EXPECT_EQ(gameRows(), firstGame);
    // "Analyze" counts the deals again: the next save shows the new tables.
    analyze();
    EXPECT_NE(save("third.csv"), first);
}

// Six deals where North holds every spade, analysed with the contracts A and
// B and saved from the "Compare Bids" page after an Esc pressed long before
// (no request to stop the export): the fields of each deal row.
class SpadeDealsTest : public MainWindowCSVTest {
protected:
    void exportDeals(ContractChoice a, ContractChoice b) {
        TVMMainUnit& w = open("[Options]\nPgmType=1\nDeals=6\nVul=0\n");
        state->Conditions[North].UsesPatterns = false;
        state->Conditions[North].UseCardsText = {"", "", "", "AKQJT98765432"};
        w.ShowHandSummaries();
        w.showContract(AContractBox, a);
        w.showContract(BContractBox, b);
        run(w);
        ASSERT_EQ(state->Run.DealCount, 6);
        QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
        for (const std::string& m : messages.shown) ADD_FAILURE() << m;
        messages.shown.clear();
        BiddingPages& pages = *w.biddingPages();
        pages.tab()->setCurrentIndex(BiddingPages::CompareBids);
        state->Run.EscPressed = true;

        chooser.name = (out / "deals.csv").string();
        menuItem("Save deals to CSV")->trigger();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0], "CSV file written: " + *chooser.name);
        EXPECT_EQ(pages.tab()->currentIndex(), BiddingPages::CompareBids);

        const std::vector<std::string> lines = FileLines(*chooser.name);
        ASSERT_EQ(lines.size(), 9u);
        const std::string& s = state->CSVSeparator;
        EXPECT_EQ(lines[0], BiddingDealsHeader(s));
        // Every deal has its table.
        EXPECT_EQ(lines[7], "Deals with double-dummy results" + s + "6");
        EXPECT_EQ(lines[8], "Deals left out (no double-dummy results)" + s + "0");
        for (std::size_t i = 1; i < 7; ++i) {
            rows.push_back(Fields(lines[i], s[0]));
            ASSERT_EQ(rows.back().size(), 57u) << lines[i];
            EXPECT_EQ(rows.back()[0], std::to_string(i));
            EXPECT_EQ(rows.back()[1].rfind("N:AKQJT98765432...", 0), 0u) << rows.back()[1];
            // The matched pattern numbers the run stored with the deal.
            std::string patterns;
            ASSERT_TRUE(state->BridgeINI->ReadDataValue(std::to_string(i), "PatNo", patterns, ""));
            EXPECT_FALSE(patterns.empty());
            EXPECT_EQ(rows.back()[2], patterns);
        }
    }
    static std::vector<std::string> Range(const std::vector<std::string>& f, std::size_t first, std::size_t count) {
        return {f.begin() + static_cast<std::ptrdiff_t>(first), f.begin() + static_cast<std::ptrdiff_t>(first + count)};
    }
    std::vector<std::vector<std::string>> rows;
};

TEST_F(SpadeDealsTest, BiddingDealsHoldTheInviteFiguresOfEveryDeal) {
    // In spades North makes all 13 tricks on every deal.
    exportDeals(ContractChoice{3, spade, North, 0}, ContractChoice{4, spade, North, 0});
    ASSERT_EQ(rows.size(), 6u);
    const std::string tryCode = "A" + std::to_string(state->Opts.TrySuit);
    for (const std::vector<std::string>& f : rows) {
        EXPECT_EQ(f[3], "None");
        EXPECT_EQ(f[4], "10");  // N-HCP
        EXPECT_EQ(f[17], "2");  // N-Keys in spades: the ace and the king
        // Every deal's North is the same: the accept value is his, he accepts.
        EXPECT_EQ(Range(f, 18, 3), (std::vector<std::string>{"4S_N", "13", "510"}));
        EXPECT_EQ(Range(f, 24, 10), (std::vector<std::string>{"3S_N", "13", "260", "3S_N", "13", "260", "4S_N",
                                                              "13", "510", tryCode}));
        // Every deal has its table, so its par: a contract, its tricks and score.
        EXPECT_NE(f[21], "0");
        EXPECT_NE(f[22], "0");
        EXPECT_NE(f[23], "0");
        EXPECT_EQ(f[34], "N");  // NTrump: North matched no pattern, so no trump
        // AScore, WScore, BScore, IMP as the pass has just stored them.
        EXPECT_EQ(Range(f, 48, 4), (std::vector<std::string>{"260", "260", "510", "6"}));
    }
}

TEST_F(SpadeDealsTest, GameDownTwoIsDoubledAsOnTheInvitePageWhateverPageIsShown) {
    // East declaring spades takes no trick: North ruffs everything.
    exportDeals(ContractChoice{3, spade, East, 0}, ContractChoice{4, spade, East, 0});
    ASSERT_EQ(rows.size(), 6u);
    for (const std::vector<std::string>& f : rows) {
        // A and W down nine undoubled; B down ten doubled ("X if -2").
        EXPECT_EQ(Range(f, 24, 9), (std::vector<std::string>{"3S_E", "0", "450", "3S_E", "0", "450", "4SX_E", "0",
                                                             "2600"}));
        EXPECT_EQ(Range(f, 48, 3), (std::vector<std::string>{"450", "450", "2600"}));
    }
}

TEST_F(SpadeDealsTest, TheContractReachedIsWrittenDoubledWhereItsScoreIsDoubled) {
    // East declaring spades takes no trick; North accepts on every deal (all
    // Norths are alike) and B goes down ten, doubled by "X if -2".
    exportDeals(ContractChoice{3, spade, East, 0}, ContractChoice{4, spade, East, 0});
    ASSERT_EQ(rows.size(), 6u);
    for (const std::vector<std::string>& f : rows) {
        EXPECT_EQ(Range(f, 18, 3), (std::vector<std::string>{"4SX_E", "0", "2600"})) << "Inv-Bid as B-Bid";
        EXPECT_EQ(Range(f, 30, 3), (std::vector<std::string>{"4SX_E", "0", "2600"}));
    }
    // The deals' own rows say the same: the contract that scored 2600.
    SqlStatement st(state->BridgeINI->Connection(), "SELECT Declarer, Contract, Result, Score FROM Game ORDER BY ID");
    int deals = 0;
    while (st.step()) {
        ++deals;
        EXPECT_EQ(st.columnText(0) + " " + st.columnText(1) + " " + st.columnText(2) + " " + st.columnText(3),
                  "E 4SX 0 EW -2600");
    }
    EXPECT_EQ(deals, 6);
}

// A file of eight deals, two of which lack a card: those two get no
// double-dummy table and are in no figure. Both files say so.
TEST_F(MainWindowCSVTest, BothFilesSayHowManyDealsTheFiguresAreOverAndHowManyWereLeftOut) {
    TVMMainUnit& w = open("[Options]\nPgmType=1\nDeals=8\nVul=0\n");
    const std::filesystem::path file = out / "eight.pbn";
    {
        std::ofstream pbn(file);
        for (int board = 1; board <= 8; ++board) {
            const char* deal = board % 4 == 0 ? "N:AKQJ.T98.765.43 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765"
                               : board % 2 == 0 ? "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765"
                                                : "N:AK2.QJT.987.6543 QJT9.876.5432.AK 8765.5432.AK.QJT 43.AK9.QJT6.9872";
            pbn << "[Event \"x\"]\n[Board \"" << board << "\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \""
                << deal << "\"]\n\n";
        }
    }
    w.fileCommands().ReadBridgeFile(file.string());
    messages.shown.clear();  // the two deals' problems
    ASSERT_EQ(state->Run.DealCount, 8);
    QLabel* leftOut = w.biddingPages()->leftOutLabel();
    EXPECT_EQ(leftOut->text().toStdString(), "2 of 8 deals have no double-dummy results and are left out");

    chooser.name = (out / "out.csv").string();
    menuItem("Save output to CSV file")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u) << messages.shown[0];
    const std::vector<std::string> output = FileLines(*chooser.name);
    ASSERT_GT(output.size(), 4u);
    EXPECT_EQ(output[2], "Deals with double-dummy results,6");
    EXPECT_EQ(output[3], "Deals left out (no double-dummy results),2");

    messages.shown.clear();
    chooser.name = (out / "deals.csv").string();
    menuItem("Save deals to CSV")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u) << messages.shown[0];
    const std::vector<std::string> deals = FileLines(*chooser.name);
    ASSERT_GE(deals.size(), 3u);
    const std::string& s = state->CSVSeparator;
    EXPECT_EQ(deals[deals.size() - 2], "Deals with double-dummy results" + s + "6");
    EXPECT_EQ(deals.back(), "Deals left out (no double-dummy results)" + s + "2");
}

// The lines of the section whose opening line ends with the tail.
std::vector<std::string> SectionEndingWith(const std::vector<std::string>& lines, const std::string& tail) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& opener = lines[i + 1];
        if (lines[i] != "*****" || opener.size() < tail.size() ||
            opener.compare(opener.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        std::vector<std::string> section{opener};
        for (std::size_t j = i + 2; j < lines.size() && lines[j] != "*****"; ++j) section.push_back(lines[j]);
        return section;
    }
    return {};
}

std::string Trimmed(std::string text) {
    const std::size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
}

TEST_F(MainWindowCSVTest, TheSlamSectionScoresBUndoubledAsCompareBidsDoes) {
    // A slam in no trump on random deals goes down two or more time and again;
    // "X if -2" is on, and the Invite page shows when the output is saved.
    TVMMainUnit& w = open("[Contracts]\nABox=3NN\nBBox=6NN\n[Options]\nPgmType=1\nDeals=20\nXIFDown2=1\n");
    run(w);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    messages.shown.clear();
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
    chooser.name = (out / "out.csv").string();
    menuItem("Save output to CSV file")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::vector<std::string> lines = FileLines(*chooser.name);
    const char s = state->CSVSeparator[0];
    const std::vector<std::string> compare = SectionEndingWith(lines, "Bidding - - Ave. Score");
    const std::vector<std::string> slam = SectionEndingWith(lines, "Slam");
    ASSERT_EQ(compare.size(), 6u);
    ASSERT_GE(slam.size(), 3u);
    // Compare Bids row 3 is B; the slam page's row 2 is B bid directly.
    const std::vector<std::string> b = Fields(compare[3], s), blast = Fields(slam[2], s);
    ASSERT_GE(b.size(), 3u);
    ASSERT_GE(blast.size(), 4u);
    EXPECT_EQ(Trimmed(blast[1]), "20");
    EXPECT_EQ(Trimmed(blast[3]), Trimmed(b[2])) << compare[3] << "\n" << slam[2];
    // Row 3 is B doubled if two down, as Compare Bids' row 5.
    EXPECT_EQ(Trimmed(Fields(slam[3], s)[3]), Trimmed(Fields(compare[5], s)[2]));
    EXPECT_NE(Trimmed(Fields(compare[5], s)[2]), Trimmed(b[2])) << "the deals must show the difference";
}

TEST_F(MainWindowCSVTest, BothFilesOfASaveWriteTheLocalesDecimalMark) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TVMMainUnit& w = open("[Options]\nPgmType=1\nDeals=6\n");
    ASSERT_EQ(state->CSVSeparator, ";");
    run(w);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    messages.shown.clear();
    chooser.name = (out / "deals.csv").string();
    menuItem("Save deals to CSV")->trigger();
    chooser.name = (out / "out.csv").string();
    menuItem("Save output to CSV file")->trigger();
    QLocale::setDefault(before);
    EXPECT_EQ(messages.shown.size(), 2u);
    // Every field that is a number (the deal text is none) has a comma.
    const std::regex pointNumber(R"( *-?\d+\.\d+%?)"), commaNumber(R"( *-?\d+,\d+%?)");
    for (const char* name : {"deals.csv", "out.csv"}) {
        int commas = 0;
        for (const std::string& line : FileLines(out / name))
            for (const std::string& field : Fields(line, ';')) {
                EXPECT_FALSE(std::regex_match(field, pointNumber)) << name << ": " << field;
                commas += std::regex_match(field, commaNumber);
            }
        EXPECT_GT(commas, 10) << name;
    }
}

TEST_F(MainWindowCSVTest, BiddingDealsAreTheRowsOfTheInvitePass) {
    TVMMainUnit& w = open("[Options]\nPgmType=1\nDeals=6\n");
    run(w);
    state->Run.AnalysedStamp = "stamp";
    w.InviteDealsToCSV = [this](CSVExport& f) {
        EXPECT_TRUE(state->Run.AnalysedStamp.empty());
        f.StoreCSV({"1", "N:A K", "1~1~1~1"});
        return true;
    };
    chooser.name = (out / "deals.csv").string();
    menuItem("Save deals to CSV")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string& s = state->CSVSeparator;
    EXPECT_EQ(FileLines(*chooser.name),
              (std::vector<std::string>{BiddingDealsHeader(s), "1" + s + "\"N:A K\"" + s + "1~1~1~1"}));

    // A pass that fails leaves no file and says so.
    w.InviteDealsToCSV = [](CSVExport&) { return false; };
    chooser.name = (out / "failed.csv").string();
    messages.shown.clear();
    menuItem("Save deals to CSV")->trigger();
    EXPECT_FALSE(std::filesystem::exists(*chooser.name));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "The file can not be written. Is it open in another program?");
}

// The deal file written row by row as the pass goes is byte for byte the
// file of the former way: each deal loaded whole, InvTable looked up per
// deal and every real written through SQLite's own text, assembled in memory.
TEST_F(MainWindowCSVTest, BiddingDealsFileIsTheOneEachDealLoadedOnItsOwnGives) {
    TVMMainUnit& w = open("[Options]\nPgmType=1\nDeals=20\nVul=1\n");
    run(w);
    ASSERT_EQ(state->Run.DealCount, 20);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    messages.shown.clear();
    // Reals the pass leaves alone, among them some whose 15-digit text lies
    // next to the middle between two and some that need 17 digits to read back.
    const char* reals[] = {"0.1 + 0.2",         "1.0 / 3",           "2.0 / 3",           "1e20",
                           "1e-7",              "123456789.12345679", "12.345000000000001", "0.49999999999999994",
                           "1.234567890123505", "1.234567890123615", "1.234567890123625", "-7.25",
                           "1.234567890123745", "98765.4321",        "3e-300",            "0"};
    for (std::size_t i = 0; i < std::size(reals); ++i)
        state->BridgeINI->Connection().exec("UPDATE InvTable SET TPS = " + std::string(reals[i]) +
                                            ", CC = -(" + reals[i] + "), LTC = (" + reals[i] +
                                            ") * 7 WHERE IDNo % 16 = " + std::to_string(i));
    ASSERT_TRUE(state->BridgeINI->Commit());

    chooser.name = (out / "deals.csv").string();
    menuItem("Save deals to CSV")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string streamed = ReadFileBytes(*chooser.name);

    state->Reference = &test::kPerDealReference;
    CSVExport former(CSVFormat{state->CSVSeparator, '.'});
    former.AddLine(BiddingDealsHeader(state->CSVSeparator));
    ASSERT_TRUE(w.InviteDealsToCSV(former));
    EXPECT_EQ(former.Lines().size(), 23u);  // the header, 20 deals and the two counts
    EXPECT_EQ(streamed, former.Text());
    EXPECT_NE(streamed.find("0.333333333333333"), std::string::npos);
    EXPECT_NE(streamed.find("1e+20"), std::string::npos);
}

// The first "Save output" after "Analyze" writes the Invite page the
// analysis filled, without a second invite pass, and leaves the Game
// columns with the invite figures as they were.
TEST_F(MainWindowCSVTest, TheFirstOutputSaveWritesTheInviteFiguresOfTheAnalysis) {
    TVMMainUnit& w = open("[Options]\nPgmType=1\nDeals=20\nVul=0\n");
    run(w);
    BiddingPages& pages = *w.biddingPages();
    pages.tab()->setCurrentIndex(BiddingPages::MadeExactly);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    messages.shown.clear();
    const auto gameRows = [&] {
        std::vector<std::string> rows;
        SqlStatement st(state->BridgeINI->Connection(), "SELECT ID, Declarer, Contract, Result, Score FROM Game ORDER BY ID");
        while (st.step())
            rows.push_back(st.columnText(0) + st.columnText(1) + st.columnText(2) + st.columnText(3) + st.columnText(4));
        return rows;
    };
    const std::vector<std::string> game = gameRows();
    TBridgeGrid& invite = *pages.grid(BiddingPages::Invite);
    std::vector<std::string> shown;
    for (int r = 1; r < invite.RowCount(); ++r) shown.push_back(invite.Cells(1, r).toStdString());
    // Behind the program's back North's values change: a second invite pass
    // would decide otherwise and count other figures.
    state->BridgeINI->Connection().exec("UPDATE InvTable SET TPN = 40 - TPN");
    ASSERT_TRUE(state->BridgeINI->Commit());

    chooser.name = (out / "out.csv").string();
    menuItem("Save output to CSV file")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(pages.tab()->currentIndex(), BiddingPages::MadeExactly);
    const std::vector<std::string> lines = FileLines(*chooser.name);
    const std::vector<std::string> section = SectionEndingWith(lines, "Invite");
    ASSERT_EQ(section.size(), shown.size() + 1);
    for (std::size_t r = 0; r < shown.size(); ++r)
        EXPECT_EQ(Trimmed(Fields(section[r + 1], state->CSVSeparator[0])[1]), Trimmed(shown[r])) << section[r + 1];
    EXPECT_EQ(gameRows(), game);
    // The Compare Bids section holds figures all the same.
    const std::vector<std::string> compare = SectionEndingWith(lines, "Bidding - - Ave. Score");
    ASSERT_EQ(compare.size(), 6u);
    EXPECT_NE(Trimmed(Fields(compare[1], state->CSVSeparator[0])[1]), "");
}

// A deal file the pass does not finish (stopped, or failed) leaves the file
// it was to replace as it was, and nothing of its own beside it.
TEST_F(MainWindowCSVTest, AStoppedDealSaveKeepsTheOldFile) {
    TVMMainUnit& w = open("[Options]\nPgmType=1\nDeals=6\n");
    run(w);
    const std::filesystem::path target = out / "deals.csv";
    WriteFileReplacing(target, "old");
    w.InviteDealsToCSV = [this](CSVExport& f) {
        // Far more than one block has gone to the temporary file by now.
        for (int i = 0; i < 20000; ++i) f.StoreCSV({std::to_string(i), "N:A K", "1~1~1~1"});
        state->Run.EscPressed = true;
        return false;
    };
    messages.answers.push_back(true);  // replace the file
    chooser.name = target.string();
    menuItem("Save deals to CSV")->trigger();
    EXPECT_EQ(ReadFileBytes(target), "old");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(out.path())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"deals.csv"});
    EXPECT_EQ(messages.shown, std::vector<std::string>{
                                  "Processing terminated\nThe file was not written and stays as it was:\n" + target.string()});
}

// The invite pass stopped by Esc leaves its page, and the Accept page that
// reads its figures, with a line saying why they are empty; the output file
// says it in place of empty rows. A pass that ends brings the figures back.
TEST_F(MainWindowCSVTest, AStoppedInvitePassSaysOnItsPageAndInTheFileThatItsFiguresAreMissing) {
    TVMMainUnit& w = open("[Options]\nPgmType=1\nDeals=12\nVul=0\n");
    run(w);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    messages.shown.clear();
    BiddingPages& pages = *w.biddingPages();
    TBridgeGrid& invite = *pages.grid(BiddingPages::Invite);
    const auto figures = [](const TBridgeGrid& grid) {
        int filled = 0;
        for (int r = 1; r < grid.RowCount(); ++r)
            for (int c = 1; c < grid.ColCount(); ++c) filled += !grid.Cells(c, r).trimmed().isEmpty();
        return filled;
    };
    ASSERT_GT(figures(invite), 0);
    const QString why = QStringLiteral("No figures: Esc stopped their calculation before the last deal.");

    pages.tab()->setCurrentIndex(BiddingPages::MadeExactly);
    // Esc while the invite pass runs; the pass lets the window's events run
    // at every deal so that the key comes in before its end.
    w.inviteController().Invite().PumpInterval = std::chrono::milliseconds(0);
    bool pressed = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (pressed || state->Run.PassDepth == 0) return;
        pressed = true;
        QTest::keyClick(w.runOptions()->dealNumber(), Qt::Key_Escape);
    });
    watch.start(0);
    pages.tab()->setCurrentIndex(BiddingPages::Invite);
    watch.stop();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(figures(invite), 0);
    EXPECT_FALSE(pages.note(BiddingPages::Invite)->isHidden());
    EXPECT_EQ(pages.note(BiddingPages::Invite)->text(), why);
    pages.tab()->setCurrentIndex(BiddingPages::Accept);
    EXPECT_EQ(figures(*pages.grid(BiddingPages::Accept)), 0);
    EXPECT_FALSE(pages.note(BiddingPages::Accept)->isHidden());
    EXPECT_EQ(pages.note(BiddingPages::Accept)->text(), why);

    // The save works the invite figures out again: Esc stops that pass too.
    chooser.name = (out / "out.csv").string();
    pressed = false;
    watch.start(0);
    menuItem("Save output to CSV file")->trigger();
    watch.stop();
    ASSERT_TRUE(pressed);
    const std::vector<std::string> lines = FileLines(*chooser.name);
    const std::string& s = state->CSVSeparator;
    const std::vector<std::string> section = SectionEndingWith(lines, "Invite");
    EXPECT_TRUE(section.empty()) << "an Invite section of empty rows";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Invite" + s + why.toStdString()), lines.end());

    // Another key: the next pass goes to its end and the figures are back.
    QTest::keyClick(w.runOptions()->dealNumber(), Qt::Key_Home);
    pages.tab()->setCurrentIndex(BiddingPages::Invite);
    EXPECT_GT(figures(invite), 0);
    EXPECT_TRUE(pages.note(BiddingPages::Invite)->isHidden());
    pages.tab()->setCurrentIndex(BiddingPages::Accept);
    EXPECT_GT(figures(*pages.grid(BiddingPages::Accept)), 0);
    EXPECT_TRUE(pages.note(BiddingPages::Accept)->isHidden());
}

}  // namespace
}  // namespace vm
