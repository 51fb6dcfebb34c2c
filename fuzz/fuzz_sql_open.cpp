// Opening an SQL file from elsewhere: any bytes as the file. Whatever opens
// is brought up to date, summarised, its first and last deal loaded and
// written as PBN.
#include <atomic>

#include "fuzz/FuzzSupport.h"
#include "storage/BridgeINIunit.h"
#include "storage/PBNWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vm;
    fuzz::QuietMessages messages;
    SeatHands hands = MakeSeatHands();
    const auto input = fuzz::WriteInput("in.sql", data, size);
    TBridgeINI db(input.string(), true, messages, hands);
    if (!db.IsOpen() || !db.ReadGameSummary()) return 0;
    if (!db.FirstID.empty()) db.LoadDeal(db.FirstID, db.CurrentDeal, false, hands);
    if (!db.LastID.empty()) db.LoadDeal(db.LastID, db.CurrentDeal, false, hands);
    std::atomic<bool> cancel{false};
    TPBNWriter writer(cancel);
    writer.WritePBN(db, fuzz::WriteInput("out.pbn", nullptr, 0).string());
    return 0;
}
