// Deals stored per second: 100,000 deals, each a Game row and the one Data
// row a dealing run stores, in one transaction; through the deal database
// and, for comparison, as bare prepared inserts of the same rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "storage/DBUnit.h"

namespace {

namespace fs = std::filesystem;
constexpr int kDeals = 100000;

// The text values that one dealing run stores for each deal.
struct StoredDeal {
    std::string id, deal, board, vul, lead, patNo;
};

// Built once, on first use, and shared by both benchmarks, so both store identical rows. Building
// them is never timed, because the first call happens before the timed part of either loop.
const std::vector<StoredDeal>& Deals() {
    static const std::vector<StoredDeal> deals = [] {
        std::vector<StoredDeal> v;
        v.reserve(kDeals);
        std::mt19937 gen(12345);
        std::vector<int> cards(52);
        for (int i = 0; i < kDeals; ++i) {
            for (int c = 0; c < 52; ++c) cards[static_cast<std::size_t>(c)] = c;
            for (int c = 51; c > 0; --c) {
                // Multiply-shift maps the draw to an index in [0, c] without a modulo.
                auto k = static_cast<int>((static_cast<std::uint64_t>(gen()) * static_cast<std::uint64_t>(c + 1)) >> 32);
                std::swap(cards[static_cast<std::size_t>(c)], cards[static_cast<std::size_t>(k)]);
            }
            std::array<std::array<vm::Holding, 4>, 4> h{};
            for (int c = 0; c < 52; ++c) {
                int card = cards[static_cast<std::size_t>(c)];
                // card / 13 is the suit, and the rank takes bit card % 13 + 2, so ranks fill bits
                // 2 to 14. For example, card 12 sets bit 14 of suit 0.
                h[static_cast<std::size_t>(c / 13)][static_cast<std::size_t>(card / 13)] |= vm::Holding{1} << (card % 13 + 2);
            }
            const char* vuls[] = {"None", "NS", "EW", "All"};
            // The id runs from 1, boards cycle 1 to 32, vulnerability cycles through four values,
            // and the lead text runs from "10.50" to "22.50". Every deal has the same PatNo.
            v.push_back({std::to_string(i + 1), vm::DealTextFromArray(vm::North, h), std::to_string(i % 32 + 1),
                         vuls[i % 4], std::to_string(10 + i % 13) + ".50", "1~2~1~3"});
        }
        return v;
    }();
    return deals;
}

// Aborts on any message, so a failed store cannot pass as a fast run.
class Abort : public vm::UserMessages {
public:
    void show(const std::string& text) override {
        std::fprintf(stderr, "unexpected message: %s\n", text.c_str());
        std::abort();
    }
    bool ask(const std::string&) override { return false; }
};

// Removes the database and its journal, so each iteration starts from an empty file.
fs::path FreshFile(const char* name) {
    fs::path p = fs::temp_directory_path() / name;
    fs::remove(p);
    fs::remove(p.string() + "-journal");
    return p;
}

void BM_StoreThroughDealDatabase(benchmark::State& state) {
    const auto& deals = Deals();
    Abort messages;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path path = FreshFile("vellomar-bench-store.sql");
        {
            // Opening the database and creating the record happen while the timer is paused.
            vm::TBDB db(path.string(), false, messages);
            vm::TFillRecord rec(messages);
            state.ResumeTiming();
            for (const StoredDeal& d : deals) {
                // Each deal's tags are gathered in rec under its id, starting with an empty
                // Contract, as a dealing run stores them.
                db.StoreTag(d.id, "Contract", rec, "");
                db.StoreTag(d.id, "Deal", rec, d.deal);
                db.StoreTag(d.id, "Board", rec, d.board);
                db.StoreTag(d.id, "Vulnerable", rec, d.vul);
                db.StoreTag(d.id, "Lead", rec, d.lead);
                db.StoreDataValue(d.id, "PatNo", d.patNo);
            }
            // Writes the last deal's collected record with the final flag set.
            db.WriteGameRow(deals.back().id, rec, true);
            // The commit is timed, since it is where the writes reach the file.
            db.Commit();
            // Pausing before the block ends keeps the database's destruction, and the file removal
            // after it, out of the timing.
            state.PauseTiming();
        }
        fs::remove(path);
        state.ResumeTiming();
    }
    state.counters["deals/s"] = benchmark::Counter(static_cast<double>(kDeals) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

// Accepts SQLITE_DONE as well as SQLITE_OK, because a completed insert step returns DONE.
void Check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

void BM_StoreRawSqlite(benchmark::State& state) {
    const auto& deals = Deals();
    Abort messages;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path path = FreshFile("vellomar-bench-raw.sql");
        { vm::TBDB schema(path.string(), false, messages); }  // the same tables and index
        sqlite3* db = nullptr;
        Check(sqlite3_open(path.c_str(), &db), db);
        // Builds 28 placeholders, one per Game column, ?1 being the id.
        std::string sql = "INSERT OR REPLACE INTO Game VALUES(?1";
        for (int i = 2; i <= 28; ++i) sql += ",?" + std::to_string(i);
        sql += ")";
        sqlite3_stmt* game = nullptr;
        sqlite3_stmt* data = nullptr;
        Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &game, nullptr), db);
        Check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO Data VALUES (?1,?2,?3)", -1, &data, nullptr), db);
        state.ResumeTiming();
        Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        for (const StoredDeal& d : deals) {
            // The id is bound as an integer.
            const sqlite3_int64 id = std::stoll(d.id);
            sqlite3_bind_int64(game, 1, id);
            // Parameter k is the column of key k (Event 2 .. Lead 28); the run sets four of them.
            for (int col = 2; col <= 28; ++col) {
                const std::string* v = nullptr;
                switch (col) {
                    case 11: v = &d.vul; break;
                    case 12: v = &d.deal; break;
                    case 5: v = &d.board; break;
                    case 28: v = &d.lead; break;
                    default: break;
                }
                if (v)
                    sqlite3_bind_text(game, col, v->data(), static_cast<int>(v->size()), SQLITE_STATIC);
                else
                    sqlite3_bind_text(game, col, col >= 19 ? "?" : "", -1, SQLITE_STATIC);
            }
            Check(sqlite3_step(game), db);
            // Reset lets the statement run again. Its bindings stay until they are replaced on the
            // next row.
            sqlite3_reset(game);
            sqlite3_bind_int64(data, 1, id);
            sqlite3_bind_text(data, 2, "PatNo", -1, SQLITE_STATIC);
            sqlite3_bind_text(data, 3, d.patNo.data(), static_cast<int>(d.patNo.size()), SQLITE_STATIC);
            Check(sqlite3_step(data), db);
            sqlite3_reset(data);
        }
        // All 100,000 deals go in one transaction, as in the deal database run.
        Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        // Statement finalization, closing and file removal fall outside the timing.
        state.PauseTiming();
        sqlite3_finalize(game);
        sqlite3_finalize(data);
        sqlite3_close(db);
        fs::remove(path);
        state.ResumeTiming();
    }
    // The deal count over all iterations, turned into a rate by the measured time.
    state.counters["deals/s"] = benchmark::Counter(static_cast<double>(kDeals) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

// Five iterations on wall time, so time spent waiting on the disk is counted too.
BENCHMARK(BM_StoreThroughDealDatabase)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_StoreRawSqlite)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
