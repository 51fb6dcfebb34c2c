#pragma once
// A second, plainer way for the passes over every deal to read and write
// them, against which the tests hold the program's own: the program has
// none. Given one (AppState::Reference), a pass takes each deal from its
// reader, leaves the ranks of North's values to the database, reads on no
// lanes, owes no Game columns to a later pass and writes every row it works
// on, where the program's way writes only the rows that change; the deals
// CSV looks up each deal's InvTable row as the deal comes. Both ways must
// find the same figures and leave the same rows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/HandData.h"

namespace vm {

class DealReader;
class SqliteDb;
class TBDB;
class TFillRecord;

class ReferenceReading {
public:
    virtual ~ReferenceReading() = default;
    // Reads the deals of `db` in ID order into `record` and `hands`.
    virtual std::unique_ptr<DealReader> Reader(TBDB& db, TFillRecord& record, SeatHands& hands) const = 0;
    // The deal's InvTable columns in the table's order as the deals CSV
    // writes them, its reals with `decimalPoint`; none when it has no row.
    virtual void InvColumns(SqliteDb& db, std::int64_t id, char decimalPoint,
                            std::vector<std::string>& columns) const = 0;
};

}  // namespace vm
