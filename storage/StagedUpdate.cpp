#include "storage/StagedUpdate.h"

namespace vm {

namespace {

// A type name of the column's affinity: the file's own type text never
// reaches a statement. Keys of integer affinity make the rowid, so the rows
// are read in key order without an index of their own.
std::string keyType(SqliteDb& db, const std::string& table, const std::string& key) {
    switch (AffinityOfColumn(db, table, key)) {
        case ColumnAffinity::Integer: return "INTEGER";
        case ColumnAffinity::Text: return "TEXT";
        case ColumnAffinity::Real: return "REAL";
        case ColumnAffinity::Numeric: return "NUMERIC";
        case ColumnAffinity::Blob: break;
    }
    return "";
}

}  // namespace

StagedUpdate::StagedUpdate(SqliteDb& db, const std::string& name, const std::string& table, const std::string& key,
                           const std::vector<std::string>& columns)
    : db_(db) {
    // A key staged again replaces the row staged before. The key takes the
    // affinity of the table's key column, so that the two compare as the
    // column compares with the bound key of a row's own UPDATE (a text key
    // column takes the number 5 as "5", never "05").
    const std::string type = keyType(db, table, key);
    // The table stays with the connection, emptied after use (dropping it
    // is refused while another statement is still reading): one per key
    // affinity, for a table made anew with another key type.
    name_ = "temp." + name + "_" + (type.empty() ? std::string("BLOB") : type);
    std::string create = "CREATE TABLE IF NOT EXISTS " + name_ + " (k " + type + " PRIMARY KEY";
    std::string insert = "INSERT OR REPLACE INTO " + name_ + " VALUES(?" + std::to_string(columns.size() + 1);
    update_ = "UPDATE " + table + " SET ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string column = "c" + std::to_string(i);
        create += ", " + column;
        insert += ", ?" + std::to_string(i + 1);
        update_ += (i == 0 ? "" : ", ") + columns[i] + " = s." + column;
    }
    create += ")";
    insert += ")";
    update_ += " FROM " + name_ + " AS s WHERE " + table + "." + key + " = s.k";
    db_.exec(create);
    db_.exec("DELETE FROM " + name_);
    insert_ = SqlStatement(db_, insert);
}

StagedUpdate::~StagedUpdate() {
    if (emptied_ || !db_.isOpen()) return;
    insert_ = SqlStatement();
    try {
        db_.exec("DELETE FROM " + name_);
    } catch (const SqlError&) {
        // A failed pass rolls back the transaction that made the table.
    }
}

void StagedUpdate::Add() {
    insert_.step();
    // Every parameter is bound again for the next row.
    insert_.rearm();
    ++count_;
}

void StagedUpdate::Apply() {
    if (count_ > 0) db_.exec(update_);
    insert_ = SqlStatement();
    db_.exec("DELETE FROM " + name_);
    emptied_ = true;
}

}  // namespace vm
