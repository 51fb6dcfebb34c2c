// Figures the program does not know, as the user meets them in the window:
// deals without double-dummy results in both CSV files and in the values
// stored with each deal, and the pages and the output file after Esc.
#include <QAction>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/BiddingController.h"
#include "app/BiddingPages.h"
#include "app/InviteController.h"
#include "app/logic/AppState.h"
#include "DataFolder.h"
#include "app/logic/CSVExport.h"
#include "app/logic/FileCommands.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "engine/FileUtils.h"
#include "storage/SqliteDb.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BidList.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

class GivenName : public CSVFileChooser {
public:
    std::optional<std::string> name;
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&) override { return name; }
};

std::vector<std::string> FileLines(const fs::path& file) {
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

// Watches the window while a command lets its events run, and acts once
// when the condition first holds (as a user reacting to what is shown).
class WhenShown {
public:
    WhenShown(std::function<bool()> condition, std::function<void()> action)
        : condition_(std::move(condition)), action_(std::move(action)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (done_ || !condition_()) return;
            done_ = true;
            action_();
        });
        timer_.start(0);
    }
    bool done() const { return done_; }

private:
    QTimer timer_;
    std::function<bool()> condition_;
    std::function<void()> action_;
    bool done_ = false;
};

// The columns of the deals file, counted from 0.
enum DealColumn : std::size_t {
    cID = 0, cDeal = 1, cHCP = 4, cInvBid = 18, cInvResult, cInvScore, cParBid, cParResult, cParScore, cABid,
    cAResult, cAScore, cWBid, cWResult, cWScore, cBBid, cBResult, cBScore, cTryCode, cNTrump, cTPN,
    cAScoreColumn = 48, cWScoreColumn, cBScoreColumn, cIMP, cIMPA, cIMPW, cIMPB, cPTs, cTPF
};
constexpr std::size_t kDealColumns = 57;

class UnknownFiguresTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (window) window->close();
        window.reset();
    }
    TVMMainUnit& open(const std::string& options) {
        data.writeOptions(options);
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->setCSVFileChooser(&chooser);
        window->show();
        messages.shown.clear();
        return *window;
    }
    void createDeals() {
        QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
        for (const std::string& m : messages.shown) ADD_FAILURE() << m;
        messages.shown.clear();
    }
    void analyze() { QTest::mouseClick(window->runOptions()->analyzeButton(), Qt::LeftButton); }
    // Analyze where, as at createDeals, any message is a failure.
    void analyzeSayingNothing() {
        analyze();
        for (const std::string& m : messages.shown) ADD_FAILURE() << m;
        messages.shown.clear();
    }
    QAction* menuItem(const QString& text) {
        for (QAction* a : window->menuBar()->actions())
            if (a->menu())
                for (QAction* item : a->menu()->actions())
                    if (item->text() == text) return item;
        return nullptr;
    }
    // Saves through the menu item; the lines of the file written.
    std::vector<std::string> save(const QString& item, const std::string& name) {
        chooser.name = (out / name).string();
        messages.shown.clear();
        menuItem(item)->trigger();
        EXPECT_EQ(messages.shown, std::vector<std::string>{"CSV file written: " + *chooser.name});
        messages.shown.clear();
        return FileLines(*chooser.name);
    }
    std::vector<std::vector<std::string>> dealRows(const std::vector<std::string>& lines) {
        std::vector<std::vector<std::string>> rows;
        const char s = state->CSVSeparator[0];
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (lines[i].rfind("Deals ", 0) != 0) rows.push_back(Fields(lines[i], s));
        return rows;
    }
    // Esc as Analyze solves the deals: once it has counted them, or once
    // the first of them are solved (the solver takes them in batches of
    // 32) and before the last.
    WhenShown escWhileSolving(bool afterFirstDeals) {
        QProgressBar* bar = window->runOptions()->progressBar();
        QLabel* action = window->runOptions()->actionLabel();
        return WhenShown(
            [bar, action, afterFirstDeals] {
                return action->isVisible() && action->text() == "Calculating DD Results" && bar->maximum() > 1 &&
                       (!afterFirstDeals || (bar->value() > 0 && bar->value() < bar->maximum()));
            },
            [this] { QTest::keyClick(window.get(), Qt::Key_Escape); });
    }
    std::string dataValue(const std::string& id, const std::string& key) {
        std::string value;
        if (!state->BridgeINI->ReadDataValue(id, key, value, "<none>")) return "<unreadable>";
        return value;
    }
    std::string gameColumns(const std::string& id) {
        SqlStatement st(state->BridgeINI->Connection(), "SELECT Result, Score FROM Game WHERE ID = ?1");
        st.bind(1, std::stoll(id));
        return st.step() ? st.columnText(0) + "|" + st.columnText(1) : "<none>";
    }

    test::DataFolder data;
    test::TempDir out;
    test::RecordingMessages messages;
    GivenName chooser;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

// The fields of a deal row that only a double-dummy result gives; a deal
// without one has none of them, never a 0.
constexpr std::array kResultColumns{cInvResult, cInvScore, cParBid, cParResult, cParScore, cAResult,
                                    cAScore,    cWResult,  cWScore, cBResult,   cBScore,   cAScoreColumn,
                                    cWScoreColumn, cBScoreColumn, cIMP, cIMPA, cIMPW, cIMPB};

// How many of the rows have results; every row has them all or none.
std::size_t RowsWithResults(const std::vector<std::vector<std::string>>& rows) {
    std::size_t with = 0;
    for (const std::vector<std::string>& row : rows) {
        EXPECT_EQ(row.size(), kDealColumns) << row[cID];
        if (row.size() != kDealColumns) continue;
        const bool has = !row[cAResult].empty();
        with += has;
        for (std::size_t c : kResultColumns)
            EXPECT_EQ(row[c].empty(), !has) << "deal " << row[cID] << ", column " << c << ": \"" << row[c] << "\"";
    }
    return with;
}

// Deals without a double-dummy table, right after Create Deals and after
// Esc stopped the solving of Analyze: each has its row with what North's
// hand gives, and no result, score or par, where the file used to give a
// score of 0 beside an unknown result. The footer counts them.
TEST_F(UnknownFiguresTest, DealtDealsWithoutResultsHaveNoScoresInTheDealsFile) {
    open("[Contracts]\nABox=2NN\nBBox=3NN\n[Options]\nPgmType=1\nDeals=40\nVul=0\n");
    createDeals();
    ASSERT_EQ(state->Run.DealCount, 40);
    const std::string& s = state->CSVSeparator;
    std::vector<std::string> lines = save("Save deals to CSV", "created.csv");
    ASSERT_EQ(lines.size(), 43u);
    std::vector<std::vector<std::string>> rows = dealRows(lines);
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(RowsWithResults(rows), 0u);
    for (const std::vector<std::string>& row : rows) {
        // What is known of the deal without a table is there.
        EXPECT_FALSE(row[cHCP].empty());
        EXPECT_FALSE(row[cTPN].empty());
        EXPECT_FALSE(row[cInvBid].empty());
        EXPECT_EQ(row[cABid], "2NT_N");
        EXPECT_EQ(row[cBBid], "3NT_N");
    }
    EXPECT_EQ(lines[41], "Deals with double-dummy results" + s + "0");
    EXPECT_EQ(lines[42], "Deals left out (no double-dummy results)" + s + "40");

    // Esc once the first deals are solved: they have their tables, the
    // others have none.
    const WhenShown esc = escWhileSolving(true);
    analyze();
    // The deals file's own pass made no analysis: Analyze still solves.
    ASSERT_TRUE(esc.done());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"DD calculations terminated"});
    lines = save("Save deals to CSV", "stopped.csv");
    ASSERT_EQ(lines.size(), 43u);
    rows = dealRows(lines);
    const std::size_t with = RowsWithResults(rows);
    EXPECT_GT(with, 0u);
    EXPECT_LT(with, 40u);
    EXPECT_EQ(lines[41], "Deals with double-dummy results" + s + std::to_string(with));
    EXPECT_EQ(lines[42], "Deals left out (no double-dummy results)" + s + std::to_string(40 - with));
}

// A file whose deals 4 and 8 lack a card: they get no table. Every deal of
// the file has its row in ID order, the two with nothing that only a whole
// deal gives; the value stored with each of them claims no score either.
TEST_F(UnknownFiguresTest, FileDealsWithoutResultsHaveTheirRowsAndNoScores) {
    open("[Contracts]\nABox=2NN\nBBox=3NN\n[Options]\nPgmType=1\nDeals=8\nVul=0\n");
    const fs::path file = out / "eight.pbn";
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
    window->fileCommands().ReadBridgeFile(file.string());
    messages.shown.clear();  // the two deals' problems
    ASSERT_EQ(state->Run.DealCount, 8);

    const std::string& s = state->CSVSeparator;
    const std::vector<std::string> lines = save("Save deals to CSV", "deals.csv");
    ASSERT_EQ(lines.size(), 11u);
    const std::vector<std::vector<std::string>> rows = dealRows(lines);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(RowsWithResults(rows), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string>& row = rows[i];
        ASSERT_EQ(row.size(), kDealColumns);
        EXPECT_EQ(row[cID], std::to_string(i + 1));
        const bool whole = (i + 1) % 4 != 0;
        EXPECT_EQ(!row[cAResult].empty(), whole) << row[cID];
        EXPECT_EQ(row[cDeal].empty(), !whole) << row[cID];
        EXPECT_EQ(row[cHCP].empty(), !whole) << row[cID];
        EXPECT_EQ(row[cTPN].empty(), !whole) << row[cID];
        EXPECT_EQ(row[cInvBid].empty(), !whole) << row[cID];
        EXPECT_EQ(row[cABid], "2NT_N");
        EXPECT_EQ(row[cTryCode], "A0");
    }
    EXPECT_EQ(lines[9], "Deals with double-dummy results" + s + "6");
    EXPECT_EQ(lines[10], "Deals left out (no double-dummy results)" + s + "2");
    const std::vector<std::string> output = save("Save output to CSV file", "out.csv");
    ASSERT_GT(output.size(), 4u);
    EXPECT_EQ(output[2], "Deals with double-dummy results,6");
    EXPECT_EQ(output[3], "Deals left out (no double-dummy results),2");

    // The stored result of a deal without a table keeps its shape and
    // claims no score; the Game columns hold what nothing set.
    EXPECT_EQ(dataValue("4", "_Result"), " \"A Contract | N | 2NT | ? | NS ?\" \"B Contract | N | 3NT | ? | NS ?\"");
    EXPECT_EQ(gameColumns("4"), "?|?");
    EXPECT_NE(dataValue("1", "_Result").find("| NS -"), std::string::npos) << dataValue("1", "_Result");
}

// Esc while Analyze solves the deals: every page says that its figures
// were stopped, and so does each section of the output file, in place of
// empty lines under "with double-dummy results". A language switch says it
// in the new words; an Analyze that ends takes the notes away.
TEST_F(UnknownFiguresTest, AStoppedAnalysisIsNamedOnEveryPageAndInTheOutputFile) {
    open("[Contracts]\nABox=2NN\nBBox=3NN\n[Options]\nPgmType=1\nDeals=12\nVul=0\n");
    createDeals();
    const WhenShown esc = escWhileSolving(false);
    analyze();
    ASSERT_TRUE(esc.done());
    ASSERT_EQ(messages.shown, std::vector<std::string>{"DD calculations terminated"});
    messages.shown.clear();

    const QString why = QStringLiteral("No figures: Esc stopped their calculation before the last deal.");
    BiddingPages& pages = *window->biddingPages();
    const auto figures = [](const TBridgeGrid& grid) {
        int filled = 0;
        for (int r = 1; r < grid.RowCount(); ++r)
            for (int c = 1; c < grid.ColCount(); ++c) filled += !grid.Cells(c, r).trimmed().isEmpty();
        return filled;
    };
    const auto everyPageSays = [&](const QString& text) {
        for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page) {
            const auto p = static_cast<BiddingPages::Page>(page);
            pages.tab()->setCurrentIndex(page);
            EXPECT_EQ(figures(*pages.grid(p)), 0) << page;
            EXPECT_TRUE(pages.note(p)->isVisible()) << page;
            EXPECT_EQ(pages.note(p)->text(), text) << page;
        }
        EXPECT_EQ(pages.note(BiddingPages::SlamTry)->text(), text);
    };
    everyPageSays(why);

    const std::string& s = state->CSVSeparator;
    const std::string note = why.toStdString();
    const std::vector<std::string> lines = save("Save output to CSV file", "out.csv");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Deals,12");
    EXPECT_EQ(lines[1], "Vul,None");
    EXPECT_EQ(lines[2].rfind("Deals with double-dummy results,", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Deals left out (no double-dummy results),", 0), 0u);
    std::vector<std::string> sections(lines.begin() + 4, lines.end());
    std::vector<std::string> wanted;
    for (const std::string& caption : {"0" + s + "Made exactly", "1" + s + "Made at least"})
        for (const char* seat : {"North", "East", "South", "West"})
            wanted.insert(wanted.end(), {"*****", caption + s + seat, note});
    wanted.insert(wanted.end(), {"*****", "Bidding - - Ave. Score" + s + note, "*****", "Invite" + s + note, "*****",
                                 "Slam" + s + note});
    EXPECT_EQ(sections, wanted);

    // In German, the pages say it in German.
    window->languageItem(3)->trigger();
    everyPageSays(QStringLiteral("Keine Zahlen: Esc hat die Berechnung vor dem letzten Spiel abgebrochen."));
    window->languageItem(2)->trigger();
    everyPageSays(why);

    // The next Analyze ends: the figures are back and the notes gone.
    analyzeSayingNothing();
    for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page) {
        const auto p = static_cast<BiddingPages::Page>(page);
        pages.tab()->setCurrentIndex(page);
        EXPECT_GT(figures(*pages.grid(p)), 0) << page;
        EXPECT_TRUE(pages.note(p)->isHidden()) << page;
    }
}

// A contract chosen in its box's lists, as the user clicks it.
void Choose(TBidList* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Titles that name a contract follow it also where a stop left no figures:
// the Accept grid's corner after Esc stopped the passes that B's change
// started on the Accept page (one change, one round of passes: a second
// would take the Esc back); the Compare Bids and slam titles after a
// stopped Analyze, where no optimum of the former deals stays either. The
// deals file names the new contracts too.
TEST_F(UnknownFiguresTest, TitlesFollowTheContractsAfterAStop) {
    open("[Contracts]\nABox=2NN\nBBox=3NN\n[Options]\nPgmType=1\nDeals=12\nVul=0\n");
    createDeals();
    analyzeSayingNothing();
    BiddingPages& pages = *window->biddingPages();
    TBridgeGrid& accept = *pages.grid(BiddingPages::Accept);
    const auto acceptTitle = [&] { return QStringLiteral("Accept %1 \u2193").arg(pages.bBox()->ContractText()); };
    pages.tab()->setCurrentIndex(BiddingPages::Accept);
    ASSERT_EQ(accept.Cells(0, 0), acceptTitle());
    ASSERT_TRUE(accept.Cells(0, 0).startsWith(QStringLiteral("Accept 3"))) << accept.Cells(0, 0).toStdString();

    // B becomes 4NT; Esc stops the passes it starts. Every deal lets the
    // window's events run, so that the key comes in before their end.
    window->inviteController().Invite().PumpInterval = std::chrono::milliseconds(0);
    window->inviteController().Accept().PumpInterval = std::chrono::milliseconds(0);
    {
        WhenShown esc([&] { return state->Run.PassDepth > 0; },
                      [&] { QTest::keyClick(window->runOptions()->dealNumber(), Qt::Key_Escape); });
        Choose(pages.bBox()->LevelList(), 4);
        ASSERT_TRUE(esc.done());
    }
    ASSERT_EQ(pages.bBox()->Lev(), 4);
    EXPECT_FALSE(pages.note(BiddingPages::Accept)->isHidden());
    EXPECT_EQ(accept.Cells(0, 0), acceptTitle()) << "the title of the former B";
    EXPECT_TRUE(accept.Cells(0, 0).startsWith(QStringLiteral("Accept 4"))) << accept.Cells(0, 0).toStdString();

    // A stopped Analyze of new deals, then A changed to 1NT: nothing fills
    // the pages, their titles name the new A all the same.
    createDeals();
    {
        const WhenShown esc = escWhileSolving(false);
        analyze();
        ASSERT_TRUE(esc.done());
    }
    ASSERT_TRUE(state->Run.ResultsStale);
    Choose(pages.aBox()->LevelList(), 1);
    ASSERT_EQ(pages.aBox()->Lev(), 1);
    const QString a = pages.aBox()->ContractText();
    EXPECT_TRUE(pages.grid(BiddingPages::CompareBids)->Cells(3, 0).endsWith(" " + a))
        << pages.grid(BiddingPages::CompareBids)->Cells(3, 0).toStdString();
    EXPECT_TRUE(pages.grid(BiddingPages::SlamTry)->Cells(4, 0).endsWith(" " + a))
        << pages.grid(BiddingPages::SlamTry)->Cells(4, 0).toStdString();
    EXPECT_TRUE(pages.grid(BiddingPages::Invite)->Cells(5, 0).endsWith(" " + a))
        << pages.grid(BiddingPages::Invite)->Cells(5, 0).toStdString();
    EXPECT_EQ(accept.Cells(0, 0), acceptTitle());
    EXPECT_TRUE(pages.optVal()->text().isEmpty()) << "the optimum of the former deals";
    messages.shown.clear();
    const std::vector<std::vector<std::string>> rows = dealRows(save("Save deals to CSV", "deals.csv"));
    ASSERT_EQ(rows.size(), 12u);
    for (const std::vector<std::string>& row : rows) {
        EXPECT_EQ(row[cABid], "1NT_N");
        EXPECT_EQ(row[cBBid], "4NT_N");
    }
}

// "Total time" after Analyze stopped by Esc is the time of that Analyze,
// not the figure the command before it left. The analysis is held a while
// before the key (the user waits), longer than the whole of Create Deals.
TEST_F(UnknownFiguresTest, TotalTimeAfterAStoppedAnalysisIsItsOwn) {
    open("[Contracts]\nABox=2NN\nBBox=3NN\n[Options]\nPgmType=1\nDeals=12\nVul=0\n");
    const auto started = std::chrono::steady_clock::now();
    createDeals();
    const auto createTook = std::chrono::steady_clock::now() - started;
    QLabel* time = window->runOptions()->timeLabel();
    ASSERT_TRUE(time->isVisible());
    const auto seconds = [time] {
        std::smatch m;
        const std::string text = time->text().toStdString();
        if (!std::regex_search(text, m, std::regex(R"(Total time: ([0-9.,]+) seconds)"))) return -1.0;
        return std::stod(m[1].str());
    };
    const double createSeconds = seconds();
    ASSERT_GE(createSeconds, 0.0) << time->text().toStdString();
    const auto wait = std::max<std::chrono::steady_clock::duration>(2 * createTook, std::chrono::milliseconds(300));
    const double waitSeconds = std::chrono::duration<double>(wait).count();

    QProgressBar* bar = window->runOptions()->progressBar();
    QLabel* action = window->runOptions()->actionLabel();
    WhenShown esc([&] { return action->isVisible() && action->text() == "Calculating DD Results" && bar->maximum() > 1; },
                  [&] {
                      std::this_thread::sleep_for(wait);
                      QTest::keyClick(window.get(), Qt::Key_Escape);
                  });
    analyze();
    ASSERT_TRUE(esc.done());
    ASSERT_EQ(messages.shown, std::vector<std::string>{"DD calculations terminated"});
    EXPECT_TRUE(time->isVisible());
    EXPECT_GE(seconds(), waitSeconds - 0.01) << time->text().toStdString() << "; Create Deals took " << createSeconds;
    EXPECT_TRUE(window->runOptions()->playTimeLabel()->isHidden()) << "no results per minute for a stopped analysis";
}

// An Esc pressed while the invite pass commits its rows (the window answers
// meanwhile, and only then: the pass lets no events run before) is taken:
// the page, the output file and the deals file say that the figures were
// stopped, not show them as if no key had been pressed.
TEST_F(UnknownFiguresTest, AnEscWhileTheInvitePassCommitsIsTaken) {
    open("[Contracts]\nABox=2NN\nBBox=3NN\n[Options]\nPgmType=1\nDeals=12\nVul=0\n");
    createDeals();
    analyzeSayingNothing();
    BiddingPages& pages = *window->biddingPages();
    TBridgeGrid& invite = *pages.grid(BiddingPages::Invite);
    const auto figures = [&] {
        int filled = 0;
        for (int r = 1; r < invite.RowCount(); ++r)
            for (int c = 1; c < invite.ColCount(); ++c) filled += !invite.Cells(c, r).trimmed().isEmpty();
        return filled;
    };
    ASSERT_GT(figures(), 0);
    pages.tab()->setCurrentIndex(BiddingPages::MadeExactly);
    window->inviteController().Invite().PumpInterval = std::chrono::hours(1);
    const std::string why = "No figures: Esc stopped their calculation before the last deal.";
    // Esc at the first moment the window answers.
    bool inPass = false;
    const auto escAtFirstEvents = [&] {
        inPass = false;
        QTimer::singleShot(0, window.get(), [&] {
            inPass = state->Run.PassDepth > 0;
            QTest::keyClick(window->runOptions()->dealNumber(), Qt::Key_Escape);
        });
    };

    escAtFirstEvents();
    pages.tab()->setCurrentIndex(BiddingPages::Invite);
    ASSERT_TRUE(inPass) << "the key came after the pass";
    EXPECT_EQ(figures(), 0);
    EXPECT_FALSE(pages.note(BiddingPages::Invite)->isHidden());
    EXPECT_EQ(pages.note(BiddingPages::Invite)->text().toStdString(), why);

    const std::string& s = state->CSVSeparator;
    escAtFirstEvents();
    const std::vector<std::string> output = save("Save output to CSV file", "out.csv");
    ASSERT_TRUE(inPass);
    EXPECT_NE(std::find(output.begin(), output.end(), "Invite" + s + why), output.end());

    escAtFirstEvents();
    chooser.name = (out / "deals.csv").string();
    menuItem("Save deals to CSV")->trigger();
    ASSERT_TRUE(inPass);
    EXPECT_FALSE(fs::exists(*chooser.name));
    // Stopped, not failed: nothing asks whether another program holds the file.
    EXPECT_EQ(messages.shown, std::vector<std::string>{
                                  "Processing terminated\nThe file was not written and stays as it was:\n" + *chooser.name});

    // The next showing without a key has its figures.
    pages.tab()->setCurrentIndex(BiddingPages::MadeExactly);
    pages.tab()->setCurrentIndex(BiddingPages::Invite);
    EXPECT_GT(figures(), 0);
    EXPECT_TRUE(pages.note(BiddingPages::Invite)->isHidden());
}

// The stop of the deals file is told in the language shown, and only the
// stop: the file was not written, and no other program is blamed for it.
TEST_F(UnknownFiguresTest, AStoppedDealsFileIsToldInTheLanguageShown) {
    open("[Options]\nPgmType=1\nDeals=12\nVul=0\nLanguage=5\n");
    createDeals();
    analyzeSayingNothing();
    bool inPass = false;
    QTimer::singleShot(0, window.get(), [&] {
        inPass = state->Run.PassDepth > 0;
        QTest::keyClick(window->runOptions()->dealNumber(), Qt::Key_Escape);
    });
    chooser.name = (out / "deals.csv").string();
    QAction* item = menuItem(QStringLiteral("Spiele als CSV speichern"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_TRUE(inPass) << "the key came after the pass";
    EXPECT_FALSE(fs::exists(*chooser.name));
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"Verarbeitung abgebrochen\nDie Datei wurde nicht geschrieben und bleibt, wie sie "
                                       "war:\n" + *chooser.name});
}

}  // namespace
}  // namespace vm
