// An opening-lead run of 1000 deals end to end (dealing, checked solving,
// counting, storing) against the raw library solving the same deals in the
// same batches, in the same process: the run's own overhead. Also the raw
// rate of the same deals in batches of 200, the library's largest, so the
// cost of the batch size is visible.
//
// South holds a fixed hand and leads against 3NT by East, who opened a
// balanced 15-17 and was raised by West with 8-9 high-card points. The deals
// come from a rejection dealer of this program's own, on the hand model's
// evaluations.
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/LeadAnalysis.h"
#include "engine/HandData.h"
#include "storage/DBUnit.h"
#include "storage/FillUnit.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDeals = 1000;
constexpr const char* kSouth = "KJ74.Q93.T85.A62";

class PrintedMessages : public vm::UserMessages {
public:
    void show(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
    bool ask(const std::string&) override { return false; }
};

std::array<vm::Holding, 4> HandFromText(const std::string& text) {
    std::array<vm::Holding, 4> hand{};
    int suit = vm::spade;
    for (char c : text) {
        if (c == '.') --suit;
        else hand[static_cast<std::size_t>(suit)] |= vm::Holding{1} << vm::RankValue(c);
    }
    return hand;
}

// Deals the 39 cards South does not hold until East is a balanced 15-17 and
// West holds 8-9 high-card points.
class OpeningDealer {
public:
    OpeningDealer(const std::array<vm::Holding, 4>& south, std::uint32_t seed)
        : south_(south), gen_(seed), east_(vm::East), west_(vm::West) {
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 2; rank <= vm::Ace; ++rank)
                if (!(south[static_cast<std::size_t>(suit)] & (vm::Holding{1} << rank)))
                    rest_[static_cast<std::size_t>(count_++)] = static_cast<std::uint8_t>(suit * 16 + rank);
    }

    std::int64_t attempts = 0;

    void Deal(vm::DealHoldings& h) {
        for (;;) {
            ++attempts;
            for (int i = count_ - 1; i > 0; --i) {
                const auto k = static_cast<int>((static_cast<std::uint64_t>(gen_()) * static_cast<std::uint64_t>(i + 1)) >> 32);
                std::swap(rest_[static_cast<std::size_t>(i)], rest_[static_cast<std::size_t>(k)]);
            }
            h = vm::DealHoldings{};
            h[vm::South] = south_;
            constexpr std::array<int, 3> kSeats{vm::North, vm::East, vm::West};
            for (int i = 0; i < count_; ++i) {
                const int c = rest_[static_cast<std::size_t>(i)];
                h[static_cast<std::size_t>(kSeats[static_cast<std::size_t>(i / 13)])][static_cast<std::size_t>(c / 16)] |=
                    vm::Holding{1} << (c % 16);
            }
            if (Accepted(h)) return;
        }
    }

private:
    bool Accepted(const vm::DealHoldings& h) {
        for (int s = 0; s < 4; ++s) {
            east_.Suits[static_cast<std::size_t>(s)].Holding = h[vm::East][static_cast<std::size_t>(s)];
            west_.Suits[static_cast<std::size_t>(s)].Holding = h[vm::West][static_cast<std::size_t>(s)];
        }
        const int eastHCP = east_.HandHCP();
        if (eastHCP < 15 || eastHCP > 17) return false;
        const int westHCP = west_.HandHCP();
        if (westHCP < 8 || westHCP > 9) return false;
        east_.ComputeShape();
        return east_.ShapeCode == 4333 || east_.ShapeCode == 4432 || east_.ShapeCode == 5332;
    }

    std::array<vm::Holding, 4> south_;
    std::mt19937 gen_;
    std::array<std::uint8_t, 52> rest_{};
    int count_ = 0;
    vm::THands east_, west_;
};

// The library alone on deals [first, first + n), in one call; seconds.
double RawSeconds(const std::vector<vm::DealHoldings>& deals, std::size_t first, int n) {
    static auto boards = std::make_unique<boardsPBN>();
    static auto solved = std::make_unique<solvedBoards>();
    std::string text;
    vm::SolverDealBuffer buf;
    const auto start = Clock::now();
    boards->noOfBoards = n;
    for (int b = 0; b < n; ++b) {
        dealPBN& d = boards->deals[b];
        d = dealPBN{};
        d.trump = vm::ToSolverStrain(vm::NT);
        d.first = vm::South;
        vm::DealToPBNBuffer(deals[first + static_cast<std::size_t>(b)], text, buf);
        std::memcpy(d.remainCards, buf.data(), buf.size());
        boards->target[b] = -1;
        boards->solutions[b] = 3;
        boards->mode[b] = 1;
    }
    const int rc = SolveAllChunksPBN(boards.get(), solved.get(), n);
    if (rc != RETURN_NO_FAULT) {
        std::fprintf(stderr, "SolveAllChunksPBN failed: %s\n", vm::SolverErrorText(rc).c_str());
        std::exit(1);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double RawSecondsAll(const std::vector<vm::DealHoldings>& deals, int batch) {
    double seconds = 0;
    for (std::size_t first = 0; first < deals.size(); first += static_cast<std::size_t>(batch))
        seconds += RawSeconds(deals, first,
                              static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(batch), deals.size() - first)));
    return seconds;
}

// Deals for the run and, batch by batch, has the library solve the same
// batch alone: before the run's own solve on even batches, after it on odd
// ones, so that both meet the same load on a shared machine. The raw time is
// kept apart and taken out of the run's time.
class BenchHooks : public vm::LeadRunHooks {
public:
    BenchHooks(OpeningDealer& dealer, const std::vector<vm::DealHoldings>& deals, int batch)
        : dealer_(dealer), deals_(deals), batch_(batch) {}

    double rawSeconds = 0;
    double dealSeconds = 0;
    bool sameDeals = true;

    bool NextDeal(vm::LeadDeal& deal) override {
        if (given_ % batch_ == 0 && (given_ / batch_) % 2 == 0) Raw(static_cast<std::size_t>(given_));
        const auto start = Clock::now();
        dealer_.Deal(deal.hands);
        dealSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        deal.patternNumbers = "1~1~1~1";
        sameDeals = sameDeals && deal.hands == deals_[static_cast<std::size_t>(given_)];
        ++given_;
        return true;
    }
    void BatchDone(const vm::LeadAnalysis& analysis) override {
        const int k = (analysis.SolvedDeals() - 1) / batch_;
        if (k % 2 == 1) Raw(static_cast<std::size_t>(k * batch_));
    }

private:
    void Raw(std::size_t first) {
        const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(batch_), deals_.size() - first));
        rawSeconds += RawSeconds(deals_, first, n);
    }

    OpeningDealer& dealer_;
    const std::vector<vm::DealHoldings>& deals_;
    int batch_;
    int given_ = 0;
};

}  // namespace

int main() {
    PrintedMessages messages;
    vm::SolverLink solver;
    if (solver.LoadSolverLibrary(messages) != 0) return 1;

    const auto south = HandFromText(kSouth);
    const std::uint32_t seed = 20261212;
    const int batch = vm::LeadBatchSize(kDeals);

    // The run's deals, dealt beforehand for the raw passes.
    std::vector<vm::DealHoldings> deals;
    {
        OpeningDealer dealer(south, seed);
        deals.resize(kDeals);
        for (auto& d : deals) dealer.Deal(d);
    }
    // Warms the library's threads and memory so no pass pays for them.
    RawSeconds(deals, 0, 40);

    const auto dbPath = std::filesystem::temp_directory_path() / ("bench_leads_" + std::to_string(::getpid()) + ".sql");
    std::filesystem::remove(dbPath);
    double runSeconds = 0, rawSeconds = 0, dealSeconds = 0;
    vm::LeadRunEnd end{};
    int solvedDeals = 0;
    bool sameDeals = false;
    {
        vm::TBDB db(dbPath.string(), false, messages);
        vm::TFillRecord record(messages);
        if (!db.IsOpen()) return 1;
        vm::LeadAnalysis analysis(solver, messages);
        vm::LeadRunSetup setup;
        setup.level = 3;
        setup.strain = vm::NT;
        setup.numDeals = kDeals;
        setup.south = south;
        setup.site = "bench";
        setup.date = vm::TodayDateText();
        OpeningDealer dealer(south, seed);
        BenchHooks hooks(dealer, deals, batch);
        const auto start = Clock::now();
        analysis.Prepare(setup);
        end = analysis.Run(hooks, db, record);
        runSeconds = std::chrono::duration<double>(Clock::now() - start).count() - hooks.rawSeconds;
        rawSeconds = hooks.rawSeconds;
        dealSeconds = hooks.dealSeconds;
        sameDeals = hooks.sameDeals;
        solvedDeals = analysis.SolvedDeals();
        std::printf("leads:");
        for (int i = 0; i < analysis.LeadCount(); ++i)
            std::printf(" %s %s%% %s", analysis.LeadList()[static_cast<std::size_t>(i)].c_str(),
                        analysis.SetPercentText(i).c_str(), analysis.AverageTricksText(i).c_str());
        std::printf("\n");
    }
    std::filesystem::remove(dbPath);
    if (end != vm::LeadRunEnd::Completed || solvedDeals != kDeals || !sameDeals) {
        std::fprintf(stderr, "the run did not solve the same %d deals\n", kDeals);
        return 1;
    }

    const double raw200 = RawSecondsAll(deals, vm::kMaxLeadBatch);

    const double runRate = kDeals / runSeconds;
    const double rawRate = kDeals / rawSeconds;
    double load[1] = {0};
    getloadavg(load, 1);
    std::printf("deals %d, batches of %d, load average %.1f on %ld cores\n", kDeals, batch, load[0],
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("end to end (deal, solve, count, store): %8.1f deals/s (%.2f s)\n", runRate, runSeconds);
    std::printf("  of which dealing:                     %8.2f s\n", dealSeconds);
    std::printf("raw library, same batches, interleaved: %8.1f deals/s (%.2f s)\n", rawRate, rawSeconds);
    std::printf("ratio end to end / raw:                 %8.3f\n", runRate / rawRate);
    std::printf("raw library, batches of %d, after the run: %5.1f deals/s (%.2f s)\n", vm::kMaxLeadBatch,
                kDeals / raw200, raw200);
    return 0;
}
