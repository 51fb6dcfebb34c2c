#include "storage/DatabaseCopy.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <system_error>

#include "engine/FileUtils.h"
#include "storage/SqliteDb.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

// A write lock held by another connection is waited for at most this long.
constexpr int kLockWaitMs = 5000;
constexpr int kLockPollMs = 50;

// SQLite refuses a read-only file whose journal holds an unfinished change.
bool needsRollback(int rc) { return rc == SQLITE_READONLY_ROLLBACK || rc == SQLITE_READONLY; }

void backup(sqlite3* from, const std::string& target) {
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
    backup(source.handle(), copy.string());
    copy.Commit();
}

void DatabaseCopy::CopyFile(const std::string& source, const std::string& target, bool sourceWritable) {
    {
        SqliteDb from;
        from.open(source, false, !sourceWritable);
        try {
            backup(from.handle(), target);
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
    backup(from.handle(), target);
}

}  // namespace vm
