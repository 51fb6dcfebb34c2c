/*
 * Connects the program to a double dummy solver library and runs its batch calls.
 * LoadSolverLibrary must succeed first; until then SolveLeads, CalcTables and DealerParOf only
 * report that the solver is not loaded. Each batch call checks every caller deal with
 * ParseFullDeal and writes the valid ones into the solver's records. It keeps a map from the
 * caller's index to the library's board, so a refused deal is skipped without shifting later
 * results. Results stay in the shared Records block until the next call of the same kind, and the
 * result accessors return null after a failed call or for a refused deal.
 */
#include "engine/SolverLink.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>

namespace vm {

namespace {

// The linker drops a shared library that nothing refers to; this reference
// keeps the build-time link to the solver that LoadSolverLibrary relies on.
[[gnu::used]] const auto kKeepSolverLinked = &::CalcAllTablesPBN;

// Indexed by -code - 1, so code -1 gives the first text and -13 the last; SolverErrorText sends
// every other code to a generic text.
constexpr std::array<const char*, 13> kSolverErrorTexts{
    "No valid card",
    "Number of cards=0",
    "target > Number of left cards",
    "Duplicated cards",
    "target < -1",
    "target=0",
    "target >13",
    "solutions < 1",
    "solutions > 3",
    "No of cards > 52",
    "DDS needs at least 512 MB RAM to solve this difficult hand",
    "Suit or rank value out of range for Suit or Rank",
    "Access error",
};

// Writes "N:" and the four hands, each followed by a blank, at most cap
// bytes; returns the bytes written.
std::size_t WriteDealText(const DealHoldings& hands, char* out, std::size_t cap) {
    // Bytes past cap are dropped, so the count returned is what was actually written. A full deal
    // is 2 + 4 * (13 cards + 3 dots + 1 blank) = 70 bytes.
    std::size_t n = 0;
    auto put = [&](char c) {
        if (n < cap) out[n++] = c;
    };
    put('N');
    put(':');
    for (const auto& hand : hands) {
        // Suits run from spades down to clubs and ranks from the ace down to 2, so a hand with
        // only the spade ace and king gives "AK..." and a blank.
        for (int suit = spade; suit >= club; --suit) {
            const Holding h = hand[static_cast<std::size_t>(suit)];
            for (int r = Ace; r >= 2; --r)
                if (h & (Holding{1} << r)) put(kRankLetters[static_cast<std::size_t>(r)]);
            if (suit != club) put('.');
        }
        put(' ');
    }
    return n;
}

int RankFromLetter(char c) {
    switch (c) {
        case 'A': case 'a': return Ace;
        case 'K': case 'k': return King;
        case 'Q': case 'q': return Queen;
        case 'J': case 'j': return Jack;
        case 'T': case 't': return Ten;
        // Digits stand for their own rank; 0 is the refusal value, below every rank the writer's
        // loop visits.
        default: return (c >= '2' && c <= '9') ? c - '0' : 0;
    }
}

// A deal text as a message may show it: up to its first zero byte, without
// trailing blanks.
std::string ShownDealText(std::string_view text) {
    // find gives npos when there is no zero byte, and min then keeps the whole text.
    text = text.substr(0, std::min(text.find('\0'), text.size()));
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

void ShowBadDeals(int bad, std::string_view firstBad, UserMessages& messages) {
    std::string msg = "Deal not valid for the double dummy solver: " + ShownDealText(firstBad);
    // Only the first refused deal is shown in full; three refused deals add "(and 2 more)".
    if (bad > 1) msg += " (and " + std::to_string(bad - 1) + " more)";
    messages.show(msg);
}

bool NeedEntry(bool loaded, bool present, const char* name, UserMessages& messages) {
    // The loaded check comes first, so a missing library gives one message instead of naming each
    // absent function.
    if (!loaded) {
        messages.show("Double dummy solver not loaded");
        return false;
    }
    if (!present) {
        messages.show(std::string("Double dummy function not available: ") + name);
        return false;
    }
    return true;
}

}  // namespace

void DealToPBNBuffer(const DealHoldings& hands, std::string& text, SolverDealBuffer& buffer) {
    // Blanks fill the buffer first, so a text shorter than the buffer ends in blanks, which
    // ShownDealText trims again when a message shows it.
    buffer.fill(' ');
    // The text of a whole deal is 70 bytes; more only for impossible hands,
    // which the solver refuses anyway, so write the text in full beside a
    // buffer that is cut.
    char full[4 * (13 * 4 + 4) + 2];
    // full holds 4 * (52 + 4) + 2 = 226 bytes, enough even if one hand held all 52 cards, so text
    // is never cut; only the copy into buffer is limited by the buffer's size.
    const std::size_t n = WriteDealText(hands, full, sizeof full);
    text.assign(full, n);
    std::memcpy(buffer.data(), full, std::min(n, buffer.size()));
}

int VulToSolver(std::string_view text) {
    std::string t(text);
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Case is folded first, so "None", "BOTH" and "All" match too. After the named cases only the
    // first letter counts: "NS" gives 2, "EW" gives 3 and any other text 0.
    if (t.empty() || t == "none") return 0;
    if (t == "both" || t == "all") return 1;
    if (t[0] == 'n') return 2;
    if (t[0] == 'e') return 3;
    return 0;
}

// Transposes the solver's table, stored strain by seat in its own strain order, into the program's
// seat-by-strain table; ToSolverStrain picks the solver row for each program strain t.
void FromSolverTable(const ddTableResults& result, DDTable& table) {
    for (int seat = 0; seat < 4; ++seat)
        for (int t = 0; t < 5; ++t)
            table[static_cast<std::size_t>(seat)][static_cast<std::size_t>(t)] =
                result.resTable[ToSolverStrain(t)][seat];
}

std::string SolverErrorText(int code) {
    // Codes -1 to -13 have texts; -14 or a positive code gives, for example, "DD error -14".
    if (code <= -1 && code >= -13) return kSolverErrorTexts[static_cast<std::size_t>(-code - 1)];
    return "DD error " + std::to_string(code);
}

void ShowSolverError(int code, UserMessages& messages) { messages.show(SolverErrorText(code)); }

bool ParseFullDeal(std::string_view text, DealHoldings& hands) {
    // hands is cleared first, so on false it may still hold the cards read before the fault.
    for (auto& hand : hands) hand.fill(0);
    if (text.size() < 2 || text[1] != ':') return false;
    const int first = SeatFromText(text.substr(0, 1));
    // The text must open with N, E, S or W and a colon; the seat found by SeatFromText is only
    // used once this letter has passed.
    if (std::string_view("NESW").find(text[0]) == std::string_view::npos) return false;
    std::array<Holding, 4> seen{};
    std::array<int, 4> counts{};
    int hand = 0;
    int suit = spade;
    bool ended = false;
    // Reading stops at a zero byte, so a fixed-size buffer padded with zeros reads as its text
    // alone.
    for (std::size_t i = 2; i < text.size() && text[i] != '\0'; ++i) {
        const char c = text[i];
        // After the fourth hand's closing blank, only more blanks are allowed.
        if (ended) {
            if (c != ' ') return false;
            continue;
        }
        if (c == ' ') {
            // One blank between hands: the solver counts every blank as a
            // new hand, so two would move the following hands.
            if (suit != club || text[i - 1] == ' ') return false;
            // A blank is only taken after the clubs, so each hand needs exactly three dots; the
            // last hand may end the text without a blank.
            if (hand == 3) ended = true;
            else {
                ++hand;
                suit = spade;
            }
        } else if (c == '.') {
            // A fourth dot within one hand is refused.
            if (suit == club) return false;
            --suit;
        } else {
            const int rank = RankFromLetter(c);
            if (rank == 0) return false;
            const Holding bit = Holding{1} << rank;
            auto& s = seen[static_cast<std::size_t>(suit)];
            // seen is kept per suit across all hands, so a card given twice, even to two hands,
            // refuses the deal.
            if (s & bit) return false;
            s |= bit;
            // The k-th hand read, counting from 0, goes to seat (first + k) & 3, so the text may
            // start at any seat.
            hands[static_cast<std::size_t>((first + hand) & 3)][static_cast<std::size_t>(suit)] |= bit;
            ++counts[static_cast<std::size_t>(hand)];
        }
    }
    // The text must reach the clubs of the fourth hand and each hand must hold 13 cards; with no
    // card repeated, all 52 cards are dealt.
    if (hand != 3 || suit != club) return false;
    return std::all_of(counts.begin(), counts.end(), [](int n) { return n == 13; });
}

// ---- SolverLink ----

struct SolverLink::Records {
    boardsPBN leadBoards{};
    solvedBoards leadSolved{};
    // Board of the library's record that holds the caller's deal k; -1 when refused.
    std::array<int, kMaxLeadBatch> leadBoardOf{};
    int leadCount = 0;
    bool leadValid = false;

    ddTableDealsPBN tableDeals{};
    ddTablesRes tables{};
    allParResults tablePar{};
    std::array<int, kMaxTableBatch> tableOf{};
    int tableCount = 0;
    bool tablesValid = false;
    int trumpFilter[DDS_STRAINS]{};

    parResultsDealer par{};
    bool parValid = false;
};

// The records are made once and reused; each batch call overwrites only its own part and its own
// valid flag.
SolverLink::SolverLink() : rec_(std::make_unique<Records>()) {}

// The library stays loaded until the process ends: its threads and memory
// outlive any one owner, and unloading it is what crashes at exit.
SolverLink::~SolverLink() = default;

int SolverLink::LoadSolverLibrary(UserMessages& messages, const std::string& fileName) {
    // After a success, a second call does nothing and returns 0; after a failure loaded_ stays
    // false and the next call tries again.
    if (loaded_) return 0;
    std::fill(std::begin(rec_->trumpFilter), std::end(rec_->trumpFilter), 0);

    // The solver is normally in the process already (linked at build time);
    // any other file is loaded here.
    void* handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD only finds a library already in the process; this second call loads it from
    // fileName.
    if (handle == nullptr) handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        messages.show(fileName + " not found / not loaded\nProgram will be terminated");
        return -1;
    }

    // Entry points that are not found stay null. Only the three checked below are required; the
    // others are checked when used, through NeedEntry.
    SolverEntryPoints e;
    auto find = [handle](auto& entry, const char* name) {
        entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(handle, name));
    };
    find(e.SolveBoard, "SolveBoard");
    find(e.SolveBoardPBN, "SolveBoardPBN");
    find(e.CalcDDtable, "CalcDDtable");
    find(e.CalcDDtablePBN, "CalcDDtablePBN");
    find(e.CalcAllTablesPBN, "CalcAllTablesPBN");
    find(e.Par, "Par");
    find(e.SolveAllChunksBin, "SolveAllChunksBin");
    find(e.SolveAllChunksPBN, "SolveAllChunksPBN");
    find(e.FreeMemory, "FreeMemory");
    find(e.SetMaxThreads, "SetMaxThreads");
    find(e.DealerPar, "DealerPar");
    e.SolveBoardBin = dlsym(handle, "SolveBoardBin");

    if (e.CalcDDtablePBN == nullptr || e.DealerPar == nullptr || e.CalcAllTablesPBN == nullptr) {
        messages.show("Double Dummy functions not found! The " + fileName +
                      " routine must be in the same folder as your .exe file");
        dlclose(handle);
        return -1;
    }
    // entry_ and loaded_ change only after every check passes, so a failed load leaves both as
    // they were.
    entry_ = e;
    loaded_ = true;
    return 0;
}

bool SolverLink::SolveLeads(std::span<const SolverDealBuffer> deals, int strain, UserMessages& messages) {
    Records& r = *rec_;
    // Validity is cleared before any check, so leadResult returns null after every failed call
    // instead of the previous batch's results.
    r.leadValid = false;
    r.leadCount = 0;
    if (!NeedEntry(loaded_, entry_.SolveAllChunksPBN != nullptr, "SolveAllChunksPBN",
                   messages))
        return false;
    if (deals.size() > static_cast<std::size_t>(kMaxLeadBatch)) {
        ShowSolverError(RETURN_TOO_MANY_BOARDS, messages);
        return false;
    }
    if (strain < club || strain > NT) {
        ShowSolverError(RETURN_TRUMP_WRONG, messages);
        return false;
    }
    r.leadCount = static_cast<int>(deals.size());
    // An empty batch succeeds with no results; leadResult then returns null for every k because
    // leadCount is 0.
    if (deals.empty()) {
        r.leadValid = true;
        return true;
    }

    DealHoldings hands;
    std::string text;
    int boards = 0, bad = 0;
    std::string_view firstBad;
    for (std::size_t k = 0; k < deals.size(); ++k) {
        const std::string_view given(deals[k].data(), deals[k].size());
        // A refused deal is marked -1 in leadBoardOf, and the rest of the batch still runs.
        if (!ParseFullDeal(given, hands)) {
            r.leadBoardOf[k] = -1;
            if (bad++ == 0) firstBad = given;
            continue;
        }
        dealPBN& d = r.leadBoards.deals[boards];
        d.trump = ToSolverStrain(strain);
        d.first = South;
        std::fill(std::begin(d.currentTrickSuit), std::end(d.currentTrickSuit), 0);
        std::fill(std::begin(d.currentTrickRank), std::end(d.currentTrickRank), 0);
        // The solver gets a text rewritten from the parsed holdings, not the caller's text, so a
        // deal given as "E:" with lowercase ranks reaches it as "N:" with capitals and single
        // blanks.
        SolverDealBuffer clean;
        DealToPBNBuffer(hands, text, clean);
        std::memcpy(d.remainCards, clean.data(), clean.size());
        r.leadBoards.target[boards] = -1;
        r.leadBoards.solutions[boards] = 3;
        r.leadBoards.mode[boards] = 1;
        r.leadBoardOf[k] = boards++;
    }
    // Refused deals are reported even when others are solved; when none is left the call fails
    // with leadValid still false.
    if (bad > 0) ShowBadDeals(bad, firstBad, messages);
    if (boards == 0) return false;

    r.leadBoards.noOfBoards = boards;
    const int ret = entry_.SolveAllChunksPBN(&r.leadBoards, &r.leadSolved, boards);
    if (ret != RETURN_NO_FAULT) {
        ShowSolverError(ret, messages);
        return false;
    }
    r.leadValid = true;
    return true;
}

const futureTricks* SolverLink::leadResult(int k) const {
    const Records& r = *rec_;
    // k is the caller's index; the map gives null for a deal that ParseFullDeal refused.
    if (!r.leadValid || k < 0 || k >= r.leadCount) return nullptr;
    const int b = r.leadBoardOf[static_cast<std::size_t>(k)];
    return b < 0 ? nullptr : &r.leadSolved.solvedBoard[b];
}

bool SolverLink::CalcTables(std::span<const std::string> deals, UserMessages& messages) {
    Records& r = *rec_;
    r.tablesValid = false;
    r.tableCount = 0;
    if (!NeedEntry(loaded_, entry_.CalcAllTablesPBN != nullptr, "CalcAllTablesPBN", messages))
        return false;
    if (deals.size() > static_cast<std::size_t>(kMaxTableBatch)) {
        ShowSolverError(RETURN_TOO_MANY_TABLES, messages);
        return false;
    }
    r.tableCount = static_cast<int>(deals.size());
    if (deals.empty()) {
        r.tablesValid = true;
        return true;
    }

    DealHoldings hands;
    int tables = 0, bad = 0;
    std::string_view firstBad;
    for (std::size_t k = 0; k < deals.size(); ++k) {
        if (!ParseFullDeal(deals[k], hands)) {
            r.tableOf[k] = -1;
            if (bad++ == 0) firstBad = deals[k];
            continue;
        }
        char* cards = r.tableDeals.deals[tables].cards;
        // The field is zeroed first so the text ends in a zero byte wherever WriteDealText stops.
        std::memset(cards, 0, sizeof r.tableDeals.deals[tables].cards);
        std::size_t n = WriteDealText(hands, cards, sizeof r.tableDeals.deals[tables].cards);
        cards[n - 1] = '\0';  // the blank after the last hand
        r.tableOf[k] = tables++;
    }
    if (bad > 0) ShowBadDeals(bad, firstBad, messages);
    if (tables == 0) return false;

    r.tableDeals.noOfTables = tables;
    // Every table call passes -1 and the trumpFilter array that LoadSolverLibrary zeroed; nothing
    // here changes either of them.
    const int ret = entry_.CalcAllTablesPBN(&r.tableDeals, -1, r.trumpFilter, &r.tables, &r.tablePar);
    if (ret != RETURN_NO_FAULT) {
        ShowSolverError(ret, messages);
        return false;
    }
    r.tablesValid = true;
    return true;
}

const ddTableResults* SolverLink::tableResult(int k) const {
    const Records& r = *rec_;
    if (!r.tablesValid || k < 0 || k >= r.tableCount) return nullptr;
    const int t = r.tableOf[static_cast<std::size_t>(k)];
    return t < 0 ? nullptr : &r.tables.results[t];
}

bool SolverLink::DealerParOf(const ddTableResults& table, int dealer, int vul, UserMessages& messages) {
    Records& r = *rec_;
    r.parValid = false;
    if (!NeedEntry(loaded_, entry_.DealerPar != nullptr, "DealerPar", messages)) return false;
    // Every trick count must lie in 0..13, and dealer and vulnerability in their ranges, before
    // the library is called; one bad entry refuses the whole table.
    bool tricksOk = true;
    for (const auto& strainRow : table.resTable)
        for (int tricks : strainRow) tricksOk = tricksOk && tricks >= 0 && tricks <= 13;
    if (!tricksOk || dealer < North || dealer > West || vul < 0 || vul > 3) {
        messages.show("Par not computed: dealer, vulnerability or trick table out of range");
        return false;
    }
    // The library takes the table by a non-const pointer; hand it a copy.
    ddTableResults copy = table;
    const int ret = entry_.DealerPar(&copy, &r.par, dealer, vul);
    if (ret != RETURN_NO_FAULT) {
        ShowSolverError(ret, messages);
        return false;
    }
    r.parValid = true;
    return true;
}

// Null unless the last DealerParOf call succeeded, since that call clears parValid before its
// checks.
const parResultsDealer* SolverLink::parResult() const { return rec_->parValid ? &rec_->par : nullptr; }

}  // namespace vm
