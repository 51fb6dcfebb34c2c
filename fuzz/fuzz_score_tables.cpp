// The readers of stored score tables and HTML results tables on any text.
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "support/ScoreTableInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vm::fuzz::QuietMessages messages;
    vm::test::ReadScoreTableInput(std::string_view(reinterpret_cast<const char*>(data), size), messages);
    return 0;
}
