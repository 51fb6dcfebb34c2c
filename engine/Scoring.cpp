/*
 * Computes the duplicate score of a contract result and converts score differences to IMPs.
 * ContractScore decodes the code into level, strain and doubled state, then hands a made contract
 * to MadeScore and a failed one to Penalty.
 */
#include "engine/Scoring.h"

#include <algorithm>

namespace vm {
namespace {

int TrickValue(int strain) { return strain <= diamond ? 20 : 30; }

// Example: 4 spades undoubled with one overtrick, not vulnerable, gives a 120 trick score, 30 for
// the overtrick and a 300 game bonus because 120 reaches 100, so 450.
int MadeScore(int level, int strain, int doubled, int over, bool vulnerable) {
    int trickScore = level * TrickValue(strain) + (strain == NT ? 10 : 0);
    int overtricks = over * TrickValue(strain);
    if (doubled > 0) {
        trickScore *= 2 * doubled;
        // The 50 (100 redoubled) is the bonus for making a doubled contract.
        overtricks = (over * (vulnerable ? 200 : 100) + 50) * doubled;
    }
    int bonus = 0;
    if (level == 6) bonus += vulnerable ? 750 : 500;
    if (level == 7) bonus += vulnerable ? 1500 : 1000;
    if (trickScore >= 100) bonus += vulnerable ? 500 : 300;
    else bonus += 50;
    return trickScore + overtricks + bonus;
}

int Penalty(int undertricks, int doubled, bool vulnerable) {
    const int u = undertricks;
    if (doubled == 0) return (vulnerable ? 100 : 50) * u;
    // Doubled and not vulnerable, 4 down is 400 + 300 + 100 = 800; vulnerable, 2 down is 400 + 100
    // = 500. The total is then multiplied by doubled.
    const int doubledPenalty = vulnerable ? 200 * u + 100 * std::max(u - 1, 0)
                                          : 100 * u + 100 * std::max(u - 1, 0) + 100 * std::max(u - 3, 0);
    return doubledPenalty * doubled;
}

}  // namespace

int ContractScore(ContractCode code, int declarer, int tricks, bool vulnerable) {
    // Pass, 38 and the bare double and redouble calls are no contract to score.
    const int level = ContractLevel(code);
    if (level == 0) return 0;
    const int strain = ContractStrain(code);
    const int doubled = DoubledState(code);
    const int over = tricks - 6 - level;
    const int score = over >= 0 ? MadeScore(level, strain, doubled, over, vulnerable)
                                : -Penalty(-over, doubled, vulnerable);
    return SeatSide(declarer) == 2 ? -score : score;
}

int PointsToIMPs(int difference) {
    // Widened to long long so negating the smallest int cannot overflow. A difference of 450
    // passes the ten bounds 20 to 430, giving 10 IMPs.
    const long long magnitude = difference < 0 ? -static_cast<long long>(difference) : difference;
    // Only the 24 true bounds count, so no difference can go past 24 IMPs.
    int imps = 0;
    while (imps < 24 && IMPScale[static_cast<std::size_t>(imps)] <= magnitude) ++imps;
    return difference < 0 ? -imps : imps;
}

}  // namespace vm
