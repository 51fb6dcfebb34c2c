// Throughput of the checked solver calls against the raw library calls on the
// same random deals: the checks must cost nothing next to the solving.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/SolverLink.h"
#include "tests/support/RandomDeal.h"

namespace {

class SilentMessages : public vm::UserMessages {
public:
    void show(const std::string&) override {}
    bool ask(const std::string&) override { return false; }
};

// Deals per call: 32 for each table batch and 200 for each lead batch.
constexpr int kTables = 32;
constexpr int kLeads = 200;

// Function-local statics load the library once, on the first benchmark that asks. The load result
// is kept only in ok.
vm::SolverLink& Solver() {
    static vm::SolverLink solver;
    static SilentMessages messages;
    static const bool ok = solver.LoadSolverLibrary(messages) == 0;
    (void)ok;
    return solver;
}

void TablesChecked(benchmark::State& state) {
    SilentMessages messages;
    std::mt19937 rng(7);
    std::vector<std::string> texts(kTables);
    vm::SolverDealBuffer buf;
    for (auto _ : state) {
        // Deal generation is paused out of the timing, so only the solver calls are measured.
        state.PauseTiming();
        for (auto& t : texts) vm::DealToPBNBuffer(vm::test::RandomDeal(rng), t, buf);
        state.ResumeTiming();
        if (!Solver().CalcTables(texts, messages)) state.SkipWithError("CalcTables failed");
    }
    state.SetItemsProcessed(state.iterations() * kTables);
}

void TablesRaw(benchmark::State& state) {
    std::mt19937 rng(7);
    // Static, so these are built once and reused. Each iteration overwrites the first kTables
    // entries.
    static ddTableDealsPBN deals;
    static ddTablesRes res;
    static allParResults par;
    int filter[DDS_STRAINS]{};
    std::string text;
    vm::SolverDealBuffer buf;
    for (auto _ : state) {
        state.PauseTiming();
        deals.noOfTables = kTables;
        for (int k = 0; k < kTables; ++k) {
            vm::DealToPBNBuffer(vm::test::RandomDeal(rng), text, buf);
            // Clearing the field before the copy leaves zero bytes after the deal text.
            std::memset(deals.deals[k].cards, 0, sizeof deals.deals[k].cards);
            std::memcpy(deals.deals[k].cards, text.data(), text.size());
        }
        state.ResumeTiming();
        if (Solver().entryPoints().CalcAllTablesPBN(&deals, -1, filter, &res, &par) != RETURN_NO_FAULT)
            state.SkipWithError("CalcAllTablesPBN failed");
    }
    state.SetItemsProcessed(state.iterations() * kTables);
}

void LeadsChecked(benchmark::State& state) {
    SilentMessages messages;
    std::mt19937 rng(11);
    // One buffer for each deal of the batch, refilled each iteration.
    std::vector<vm::SolverDealBuffer> bufs(kLeads);
    std::string text;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& b : bufs) vm::DealToPBNBuffer(vm::test::RandomDeal(rng), text, b);
        state.ResumeTiming();
        if (!Solver().SolveLeads(bufs, vm::NT, messages)) state.SkipWithError("SolveLeads failed");
    }
    state.SetItemsProcessed(state.iterations() * kLeads);
}

void LeadsRaw(benchmark::State& state) {
    std::mt19937 rng(11);
    static boardsPBN boards;
    static solvedBoards solved;
    std::string text;
    vm::SolverDealBuffer buf;
    for (auto _ : state) {
        state.PauseTiming();
        boards.noOfBoards = kLeads;
        for (int k = 0; k < kLeads; ++k) {
            dealPBN& d = boards.deals[k];
            d = dealPBN{};
            // 4 is no trump in the library's strain numbering, matching vm::NT in the checked
            // call.
            d.trump = 4;
            // South is on lead, as in LeadsChecked.
            d.first = vm::South;
            vm::DealToPBNBuffer(vm::test::RandomDeal(rng), text, buf);
            std::memcpy(d.remainCards, buf.data(), buf.size());
            // Target -1 and solutions 3 ask for every card with its trick count.
            boards.target[k] = -1;
            boards.solutions[k] = 3;
            boards.mode[k] = 1;
        }
        state.ResumeTiming();
        if (Solver().entryPoints().SolveAllChunksPBN(&boards, &solved, kLeads) != RETURN_NO_FAULT)
            state.SkipWithError("SolveAllChunksPBN failed");
    }
    state.SetItemsProcessed(state.iterations() * kLeads);
}

}  // namespace

// Wall time is the measure, because the library solves on its own threads, which the benchmark
// thread's processor time would miss.
BENCHMARK(TablesChecked)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TablesRaw)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LeadsChecked)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LeadsRaw)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
