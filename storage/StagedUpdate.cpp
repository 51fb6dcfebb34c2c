#include "storage/StagedUpdate.h"

namespace vm {

StagedUpdate::StagedUpdate(SqliteDb& db, const std::string& name, const std::string& table, const std::string& key,
                           const std::vector<std::string>& columns)
    : db_(db), name_("temp." + name) {
    // The table stays with the connection, emptied after use: dropping it
    // is refused while another statement is still reading.
    // The key as the table's rowid: the rows come out in key order, and a
    // key staged again replaces the row staged before.
    std::string create = "CREATE TABLE IF NOT EXISTS " + name_ + " (k INTEGER PRIMARY KEY";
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
