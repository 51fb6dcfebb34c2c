// Directed against plain dealing on the scenarios the dealer must make fast.
// Prints attempts and accepted deals per second, attempts per accepted deal
// and the time to build the dealer's table. Build in Release.
//
//   bench_dealer [seconds per run] [--csv]
#include "engine/DealGenerator.h"
#include "engine/PatternChecks.h"
#include "engine/PatternMatch.h"
#include "engine/Patterns.h"
#include "tests/support/PatternText.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace vm;
using Clock = std::chrono::steady_clock;

// Scenario patterns name fields by number: 2 HCP, 13-16 lengths of clubs to
// spades, 33 balanced.
using vm::test::Pattern;

// One deal setup to time: each seat index takes its own list of pattern strings, and only the
// South entry of southCards is ever read, and only when its first text is non-empty.
struct Scenario {
    const char* name;
    std::array<std::vector<std::string>, 4> patterns;  // empty: the default pattern
    std::array<std::string_view, 4> southCards;         // Use Cards texts, clubs to spades; empty: patterns
};

// The "none" scenario leaves every seat on the default pattern, giving a baseline where no seat
// narrows the deal.
std::vector<Scenario> Scenarios() {
    std::vector<Scenario> list;
    list.push_back({"none", {}, {}});
    {
        Scenario s{"south-fixed-east-1nt-west-8-9", {}, {"T75", "QJ62", "A93", "K84"}};
        s.patterns[East] = {Pattern({{2, "15-17"}, {33, "1"}})};
        s.patterns[West] = {Pattern({{2, "8-9"}, {15, "0-3"}, {16, "0-3"}})};
        list.push_back(s);
    }
    {
        Scenario s{"north-20-4441-south-8-9", {}, {}};
        for (int single = 0; single < 4; ++single) {
            std::map<int, std::string> f{{2, "20"}};
            // Four North patterns, one per singleton suit: with single = 2, fields 13 to 16 get
            // "4", "4", "1", "4", so the singleton is in the third suit from clubs.
            for (int suit = 0; suit < 4; ++suit) f[13 + suit] = std::string(1, suit == single ? '1' : '4');
            s.patterns[North].push_back(Pattern(f));
        }
        s.patterns[South] = {Pattern({{2, "8-9"}})};
        list.push_back(s);
    }
    {
        Scenario s{"north-7s-south-6h", {}, {}};
        s.patterns[North] = {Pattern({{16, "7+"}})};
        s.patterns[South] = {Pattern({{15, "6+"}})};
        list.push_back(s);
    }
    {
        Scenario s{"north-0-5", {}, {}};
        s.patterns[North] = {Pattern({{2, "0-5"}})};
        list.push_back(s);
    }
    return list;
}

// The result of one timed run; frequency divides accepted deals by the sum of AttemptFactor, not
// by the raw count of attempts.
struct Figures {
    double attemptsPerSecond, acceptedPerSecond, attemptsPerAccepted, buildMs, frequency;
    const char* mode;
};

// Builds each seat's conditions, prepares the dealer, then deals in batches of 4096 attempts until
// the given seconds have passed; at least one batch always runs, however small seconds is.
Figures Run(const Scenario& sc, bool brute, double seconds, unsigned seed) {
    SeatHands hands = MakeSeatHands();
    SeatConditions conditions{};
    Diagnostics messages;
    for (int h = 0; h < 4; ++h) {
        HandConditions& c = conditions[h];
        // South with given cards turns patterns off and copies the four suit texts, clubs to
        // spades.
        if (h == South && !sc.southCards[0].empty()) {
            c.UsesPatterns = false;
            for (int suit = 0; suit < 4; ++suit) c.UseCardsText[suit] = std::string(sc.southCards[suit]);
        } else {
            c.UsesPatterns = true;
            c.PatternStrings = sc.patterns[h];
            if (c.PatternStrings.empty()) c.PatternStrings.push_back(std::string(DefaultPattern));
        }
        // Every seat goes through LoadHandPatterns, South with fixed cards included.
        LoadHandPatterns(c, hands[h], messages);
    }
    const PatternCheckTexts texts;
    TDealer dealer;
    const auto b0 = Clock::now();
    // The build time covers both the suit-total check and PrepareDealer; if either fails, the
    // messages are printed and the whole program exits with 1.
    if (!CheckSuitTotals(conditions, texts, messages) ||
        !PrepareDealer(dealer, conditions, hands, brute, texts, messages)) {
        std::fprintf(stderr, "%s: the hands cannot be dealt\n", sc.name);
        for (const Diagnostic& m : messages) std::fprintf(stderr, "  %s\n", m.text.c_str());
        std::exit(1);
    }
    const double buildMs = std::chrono::duration<double, std::milli>(Clock::now() - b0).count();
    // A negative DirectedHand means no seat is directed, so the run counts as plain dealing.
    const char* mode = dealer.DirectedHand() < 0 ? "plain" : dealer.ShapeMode() ? "shape" : "hcp";

    std::mt19937 gen(seed);
    long attempts = 0, accepted = 0;
    double generated = 0;
    const auto t0 = Clock::now();
    double elapsed = 0;
    for (;;) {
        // The clock is read only after each 4096 attempts, which keeps timing cost out of the
        // per-attempt figure.
        for (int i = 0; i < 4096; ++i) {
            const DealStatus status = dealer.DealOneDeal(gen);
            ++attempts;
            // Every attempt adds its AttemptFactor, including attempts that end without a deal.
            generated += dealer.AttemptFactor();
            // Statuses other than Dealt and InternalError count as attempts but are skipped
            // without matching.
            if (status != DealStatus::Dealt) {
                if (status == DealStatus::InternalError) {
                    std::fprintf(stderr, "%s: internal dealing error\n", sc.name);
                    std::exit(1);
                }
                continue;
            }
            // The dealt cards must be copied into hands before matching, because
            // DealMatchesPatterns reads hands, here with no-trump and default adjustments.
            CopyDealtCards(dealer, hands);
            if (DealMatchesPatterns(hands, conditions, NT, kDefaultAdjustments)) ++accepted;
        }
        elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
        if (elapsed >= seconds) break;
    }
    // A run with no accepted deals reports 0 attempts per accepted deal instead of dividing by
    // zero; frequency likewise falls back to 0.
    return {attempts / elapsed, accepted / elapsed, accepted ? double(attempts) / accepted : 0.0, buildMs,
            generated > 0 ? accepted / generated : 0.0, mode};
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 1.0;
    bool csv = false;
    // Any argument other than "--csv" is read as seconds, and the last one wins; text that is not
    // a number gives 0.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--csv") == 0)
            csv = true;
        else
            seconds = std::atof(argv[i]);
    }
    // Zero or negative seconds would end each run after one batch, so they fall back to one
    // second.
    if (seconds <= 0) seconds = 1.0;
    if (csv)
        std::printf("scenario,dealing,mode,attempts_per_s,accepted_per_s,attempts_per_accepted,table_build_ms,frequency\n");
    else
        std::printf("%-30s %-7s %-5s %14s %14s %12s %10s %12s\n", "scenario", "dealing", "mode", "attempts/s",
                    "accepted/s", "att/accept", "build ms", "frequency");
    // The seed goes up by one per run, so the runs are repeatable: the first scenario runs
    // directed with 20261212 and brute with 20261213.
    unsigned seed = 20261212;
    for (const Scenario& sc : Scenarios()) {
        for (bool brute : {false, true}) {
            const Figures f = Run(sc, brute, seconds, seed++);
            const char* dealing = brute ? "brute" : "directed";
            if (csv)
                std::printf("%s,%s,%s,%.0f,%.1f,%.2f,%.3f,%.6g\n", sc.name, dealing, f.mode, f.attemptsPerSecond,
                            f.acceptedPerSecond, f.attemptsPerAccepted, f.buildMs, f.frequency);
            else
                std::printf("%-30s %-7s %-5s %14.0f %14.1f %12.2f %10.3f %12.6g\n", sc.name, dealing, f.mode,
                            f.attemptsPerSecond, f.acceptedPerSecond, f.attemptsPerAccepted, f.buildMs, f.frequency);
            // Each row is flushed at once, so piped output shows progress while the slow brute
            // runs go on.
            std::fflush(stdout);
        }
    }
    return 0;
}
