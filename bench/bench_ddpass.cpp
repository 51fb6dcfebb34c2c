// The double-dummy pass over a deal database against the library called
// directly on the same deals in the same run: tables in batches of 32 and the
// par of every deal. The pass must reach at least 95% of the direct rate.
//
//   bench_ddpass [deals=320] [folder for the databases=the temporary folder]
#include <dds/dll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/SolverLink.h"
#include "storage/BridgeINIunit.h"
#include "storage/ParResults.h"
#include "tests/support/RandomDeal.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class SilentMessages : public vm::UserMessages {
public:
    int shown = 0;
    void show(const std::string& text) override {
        ++shown;
        std::fprintf(stderr, "message: %s\n", text.c_str());
    }
    bool ask(const std::string&) override { return false; }
};

std::vector<std::string> DistinctDeals(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::set<std::string> seen;
    std::vector<std::string> deals;
    std::string text;
    vm::SolverDealBuffer buffer;
    while (deals.size() < n) {
        vm::DealToPBNBuffer(vm::test::RandomDeal(rng), text, buffer);
        text.pop_back();  // the blank after the last hand
        if (seen.insert(text).second) deals.push_back(text);
    }
    // In the order the pass reads them, so that both solve the same batches.
    std::sort(deals.begin(), deals.end());
    return deals;
}

const char* const kVulTexts[4] = {"None", "NS", "EW", "All"};

// Seconds for the library alone: CalcAllTablesPBN per 32 deals, DealerPar per deal.
double DirectRun(const vm::SolverLink& solver, const std::vector<std::string>& deals) {
    static ddTableDealsPBN batch;
    static ddTablesRes tables;
    static allParResults unused;
    int filter[DDS_STRAINS]{};
    const auto& lib = solver.entryPoints();
    const auto start = Clock::now();
    for (std::size_t first = 0; first < deals.size(); first += 32) {
        const std::size_t k = std::min<std::size_t>(32, deals.size() - first);
        batch.noOfTables = static_cast<int>(k);
        for (std::size_t i = 0; i < k; ++i) {
            std::memset(batch.deals[i].cards, 0, sizeof batch.deals[i].cards);
            std::memcpy(batch.deals[i].cards, deals[first + i].data(), deals[first + i].size());
        }
        if (lib.CalcAllTablesPBN(&batch, -1, filter, &tables, &unused) != RETURN_NO_FAULT) std::abort();
        for (std::size_t i = 0; i < k; ++i) {
            parResultsDealer par;
            const std::size_t row = first + i;
            if (lib.DealerPar(&tables.results[i], &par, static_cast<int>(row % 4),
                              vm::VulToSolver(kVulTexts[(row / 4) % 4])) != RETURN_NO_FAULT)
                std::abort();
        }
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds for the pass over a fresh database of the deals (building it is not timed).
double PassRun(vm::SolverLink& solver, const std::vector<std::string>& deals, const fs::path& folder, int round) {
    SilentMessages messages;
    const fs::path file = folder / ("ddpass-" + std::to_string(round) + ".sql");
    fs::remove(file);
    double seconds = 0;
    {
        vm::SeatHands hands = vm::MakeSeatHands();
        vm::TBridgeINI db(file.string(), false, messages, hands);
        if (!db.IsOpen()) std::abort();
        vm::TFillRecord record(messages);
        for (std::size_t i = 0; i < deals.size(); ++i) {
            record.GameRecord[vm::tpDeal] = deals[i];
            record.GameRecord[vm::tpDealer] = vm::SeatLetter(static_cast<int>(i % 4));
            record.GameRecord[vm::tpVulnerable] = kVulTexts[(i / 4) % 4];
            db.RowPending = true;
            if (!db.WriteGameRow(std::to_string(i + 1), record, true)) std::abort();
        }
        if (!db.Commit()) std::abort();
        std::atomic<bool> cancel{false};
        vm::ParResults pass(db, solver, cancel);
        const auto start = Clock::now();
        if (!pass.FillOptimumResults() || pass.TablesSolved() != static_cast<std::int64_t>(deals.size()))
            std::abort();
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (messages.shown != 0 || pass.CountMissingTables() != 0 || pass.CountMissingPar() != 0) std::abort();
    }
    fs::remove(file);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t n = argc > 1 ? static_cast<std::size_t>(std::atoi(argv[1])) : 320;
    std::random_device rd;
    const fs::path folder = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path() / ("vellomar-bench-" + std::to_string(rd()));
    fs::create_directories(folder);

    SilentMessages messages;
    vm::SolverLink solver;
    if (solver.LoadSolverLibrary(messages) != 0) return 1;
    const auto deals = DistinctDeals(n, 2026);

    // The library's threads and memory are set up by a first call.
    DirectRun(solver, DistinctDeals(32, 1));

    // Two rounds in turned order, so that a change of machine load falls on both.
    double direct = 0, pass = 0;
    for (int round = 0; round < 2; ++round) {
        const bool directFirst = round == 0;
        double d = 0, p = 0;
        if (directFirst) d = DirectRun(solver, deals);
        p = PassRun(solver, deals, folder, round);
        if (!directFirst) d = DirectRun(solver, deals);
        std::printf("round %d: direct %.1f deals/s, pass %.1f deals/s\n", round + 1, n / d, n / p);
        direct += d;
        pass += p;
    }
    if (argc <= 2) fs::remove_all(folder);
    std::printf("%zu distinct deals, databases in %s\n", n, folder.c_str());
    std::printf("direct library: %.1f deals/s\n", 2 * n / direct);
    std::printf("database pass:  %.1f deals/s\n", 2 * n / pass);
    std::printf("ratio pass/direct: %.3f (target >= 0.95)\n", direct / pass);
    return 0;
}
