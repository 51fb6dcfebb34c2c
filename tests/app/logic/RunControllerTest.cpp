#include "app/logic/RunController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>

#include "app/logic/LeadAnalysis.h"
#include "app/logic/LeadRun.h"
#include "engine/FileUtils.h"
#include "engine/PatternMatch.h"
#include "engine/TextUtils.h"
#include "storage/SqliteDb.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

using test::RecordingMessages;
using test::TempDir;

// The window as a run sees it, recording what it is told.
class StubWindow : public RunWindow {
public:
    std::string dealNumber = "10";
    int pumps = 0;
    int focusCount = 0;
    int clearGridsCount = 0;
    int adjustTrySuitCount = 0;
    int closeResultsCount = 0;
    int leadsCount = 0;
    bool analyzeEnabled = false;
    bool outputMenu = false;
    std::vector<bool> runStates;
    std::map<RunLabel, std::string> labels;  // shown labels and their texts
    std::map<RunLabel, std::uint32_t> colours;
    int progressMax = -1;
    int progress = -1;
    bool busy = false;
    // Called after each deal's progress step.
    std::function<void(int)> onProgress;
    std::function<void()> onPump;
    std::function<void(RunController&)> leads;
    std::function<void()> onClose;

    void processEvents() override {
        ++pumps;
        if (onPump) onPump();
    }
    std::string dealNumberText() override { return dealNumber; }
    void focusDealNumber() override { ++focusCount; }
    void setBusy(bool b) override { busy = b; }
    void disableAcceptPage() override {}
    void setAnalyzeEnabled(bool enabled) override { analyzeEnabled = enabled; }
    void enableOutputMenu(bool enabled) override { outputMenu = enabled; }
    void runStateChanged(bool inProgress) override { runStates.push_back(inProgress); }
    void showProgress(int maximum) override { progressMax = maximum; }
    void setProgress(int position) override {
        progress = position;
        if (onProgress && position > 0) onProgress(position);
    }
    void hideProgress() override {}
    void showLabel(RunLabel label, const std::string& text, std::uint32_t colour) override {
        labels[label] = text;
        colours[label] = colour;
    }
    void hideLabel(RunLabel label) override { labels.erase(label); }
    void clearAllGrids() override { ++clearGridsCount; }
    void adjustTrySuit() override { ++adjustTrySuitCount; }
    void getBestLeads(RunController& run) override {
        ++leadsCount;
        if (leads) leads(run);
    }
    void closeResults() override {
        ++closeResultsCount;
        if (onClose) onClose();
    }
};

std::string pattern(const std::map<int, std::string>& fields) {
    std::vector<std::string> f = SplitToList(',', DefaultPattern);
    // SplitToList drops empty pieces; the default pattern has none.
    for (const auto& [i, v] : fields) f[static_cast<std::size_t>(i)] = v;
    std::string s;
    for (std::size_t i = 0; i < f.size(); ++i) s += (i ? "," : "") + f[i];
    return s;
}

struct Row {
    std::string id, board, dealer, vulnerable, site, date, deal, lead, event;
};

std::vector<Row> gameRows(const std::string& file) {
    SqliteDb db;
    db.open(file, false);
    SqlStatement st(db, "SELECT ID, Board, Dealer, Vulnerable, Site, Date, Deal, Lead, Event FROM Game ORDER BY ID");
    std::vector<Row> rows;
    while (st.step())
        rows.push_back({st.columnText(0), st.columnText(1), st.columnText(2), st.columnText(3), st.columnText(4),
                        st.columnText(5), st.columnText(6), st.columnText(7), st.columnText(8)});
    return rows;
}

std::map<std::string, std::string> patNos(const std::string& file) {
    SqliteDb db;
    db.open(file, false);
    SqlStatement st(db, "SELECT ID, Value FROM Data WHERE Key = 'PatNo'");
    std::map<std::string, std::string> values;
    while (st.step()) values[st.columnText(0)] = st.columnText(1);
    return values;
}

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y.%m.%d", &local);
    return text;
}

// North's hand of a stored deal text (which starts at the dealer).
THands northOf(const std::string& deal) {
    THands north(North);
    const int first = SeatFromText(deal);
    std::size_t pos = 2;
    for (int k = 0; k < 4; ++k) {
        const std::size_t end = std::min(deal.find(' ', pos), deal.size());
        if ((first + k) % 4 == North) {
            int suit = spade;
            for (char c : deal.substr(pos, end - pos)) {
                if (c == '.')
                    --suit;
                else
                    north.Suits[static_cast<std::size_t>(suit)].Holding |= Holding{1} << RankValue(c);
            }
        }
        pos = end + 1;
    }
    north.EvaluateHand();
    return north;
}

class RunControllerTest : public ::testing::Test {
protected:
    TempDir dir;
    RecordingMessages messages;
    AppState state{messages};
    StubWindow window;

    void SetUp() override {
        ASSERT_TRUE(state.SetDataFolder(dir.path().string()));
        state.Random.seed(12345);
        state.Opts.PgmType = 1;
        state.Opts.Dealer = East;
        state.Opts.Vul = VulNS;
        state.Opts.Contracts[AContractBox] = {3, heart, North, 0};
        state.Opts.Contracts[BContractBox] = {4, heart, North, 0};
        // North: a strong no-trump (pattern 1) or a weak one (pattern 2).
        setPatterns(North, {pattern({{2, "15-17"}, {33, "1"}}), pattern({{2, "12-14"}, {33, "1"}})});
        setPatterns(South, {pattern({{2, "8-11"}})});
    }

    void setPatterns(int seat, std::vector<std::string> patterns) {
        state.Conditions[seat].UsesPatterns = true;
        state.Conditions[seat].PatternStrings = std::move(patterns);
    }

    void setCards(int seat, std::array<std::string, 4> suits) {
        state.Conditions[seat].UsesPatterns = false;
        state.Conditions[seat].UseCardsText = std::move(suits);
    }

    // What the hand summaries do after every change of a hand's conditions.
    void loadHands() {
        Diagnostics diagnostics;
        for (int seat = North; seat <= West; ++seat)
            ASSERT_TRUE(LoadHandPatterns(state.Conditions[seat], state.Hands[seat], diagnostics));
    }

    // A stand-in for a work database that must survive a refused run.
    void writeOldDatabase() {
        std::ofstream out(state.WorkDatabaseFile, std::ios::binary | std::ios::trunc);
        out << "old deals";
    }
    std::string readOldDatabase() {
        std::ifstream in(state.WorkDatabaseFile, std::ios::binary);
        std::string text;
        std::getline(in, text);
        return text;
    }

    void run(RunController& controller, const std::string& deals) {
        loadHands();
        window.dealNumber = deals;
        controller.CreateDealsBtnClick();
    }
};

TEST_F(RunControllerTest, BiddingRunStoresEveryDeal) {
    RunController controller(state, window);
    run(controller, "25");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_TRUE(state.Run.DealsReady);
    EXPECT_TRUE(window.analyzeEnabled);
    EXPECT_EQ(state.Run.DealCount, 25);
    EXPECT_EQ(state.Run.NumDeals, 25);
    EXPECT_EQ(window.closeResultsCount, 1);
    EXPECT_EQ(window.clearGridsCount, 1);
    EXPECT_EQ(window.adjustTrySuitCount, 1);
    EXPECT_FALSE(state.Run.SkipInvTable);
    EXPECT_EQ(state.Run.AStrain, heart);
    EXPECT_TRUE(std::filesystem::exists(state.OptionsFile()));

    const std::vector<Row> rows = gameRows(state.WorkDatabaseFile);
    ASSERT_EQ(rows.size(), 25u);
    const std::map<std::string, std::string> numbers = patNos(state.WorkDatabaseFile);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const std::string id = std::to_string(i + 1);
        EXPECT_EQ(r.id, id);
        EXPECT_EQ(r.board, id);
        EXPECT_EQ(r.dealer, "E");
        EXPECT_EQ(r.vulnerable, "NS");
        EXPECT_EQ(r.site, GetComputerNameText());
        EXPECT_EQ(r.date, today());
        ASSERT_EQ(r.deal.substr(0, 2), "E:");
        const THands north = northOf(r.deal);
        ASSERT_GE(north.HCP, 12);
        ASSERT_LE(north.HCP, 17);
        EXPECT_EQ(r.lead, FormatFixed(north.KnRHandValue(), 2));
        const std::string firstNumber = north.HCP >= 15 ? "1" : "2";
        EXPECT_EQ(numbers.at(id).substr(0, 2), firstNumber + "~") << numbers.at(id);
        EXPECT_EQ(numbers.at(id).substr(1), "~1~1~1");
    }

    // The end of the run reports its figures and opens the output menu.
    EXPECT_TRUE(window.outputMenu);
    EXPECT_TRUE(state.CommandEnabled(RunCommand::OutputMenu));
    const double frequency = 25 * 100.0 / state.Run.TotalGenerated;
    EXPECT_EQ(window.labels[RunLabel::Filter], "Frequency: " + FormatNumber(frequency, 5) + "%");
    EXPECT_EQ(window.labels[RunLabel::Time].rfind("Total time: ", 0), 0u);
    EXPECT_EQ(window.labels[RunLabel::PlayTime].rfind("Results per minute: ", 0), 0u);
    EXPECT_EQ(window.labels.count(RunLabel::Action), 0u);
    EXPECT_EQ(window.colours[RunLabel::Time], kLabelBlack);
    EXPECT_EQ(window.runStates, (std::vector<bool>{true, false}));
    EXPECT_FALSE(window.busy);
}

TEST_F(RunControllerTest, BruteForceLabelsAreYellow) {
    state.Opts.BruteForce = true;
    RunController controller(state, window);
    run(controller, "3");
    EXPECT_EQ(window.colours[RunLabel::Filter], kLabelYellow);
    EXPECT_EQ(window.colours[RunLabel::Time], kLabelYellow);
    EXPECT_EQ(window.colours[RunLabel::PlayTime], kLabelYellow);
}

TEST_F(RunControllerTest, EscAfterKDealsKeepsExactlyThose) {
    RunController controller(state, window);
    constexpr int k = 7;
    window.onProgress = [&](int i) {
        // Another key first: it does nothing.
        if (i == 3) controller.LoopEscape('a');
        if (i == k) controller.LoopEscape(27);
    };
    run(controller, "20");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Processing terminated"});
    EXPECT_FALSE(state.Run.CancelRequested) << "the request ends with the run it stopped";
    EXPECT_FALSE(state.Run.DealsReady);
    EXPECT_FALSE(window.analyzeEnabled);
    EXPECT_TRUE(state.Run.SkipInvTable);
    EXPECT_EQ(state.Run.DealCount, k);
    EXPECT_EQ(window.closeResultsCount, 0);
    const std::vector<Row> rows = gameRows(state.WorkDatabaseFile);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(k));
    EXPECT_EQ(rows.back().id, std::to_string(k));
    EXPECT_EQ(rows.back().dealer, "E");
    EXPECT_EQ(patNos(state.WorkDatabaseFile).size(), static_cast<std::size_t>(k));
    // EndSim ran: time shown, no rate for an incomplete run.
    EXPECT_EQ(window.labels.count(RunLabel::Time), 1u);
    EXPECT_EQ(window.labels.count(RunLabel::PlayTime), 0u);
    EXPECT_TRUE(window.outputMenu);

    // The next run starts afresh in a new work database.
    messages.shown.clear();
    window.onProgress = nullptr;
    run(controller, "4");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(gameRows(state.WorkDatabaseFile).size(), 4u);
}

TEST_F(RunControllerTest, AttemptLimitQuestionAtOneUnitThenTwo) {
    // North with 37 points: four possible hands, never dealt plainly in a
    // few thousand attempts.
    state.Opts.BruteForce = true;
    setPatterns(North, {pattern({{2, "37"}})});
    RunController controller(state, window, 1000);
    messages.answers = {true, false};
    run(controller, "2");
    ASSERT_EQ(messages.asked.size(), 2u);
    EXPECT_EQ(messages.asked[0].rfind("After 1 million hands no deal was found", 0), 0u);
    EXPECT_EQ(messages.asked[1].rfind("After 2 million hands no deal was found", 0), 0u);
    EXPECT_EQ(messages.asked[0].back(), ' ');
    EXPECT_EQ(state.Run.MaxTriesMillions, 2);
    EXPECT_EQ(state.Run.TriesCount, 2000);
    EXPECT_TRUE(messages.shown.empty());  // "No" ends the run without a message
    EXPECT_FALSE(state.Run.DealsReady);
    EXPECT_EQ(state.Run.DealCount, 0);
    EXPECT_EQ(gameRows(state.WorkDatabaseFile).size(), 0u);
    // Events were let through, but not on every attempt.
    EXPECT_GE(window.pumps, 1);
    EXPECT_LT(window.pumps, 2000);

    // The doubled limit holds for the rest of the program's life.
    messages.asked.clear();
    messages.answers = {false};
    run(controller, "2");
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].rfind("After 2 million", 0), 0u);
    EXPECT_EQ(state.Run.TriesCount, 2000);
}

TEST_F(RunControllerTest, AttemptLimitNeverOverflows) {
    state.Run.MaxTriesMillions = RunController::kMaxLimitUnits;
    state.Opts.BruteForce = true;
    setPatterns(North, {pattern({{2, "37"}})});
    // The largest unit the controller can be given: the limit in attempts
    // must still fit 64 bits.
    RunController controller(state, window, kAttemptsPerLimitUnit);
    EXPECT_LE(RunController::kMaxLimitUnits, INT64_MAX / kAttemptsPerLimitUnit);
    EXPECT_EQ(RunController::NextLimitUnits(RunController::kMaxLimitUnits), RunController::kMaxLimitUnits);
    EXPECT_EQ(RunController::NextLimitUnits(1), 2);
    EXPECT_EQ(RunController::NextLimitUnits(RunController::kMaxLimitUnits / 2 + 1), RunController::kMaxLimitUnits);
}

TEST_F(RunControllerTest, ChecksStopTheRunBeforeAnythingIsDeleted) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string deals;
        std::string message;
    };
    const std::string makesure = "Make sure the contract is correct then click \"Create Deals\"";
    const std::vector<Case> cases = {
        {"zero deals", [] {}, "0", "Must be at least 1 deal"},
        {"not a number", [] {}, "12a", "\"12a\" is not a whole number"},
        {"B without a level", [&] { state.Opts.Contracts[BContractBox].level = 0; }, "5", makesure},
        {"leads: South without 13 cards", [&] { state.Opts.PgmType = 0; }, "5", "South must have exactly 13 cards."},
        {"leads: no lead contract",
         [&] {
             state.Opts.PgmType = 0;
             state.Opts.Contracts[LeadContractBox].level = 0;
             setCards(South, {"432", "8765", "JT9", "AKQ"});
         },
         "5", makesure},
        {"leads: South with patterns",
         [&] {
             state.Opts.PgmType = 0;
             setCards(South, {"432", "8765", "JT9", "AKQ"});
             state.Conditions[South].UsesPatterns = true;
         },
         "5", "South can not use patterns when testing opening leads."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.Opts.PgmType = 1;
        state.Opts.Contracts[BContractBox].level = 4;
        state.Opts.Contracts[LeadContractBox].level = 1;
        setPatterns(South, {pattern({{2, "8-11"}})});
        state.Conditions[South].UseCardsText = {};
        std::filesystem::remove(state.OptionsFile());
        writeOldDatabase();
        messages.shown.clear();
        c.arrange();
        RunController controller(state, window);
        if (c.name == std::string("leads: South with patterns")) {
            // The summaries would have loaded South's cards; here they are
            // loaded as cards, then the hand is switched to patterns.
            state.Conditions[South].UsesPatterns = false;
            loadHands();
            state.Conditions[South].UsesPatterns = true;
            window.dealNumber = c.deals;
            controller.CreateDealsBtnClick();
        } else {
            run(controller, c.deals);
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0], c.message);
        // The options were saved; the work database is untouched.
        EXPECT_TRUE(std::filesystem::exists(state.OptionsFile()));
        EXPECT_EQ(readOldDatabase(), "old deals");
        EXPECT_TRUE(state.Run.ResultsStale);
        EXPECT_FALSE(state.StopWatch.IsRunning());
        EXPECT_EQ(window.leadsCount, 0);
    }
    EXPECT_EQ(window.focusCount, 1);
}

TEST_F(RunControllerTest, AWorkDatabaseThatCannotBeDeletedStopsTheRun) {
    // A folder in the database's place cannot be deleted like a file.
    std::filesystem::create_directories(std::filesystem::path(state.WorkDatabaseFile) / "inside");
    RunController controller(state, window);
    run(controller, "5");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Close " + state.WorkDatabaseFile + " which is open in another program.");
    EXPECT_EQ(state.BridgeINI, nullptr);
    EXPECT_FALSE(state.Run.DealsReady);
    EXPECT_EQ(state.Run.DealCount, 0);
    EXPECT_EQ(window.closeResultsCount, 0);
    EXPECT_EQ(window.clearGridsCount, 0);
}

TEST_F(RunControllerTest, CommandsWaitWhileARunIsInProgress) {
    RunController controller(state, window);
    bool checked = false;
    window.onProgress = [&](int i) {
        if (i != 2) return;
        checked = true;
        EXPECT_FALSE(state.CommandEnabled(RunCommand::CreateDeals));
        EXPECT_FALSE(state.CommandEnabled(RunCommand::HandButtons));
        EXPECT_FALSE(state.CommandEnabled(RunCommand::ReadBridgeFile));
        EXPECT_FALSE(state.CommandEnabled(RunCommand::ProgramTabs));
        EXPECT_FALSE(state.CommandEnabled(RunCommand::OutputMenu));
        // A second click does nothing.
        const int count = state.Run.DealCount;
        controller.CreateDealsBtnClick();
        EXPECT_EQ(state.Run.DealCount, count);
    };
    run(controller, "5");
    EXPECT_TRUE(checked);
    EXPECT_EQ(state.Run.DealCount, 5);
    EXPECT_TRUE(state.CommandEnabled(RunCommand::CreateDeals));
    EXPECT_TRUE(state.CommandEnabled(RunCommand::Analyze));
    EXPECT_TRUE(controller.RequestClose());
}

TEST_F(RunControllerTest, ClosingTheWindowStopsTheRunQuietly) {
    RunController controller(state, window);
    window.onProgress = [&](int i) {
        if (i == 3) {
            EXPECT_FALSE(controller.RequestClose());
        }
    };
    run(controller, "10");
    EXPECT_TRUE(state.Run.CloseRequested);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(gameRows(state.WorkDatabaseFile).size(), 3u);
}

TEST_F(RunControllerTest, OpeningLeadsGoThroughTheLeadAnalysis) {
    state.Opts.PgmType = 0;
    setCards(South, {"432", "8765", "JT9", "AKQ"});
    RunController controller(state, window);
    window.leads = [&](RunController& r) {
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(r.NewCardsDealt(i));
            ++state.Run.DealCount;
            EXPECT_EQ(state.Hands[South].DealtCards.size(), 13u);
        }
    };
    run(controller, "4");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(window.leadsCount, 1);
    EXPECT_EQ(window.clearGridsCount, 0);
    EXPECT_EQ(window.labels[RunLabel::Filter].rfind("From ", 0), 0u);
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST_F(RunControllerTest, DealsFromAFileAreNeitherDealtNorReplaced) {
    RunController controller(state, window);
    run(controller, "6");
    ASSERT_TRUE(state.Run.DealsReady);
    const TBridgeINI* before = state.BridgeINI.get();
    window.labels.clear();

    // Reading a bridge file runs the same button with FromFile set.
    state.Run.FromFile = true;
    state.Run.DealCount = 6;
    run(controller, "6");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(state.BridgeINI.get(), before);
    EXPECT_TRUE(state.Run.DealsReady);
    EXPECT_EQ(state.Run.DealCount, 6);
    EXPECT_EQ(gameRows(state.WorkDatabaseFile).size(), 6u);
    // "Analyze" reports the time afterwards.
    EXPECT_EQ(window.labels.count(RunLabel::Time), 0u);
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST_F(RunControllerTest, EscAtTheFirstAttemptStoresNothing) {
    RunController controller(state, window);
    // Esc arrives with the events let through before the very first attempt.
    window.onPump = [&] { controller.LoopEscape(27); };
    run(controller, "5");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Processing terminated"});
    EXPECT_EQ(state.Run.DealCount, 0);
    EXPECT_FALSE(state.Run.DealsReady);
    EXPECT_EQ(window.closeResultsCount, 0);
    EXPECT_EQ(gameRows(state.WorkDatabaseFile).size(), 0u);
    EXPECT_EQ(patNos(state.WorkDatabaseFile).size(), 0u);
    EXPECT_EQ(window.labels.count(RunLabel::Time), 1u);
    EXPECT_EQ(window.labels.count(RunLabel::PlayTime), 0u);
}

TEST_F(RunControllerTest, EveryHandWithThirteenFixedCards) {
    setCards(North, {"AKQ", "AKQ", "AKQ", "AKQJ"});
    setCards(East, {"JT98", "JT9", "JT9", "T98"});
    setCards(South, {"765", "8765", "876", "765"});
    setCards(West, {"432", "432", "5432", "432"});
    RunController controller(state, window);
    run(controller, "3");
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
    const std::vector<Row> rows = gameRows(state.WorkDatabaseFile);
    ASSERT_EQ(rows.size(), 3u);
    const std::map<std::string, std::string> numbers = patNos(state.WorkDatabaseFile);
    for (const Row& r : rows) {
        const THands north = northOf(r.deal);
        EXPECT_EQ(north.HCP, 37);
        EXPECT_EQ(r.lead, FormatFixed(north.KnRHandValue(), 2));
        // No hand uses patterns, so none has a matched number: 0 each.
        EXPECT_EQ(numbers.at(r.id), "0~0~0~0");
    }
}

TEST_F(RunControllerTest, AUseCardsHandKeepsNoNumberFromAnEarlierRun) {
    // North matched its second pattern in the first run...
    setPatterns(North, {pattern({{2, "30-37"}}), pattern({{2, "0-37"}})});
    RunController controller(state, window);
    run(controller, "2");
    ASSERT_EQ(patNos(state.WorkDatabaseFile).at("1").substr(0, 2), "2~");
    // ...then is given its cards. A hand in Use Cards mode is not tested
    // against patterns, so it has no matched number: 0, as on a fresh start
    // (and 0 reads back as "no pattern", trump no trump). East and West keep
    // the default pattern (1), South its one pattern (1).
    setCards(North, {"432", "8765", "JT9", "AKQ"});
    run(controller, "2");
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
    for (const auto& [id, text] : patNos(state.WorkDatabaseFile)) EXPECT_EQ(text, "0~1~1~1") << id;
}

TEST_F(RunControllerTest, DirectedDealingStoresOnlyDealsThatMatch) {
    state.Opts.BruteForce = false;
    // North: exactly 7 spades and 8-10 points; directed dealing draws the shape.
    setPatterns(North, {pattern({{2, "8-10"}, {16, "7"}})});
    RunController controller(state, window);
    run(controller, "20");
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
    const std::vector<Row> rows = gameRows(state.WorkDatabaseFile);
    ASSERT_EQ(rows.size(), 20u);
    for (const Row& r : rows) {
        const THands north = northOf(r.deal);
        EXPECT_EQ(north.Suits[spade].Length, 7) << r.deal;
        EXPECT_GE(north.HCP, 8);
        EXPECT_LE(north.HCP, 10);
        EXPECT_EQ(r.lead, FormatFixed(north.KnRHandValue(), 2));
    }
    EXPECT_GT(state.Run.TotalGenerated, 20.0);
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST_F(RunControllerTest, NorthWithOnlyTheDefaultPatternStillHasItsValue) {
    setPatterns(North, {std::string(DefaultPattern)});
    RunController controller(state, window);
    run(controller, "10");
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
    const std::map<std::string, std::string> numbers = patNos(state.WorkDatabaseFile);
    for (const Row& r : gameRows(state.WorkDatabaseFile)) {
        EXPECT_EQ(r.lead, FormatFixed(northOf(r.deal).KnRHandValue(), 2)) << r.deal;
        EXPECT_EQ(numbers.at(r.id), "1~1~1~1");
    }
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST_F(RunControllerTest, TheQuestionComesAlsoWhenTheLimitAttemptIsAccepted) {
    // Every hand takes any cards, so each deal is accepted at its first
    // attempt; with a limit of one attempt that attempt reaches the limit, the
    // question comes after its test, and the deal counts whatever the answer.
    for (int seat = North; seat <= West; ++seat) setPatterns(seat, {std::string(DefaultPattern)});
    RunController controller(state, window, 1);
    messages.answers = {false, false, false};
    run(controller, "3");
    EXPECT_EQ(messages.asked.size(), 3u);
    EXPECT_EQ(state.Run.MaxTriesMillions, 1);
    EXPECT_TRUE(state.Run.DealsReady);
    EXPECT_EQ(gameRows(state.WorkDatabaseFile).size(), 3u);
    // "Yes" once: the limit is two attempts, which no later deal reaches.
    messages.asked.clear();
    messages.answers = {true};
    run(controller, "3");
    EXPECT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(state.Run.MaxTriesMillions, 2);
    EXPECT_EQ(gameRows(state.WorkDatabaseFile).size(), 3u);
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST_F(RunControllerTest, DealerAndVulnerabilityAreThoseTheRunStartedWith) {
    // The window stays live during a run, so the dealer and vulnerability
    // choices can change under it. The run takes both once, before its first
    // deal (East, North-South here); every row of the run keeps them.
    RunController controller(state, window);
    window.onProgress = [&](int i) {
        if (i == 2) {
            state.Opts.Dealer = West;
            state.Opts.Vul = VulEW;
        }
    };
    run(controller, "5");
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
    for (const Row& r : gameRows(state.WorkDatabaseFile)) {
        EXPECT_EQ(r.dealer, "E") << r.id;
        EXPECT_EQ(r.deal.substr(0, 2), "E:") << r.id;
        EXPECT_EQ(r.vulnerable, "NS") << r.id;
    }
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST_F(RunControllerTest, AnOpeningLeadRunNeverDealsIntoTheDealsOfAFile) {
    // A bidding run's database stands for the file that was read.
    RunController controller(state, window);
    run(controller, "5");
    const std::string fileDatabase = dir.path().string() + "/read.sql";
    state.BridgeINI.reset();
    std::filesystem::rename(state.WorkDatabaseFile, fileDatabase);
    state.BridgeINI = std::make_unique<TBridgeINI>(fileDatabase, false, messages, state.Hands);
    ASSERT_TRUE(state.BridgeINI->IsOpen());

    state.Run.FromFile = true;
    state.Opts.PgmType = 0;
    setCards(South, {"432", "8765", "JT9", "AKQ"});
    window.leads = [&](RunController& r) {
        ASSERT_TRUE(r.NewCardsDealt(0));
        ++state.Run.DealCount;
    };
    run(controller, "1");
    EXPECT_FALSE(state.Run.FromFile);
    ASSERT_TRUE(state.BridgeINI);
    EXPECT_TRUE(state.BridgeINI->IsOpenDatabase(state.WorkDatabaseFile));
    EXPECT_EQ(gameRows(fileDatabase).size(), 5u);
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// Every stored value of a work database but the site and date (which come
// from the machine and the day), folded into one number: FNV-1a over the
// Game rows, column by column with their types, then the Data rows.
std::uint64_t storedRowsDigest(const std::string& file) {
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&](std::string_view text) {
        for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
        hash = (hash ^ 0xffu) * 1099511628211ull;
    };
    SqliteDb db;
    db.open(file, false);
    for (const char* query : {"SELECT * FROM Game ORDER BY ID", "SELECT * FROM Data ORDER BY ID, Key"}) {
        SqlStatement st(db, query);
        while (st.step())
            for (int c = 0; c < st.columnCount(); ++c) {
                const std::string name = st.columnName(c);
                add(name);
                add(std::to_string(st.columnType(c)));
                add(name == "Site" || name == "Date" ? std::string() : st.columnText(c));
            }
    }
    return hash;
}

TEST_F(RunControllerTest, ASeededRunStoresTheSameRowsAsEver) {
    // The same seed and options give the same deals and the same stored
    // values, however the rows are written: the digests were taken from
    // runs of the program as it stored each value by itself. The run-wide
    // columns of a complete run are set as the window sets them.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        int deals;
        int escAt;  // 0: the run completes
        std::uint64_t digest;
    };
    const Case cases[] = {
        {"a few patterns on North and South", [] {}, 150, 0, 14534279325199032825ull},
        {"the default pattern on every hand",
         [&] {
             for (int seat = North; seat <= West; ++seat) setPatterns(seat, {std::string(DefaultPattern)});
         },
         150, 0, 847385195629280630ull},
        {"directed dealing of North's shape",
         [&] {
             state.Opts.BruteForce = false;
             setPatterns(North, {pattern({{2, "8-10"}, {16, "7"}})});
         },
         60, 0, 143471961583904287ull},
        {"a hand given by its cards", [&] { setCards(West, {"AKQ", "432", "8765", "JT9"}); }, 40, 0, 4116715507381560296ull},
        {"stopped by Esc after 9 deals", [] {}, 30, 9, 10065069888114485268ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.Random.seed(12345);
        state.Opts.BruteForce = true;
        setPatterns(North, {pattern({{2, "15-17"}, {33, "1"}}), pattern({{2, "12-14"}, {33, "1"}})});
        setPatterns(South, {pattern({{2, "8-11"}})});
        setPatterns(East, {std::string(DefaultPattern)});
        setPatterns(West, {std::string(DefaultPattern)});
        c.setUp();
        RunController controller(state, window);
        window.onProgress = [&](int i) {
            if (i == c.escAt) controller.LoopEscape(27);
        };
        window.onClose = [&] {
            ASSERT_TRUE(CloseResults(*state.BridgeINI, RunWideColumnsFrom(state)));
        };
        messages.shown.clear();
        run(controller, std::to_string(c.deals));
        window.onProgress = nullptr;
        window.onClose = nullptr;
        EXPECT_EQ(messages.shown.size(), c.escAt > 0 ? 1u : 0u);
        EXPECT_EQ(state.Run.DealCount, c.escAt > 0 ? c.escAt : c.deals);
        state.BridgeINI.reset();
        EXPECT_EQ(storedRowsDigest(state.WorkDatabaseFile), c.digest);
    }
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST_F(RunControllerTest, TheWindowAnswersWhileTheRowsAreClosed) {
    // The closing update of every row is one long statement: the window's
    // events run while it works, and once more after its commit.
    RunController controller(state, window);
    int pumpsInClose = 0;
    int pumpsBefore = 0;
    window.onClose = [&] {
        pumpsBefore = window.pumps;
        const auto start = std::chrono::steady_clock::now();
        SqlStatement st(state.BridgeINI->Connection(),
                        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 4000000) "
                        "SELECT count(*) FROM c");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.columnInt64(0), 4000000);
        // A statement quicker than two pump intervals proves nothing.
        ASSERT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
        pumpsInClose = window.pumps - pumpsBefore;
    };
    run(controller, "5");
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_GE(pumpsInClose, 2);
    // After the statement the handler is gone: a statement now pumps nothing.
    const int pumps = window.pumps;
    SqlStatement st(state.BridgeINI->Connection(),
                    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 4000000) "
                    "SELECT count(*) FROM c");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(window.pumps, pumps);
}

}  // namespace
}  // namespace vm
