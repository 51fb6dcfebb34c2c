#include "storage/SqliteDb.h"

#include <sqlite3.h>

#include <strings.h>

#include <cctype>
#include <utility>

#include "storage/StagedRows.h"

namespace vm {

namespace {

// CompleteDDTable(x): what "length(x)=20 AND x NOT GLOB '*[^0-9A-D]*'"
// gives for every value, without the pattern matcher that made the test
// cost more than the rest of a pass over the deals. The same calls read
// the value: length() counts a blob's bytes and any other value's
// characters before its first NUL; GLOB sees the value as text up to that
// NUL, and one character outside 0-9 and A-D makes it match.
void completeDDTable(sqlite3_context* context, int, sqlite3_value** argv) {
    sqlite3_value* x = argv[0];
    const int type = sqlite3_value_type(x);
    if (type == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const int blobBytes = type == SQLITE_BLOB ? sqlite3_value_bytes(x) : 0;
    // A library built so that GLOB matches no blob takes every blob of 20
    // bytes for a table.
    if (type == SQLITE_BLOB && *static_cast<const bool*>(sqlite3_user_data(context))) {
        sqlite3_result_int(context, blobBytes == 20 ? 1 : 0);
        return;
    }
    const unsigned char* text = sqlite3_value_text(x);
    if (text == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    int n = 0;
    for (; text[n] != 0; ++n) {
        const unsigned char c = text[n];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'D'))) {
            sqlite3_result_int(context, 0);
            return;
        }
    }
    // Every character before the NUL is one byte here.
    sqlite3_result_int(context, (type == SQLITE_BLOB ? blobBytes : n) == 20 ? 1 : 0);
}

std::string messageOf(sqlite3* db, int rc) {
    if (db != nullptr) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

}  // namespace

ColumnAffinity AffinityOfType(std::string_view declaredType) {
    std::string type(declaredType);
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto has = [&type](std::string_view part) { return type.find(part) != std::string::npos; };
    if (has("INT")) return ColumnAffinity::Integer;
    if (has("CHAR") || has("CLOB") || has("TEXT")) return ColumnAffinity::Text;
    if (has("BLOB") || type.empty()) return ColumnAffinity::Blob;
    if (has("REAL") || has("FLOA") || has("DOUB")) return ColumnAffinity::Real;
    return ColumnAffinity::Numeric;
}

ColumnAffinity AffinityOfColumn(SqliteDb& db, std::string_view table, std::string_view column) {
    SqlStatement st(db, "SELECT type FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE");
    st.bind(1, table).bind(2, column);
    return st.step() ? AffinityOfType(st.columnView(0)) : ColumnAffinity::Blob;
}

SqliteDb::~SqliteDb() { close(); }

void SqliteDb::open(const std::string& path, bool create, bool readOnly) {
    close();
    // SQLite's count of the memory it holds takes one lock of the whole
    // process for every allocation: connections read on several threads
    // at once would wait on each other there. Nothing reads that count. It
    // can only be switched off before the library starts.
    static const bool countless = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)countless;
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = messageOf(db, rc);
        sqlite3_close(db);
        throw SqlError(rc, msg);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // A file from elsewhere may define views and triggers: the functions
    // they call must not reach beyond the file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Another copy of the program may be writing the same file: its lock is
    // waited for a few seconds instead of failing at once.
    sqlite3_busy_handler(db, &SqliteDb::onBusy, this);
    // The tables are read before anything else needs them: the one wait
    // for a lock that an opening has. (Each setting below would otherwise
    // wait in turn, and then fail without a word.) Any other failure is
    // left to the first statement, as before.
    if (const int read = sqlite3_exec(db, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
        (read & 0xff) == SQLITE_BUSY) {
        const int code = sqlite3_extended_errcode(db);
        const std::string msg = messageOf(db, read);
        sqlite3_close(db);
        throw SqlError(code, msg);
    }
    // A pass over every deal changes more pages in one transaction than
    // SQLite's default cache holds: spilling them would write and sync the
    // file halfway through the pass. The cache only grows as pages are used.
    sqlite3_exec(db, "PRAGMA cache_size=-65536", nullptr, nullptr, nullptr);
    // Rows gathered in a temporary table for one write stay in memory too.
    sqlite3_exec(db, "PRAGMA temp.cache_size=-65536", nullptr, nullptr, nullptr);
    static const bool globMatchesNoBlob = sqlite3_compileoption_used("LIKE_DOESNT_MATCH_BLOBS") != 0;
    StagedRows::Register(db);
    sqlite3_create_function(db, "CompleteDDTable", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                            const_cast<bool*>(&globMatchesNoBlob), completeDDTable, nullptr, nullptr);
    db_ = db;
}

void SqliteDb::close() {
    if (db_ == nullptr) return;
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    progress_ = {};
}

SqliteDb::ProgressWatch SqliteDb::watchLockWaits(ProgressWatch watch) { return std::exchange(lockWatch_, watch); }

int SqliteDb::onBusy(void* self, int count) {
    auto* db = static_cast<SqliteDb*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) {
        db->busySince_ = now;
        ++db->lockWaits_;
    } else if (now - db->busySince_ >= std::chrono::milliseconds(kBusyTimeoutMs)) {
        return 0;
    }
    if (db->lockWatch_.callback != nullptr && db->lockWatch_.callback(db->lockWatch_.context) != 0) return 0;
    sqlite3_sleep(kLockPollMs);
    return 1;
}

SqliteDb::ProgressWatch SqliteDb::watchProgress(ProgressWatch watch) {
    const ProgressWatch before = progress_;
    if (db_ == nullptr) return before;
    progress_ = watch;
    sqlite3_progress_handler(db_, watch.callback ? 20000 : 0, watch.callback, watch.context);
    return before;
}

void SqliteDb::exec(std::string_view sql) {
    SqlStatement st(*this, sql);
    while (st.step()) {
    }
}

std::int64_t SqliteDb::changes() const { return db_ ? sqlite3_changes64(db_) : 0; }

std::int64_t SqliteDb::totalChanges() const { return db_ ? sqlite3_total_changes64(db_) : 0; }

bool SqliteDb::inTransaction() const { return db_ != nullptr && !sqlite3_get_autocommit(db_); }

std::string SqliteDb::errorMessage() const { return db_ ? sqlite3_errmsg(db_) : "no database is open"; }

SqlStatement::SqlStatement(SqliteDb& db, std::string_view sql) : db_(db.handle()) {
    if (db_ == nullptr) throw SqlError(SQLITE_MISUSE, "no database is open");
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) fail(rc);
    if (stmt_ == nullptr) throw SqlError(SQLITE_MISUSE, "empty statement");
    // One statement per text: a second one would silently not run.
    for (; tail != nullptr && tail < sql.data() + sql.size(); ++tail) {
        if (*tail != ' ' && *tail != '\n' && *tail != '\r' && *tail != '\t' && *tail != ';') {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw SqlError(SQLITE_MISUSE, "more than one statement in one text");
        }
    }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

SqlStatement::SqlStatement(SqlStatement&& other) noexcept : stmt_(other.stmt_), db_(other.db_) {
    other.stmt_ = nullptr;
}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = other.stmt_;
        db_ = other.db_;
        other.stmt_ = nullptr;
    }
    return *this;
}

void SqlStatement::fail(int rc) const { throw SqlError(rc, messageOf(db_, rc)); }

SqlStatement& SqlStatement::bind(int index, std::int64_t value) {
    int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

SqlStatement& SqlStatement::bindReal(int index, double value) {
    int rc = sqlite3_bind_double(stmt_, index, value);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

SqlStatement& SqlStatement::bind(int index, std::string_view text, bool transient) {
    // SQLite binds a null pointer as NULL; an empty view is still a text.
    int rc = sqlite3_bind_text64(stmt_, index, text.data() ? text.data() : "", text.size(),
                                 transient ? SQLITE_TRANSIENT : SQLITE_STATIC, SQLITE_UTF8);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

SqlStatement& SqlStatement::bindNull(int index) {
    int rc = sqlite3_bind_null(stmt_, index);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

bool SqlStatement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The error is read before reset so that the message is the step's own.
    std::string msg = messageOf(db_, rc);
    sqlite3_reset(stmt_);
    throw SqlError(rc, msg);
}

void SqlStatement::reset() {
    if (stmt_ == nullptr) return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

SqlStatement& SqlStatement::bindPointer(int index, void* pointer, const char* type) {
    const int rc = sqlite3_bind_pointer(stmt_, index, pointer, type, nullptr);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

void SqlStatement::rearm() {
    if (stmt_ != nullptr) sqlite3_reset(stmt_);
}

int SqlStatement::columnCount() const { return sqlite3_column_count(stmt_); }
int SqlStatement::columnType(int col) const { return sqlite3_column_type(stmt_, col); }
std::int64_t SqlStatement::columnInt64(int col) const { return sqlite3_column_int64(stmt_, col); }
double SqlStatement::columnDouble(int col) const { return sqlite3_column_double(stmt_, col); }


std::string_view SqlStatement::columnView(int col) const {
    // A blob's bytes as they are; any other value as UTF-8 text, also in a
    // file that stores its text in UTF-16 (where the blob of a text is its
    // UTF-16 bytes). The pointer first, then the size: the order SQLite
    // asks for to keep the pointer valid.
    const void* p = sqlite3_column_type(stmt_, col) == SQLITE_BLOB
                        ? sqlite3_column_blob(stmt_, col)
                        : static_cast<const void*>(sqlite3_column_text(stmt_, col));
    int n = sqlite3_column_bytes(stmt_, col);
    if (p == nullptr || n <= 0) return {};
    return {static_cast<const char*>(p), static_cast<std::size_t>(n)};
}

std::string SqlStatement::columnText(int col) const { return std::string(columnView(col)); }

std::string SqlStatement::columnName(int col) const {
    const char* n = sqlite3_column_name(stmt_, col);
    return n ? n : "";
}

int SqlStatement::columnIndex(std::string_view name) const {
    const int n = columnCount();
    for (int i = 0; i < n; ++i) {
        const char* c = sqlite3_column_name(stmt_, i);
        if (c != nullptr && std::string_view(c).size() == name.size() &&
            strncasecmp(c, name.data(), name.size()) == 0)
            return i;
    }
    return -1;
}

SqlTransaction::SqlTransaction(SqliteDb& db) : db_(db) { db_.exec("BEGIN"); }

SqlTransaction::~SqlTransaction() {
    if (!done_ && db_.inTransaction()) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqlTransaction::commit() {
    db_.exec("COMMIT");
    done_ = true;
}

}  // namespace vm
