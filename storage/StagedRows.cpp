/*
 * Holds rows in memory and serves them to SQL as an eponymous virtual table. Each Add copies one
 * statement row's typed values into flat cells, with text and blob bytes appended to one buffer,
 * and Settle sorts an index of the rows by key. The module's callbacks reach a StagedRows through
 * the pointer bound to the hidden rows argument; xBestIndex demands that argument and takes a
 * usable equality on k, so xFilter can narrow the cursor to one key's run by binary search. Result
 * returns SQLITE_STATIC pointers into the buffer, so rows must be settled before a statement reads
 * them and left unchanged while it does.
 */
#include "storage/StagedRows.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <string_view>

namespace vm {

namespace {

// The function's columns: the key, the values, then the hidden argument.
constexpr int kKeyColumn = 0;
// As declared by xConnect: k is 0, c0 to c15 are 1 to 16, so the hidden rows argument is 17.
constexpr int kRowsColumn = StagedRows::kMaxColumns + 1;

// A cursor walks positions at up to end of the settled order; rows is null when the bound argument
// was not a pointer of kPointerType.
struct Cursor : sqlite3_vtab_cursor {
    const StagedRows* rows = nullptr;
    std::size_t at = 0, end = 0;
};

// Always declares all sixteen value columns; those past a StagedRows' own width read as NULL in
// Result.
int xConnect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** table, char**) {
    std::string schema = "CREATE TABLE x(k";
    for (int i = 0; i < StagedRows::kMaxColumns; ++i) schema += ", c" + std::to_string(i);
    schema += ", rows HIDDEN)";
    const int rc = sqlite3_declare_vtab(db, schema.c_str());
    if (rc != SQLITE_OK) return rc;
    // Only the program's own statements may read it, never a file's views
    // or triggers.
    sqlite3_vtab_config(db, SQLITE_VTAB_DIRECTONLY);
    *table = new sqlite3_vtab{};
    return SQLITE_OK;
}

int xDisconnect(sqlite3_vtab* table) {
    delete table;
    return SQLITE_OK;
}

// A plan without a usable equality on the hidden rows argument is refused with SQLITE_CONSTRAINT,
// so SQLite only runs plans that pass the pointer.
int xBestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
    int rows = -1, key = -1;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        if (c.op != SQLITE_INDEX_CONSTRAINT_EQ) continue;
        if (c.iColumn == kRowsColumn) {
            if (!c.usable) return SQLITE_CONSTRAINT;
            rows = i;
        } else if (c.iColumn == kKeyColumn && c.usable) {
            key = i;
        }
    }
    if (rows < 0) return SQLITE_CONSTRAINT;
    info->aConstraintUsage[rows].argvIndex = 1;
    // The pointer arrives as argv[0] of xFilter; omit keeps SQLite from comparing the hidden
    // column, whose xColumn value is NULL, with it.
    info->aConstraintUsage[rows].omit = 1;
    if (key >= 0) {
        // SQLite checks the key again: the rows given may be more.
        info->aConstraintUsage[key].argvIndex = 2;
        info->idxNum = 1;
        // The low cost makes SQLite prefer looking each key up here over a full scan estimated at
        // 100000 rows.
        info->estimatedCost = 20;
        info->estimatedRows = 1;
    } else {
        info->idxNum = 0;
        info->estimatedCost = 100000;
        info->estimatedRows = 100000;
    }
    return SQLITE_OK;
}

int xOpen(sqlite3_vtab*, sqlite3_vtab_cursor** cursor) {
    *cursor = new Cursor{};
    return SQLITE_OK;
}

int xClose(sqlite3_vtab_cursor* cursor) {
    delete static_cast<Cursor*>(cursor);
    return SQLITE_OK;
}

int xFilter(sqlite3_vtab_cursor* base, int idxNum, const char*, int argc, sqlite3_value** argv) {
    auto* cursor = static_cast<Cursor*>(base);
    cursor->rows = argc > 0 ? static_cast<const StagedRows*>(sqlite3_value_pointer(argv[0], StagedRows::kPointerType))
                            : nullptr;
    cursor->at = 0;
    cursor->end = cursor->rows != nullptr ? cursor->rows->Rows() : 0;
    // Without the pointer, without a key argument, or under the full-scan plan, the cursor keeps
    // every settled row.
    if (cursor->rows == nullptr || idxNum != 1 || argc < 2) return SQLITE_OK;
    // A whole-number key narrows the rows to those of that key; any other
    // value leaves them all, for SQLite to compare.
    std::int64_t key = 0;
    switch (sqlite3_value_type(argv[1])) {
        case SQLITE_INTEGER: key = sqlite3_value_int64(argv[1]); break;
        case SQLITE_FLOAT: {
            const double r = sqlite3_value_double(argv[1]);
            // Only whole doubles of magnitude below 9.0e15, under 2^53, narrow the rows: each is
            // exact and fits int64, while 2.5 leaves the full range.
            if (!(std::floor(r) == r && std::fabs(r) < 9.0e15)) return SQLITE_OK;
            key = static_cast<std::int64_t>(r);
            break;
        }
        case SQLITE_TEXT: {
            // A key handed over as text is the number's own decimal text.
            const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
            const std::string_view view(text, static_cast<std::size_t>(sqlite3_value_bytes(argv[1])));
            const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), key);
            // The text must be an integer in canonical form: "5" narrows to key 5, while "05",
            // "5.0" or " 5" fail the round trip and leave every row for SQLite to compare.
            if (error != std::errc() || end != view.data() + view.size() || std::to_string(key) != view)
                return SQLITE_OK;
            break;
        }
        default: return SQLITE_OK;
    }
    // With settled keys 3, 7, 7, 9 and key 7, at is 1 and end 3, the two rows of key 7; an absent
    // key 8 gives at = end = 3, no rows.
    cursor->at = cursor->rows->LowerBound(key);
    cursor->end = cursor->rows->LowerBound(key);
    while (cursor->end < cursor->rows->Rows() && cursor->rows->KeyAt(cursor->end) == key) ++cursor->end;
    return SQLITE_OK;
}

int xNext(sqlite3_vtab_cursor* base) {
    ++static_cast<Cursor*>(base)->at;
    return SQLITE_OK;
}

int xEof(sqlite3_vtab_cursor* base) {
    const auto* cursor = static_cast<Cursor*>(base);
    return cursor->at >= cursor->end ? 1 : 0;
}

int xColumn(sqlite3_vtab_cursor* base, sqlite3_context* context, int col) {
    const auto* cursor = static_cast<Cursor*>(base);
    if (col == kRowsColumn) {
        sqlite3_result_null(context);
        return SQLITE_OK;
    }
    // SQLite's column col becomes Result's column col - 1, so k is -1 and c0 is 0.
    cursor->rows->Result(context, cursor->at, col - 1);
    return SQLITE_OK;
}

int xRowid(sqlite3_vtab_cursor* base, sqlite_int64* id) {
    *id = static_cast<sqlite_int64>(static_cast<Cursor*>(base)->at);
    return SQLITE_OK;
}

sqlite3_module makeModule() {
    sqlite3_module m{};
    // No xCreate: the table exists only as the function of its own name.
    m.xConnect = xConnect;
    m.xBestIndex = xBestIndex;
    m.xDisconnect = xDisconnect;
    m.xOpen = xOpen;
    m.xClose = xClose;
    m.xFilter = xFilter;
    m.xNext = xNext;
    m.xEof = xEof;
    m.xColumn = xColumn;
    m.xRowid = xRowid;
    return m;
}

const sqlite3_module kModule = makeModule();

}  // namespace

StagedRows::StagedRows(int columns) : columns_(columns) {
    // The width must fit the declared c0 to c15, else this throws before any row exists.
    if (columns < 0 || columns > kMaxColumns) throw std::logic_error("too many staged columns");
}

// Reads columns 0 to columns_-1 of the statement's current row, so it must have been stepped; NULL
// leaves the default Null cell, and each row adds exactly columns_ cells, the layout Result
// indexes as row * columns_ + column.
void StagedRows::Add(std::int64_t key, sqlite3_stmt* values) {
    keys_.push_back(key);
    for (int i = 0; i < columns_; ++i) {
        Cell cell;
        switch (sqlite3_column_type(values, i)) {
            case SQLITE_INTEGER:
                cell.kind = Kind::Integer;
                cell.value = sqlite3_column_int64(values, i);
                break;
            case SQLITE_FLOAT:
                cell.kind = Kind::Real;
                // The double's bits travel in the int64 slot and are bit_cast back in Result, so
                // the value returns bit for bit.
                cell.value = std::bit_cast<std::int64_t>(sqlite3_column_double(values, i));
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const bool text = sqlite3_column_type(values, i) == SQLITE_TEXT;
                const void* data = text ? static_cast<const void*>(sqlite3_column_text(values, i))
                                        : sqlite3_column_blob(values, i);
                cell.kind = text ? Kind::Text : Kind::Blob;
                cell.size = static_cast<std::uint32_t>(sqlite3_column_bytes(values, i));
                // The cell keeps the offset where its bytes begin; an empty value appends nothing
                // yet keeps its kind, so empty text stays text, not NULL.
                cell.value = static_cast<std::int64_t>(bytes_.size());
                if (cell.size > 0) bytes_.append(static_cast<const char*>(data), cell.size);
                break;
            }
            default: break;
        }
        cells_.push_back(cell);
    }
}

void StagedRows::Clear() {
    keys_.clear();
    cells_.clear();
    bytes_.clear();
    order_.clear();
}

void StagedRows::Append(const StagedRows& more) {
    if (more.columns_ != columns_) throw std::logic_error("staged rows of another shape");
    // Offsets of `more` point into its own buffer, so they are shifted by this buffer's old size:
    // with 100 bytes here, offset 4 there becomes 104. order_ is untouched, so Settle must run
    // again.
    const auto shift = static_cast<std::int64_t>(bytes_.size());
    keys_.insert(keys_.end(), more.keys_.begin(), more.keys_.end());
    for (Cell cell : more.cells_) {
        if (cell.kind == Kind::Text || cell.kind == Kind::Blob) cell.value += shift;
        cells_.push_back(cell);
    }
    bytes_ += more.bytes_;
}

void StagedRows::Settle() {
    order_.resize(keys_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    // stable_sort keeps rows of one key in the order added, which both the keepAll order and the
    // last-wins rule below rely on.
    std::stable_sort(order_.begin(), order_.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return keys_[a] < keys_[b]; });
    if (keepAll) return;
    // A key staged again takes its later values, as a later UPDATE would.
    std::size_t kept = 0;
    // A row of the same key as the last kept entry replaces it, so the latest wins: keys added as
    // 7, 3, 7 sort to rows 1, 0, 2 and settle to rows 1 and 2.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (kept > 0 && keys_[order_[kept - 1]] == keys_[order_[i]])
            order_[kept - 1] = order_[i];
        else
            order_[kept++] = order_[i];
    }
    order_.resize(kept);
}

// Binary search over order_, valid only after Settle; the result equals Rows() when every key is
// smaller.
std::size_t StagedRows::LowerBound(std::int64_t key) const {
    const auto at = std::lower_bound(order_.begin(), order_.end(), key,
                                     [this](std::uint32_t row, std::int64_t k) { return keys_[row] < k; });
    return static_cast<std::size_t>(at - order_.begin());
}

void StagedRows::Result(sqlite3_context* context, std::size_t row, int column) const {
    const std::uint32_t r = order_[row];
    if (column < 0) {
        // The key takes the form keyForm names, so a text key column meets "5" rather than the
        // number 5.
        switch (keyForm) {
            case KeyForm::Integer: sqlite3_result_int64(context, keys_[r]); break;
            case KeyForm::Real: sqlite3_result_double(context, static_cast<double>(keys_[r])); break;
            case KeyForm::Text: {
                const std::string text = std::to_string(keys_[r]);
                sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
        }
        return;
    }
    if (column >= columns_) {
        sqlite3_result_null(context);
        return;
    }
    const Cell& cell = cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                              static_cast<std::size_t>(column)];
    switch (cell.kind) {
        case Kind::Null: sqlite3_result_null(context); break;
        case Kind::Integer: sqlite3_result_int64(context, cell.value); break;
        case Kind::Real: sqlite3_result_double(context, std::bit_cast<double>(cell.value)); break;
        case Kind::Text:
            // SQLITE_STATIC passes a pointer into bytes_ without a copy, valid only while bytes_
            // is unchanged; Apply clears the rows only after its statement has run.
            sqlite3_result_text(context, bytes_.data() + cell.value, static_cast<int>(cell.size), SQLITE_STATIC);
            break;
        case Kind::Blob:
            sqlite3_result_blob(context, bytes_.data() + cell.value, static_cast<int>(cell.size), SQLITE_STATIC);
            break;
    }
}

// Registers the module under the function's name with no client data or destructor, returning
// SQLite's code for the caller to check.
int StagedRows::Register(sqlite3* db) { return sqlite3_create_module_v2(db, kFunction, &kModule, nullptr, nullptr); }

}  // namespace vm
