/*
 * Builds one INSERT that reads every staged row through the staged-rows function, stages each row
 * by stepping a bare SELECT of its bound parameters, and on Apply sorts the rows, runs the insert
 * once and clears them.
 */
#include "storage/StagedInsert.h"

namespace vm {

StagedInsert::StagedInsert(SqliteDb& db, const std::string& insert, const std::string& select, int columns)
    : db_(db), rows_(columns) {
    // Every row is kept, so a key staged twice is inserted twice, in staging order.
    rows_.keepAll = true;
    statement_ = insert + " SELECT " + select + " FROM " + StagedRows::kFunction + "(?1) AS s";
    std::string values = "SELECT ";
    for (int i = 0; i < columns; ++i) values += (i == 0 ? "?" : ", ?") + std::to_string(i + 1);
    values_ = SqlStatement(db_, values);
}

void StagedInsert::Add(std::int64_t key) {
    values_.step();
    rows_.Add(key, values_.handle());
    // Every parameter is bound again for the next row.
    values_.rearm();
}

void StagedInsert::Apply() {
    if (rows_.Count() > 0) {
        rows_.Settle();
        SqlStatement insert(db_, statement_);
        insert.bindPointer(1, &rows_, StagedRows::kPointerType);
        insert.step();
    }
    rows_.Clear();
}

}  // namespace vm
