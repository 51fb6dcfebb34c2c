#include "storage/DatabaseCopy.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/FileUtils.h"
#include "storage/DBUnit.h"
#include "storage/SqliteDb.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

// A write lock held by another connection is waited for at most this long.
constexpr int kLockWaitMs = 5000;
constexpr int kLockPollMs = 50;

// SQLite refuses a read-only file whose journal holds an unfinished change.
bool needsRollback(int rc) { return rc == SQLITE_READONLY_ROLLBACK || rc == SQLITE_READONLY; }

bool storesUTF8(SqliteDb& db) {
    SqlStatement st(db, "PRAGMA main.encoding");
    return !st.step() || st.columnView(0) == "UTF-8";
}

// A database that stores its text in UTF-16 (one made so elsewhere): the
// program works on files in UTF-8 only, and a copy of the pages would keep
// the encoding. Its tables are made anew and their rows copied value for
// value, SQLite converting each text; indexes, views and triggers follow
// the rows, so that no trigger runs on them. All is read in one state of
// the source.
void copyAsUTF8(SqliteDb& from, const std::string& target) {
    SqliteDb to;
    to.open(target, true);
    to.exec("PRAGMA encoding='UTF-8'");
    struct Object {
        std::string type, name, sql;
    };
    from.exec("SAVEPOINT copyAsUTF8");
    try {
        std::vector<Object> objects;
        {
            SqlStatement st(from, "SELECT type, name, sql FROM main.sqlite_master WHERE sql IS NOT NULL AND "
                                  "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid");
            while (st.step()) objects.push_back({st.columnText(0), st.columnText(1), st.columnText(2)});
        }
        SqlTransaction t(to);
        for (const Object& o : objects)
            if (o.type == "table") to.exec(o.sql);
        for (const Object& o : objects) {
            if (o.type != "table") continue;
            // Generated columns are left to SQLite.
            std::string columns, marks;
            {
                SqlStatement cols(from, "SELECT name FROM pragma_table_xinfo(?1, 'main') WHERE hidden=0");
                cols.bind(1, o.name);
                while (cols.step()) {
                    columns += (columns.empty() ? "" : ",") + QuotedName(cols.columnView(0));
                    marks += marks.empty() ? "?" : ",?";
                }
            }
            if (columns.empty()) continue;
            SqlStatement rows(from, "SELECT " + columns + " FROM main." + QuotedName(o.name));
            SqlStatement insert(to, "INSERT INTO main." + QuotedName(o.name) + " (" + columns + ") VALUES (" + marks +
                                        ")");
            const int n = rows.columnCount();
            while (rows.step()) {
                for (int i = 0; i < n; ++i)
                    if (const int rc = sqlite3_bind_value(insert.handle(), i + 1, sqlite3_column_value(rows.handle(), i));
                        rc != SQLITE_OK)
                        throw SqlError(rc, to.errorMessage());
                insert.step();
                insert.rearm();
            }
        }
        // The next numbers of AUTOINCREMENT keys, also past deleted rows.
        if (SqlStatement has(from, "SELECT 1 FROM main.sqlite_master WHERE name='sqlite_sequence'"); has.step()) {
            to.exec("DELETE FROM main.sqlite_sequence");
            SqlStatement seq(from, "SELECT name, seq FROM main.sqlite_sequence");
            SqlStatement keep(to, "INSERT INTO main.sqlite_sequence (name, seq) VALUES (?1, ?2)");
            while (seq.step()) {
                keep.bind(1, seq.columnView(0)).bind(2, seq.columnInt64(1));
                keep.step();
                keep.reset();
            }
        }
        for (const char* type : {"index", "view", "trigger"})
            for (const Object& o : objects)
                if (o.type == type) to.exec(o.sql);
        for (const char* pragma : {"user_version", "application_id"}) {
            SqlStatement st(from, std::string("PRAGMA main.") + pragma);
            if (st.step()) to.exec(std::string("PRAGMA ") + pragma + "=" + std::to_string(st.columnInt64(0)));
        }
        t.commit();
    } catch (const SqlError&) {
        sqlite3_exec(from.handle(), "ROLLBACK TO copyAsUTF8; RELEASE copyAsUTF8", nullptr, nullptr, nullptr);
        throw;
    }
    from.exec("RELEASE copyAsUTF8");
    to.close();
}

void backup(SqliteDb& source, const std::string& target) {
    if (!storesUTF8(source)) return copyAsUTF8(source, target);
    sqlite3* from = source.handle();
    SqliteDb to;
    to.open(target, true);
    sqlite3_backup* b = sqlite3_backup_init(to.handle(), "main", from, "main");
    if (b == nullptr) throw SqlError(sqlite3_extended_errcode(to.handle()), to.errorMessage());
    int rc = SQLITE_OK;
    int waited = 0;
    for (;;) {
        rc = sqlite3_backup_step(b, -1);
        if (rc == SQLITE_DONE) break;
        if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited < kLockWaitMs) {
            sqlite3_sleep(kLockPollMs);
            waited += kLockPollMs;
            continue;
        }
        if (rc != SQLITE_OK) break;
    }
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(from) != SQLITE_OK ? sqlite3_extended_errcode(from) : rc;
        const std::string message = sqlite3_errmsg(from);
        throw SqlError(code, message.empty() || message == "not an error" ? sqlite3_errstr(rc) : message);
    }
    to.close();
}

// The file and its journal in a private folder beside the target, where
// SQLite may undo the unfinished change; removed when the copy is done.
class PrivateFolder {
public:
    explicit PrivateFolder(const fs::path& besides) {
        std::string pattern = (besides / ".vellomar-copy-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw FileError("Cannot create folder \"" + besides.string() + "\": " + std::strerror(errno) + ".");
        path_ = pattern;
    }
    ~PrivateFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

void DatabaseCopy::CopyOpenReplacing(SqliteDb& source, const std::string& fileName) {
    ReplacingName copy(fileName, ".sql");
    backup(source, copy.string());
    copy.Commit();
}

void DatabaseCopy::CopyFile(const std::string& source, const std::string& target, bool sourceWritable) {
    {
        SqliteDb from;
        from.open(source, false, !sourceWritable);
        try {
            backup(from, target);
            return;
        } catch (const SqlError& e) {
            std::error_code ec;
            fs::remove(target, ec);
            fs::remove(target + "-journal", ec);
            if (sourceWritable || !needsRollback(e.code()) || !fs::exists(source + "-journal", ec)) throw;
        }
    }
    fs::path folder = fs::path(target).parent_path();
    if (folder.empty()) folder = ".";
    const PrivateFolder privateFolder(folder);
    const fs::path file = privateFolder.path() / "copy.sql";
    CopyFileStream(source, file);
    CopyFileStream(source + "-journal", file.string() + "-journal");
    SqliteDb from;
    from.open(file.string(), false);
    backup(from, target);
}

}  // namespace vm
