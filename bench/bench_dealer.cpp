// Directed against plain dealing on the scenarios the dealer must make fast.
// Prints attempts and accepted deals per second, attempts per accepted deal
// and the time to build the dealer's table. Build in Release.
//
//   bench_dealer [seconds per run] [--csv]
#include "engine/DealGenerator.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace vm;
using Clock = std::chrono::steady_clock;

struct HandFacts {
    int hcp;
    std::array<int, 4> len;
};

HandFacts Facts(std::string_view cards) {
    HandFacts f{0, {0, 0, 0, 0}};
    for (char c : cards) {
        const int rank = DeckLetterRank(c);
        if (rank > 10) f.hcp += rank - 10;
        ++f.len[DeckLetterSuit(c)];
    }
    return f;
}

bool Balanced(const HandFacts& f) {
    int shortest = 13, fives = 0;
    for (int s = 0; s < 4; ++s) {
        shortest = std::min(shortest, f.len[s]);
        if (f.len[s] == 5) ++fives;
        if (f.len[s] > 5) return false;
    }
    if (shortest < 2) return false;
    int doubletons = 0;
    for (int s = 0; s < 4; ++s) doubletons += f.len[s] == 2 ? 1 : 0;
    if (doubletons > 1) return false;                          // 5-4-2-2
    return f.len[heart] != 5 && f.len[spade] != 5 && fives <= 1;  // five-card minor only
}

bool Is4441(const HandFacts& f) {
    int fours = 0, ones = 0;
    for (int l : f.len) {
        fours += l == 4 ? 1 : 0;
        ones += l == 1 ? 1 : 0;
    }
    return fours == 3 && ones == 1;
}

using Test = std::function<bool(const std::array<HandFacts, 4>&)>;

struct Scenario {
    const char* name;
    DealerSetup setup;
    Test accepts;
};

std::vector<Scenario> Scenarios() {
    std::vector<Scenario> list;

    list.push_back({"none", DealerSetup{}, [](const auto&) { return true; }});

    {
        DealerSetup s;
        s.seats[South].usesPatterns = false;
        // S K84 H A93 D QJ62 C T75
        s.seats[South].fixedCards = std::string{DeckLetter(spade, 13), DeckLetter(spade, 8), DeckLetter(spade, 4),
                                                DeckLetter(heart, 14), DeckLetter(heart, 9), DeckLetter(heart, 3),
                                                DeckLetter(diamond, 12), DeckLetter(diamond, 11),
                                                DeckLetter(diamond, 6), DeckLetter(diamond, 2),
                                                DeckLetter(club, 10), DeckLetter(club, 7), DeckLetter(club, 5)};
        s.seats[South].minLength = {3, 4, 3, 3};
        s.seats[South].maxLength = {3, 4, 3, 3};
        s.seats[East].minHCP = 15;
        s.seats[East].maxHCP = 17;
        s.seats[West].minHCP = 8;
        s.seats[West].maxHCP = 9;
        s.seats[West].maxLength[heart] = 3;
        s.seats[West].maxLength[spade] = 3;
        list.push_back({"south-fixed-east-1nt-west-8-9", s, [](const auto& f) {
                            return f[East].hcp >= 15 && f[East].hcp <= 17 && Balanced(f[East]) &&
                                   f[West].hcp >= 8 && f[West].hcp <= 9 && f[West].len[heart] < 4 &&
                                   f[West].len[spade] < 4;
                        }});
    }
    {
        DealerSetup s;
        s.seats[North].minHCP = s.seats[North].maxHCP = 20;
        s.seats[North].minLength = {1, 1, 1, 1};
        s.seats[North].maxLength = {4, 4, 4, 4};
        s.seats[South].minHCP = 8;
        s.seats[South].maxHCP = 9;
        list.push_back({"north-20-4441-south-8-9", s, [](const auto& f) {
                            return f[North].hcp == 20 && Is4441(f[North]) && f[South].hcp >= 8 && f[South].hcp <= 9;
                        }});
    }
    {
        DealerSetup s;
        s.seats[North].minLength[spade] = 7;
        s.seats[South].minLength[heart] = 6;
        list.push_back({"north-7s-south-6h", s,
                        [](const auto& f) { return f[North].len[spade] >= 7 && f[South].len[heart] >= 6; }});
    }
    {
        DealerSetup s;
        s.seats[North].maxHCP = 5;
        list.push_back({"north-0-5", s, [](const auto& f) { return f[North].hcp <= 5; }});
    }
    return list;
}

struct Figures {
    double attemptsPerSecond, acceptedPerSecond, attemptsPerAccepted, buildMs, frequency;
    const char* mode;
};

Figures Run(const Scenario& sc, bool brute, double seconds, unsigned seed) {
    DealerSetup setup = sc.setup;
    setup.bruteForce = brute;
    TDealer dealer;
    const auto b0 = Clock::now();
    if (!dealer.PrepareDealer(setup)) {
        std::fprintf(stderr, "%s: the dealer refused the setup\n", sc.name);
        std::exit(1);
    }
    const double buildMs = std::chrono::duration<double, std::milli>(Clock::now() - b0).count();
    const char* mode = dealer.DirectedHand() < 0 ? "plain" : dealer.ShapeMode() ? "shape" : "hcp";

    std::mt19937 gen(seed);
    long attempts = 0, accepted = 0;
    double generated = 0;
    std::array<HandFacts, 4> facts{};
    const auto t0 = Clock::now();
    double elapsed = 0;
    for (;;) {
        for (int i = 0; i < 4096; ++i) {
            const DealStatus status = dealer.DealOneDeal(gen);
            ++attempts;
            generated += dealer.AttemptFactor();
            if (status != DealStatus::Dealt) {
                if (status == DealStatus::InternalError) {
                    std::fprintf(stderr, "%s: internal dealing error\n", sc.name);
                    std::exit(1);
                }
                continue;
            }
            for (int h = 0; h < 4; ++h) facts[h] = Facts(dealer.DealtCards(h));
            if (sc.accepts(facts)) ++accepted;
        }
        elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
        if (elapsed >= seconds) break;
    }
    return {attempts / elapsed, accepted / elapsed, accepted ? double(attempts) / accepted : 0.0, buildMs,
            generated > 0 ? accepted / generated : 0.0, mode};
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 1.0;
    bool csv = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--csv") == 0)
            csv = true;
        else
            seconds = std::atof(argv[i]);
    }
    if (seconds <= 0) seconds = 1.0;
    if (csv)
        std::printf("scenario,dealing,mode,attempts_per_s,accepted_per_s,attempts_per_accepted,table_build_ms,frequency\n");
    else
        std::printf("%-30s %-7s %-5s %14s %14s %12s %10s %12s\n", "scenario", "dealing", "mode", "attempts/s",
                    "accepted/s", "att/accept", "build ms", "frequency");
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
            std::fflush(stdout);
        }
    }
    return 0;
}
