// An opening-lead run of 1000 deals end to end (dealing, checked solving,
// counting, storing) against the raw library solving the same deals in the
// same batches, in the same process: the run's own overhead. Also the raw
// rate of the same deals in batches of 200, the library's largest, so the
// cost of the batch size is visible.
//
// South holds a fixed hand and leads against 3NT by East, who opened a
// balanced 15-17 and was raised by West with 8-9 high-card points. The deals
// come from the program's own dealer and pattern matching.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/logic/LeadAnalysis.h"
#include "engine/DealGenerator.h"
#include "engine/HandData.h"
#include "engine/PatternChecks.h"
#include "engine/PatternMatch.h"
#include "engine/Patterns.h"
#include "engine/TextUtils.h"
#include "engine/TotalPoints.h"
#include "storage/DBUnit.h"
#include "storage/FillUnit.h"

namespace {

using Clock = std::chrono::steady_clock;

// Wall-clock seconds and the process's processor seconds (all threads). On a
// shared, loaded machine the wall clock of two equal solves differs by tens of
// per cent; the processor time the work takes much less.
struct Times {
    double wall = 0;
    double cpu = 0;
    Times& operator+=(const Times& o) {
        wall += o.wall;
        cpu += o.cpu;
        return *this;
    }
    Times operator-(const Times& o) const { return {wall - o.wall, cpu - o.cpu}; }
};

Times Now() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return {std::chrono::duration<double>(Clock::now().time_since_epoch()).count(),
            static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9};
}

constexpr int kDeals = 1000;
// South: spades KJ74, hearts Q93, diamonds T85, clubs A62 (clubs first).
const std::array<std::string, 4> kSouth{"A62", "T85", "Q93", "KJ74"};

class PrintedMessages : public vm::UserMessages {
public:
    void show(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
    bool ask(const std::string&) override { return false; }
};

std::array<vm::Holding, 4> HandFromSuits(const std::array<std::string, 4>& clubsToSpades) {
    std::array<vm::Holding, 4> hand{};
    for (std::size_t suit = 0; suit < 4; ++suit)
        for (char c : clubsToSpades[suit]) hand[suit] |= vm::Holding{1} << vm::RankValue(c);
    return hand;
}

// The program's own dealer and pattern matching, with the hands' conditions
// as the user would state them: South's 13 cards, East a balanced 15-17,
// West 8-9 high-card points.
class OpeningDealer {
public:
    OpeningDealer(const std::array<std::string, 4>& southClubsToSpades, std::uint32_t seed) : gen_(seed) {
        conditions_[vm::South].UseCardsText = southClubsToSpades;
        conditions_[vm::East].UsesPatterns = true;
        conditions_[vm::East].PatternStrings = {Pattern({{vm::pf::HCP, "15-17"},
                                                     {vm::pf::Balanced, "1"},
                                                     // The balanced test lets six-card majors through.
                                                     {vm::pf::Lengths, "2-5"},
                                                     {vm::pf::Lengths + 1, "2-5"},
                                                     {vm::pf::Lengths + 2, "2-5"},
                                                     {vm::pf::Lengths + 3, "2-5"}})};
        conditions_[vm::West].UsesPatterns = true;
        conditions_[vm::West].PatternStrings = {Pattern({{vm::pf::HCP, "8-9"}})};
        conditions_[vm::North].UsesPatterns = true;
        conditions_[vm::North].PatternStrings = {std::string(vm::DefaultPattern)};
        vm::Diagnostics diagnostics;
        bool ok = true;
        for (int seat = vm::North; seat <= vm::West; ++seat)
            ok = ok && vm::LoadHandPatterns(conditions_[static_cast<std::size_t>(seat)],
                                            hands_[static_cast<std::size_t>(seat)], diagnostics);
        const vm::PatternCheckTexts texts;
        ok = ok && vm::CheckDuplicateCards(conditions_, texts, diagnostics) &&
             vm::CheckSuitTotals(conditions_, texts, diagnostics) &&
             vm::PrepareDealer(dealer_, conditions_, hands_, false, texts, diagnostics);
        if (!ok) {
            std::fprintf(stderr, "the hands' conditions cannot be dealt\n");
            std::exit(1);
        }
    }

    std::int64_t attempts = 0;

    void Deal(vm::DealHoldings& h, std::string& patternNumbers) {
        for (;;) {
            ++attempts;
            if (dealer_.DealOneDeal(gen_) != vm::DealStatus::Dealt) continue;
            vm::CopyDealtCards(dealer_, hands_);
            if (vm::DealMatchesPatterns(hands_, conditions_, vm::NT, adjustments_)) break;
        }
        patternNumbers.clear();
        for (int seat = vm::North; seat <= vm::West; ++seat) {
            const vm::THands& hand = hands_[static_cast<std::size_t>(seat)];
            for (int suit = vm::club; suit <= vm::spade; ++suit)
                h[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)] =
                    hand.Suits[static_cast<std::size_t>(suit)].Holding;
            if (seat > vm::North) patternNumbers += '~';
            patternNumbers += std::to_string(hand.MatchedPattern);
        }
    }

private:
    static std::string Pattern(const std::vector<std::pair<int, std::string>>& fields) {
        std::vector<std::string> f = vm::SplitToList(',', vm::DefaultPattern);
        for (const auto& [i, v] : fields) f[static_cast<std::size_t>(i)] = v;
        std::string s;
        for (std::size_t i = 0; i < f.size(); ++i) s += (i ? "," : "") + f[i];
        return s;
    }

    std::mt19937 gen_;
    vm::SeatConditions conditions_;
    vm::SeatHands hands_ = vm::MakeSeatHands();
    vm::TDealer dealer_;
    vm::AdjustmentValues adjustments_ = vm::kDefaultAdjustments;
};

// The library alone on deals [first, first + n), in one call; seconds.
Times RawSeconds(const std::vector<vm::DealHoldings>& deals, std::size_t first, int n) {
    static auto boards = std::make_unique<boardsPBN>();
    static auto solved = std::make_unique<solvedBoards>();
    std::string text;
    vm::SolverDealBuffer buf;
    const Times start = Now();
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
    return Now() - start;
}

Times RawSecondsAll(const std::vector<vm::DealHoldings>& deals, int batch) {
    Times seconds;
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

    Times rawSeconds;
    double dealSeconds = 0;
    bool sameDeals = true;

    bool NextDeal(vm::LeadDeal& deal) override {
        if (given_ % batch_ == 0 && (given_ / batch_) % 2 == 0) Raw(static_cast<std::size_t>(given_));
        const auto start = Clock::now();
        dealer_.Deal(deal.hands, deal.patternNumbers);
        dealSeconds += std::chrono::duration<double>(Clock::now() - start).count();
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

    const auto south = HandFromSuits(kSouth);
    const std::uint32_t seed = 20261212;
    const int batch = vm::LeadBatchSize(kDeals);

    // The run's deals, dealt beforehand for the raw passes.
    std::vector<vm::DealHoldings> deals;
    {
        OpeningDealer dealer(kSouth, seed);
        deals.resize(kDeals);
        std::string patternNumbers;
        for (auto& d : deals) dealer.Deal(d, patternNumbers);
        // The deals are the ones asked for.
        vm::THands east(vm::East), west(vm::West);
        for (const auto& d : deals) {
            for (std::size_t suit = 0; suit < 4; ++suit) {
                east.Suits[suit].Holding = d[vm::East][suit];
                west.Suits[suit].Holding = d[vm::West][suit];
            }
            east.ComputeShape();
            const int hcp = east.HandHCP(), westHcp = west.HandHCP();
            if (hcp < 15 || hcp > 17 || westHcp < 8 || westHcp > 9 || east.ShortestLength() < 2 ||
                east.LongestLength() > 5 || east.SecondLongestLength() > 4 || d[vm::South] != south) {
                std::fprintf(stderr, "a dealt deal does not meet the hands' conditions: %d %d %d %s\n", hcp, westHcp, east.ShapeCode, vm::DealTextFromArray(vm::North, d).c_str());
                return 1;
            }
        }
    }
    // Warms the library's threads and memory so no pass pays for them.
    RawSeconds(deals, 0, 40);

    const auto dbPath = std::filesystem::temp_directory_path() / ("bench_leads_" + std::to_string(::getpid()) + ".sql");
    std::filesystem::remove(dbPath);
    Times runSeconds, rawSeconds;
    double dealSeconds = 0;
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
        setup.date = vm::LocalTimeText(std::chrono::system_clock::now(), "%Y.%m.%d");
        OpeningDealer dealer(kSouth, seed);
        BenchHooks hooks(dealer, deals, batch);
        const Times start = Now();
        analysis.Prepare(setup);
        end = analysis.Run(hooks, db, record);
        runSeconds = Now() - start - hooks.rawSeconds;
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

    const Times raw200 = RawSecondsAll(deals, vm::kMaxLeadBatch);

    const double runRate = kDeals / runSeconds.wall;
    const double rawRate = kDeals / rawSeconds.wall;
    double load[1] = {0};
    getloadavg(load, 1);
    std::printf("deals %d, batches of %d, load average %.1f on %ld cores\n", kDeals, batch, load[0],
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("end to end (deal, solve, count, store): %8.1f deals/s (%.2f s; processor %.2f s)\n", runRate,
                runSeconds.wall, runSeconds.cpu);
    std::printf("  of which dealing:                     %8.2f s\n", dealSeconds);
    std::printf("raw library, same batches, interleaved: %8.1f deals/s (%.2f s; processor %.2f s)\n", rawRate,
                rawSeconds.wall, rawSeconds.cpu);
    std::printf("ratio end to end / raw, wall clock:     %8.3f\n", runRate / rawRate);
    std::printf("ratio end to end / raw, processor time: %8.3f\n", rawSeconds.cpu / runSeconds.cpu);
    std::printf("raw library, batches of %d, after the run: %5.1f deals/s (%.2f s; processor %.2f s)\n",
                vm::kMaxLeadBatch, kDeals / raw200.wall, raw200.wall, raw200.cpu);
    return 0;
}
