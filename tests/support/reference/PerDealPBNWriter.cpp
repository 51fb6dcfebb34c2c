#include "support/reference/PerDealPBNWriter.h"

namespace vm::test {

bool PerDealPBNWriter::loadDeal(TBridgeINI& source, const std::string& id, TFillRecord& deal, DataPairs& rows,
                                std::string& contract) {
    source.LoadDeal(id, deal, false, hands_);
    if (deal.ID != id && deal.PlayerTable) {
        // A deal without a Player row is missing from the joined query; the
        // file still gets it, from its Game row.
        deal.PlayerTable = false;
        source.LoadDeal(id, deal, false, hands_);
        deal.PlayerTable = true;
    }
    if (deal.ID != id) return report("Deal " + id + " cannot be read from " + source.FileName);
    std::int64_t n = 0;
    if (!ParseDealID(id, n)) return report("Deal ID is not a whole number:\n\"" + id + "\"");
    SqlStatement st(source.Connection(), "SELECT Cast(Contract as Blob) FROM Game WHERE ID=?1");
    st.bind(1, n);
    contract = st.step() ? st.columnText(0) : std::string();
    // Keys and values apart: a key may hold "=".
    SqlStatement data(source.Connection(), "SELECT Cast(Key as Blob), Cast(Value as Blob) FROM Data WHERE ID=?1");
    data.bind(1, n);
    while (data.step()) rows.emplace_back(data.columnText(0), data.columnText(1));
    return true;
}

}  // namespace vm::test
