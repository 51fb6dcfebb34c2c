#pragma once
// The deals of a database, one after another in ID order, for the passes
// that visit every deal (the analyses, their CSV rows): one prepared
// statement reads only the columns those passes use and the deal's "PatNo"
// value with it, and leaves in the record the figures a whole load of the
// deal leaves there. The tests derive a reader that loads each deal whole,
// to hold this one against.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/HandData.h"
#include "storage/SqliteDb.h"

namespace vm {

class TBDB;
class TFillRecord;

class DealReader {
public:
    // Reads into `record` (normally the database's current deal) and puts
    // each deal's holdings into `hands`. The hands are not evaluated: the
    // pass evaluates the seats it uses.
    DealReader(TBDB& db, TFillRecord& record, SeatHands& hands);
    // A reader fed only by TakeRow, tied to no database: for a part of a
    // pass read on a connection of its own. It neither seeks nor loads a
    // deal whole.
    DealReader(TFillRecord& record, SeatHands& hands);
    virtual ~DealReader() = default;
    DealReader(const DealReader&) = delete;
    DealReader& operator=(const DealReader&) = delete;

    // The columns the reader takes from the Game table named `game` in a
    // statement of its own, for a pass that reads the deals joined with
    // other tables in one statement and hands each row to TakeRow (the
    // reader's own statement is then never stepped).
    static std::string ReadColumns(const std::string& game, bool playerTable);
    // The deal of the statement's row, its ReadColumns starting at
    // column `first`, taken as Next takes one; false, leaving the record
    // alone, for an ID that is no whole number.
    virtual bool TakeRow(const SqlStatement& st, int first);

    // The next deal whose ID is a whole number; false at the end. A row
    // that is no whole deal still comes, with DealValid false.
    virtual bool Next();
    // Moves on to the deal of that ID (IDs asked for in rising order);
    // false, leaving the record alone, when there is none before the end.
    virtual bool SeekTo(std::int64_t id);

    // The deal's Data value "PatNo" ("" when it has none).
    const std::string& PatternNumbers() const { return patternNumbers_; }
    std::int64_t ID() const { return id_; }
    // Deals handed out so far.
    std::int64_t Count() const { return count_; }

    // Ends the pass with the record as a whole load of the last deal read
    // leaves it (the deal the window then shows); the seats not in
    // `keepSeats` (a bit per seat) are evaluated as that load evaluates
    // them, the others keep what the pass made of them.
    virtual void Finish(unsigned keepSeats);
    // The deal just read loaded whole, hands evaluated: for a pass that
    // knows which deal is its last before it works on it (and changes its
    // row).
    virtual void LoadWhole();

protected:
    // For a derived reader (built on the reader fed by TakeRow): it has
    // handed out the deal of that ID, with its "PatNo" value.
    void Took(std::int64_t id, std::string patternNumbers) {
        id_ = id;
        patternNumbers_ = std::move(patternNumbers);
        ++count_;
    }

private:
    bool nextRow();
    void takePending();
    void takeRow(const SqlStatement& st, int first);

    TBDB* db_;  // none for a reader fed only by TakeRow
    TFillRecord& record_;
    SeatHands& hands_;
    SqlStatement rows_;
    bool done_ = false;
    bool hasPending_ = false;  // SeekTo read one row too far
    std::int64_t id_ = 0;
    std::int64_t count_ = 0;
    std::string patternNumbers_;
    std::string lastID_;
};

}  // namespace vm
