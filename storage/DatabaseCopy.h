#pragma once
// Copying a deal database file with SQLite's own means, never byte by byte:
// a change that a killed or crashed writer left unfinished (its journal
// beside the file) belongs to no committed state, and a copy of the bytes
// without the journal would keep half of it for good.
#include <functional>
#include <string>

namespace vm {

class SqliteDb;

class DatabaseCopy {
public:
    // Copies the database at source into target, a file that does not exist
    // yet (the caller's temporary name). An unfinished change is undone
    // first, as SQLite does on opening the file; a source that cannot be
    // written (read-only media) has it undone in a private copy of the file
    // and its journal, so the source stays as it lies. The copy is the
    // source's last committed state. Throws SqlError or FileError.
    static void CopyFile(const std::string& source, const std::string& target, bool sourceWritable);

    // Copies the open database of a connection (its committed state) into
    // the named file, built beside it and renamed over it when complete.
    static void CopyOpenReplacing(SqliteDb& source, const std::string& fileName);
};

}  // namespace vm
