#pragma once
// A thin owner of one SQLite connection, its prepared statements and its
// transactions. Failures throw SqlError; the deal-database layer catches them
// at the boundary of each operation and reports them to the user.
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vm {

// A deal's whole double-dummy table as the program stores it (20 of 0-9
// and A-D) in a Game row: 1, 0, or NULL without any. Every connection
// knows the function; it gives what "length(OptimumResultTable)=20 AND
// OptimumResultTable NOT GLOB '*[^0-9A-D]*'" gives, for every value.
inline constexpr const char* kCompleteTableSQL = "CompleteDDTable(OptimumResultTable)";

// The affinity SQLite gives a column of the declared type, by its rules
// (case-free; "INT" anywhere makes an integer column, and so on).
enum class ColumnAffinity { Integer, Text, Blob, Real, Numeric };
ColumnAffinity AffinityOfType(std::string_view declaredType);
// The affinity of a table's column; Blob when the table has no such column.
ColumnAffinity AffinityOfColumn(class SqliteDb& db, std::string_view table, std::string_view column);

class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

class SqliteDb {
public:
    // How long a connection waits for a lock another connection holds, and
    // how often it looks whether the lock has gone meanwhile.
    static constexpr int kBusyTimeoutMs = 5000;
    static constexpr int kLockPollMs = 10;

    SqliteDb() = default;
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Opens the file read-write, or for reading only; with create set, a
    // missing file is created. Double-quoted string literals are switched off
    // so that a statement that relies on them fails instead of silently
    // comparing identifiers. The file's tables are read here, once: a lock
    // that another connection holds all the while is waited for this once
    // (see watchLockWaits), and then fails the opening as locked (SqlError,
    // closed), rather than each statement after it waiting in turn.
    void open(const std::string& path, bool create, bool readOnly = false);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }

    // Runs one statement that gives no rows of interest.
    void exec(std::string_view sql);
    std::int64_t changes() const;
    // Rows changed since the connection was opened.
    std::int64_t totalChanges() const;
    bool inTransaction() const;
    std::string errorMessage() const;

    // The callback SQLite calls during long statements, about every
    // millisecond of work (none: a null callback). Installing one hands
    // back the one in force, so that a watcher ending inside another puts
    // the outer one back.
    struct ProgressWatch {
        int (*callback)(void*) = nullptr;
        void* context = nullptr;
    };
    ProgressWatch watchProgress(ProgressWatch watch);
    // What runs while the connection waits for another connection's lock:
    // the callback comes between two looks at the lock (every kLockPollMs),
    // on the thread that waits, and gives the wait up by answering nonzero
    // (the statement then fails as locked). It stays set across open and
    // close, so that it can watch the wait of an opening; none: the
    // connection only waits. Gives the one in force.
    ProgressWatch watchLockWaits(ProgressWatch watch);
    // Waits for a lock begun since the object was made (for tests).
    std::int64_t LockWaits() const { return lockWaits_; }

private:
    static int onBusy(void* self, int count);

    sqlite3* db_ = nullptr;
    ProgressWatch progress_;
    ProgressWatch lockWatch_;
    std::chrono::steady_clock::time_point busySince_;
    std::int64_t lockWaits_ = 0;
};

class SqlStatement {
public:
    SqlStatement() = default;
    SqlStatement(SqliteDb& db, std::string_view sql);
    ~SqlStatement();
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool prepared() const { return stmt_ != nullptr; }
    // Parameters count from 1 as in SQLite. Text is copied only when
    // transient is set; otherwise it must outlive the next step().
    SqlStatement& bind(int index, std::int64_t value);
    SqlStatement& bind(int index, std::string_view text, bool transient = true);
    SqlStatement& bindNull(int index);
    // A real under its own name: an overload would make bind(i, 5) ambiguous.
    SqlStatement& bindReal(int index, double value);
    // A pointer SQL can only hand on to a function expecting that type.
    SqlStatement& bindPointer(int index, void* pointer, const char* type);
    sqlite3_stmt* handle() const { return stmt_; }
    // True when a row is ready; false when the statement is done.
    bool step();
    // Ready for new parameters; the old bindings are cleared.
    void reset();
    // Ready to run again, the bindings kept: for a statement whose every
    // parameter is bound anew before each run.
    void rearm();

    int columnCount() const;
    // SQLITE_INTEGER, SQLITE_TEXT, SQLITE_NULL, ...
    int columnType(int col) const;
    std::int64_t columnInt64(int col) const;
    double columnDouble(int col) const;
    // The value as raw text bytes (what Cast(x as Blob) gives in a file
    // that stores its text in UTF-8; a text of a UTF-16 file in UTF-8).
    std::string columnText(int col) const;
    std::string_view columnView(int col) const;
    std::string columnName(int col) const;
    // Index of the first column of that name (case-free), -1 when none.
    int columnIndex(std::string_view name) const;

private:
    [[noreturn]] void fail(int rc) const;
    sqlite3_stmt* stmt_ = nullptr;
    sqlite3* db_ = nullptr;
};

// Begins a transaction on construction; rolls it back on destruction unless
// commit() ran.
class SqlTransaction {
public:
    explicit SqlTransaction(SqliteDb& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    void commit();

private:
    SqliteDb& db_;
    bool done_ = false;
};

}  // namespace vm
