// LIN files cut into pieces: one line of 2 MB (a board's calls 400,000 times
// over, as a damaged or hostile file may hold them) read through the LIN
// importer into a fresh deal database. The time grows with the line's
// length, not with its length times its pieces.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/HandData.h"
#include "engine/UserMessages.h"
#include "storage/BridgeINIunit.h"
#include "storage/LinImport.h"

namespace {

namespace fs = std::filesystem;

class Quiet : public vm::UserMessages {
public:
    void show(const std::string&) override {}
    bool ask(const std::string&) override { return false; }
};

std::string OneLongLine(int calls) {
    std::string line = "qx|o1|md|3SKH4579QKAD69C58K,S569QAH3D5TJQAC69,S47H8TD248KC347QA,|sv|o|";
    line.reserve(line.size() + 5 * static_cast<std::size_t>(calls));
    for (int i = 0; i < calls; ++i) line += "mb|p|";
    return line;
}

void BM_LinOneLongLine(benchmark::State& state) {
    const std::vector<std::string> lines{OneLongLine(static_cast<int>(state.range(0)))};
    const fs::path file = fs::temp_directory_path() / "vellomar-bench-lin.sql";
    Quiet messages;
    vm::SeatHands hands = vm::MakeSeatHands();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(file);
        vm::TBridgeINI db(file.string(), false, messages, hands);
        std::vector<std::string> copy = lines;
        state.ResumeTiming();
        benchmark::DoNotOptimize(vm::ImportLinLines(copy, db, "2024.01.01", db.CurrentDeal, "long.lin"));
    }
    fs::remove(file);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(lines[0].size()));
}
BENCHMARK(BM_LinOneLongLine)->Arg(50000)->Arg(400000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
