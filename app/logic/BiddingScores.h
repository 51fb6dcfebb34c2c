#pragma once
// Scoring of the two compared contracts on one deal, as every result page of
// the bidding analysis uses it. Plain C++.
#include <string>

#include "engine/ContractCodes.h"
#include "storage/SqliteDb.h"

namespace vm {

class TFillRecord;

// One contract box: its code (doubling included) and declarer.
struct BoxContract {
    ContractCode code = kPassCode;
    int declarer = North;
};

// The undoubled code: a higher contract has a higher value whatever its doubling.
int ContractOrder(ContractCode code);

enum class ContractCheck { Ok, BNotHigher, BLevelTooLow };
// Contract B must lie above A and be at least a two-level contract.
ContractCheck CheckContracts(ContractCode a, ContractCode b);

// What decides whether B counts as doubled by the "X if -2" choice.
struct XifContext {
    bool invitePage = false;  // the active page is "Invite"
    bool xifDown2 = false;    // "X if -2" is "Yes"
    ContractCode bCode = kPassCode;
};
bool GetXed(ContractCode code, int tricks, const XifContext& xif);

struct BoxScore {
    int score = 0;    // North-South view
    int tricks = -1;  // -1: the deal has no double-dummy result for it
    bool doubled = false;
};

// The deal has its whole double-dummy table (20 entries of 0 to 13 tricks).
// A deal without one (refused by the solver, never solved, a pass stopped
// before it) takes no part in any count, sum or divisor of the analyses.
bool HasDDTable(const TFillRecord& deal);
// The same test on the Game row in SQL.
inline constexpr const char* kHasDDTableSQL = kCompleteTableSQL;

// Scores the contract on the deal's double-dummy table. A deal without a
// table (or without that entry) has tricks -1 and no score (its score 0
// is no figure: it counts nowhere and is written nowhere). A doubled
// contract that is forced doubled stays as it is: doubling it again would
// score it redoubled.
BoxScore GetBoxScore(const TFillRecord& deal, ContractCode code, int declarer, bool forceDouble, int currentVul,
                     const XifContext& xif);

// The contract as it was scored: doubled when the score is the doubled one
// ("X if -2", or forced), so that a stored contract and its score agree.
ContractCode ScoredCode(ContractCode code, const BoxScore& score);

// The contract as the Game column Contract keeps it: undoubled codes by
// BidCodeToText, doubled ones with their "X" or "XX".
std::string GameContractText(ContractCode code, bool longPass);

// The Game columns Result and Score of a contract's result. A deal without
// a result for the contract has no score either: both are "?", the text of
// a column that nothing has set. A score carries its side ("EW " texts are
// read back negated).
std::string GameResultText(const BoxScore& s);
std::string GameScoreText(const BoxScore& s, bool eastWest = false);

// The "_Result" Data value of a deal: both contracts with declarer letter,
// contract, tricks and "NS " + score; tricks and score "?" when unknown.
std::string ResultDataText(const BoxContract& a, const BoxScore& sa, const BoxContract& b, const BoxScore& sb);

}  // namespace vm
