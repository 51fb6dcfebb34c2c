#pragma once
// The deals of a pass cut into lanes read at once: each lane reads a run of
// IDs on a connection of its own, on a thread of its own (WindowPass::Lanes,
// whose header says what a lane may do). Nothing is written on a lane.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/logic/WindowPass.h"
#include "engine/UserMessages.h"
#include "storage/FillUnit.h"
#include "storage/SqliteDb.h"

namespace vm {

// How many lanes a pass reads its deals on, and from how many deals on.
struct LaneChoice {
    int count = DefaultCount();
    std::int64_t from = 4000;
    static int DefaultCount();
};

class PassLanes {
public:
    // What a lane's deal record says, kept to be said once the pass is
    // back in the window's thread, in the order of the deals. Nothing a
    // lane reads asks: a question would have no one to answer it.
    class Messages : public UserMessages {
    public:
        void show(const std::string& text) override { shown.push_back(text); }
        bool ask(const std::string& text) override {
            shown.push_back(text);
            return false;
        }
        std::vector<std::string> shown;
    };

    // Read-only connections of their own on the database's file, one per
    // lane; none when the database lives only in memory or one cannot be
    // opened. Another copy of the program waiting to write is not waited
    // for: the pass is then read in one. So it is while `db` holds a write
    // it has not committed, which the lanes would not see.
    static std::vector<std::unique_ptr<SqliteDb>> Connect(SqliteDb& db, std::size_t lanes);

    // The first `count` deals of Game in ID order, all but the last split
    // into runs of IDs for `lanes` lanes: lane i reads the IDs from
    // firsts[i] up to the next lane's first (the last lane up to `last`,
    // the last deal's ID, which the pass reads itself). None unless every
    // ID is a whole number found once, or when there are too few deals.
    struct Runs {
        std::vector<std::int64_t> firsts;
        std::int64_t last = 0;
        std::int64_t End(std::size_t lane) const { return lane + 1 < firsts.size() ? firsts[lane + 1] : last; }
    };
    static std::optional<Runs> GameRuns(SqliteDb& db, std::size_t lanes, std::int64_t count);
    // `select` (a SELECT over Game) limited to one lane's run, in ID order;
    // `withLast`: the run reaches the last deal too.
    static SqlStatement LaneRows(SqliteDb& connection, const std::string& select, const Runs& runs, std::size_t lane,
                                 bool withLast = false);

    // The runs and a connection for each, when a pass over `deals` deals
    // reads the first `count` of them (-1: all) on the lanes `choice`
    // gives; none when it reads them in one.
    struct Opened {
        Runs runs;
        std::vector<std::unique_ptr<SqliteDb>> connections;
    };
    static std::optional<Opened> Open(SqliteDb& db, const LaneChoice& choice, std::int64_t deals,
                                      std::int64_t count);

    // The progress of lanes that each count their deals done in `done`.
    static std::function<std::int64_t()> DoneOf(const std::vector<std::atomic<std::int64_t>>& done);

    // A pass's reading on the lanes opened: each lane steps its run of
    // `select` on its connection and hands every row to what
    // rowReader(lane, connection) made for it, with a deal record of the
    // lane's own (whose messages go unsaid) and the lane's part, until that
    // returns false or Esc stops the lanes. `parts` holds one part per lane
    // (made here unless the caller made them), in the order of the deals,
    // for the pass to add up in that order; `withLast`: the last lane reads
    // the last deal too.
    template <class Part, class RowReader>
    static WindowPass::End Read(WindowPass& pass, const Opened& opened, const std::string& select,
                                std::vector<Part>& parts, const RowReader& rowReader, bool withLast = false) {
        const std::size_t lanes = opened.connections.size();
        parts.resize(lanes);
        std::vector<std::atomic<std::int64_t>> done(lanes);
        return pass.Lanes(
            lanes,
            [&](std::size_t lane, const std::atomic<bool>& stop) {
                SqliteDb& connection = *opened.connections[lane];
                SqlStatement rows = LaneRows(connection, select, opened.runs, lane, withLast && lane + 1 == lanes);
                Messages unsaid;
                TFillRecord record(unsaid);
                auto takeRow = rowReader(lane, connection);
                std::int64_t read = 0;
                while (!stop.load(std::memory_order_relaxed) && rows.step()) {
                    if (!takeRow(rows, record, parts[lane])) break;
                    done[lane].store(++read, std::memory_order_relaxed);
                }
            },
            DoneOf(done));
    }
};

}  // namespace vm
