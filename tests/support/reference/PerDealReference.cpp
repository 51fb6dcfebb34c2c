/*
 * Supplies the per-deal reference: a PerDealReader for the deal passes, and each deal's InvTable
 * fields looked up by IDNo. Reals are rewritten from their parsed value, so trailing zeros drop.
 */
#include "support/reference/PerDealReference.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "app/logic/InviteAnalysis.h"
#include "engine/TextUtils.h"
#include "storage/SqliteDb.h"
#include "support/reference/PerDealReader.h"

namespace vm::test {

namespace {

// The reals without trailing zeros, as SQLite's text of each reads back.
std::string InvColumnText(const SqlStatement& st, int col, char decimalPoint) {
    // Only REAL cells are rewritten. Integers, text and NULL pass through as SQLite gives their
    // text.
    if (st.columnType(col) != SQLITE_FLOAT) return st.columnText(col);
    const std::optional<double> value = ParseFloat(st.columnText(col));
    if (!value) return st.columnText(col);
    char buf[64];
    // General format with 15 significant digits drops trailing zeros: 2.50 gives "2.5" and 3.0
    // gives "3". If to_chars fails, SQLite's own text is used.
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, *value, std::chars_format::general, 15);
    std::string text = error == std::errc() ? std::string(buf, end) : st.columnText(col);
    // With ',' as the decimal point, "2.5" becomes "2,5".
    if (decimalPoint != '.') std::replace(text.begin(), text.end(), '.', decimalPoint);
    return text;
}

}  // namespace

std::unique_ptr<DealReader> PerDealReference::Reader(TBDB& db, TFillRecord& record, SeatHands& hands) const {
    return std::make_unique<PerDealReader>(db, record, hands);
}

void PerDealReference::InvColumns(SqliteDb& db, std::int64_t id, char decimalPoint,
                                  std::vector<std::string>& columns) const {
    std::string sql = "SELECT IDNo";
    for (const char* name : kInvFieldNames) sql += std::string(",") + name;
    SqlStatement st(db, sql + " FROM InvTable WHERE IDNo=?1");
    st.bind(1, id);
    // No InvTable row for the ID leaves columns as it was.
    if (!st.step()) return;
    // Column 0 is IDNo, so the fields start at 1.
    for (int c = 1; c <= static_cast<int>(kInvFieldNames.size()); ++c)
        columns.push_back(InvColumnText(st, c, decimalPoint));
}

}  // namespace vm::test
