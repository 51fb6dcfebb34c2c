#pragma once
// Row updates of one table gathered first and written by one statement. A
// pass that changes many rows would otherwise run an UPDATE per row, and
// each of them opens, seeks and closes its cursors again; gathered in
// memory, keyed by the row's key, the rows are written in one sweep in key
// order. The values are kept as they are bound, with their types, so the
// target's columns convert them exactly as they would convert the bound
// values of a row's own UPDATE; the key compares with the target's key
// column as a bound key does. A key staged twice keeps the later values,
// as the later UPDATE would.
#include <cstdint>
#include <string>
#include <vector>

#include "storage/SqliteDb.h"
#include "storage/StagedRows.h"

namespace vm {

class StagedUpdate {
public:
    // Table, key and column names are the program's own, never a file's.
    StagedUpdate(SqliteDb& db, const std::string& table, const std::string& key,
                 const std::vector<std::string>& columns);
    StagedUpdate(const StagedUpdate&) = delete;
    StagedUpdate& operator=(const StagedUpdate&) = delete;

    // The statement that takes one row's values: parameters 1..n are the
    // columns' values in the order given. Bind every one, then Add the row
    // with its key.
    SqlStatement& Row() { return values_; }
    void Add(std::int64_t key);
    // Rows staged elsewhere (another connection's capture of the same
    // columns), after those added here.
    void Take(const StagedRows& rows) { rows_.Append(rows); }
    std::int64_t Count() const { return rows_.Count(); }
    // The staged rows handed over instead of written (for another update
    // of the same columns to Take); none stay staged.
    StagedRows Release();

    // Writes every staged row into the table (rows whose key the table
    // lacks change nothing) and forgets them.
    void Apply();

private:
    SqliteDb& db_;
    std::string update_;
    SqlStatement values_;
    StagedRows rows_;
};

}  // namespace vm
