#include "app/logic/PassLanes.h"

#include <sqlite3.h>

#include <algorithm>
#include <thread>

namespace vm {

namespace {

// A lane reads what is committed: figures from lanes beside a write not yet
// committed would miss it.
bool holdsUncommittedWrite(SqliteDb& db) {
    return db.isOpen() && sqlite3_txn_state(db.handle(), "main") == SQLITE_TXN_WRITE;
}

}  // namespace

std::function<std::int64_t()> PassLanes::DoneOf(const std::vector<std::atomic<std::int64_t>>& done) {
    return [&done] {
        std::int64_t sum = 0;
        for (const auto& d : done) sum += d.load(std::memory_order_relaxed);
        return sum;
    };
}

std::optional<PassLanes::Opened> PassLanes::Open(SqliteDb& db, const LaneChoice& choice, std::int64_t deals,
                                                 std::int64_t count) {
    if (choice.count < 2 || deals < choice.from || holdsUncommittedWrite(db)) return std::nullopt;
    std::optional<Runs> runs = GameRuns(db, static_cast<std::size_t>(choice.count), count);
    if (!runs) return std::nullopt;
    std::vector<std::unique_ptr<SqliteDb>> connections = Connect(db, runs->firsts.size());
    if (connections.empty()) return std::nullopt;
    return Opened{std::move(*runs), std::move(connections)};
}

int LaneChoice::DefaultCount() {
    // A lane per processor: each works on its deals and gathers their
    // writes alone. Beyond eight the one UPDATE after them takes longer
    // than what more lanes would save.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

std::vector<std::unique_ptr<SqliteDb>> PassLanes::Connect(SqliteDb& db, std::size_t lanes) {
    std::vector<std::unique_ptr<SqliteDb>> connections;
    const char* file = db.isOpen() ? sqlite3_db_filename(db.handle(), "main") : nullptr;
    if (file == nullptr || *file == '\0' || holdsUncommittedWrite(db)) return connections;
    try {
        for (std::size_t i = 0; i < lanes; ++i) {
            auto lane = std::make_unique<SqliteDb>();
            lane->open(file, false, true);
            sqlite3_busy_timeout(lane->handle(), 0);
            // Each page is read once: SQLite's own small cache will do.
            lane->exec("PRAGMA cache_size=-2000");
            connections.push_back(std::move(lane));
        }
    } catch (const SqlError&) {
        connections.clear();
    }
    return connections;
}

std::optional<PassLanes::Runs> PassLanes::GameRuns(SqliteDb& db, std::size_t lanes, std::int64_t count) {
    // One reading of the index of IDs: runs are cut only where every ID is
    // a whole number of its own (a range of IDs then holds exactly the
    // deals between its ends).
    std::vector<std::int64_t> ids;
    SqlStatement all(db, "SELECT ID FROM Game ORDER BY ID");
    while (all.step()) {
        if (all.columnType(0) != SQLITE_INTEGER) return std::nullopt;
        const std::int64_t id = all.columnInt64(0);
        if (!ids.empty() && id == ids.back()) return std::nullopt;
        ids.push_back(id);
    }
    const auto rows = static_cast<std::int64_t>(ids.size());
    const std::int64_t n = count < 0 ? rows : std::min(rows, count);
    // A lane is worth its thread only with a few deals of its own.
    if (lanes < 2 || n - 1 < static_cast<std::int64_t>(lanes) * 2) return std::nullopt;
    Runs runs;
    for (std::size_t i = 0; i < lanes; ++i)
        runs.firsts.push_back(ids[static_cast<std::size_t>((n - 1) * static_cast<std::int64_t>(i) /
                                                           static_cast<std::int64_t>(lanes))]);
    runs.last = ids[static_cast<std::size_t>(n - 1)];
    return runs;
}

SqlStatement PassLanes::LaneRows(SqliteDb& connection, const std::string& select, const Runs& runs, std::size_t lane,
                                 bool withLast) {
    SqlStatement st(connection, select + " WHERE ID >= ?1 AND ID " + (withLast ? "<=" : "<") + " ?2 ORDER BY ID");
    st.bind(1, runs.firsts[lane]).bind(2, runs.End(lane));
    return st;
}

}  // namespace vm
