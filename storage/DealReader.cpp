/*
 * Reads the deals of the Game table in ID order from one prepared statement and fills the shared
 * TFillRecord and SeatHands for each. Next and SeekTo both go through nextRow, which steps past
 * rows whose ID is not a whole number and leaves the row it stops on pending, so SeekTo can stop
 * short of a row without taking it. takePending then copies the row into the record. TakeRow fills
 * the record from an outside statement built with ReadColumns, using the same Col offsets. Finish
 * and LoadWhole reload the last taken ID whole through LoadDealByID.
 */
#include "storage/DealReader.h"

#include <sqlite3.h>

#include "storage/DBUnit.h"
#include "storage/FillUnit.h"

namespace vm {

namespace {

// The order must match the columns ReadColumns builds: ID, Deal, Dealer, table, result, score,
// PatNo, then the player flag.
enum Col { cID, cDeal, cDealer, cTable, cOptResult, cOptScore, cPatNo, cPlayer };

std::string readSql(bool playerTable) {
    return "SELECT " + DealReader::ReadColumns("g", playerTable) + " FROM Game g ORDER BY g.ID";
}

}  // namespace

std::string DealReader::ReadColumns(const std::string& game, bool playerTable) {
    const std::string g = game + ".";
    // ID is left uncast, so nextRow and takeRow can still ask whether SQLite stored it as an
    // integer.
    std::string sql = g + "ID, Cast(" + g + "Deal as Blob), Cast(" + g + "Dealer as Blob), Cast(" + g +
                      "OptimumResultTable as Blob), Cast(" + g + "OptimumResult as Blob), Cast(" + g +
                      "OptimumScore as Blob), ";
    // The same first "PatNo" row, found without regard to case, that
    // ReadDataValue gives.
    sql += "(SELECT Cast(Value as Blob) FROM Data WHERE Data.ID = " + g +
           "ID AND lower(Data.Key) = 'patno' LIMIT 1)";
    // A deal of a file with player results loads only with its player row.
    sql += playerTable ? ", EXISTS (SELECT 1 FROM Player WHERE IDNo = " + g + "ID)" : std::string(", 1");
    return sql;
}

// The statement is prepared here and stepped only by Next and SeekTo.
DealReader::DealReader(TBDB& db, TFillRecord& record, SeatHands& hands)
    : db_(&db), record_(record), hands_(hands), rows_(db.Connection(), readSql(record.PlayerTable)) {}

DealReader::DealReader(TFillRecord& record, SeatHands& hands) : db_(nullptr), record_(record), hands_(hands) {
    // With done_ set, nextRow returns false at once, so Next and SeekTo report the end.
    done_ = true;
}

bool DealReader::Next() {
    // A row that SeekTo left pending is taken first, without stepping again.
    if (!hasPending_ && !nextRow()) return false;
    takePending();
    return true;
}

void DealReader::takePending() {
    hasPending_ = false;
    takeRow(rows_, 0);
}

// Steps to the next row whose ID is a whole number, without taking it.
bool DealReader::nextRow() {
    for (;;) {
        if (done_ || !rows_.step()) {
            done_ = true;
            return false;
        }
        // A text ID such as "12" still stops the scan, and columnInt64 converts it; "12a" or "x"
        // is passed over.
        if (rows_.columnType(cID) == SQLITE_INTEGER) break;
        // Not a whole number: a whole load passes over it as well.
        std::int64_t unused = 0;
        if (ParseDealID(rows_.columnView(cID), unused)) break;
    }
    id_ = rows_.columnInt64(cID);
    hasPending_ = true;
    return true;
}

bool DealReader::TakeRow(const SqlStatement& st, int first) {
    // The ID is checked before takeRow runs, so a row with an unreadable ID changes nothing in the
    // record.
    if (st.columnType(first + cID) == SQLITE_INTEGER) {
        id_ = st.columnInt64(first + cID);
    } else if (!ParseDealID(st.columnView(first + cID), id_)) {
        return false;
    }
    takeRow(st, first);
    return true;
}

void DealReader::takeRow(const SqlStatement& st, int first) {
    TFillRecord& r = record_;
    r.ScoreComputed = false;
    // lastID_ keeps the ID text even for a row with no player row, and Finish and LoadWhole reload
    // that text.
    lastID_ = st.columnText(first + cID);
    const bool player = st.columnInt64(first + cPlayer) != 0;
    if (!player) {
        // No row to load: the record is emptied as a failed load empties it.
        r.ID.clear();
        r.OptimumResultTable = "?";
        r.DealValid = false;
        patternNumbers_.clear();
        ++count_;
        return;
    }
    r.ID = lastID_;
    r.IDNumber = id_;
    r.Dealer.assign(st.columnView(first + cDealer));
    r.Deal.assign(st.columnView(first + cDeal));
    r.OptimumResultTable.assign(st.columnView(first + cTable));
    r.OptimumResult.assign(st.columnView(first + cOptResult));
    r.OptimumScore.assign(st.columnView(first + cOptScore));
    patternNumbers_.assign(st.columnView(first + cPatNo));
    // A text ID that parses still gives DealValid false, as ReadGameRow rejects any ID not stored
    // as an integer.
    r.DealValid = st.columnType(first + cID) == SQLITE_INTEGER && r.IsCompleteDeal();
    if (r.DealValid) {
        // DealerSeat is set before ReadOptimumFields, which uses it for a passed-out or unknown
        // par.
        r.DealerSeat = SeatFromText(r.Dealer);
        r.ReadOptimumFields();
        for (std::size_t seat = 0; seat < 4; ++seat)
            for (std::size_t suit = 0; suit < 4; ++suit) hands_[seat].Suits[suit].Holding = r.Holdings[seat][suit];
    }
    ++count_;
}

bool DealReader::SeekTo(std::int64_t id) {
    for (;;) {
        if (!hasPending_ && !nextRow()) return false;
        // IDs come in rising order, so once past the target none can follow; the row stays pending
        // for the next call.
        if (id_ > id) return false;
        if (id_ == id) {
            takePending();
            return true;
        }
        // A row below the target is dropped and the scan steps on.
        hasPending_ = false;
    }
}

void DealReader::LoadWhole() {
    if (db_ == nullptr || count_ == 0 || lastID_.empty()) return;
    record_.LoadDealByID(db_->Connection(), lastID_, hands_);
}

void DealReader::Finish(unsigned keepSeats) {
    if (db_ == nullptr || count_ == 0 || lastID_.empty()) return;
    // The reader's statement is released before the whole load runs its own queries on the same
    // connection.
    rows_ = SqlStatement();
    // The load evaluates every seat into a scratch copy, so the seats in keepSeats keep what the
    // pass left in hands_.
    SeatHands loaded = MakeSeatHands();
    record_.LoadDealByID(db_->Connection(), lastID_, loaded);
    if (!record_.DealValid) return;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        // For example, keepSeats 0b0101 keeps seats 0 and 2 and re-evaluates seats 1 and 3.
        if ((keepSeats >> seat) & 1u) continue;
        THands& hand = hands_[seat];
        for (std::size_t suit = 0; suit < 4; ++suit) hand.Suits[suit].Holding = record_.Holdings[seat][suit];
        hand.EvalTrump = record_.ScoreStrain;
        hand.EvaluateHand();
    }
}

}  // namespace vm
