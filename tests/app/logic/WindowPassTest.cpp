#include "app/logic/WindowPass.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/logic/AppState.h"
#include "storage/DBUnit.h"
#include "storage/SqliteDb.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "tests/app/logic/QuietRunWindow.h"

namespace vm {
namespace {

// A window whose pending events bring a request each time they run.
class RequestingWindow : public test::QuietRunWindow {
public:
    void processEvents() override {
        ++pumps;
        if (onEvents) onEvents();
    }
    int pumps = 0;
    std::function<void()> onEvents;
};

constexpr int kDeals = 50000;

std::int64_t count(SqliteDb& db, const std::string& where) {
    SqlStatement st(db, "SELECT COUNT(*) FROM Game WHERE " + where);
    return st.step() ? st.columnInt64(0) : -1;
}

// One long write of every deal, inside a transaction, while the window is
// watched; gives the failure, if any.
std::optional<SqlError> changeEveryDeal(TBDB& db, RunState& run, RequestingWindow& window, bool interrupts) {
    WindowPass pacer(&window, run, std::chrono::milliseconds(0));
    pacer.Watch(db.Connection(), interrupts);
    try {
        SqlTransaction transaction(db.Connection());
        db.Connection().exec("UPDATE Game SET Deal = 'changed ' || ID");
        transaction.commit();
    } catch (const SqlError& e) {
        return e;
    }
    return std::nullopt;
}

struct Request {
    const char* what;
    bool RunState::*flag;
};

// Esc, or a close of the window, asked while one long statement works ends
// it at the next look of the watch: the statement fails as interrupted (no
// lock, nothing to tell), and nothing it wrote is kept.
TEST(WindowPass, ARequestDuringAStatementEndsItAndKeepsNothingOfIt) {
    for (const Request r : {Request{"Esc", &RunState::EscPressed}, Request{"close", &RunState::CloseRequested}}) {
        SCOPED_TRACE(r.what);
        test::RecordingMessages messages;
        AppState state{messages};
        test::TempDir dir;
        TBDB db((dir / "deals.sql").string(), false, messages);
        ASSERT_TRUE(db.IsOpen());
        db.Connection().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<" +
                             std::to_string(kDeals) + ") INSERT INTO Game(ID, Deal) SELECT i, 'old' FROM n");
        ASSERT_TRUE(db.Commit());

        RequestingWindow window;
        window.onEvents = [&] { state.Run.*r.flag = true; };
        const std::optional<SqlError> failure = changeEveryDeal(db, state.Run, window, true);
        ASSERT_TRUE(failure.has_value()) << "the statement ran to its end";
        EXPECT_TRUE(IsInterrupt(*failure)) << failure->what();
        EXPECT_FALSE(IsLockError(*failure));
        EXPECT_EQ(window.pumps, 1) << "the statement went on after the request";
        EXPECT_FALSE(db.Connection().inTransaction());
        EXPECT_EQ(count(db.Connection(), "Deal = 'old'"), kDeals);
        EXPECT_FALSE(ShowDatabaseError(messages, db.FileName, *failure));
        EXPECT_TRUE(messages.shown.empty()) << "a stop is told by whoever stopped the work, not as an error";

        // A statement that must end once begun hears the request only after it.
        window.pumps = 0;
        state.Run.*r.flag = false;
        EXPECT_FALSE(changeEveryDeal(db, state.Run, window, false).has_value());
        EXPECT_GE(window.pumps, 2);
        EXPECT_EQ(count(db.Connection(), "Deal = 'changed ' || ID"), kDeals);
    }
}

// A window whose events are counted; each run of them takes a moment.
class CountingWindow : public test::QuietRunWindow {
public:
    void processEvents() override {
        ++pumps;
        if (onEvents) onEvents();
    }
    std::function<void()> onEvents;
    void runStateChanged(bool inProgress) override { stateChanges.push_back(inProgress); }
    void passesEnded() override { ++ends; }
    int pumps = 0, ends = 0;
    std::vector<bool> stateChanges;
};

TEST(WindowPass, LetsEventsRunOnlyAfterTheIntervalAndHoldsCommandsBack) {
    test::RecordingMessages messages;
    AppState state{messages};
    state.Run.OutputMenuEnabled = true;
    CountingWindow window;
    {
        WindowPass pacer(&window, state.Run, std::chrono::milliseconds(0));
        EXPECT_FALSE(state.CommandEnabled(RunCommand::OutputMenu));
        EXPECT_FALSE(state.CommandEnabled(RunCommand::CreateDeals));
        pacer.step(1);
        pacer.step(2);
        EXPECT_EQ(window.pumps, 2);
        // The window greys its commands once, when events first run.
        EXPECT_EQ(window.stateChanges, std::vector<bool>{true});
    }
    EXPECT_EQ(window.stateChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(state.CommandEnabled(RunCommand::OutputMenu));
    {
        WindowPass pacer(&window, state.Run, std::chrono::hours(1));
        for (int i = 0; i < 1000; ++i) pacer.step(i);
    }
    EXPECT_EQ(window.pumps, 2);
    // A pass too short to let events run leaves the commands alone.
    EXPECT_EQ(window.stateChanges.size(), 2u);
}

// Work run aside lets events run while the commands wait without being
// greyed: the end of the outermost pass tells the window, so that a click
// held meanwhile is taken up then.
TEST(WindowPass, WorkRunAsideIsFollowedByTheEndOfThePasses) {
    test::RecordingMessages messages;
    AppState state{messages};
    CountingWindow window;
    bool ran = false;
    {
        WindowPass outer(&window, state.Run, std::chrono::hours(1));
        {
            WindowPass inner(&window, state.Run, std::chrono::hours(1));
            inner.Aside([&ran] { ran = true; });
            EXPECT_TRUE(ran);
            EXPECT_FALSE(state.CommandEnabled(RunCommand::CreateDeals));
        }
        EXPECT_EQ(window.ends, 0) << "a pass is still under way";
    }
    EXPECT_EQ(window.ends, 1);
    EXPECT_TRUE(window.stateChanges.empty());
}

TEST(WindowPass, LetsEventsRunInsideOneLongStatement) {
    test::TempDir dir;
    SqliteDb db;
    db.open((dir / "long.sql").string(), true);
    test::RecordingMessages messages;
    AppState state{messages};
    CountingWindow window;
    {
        WindowPass pacer(&window, state.Run, std::chrono::milliseconds(0));
        pacer.Watch(db);
        // One step that sorts a million numbers before its first row.
        SqlStatement st(db,
                        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 1000000) "
                        "SELECT x FROM n ORDER BY -x LIMIT 1");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.columnInt64(0), 1000000);
        EXPECT_GT(window.pumps, 10);
    }
    // The watch ends with the pacer.
    const int pumps = window.pumps;
    SqlStatement st(db, "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 100000) "
                        "SELECT count(*) FROM n");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(window.pumps, pumps);
}

TEST(WindowPass, APassEndingInsideAnotherLeavesTheOuterWatching) {
    test::TempDir dir;
    SqliteDb db;
    db.open((dir / "nested.sql").string(), true);
    test::RecordingMessages messages;
    AppState state{messages};
    CountingWindow window;
    const char* sort = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 300000) "
                       "SELECT x FROM n ORDER BY -x LIMIT 1";
    WindowPass outer(&window, state.Run, std::chrono::milliseconds(0));
    outer.Watch(db);
    {
        WindowPass inner(&window, state.Run, std::chrono::milliseconds(0));
        inner.Watch(db);
        SqlStatement st(db, sort);
        ASSERT_TRUE(st.step());
        EXPECT_GT(inner.Pumps(), 0);
    }
    const std::int64_t before = outer.Pumps();
    SqlStatement st(db, sort);
    ASSERT_TRUE(st.step());
    EXPECT_GT(outer.Pumps(), before);
}


// Aside work runs on a thread of its own while the window's events run,
// the state saying so meanwhile; what it throws reaches the caller.
TEST(WindowPass, AsideWorkRunsOnAThreadOfItsOwnWhileEventsRun) {
    test::RecordingMessages messages;
    AppState state{messages};
    CountingWindow window;
    std::thread::id worker;
    bool asideSeen = false;
    window.onEvents = [&] { asideSeen = asideSeen || state.Run.AsideRunning; };
    {
        WindowPass pass(&window, state.Run, std::chrono::hours(1));
        pass.Aside([&] {
            worker = std::this_thread::get_id();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        });
        EXPECT_THROW(pass.Aside([] { throw SqlError(1, "aside"); }), SqlError);
        EXPECT_FALSE(state.Run.AsideRunning);
    }
    EXPECT_NE(worker, std::thread::id());
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(asideSeen);
    EXPECT_GE(window.pumps, 2);
    // Without a window the work runs on the caller's thread.
    {
        WindowPass pass(nullptr, state.Run);
        pass.Aside([&] { worker = std::this_thread::get_id(); });
    }
    EXPECT_EQ(worker, std::this_thread::get_id());
}

// Lanes read at once, each on a thread of its own, while the pass steps
// with their progress; Esc stops them all, and a lane that fails fails the
// whole.
TEST(WindowPass, LanesEndDoneStoppedByEscOrFailed) {
    test::RecordingMessages messages;
    AppState state{messages};
    CountingWindow window;
    constexpr std::size_t kLanes = 3;
    std::vector<std::atomic<std::int64_t>> done(kLanes);
    const auto progress = [&] {
        std::int64_t sum = 0;
        for (const auto& d : done) sum += d.load();
        return sum;
    };
    {
        WindowPass pass(&window, state.Run, std::chrono::milliseconds(0));
        const WindowPass::End end = pass.Lanes(
            kLanes,
            [&](std::size_t lane, const std::atomic<bool>&) {
                for (int i = 0; i < 100; ++i) done[lane] = i + 1;
            },
            progress);
        EXPECT_EQ(end, WindowPass::End::Done);
        EXPECT_EQ(progress(), 300);
    }
    {
        WindowPass pass(&window, state.Run, std::chrono::milliseconds(0));
        window.onEvents = [&] { state.Run.EscPressed = true; };
        std::atomic<int> stopped{0};
        const WindowPass::End end = pass.Lanes(
            kLanes,
            [&](std::size_t, const std::atomic<bool>& stop) {
                while (!stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++stopped;
            },
            progress);
        EXPECT_EQ(end, WindowPass::End::Stopped);
        EXPECT_EQ(stopped.load(), static_cast<int>(kLanes));
        window.onEvents = nullptr;
        state.Run.EscPressed = false;
    }
    {
        WindowPass pass(&window, state.Run, std::chrono::milliseconds(0));
        const WindowPass::End end = pass.Lanes(
            kLanes,
            [&](std::size_t lane, const std::atomic<bool>&) {
                if (lane == 1) throw SqlError(1, "lane");
            },
            progress);
        EXPECT_EQ(end, WindowPass::End::Failed);
    }
}

}  // namespace
}  // namespace vm
