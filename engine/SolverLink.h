#pragma once
// The binding to the double-dummy solver (DDS, Debian's libdds): loading it,
// its records, the conversions between its numbering and ours, its error
// messages, and calls that never hand it a deal it could choke on.
#include <dds/dll.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/Bridge.h"
#include "engine/UserMessages.h"

namespace vm {

// Double-dummy tricks of one deal, seat-major: [declarer N, E, S, W][C, D, H, S, NT].
using DDTable = std::array<std::array<std::int32_t, 5>, 4>;

// The four hands of a deal as holdings, [seat][suit].
using DealHoldings = std::array<std::array<Holding, 4>, 4>;

// The solver's deal text as it sits in its records: 80 bytes, no terminating zero.
using SolverDealBuffer = std::array<char, 80>;

// Vulnerability and dealer of one deal of a table batch, as texts (a PBN
// Vulnerable value and a seat letter), filled beside the batch's deals.
struct tDDParData {
    std::string vul;
    std::string dealer;
};

// The solver's entry points, looked up by name; an absent one stays null.
struct SolverEntryPoints {
    decltype(&::SolveBoard) SolveBoard = nullptr;
    decltype(&::SolveBoardPBN) SolveBoardPBN = nullptr;
    decltype(&::CalcDDtable) CalcDDtable = nullptr;
    decltype(&::CalcDDtablePBN) CalcDDtablePBN = nullptr;
    decltype(&::CalcAllTablesPBN) CalcAllTablesPBN = nullptr;
    decltype(&::Par) Par = nullptr;
    decltype(&::SolveAllChunksBin) SolveAllChunksBin = nullptr;
    decltype(&::SolveAllChunksPBN) SolveAllChunksPBN = nullptr;
    decltype(&::FreeMemory) FreeMemory = nullptr;
    decltype(&::SetMaxThreads) SetMaxThreads = nullptr;
    decltype(&::DealerPar) DealerPar = nullptr;
    // Not exported by every build of the library; never called.
    void* SolveBoardBin = nullptr;
};

// Deals per opening-lead call and per table call; the library's own limits
// (a table batch asks for all five strains, so its limit is per deal).
inline constexpr int kMaxLeadBatch = MAXNOOFBOARDS;
inline constexpr int kMaxTableBatch = MAXNOOFTABLES;

// "N:" and the hands of North, East, South and West (spades, hearts,
// diamonds, clubs, separated by "." and each followed by a blank) into text;
// buffer gets the same bytes padded with blanks (cut at 80 bytes, never
// overrun, for hands that hold more than a deal's worth of cards).
void DealToPBNBuffer(const DealHoldings& hands, std::string& text, SolverDealBuffer& buffer);

// The solver's vulnerability code: 0 none, 1 both, 2 North-South, 3 East-West.
int VulToSolver(std::string_view text);
// Our strain (clubs 0 .. spades 3, no trump 4) to the solver's (spades 0 ..
// clubs 3, no trump 4); the conversion is its own inverse.
constexpr int ToSolverStrain(int strain) { return strain == NT ? NT : 3 - strain; }
constexpr int FromSolverStrain(int solverStrain) { return ToSolverStrain(solverStrain); }
void FromSolverTable(const ddTableResults& result, DDTable& table);

std::string SolverErrorText(int code);
void ShowSolverError(int code, UserMessages& messages);

// Reads a deal text ("N:" .. four hands separated by blanks, suits by ".";
// trailing blanks or zero bytes allowed) into holdings. True only for a whole
// deal: four hands of 13 cards and 52 different cards.
bool ParseFullDeal(std::string_view text, DealHoldings& hands);

// The loaded solver, its records and the calls into it. Owned by the
// application state; the library, once loaded, is never unloaded.
class SolverLink {
public:
    // Linked at build time as well: a process that loads this library only
    // with dlopen crashes when it exits, so the loader finds it already in
    // the process and merely looks the entry points up in it.
    static constexpr const char* kDefaultLibraryFile = "libdds.so.0";

    SolverLink();
    ~SolverLink();
    SolverLink(const SolverLink&) = delete;
    SolverLink& operator=(const SolverLink&) = delete;

    // 0 when the library is loaded and has the entry points the program
    // calls; -1 after a message otherwise.
    int LoadSolverLibrary(UserMessages& messages, const std::string& fileName = kDefaultLibraryFile);
    bool loaded() const { return loaded_; }
    const SolverEntryPoints& entryPoints() const { return entry_; }

    // Opening leads: South leads against the given strain (ours, 0..4) in
    // each deal. False after a message when nothing was solved. A deal that
    // is not a whole deal is reported and left out; leadResult gives null for it.
    bool SolveLeads(std::span<const SolverDealBuffer> deals, int strain, UserMessages& messages);
    const futureTricks* leadResult(int k) const;

    // Full tables (all strains, no par) of stored deal texts. False after a
    // message when no table was computed; tableResult gives null for a deal
    // that was refused or not computed.
    bool CalcTables(std::span<const std::string> deals, UserMessages& messages);
    const ddTableResults* tableResult(int k) const;

    // Par for the dealer (0..3) and the solver's vulnerability code (0..3).
    // False after a message; parResult then gives null.
    bool DealerParOf(const ddTableResults& table, int dealer, int vul, UserMessages& messages);
    const parResultsDealer* parResult() const;

    // Vulnerability and dealer per deal of the current table batch.
    std::array<tDDParData, kMaxTableBatch>& parData() { return parData_; }

private:
    struct Records;

    bool ready(UserMessages& messages) const;

    SolverEntryPoints entry_;
    bool loaded_ = false;
    std::unique_ptr<Records> rec_;
    std::array<tDDParData, kMaxTableBatch> parData_;
};

}  // namespace vm
