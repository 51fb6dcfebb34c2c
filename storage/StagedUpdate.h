#pragma once
// Row updates of one table gathered first and written by one statement. A
// pass that changes many rows would otherwise run an UPDATE per row, and
// each of them opens, seeks and closes its cursors again; gathered in a
// temporary table keyed by the row's key, the rows are written in one sweep
// in key order. The values are stored in the temporary table as they are
// bound (its columns have no type), so the target's columns convert them
// exactly as they would convert the bound values of a row's own UPDATE.
// A key staged twice keeps the later values, as the later UPDATE would.
#include <cstdint>
#include <string>
#include <vector>

#include "storage/SqliteDb.h"

namespace vm {

class StagedUpdate {
public:
    // `name` names the temporary table; table, key and column names are
    // the program's own, never a file's.
    StagedUpdate(SqliteDb& db, const std::string& name, const std::string& table, const std::string& key,
                 const std::vector<std::string>& columns);
    // Empties the temporary table when Apply did not.
    ~StagedUpdate();
    StagedUpdate(const StagedUpdate&) = delete;
    StagedUpdate& operator=(const StagedUpdate&) = delete;

    // The statement that stages one row: parameters 1..n are the columns'
    // values in the order given, n + 1 the key. Bind every one, then Add.
    SqlStatement& Row() { return insert_; }
    void Add();
    std::int64_t Count() const { return count_; }

    // Writes every staged row into the table (rows whose key the table
    // lacks change nothing) and empties the temporary table.
    void Apply();

private:
    SqliteDb& db_;
    std::string name_;
    std::string update_;
    SqlStatement insert_;
    std::int64_t count_ = 0;
    bool emptied_ = false;
};

}  // namespace vm
