#include "app/logic/PassPacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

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
    PassPacer pacer(&window, run, std::chrono::milliseconds(0));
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
TEST(PassPacer, ARequestDuringAStatementEndsItAndKeepsNothingOfIt) {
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

}  // namespace
}  // namespace vm
