#pragma once
// The program's PBN writer with each deal loaded as the current deal is:
// whole, with statements of its own, its Data rows and stored contract read
// apart. It must write the file the program's writer writes.
#include <string>

#include "storage/PBNWriter.h"

namespace vm::test {

class PerDealPBNWriter : public TPBNWriter {
public:
    using TPBNWriter::TPBNWriter;

protected:
    bool loadDeal(TBridgeINI& source, const std::string& id, TFillRecord& deal, DataPairs& rows,
                  std::string& contract) override;

private:
    SeatHands hands_ = MakeSeatHands();
};

}  // namespace vm::test
