#pragma once
// The deals of a database read one at a time as the current deal is loaded:
// each deal whole with statements of its own, its "PatNo" value looked up
// apart. A second way to the figures the program's reader gives.
#include <cstdint>
#include <string>

#include "storage/DealReader.h"

namespace vm::test {

class PerDealReader : public DealReader {
public:
    PerDealReader(TBDB& db, TFillRecord& record, SeatHands& hands);

    bool Next() override;
    bool SeekTo(std::int64_t id) override;
    // Loads the deal of the row's ID whole; its other columns are not read.
    bool TakeRow(const SqlStatement& st, int first) override;
    // A whole load leaves the record and hands as they are to be left.
    void Finish(unsigned) override {}
    void LoadWhole() override {}

private:
    void load(std::int64_t id, const std::string& textID);

    TBDB& db_;
    TFillRecord& record_;
    SeatHands& hands_;
    SqlStatement ids_;
    bool done_ = false;
};

}  // namespace vm::test
