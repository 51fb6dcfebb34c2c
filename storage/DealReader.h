#pragma once
// The deals of a database, one after another in ID order, for the passes
// that visit every deal (the analyses, their CSV rows). Streamed, one
// prepared statement reads only the columns those passes use and the
// deal's "PatNo" value with it; per deal, each deal is loaded whole as the
// current deal is (its own statements, every column). Both leave the same
// figures in the record: the per-deal way stays so that tests and
// benchmarks can hold the streamed one against it.
#include <cstdint>
#include <string>

#include "engine/HandData.h"
#include "storage/SqliteDb.h"

namespace vm {

class TBDB;
class TFillRecord;

class DealReader {
public:
    enum class Mode { PerDeal, Streamed };

    // Reads into `record` (normally the database's current deal) and puts
    // each deal's holdings into `hands`. Streamed, the hands are not
    // evaluated: the pass evaluates the seats it uses.
    DealReader(TBDB& db, TFillRecord& record, SeatHands& hands, Mode mode);
    // A streamed reader fed only by TakeRow, tied to no database: for a
    // part of a pass read on a connection of its own. It neither seeks nor
    // loads a deal whole.
    DealReader(TFillRecord& record, SeatHands& hands);

    // The columns a streamed reading takes from the Game table named
    // `game` in a statement of its own, for a pass that reads the deals
    // joined with other tables in one statement and hands each row to
    // TakeRow (the reader's own statement is then never stepped).
    static std::string StreamedColumns(const std::string& game, bool playerTable);
    // The deal of the statement's row, its StreamedColumns starting at
    // column `first`, taken as Next takes one; false, leaving the record
    // alone, for an ID that is no whole number.
    bool TakeRow(const SqlStatement& st, int first);

    // The next deal whose ID is a whole number; false at the end. A row
    // that is no whole deal still comes, with DealValid false.
    bool Next();
    // Moves on to the deal of that ID (IDs asked for in rising order);
    // false, leaving the record alone, when there is none before the end.
    bool SeekTo(std::int64_t id);

    // The deal's Data value "PatNo" ("" when it has none).
    const std::string& PatternNumbers() const { return patternNumbers_; }
    std::int64_t ID() const { return id_; }
    // Deals handed out so far.
    std::int64_t Count() const { return count_; }

    // Ends the pass with the record as a whole load of the last deal read,
    // as the per-deal way leaves it; the seats not in `keepSeats` (a bit per
    // seat) are evaluated as that load evaluates them, the others keep what
    // the pass made of them.
    void Finish(unsigned keepSeats);
    // The deal just read loaded whole, hands evaluated, as the per-deal way
    // has it: for a pass that knows which deal is its last before it works
    // on it (and changes its row).
    void LoadWhole();

private:
    bool nextStreamed();
    void takeRow(const SqlStatement& st, int first);
    bool nextPerDeal();

    TBDB* db_;  // none for a reader fed only by TakeRow
    TFillRecord& record_;
    SeatHands& hands_;
    Mode mode_;
    SqlStatement rows_;
    SqlStatement patNo_;
    bool done_ = false;
    bool hasPending_ = false;  // SeekTo read one row too far
    std::int64_t id_ = 0;
    std::int64_t count_ = 0;
    std::string patternNumbers_;
    std::string lastID_;
};

}  // namespace vm
