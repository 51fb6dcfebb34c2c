#include "storage/DealReader.h"

#include <sqlite3.h>

#include "storage/DBUnit.h"
#include "storage/FillUnit.h"

namespace vm {

namespace {

enum Col { cID, cDeal, cDealer, cTable, cOptResult, cOptScore, cPatNo, cPlayer };

std::string streamedSql(bool playerTable) {
    return "SELECT " + DealReader::StreamedColumns("g", playerTable) + " FROM Game g ORDER BY g.ID";
}

}  // namespace

std::string DealReader::StreamedColumns(const std::string& game, bool playerTable) {
    const std::string g = game + ".";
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

DealReader::DealReader(TBDB& db, TFillRecord& record, SeatHands& hands, Mode mode)
    : db_(&db), record_(record), hands_(hands), mode_(mode) {
    if (mode_ == Mode::Streamed)
        rows_ = SqlStatement(db_->Connection(), streamedSql(record_.PlayerTable));
    else
        rows_ = SqlStatement(db_->Connection(), "SELECT Cast(ID as Blob) FROM Game ORDER BY ID");
}

DealReader::DealReader(TFillRecord& record, SeatHands& hands)
    : db_(nullptr), record_(record), hands_(hands), mode_(Mode::Streamed) {
    done_ = true;
}

bool DealReader::Next() {
    if (mode_ == Mode::PerDeal) return nextPerDeal();
    return nextStreamed();
}

bool DealReader::nextPerDeal() {
    while (!done_) {
        if (!rows_.step()) {
            done_ = true;
            break;
        }
        lastID_ = rows_.columnText(0);
        if (!ParseDealID(lastID_, id_)) continue;
        record_.LoadDealByID(db_->Connection(), lastID_, hands_);
        db_->ReadDataValue(record_.ID, "PatNo", patternNumbers_, "");
        ++count_;
        return true;
    }
    return false;
}

bool DealReader::nextStreamed() {
    if (!hasPending_) {
        for (;;) {
            if (done_ || !rows_.step()) {
                done_ = true;
                return false;
            }
            if (rows_.columnType(cID) == SQLITE_INTEGER) break;
            // Not a whole number: the per-deal way passes over it as well.
            std::int64_t unused = 0;
            if (ParseDealID(rows_.columnView(cID), unused)) break;
        }
        id_ = rows_.columnInt64(cID);
        hasPending_ = true;
    }
    hasPending_ = false;
    takeRow(rows_, 0);
    return true;
}

bool DealReader::TakeRow(const SqlStatement& st, int first) {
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
    r.DealValid = st.columnType(first + cID) == SQLITE_INTEGER && r.IsCompleteDeal();
    if (r.DealValid) {
        r.DealerSeat = SeatFromText(r.Dealer);
        r.ReadOptimumFields();
        for (std::size_t seat = 0; seat < 4; ++seat)
            for (std::size_t suit = 0; suit < 4; ++suit) hands_[seat].Suits[suit].Holding = r.Holdings[seat][suit];
    }
    ++count_;
}

bool DealReader::SeekTo(std::int64_t id) {
    if (mode_ == Mode::PerDeal) {
        lastID_ = std::to_string(id);
        id_ = id;
        record_.LoadDealByID(db_->Connection(), lastID_, hands_);
        db_->ReadDataValue(record_.ID, "PatNo", patternNumbers_, "");
        ++count_;
        return true;
    }
    for (;;) {
        if (!hasPending_) {
            // Step to the next row without taking it.
            for (;;) {
                if (done_ || !rows_.step()) {
                    done_ = true;
                    return false;
                }
                std::int64_t unused = 0;
                if (rows_.columnType(cID) == SQLITE_INTEGER || ParseDealID(rows_.columnView(cID), unused)) break;
            }
            id_ = rows_.columnInt64(cID);
            hasPending_ = true;
        }
        if (id_ > id) return false;
        if (id_ == id) return nextStreamed();
        hasPending_ = false;
    }
}

void DealReader::LoadWhole() {
    if (db_ == nullptr || mode_ != Mode::Streamed || count_ == 0 || lastID_.empty()) return;
    record_.LoadDealByID(db_->Connection(), lastID_, hands_);
}

void DealReader::Finish(unsigned keepSeats) {
    if (db_ == nullptr || mode_ != Mode::Streamed || count_ == 0 || lastID_.empty()) return;
    rows_ = SqlStatement();
    SeatHands loaded = MakeSeatHands();
    record_.LoadDealByID(db_->Connection(), lastID_, loaded);
    if (!record_.DealValid) return;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        if ((keepSeats >> seat) & 1u) continue;
        THands& hand = hands_[seat];
        for (std::size_t suit = 0; suit < 4; ++suit) hand.Suits[suit].Holding = record_.Holdings[seat][suit];
        hand.EvalTrump = record_.ScoreStrain;
        hand.EvaluateHand();
    }
}

}  // namespace vm
