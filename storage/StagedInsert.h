#pragma once
// Rows of one table gathered first and inserted by one statement, in key
// order: every row staged is inserted as its own INSERT would insert it
// (the values kept with their types, converted by the table's columns),
// rows of one key in the order staged.
#include <cstdint>
#include <string>
#include <vector>

#include "storage/SqliteDb.h"
#include "storage/StagedRows.h"

namespace vm {

class StagedInsert {
public:
    // `insert` begins the statement ("INSERT OR REPLACE INTO Data"); each
    // row gives the table the values `select` lists over the row's key
    // s.k and its staged values s.c0, s.c1, ... (the program's own SQL).
    StagedInsert(SqliteDb& db, const std::string& insert, const std::string& select, int columns);
    StagedInsert(const StagedInsert&) = delete;
    StagedInsert& operator=(const StagedInsert&) = delete;

    // Parameters 1..columns take one row's values; then Add it with its key.
    SqlStatement& Row() { return values_; }
    void Add(std::int64_t key);
    std::int64_t Count() const { return rows_.Count(); }

    // Inserts every staged row and forgets them.
    void Apply();

private:
    SqliteDb& db_;
    std::string statement_;
    SqlStatement values_;
    StagedRows rows_;
};

}  // namespace vm
