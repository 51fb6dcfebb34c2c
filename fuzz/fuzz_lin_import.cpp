// The LIN importer on any bytes.
#include "fuzz/FuzzSupport.h"
#include "storage/BridgeINIunit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vm;
    fuzz::QuietMessages messages;
    SeatHands hands = MakeSeatHands();
    // The earlier input file and its database are removed before this one is written.
    const auto input = fuzz::WriteInput("in 2019-03-17.lin", data, size);
    TBridgeINI db(input.string(), false, messages, hands);
    // An input that fails to open ends the run quietly.
    if (db.IsOpen()) db.ReadGameSummary();
    return 0;
}
