#pragma once
// A deal file as another program may store it: the same tables and rows,
// the text kept in UTF-16.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "storage/DBUnit.h"
#include "storage/SqliteDb.h"

namespace vm::test {

// The same deal file stored in UTF-16, as SQLite keeps a file made so
// elsewhere: each table made by its own statement and filled value for
// value.
inline void CopyInUTF16(const std::string& from, const std::string& to) {
    SqliteDb source, target;
    source.open(from, false, true);
    target.open(to, true);
    target.exec("PRAGMA encoding='UTF-16le'");
    std::vector<std::string> tables;
    {
        SqlStatement schema(source, "SELECT type, name, sql FROM sqlite_master WHERE sql NOT NULL "
                                    "ORDER BY type='index', rowid");
        while (schema.step()) {
            target.exec(schema.columnText(2));
            if (schema.columnView(0) == "table") tables.push_back(schema.columnText(1));
        }
    }
    SqlTransaction t(target);
    for (const std::string& table : tables) {
        SqlStatement rows(source, "SELECT * FROM " + QuotedName(table));
        std::string marks;
        for (int i = 0; i < rows.columnCount(); ++i) marks += i == 0 ? "?" : ",?";
        SqlStatement insert(target, "INSERT INTO " + QuotedName(table) + " VALUES (" + marks + ")");
        while (rows.step()) {
            insert.reset();
            for (int i = 0; i < rows.columnCount(); ++i) {
                switch (rows.columnType(i)) {
                    case SQLITE_INTEGER: insert.bind(i + 1, rows.columnInt64(i)); break;
                    case SQLITE_FLOAT: insert.bindReal(i + 1, rows.columnDouble(i)); break;
                    case SQLITE_TEXT: insert.bind(i + 1, rows.columnView(i)); break;
                    case SQLITE_NULL: insert.bindNull(i + 1); break;
                    default: FAIL() << "a blob in " << table;
                }
            }
            insert.step();
        }
    }
    t.commit();
    SqlStatement encoding(target, "PRAGMA encoding");
    ASSERT_TRUE(encoding.step());
    ASSERT_EQ(encoding.columnText(0), "UTF-16le");
}

}  // namespace vm::test
