#include "storage/StagedUpdate.h"

#include <sqlite3.h>

namespace vm {

StagedUpdate::StagedUpdate(SqliteDb& db, const std::string& table, const std::string& key,
                           const std::vector<std::string>& columns)
    : db_(db), rows_(static_cast<int>(columns.size())) {
    // The key is handed over as the key column would store it, so that the
    // two compare as the column compares with a bound key (a text column
    // takes the number 5 as "5", never "05").
    switch (AffinityOfColumn(db, table, key)) {
        case ColumnAffinity::Text: rows_.keyForm = StagedRows::KeyForm::Text; break;
        case ColumnAffinity::Real: rows_.keyForm = StagedRows::KeyForm::Real; break;
        default: rows_.keyForm = StagedRows::KeyForm::Integer; break;
    }
    std::string select = "SELECT ";
    update_ = "UPDATE " + table + " SET ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        select += (i == 0 ? "?" : ", ?") + std::to_string(i + 1);
        update_ += (i == 0 ? "" : ", ") + columns[i] + " = s.c" + std::to_string(i);
    }
    update_ += std::string(" FROM ") + StagedRows::kFunction + "(?1) AS s WHERE " + table + "." + key + " = s.k";
    values_ = SqlStatement(db_, select);
}

void StagedUpdate::Add(std::int64_t key) {
    values_.step();
    rows_.Add(key, values_.handle());
    // Every parameter is bound again for the next row.
    values_.rearm();
}

StagedRows StagedUpdate::Release() {
    StagedRows rows(std::move(rows_));
    rows_.Clear();
    return rows;
}

void StagedUpdate::Apply() {
    if (rows_.Count() > 0) {
        rows_.Settle();
        SqlStatement update(db_, update_);
        update.bindPointer(1, &rows_, StagedRows::kPointerType);
        update.step();
    }
    rows_.Clear();
}

}  // namespace vm
