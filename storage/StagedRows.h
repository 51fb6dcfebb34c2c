#pragma once
// Rows gathered in memory and read by SQL as a table-valued function,
// "vellomar_staged_rows(?1)" with the rows bound as a pointer: a pass's
// changes are written by one UPDATE ... FROM without first inserting each
// row into a table. The pointer can only be bound by the program (SQLite's
// pointer passing), and the function cannot be used from a file's own
// views or triggers.
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_stmt;

namespace vm {

class StagedRows {
public:
    // The most value columns a row may have (c0 ... c15).
    static constexpr int kMaxColumns = 16;
    static constexpr const char* kFunction = "vellomar_staged_rows";
    static constexpr const char* kPointerType = "vellomar_staged_rows";

    explicit StagedRows(int columns);

    // One row: the key (a whole number, given to SQL in its keyForm) and
    // the values of the statement's columns 0 .. columns-1
    // of its current row, each kept with its type as SQLite gives it.
    void Add(std::int64_t key, sqlite3_stmt* values);
    std::int64_t Count() const { return static_cast<std::int64_t>(keys_.size()); }
    void Clear();
    // Adds the rows of `more` (of as many columns) after these.
    void Append(const StagedRows& more);

    // Orders the rows by key, keeping only the last row of each key, or
    // with `keepAll` every row (those of one key in the order added).
    void Settle();
    bool keepAll = false;
    // How the key reaches SQL: as the value a key column of that affinity
    // would store of it.
    enum class KeyForm { Integer, Real, Text };
    KeyForm keyForm = KeyForm::Integer;

    // Registers the table-valued function on a connection.
    static int Register(sqlite3* db);

    // For the function: the settled rows.
    std::size_t Rows() const { return order_.size(); }
    std::int64_t KeyAt(std::size_t row) const { return keys_[order_[row]]; }
    // The first settled row whose key is not below `key`.
    std::size_t LowerBound(std::int64_t key) const;
    void Result(sqlite3_context* context, std::size_t row, int column) const;

private:
    enum class Kind : std::uint8_t { Null, Integer, Real, Text, Blob };
    struct Cell {
        Kind kind = Kind::Null;
        std::uint32_t size = 0;
        std::int64_t value = 0;  // the integer, the real's bits, or the offset of the bytes
    };
    int columns_;
    std::vector<std::int64_t> keys_;
    std::vector<Cell> cells_;
    std::string bytes_;
    std::vector<std::uint32_t> order_;
};

}  // namespace vm
