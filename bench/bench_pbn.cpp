// PBN files read into a fresh deal database as the program reads them: one
// value of 1 and 10 MB run on over lines of 255 bytes, as files of the
// former writer hold them (the time grows with the value's length, not with
// its length times its lines), and files of 10,000 and 100,000 deals in
// export format with their auctions and double-dummy tables.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "engine/HandData.h"
#include "engine/UserMessages.h"
#include "storage/BridgeINIunit.h"

namespace {

namespace fs = std::filesystem;

// Discards every message and answers no to every question, so reading never waits on the user.
class Quiet : public vm::UserMessages {
public:
    void show(const std::string&) override {}
    bool ask(const std::string&) override { return false; }
};

// A value of the given bytes cut after every 250 of them, each later line
// beginning with a letter.
std::string LongValueFile(std::size_t bytes) {
    // The Annotator value is opened here and only closed after the long text, so the whole text is
    // a single value.
    std::string text = "% PBN 2.1\r\n% EXPORT\r\n[Event \"Long\"]\r\n[Board \"1\"]\r\n[Annotator \"";
    // bytes / 100 leaves room for the two-byte breaks, which add about 0.8 per cent, plus the
    // closing text.
    text.reserve(bytes + bytes / 100 + 100);
    for (std::size_t i = 0; i < bytes; ++i) {
        // Breaks after every 250 characters. For example, 1 MB (1,048,576 bytes) gives 4,194
        // breaks.
        if (i > 0 && i % 250 == 0) text += "\r\n";
        // Cycles a to z, so each continuation line begins with a letter.
        text += static_cast<char>('a' + i % 26);
    }
    return text + "\"]\r\n";
}

std::string DealsFile(int deals) {
    static constexpr const char* kRanks = "AKQJT98765432";
    // Seed 7 makes every run write the same file.
    std::mt19937 rng(7);
    std::string text = "% PBN 2.1\r\n% EXPORT\r\n%Content-type: text/x-pbn; charset=UTF-8\r\n% DDS  \"\"\r\n";
    for (int d = 1; d <= deals; ++d) {
        std::array<int, 52> cards;
        for (int i = 0; i < 52; ++i) cards[static_cast<std::size_t>(i)] = i;
        std::shuffle(cards.begin(), cards.end(), rng);
        std::array<std::array<std::string, 4>, 4> hands;  // seat, suit
        for (int i = 0; i < 52; ++i) {
            const int card = cards[static_cast<std::size_t>(i)];
            // i / 13 is the seat, card / 13 the suit and card % 13 the index into kRanks. For
            // example, card 27 at position 40 goes to seat 3, suit 2, as K.
            hands[static_cast<std::size_t>(i / 13)][static_cast<std::size_t>(card / 13)] += kRanks[card % 13];
        }
        std::string deal = "N:";
        for (std::size_t seat = 0; seat < 4; ++seat) {
            if (seat > 0) deal += ' ';
            for (std::size_t suit = 0; suit < 4; ++suit) {
                std::string holding = hands[seat][suit];
                // Sorts by position in kRanks, so each holding reads from the ace down.
                std::sort(holding.begin(), holding.end(), [](char a, char b) {
                    return std::string_view(kRanks).find(a) < std::string_view(kRanks).find(b);
                });
                // Suits are joined with dots and seats with spaces after the leading N:.
                deal += (suit > 0 ? "." : "") + holding;
            }
        }
        const std::string board = std::to_string(d);
        text += "[Event \"Club night\"]\r\n[Site \"Oslo\"]\r\n[Date \"2024.01.05\"]\r\n[Board \"" + board +
                "\"]\r\n[West \"Wa\"]\r\n[North \"Na\"]\r\n[East \"Ea\"]\r\n[South \"Sa\"]\r\n[Dealer \"N\"]\r\n"
                "[Vulnerable \"None\"]\r\n[Deal \"" + deal +
                "\"]\r\n[Scoring \"IMP\"]\r\n[Declarer \"S\"]\r\n[Contract \"3NT\"]\r\n[Result \"9\"]\r\n"
                "[Auction \"N\"]\r\n1NT     Pass    3NT     Pass    \r\nPass    Pass    \r\n"
                "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\r\n";
        // Writes 20 table lines, one for each seat and strain, each with a random trick count from
        // 0 to 9.
        for (const char* seat : {"N", "E", "S", "W"})
            for (const char* strain : {" C", " D", " H", " S", "NT"})
                text += std::string(seat) + " " + strain + "  " + std::to_string(rng() % 10) + "\r\n";
        text += "[Score \"NS 400\"]\r\n\r\n";
    }
    return text;
}

void ReadFile(benchmark::State& state, const std::string& text) {
    // The process id in the folder name keeps concurrent runs from sharing a file.
    const fs::path folder = fs::temp_directory_path() / ("vellomar-bench-pbn-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "bench.pbn";
    // Written in binary so the \r\n line ends reach the reader unchanged.
    std::ofstream(file, std::ios::binary) << text;
    Quiet messages;
    vm::SeatHands hands = vm::MakeSeatHands();
    for (auto _ : state) {
        // Each iteration opens the file into a new database object. Opening and closing both fall
        // inside the timed loop.
        vm::TBridgeINI db(file.string(), false, messages, hands);
        if (!db.IsOpen()) state.SkipWithError("the file was not read");
    }
    fs::remove_all(folder);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_PBNValueOverManyLines(benchmark::State& state) {
    ReadFile(state, LongValueFile(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_PBNValueOverManyLines)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_PBNDeals(benchmark::State& state) { ReadFile(state, DealsFile(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_PBNDeals)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
