/*
 * Runs the opening-lead analysis. CandidateLeads picks South's leads, Prepare resets the figures
 * and sizes the batches, and Run fills each batch slot by slot through the hooks, then passes the
 * slots to the solver in one call and checks, stores and counts them. The per-batch arrays
 * buffers_, patternNumbers_ and leadOf_ are indexed by slot. MapBatch must validate a batch before
 * StoreBatch reads leadOf_ and the solver results unchecked, and CountBatch runs only after the
 * batch is committed. CloseResults finishes a complete run by setting the run-wide Game columns.
 */
#include "app/logic/LeadAnalysis.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <span>

#include "engine/Scoring.h"
#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "storage/SqliteDb.h"

namespace vm {

namespace {

// What the solver says during a batch, kept until the batch is done.
class HeldMessages : public UserMessages {
public:
    // Texts are kept in arrival order instead of shown, so that TellTo can show them later on the
    // run's thread.
    void show(const std::string& text) override { texts_.push_back(text); }
    // The solver asks nothing; an answer would have to wait for the user.
    bool ask(const std::string& text) override {
        texts_.push_back(text);
        return false;
    }
    void TellTo(UserMessages& messages) const {
        for (const std::string& text : texts_) messages.show(text);
    }

private:
    std::vector<std::string> texts_;
};

// Width 5 with two decimals: 37.5 gives "37.50" and 4.5 gives " 4.50".
std::string Fixed52(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%5.2f", value);
    return buf;
}

}  // namespace

std::vector<LeadCard> CandidateLeads(const std::array<Holding, 4>& hand) {
    std::vector<LeadCard> leads;
    for (int suit = club; suit <= spade; ++suit) {
        const Holding h = hand[static_cast<std::size_t>(suit)];
        // previous is reset for each suit, so a suit's highest card always opens a group; A J 10 9
        // gives A and J, because 10 and 9 each sit one rank below the card before them.
        int previous = 0;
        for (int rank = Ace; rank >= 2; --rank) {
            if (!(h & (Holding{1} << rank))) continue;
            if (rank != previous - 1) leads.push_back({suit, rank});
            previous = rank;
        }
    }
    return leads;
}

std::string LeadItem(const LeadCard& lead) {
    std::string s(1, kRankLetters[static_cast<std::size_t>(lead.rank)]);
    s += '!';
    s += kStrainLetters[static_cast<std::size_t>(lead.suit)];
    return s;
}

// 1000 deals give 100 per batch, while 50 deals give 5, which is raised to 20; a run below 20
// deals is then one short batch.
int LeadBatchSize(int numDeals) { return std::clamp(numDeals / 10, 20, kMaxLeadBatch); }

int LeadBatchCount(int numDeals, int batchSize) {
    if (numDeals <= 0 || batchSize <= 0) return 0;
    // Ceiling division: 1001 deals in batches of 100 give 11 batches, the last holding one deal.
    // Zero or negative input gives 0, so Run deals nothing.
    return numDeals / batchSize + (numDeals % batchSize != 0 ? 1 : 0);
}

LeadAnalysis::LeadAnalysis(SolverLink& solver, UserMessages& messages) : solver_(solver), messages_(messages) {}

void LeadAnalysis::Prepare(const LeadRunSetup& setup) {
    setup_ = setup;
    contract_ = MakeContractCode(setup.level, setup.strain, 0);
    contractText_ = BidCodeToText(contract_, true);
    leads_ = CandidateLeads(setup.south);
    leadList_.clear();
    for (const LeadCard& lead : leads_) leadList_.push_back(LeadItem(lead));
    setCount_.fill(0);
    trickSum_.fill(0);
    rows_.clear();
    dealt_ = 0;
    batchSize_ = LeadBatchSize(setup.numDeals);
    batchCount_ = LeadBatchCount(setup.numDeals, batchSize_);
}

std::string LeadAnalysis::SetPercentText(int lead) const {
    // The empty-rows guard also keeps the division off zero; 30 set deals out of 120 solved give
    // "25.00".
    if (rows_.empty()) return {};
    return Fixed52(SetCount(lead) * 100.0 / SolvedDeals());
}

std::string LeadAnalysis::AverageTricksText(int lead) const {
    if (rows_.empty()) return {};
    // A trick sum of 540 over 120 deals gives " 4.50".
    return Fixed52(static_cast<double>(TrickSum(lead)) / SolvedDeals());
}

void LeadAnalysis::internalError(const std::string& what) {
    messages_.show("Internal error in the opening-lead analysis: " + what +
                   "\nThe deals of this batch are neither counted nor stored.");
}

LeadRunEnd LeadAnalysis::Run(LeadRunHooks& hooks, TBDB& db, TFillRecord& record) {
    // Prepare's figures stand only for a run that has not started.
    setCount_.fill(0);
    trickSum_.fill(0);
    rows_.clear();
    dealt_ = 0;
    // The count arrays and leadOf_ hold kMaxLeads entries, so a hand with no leads or with more
    // than 13 ends the run before any deal.
    if (leads_.empty() || leads_.size() > static_cast<std::size_t>(kMaxLeads)) {
        internalError("South does not hold a hand of 13 cards");
        return LeadRunEnd::InternalError;
    }
    // The current deal carries the run's contract while the run lasts.
    record.Level = setup_.level;
    record.Strain = setup_.strain;
    record.DeclarerSeat = East;
    record.Declarer = "E";
    record.DealContractCode = contract_;
    record.Contract = BidCodeToText(contract_, false);
    record.DealVul = setup_.vul;
    // Masking with 3 keeps the index in 0..3.
    record.Vulnerable = kVulTexts[static_cast<std::size_t>(setup_.vul & 3)];
    record.DealerSeat = setup_.dealer;
    record.Dealer = SeatLetter(setup_.dealer);
    record.Event = setup_.event;

    // Only the last batch may be short: 1001 deals in batches of 100 run ten batches of 100 and
    // one of 1, and with no remainder every batch is full.
    const int remainder = setup_.numDeals % batchSize_;
    for (int k = 0; k < batchCount_; ++k) {
        const int size = (k == batchCount_ - 1 && remainder != 0) ? remainder : batchSize_;
        for (int j = 0; j < size; ++j) {
            // Deals of a batch that is not finished are neither solved nor stored.
            if (!hooks.NextDeal(deal_)) return LeadRunEnd::Stopped;
            ++dealt_;
            hooks.DealDealt(dealt_);
            // Slot j holds deal j of the batch; a batch never exceeds kMaxLeadBatch, the size of
            // these arrays.
            DealToPBNBuffer(deal_.hands, text_, buffers_[static_cast<std::size_t>(j)]);
            // Swapping moves the pattern text into the slot without a copy; LeadRun::NextDeal
            // assigns deal_.patternNumbers afresh for the next deal.
            patternNumbers_[static_cast<std::size_t>(j)].swap(deal_.patternNumbers);
        }
        // The call may run on another thread: what it has to say is held
        // and told here, on the run's own.
        bool solved = false;
        HeldMessages held;
        // The solver sees only the first size buffers; solved is written inside the call and read
        // after SolveBatch returns.
        hooks.SolveBatch([&] {
            solved = solver_.SolveLeads(std::span(buffers_.data(), static_cast<std::size_t>(size)), setup_.strain,
                                        held);
        });
        // The held texts are shown before solved is checked, so the solver's explanation of a
        // refusal still reaches the user.
        held.TellTo(messages_);
        if (!solved) return LeadRunEnd::SolverFailed;
        // Mapping must come first, because StoreBatch dereferences each leadResult and reads
        // leadOf_ without checks.
        if (!MapBatch(size)) return LeadRunEnd::InternalError;
        // first is taken before StoreBatch appends rows, so that CountBatch counts only this
        // batch's rows.
        const std::size_t first = rows_.size();
        if (!StoreBatch(size, db, record)) return LeadRunEnd::StoreFailed;
        CountBatch(first);
        hooks.BatchDone(*this);
    }

    RunWideColumns values;
    values.site = setup_.site;
    values.date = setup_.date;
    values.seatNames = setup_.seatNames;
    values.dealer = setup_.dealer;
    values.vul = setup_.vul;
    values.declarer = East;
    // Reached only after every batch is stored; East is the declarer, as in each stored row.
    if (!CloseResults(db, values)) return LeadRunEnd::StoreFailed;
    return LeadRunEnd::Completed;
}

// Every card the solver lists must be one of South's leads, and every lead
// must be listed once: otherwise a lead would be counted on fewer deals than
// the figures are divided by.
bool LeadAnalysis::MapBatch(int size) {
    const int n = LeadCount();
    for (int j = 0; j < size; ++j) {
        const futureTricks* ft = solver_.leadResult(j);
        if (ft == nullptr) {
            internalError("the double dummy solver gave no result for deal " + std::to_string(dealt_ - size + j + 1));
            return false;
        }
        std::array<bool, kMaxLeads> seen{};
        auto& map = leadOf_[static_cast<std::size_t>(j)];
        // Clamping keeps seen and the map row in bounds for any card count; the count itself is
        // compared with n after the loop.
        const int cards = std::clamp(ft->cards, 0, kMaxLeads);
        for (int i = 0; i < cards; ++i) {
            const int suit = FromSolverStrain(ft->suit[i]);
            const int rank = ft->rank[i];
            const bool cardOk = suit >= club && suit <= spade && rank >= 2 && rank <= Ace;
            // A card outside the suit and rank ranges is not searched for, and both it and a card
            // South does not lead end the batch.
            const auto it = cardOk ? std::find(leads_.begin(), leads_.end(), LeadCard{suit, rank}) : leads_.end();
            if (it == leads_.end()) {
                const std::string card = cardOk ? LeadItem({suit, rank})
                                                : "suit " + std::to_string(ft->suit[i]) + " rank " + std::to_string(rank);
                internalError("the double dummy solver listed the lead " + card + ", which is not one of South's leads");
                return false;
            }
            const auto index = static_cast<std::size_t>(it - leads_.begin());
            // A lead listed a second time, or a score outside 0..13 tricks, rejects the whole
            // batch.
            if (seen[index] || ft->score[i] < 0 || ft->score[i] > 13) {
                internalError("the double dummy solver's result for the lead " + leadList_[index] + " is not valid");
                return false;
            }
            seen[index] = true;
            // map[i] is the lead index of the solver's i-th card: if the solver lists 7H first,
            // map[0] holds 7H's index in leads_.
            map[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(index);
        }
        if (ft->cards != n) {
            internalError("the double dummy solver listed " + std::to_string(ft->cards) + " leads where South has " +
                          std::to_string(n));
            return false;
        }
    }
    return true;
}

// A batch is stored whole or not at all: it ends with its last row written
// and committed, so that a later failure or stop cannot take it back.
bool LeadAnalysis::StoreBatch(int size, TBDB& db, TFillRecord& record) {
    const std::size_t first = rows_.size();
    bool ok = true;
    for (int j = 0; j < size && ok; ++j) {
        const futureTricks& ft = *solver_.leadResult(j);
        const auto& map = leadOf_[static_cast<std::size_t>(j)];
        LeadRow row;
        // IDs continue from the stored rows: with 200 rows already stored, slot 0 gets ID 201.
        row.id = static_cast<std::int64_t>(first) + j + 1;
        row.deal.assign(buffers_[static_cast<std::size_t>(j)].data(), buffers_[static_cast<std::size_t>(j)].size());
        // best is the defence's highest trick count over all leads, and declarer is credited with
        // the rest, so a best lead worth 5 tricks leaves 8.
        int best = 0;
        for (int i = 0; i < ft.cards; ++i) {
            const int tricks = ft.score[i];
            const LeadCard& lead = leads_[static_cast<std::size_t>(map[static_cast<std::size_t>(i)])];
            // Entries are rank letter, suit letter, underscore and tricks, comma-separated in the
            // solver's order, such as "KS_5,7H_4".
            if (i > 0) row.lead += ',';
            row.lead += kRankLetters[static_cast<std::size_t>(lead.rank)];
            row.lead += kStrainLetters[static_cast<std::size_t>(lead.suit)];
            row.lead += '_';
            row.lead += std::to_string(tricks);
            // tricks is indexed by lead, not by solver order, because CountBatch and the grid read
            // it by lead.
            row.tricks[static_cast<std::size_t>(map[static_cast<std::size_t>(i)])] = static_cast<std::int8_t>(tricks);
            best = std::max(best, tricks);
        }
        const int declarerTricks = 13 - best;
        row.result = std::to_string(declarerTricks);
        row.score = "NS " + std::to_string(ContractScore(contract_, East, declarerTricks, SeatVulnerable(setup_.vul, East)));
        ok = StoreDeal(j, row, db, record);
        // The row is kept even when storing it failed; the failure branch below trims rows_ back
        // to first.
        rows_.push_back(std::move(row));
    }
    // A pending Game row is written before Commit, and a failure there also discards the whole
    // batch.
    if (ok && !db.PendingID.empty()) ok = db.WriteGameRow(db.PendingID, record, true);
    if (ok) ok = db.Commit();
    if (!ok) {
        // The database has rolled the batch back (or could not commit it):
        // the rows of this batch do not exist.
        rows_.resize(first);
        db.RowPending = false;
        db.PendingID.clear();
        try {
            if (db.Connection().inTransaction()) db.Connection().exec("ROLLBACK");
        } catch (const SqlError&) {
            // Nothing more can be undone; the failure has been reported.
        }
    }
    return ok;
}

bool LeadAnalysis::StoreDeal(int slot, const LeadRow& row, TBDB& db, TFillRecord& record) {
    const std::string id = std::to_string(row.id);
    record.Deal = row.deal;
    bool ok = true;
    // The seat loop and the && chain below stop at the first refused store, so no later tag is
    // attempted for that ID.
    for (int seat = North; seat <= West && ok; ++seat)
        ok = db.StoreTag(id, kSeatNames[static_cast<std::size_t>(seat)], record,
                         setup_.seatNames[static_cast<std::size_t>(seat)]);
    ok = ok && db.StoreDataValue(id, "PatNo", patternNumbers_[static_cast<std::size_t>(slot)]);
    ok = ok && db.StoreTag(id, "Event", record, setup_.event);
    ok = ok && db.StoreTag(id, "Site", record, setup_.site);
    ok = ok && db.StoreTag(id, "Date", record, setup_.date);
    // The Board tag reuses the row ID, so boards number 1, 2, ... across batches.
    ok = ok && db.StoreTag(id, "Board", record, id);
    ok = ok && db.StoreTag(id, "Dealer", record, SeatLetter(setup_.dealer));
    ok = ok && db.StoreTag(id, "Vulnerable", record, kVulTexts[static_cast<std::size_t>(setup_.vul & 3)]);
    ok = ok && db.StoreTag(id, "Scoring", record, "IMP");
    ok = ok && db.StoreTag(id, "Deal", record, row.deal);
    ok = ok && db.StoreTag(id, "Result", record, row.result);
    ok = ok && db.StoreTag(id, "Declarer", record, "E");
    ok = ok && db.StoreTag(id, "Contract", record, contractText_);
    ok = ok && db.StoreTag(id, "Lead", record, row.lead);
    ok = ok && db.StoreTag(id, "Score", record, row.score);
    return ok;
}

void LeadAnalysis::CountBatch(std::size_t firstRow) {
    // Level 4 gives 8 - 4 = 4, so a lead worth four or more defence tricks counts as a set.
    const int toSet = TricksToSet();
    for (std::size_t r = firstRow; r < rows_.size(); ++r)
        for (std::size_t lead = 0; lead < leads_.size(); ++lead) {
            const int tricks = rows_[r].tricks[lead];
            if (tricks >= toSet) ++setCount_[lead];
            trickSum_[lead] += tricks;
        }
}

bool CloseResults(TBDB& db, const RunWideColumns& values) {
    if (!db.IsOpen()) {
        db.Messages().show("No deal database is open");
        return false;
    }
    std::array<std::string, 4> names;
    // Each name is stored with a trailing space appended.
    for (std::size_t seat = 0; seat < 4; ++seat) names[seat] = values.seatNames[seat] + " ";
    try {
        // With no WHERE clause, the update reaches every row of the Game table.
        SqlStatement st(db.Connection(),
                        "UPDATE Game SET  Event=?1, Site=?2, Date=?3, Scoring=?4, Room=?5, North=?6, East=?7, "
                        "South=?8, West=?9, Dealer=?10, Vulnerable=?11, Declarer=?12 ");
        // Event is bound to a fixed literal, not to the setup's event text.
        st.bind(1, "Vellomar")
            .bind(2, values.site)
            .bind(3, values.date)
            .bind(4, "IMP")
            .bind(5, "Open")
            .bind(6, names[0])
            .bind(7, names[1])
            .bind(8, names[2])
            .bind(9, names[3])
            .bind(10, SeatLetter(values.dealer))
            .bind(11, kVulTexts[static_cast<std::size_t>(values.vul & 3)])
            .bind(12, SeatLetter(values.declarer));
        // A transaction is begun only if none is open, so the final Commit closes either this one
        // or the caller's.
        if (!db.Connection().inTransaction()) db.Connection().exec("BEGIN");
        st.step();
    } catch (const SqlError& e) {
        try {
            // Rolling back leaves no half-applied update; a failing rollback is ignored because
            // the error is reported next.
            if (db.Connection().inTransaction()) db.Connection().exec("ROLLBACK");
        } catch (const SqlError&) {
        }
        db.Messages().show(DatabaseErrorText(db.Messages().texts(), db.Path, e));
        return false;
    }
    return db.Commit();
}

}  // namespace vm
