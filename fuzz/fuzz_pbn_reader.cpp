// The PBN reader on any bytes, then the writer's round trip: whatever deals
// the reader stored, the writer writes as a file the reader reads back into
// the same Game columns and Data rows, or its save notice names what it could
// not keep. The test suite's short run holds it to that as a long run does.
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "storage/BridgeINIunit.h"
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
    while (st.step()) rows.push_back({"Data " + st.columnText(0), st.columnText(1), st.columnText(2)});
    return rows;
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
    const std::vector<Row> deals = dealContents(db);
    // A file of no deals is written as a header alone, which the reader
    // rightly refuses as holding no PBN tag.
    if (db.TableRowCount("Game") == 0) return 0;

    std::atomic<bool> cancel{false};
    TPBNWriter writer(cancel);
    const auto output = fuzz::WriteInput("out.pbn", nullptr, 0);
    if (!writer.WritePBN(db, output.string())) return 0;
    TBridgeINI again(output.string(), false, messages, hands);
    if (!again.IsOpen()) fuzz::Broken("the writer's file reads back");
    // What the writer could not keep it names in its notice; everything
    // else comes back as it was, column by column and row by row.
    if (!writer.SaveNotice().empty()) return 0;
    const std::vector<Row> back = dealContents(again);
    if (back != deals) {
        // The first row that differs, to see what the trip lost.
        std::size_t i = 0;
        while (i < deals.size() && i < back.size() && deals[i] == back[i]) ++i;
        std::fprintf(stderr, "read: %s\nread back: %s\n", shown(deals, i).c_str(), shown(back, i).c_str());
        fuzz::Broken("the writer's file reads back into the same Game and Data rows");
    }
    return 0;
}
