#pragma once
// The game invitation: A is the invitation, B the game and W the contract
// one level below B that North bids when he declines. InvTable keeps North's
// point values of every deal and the scores of A, W and B; the invite pass
// decides per deal which contract North reaches and sums the results per row
// of the "Invite" grid. Plain C++: the page only shows the texts given here.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic/BiddingAnalysis.h"
#include "app/logic/WindowPass.h"
#include "engine/Patterns.h"

namespace vm {

class AppState;
class RunWindow;
class THands;

// The columns of InvTable after IDNo, in table order.
enum TInvFlds : int {
    dbNtrump, dbTPN, dbLSC, dbLSD, dbLSH, dbLSS, dbSSC, dbSSD, dbSSH, dbSSS, dbCC, dbLTC,
    dbTPS, dbKR, dbA, dbW, dbB, dbImp, dbIMPA, dbIMPW, dbIMPB, dbPTs, dbTPF
};
inline constexpr std::array<const char*, 23> kInvFieldNames{
    "NTrump", "TPN", "LSC", "LSD", "LSH", "LSS", "SSC", "SSD", "SSH", "SSS", "CC", "LTC",
    "TPS", "KR", "AScore", "WScore", "BScore", "IMP", "IMPA", "IMPW", "IMPB", "PTs", "TPF"};
// Column names reach SQL only when they are one of these.
bool IsInvField(std::string_view name);

// Game-try kinds in the order of their choice ("Strength", "Long Suit",
// "Short Suit", "Cover Cards", "LTC"); the option GameTry holds the index.
// Long Suit measures the length columns (LS..), Short Suit the shortness
// columns (SS..): a stored 1 reads the length and a stored 2 the shortness
// of the try suit, as options and project files of the format have always
// meant them. (Test builds before the language switch stored them the
// other way round; in their files the two kinds swap.)
enum GameTryKind : int { gtStrength = 0, gtLongSuit = 1, gtShortSuit = 2, gtCoverCards = 3, gtLTC = 4 };

// Program texts of the invite and accept pages; the language switch replaces them.
struct InviteTexts {
    std::string totpts = "Total Points";                                   // sb_totpts
    std::string adjtp = "Adjusted Total Points";                           // sb_adjtp
    std::string covercards = "Cover Cards";                                // sb_covercards
    std::string ltc = "LTC";                                               // sb_ltc
    std::string calc_tp = "Calculate Total Points";                        // sb_calc_tp
    std::string calc = "Calculating values";                               // sb_calc
    std::string northrange0 = "North's %s range from %.0n to %.0n";        // sb_northrange0
    std::string northrange1 = "North's %s range from %.1n to %.1n";        // sb_northrange1
    std::string impsvs = "IMPs vs.";                                       // sb_impsvs
    std::string invite = "Invite";                                         // sb_invite
    std::string blast = "Blast to";                                        // sb_blast
    std::string down2 = "Down 2+";                                         // sb_down2
    std::string totals = "Totals";                                         // sb_totals
    std::string sexact = "South's Exact Total Points";                     // sb_sexact
    std::string optval = "North's Optimum Accept Value = x.x";             // sb_optval
    std::string orless = "or <";                                           // sb_orless
    std::string andup = "+";                                               // sb_andup
    std::string illegalvalue = "Illegal value";                            // sb_illegalvalue
    std::string stopped = "No figures: Esc stopped their calculation before the last deal.";
    // North's value of each kind as one phrase: a language may not build a
    // possessive by gluing the seat name to the caption.
    std::string northtotpts = "North's Total Points";
    std::string northadjtp = "North's Adjusted Total Points";
    std::string northcovercards = "North's Cover Cards";
    std::string northltc = "North's LTC";
    // The accept grid's corner: %s is contract B.
    std::string acceptb = "Accept %s";
    // The declarers of the grid's contracts, written as the contract boxes
    // write them.
    std::array<std::string, 4> seatLetters{"N", "E", "S", "W"};
};

// The caption of the accept value's label for the kind ("Total Points" for
// any kind outside 1 to 4).
std::string AcceptCaption(int kind, const InviteTexts& texts);
// North's value of the kind, as the accept grid's title over its thresholds.
std::string NorthValueCaption(int kind, const InviteTexts& texts);
// The InvTable column of North's value for the kind and try suit.
std::string GetInvFld(int kind, int trySuit);
// W: one level below B in B's strain, doubled when A is doubled or redoubled.
ContractCode GetWimpBid(ContractCode a, ContractCode b);

// One InvTable row as it is inserted: North's trump letter and the 22 reals
// (the score columns 0). North and South are evaluated for the deal.
struct InvRow {
    std::string trump;
    std::array<double, 22> values{};  // TPN .. TPF
};
InvRow InvRowValues(const THands& north, double northTotal, double southTotal);

struct PointRange {
    double min = 0, max = 20;
};

// North's range as a text says it (sb_northrange0 with whole numbers, else
// sb_northrange1), kept so that it can be written again in another language.
struct NorthRange {
    bool wholeNumbers = false;
    double first = 0, second = 0;
    int decimals = 1;
};
std::string NorthRangeText(const NorthRange& range, const std::string& caption, const InviteTexts& texts);

// The range text of North's value and the default accept value.
struct TPValue {
    NorthRange range;
    std::string rangeText;
    std::string acceptText;  // "%.1f"
    double acceptValue = 0;
};
// sb_northrange0/1 with the caption and the two values (kind 4 gives the
// larger first); decimals 0 or 1.
std::string RangeText(const std::string& pattern, const std::string& caption, double first, double second,
                      int decimals);
TPValue TPValueText(int kind, PointRange range, const std::string& caption, const InviteTexts& texts);

// North's fraction from his Kaplan-Rubens rank among the deals with the same
// point value (0..1): at most 0.99, for LTC halved, at most 0.49 and
// subtracted. Rounded to hundredths.
double InviteFraction(int kind, double krPercentRank);
// x rounded to hundredths (tenths, whole numbers), halves away from zero, in
// double precision so that 12 + 0.37 compares as 12.37.
double RoundHalfAway(double x, int decimals);

struct InviteSettings {
    AnalysisContracts contracts;
    XifContext xif;
    int vul = 0;
    int kind = gtStrength;
    int trySuit = club;
    double acceptValue = 0;
    bool northHasContracts = false;
    bool resultsStale = false;
    std::int64_t dealCount = 0;
    std::string aText;  // contract A as its box shows it
};

struct InviteRowSums {
    std::int64_t deals = 0, made = 0, tricks = 0, scores = 0, imps = 0;
};

// What the pass decided for one deal (the CSV rows of the deals read it).
struct InviteDeal {
    std::string id;
    ContractCode reached = kPassCode;
    int declarer = North;
    BoxScore current, a, w, b;
    ContractCode wCode = kPassCode;
};

struct InviteTable {
    std::string impsTitle;            // title of column 5
    std::vector<std::string> titles;  // column 0 of rows 1..last
    std::vector<InviteRowSums> sums;  // rows 1..last
    std::vector<std::array<std::string, 5>> cells;
    bool filled = false;   // the pass ran over every deal
    bool stopped = false;  // Esc stopped it (nothing stored)
    std::int64_t leftOut = 0;  // deals without a double-dummy table, counted nowhere
    std::string stamp;     // the "Created" stamp the pass wrote
};

// Row titles of the "Invite" grid (rows 1..last), without figures.
InviteTable SetupInviteGrid(const InviteSettings& settings, const HandConditions& north, const InviteTexts& texts);

// The sums of the grid's rows as its cells.
void FillInviteCells(InviteTable& table);

class InviteAnalysis {
public:
    InviteAnalysis(AppState& state, RunWindow& window);

    // Drops InvTable and builds it anew, one row per deal, in one
    // transaction: a failure leaves the former table as it was.
    bool BuildInvTable();
    bool InvTableExists();
    // Smallest and largest value of an InvTable column; 0 and 20 when the
    // table has no value. False for a name that is no InvTable column.
    bool GetPtRange(std::string_view column, PointRange& range);
    // ShowTPValue's figures; false when there is no InvTable.
    bool TPValueFor(int kind, int trySuit, const std::string& caption, TPValue& value);

    // The invite pass over every deal: North's point values, the contract
    // he reaches, the Game columns and InvTable's score columns of every
    // deal, the row sums and the "Created" stamp.
    InviteTable ShowInvite(const InviteSettings& settings);

    // Called for every deal the pass decides, for the CSV rows of the deals,
    // with the deal's stored pattern numbers.
    std::function<void(const InviteDeal&, const std::string&)> StoreCSV;
    InviteTexts Texts;
    // How often the pass lets the window's events run (tests shorten it).
    std::chrono::milliseconds PumpInterval = WindowPass::kInterval;
    // The lanes the last pass read its deals on (1 when in one): the
    // state's lane choice, except that a pass that writes CSV rows as it
    // goes, or whose rows are no run of whole-number IDs, reads them in one.
    int LanesRun = 0;

private:
    // Tells a failed statement (nothing for one the stop cut short); gives false.
    bool reportError(const SqlError& e);

    AppState& state_;
    RunWindow& window_;
};

}  // namespace vm
