#include "app/logic/BiddingScores.h"

#include "app/logic/OptionsUnit.h"
#include "engine/Scoring.h"
#include "storage/FillUnit.h"

namespace vm {

int ContractOrder(ContractCode code) {
    return MakeContractCode(ContractLevel(code), ContractStrain(code), 0);
}

ContractCheck CheckContracts(ContractCode a, ContractCode b) {
    if (ContractOrder(b) <= ContractOrder(a)) return ContractCheck::BNotHigher;
    if (ContractLevel(b) < 2) return ContractCheck::BLevelTooLow;
    return ContractCheck::Ok;
}

bool GetXed(ContractCode code, int tricks, const XifContext& xif) {
    return xif.invitePage && xif.xifDown2 && code == xif.bCode && ContractLevel(code) + 6 - tricks >= 2;
}

bool HasDDTable(const TFillRecord& deal) {
    for (int seat = 0; seat < 4; ++seat)
        for (int strain = 0; strain < 5; ++strain)
            if (deal.DDTableEntry(seat, strain) < 0) return false;
    return true;
}

BoxScore GetBoxScore(const TFillRecord& deal, ContractCode code, int declarer, bool forceDouble, int currentVul,
                     const XifContext& xif) {
    BoxScore result;
    result.tricks = deal.DDTableEntry(declarer & 3, ContractStrain(code));
    result.doubled = forceDouble || (result.tricks >= 0 && GetXed(code, result.tricks, xif));
    // A table that was never computed reads as unknown entries; a real table
    // may well give North and East nothing in no trump (each side holding
    // whole suits) and is scored like any other.
    if (result.tricks < 0) return result;
    result.score = ContractScore(ScoredCode(code, result), declarer & 3, result.tricks,
                                 IsVulnerable(declarer & 3, currentVul));
    return result;
}

ContractCode ScoredCode(ContractCode code, const BoxScore& score) {
    return score.doubled && DoubledState(code) == 0 ? code + 36 : code;
}

std::string GameContractText(ContractCode code, bool longPass) {
    if (DoubledState(code) > 0 && UndoubledCode(code) >= 3 && UndoubledCode(code) <= 37)
        return ContractCodeToText(code);
    return BidCodeToText(code, longPass);
}

std::string GameResultText(const BoxScore& s) { return s.tricks < 0 ? std::string("?") : std::to_string(s.tricks); }

std::string GameScoreText(const BoxScore& s, bool eastWest) {
    if (s.tricks < 0) return "?";
    return eastWest ? "EW " + std::to_string(-s.score) : "NS " + std::to_string(s.score);
}

namespace {
std::string part(const char* title, const BoxContract& c, const BoxScore& s) {
    // The value's shape stays: an unknown score keeps its side, as files
    // and programs that read the parts expect it.
    return std::string("\"") + title + " | " + SeatLetter(c.declarer & 3) + " | " + GameContractText(c.code, true) +
           " | " + GameResultText(s) + " | NS " + (s.tricks < 0 ? std::string("?") : std::to_string(s.score)) + "\"";
}
}  // namespace

std::string ResultDataText(const BoxContract& a, const BoxScore& sa, const BoxContract& b, const BoxScore& sb) {
    return " " + part("A Contract", a, sa) + " " + part("B Contract", b, sb);
}

}  // namespace vm
