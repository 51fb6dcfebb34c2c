#pragma once
// The tests' reference for the passes over every deal (AppState::Reference):
// each deal loaded whole by a PerDealReader, each deal's InvTable row looked
// up on its own and every real written through the database's own text.
#include "app/logic/ReferenceReading.h"

namespace vm::test {

class PerDealReference : public ReferenceReading {
public:
    std::unique_ptr<DealReader> Reader(TBDB& db, TFillRecord& record, SeatHands& hands) const override;
    void InvColumns(SqliteDb& db, std::int64_t id, char decimalPoint,
                    std::vector<std::string>& columns) const override;
};

// It holds nothing: one serves every test.
inline const PerDealReference kPerDealReference{};

}  // namespace vm::test
