/*
 * Builds the 14×14 table of IMPs for contract A against contract B at every pair of trick counts
 * from 0 to 13, then formats it as averages per deal. Each contract is scored once per trick
 * count, 28 scores in all, and the 196 cells are taken from their differences.
 */
#include "ui/dialogs/logic/ContractDetail.h"

#include "engine/Bridge.h"
#include "engine/Scoring.h"
#include "engine/TextUtils.h"

namespace vm {

DetailIMPs ContractDetailIMPs(const DetailContract& a, const DetailContract& b, int vul) {
    // Masking with 3 keeps the seat in 0..3 for the vulnerability and scoring calls.
    const bool aVulnerable = SeatVulnerable(vul, a.declarer & 3);
    const bool bVulnerable = SeatVulnerable(vul, b.declarer & 3);
    std::array<int, 14> scoresA{};
    std::array<int, 14> scoresB{};
    for (int tricks = 0; tricks < 14; ++tricks) {
        const auto t = static_cast<std::size_t>(tricks);
        scoresA[t] = ContractScore(a.code, a.declarer & 3, tricks, aVulnerable);
        scoresB[t] = ContractScore(b.code, b.declarer & 3, tricks, bVulnerable);
    }
    DetailIMPs imps{};
    for (std::size_t rowB = 0; rowB < 14; ++rowB)
        for (std::size_t colA = 0; colA < 14; ++colA) imps[rowB][colA] = PointsToIMPs(scoresA[colA] - scoresB[rowB]);
    return imps;
}

DetailCells ContractDetailCells(const DetailIMPs& imps, std::int64_t dealCount) {
    DetailCells cells;
    for (std::size_t rowB = 0; rowB < 14; ++rowB)
        for (std::size_t colA = 0; colA < 14; ++colA) {
            // With no deals every cell is blanked, so there is no division by zero; 5 IMPs over
            // 1000 deals become "0.005".
            const int value = dealCount > 0 ? imps[rowB][colA] : 0;
            // The decimal point is the program's own, whatever the locale.
            cells[rowB][colA] =
                value == 0 ? std::string(" ") : FormatFixed(static_cast<double>(value) / static_cast<double>(dealCount), 3);
        }
    return cells;
}

}  // namespace vm
