/*
 * Checks the pass that fills double-dummy tables and par results into a game database against the
 * solver library called directly on the same deals. Helpers build seeded random PBN deals, write
 * them as Game rows in one commit, read the three stored columns back by row ID, and compute the
 * expected stored forms with CalcAllTablesPBN and DealerPar. The fixture tests run a ParResults
 * pass over such rows and compare what it stores. They cover batching, repeated deals, solver
 * calls and commits moved to other threads, cancelling and resuming, another program locking the
 * file, bad deals, rows that already hold a table, and a file with no Data table. The free tests
 * check contract picking, strain order and the par of a single loaded deal.
 */
#include "storage/ParResults.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <cstring>
#include <deque>
#include <functional>
#include <numeric>
#include <random>
#include <thread>

#include "engine/ContractCodes.h"
#include "engine/TextUtils.h"
#include "storage/WorkPump.h"
#include "support/OtherProcess.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "support/RandomDeal.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// The function-local statics load the library on the first call only; every later call reuses that
// result and repeats the EXPECT_TRUE check on it.
SolverLink& Solver() {
    static SolverLink solver;
    static test::RecordingMessages messages;
    static const bool loaded = solver.LoadSolverLibrary(messages) == 0;
    EXPECT_TRUE(loaded);
    return solver;
}

// A fixed seed gives the same deals on every call, so two databases built from one seed can be
// compared row by row. Trailing spaces are stripped from each PBN text before it is kept.
std::vector<std::string> RandomDeals(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::string> deals;
    std::string text;
    SolverDealBuffer buffer;
    for (int i = 0; i < n; ++i) {
        DealToPBNBuffer(vm::test::RandomDeal(rng), text, buffer);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        deals.push_back(text);
    }
    return deals;
}

// Index order matches the test loops, e.g. (i / 4) % 4 gives None for rows 0–3 and NS for rows
// 4–7. VulToSolver turns each text into the library's code: None 0, All 1, NS 2, EW 3, as the
// expected lists below show.
const char* const kVulTexts[4] = {"None", "NS", "EW", "All"};

// A "?" in table, result or score stands for a value not yet computed. Tests override it with a
// real table, an empty string or a par without a side to make the pass treat the row differently.
struct Row {
    std::int64_t id;
    std::string deal, dealer, vul, table = "?", result = "?", score = "?";
};

// One TFillRecord is refilled for every row, and the single Commit at the end puts all rows in one
// transaction. A failed ASSERT here returns only from this helper.
void AddRows(TBDB& db, const std::vector<Row>& rows) {
    TFillRecord record(db.Messages());
    for (const Row& r : rows) {
        record.GameRecord[tpDeal] = r.deal;
        record.GameRecord[tpDealer] = r.dealer;
        record.GameRecord[tpVulnerable] = r.vul;
        record.GameRecord[tpOptTable] = r.table;
        record.GameRecord[tpOptResult] = r.result;
        record.GameRecord[tpOptScore] = r.score;
        db.RowPending = true;
        ASSERT_TRUE(db.WriteGameRow(std::to_string(r.id), record, true));
    }
    ASSERT_TRUE(db.Commit());
}

struct Results {
    std::string table, result, score;
    bool operator==(const Results&) const = default;
};

// Keyed by ID, so comparisons go by row and not by the order SQLite returns.
std::map<std::int64_t, Results> ReadResults(TBDB& db) {
    std::map<std::int64_t, Results> out;
    SqlStatement st(db.Connection(), "SELECT ID, OptimumResultTable, OptimumResult, OptimumScore FROM Game");
    while (st.step()) out[st.columnInt64(0)] = {st.columnText(1), st.columnText(2), st.columnText(3)};
    return out;
}

// The library called directly: tables in batches of 32, par per deal, and
// the stored forms of both.
std::vector<Results> DirectResults(const std::vector<std::string>& deals, const std::vector<int>& dealers,
                                   const std::vector<int>& vuls) {
    // The output has one entry per input deal, in input order; dealers and vuls must be at least
    // as long as deals.
    std::vector<Results> out;
    // Static, so these solver structures are reused across batches and across calls.
    static ddTableDealsPBN batch;
    static ddTablesRes tables;
    static allParResults unused;
    // An all-zero trump filter asks the library for all five strains.
    int filter[DDS_STRAINS]{};
    for (std::size_t start = 0; start < deals.size(); start += 32) {
        // The last batch holds what remains, e.g. 100 deals give batches of 32, 32, 32 and 4.
        const std::size_t k = std::min<std::size_t>(32, deals.size() - start);
        batch.noOfTables = static_cast<int>(k);
        for (std::size_t i = 0; i < k; ++i) {
            // Clearing first leaves no characters from a longer deal of an earlier batch behind
            // the new text.
            std::memset(batch.deals[i].cards, 0, sizeof batch.deals[i].cards);
            std::strcpy(batch.deals[i].cards, deals[start + i].c_str());
        }
        // Mode -1 asks for tables only; par is computed per deal below with that deal's own dealer
        // and vulnerability.
        EXPECT_EQ(CalcAllTablesPBN(&batch, -1, filter, &tables, &unused), RETURN_NO_FAULT);
        for (std::size_t i = 0; i < k; ++i) {
            Results r;
            // The stored table is 20 characters, seat by seat with five strains each, mapped
            // through ToSolverStrain; a trick count of 13 becomes 'D'.
            for (int seat = 0; seat < 4; ++seat)
                for (int strain = 0; strain < 5; ++strain)
                    r.table += "0123456789ABCD"[tables.results[i].resTable[ToSolverStrain(strain)][seat]];
            parResultsDealer par;
            EXPECT_EQ(DealerPar(&tables.results[i], &par, dealers[start + i], vuls[start + i]), RETURN_NO_FAULT);
            // Keeps the lowest UndoubledCode; the strict < keeps the first of equal contracts,
            // matching "3N-S" over "3N-N" in the pick test.
            int best = INT_MAX;
            for (int c = 0; c < par.number; ++c) {
                const int code = UndoubledCode(ContractFromText(par.contracts[c]));
                if (code < best) {
                    best = code;
                    r.result = par.contracts[c];
                }
            }
            // The library's doubled mark '*' is stored as 'X'. The first dash becomes a space,
            // e.g. "4S*-EW-1" becomes "4SX EW-1"; "pass" has no dash and is left as it is.
            std::replace(r.result.begin(), r.result.end(), '*', 'X');
            const auto dash = r.result.find_first_of("-");
            if (r.result != "pass") r.result[dash] = ' ';
            // The score is always given from North-South, e.g. "NS 420", and is 0 for a passed-out
            // deal.
            r.score = "NS " + std::to_string(r.result == "pass" ? 0 : par.score);
            out.push_back(r);
        }
    }
    return out;
}

// Each test gets its own temporary directory for database files and a cancel flag shared with
// every pass it builds.
class ParResultsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Solver().loaded()); }
    std::string dbName(const std::string& name = "deals.sql") { return (dir / name).string(); }

    test::TempDir dir;
    test::RecordingMessages messages;
    SeatHands hands = MakeSeatHands();
    std::atomic<bool> cancel{false};
};

// Dealers cycle N, E, S, W row by row, and the vulnerability moves on every four rows, so all 16
// combinations occur. 100 deals take four batches.
TEST_F(ParResultsTest, HundredRandomDealsGetTheLibrarysTablesAndPar) {
    const auto deals = RandomDeals(100, 11);
    std::vector<int> dealers, vuls;
    std::vector<Row> rows;
    for (int i = 0; i < 100; ++i) {
        dealers.push_back(i % 4);
        vuls.push_back(VulToSolver(kVulTexts[(i / 4) % 4]));
        rows.push_back({i + 1, deals[static_cast<std::size_t>(i)], SeatLetter(i % 4), kVulTexts[(i / 4) % 4]});
    }
    TBridgeINI db(dbName(), false, messages, hands);
    AddRows(db, rows);
    std::vector<ProgressInfo> progress;
    ParResults pass(db, Solver(), cancel, [&](const ProgressInfo& p) { progress.push_back(p); });
    EXPECT_EQ(pass.CountMissingTables(), 100);
    ASSERT_TRUE(pass.FillOptimumResults());
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_EQ(pass.TablesSolved(), 100);

    const auto expected = DirectResults(deals, dealers, vuls);
    const auto stored = ReadResults(db);
    ASSERT_EQ(stored.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(stored.at(i + 1), expected[static_cast<std::size_t>(i)]) << "deal " << i + 1;
    EXPECT_EQ(pass.CountMissingTables(), 0);
    EXPECT_EQ(pass.CountMissingPar(), 0);

    // Progress runs to every row, and the display is hidden at the end.
    ASSERT_FALSE(progress.empty());
    // At least one Tables report must reach 100 of 100; the last report of all must hide the
    // display.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](const ProgressInfo& p) {
        return p.kind == ProgressKind::Tables && p.position == 100 && p.maximum == 100;
    }));
    EXPECT_FALSE(progress.back().visible);
}

// Rows 1, 3, 5 and 7 hold one deal (row 5 in a different form), rows 2 and 6 another, and row 4 a
// third. So three tables are solved, while each row's par follows its own dealer and
// vulnerability.
TEST_F(ParResultsTest, EqualDealsAreSolvedOnceAndKeepTheirOwnPar) {
    const auto deals = RandomDeals(3, 5);
    // The first deal again, written from East and in small letters.
    DealHoldings h;
    ASSERT_TRUE(ParseFullDeal(deals[0], h));
    std::string fromEast = "e:";
    {
        // substr(2) drops the "N:" prefix, leaving the hands North, East, South, West. Listing
        // them from East under "e:" gives the same deal.
        const auto hands = SplitToList(' ', deals[0].substr(2));
        fromEast += hands[1] + " " + hands[2] + " " + hands[3] + " " + hands[0];
        for (char& c : fromEast) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    TBridgeINI db(dbName(), false, messages, hands);
    AddRows(db, {{1, deals[0], "N", "None"},
                 {2, deals[1], "E", "NS"},
                 {3, deals[0], "N", "None"},
                 {4, deals[2], "S", "EW"},
                 {5, fromEast, "W", "All"},
                 {6, deals[1], "E", "NS"},
                 {7, deals[0], "S", "NS"}});
    ParResults pass(db, Solver(), cancel);
    ASSERT_TRUE(pass.FillOptimumResults());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(pass.TablesSolved(), 3);

    const auto stored = ReadResults(db);
    // Row 5 is expected with deals[0] because fromEast is that deal; its dealer 3 and
    // vulnerability 1 are West and All.
    const auto expected = DirectResults({deals[0], deals[1], deals[0], deals[2], deals[0], deals[1], deals[0]},
                                        {0, 1, 0, 2, 3, 1, 2}, {0, 2, 0, 3, 1, 2, 2});
    for (std::int64_t id = 1; id <= 7; ++id)
        EXPECT_EQ(stored.at(id), expected[static_cast<std::size_t>(id - 1)]) << "deal " << id;
}

// As the window runs them: each batch's solver call on a thread of its own.
TEST_F(ParResultsTest, BatchesSolvedOnAWorkerThreadStoreTheSameResults) {
    // 40 deals take two solver calls, 32 and 8. A pass run normally on an identical database is
    // the reference.
    const auto deals = RandomDeals(40, 7);
    std::vector<Row> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back({i + 1, deals[static_cast<std::size_t>(i)], SeatLetter(i % 4), kVulTexts[i % 4]});
    TBridgeINI here(dbName("here.sql"), false, messages, hands);
    AddRows(here, rows);
    ASSERT_TRUE(ParResults(here, Solver(), cancel).FillOptimumResults());

    TBridgeINI aside(dbName("aside.sql"), false, messages, hands);
    AddRows(aside, rows);
    ParResults pass(aside, Solver(), cancel);
    int calls = 0;
    // The hook gets each batch's solver call; running it on a new thread and joining must leave
    // the stored results unchanged.
    pass.RunSolverCall = [&](const std::function<void()>& call) {
        ++calls;
        std::thread worker(call);
        worker.join();
    };
    ASSERT_TRUE(pass.FillOptimumResults());
    EXPECT_EQ(calls, 2);  // 32 and 8 deals
    EXPECT_EQ(ReadResults(aside), ReadResults(here));
    EXPECT_TRUE(messages.shown.empty());
}

// As the window runs the pass: each batch's tables are committed aside,
// through the pump, while the window answers; the commit has ended, the
// tables on disk, before the batch is reported and the next one begins.
TEST_F(ParResultsTest, EachBatchIsCommittedAsideBeforeItIsReported) {
    // 33 deals make batches of 32 and 1, so the pass commits twice.
    const auto deals = RandomDeals(33, 11);
    std::vector<Row> rows;
    for (int i = 0; i < 33; ++i)
        rows.push_back({i + 1, deals[static_cast<std::size_t>(i)], SeatLetter(i % 4), kVulTexts[i % 4]});
    const std::string file = dbName("aside.sql");
    TBridgeINI aside(file, false, messages, hands);
    AddRows(aside, rows);
    // What the pump is handed: each piece of work runs on a thread of its own.
    struct Pump : WorkPump {
        SqliteDb* db = nullptr;
        std::vector<bool> inTransaction;  // before each piece
        void Begin(std::int64_t) override {}
        bool Step(std::int64_t) override { return false; }
        // Records whether the connection is inside a transaction when work is handed over, then
        // runs that work on a new thread and waits for it.
        void Aside(const std::function<void()>& work) override {
            inTransaction.push_back(db->inTransaction());
            std::thread worker(work);
            worker.join();
        }
    } pump;
    pump.db = &aside.Connection();
    // The thread of every commit of the pass.
    std::vector<std::thread::id> committedOn;
    // The hook logs the thread of every commit on this connection, so the test can require that
    // none ran on the test's own thread.
    sqlite3_commit_hook(
        aside.Connection().handle(),
        [](void* threads) {
            static_cast<std::vector<std::thread::id>*>(threads)->push_back(std::this_thread::get_id());
            return 0;
        },
        &committedOn);
    // The tables stored when each batch is reported, as another reader of the file sees them.
    std::vector<std::int64_t> onDisk;
    // Opens a second connection at each Tables report after the first; the counts 32 then 33 show
    // each batch is on disk before it is reported.
    ParResults pass(aside, Solver(), cancel, [&](const ProgressInfo& p) {
        if (p.kind != ProgressKind::Tables || p.position == 0) return;
        SqliteDb reader;
        reader.open(file, false, true);
        SqlStatement st(reader, "SELECT count(*) FROM Game WHERE length(OptimumResultTable)=20");
        onDisk.push_back(st.step() ? st.columnInt64(0) : -1);
    });
    aside.CommitAside(&pump);
    ASSERT_TRUE(pass.FillOptimumResults());
    // Restores direct commits. The hook is removed next because committedOn is destroyed before
    // aside, and a later commit would otherwise write into a dead vector.
    aside.CommitAside(nullptr);
    sqlite3_commit_hook(aside.Connection().handle(), nullptr, nullptr);

    EXPECT_EQ(pump.inTransaction, (std::vector<bool>{true, true})) << "one commit of each batch (32 deals and 1)";
    ASSERT_EQ(committedOn.size(), 2u);
    for (const std::thread::id& id : committedOn) EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_EQ(onDisk, (std::vector<std::int64_t>{32, 33}));
    EXPECT_FALSE(aside.Connection().inTransaction());
    EXPECT_EQ(pass.CountMissingPar(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

// Cancelling on the second report after a batch lets two full batches of 32 finish, so 64 tables
// are stored and 2 are left.
TEST_F(ParResultsTest, PassStoppedAfterTwoBatchesResumesToTheSameDatabase) {
    const auto deals = RandomDeals(66, 23);
    std::vector<Row> rows;
    for (int i = 0; i < 66; ++i)
        rows.push_back({i + 1, deals[static_cast<std::size_t>(i)], SeatLetter(i % 4), kVulTexts[i % 4]});

    TBridgeINI whole(dbName("whole.sql"), false, messages, hands);
    AddRows(whole, rows);
    ParResults wholePass(whole, Solver(), cancel);
    ASSERT_TRUE(wholePass.FillOptimumResults());

    TBridgeINI stopped(dbName("stopped.sql"), false, messages, hands);
    AddRows(stopped, rows);
    int batches = 0;
    ParResults first(stopped, Solver(), cancel, [&](const ProgressInfo& p) {
        // Each report after the first one of the table pass follows a batch.
        if (p.kind == ProgressKind::Tables && p.position > 0 && ++batches == 2) cancel = true;
    });
    EXPECT_FALSE(first.FillOptimumResults());
    ASSERT_EQ(messages.shown, std::vector<std::string>{"Calculation terminated"});
    EXPECT_EQ(first.TablesSolved(), 64);
    EXPECT_EQ(first.CountMissingTables(), 2);

    // As after a crash: the committed batches are in the file.
    stopped.CloseDatabase();
    TBridgeINI reopened(dbName("stopped.sql"), false, messages, hands);
    ParResults second(reopened, Solver(), cancel);
    ASSERT_TRUE(second.FillOptimumResults());
    EXPECT_EQ(second.TablesSolved(), 2);
    EXPECT_EQ(ReadResults(reopened), ReadResults(whole));
}

// Questions answered once something has happened: here, the other
// program letting its lock go, or not.
class AnsweringMessages : public test::RecordingMessages {
public:
    std::function<void(std::size_t)> beforeAnswer;  // the question's number, from 0
    // Calls the hook with the number of questions already asked, i.e. the 0-based index of this
    // one, before the recorded answer is given.
    bool ask(const std::string& text) override {
        if (beforeAnswer) beforeAnswer(asked.size());
        return RecordingMessages::ask(text);
    }
};

// Another program holds the file past the wait while the first batch's
// tables are solved: they are kept and the user asked, stored once the
// lock is free (the pass then goes on to its end), or, given up, told as
// lost; nothing of the batch is stored half, and the next pass solves it.
TEST_F(ParResultsTest, TablesSolvedWhileAnotherProgramHoldsTheFileAreKeptUntilItLetsGo) {
    // The reference results come from the same rows in a file no other program holds.
    const auto deals = RandomDeals(40, 31);
    std::vector<Row> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back({i + 1, deals[static_cast<std::size_t>(i)], SeatLetter(i % 4), kVulTexts[i % 4]});
    TBridgeINI free(dbName("free.sql"), false, messages, hands);
    AddRows(free, rows);
    ASSERT_TRUE(ParResults(free, Solver(), cancel).FillOptimumResults());
    const auto expected = ReadResults(free);

    struct Case {
        const char* name;
        std::deque<bool> answers;
        std::size_t releasedAt;  // the question before whose answer the other program lets go
        bool stored;
    };
    // "kept" frees the lock before the first answer. "asked again" frees it before the second, so
    // the user is asked twice. "given up" answers no once, so index 1 is never reached and the
    // lock is held until the pass returns.
    const Case cases[] = {{"kept", {true}, 0, true},
                          {"asked again", {true, true}, 1, true},
                          {"given up", {false}, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A name as a browser saves it ("%20" for a space): the count fills
        // the question's %2, never the name's.
        const std::string file = dbName(std::string(c.name) + "%20pass.sql");
        AnsweringMessages answering;
        TBridgeINI db(file, false, answering, hands);
        AddRows(db, rows);
        test::LockHolder other(file);
        answering.answers = c.answers;
        answering.beforeAnswer = [&](std::size_t question) {
            if (question == c.releasedAt) other.Release();
        };
        ParResults pass(db, Solver(), cancel);
        int calls = 0;
        // The first batch is solved before the other program takes the lock, so it is the storing
        // of those 32 tables that meets the lock.
        pass.RunSolverCall = [&](const std::function<void()>& call) {
            call();
            if (++calls == 1) {
                ASSERT_TRUE(other.Start());
            }
        };
        EXPECT_EQ(pass.FillOptimumResults(), c.stored);
        other.Release();
        // %2 is replaced before %1 inserts the file name, so the "%20" in the name survives while
        // "%2" in the text becomes "32".
        const std::string question = ReplaceAll(ReplaceAll(pass.Texts.sb_lockedkeep, "%2", "32"), "%1", file);
        EXPECT_EQ(answering.asked, std::vector<std::string>(c.answers.size(), question));
        if (c.stored) {
            EXPECT_TRUE(answering.shown.empty()) << answering.shown[0];
            // Two calls mean both batches, 32 and 8, ran after the lock was freed.
            EXPECT_EQ(calls, 2);
            EXPECT_EQ(pass.TablesSolved(), 40);
        } else {
            EXPECT_EQ(answering.shown, std::vector<std::string>{ReplaceAll(
                                           ReplaceAll(pass.Texts.sb_lockedlost, "%2", "32"), "%1", file)});
            // A single call means the pass ended after the first batch was lost.
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(pass.CountMissingTables(), 40) << "nothing of the batch is stored half";
            ParResults again(db, Solver(), cancel);
            ASSERT_TRUE(again.FillOptimumResults());
        }
        EXPECT_EQ(ReadResults(db), expected);
    }
}

// Rows 1–7 are bad: empty, "?", too short, an unknown seat letter, a card repeated, cut off at 60
// characters, and one letter. The ten good rows get IDs from 100 on.
TEST_F(ParResultsTest, BadDealsSortedFirstAreReportedOnceAndBlockNothing) {
    const auto good = RandomDeals(10, 3);
    std::string duplicated = good[0];
    duplicated[2] = duplicated[3];  // one card twice, another missing
    std::vector<Row> rows = {{1, "", "N", "None"},
                             {2, "?", "N", "None"},
                             {3, "E:AKQ", "N", "None"},
                             {4, "A:" + good[1].substr(2), "N", "None"},
                             {5, duplicated, "N", "None"},
                             {6, good[2].substr(0, 60), "N", "None"},
                             {7, "B", "N", "None"}};
    for (int i = 0; i < 10; ++i) rows.push_back({100 + i, good[static_cast<std::size_t>(i)], "N", "None"});
    TBridgeINI db(dbName(), false, messages, hands);
    AddRows(db, rows);

    ParResults pass(db, Solver(), cancel);
    EXPECT_TRUE(pass.FillOptimumResults());
    // Seven bad deals give five messages of their own and a sixth that counts the other two.
    ASSERT_EQ(messages.shown.size(), 6u);
    // A deal without cards, empty or the unknown "?", says so rather than
    // ending at "Deal error:".
    EXPECT_EQ(messages.shown[0], "# 1\nDeal error:\n(the deal has no cards)");
    EXPECT_EQ(messages.shown[1], "# 2\nDeal error:\n(the deal has no cards)");
    EXPECT_EQ(messages.shown[5], "2 more deals with errors were left without a table");
    EXPECT_EQ(pass.TablesSolved(), 10);
    const auto stored = ReadResults(db);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(stored.at(100 + i).table.size(), 20u);
    for (int id = 1; id <= 7; ++id) {
        EXPECT_EQ(stored.at(id).table, "?");
        EXPECT_EQ(stored.at(id).result, "?") << "no par without a table";
    }
    std::string reason;
    // A refused row keeps its reason in the Data table under kRefusedKey and its ID, so later
    // passes skip it.
    ASSERT_TRUE(db.ReadDataValue("5", ParResults::kRefusedKey, reason, ""));
    EXPECT_EQ(reason, "Deal error");

    // A later pass neither reports them again nor stops at them.
    messages.shown.clear();
    ParResults again(db, Solver(), cancel);
    EXPECT_EQ(again.CountMissingTables(), 0);
    EXPECT_TRUE(again.FillOptimumResults());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(again.TablesSolved(), 0);
}

// Row 1 has a table and a score without a side, and row 2 a table and no par. Row 3 has 20
// characters that are not a table, and row 4 has NULLs. Both counts come to 2, and only rows 3 and
// 4 need solving.
TEST_F(ParResultsTest, ParPassUsesEachRowsOwnCompleteTable) {
    const auto deals = RandomDeals(4, 9);
    const auto direct = DirectResults(deals, {0, 1, 2, 3}, {0, 3, 1, 2});
    TBridgeINI db(dbName(), false, messages, hands);
    AddRows(db, {// a table and an old par score without side
                 {1, deals[0], "N", "None", direct[0].table, "?", "420"},
                 // a table, no par at all
                 {2, deals[1], "E", "EW", direct[1].table, "", ""},
                 // 20 characters that are no table
                 {3, deals[2], "S", "All", std::string(20, '?'), "?", "?"},
                 {4, deals[3], "W", "NS"}});
    db.Connection().exec("UPDATE Game SET OptimumResultTable=NULL, OptimumResult=NULL, OptimumScore=NULL WHERE ID=4");
    ParResults pass(db, Solver(), cancel);
    EXPECT_EQ(pass.CountMissingTables(), 2);
    EXPECT_EQ(pass.CountMissingPar(), 2);
    ASSERT_TRUE(pass.FillOptimumResults());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(pass.TablesSolved(), 2);
    const auto stored = ReadResults(db);
    for (int id = 1; id <= 4; ++id) EXPECT_EQ(stored.at(id), direct[static_cast<std::size_t>(id - 1)]) << id;
}

// Thousands of rows with a table and no par: each row's par from its own
// table, dealer and vulnerability, as the library gives it, written in one
// transaction rather than one per few hundred rows.
TEST_F(ParResultsTest, ManyRowsWithoutParGetTheirOwnParInOneCommit) {
    // 256 combinations: deal c % 16, dealer (c / 16) % 4, vulnerability c / 64. The 3000 rows
    // cycle through them, so each par depends on its own row.
    const auto deals = RandomDeals(16, 23);
    std::vector<std::string> combos;
    std::vector<int> dealers, vuls;
    for (int c = 0; c < 256; ++c) {
        combos.push_back(deals[static_cast<std::size_t>(c % 16)]);
        dealers.push_back((c / 16) % 4);
        vuls.push_back(VulToSolver(kVulTexts[c / 64]));
    }
    const auto direct = DirectResults(combos, dealers, vuls);
    constexpr int kRows = 3000;
    std::vector<Row> rows;
    // Even rows carry the library's par contract with a bare "420", odd rows "?". Every row has
    // its table, so no tables are solved and all 3000 need par.
    for (int i = 0; i < kRows; ++i) {
        const std::size_t c = static_cast<std::size_t>(i % 256);
        // The par of a PBN file, stored without its side: found again.
        rows.push_back({i + 1, combos[c], SeatLetter(dealers[c]), kVulTexts[c / 64], direct[c].table,
                        i % 2 == 0 ? direct[c].result : std::string("?"), "420"});
    }
    TBridgeINI db(dbName(), false, messages, hands);
    AddRows(db, rows);
    int commits = 0;
    // Counts commits on this connection; the par writes of all rows must make exactly one.
    sqlite3_commit_hook(
        db.Connection().handle(),
        [](void* count) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &commits);
    std::vector<ProgressInfo> progress;
    ParResults pass(db, Solver(), cancel, [&](const ProgressInfo& p) { progress.push_back(p); });
    EXPECT_EQ(pass.CountMissingPar(), kRows);
    ASSERT_TRUE(pass.FillOptimumResults());
    sqlite3_commit_hook(db.Connection().handle(), nullptr, nullptr);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(pass.TablesSolved(), 0);
    EXPECT_EQ(commits, 1);
    const auto stored = ReadResults(db);
    for (int i = 0; i < kRows; ++i)
        EXPECT_EQ(stored.at(i + 1), direct[static_cast<std::size_t>(i % 256)]) << "row " << i + 1;
    EXPECT_EQ(pass.CountMissingPar(), 0);
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](const ProgressInfo& p) {
        return p.kind == ProgressKind::Par && p.position == kRows && p.maximum == kRows;
    }));
}

// A file without a Data table cannot say which deals the solver refused:
// that count fails (and says so once), yet the deals with a table get their
// par; the pass is told as failed, not as done.
TEST_F(ParResultsTest, AFileWithoutDataTableStillGetsItsPar) {
    const auto deals = RandomDeals(2, 5);
    const auto direct = DirectResults(deals, {0, 1}, {0, 3});
    TBridgeINI db(dbName(), false, messages, hands);
    AddRows(db, {{1, deals[0], "N", "None", direct[0].table, "", ""}, {2, deals[1], "E", "EW", direct[1].table, "", ""}});
    ASSERT_TRUE(db.DropTable("Data"));
    ParResults pass(db, Solver(), cancel);
    EXPECT_FALSE(pass.FillOptimumResults());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("no such table: Data"), std::string::npos) << messages.shown[0];
    const auto stored = ReadResults(db);
    for (int id = 1; id <= 2; ++id) EXPECT_EQ(stored.at(id), direct[static_cast<std::size_t>(id - 1)]) << id;
}

// Row 1's par "1N N" and "NS 90" is not checked against its table. A row with all three values is
// left unchanged, and no tables are solved.
TEST_F(ParResultsTest, CompleteDatabaseIsLeftAlone) {
    const auto deals = RandomDeals(2, 4);
    const auto direct = DirectResults(deals, {0, 0}, {0, 0});
    TBridgeINI db(dbName(), false, messages, hands);
    AddRows(db, {{1, deals[0], "N", "None", direct[0].table, "1N N", "NS 90"},
                 {2, deals[1], "N", "None", direct[1].table, direct[1].result, direct[1].score}});
    const auto before = ReadResults(db);
    ParResults pass(db, Solver(), cancel);
    ASSERT_TRUE(pass.FillOptimumResults());
    EXPECT_EQ(pass.TablesSolved(), 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(ReadResults(db), before);
}

TEST(ParResultsPick, LowestUndoubledContractInStoredForm) {
    struct Case {
        std::vector<std::string> contracts;
        std::string expected;
    };
    // 4S is lower than 5C, so the doubled 4S wins and its '*' becomes 'X'. Equal contracts keep
    // the first, an escaped dash loses its backslash, "pass" stays, and an empty list gives "".
    const Case cases[] = {
        {{"5C-NS", "4S*-EW-1"}, "4SX-EW-1"},
        {{"3N-S", "3N-N"}, "3N-S"},
        {{"4H\\-NS"}, "4H-NS"},
        {{"pass"}, "pass"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        parResultsDealer par{};
        par.number = static_cast<int>(c.contracts.size());
        for (std::size_t i = 0; i < c.contracts.size(); ++i) std::strcpy(par.contracts[i], c.contracts[i].c_str());
        EXPECT_EQ(ParResults::PickParContract(par), c.expected);
    }
}

TEST(ParResultsSolverTable, StrainsAreTurnedAround) {
    // Each cell holds seat * 5 + strain, so a value names its cell, e.g. 8 = East (1) * 5 + spades
    // (stored strain 3).
    DDTable table{};
    for (int seat = 0; seat < 4; ++seat)
        for (int strain = 0; strain < 5; ++strain)
            table[static_cast<std::size_t>(seat)][static_cast<std::size_t>(strain)] = seat * 5 + strain;
    ddTableResults input{};
    ParResults::ToSolverTable(table, input);
    // The solver's strains run spades, hearts, diamonds, clubs, no trump, with seats in the same
    // order. So stored clubs (0) lands at solver strain 3, and the round trip must give the table
    // back.
    EXPECT_EQ(input.resTable[3][0], 0);   // North, clubs
    EXPECT_EQ(input.resTable[0][1], 8);   // East, spades
    EXPECT_EQ(input.resTable[4][3], 19);  // West, no trump
    DDTable back;
    FromSolverTable(input, back);
    EXPECT_EQ(back, table);
}

TEST(ParResultsCurrentDeal, ParContractAndTricksOfTheLoadedTable) {
    ASSERT_TRUE(Solver().loaded());
    test::RecordingMessages messages;
    struct Case {
        std::string deal;
        int vul;
        std::string result, contract;
        int tricks;
    };
    // The first deal gives North-South all 13 tricks at 7NT. In the second, 1S by East-West makes
    // one over, 7 + 1 = 8 tricks, and ParContract drops the "+1".
    const Case cases[] = {
        {"N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432", VulNone, "7N-NS", "7N-NS", 13},
        {"N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", VulBoth, "1S-EW+1", "1S-EW", 8},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Solver().CalcTables(std::vector<std::string>{c.deal}, messages));
        DDTable table;
        FromSolverTable(*Solver().tableResult(0), table);
        TFillRecord deal(messages);
        // The deal's 20 values are filled seat by seat, five strains each, in the same order as
        // the stored table string.
        for (int i = 0; i < 20; ++i)
            deal.Values[static_cast<std::size_t>(i)] = table[static_cast<std::size_t>(i / 5)][static_cast<std::size_t>(i % 5)];
        deal.DealerSeat = North;
        deal.DealVul = c.vul;
        ASSERT_TRUE(ParResults::ParForCurrentDeal(deal, Solver(), messages));
        EXPECT_EQ(deal.OptimumResult, c.result);
        EXPECT_EQ(deal.ParContract, c.contract);
        EXPECT_EQ(deal.ParTricks, c.tricks);
        EXPECT_EQ(deal.ParContractCode, ContractFromText(c.result));
    }
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace vm
