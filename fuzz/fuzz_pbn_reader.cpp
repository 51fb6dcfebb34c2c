// The PBN reader on any bytes, then the writer's round trip: whatever deals
// the reader stored, the writer writes as a file the reader reads back into
// the same Game columns and Data rows, but for the rows its save notice names
// as not kept as stored. The test suite's short run holds it to that as a
// long run does.
#include <atomic>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Bridge.h"
#include "engine/TextUtils.h"
#include "fuzz/FuzzSupport.h"
#include "storage/BridgeINIunit.h"
#include "storage/CommaText.h"
#include "storage/PBNWriter.h"
#include "storage/SqliteDb.h"

namespace {

// One Game column or Data row of a deal: where it is (the column's table and
// the deal), its name and its value, each a field of its own, so that key
// "X=" with value "v" is never taken for key "X" with value "=v".
struct Row {
    std::string where, key, value;
    bool operator==(const Row&) const = default;
};

// Every Game column and every Data row of every deal, in a fixed order. A
// column nothing set holds "" or "?": both mean unknown.
std::vector<Row> dealContents(vm::TBDB& db) {
    std::vector<Row> rows;
    {
        vm::SqlStatement st(db.Connection(), "SELECT * FROM Game ORDER BY ID");
        while (st.step())
            for (int c = 0; c < st.columnCount(); ++c) {
                std::string value = st.columnText(c);
                rows.push_back({"Game " + st.columnText(0), st.columnName(c), value.empty() ? std::string("?") : value});
            }
    }
    // The program's own mark of a deal refused and named as it was read is
    // no part of the file; a value "?" is not known, as no row.
    vm::SqlStatement st(db.Connection(),
                        "SELECT ID, Cast(Key as Blob), Cast(Value as Blob) FROM Data WHERE ID>0 AND Key<>'_DDError' "
                        "AND Value<>'?' ORDER BY ID, Key");
    while (st.step()) {
        std::string key = st.columnText(1), value = st.columnText(2);
        // Comments are their lines, however their comma text is written.
        if (key.starts_with("_")) value = vm::ToCommaText(vm::FromCommaText(value));
        rows.push_back({"Data " + st.columnText(0), std::move(key), std::move(value)});
    }
    return rows;
}

using Place = std::pair<std::string, std::string>;  // where, key

// Whether the change the save names concerns the row; others holds the
// places of the rows the other reading gave.
bool concerns(const vm::TPBNWriter::SaveChange& change, const Row& row, const std::set<Place>& others) {
    using Change = vm::TPBNWriter::SaveChange;
    const bool game = row.where.starts_with("Game ");
    const auto keyStarts = [&row](std::string_view start) {
        return row.key.size() >= start.size() &&
               vm::EqualsNoCase(std::string_view(row.key).substr(0, start.size()), start);
    };
    switch (change.kind) {
        case Change::Recoded:
            return !vm::IsValidUTF8(row.value) || !vm::IsValidUTF8(row.key);
        case Change::PartialTable:
            return game && row.key == "OptimumResultTable";
        case Change::LongPlay:
        case Change::PlayMark:
            return game && row.key == "Play";
        case Change::HashValue:
            return row.value.starts_with("#");
        case Change::PlayTable:
            return !game && vm::TBDB::TableKind(row.key) == 5;
        case Change::ReshapedTable:
            return !game && vm::TBDB::TableKind(row.key) >= 7 && row.value.find('\r') == std::string::npos;
        case Change::UnwrittenAuction:
            return game ? row.key == "Auction" : row.key == "NAGs";
        case Change::UnwrittenComment:
            return !game && row.key.starts_with("_") && !others.contains({row.where, row.key});
        case Change::CardNote:
        case Change::NoteMark:
            return !game && keyStarts("PlayNote");
        case Change::KeyLeftOut:
            // With its comments, which a tag whose name differs only in case
            // may take.
            return !game && (row.key == change.key || vm::EqualsNoCase(row.key, "_" + change.key));
        case Change::RewrittenComment:
            return !game && vm::EqualsNoCase(row.key, "_" + change.key);
    }
    return false;
}

// The places of the rows, of either reading, that a change the save names
// concerns: the check leaves them aside, and holds every other row.
std::set<Place> leftAside(const std::vector<vm::TPBNWriter::SaveChange>& changes, const std::vector<Row>& first,
                          const std::vector<Row>& back) {
    std::map<std::string, std::vector<const vm::TPBNWriter::SaveChange*>> ofDeal;
    for (const auto& change : changes)
        for (const std::string& deal : change.deals) ofDeal[deal].push_back(&change);
    const auto places = [](const std::vector<Row>& rows) {
        std::set<Place> set;
        for (const Row& r : rows) set.insert({r.where, r.key});
        return set;
    };
    const std::set<Place> firstPlaces = places(first), backPlaces = places(back);
    std::set<Place> aside;
    for (const auto* rows : {&first, &back})
        for (const Row& r : *rows) {
            const auto it = ofDeal.find(r.where.substr(r.where.find(' ') + 1));
            if (it == ofDeal.end()) continue;
            const std::set<Place>& others = rows == &first ? backPlaces : firstPlaces;
            for (const auto* change : it->second)
                if (concerns(*change, r, others)) aside.insert({r.where, r.key});
        }
    return aside;
}

// A row as the report shows it: its fields apart.
std::string shown(const std::vector<Row>& rows, std::size_t i) {
    if (i >= rows.size()) return "(none)";
    const Row& r = rows[i];
    return r.where + " | key [" + r.key + "] | value [" + r.value + "]";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vm;
    fuzz::QuietMessages messages;
    SeatHands hands = MakeSeatHands();
    const auto input = fuzz::WriteInput("in.pbn", data, size);
    TBridgeINI db(input.string(), false, messages, hands);
    if (!db.IsOpen()) return 0;
    std::vector<Row> deals = dealContents(db);
    // A file of no deals is written as a header alone, which the reader
    // rightly refuses as holding no PBN tag.
    if (db.TableRowCount("Game") == 0) return 0;

    std::atomic<bool> cancel{false};
    TPBNWriter writer(cancel);
    const auto output = fuzz::WriteInput("out.pbn", nullptr, 0);
    if (!writer.WritePBN(db, output.string())) return 0;
    TBridgeINI again(output.string(), false, messages, hands);
    if (!again.IsOpen()) fuzz::Broken("the writer's file reads back");
    // What the writer could not keep it names in its notice; every other
    // row comes back as it was, column by column and row by row.
    std::vector<Row> back = dealContents(again);
    if (const auto changes = writer.SaveChanges(); !changes.empty()) {
        const std::set<Place> aside = leftAside(changes, deals, back);
        const auto named = [&aside](const Row& r) { return aside.contains({r.where, r.key}); };
        std::erase_if(deals, named);
        std::erase_if(back, named);
    }
    if (back != deals) {
        // The first row that differs, to see what the trip lost.
        std::size_t i = 0;
        while (i < deals.size() && i < back.size() && deals[i] == back[i]) ++i;
        std::fprintf(stderr, "read: %s\nread back: %s\n", shown(deals, i).c_str(), shown(back, i).c_str());
        fuzz::Broken("the writer's file reads back into the same Game and Data rows");
    }
    return 0;
}
