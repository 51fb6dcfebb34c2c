/*
 * Builds the bidding pages' tables from the double-dummy results stored with the deals. trickTable
 * turns one declarer's histogram of trick counts into percentage cells, for exactly or at least
 * each count, and marks the cells of the two compared contracts. CompareBids reads the Game rows,
 * possibly split over several lanes, sums scores and IMPs for five rows of contracts, and stages
 * the Game result columns to write once reading ends, committing while the window answers. SlamTry
 * reads the deals through the state's reader and evaluates North's hand to decide whether the
 * keycard ask reaches B. Both divide their sums by the deals counted into fixed-width text cells.
 */
#include "app/logic/TrickTables.h"

#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/logic/AppState.h"
#include "app/logic/NorthPoints.h"
#include "app/logic/PassLanes.h"
#include "app/logic/WindowPass.h"
#include "engine/Scoring.h"
#include "engine/TextUtils.h"
#include "storage/StagedUpdate.h"

namespace vm {

// Longer text is returned whole, never cut; shorter text is right-aligned, so a four-character
// text at width 6 gets two leading spaces.
std::string FixedWidth(double value, int width, int decimals) {
    std::string text = FormatFixed(value, decimals);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

namespace {

using Counter = std::int64_t;

// The declarer is masked to 0-3. For each strain s (0-4) and trick count t (0-13) the cell is n
// over dealCount as a percentage: 25 of 200 deals gives 25*100/200 = 12.5, shown at width 6 with
// two decimals and a "%". With atLeast, n also adds the counts for t+1 to 13, so the 10-trick cell
// counts deals taking 10, 11, 12 or 13 tricks. A zero count or no deals leaves a single space.
TrickTable trickTable(const TrickHistogram& histogram, int declarer, std::int64_t dealCount, ContractCode a,
                      ContractCode b, bool atLeast) {
    TrickTable table;
    const auto& counts = histogram[static_cast<std::size_t>(declarer & 3)];
    const ContractCode ua = ContractOrder(a), ub = ContractOrder(b);
    for (int s = 0; s < 5; ++s) {
        const auto& bySeat = counts[static_cast<std::size_t>(s)];
        for (int t = 0; t < 14; ++t) {
            Counter n = bySeat[static_cast<std::size_t>(t)];
            if (atLeast)
                for (int u = t + 1; u < 14; ++u) n += bySeat[static_cast<std::size_t>(u)];
            std::string& cell = table.cells[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)];
            cell = n != 0 && dealCount > 0
                       ? FixedWidth(static_cast<double>(n) * 100.0 / static_cast<double>(dealCount), 6, 2) + "%"
                       : " ";
            // The contract of level t-6 in strain s is marked when it is not the pass code and
            // equals A's or B's contract as ContractOrder gives them.
            const ContractCode code = MakeContractCode(t - 6, s, 0);
            table.marked[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)] =
                code != kPassCode && (code == ua || code == ub);
        }
    }
    return table;
}

// One deal into a row: it is counted, counted as made when the caller says so, and its score, its
// IMPs against A's score and its IMPs against par are added.
void addScore(RowSums& row, int score, bool made, int scoreA, int par) {
    ++row.deals;
    if (made) ++row.made;
    row.scores += score;
    row.impsA += PointsToIMPs(score - scoreA);
    row.impsPar += PointsToIMPs(score - par);
}

// Callers keep the divisor at least 1.
double per(std::int64_t sum, std::int64_t divisor) {
    return static_cast<double>(sum) / static_cast<double>(divisor);
}

}  // namespace

TrickTable ExactTable(const TrickHistogram& histogram, int declarer, std::int64_t dealCount, ContractCode a,
                      ContractCode b) {
    return trickTable(histogram, declarer, dealCount, a, b, false);
}

TrickTable AtLeastTable(const TrickHistogram& histogram, int declarer, std::int64_t dealCount, ContractCode a,
                        ContractCode b) {
    return trickTable(histogram, declarer, dealCount, a, b, true);
}

// Rows in order: A, A doubled, B, B doubled, and B doubled only when B goes two or more down, else
// B undoubled. With no deals or no open database only the titles are set and filled stays false.
CompareTable CompareBids(AppState& state, const AnalysisContracts& contracts, std::int64_t dealCount,
                         const XifContext& xif, const BiddingTexts& texts, RunWindow* window) {
    CompareTable table;
    const std::string a = BidBoxText(ContractOrder(contracts.a.code), true);
    const std::string b = BidBoxText(ContractOrder(contracts.b.code), true);
    table.impsTitle = texts.impsvs + " " + a;
    table.titles = {a, a + " X", b, b + " X", b + " X  " + texts.if2};
    if (dealCount <= 0 || !state.BridgeINI || !state.BridgeINI->IsOpen()) return table;

    // The pacer lives through the whole pass, the commit included; watching the connection lets
    // events run while a statement works, and Esc interrupts it.
    WindowPass pacer(window, state.Run);
    pacer.Watch(state.BridgeINI->Connection());
    TBridgeINI& db = *state.BridgeINI;
    TFillRecord& deal = db.CurrentDeal;
    const int vul = state.CurrentVul;
    const std::string declarerLetter = SeatLetter(contracts.a.declarer & 3);
    // The contracts a file's deals were played in stay; "_Result" holds what
    // the analysis found.
    const bool keepPlayed = state.Run.FileDeals || state.Run.KeepGameColumns;
    const std::string contractText = GameContractText(contracts.a.code, false);
    try {
        // A failed commit returns the titles only, unfilled.
        if (!db.Commit()) return table;
        SqlTransaction transaction(db.Connection());
        // The IDs and figures are read as blobs, keeping their stored bytes; ID is read a second
        // time as stored, so its type tells whether it holds a whole number.
        const std::string select =
            "SELECT Cast(ID as Blob), Cast(OptimumResultTable as Blob), Cast(OptimumScore as Blob), ID, "
            "Declarer, Contract, Result, Score FROM Game";
        // Indexes in the order of the select's columns.
        enum { cID, cTable, cParScore, cWhole, cDeclarer, cContract, cResult, cScore };
        // What a run of the deals gives.
        struct Part {
            std::array<RowSums, 5> sums{};
            std::int64_t deals = 0, leftOut = 0, read = 0;
        };
        // Game rows a complete invite pass handed over, written with this
        // pass's own. Every deal read is written then, also one that holds
        // A's result now, since the invite pass's row for it would
        // otherwise stand.
        const StagedRows* owed = state.OwedGameRows.get();
        // One deal of the statement's row, read into `record`; its Game
        // columns' values, when they must be written, are bound to
        // `values` (parameters 1-4) and staged under the deal's ID.
        const auto readDeal = [&](const SqlStatement& st, TFillRecord& record, Part& into, SqlStatement& values,
                                  const std::function<void(std::int64_t)>& stage) {
            std::int64_t id = 0;
            // A row whose ID does not parse is skipped and not counted as read.
            if (!ParseDealID(st.columnView(cID), id)) return;
            ++into.read;
            record.ID.assign(st.columnView(cID));
            record.OptimumResultTable.assign(st.columnView(cTable));
            const int par = TFillRecord::RoundedScore(st.columnView(cParScore));
            const bool hasTable = HasDDTable(record);
            const BoxScore sa = GetBoxScore(record, contracts.a.code, contracts.a.declarer, false, vul, xif);
            const BoxScore sax = GetBoxScore(record, contracts.a.code, contracts.a.declarer, true, vul, xif);
            const BoxScore sb = GetBoxScore(record, contracts.b.code, contracts.b.declarer, false, vul, xif);
            const BoxScore sbx = GetBoxScore(record, contracts.b.code, contracts.b.declarer, true, vul, xif);
            // B at level 4 needs 4+6 = 10 tricks; 8 tricks is two down, so the fifth row takes the
            // doubled score. A negative trick count never counts as two down.
            const bool twoDown = sb.tricks >= 0 && ContractLevel(contracts.b.code) + 6 - sb.tricks >= 2;
            const std::array<int, 5> scores{sa.score, sax.score, sb.score, sbx.score, twoDown ? sbx.score : sb.score};
            // Only deals with a trick table enter the sums; the others are counted in leftOut.
            if (hasTable) {
                for (std::size_t r = 0; r < 5; ++r)
                    addScore(into.sums[r], scores[r], (r < 2 ? sa.score : sb.score) > 0, sa.score, par);
                ++into.deals;
            } else {
                ++into.leftOut;
            }

            // The sums are taken, but played contracts are kept: nothing is staged.
            if (keepPlayed) return;
            const std::string result = GameResultText(sa);
            const std::string score = GameScoreText(sa);
            // A cell holds exactly the text the pass would write.
            const auto holds = [&st](int col, std::string_view text) {
                return st.columnType(col) == SQLITE_TEXT && st.columnView(col) == text;
            };
            // The row a write of this ID reaches is the one read only when
            // the stored ID is that whole number.
            const bool sameRow = st.columnType(cWhole) == SQLITE_INTEGER && st.columnInt64(cWhole) == id;
            // Without owed rows, a row already holding the exact texts is not written. With owed
            // rows every deal read is staged, so the owed value for it is overridden.
            if (owed == nullptr && sameRow && holds(cDeclarer, declarerLetter) && holds(cContract, contractText) &&
                holds(cResult, result) && holds(cScore, score))
                return;
            // Bound in the order Declarer, Contract, Result, Score.
            values.bind(1, declarerLetter).bind(2, contractText).bind(3, result).bind(4, score);
            stage(id);
        };
        StagedUpdate writes(db.Connection(), "Game", "ID", AppState::kGameResultColumns);
        // Game rows a complete invite pass handed over go first: where this
        // pass writes a deal too, its own values win.
        if (owed != nullptr) writes.Take(*owed);
        // Columns left as they are still hold what they held.
        if (!keepPlayed) state.Run.GameColumnsHoldInvite = false;
        Part whole;
        // Adds a lane's sums and counts to the whole, field by field.
        const auto addPart = [&whole](const Part& part) {
            for (std::size_t r = 0; r < 5; ++r) {
                RowSums& to = whole.sums[r];
                const RowSums& from = part.sums[r];
                to.deals += from.deals;
                to.made += from.made;
                to.scores += from.scores;
                to.impsA += from.impsA;
                to.impsPar += from.impsPar;
            }
            whole.deals += part.deals;
            whole.leftOut += part.leftOut;
            whole.read += part.read;
        };
        // Read on lanes, every deal but the last is read when the pass's
        // own reading begins: it reads the last one, as it is left in the
        // window.
        std::optional<PassLanes::Opened> lanes;
        // Lanes are tried only without a reference reading and when Esc has not been pressed; Open
        // may give none, and the pass then reads everything itself.
        if (state.Reference == nullptr && !state.Run.EscPressed)
            lanes = PassLanes::Open(db.Connection(), state.Lanes, dealCount, dealCount);
        if (lanes) {
            std::vector<Part> parts;
            std::vector<std::unique_ptr<StagedRows>> staged;
            // One staged set of four values for each lane's connection.
            for (std::size_t i = 0; i < lanes->connections.size(); ++i)
                staged.push_back(std::make_unique<StagedRows>(4));
            const WindowPass::End end =
                PassLanes::Read(pacer, *lanes, select, parts, [&](std::size_t lane, SqliteDb& connection) {
                    // Each lane stages its rows' values through a statement of its own.
                    auto values = std::make_shared<SqlStatement>(connection, "SELECT ?1, ?2, ?3, ?4");
                    StagedRows& into = *staged[lane];
                    return [&, values](SqlStatement& st, TFillRecord& record, Part& part) {
                        const auto stage = [&](std::int64_t key) {
                            // Stepping "SELECT ?1, ?2, ?3, ?4" gives the bound values as a row,
                            // which is added under the key; rearm readies the statement for the
                            // next deal's binds.
                            values->step();
                            into.Add(key, values->handle());
                            values->rearm();
                        };
                        readDeal(st, record, part, *values, stage);
                        return true;
                    };
                });
            // A stopped pass returns the titles only, unfilled, and applies and commits nothing.
            if (end == WindowPass::End::Stopped) return table;
            // Done merges each lane's sums and staged rows; any other end drops the lanes, and the
            // own statement below then reads every deal from the start.
            if (end == WindowPass::End::Done) {
                table.lanes = static_cast<int>(parts.size());
                for (std::size_t i = 0; i < parts.size(); ++i) {
                    addPart(parts[i]);
                    writes.Take(*staged[i]);
                }
            } else {
                lanes.reset();
            }
        }
        // The first dealCount deals in ID order, with the Game columns as
        // they are: a deal whose columns already hold A's result is left
        // alone, the others are written once every deal is read, so that
        // no write moves the reading under it.
        SqlStatement st(db.Connection(), select + (lanes ? " WHERE ID >= ?2" : "") + " ORDER BY ID LIMIT ?1");
        st.bind(1, lanes ? std::int64_t{1} : dealCount);
        if (lanes) st.bind(2, lanes->runs.last);
        const auto stage = [&writes](std::int64_t key) { writes.Add(key); };
        Part own;
        while (st.step()) {
            // Progress counts the deals read by the lanes and by this statement.
            pacer.step(whole.read + own.read);
            readDeal(st, deal, own, writes.Row(), stage);
        }
        addPart(own);
        table.sums = whole.sums;
        table.deals = whole.deals;
        table.leftOut = whole.leftOut;
        // Written only now that reading has ended.
        writes.Apply();
        // A failed commit returns before the owed rows are dropped, so they stay owed.
        if (!pacer.Commit(db)) return table;
        // The owed rows have been written with this pass's own.
        state.OwedGameRows.reset();
    } catch (const SqlError& e) {
        ShowDatabaseError(state.Messages, db.Path, e);
        return table;
    }
    // Every deal with a table counts once: a database with fewer rows than
    // the run made divides by the rows it has.
    const std::int64_t n = std::max<std::int64_t>(table.deals, 1);
    for (std::size_t r = 0; r < 5; ++r) {
        const RowSums& s = table.sums[r];
        table.cells[r] = {FixedWidth(per(s.made * 100, n), 6, 2) + "%", FixedWidth(per(s.scores, n), 6, 0),
                          FixedWidth(per(s.impsA, n), 6, 2), FixedWidth(per(s.impsPar, n), 6, 2)};
    }
    table.filled = true;
    return table;
}

// Rows: A, B bid outright, B doubled if two down, the keycard ask's outcome, then that outcome
// split between stopping at the level below B and reaching B. Only valid deals with a trick table
// count; with no deals or no open database only the titles are set.
SlamTable SlamTry(AppState& state, const AnalysisContracts& contracts, std::int64_t dealCount, const XifContext& xif,
                  const SlamChoice& choice, const std::string& aText, const BiddingTexts& texts,
                  RunWindow* window) {
    SlamTable table;
    const ContractCode bCode = contracts.b.code;
    const int bStrain = ContractStrain(bCode);
    const std::string b = BidBoxText(bCode, true);
    // For B at 6 in a strain, x is 5 in the same strain.
    const ContractCode x = MakeContractCode(ContractLevel(bCode) - 1, bStrain, 0);
    table.impsTitle = texts.impsvs + " " + aText;
    table.titles = {aText, texts.blast + " " + b, b + " X  " + texts.if2, texts.rkcask,
                    "     " + BidBoxText(x, true), "     " + b};
    if (dealCount <= 0 || !state.BridgeINI || !state.BridgeINI->IsOpen()) return table;

    TBridgeINI& db = *state.BridgeINI;
    TFillRecord& deal = db.CurrentDeal;
    const int vul = state.CurrentVul;
    try {
        const std::unique_ptr<DealReader> deals = state.DealsReader();
        DealReader& reader = *deals;
        WindowPass pacer(window, state.Run);
        pacer.Watch(db.Connection());
        // Finish is told North was evaluated only when the last deal read was; a skipped deal
        // clears it.
        bool evaluated = false;  // North as the pass evaluated him for the last deal
        while (reader.Next()) {
            pacer.step(reader.Count());
            evaluated = false;
            if (!deal.DealValid || !HasDDTable(deal)) continue;
            CalcAllNorthPts(state, reader.PatternNumbers(), std::nullopt);
            evaluated = true;
            const THands& north = state.Hands[North];
            const int keys = north.KeyCardCount(bStrain);
            const int par = deal.ParScore;
            const BoxScore sa = GetBoxScore(deal, contracts.a.code, contracts.a.declarer, false, vul, xif);
            const BoxScore sb = GetBoxScore(deal, bCode, contracts.b.declarer, false, vul, xif);
            const bool twoDown = sb.tricks >= 0 && ContractLevel(bCode) + 6 - sb.tricks >= 2;
            // The doubled score is taken with a default XifContext, unlike the other scores.
            const int sbx =
                twoDown ? GetBoxScore(deal, bCode, contracts.b.declarer, true, vul, XifContext{}).score : sb.score;
            // B is reached when North holds at least keysNeeded keycards and, in a suit with
            // queenNeeded set, that suit's queen; otherwise the ask's score is x's.
            bool reachesB = keys >= choice.keysNeeded;
            if (reachesB && bStrain < NT && choice.queenNeeded)
                reachesB = north.Suits[static_cast<std::size_t>(bStrain)].HasRank(Queen);
            const int s = reachesB ? sb.score : GetBoxScore(deal, x, contracts.b.declarer, false, vul, xif).score;
            // Every counted deal enters rows 0 to 3; the ask's score goes also to row 5 when B is
            // reached, else to row 4, so rows 4 and 5 split row 3's deals.
            const std::array<std::pair<std::size_t, int>, 5> adds{
                {{0, sa.score}, {1, sb.score}, {2, sbx}, {3, s}, {reachesB ? std::size_t{5} : std::size_t{4}, s}}};
            for (const auto& [r, v] : adds) addScore(table.sums[r], v, v > 0, sa.score, par);
        }
        reader.Finish(evaluated ? 1u << North : 0u);
    } catch (const SqlError& e) {
        ShowDatabaseError(state.Messages, db.Path, e);
        return table;
    }
    for (std::size_t r = 0; r < 6; ++r) {
        const RowSums& s = table.sums[r];
        // The divisor is at least 1, so a row with no deals shows zeros.
        const std::int64_t d = s.deals >= 2 ? s.deals : 1;
        // Width 1 pads nothing: these cells hold the number's text alone.
        table.cells[r] = {std::to_string(s.deals), FixedWidth(per(s.made * 100, d), 1, 0) + "%",
                          FixedWidth(per(s.scores, d), 1, 0), FixedWidth(per(s.impsA, d), 1, 2),
                          FixedWidth(per(s.impsPar, d), 1, 2)};
    }
    table.filled = true;
    return table;
}

}  // namespace vm
