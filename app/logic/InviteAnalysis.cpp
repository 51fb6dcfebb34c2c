#include "app/logic/InviteAnalysis.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <ctime>
#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "app/logic/AppState.h"
#include "app/logic/NorthPoints.h"
#include "app/logic/PassLanes.h"
#include "app/logic/WindowPass.h"
#include "app/logic/RunWindow.h"
#include "app/logic/TrickTables.h"
#include "engine/Scoring.h"
#include "engine/TextUtils.h"
#include "engine/TotalPoints.h"
#include "storage/DBUnit.h"
#include "storage/StagedRows.h"
#include "storage/StagedUpdate.h"

namespace vm {

namespace {

constexpr std::uint32_t kBlack = 0;

std::string sqlReal(double value) { return FormatFixed(RoundHalfAway(value, 2), 2); }

double columnReal(const SqlStatement& st, int col) {
    if (st.columnType(col) == SQLITE_NULL) return 0;
    return ParseFloat(st.columnText(col)).value_or(0);
}

// South's total points under the trump of the pattern he matched.
double southTotal(AppState& state, std::string_view patternNumbers) {
    THands& south = state.Hands[South];
    try {
        south.EvalTrump = south.PatternTrump(patternNumbers, PatternTrumps(state.Conditions[South]));
    } catch (const std::invalid_argument&) {
        south.MatchedIndex = -1;
        south.EvalTrump = NT;
    }
    south.EvaluateHand();
    return TotalPoints(south, state.Opts.Adjustments);
}

const char* trumpLetter(int strain) {
    return kStrainLetters[static_cast<std::size_t>(strain >= club && strain <= NT ? strain : NT)];
}

bool isIncluded(const std::string& patternString) {
    return std::string_view(patternString).substr(0, patternString.find(',')) != "1";
}

void addTo(InviteRowSums& row, const BoxScore& s, int scoreA) {
    ++row.deals;
    if (s.score > 0) ++row.made;
    row.tricks += std::max(s.tricks, 0);
    row.scores += s.score;
    row.imps += PointsToIMPs(s.score - scoreA);
}

// InvTable's indexes of the invitation's points, as the program makes them.
struct PointIndex {
    const char* name;
    const char* create;
};
constexpr std::array<PointIndex, 2> kPointIndexes{{{"TPF_Index", "CREATE INDEX TPF_Index on InvTable (TPF)"},
                                                   {"PTs_Index", "CREATE INDEX PTs_Index on InvTable (PTs)"}}};

// Whether InvTable's point indexes are those the program makes: a file's
// own, of other names or definitions, are left alone.
bool ownPointIndexes(SqliteDb& db) {
    SqlStatement st(db, "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'InvTable' AND name = ?1");
    for (const PointIndex& index : kPointIndexes) {
        st.bind(1, std::string_view(index.name));
        if (!st.step() || st.columnType(0) != SQLITE_TEXT || st.columnView(0) != index.create) return false;
        st.reset();
    }
    return true;
}

// Drops the point indexes for a write that moves the points of most rows:
// made anew afterwards in one sort each, they cost a fraction of moving
// every entry. Gives the indexes dropped (none while another statement is
// still reading, which SQLite refuses).
std::vector<const PointIndex*> dropPointIndexes(SqliteDb& db) {
    std::vector<const PointIndex*> dropped;
    if (!ownPointIndexes(db)) return dropped;
    try {
        for (const PointIndex& index : kPointIndexes) {
            db.exec(std::string("DROP INDEX ") + index.name);
            dropped.push_back(&index);
        }
    } catch (const SqlError& e) {
        if ((e.code() & 0xff) != SQLITE_LOCKED) throw;
    }
    return dropped;
}

// The cells the invite pass writes, read with its rows in this order.
constexpr const char* kStoredInviteColumns =
    "IDNo, ID, AScore, WScore, BScore, IMP, IMPA, IMPW, IMPB, PTs, TPF, NTrump, Declarer, Contract, Result, Score";
enum StoredCol { sIDNo, sID, sReals, sTrump = sReals + 9, sGame };
constexpr int kFirstStored = 7;  // after the columns the pass reads for its figures

// One deal's cells as they are stored, before the pass writes them.
struct StoredCells {
    std::int64_t invID = 0, gameID = 0;
    bool invIDWhole = false, gameIDWhole = false;
    std::array<double, 9> reals{};  // AScore, WScore, BScore, IMP, IMPA, IMPW, IMPB, PTs, TPF
    std::array<bool, 9> isReal{};
    std::array<std::string, 5> texts;  // NTrump, Declarer, Contract, Result, Score
    std::array<bool, 5> isText{};
};

// A real of the database as the pass reads it, its text read as a number
// (columnReal), worked out once per value: the values repeat.
class RealReader {
public:
    double operator()(const SqlStatement& st, int col) {
        if (st.columnType(col) != SQLITE_FLOAT) return columnReal(st, col);
        const double raw = st.columnDouble(col);
        const auto [at, added] = values_.try_emplace(std::bit_cast<std::uint64_t>(raw), 0.0);
        if (added) at->second = ParseFloat(st.columnView(col)).value_or(0);
        return at->second;
    }

private:
    std::unordered_map<std::uint64_t, double> values_;
};

// North's Kaplan-Rubens percent rank among the deals of the same value and
// the same table state, as the window function PERCENT_RANK gives it (the
// rows before his peers over the partition's rows less one), worked out here
// because the database's window sorts wide rows and costs more than the rest
// of the pass. The database orders reals as numbers; with any other value
// (none, a text) the window function must rank them. Each rank is read back
// as the pass reads the window's column: its text, made by the database,
// read as a number.
class KRRanks {
public:
    // False, having ranked nothing, when a value or rank is no real.
    // The rows are read on `lanes` when they are many (each a run of IDs);
    // Esc there leaves them unranked.
    bool Rank(SqliteDb& db, const std::string& field, const LaneChoice& lanes, std::int64_t deals,
              WindowPass& pacer) {
        struct Key {
            double value, kr;
            int table;
            std::uint32_t row;
        };
        // What a run of the rows gives, in ID order.
        struct Part {
            std::vector<Key> keys;
            std::vector<std::int64_t> ids;
            bool reals = true, wholeRising = true;
        };
        const std::string select = "SELECT IDNo, " + field + ", KR, " + kHasDDTableSQL +
                                   ", ID FROM InvTable INNER JOIN Game ON ID = IDNo";
        // False, at a value or rank that is no real: the rows are not ranked.
        const auto readRow = [](const SqlStatement& st, Part& part) {
            if (st.columnType(1) != SQLITE_FLOAT || st.columnType(2) != SQLITE_FLOAT) {
                part.reals = false;
                return false;
            }
            part.wholeRising = part.wholeRising && st.columnType(4) == SQLITE_INTEGER &&
                               st.columnType(0) == SQLITE_INTEGER && st.columnInt64(4) == st.columnInt64(0) &&
                               (part.ids.empty() || st.columnInt64(4) > part.ids.back());
            // The table test gives 1, 0 or, without any table, nothing: three partitions.
            const int table = st.columnType(3) == SQLITE_NULL ? 2 : st.columnInt64(3) != 0 ? 1 : 0;
            part.keys.push_back(
                {st.columnDouble(1), st.columnDouble(2), table, static_cast<std::uint32_t>(part.keys.size())});
            part.ids.push_back(st.columnInt64(0));
            return true;
        };
        std::vector<Part> parts;
        if (std::optional<PassLanes::Opened> opened = PassLanes::Open(db, lanes, deals, -1)) {
            const WindowPass::End end = PassLanes::Read(
                pacer, *opened, select, parts,
                [&](std::size_t, SqliteDb&) {
                    return [&](const SqlStatement& st, TFillRecord&, Part& part) { return readRow(st, part); };
                },
                true);
            if (end == WindowPass::End::Stopped) return false;
            if (end == WindowPass::End::Failed) parts.clear();
        }
        if (parts.empty()) {
            parts.resize(1);
            SqlStatement st(db, select + " ORDER BY ID");
            while (st.step() && readRow(st, parts[0])) {
            }
        }
        std::vector<Key> keys;
        for (const Part& part : parts) {
            if (!part.reals) return false;
            wholeRising_ = wholeRising_ && part.wholeRising &&
                           (ids_.empty() || part.ids.empty() || part.ids.front() > ids_.back());
            const auto first = static_cast<std::uint32_t>(keys.size());
            for (Key key : part.keys) {
                key.row += first;
                keys.push_back(key);
            }
            ids_.insert(ids_.end(), part.ids.begin(), part.ids.end());
        }
        std::sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) {
            if (x.value != y.value) return x.value < y.value;
            if (x.table != y.table) return x.table < y.table;
            return x.kr < y.kr;
        });
        ranks_.assign(keys.size(), 0.0);
        SqlStatement text(db, "SELECT ?1");
        std::unordered_map<std::uint64_t, double> read;
        for (std::size_t first = 0; first < keys.size();) {
            std::size_t end = first;
            while (end < keys.size() && keys[end].value == keys[first].value && keys[end].table == keys[first].table)
                ++end;
            const std::size_t rows = end - first;
            for (std::size_t peer = first; peer < end;) {
                std::size_t peersEnd = peer;
                while (peersEnd < end && keys[peersEnd].kr == keys[peer].kr) ++peersEnd;
                const double rank =
                    rows > 1 ? static_cast<double>(peer - first) / static_cast<double>(rows - 1) : 0.0;
                const auto [at, added] = read.try_emplace(std::bit_cast<std::uint64_t>(rank), 0.0);
                if (added) {
                    text.bindReal(1, rank);
                    if (!text.step() || text.columnType(0) != SQLITE_FLOAT) return false;
                    at->second = ParseFloat(text.columnView(0)).value_or(0);
                    text.reset();
                }
                for (std::size_t k = peer; k < peersEnd; ++k) ranks_[keys[k].row] = at->second;
                peer = peersEnd;
            }
            first = end;
        }
        return true;
    }

    // The rows ranked: those of the pass.
    std::size_t Count() const { return ranks_.size(); }
    // Whether each row's deal has a whole-number ID, its InvTable row the
    // same number, each higher than the one before: a run of rows is then
    // the rows of a range of IDs.
    bool WholeRising() const { return wholeRising_; }
    std::int64_t IDAt(std::size_t row) const { return ids_[row]; }

    // The rank of the pass's row `row` (in ID order), which must be the
    // InvTable row of that ID: both reads see the same rows.
    double At(std::size_t row, std::int64_t id) const {
        if (row >= ranks_.size() || ids_[row] != id) throw SqlError(SQLITE_ERROR, "InvTable changed under the pass");
        return ranks_[row];
    }

private:
    std::vector<std::int64_t> ids_;
    std::vector<double> ranks_;
    bool wholeRising_ = true;
};

struct InvitePassRow {
    std::string id;
    double value = 0, longSuit = 0, shortSuit = 0, kr = 0, krPct = 0;
    bool hasTable = true;
    StoredCells stored;

    // The rank comes from `ranks` when given, else from the row.
    void read(const SqlStatement& st, RealReader& real, const KRRanks* ranks, std::size_t ordinal) {
        id.assign(st.columnView(0));
        value = real(st, 1);
        longSuit = real(st, 2);
        shortSuit = real(st, 3);
        kr = real(st, 4);
        krPct = ranks != nullptr ? ranks->At(ordinal, st.columnInt64(kFirstStored + sIDNo)) : columnReal(st, 5);
        hasTable = st.columnInt64(6) != 0;
        // The type before the value: reading it as text would change it.
        stored.invIDWhole = st.columnType(kFirstStored + sIDNo) == SQLITE_INTEGER;
        stored.invID = st.columnInt64(kFirstStored + sIDNo);
        stored.gameIDWhole = st.columnType(kFirstStored + sID) == SQLITE_INTEGER;
        stored.gameID = st.columnInt64(kFirstStored + sID);
        for (std::size_t i = 0; i < stored.reals.size(); ++i) {
            const int col = kFirstStored + sReals + static_cast<int>(i);
            stored.isReal[i] = st.columnType(col) == SQLITE_FLOAT;
            stored.reals[i] = st.columnDouble(col);
        }
        for (std::size_t i = 0; i < stored.texts.size(); ++i) {
            const int col = kFirstStored + sTrump + static_cast<int>(i);
            stored.isText[i] = st.columnType(col) == SQLITE_TEXT;
            stored.texts[i].assign(st.columnView(col));
        }
    }
};

// What the pass writes for one deal, and whether it must.
struct InviteWrite {
    std::int64_t id = 0;
    // points: PTs and TPF too (indexed: rewriting them moves their index
    // entries, so a row whose points stay keeps them).
    bool game = true, inv = true, points = true;
    int declarer = North;
    ContractCode reached = kPassCode;
    int tricks = -1, score = 0, a = 0, w = 0, b = 0, par = 0;
    const char* trump = "";
    double invitePoints = 0, totalPoints = 0;
};

// A number written as text is a plain decimal only when it is one: another
// text would be stored as text.
bool plainDecimal(std::string_view text) {
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == digits) return false;
    if (i == text.size()) return true;
    if (text[i] != '.' || ++i == text.size()) return false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i == text.size();
}

bool sameBits(double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); }

// What a Real column makes of a number written as a plain decimal, worked
// out by SQLite once per text: the values repeat. The column reads the text
// as CAST does, except that a whole number goes through an integer on its
// way, which leaves no negative zero.
class ColumnReals {
public:
    explicit ColumnReals(SqliteDb& db) : cast_(db, "SELECT CAST(?1 AS REAL)") {}

    // False for a text that is no plain decimal: a column keeps it a text.
    bool Of(const std::string& text, double& value) {
        if (!plainDecimal(text)) return false;
        const auto found = byText_.find(text);
        if (found != byText_.end()) {
            value = found->second;
            return true;
        }
        cast_.bind(1, text);
        cast_.step();
        value = cast_.columnDouble(0);
        cast_.reset();
        if (value == 0) value = 0.0;
        byText_.emplace(text, value);
        return true;
    }

    // The real a column makes of the value written with two decimals;
    // false when that text is no plain decimal.
    bool OfHundredths(double x, double& value) {
        const auto [at, added] = byValue_.try_emplace(std::bit_cast<std::uint64_t>(x), Known{});
        if (added) at->second.plain = Of(FormatFixed(x, 2), at->second.value);
        value = at->second.value;
        return at->second.plain;
    }

private:
    SqlStatement cast_;
    std::unordered_map<std::string, double> byText_;
    struct Known {
        bool plain = false;
        double value = 0;
    };
    std::unordered_map<std::uint64_t, Known> byValue_;
};

// The Game and InvTable updates of the invite pass, and the test whether a
// deal's stored cells already hold what they would write.
class InviteRowWriter {
public:
    // Without `writes`, it only tells whether rows hold what they would be
    // given (a connection that only reads).
    explicit InviteRowWriter(SqliteDb& db, bool writes = true) : reals_(db), realColumns_(realColumns(db)) {
        if (!writes) return;
        game_ = SqlStatement(db, "UPDATE Game SET Declarer=?1, Contract=?2, Result=?3, Score=?4 WHERE ID=?5");
        inv_ = SqlStatement(db,
                            "UPDATE InvTable SET AScore=?1,NTrump=?2,WScore=?3,BScore=?4, IMP=?5, IMPA=?6, IMPW=?7, "
                            "IMPB=?8,PTs=?9,TPF=?10 WHERE IDNo =?11");
        scores_ = SqlStatement(db,
                               "UPDATE InvTable SET AScore=?1,NTrump=?2,WScore=?3,BScore=?4, IMP=?5, IMPA=?6, "
                               "IMPW=?7, IMPB=?8 WHERE IDNo =?11");
    }

    void Write(const InviteWrite& w) {
        if (w.game) {
            bindGame(game_, w);
            game_.step();
            game_.reset();
        }
        if (w.inv) {
            SqlStatement& st = w.points ? inv_ : scores_;
            bindInv(st, w, 11, false);
            st.step();
            st.reset();
        }
    }

    // The same writes gathered, for a pass that writes its deals once
    // every deal is read.
    struct Staged {
        explicit Staged(SqliteDb& db)
            : game(db, "Game", "ID", AppState::kGameResultColumns),
              inv(db, "InvTable", "IDNo",
                  {"AScore", "NTrump", "WScore", "BScore", "IMP", "IMPA", "IMPW", "IMPB", "PTs", "TPF"}),
              scores(db, "InvTable", "IDNo", {"AScore", "NTrump", "WScore", "BScore", "IMP", "IMPA", "IMPW", "IMPB"}) {}
        void Apply() {
            game.Apply();
            inv.Apply();
            scores.Apply();
        }
        StagedUpdate game, inv, scores;
    };
    void Stage(const InviteWrite& w, Staged& staged) {
        if (w.game) {
            bindGame(staged.game.Row(), w, false);
            staged.game.Add(w.id);
        }
        if (w.inv) {
            StagedUpdate& to = w.points ? staged.inv : staged.scores;
            bindInv(to.Row(), w, 0, realColumns_);
            to.Add(w.id);
        }
    }

    // The same writes gathered by a connection that only reads (a lane),
    // for the pass to take into its Staged when the lane is done.
    struct Gathered {
        explicit Gathered(SqliteDb& db)
            : gameValues(db, "SELECT ?1, ?2, ?3, ?4"),
              invValues(db, "SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10"),
              scoreValues(db, "SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8") {}
        void TakeInto(Staged& staged) const {
            staged.game.Take(game);
            staged.inv.Take(inv);
            staged.scores.Take(scores);
        }
        SqlStatement gameValues, invValues, scoreValues;
        StagedRows game{4}, inv{10}, scores{8};
    };
    void Stage(const InviteWrite& w, Gathered& gathered) {
        const auto add = [&w](SqlStatement& values, StagedRows& rows) {
            values.step();
            rows.Add(w.id, values.handle());
            values.rearm();
        };
        if (w.game) {
            bindGame(gathered.gameValues, w, false);
            add(gathered.gameValues, gathered.game);
        }
        if (w.inv) {
            SqlStatement& values = w.points ? gathered.invValues : gathered.scoreValues;
            bindInv(values, w, 0, realColumns_);
            add(values, w.points ? gathered.inv : gathered.scores);
        }
    }

    // Whether the row's PTs and TPF already hold what the pass would write.
    bool PointsHold(const StoredCells& s, const InviteWrite& w) {
        if (!realColumns_ || !s.invIDWhole || s.invID != w.id) return false;
        invValues(w);
        for (std::size_t i = 0; i < points_.size(); ++i) {
            double stored = 0;
            if (!s.isReal[7 + i] || !reals_.Of(points_[i], stored) || !sameBits(s.reals[7 + i], stored)) return false;
        }
        return true;
    }

    bool GameHolds(const StoredCells& s, const InviteWrite& w) {
        if (!s.gameIDWhole || s.gameID != w.id) return false;
        gameTexts(w);
        for (std::size_t i = 0; i < 4; ++i)
            if (!s.isText[i + 1] || s.texts[i + 1] != text_[i]) return false;
        return true;
    }

    // A Real column holds what SQLite makes of the text written to it;
    // the whole numbers are exact, the two decimals SQLite reads itself. A
    // column of another type may keep the text: its cells are written.
    bool InvHolds(const StoredCells& s, const InviteWrite& w) {
        if (!realColumns_ || !s.invIDWhole || s.invID != w.id) return false;
        if (!s.isText[0] || s.texts[0] != w.trump) return false;
        invValues(w);
        for (std::size_t i = 0; i < ints_.size(); ++i)
            if (!s.isReal[i] || !sameBits(s.reals[i], static_cast<double>(ints_[i]))) return false;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            double stored = 0;
            if (!s.isReal[7 + i] || !reals_.Of(points_[i], stored) || !sameBits(s.reals[7 + i], stored)) return false;
        }
        return true;
    }

private:
    void bindGame(SqlStatement& st, const InviteWrite& w, bool key = true) {
        gameTexts(w);
        for (int i = 0; i < 4; ++i) st.bind(i + 1, text_[static_cast<std::size_t>(i)]);
        if (key) st.bind(5, w.id);
    }

    // AScore, NTrump, WScore, BScore, the four IMPs, then with the points
    // PTs and TPF; the deal's number at `key` (none for 0). The texts, or
    // the numbers they stand for where the columns make the same of both.
    void bindInv(SqlStatement& st, const InviteWrite& w, int key, bool numbers) {
        invValues(w);
        if (numbers) {
            // A Real column makes the same real of a number as of its text.
            st.bind(1, std::int64_t{ints_[0]}).bind(2, w.trump);
            st.bind(3, std::int64_t{ints_[1]}).bind(4, std::int64_t{ints_[2]});
            for (int i = 3; i < 7; ++i) st.bind(i + 2, std::int64_t{ints_[static_cast<std::size_t>(i)]});
            for (std::size_t i = 0; w.points && i < points_.size(); ++i) {
                double value = 0;
                const int index = 9 + static_cast<int>(i);
                if (reals_.Of(points_[i], value))
                    st.bindReal(index, value);
                else
                    st.bind(index, points_[i]);
            }
            if (key > 0) st.bind(key, w.id);
            return;
        }
        st.bind(1, std::to_string(ints_[0])).bind(2, w.trump);
        st.bind(3, std::to_string(ints_[1])).bind(4, std::to_string(ints_[2]));
        for (int i = 3; i < 7; ++i) st.bind(i + 2, std::to_string(ints_[static_cast<std::size_t>(i)]));
        if (w.points) st.bind(9, points_[0]).bind(10, points_[1]);
        if (key > 0) st.bind(key, w.id);
    }

    void gameTexts(const InviteWrite& w) {
        text_[0] = SeatLetter(w.declarer);
        text_[1] = GameContractText(w.reached, false);
        const BoxScore reached{w.score, w.tricks};
        text_[2] = GameResultText(reached);
        text_[3] = GameScoreText(reached, w.declarer == East || w.declarer == West);
    }

    void invValues(const InviteWrite& w) {
        ints_ = {w.a, w.w, w.b, PointsToIMPs(w.b - w.a), PointsToIMPs(w.a - w.par), PointsToIMPs(w.w - w.par),
                 PointsToIMPs(w.b - w.par)};
        points_ = {sqlReal(w.invitePoints), sqlReal(w.totalPoints)};
    }

    // Whether the score and point columns all take a value as a real (as
    // the program defines them): a number is then bound as one. A column of
    // another type may keep a text and a number apart, and gets the text.
    static bool realColumns(SqliteDb& db) {
        // A column the table lacks has no affinity: the texts are bound then.
        for (const char* name : {"AScore", "WScore", "BScore", "IMP", "IMPA", "IMPW", "IMPB", "PTs", "TPF"})
            if (AffinityOfColumn(db, "InvTable", name) != ColumnAffinity::Real) return false;
        return true;
    }

    SqlStatement game_, inv_, scores_;
    ColumnReals reals_;
    bool realColumns_ = false;
    std::array<std::string, 4> text_;
    std::array<int, 7> ints_{};
    std::array<std::string, 2> points_;
};

// The pass's choices as every deal uses them, on whichever lane it is read.
struct InviteRules {
    const InviteSettings& settings;
    ContractCode wCode;
    const HandConditions& northConditions;
    std::vector<int> trumps;  // of North's patterns
    const AdjustmentValues& adjustments;
    // writeAll: the tests' reference way, which writes every row.
    bool addFigures, fileDeals, writeAll;
    std::size_t last, blastRow;  // the rows "Down 2+" and B's own
};

// Works out one deal, its row read and its deal taken into `deal` and the
// hands North's belongs to: its figures are added to `sums`, what the pass
// decided is left in `result`, and what the pass writes for it is given.
InviteWrite WorkOnDeal(const InviteRules& rules, const InvitePassRow& row, std::int64_t id, const TFillRecord& deal,
                       std::string_view patternNumbers, THands& north, InviteRowWriter& writer,
                       std::vector<InviteRowSums>& sums, std::int64_t& leftOut, InviteDeal& result) {
    const InviteSettings& settings = rules.settings;
    const BoxContract& a = settings.contracts.a;
    const BoxContract& b = settings.contracts.b;
    const std::size_t last = rules.last;
    const std::size_t blastRow = rules.blastRow;
    // A deal without a table has no result to count.
    const bool add = rules.addFigures && row.hasTable;
    if (!row.hasTable) ++leftOut;
    result.id = row.id;
    result.wCode = rules.wCode;
    result.a = GetBoxScore(deal, a.code, a.declarer, false, settings.vul, settings.xif);
    result.w = GetBoxScore(deal, rules.wCode, b.declarer, false, settings.vul, settings.xif);
    result.b = GetBoxScore(deal, b.code, b.declarer, false, settings.vul, settings.xif);
    const int scoreA = result.a.score;
    if (add) addTo(sums[0], result.a, scoreA);

    CalcNorthPts(north, rules.trumps, rules.adjustments, patternNumbers, row.value);
    north.InviteLongSuit = row.longSuit;
    north.InviteShortSuit = row.shortSuit;
    north.KnRValue = row.kr;
    north.InviteAdjustment = InviteFraction(settings.kind, row.krPct);
    north.InvitePoints = RoundHalfAway(north.InvitePoints + north.InviteAdjustment, 2);

    // The reached contract is written as scored: doubled when the score is
    // the doubled one.
    bool reachesB = false;
    if (!settings.northHasContracts) {
        const bool accepts = settings.kind == gtLTC ? north.InvitePoints <= settings.acceptValue
                                                    : north.InvitePoints >= settings.acceptValue;
        reachesB = accepts;
        result.declarer = b.declarer;
        result.current = accepts ? result.b : result.w;
        result.reached = ScoredCode(accepts ? b.code : rules.wCode, result.current);
        if (add) {
            addTo(sums[1], result.current, scoreA);
            addTo(sums[accepts ? 3 : 2], result.current, scoreA);
        }
    } else {
        const HandConditions& northConditions = rules.northConditions;
        const PatternContractResult c = PatternContract(northConditions, north.MatchedIndex);
        reachesB = c.code == b.code;
        result.declarer = c.declarer;
        result.current = GetBoxScore(deal, c.code, c.declarer, false, settings.vul, settings.xif);
        result.reached = ScoredCode(c.code, result.current);
        if (add) {
            addTo(sums[1], result.current, scoreA);
            // The pattern's own row, among North's included patterns.
            std::size_t r = 2;
            bool found = north.MatchedIndex >= 0 &&
                         static_cast<std::size_t>(north.MatchedIndex) < northConditions.PatternStrings.size();
            for (int i = 0; found && i < north.MatchedIndex; ++i)
                if (isIncluded(northConditions.PatternStrings[static_cast<std::size_t>(i)])) ++r;
            if (found && r < blastRow) addTo(sums[r], result.current, scoreA);
        }
    }
    if (add) addTo(sums[blastRow], result.b, scoreA);
    if (add && reachesB && result.current.tricks >= 0 && ContractLevel(b.code) + 6 - result.current.tricks >= 2)
        addTo(sums[last], result.current, scoreA);

    InviteWrite w;
    w.id = id;
    w.declarer = result.declarer & 3;
    w.reached = result.reached;
    w.tricks = result.current.tricks;
    w.score = result.current.score;
    w.a = result.a.score;
    w.w = result.w.score;
    w.b = result.b.score;
    w.par = deal.ParScore;
    w.trump = trumpLetter(north.EvalTrump);
    w.invitePoints = north.InvitePoints;
    w.totalPoints = north.TotalPts;
    // The contracts a file's deals were played in stay as they are.
    w.game = !rules.fileDeals && (rules.writeAll || !writer.GameHolds(row.stored, w));
    w.inv = rules.writeAll || !writer.InvHolds(row.stored, w);
    w.points = rules.writeAll || !w.inv || !writer.PointsHold(row.stored, w);
    return w;
}


// One run of the pass's rows, the rows of a range of IDs, read on a
// connection of its own on a thread of its own, with a record and hands of
// its own: it gathers the figures of its deals and hands their writes over
// in batches, writing nothing itself.
class InviteLane {
public:
    InviteLane(SqliteDb& db, std::size_t firstRow, std::size_t endRow, bool playerTable, const SeatHands& hands,
               std::size_t sumRows, const KRRanks& ranks, const InviteRules& rules, int dealColumn)
        : ordinal_(firstRow), endRow_(endRow), record_(messages_), hands_(hands), reader_(record_, hands_),
          writer_(db, false), gathered_(db), ranks_(ranks), rules_(rules), dealColumn_(dealColumn) {
        record_.PlayerTable = playerTable;
        sums_.resize(sumRows);
    }

    // One row of the lane's run of the pass's statement, its writes
    // gathered.
    void Take(const SqlStatement& st) {
        row_.read(st, real_, &ranks_, ordinal_++);
        std::int64_t id = 0;
        if (!ParseDealID(row_.id, id) || !reader_.TakeRow(st, dealColumn_)) return;
        const InviteWrite w = WorkOnDeal(rules_, row_, id, record_, reader_.PatternNumbers(), hands_[North],
                                         writer_, sums_, leftOut_, result_);
        if (w.game || w.inv) writer_.Stage(w, gathered_);
    }
    // Every row of the run came: none was added or taken away meanwhile.
    bool ReadWhole() const { return ordinal_ == endRow_; }

    // The lane's writes, once it is done.
    const InviteRowWriter::Gathered& Writes() const { return gathered_; }
    const std::vector<InviteRowSums>& Sums() const { return sums_; }
    std::int64_t LeftOut() const { return leftOut_; }
    const std::vector<std::string>& Messages() const { return messages_.shown; }

private:
    std::size_t ordinal_, endRow_;
    PassLanes::Messages messages_;
    TFillRecord record_;
    SeatHands hands_;
    DealReader reader_;
    InviteRowWriter writer_;
    InviteRowWriter::Gathered gathered_;
    const KRRanks& ranks_;
    const InviteRules& rules_;
    int dealColumn_;
    RealReader real_;
    InvitePassRow row_;
    InviteDeal result_;
    std::vector<InviteRowSums> sums_;
    std::int64_t leftOut_ = 0;
};

// Reads the pass's rows, all but the last, on `lanes` lanes at once. Gives
// the lanes read on, the deals' figures added to the table's and their
// writes (each lane gathers its own) staged in `staged`; -1 when Esc stopped
// the reading; nothing when the rows are not to be read so (the pass then
// reads them in one, and nothing of the lanes' remains staged).
std::optional<int> ReadOnLanes(TBridgeINI& db, const std::string& select, const KRRanks& ranks,
                               const InviteRules& rules, int dealColumn, int lanes, WindowPass& pacer,
                               const SeatHands& hands, UserMessages& messages, InviteTable& table,
                               std::optional<InviteRowWriter::Staged>& staged) {
    const std::size_t rows = ranks.Count();
    if (lanes < 2 || rows < 3 || !ranks.WholeRising()) return std::nullopt;
    // A row that is no whole deal is worked on with what the deal before it
    // left in the hands: a lane begins only at a whole deal, and so must the
    // last deal, which the pass reads itself.
    const bool playerTable = db.CurrentDeal.PlayerTable;
    SqlStatement check(db.Connection(), select + " WHERE g.ID = ?1");
    PassLanes::Messages unsaid;
    TFillRecord record(unsaid);
    record.PlayerTable = playerTable;
    SeatHands scratch = hands;
    DealReader reader(record, scratch);
    const auto wholeAt = [&](std::size_t row) {
        check.bind(1, ranks.IDAt(row));
        std::int64_t id = 0;
        const bool whole = check.step() && ParseDealID(check.columnView(0), id) &&
                           reader.TakeRow(check, dealColumn) && record.DealValid;
        check.reset();
        return whole;
    };
    if (!wholeAt(0) || !wholeAt(rows - 1)) return std::nullopt;
    const std::size_t laneRows = rows - 1;
    std::vector<std::size_t> starts{0};
    for (int k = 1; k < lanes; ++k) {
        std::size_t start = laneRows * static_cast<std::size_t>(k) / static_cast<std::size_t>(lanes);
        // A few rows on, or the lane before takes these rows too.
        const std::size_t give = std::min(laneRows, start + 64);
        while (start < give && (start <= starts.back() || !wholeAt(start))) ++start;
        if (start < give) starts.push_back(start);
    }
    if (starts.size() < 2) return std::nullopt;

    // Runs of IDs: the rows rise with their whole-number IDs.
    PassLanes::Opened opened{{}, PassLanes::Connect(db.Connection(), starts.size())};
    if (opened.connections.empty()) return std::nullopt;
    for (std::size_t start : starts) opened.runs.firsts.push_back(ranks.IDAt(start));
    opened.runs.last = ranks.IDAt(laneRows);
    std::vector<std::unique_ptr<InviteLane>> lane;
    for (std::size_t i = 0; i < starts.size(); ++i)
        lane.push_back(std::make_unique<InviteLane>(*opened.connections[i], starts[i],
                                                    i + 1 < starts.size() ? starts[i + 1] : laneRows, playerTable,
                                                    hands, table.sums.size(), ranks, rules, dealColumn));
    const WindowPass::End end =
        PassLanes::Read(pacer, opened, select, lane, [](std::size_t, SqliteDb&) {
            return [](const SqlStatement& st, TFillRecord&, std::unique_ptr<InviteLane>& part) {
                part->Take(st);
                return true;
            };
        });
    if (end == WindowPass::End::Stopped) return -1;
    if (end == WindowPass::End::Failed) return std::nullopt;
    // InvTable changed under the pass: it is read in one.
    for (const auto& l : lane)
        if (!l->ReadWhole()) return std::nullopt;
    // The lanes' writes in the order of their deals.
    if (!staged) staged.emplace(db.Connection());
    for (const auto& l : lane) {
        l->Writes().TakeInto(*staged);
        for (const std::string& text : l->Messages()) messages.show(text);
        for (std::size_t r = 0; r < table.sums.size(); ++r) {
            InviteRowSums& to = table.sums[r];
            const InviteRowSums& from = l->Sums()[r];
            to.deals += from.deals;
            to.made += from.made;
            to.tricks += from.tricks;
            to.scores += from.scores;
            to.imps += from.imps;
        }
        table.leftOut += l->LeftOut();
    }
    return static_cast<int>(lane.size());
}

}  // namespace

bool IsInvField(std::string_view name) {
    for (const char* field : kInvFieldNames)
        if (EqualsNoCase(name, field)) return true;
    return false;
}

std::string AcceptCaption(int kind, const InviteTexts& texts) {
    switch (kind) {
        case gtShortSuit:
        case gtLongSuit: return texts.adjtp;
        case gtCoverCards: return texts.covercards;
        case gtLTC: return texts.ltc;
        default: return texts.totpts;
    }
}

std::string NorthValueCaption(int kind, const InviteTexts& texts) {
    switch (kind) {
        case gtShortSuit:
        case gtLongSuit: return texts.northadjtp;
        case gtCoverCards: return texts.northcovercards;
        case gtLTC: return texts.northltc;
        default: return texts.northtotpts;
    }
}

std::string GetInvFld(int kind, int trySuit) {
    const std::string suit = kStrainLetters[static_cast<std::size_t>(trySuit >= club && trySuit <= spade ? trySuit : 0)];
    switch (kind) {
        case gtStrength: return "TPN";
        // A short-suit try asks about wasted honours in the suit, a long-suit
        // try about help in it.
        case gtShortSuit: return "SS" + suit;
        case gtLongSuit: return "LS" + suit;
        case gtCoverCards: return "CC";
        default: return "LTC";
    }
}

ContractCode GetWimpBid(ContractCode a, ContractCode b) {
    const ContractCode w = MakeContractCode(ContractLevel(b) - 1, ContractStrain(b), 0);
    return a >= kUnreadableCode ? w + 36 : w;
}

double RoundHalfAway(double x, int decimals) {
    const double p = std::pow(10.0, decimals);
    const double q = x * p;
    return std::trunc(q >= 0 ? q + 0.50001 : q - 0.50001) / p;
}

InvRow InvRowValues(const THands& north, double northTotal, double southTotal) {
    InvRow row;
    row.trump = trumpLetter(north.EvalTrump);
    auto& v = row.values;
    auto at = [&v](TInvFlds f) -> double& { return v[static_cast<std::size_t>(f - dbTPN)]; };
    at(dbTPN) = northTotal;
    for (int s = club; s <= spade; ++s) {
        const TSuitData& suit = north.Suits[static_cast<std::size_t>(s)];
        int length = 0;
        if (suit.Length >= 5) {
            length = 1;
        } else if (suit.Length <= 3) {
            const double losers = north.SuitLosers(s);
            length = losers <= 1.5 ? 1 : losers <= 2.5 ? 0 : -1;
        }
        at(static_cast<TInvFlds>(dbLSC + s)) = northTotal + length;
        at(static_cast<TInvFlds>(dbSSC + s)) = northTotal + 1 - suit.HonoursAboveTen() + (suit.HasRank(Ace) ? 1 : 0);
    }
    at(dbCC) = north.TopHonourCount;
    at(dbLTC) = north.LTC;
    at(dbTPS) = southTotal;
    at(dbKR) = north.KnRValue;
    for (double& x : v) x = RoundHalfAway(x, 2);
    return row;
}

std::string RangeText(const std::string& pattern, const std::string& caption, double first, double second,
                      int decimals) {
    std::string text;
    int numbers = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "%s") == 0) {
            text += caption;
            ++i;
        } else if (pattern.compare(i, 2, "%.") == 0 && i + 3 < pattern.size() && pattern[i + 3] == 'n') {
            text += FormatNumber(numbers++ == 0 ? first : second, decimals);
            i += 3;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string NorthRangeText(const NorthRange& range, const std::string& caption, const InviteTexts& texts) {
    return RangeText(range.wholeNumbers ? texts.northrange0 : texts.northrange1, caption, range.first, range.second,
                     range.decimals);
}

TPValue TPValueText(int kind, PointRange range, const std::string& caption, const InviteTexts& texts) {
    TPValue value;
    if (kind == gtCoverCards)
        value.range = {true, range.min, range.max, 0};
    else if (kind == gtLTC)
        value.range = {true, range.max, range.min, 0};
    else
        value.range = {false, range.min, range.max, 1};
    value.rangeText = NorthRangeText(value.range, caption, texts);
    if (kind == gtLTC) {
        auto n = static_cast<long long>(RoundHalfAway((range.max - range.min) * 2, 0));
        if (n % 2 != 0) ++n;
        value.acceptValue = range.min + static_cast<double>(n) * 0.25;
    } else {
        value.acceptValue = std::trunc((range.max + range.min) * 0.5);
    }
    value.acceptText = FormatFixed(value.acceptValue, 1);
    return value;
}

double InviteFraction(int kind, double krPercentRank) {
    double f = krPercentRank;
    if (kind == gtLTC) {
        f = -std::min(f * 0.5, 0.49);
    } else {
        f = std::min(f, 0.99);
    }
    return RoundHalfAway(f, 2);
}

InviteTable SetupInviteGrid(const InviteSettings& settings, const HandConditions& north, const InviteTexts& texts) {
    InviteTable table;
    const BoxContract& b = settings.contracts.b;
    auto seatLetter = [&texts](int seat) { return texts.seatLetters[static_cast<std::size_t>(seat & 3)]; };
    const std::string letter = seatLetter(b.declarer);
    const std::string bText = BidBoxText(b.code, true);
    table.impsTitle = texts.impsvs + " " + settings.aText;
    table.titles = {settings.aText, texts.invite};
    if (!settings.northHasContracts) {
        const ContractCode w = GetWimpBid(settings.contracts.a.code, b.code);
        table.titles.push_back("     " + BidBoxText(w, true) + " " + letter);
        table.titles.push_back("     " + bText + " " + letter);
    } else {
        const std::string defaultTP(DefaultPatternField(pf::TotalPoints));
        for (std::size_t i = 0; i < north.PatternStrings.size(); ++i) {
            const std::string& s = north.PatternStrings[i];
            if (!isIncluded(s)) continue;
            PatternFields f{};
            int count = 0;
            SplitPatternString(s, f, count);
            const PatternContractResult c = PatternContract(north, static_cast<int>(i));
            const std::string range = f[pf::TotalPoints] != defaultTP ? "{" + std::string(f[pf::TotalPoints]) + "}"
                                                                      : std::string(f[pf::HCP]);
            table.titles.push_back("     " + BidBoxText(c.code, true) + " " + seatLetter(c.declarer) + " " + range);
        }
    }
    table.titles.push_back(texts.blast + " " + bText + " " + letter);
    table.titles.push_back(BidBoxText(UndoubledCode(b.code), true) + " " + texts.down2);
    table.sums.assign(table.titles.size(), {});
    table.cells.assign(table.titles.size(), {});
    return table;
}

void FillInviteCells(InviteTable& table) {
    for (std::size_t r = 0; r < table.sums.size(); ++r) {
        const InviteRowSums& s = table.sums[r];
        const double d = static_cast<double>(s.deals >= 2 ? s.deals : 1);
        table.cells[r] = {std::to_string(s.deals), FixedWidth(static_cast<double>(s.made) * 100.0 / d, 6, 2) + "%",
                          FormatFixed(static_cast<double>(s.tricks) / d, 1),
                          std::to_string(std::llround(static_cast<double>(s.scores) / d)),
                          FormatFixed(static_cast<double>(s.imps) / d, 2)};
    }
}

InviteAnalysis::InviteAnalysis(AppState& state, RunWindow& window) : state_(state), window_(window) {}


bool InviteAnalysis::reportError(const SqlError& e) {
    const std::string file = state_.BridgeINI ? state_.BridgeINI->Path : std::string();
    return ShowDatabaseError(state_.Messages, file, e);
}

bool InviteAnalysis::InvTableExists() {
    return state_.BridgeINI && state_.BridgeINI->IsOpen() && state_.BridgeINI->TableExists("InvTable");
}

bool InviteAnalysis::BuildInvTable() {
    if (!state_.BridgeINI || !state_.BridgeINI->IsOpen()) return false;
    TBridgeINI& db = *state_.BridgeINI;
    window_.setBusy(true);
    window_.showLabel(RunLabel::Action, Texts.calc_tp, kBlack);
    struct Done {
        RunWindow& w;
        ~Done() {
            w.hideProgress();
            w.hideLabel(RunLabel::Action);
            w.setBusy(false);
        }
    } done{window_};
    // The window answers from the first statement on: dropping the table of
    // a large database takes a while of its own.
    WindowPass pacer(&window_, state_.Run, PumpInterval);
    pacer.Watch(db.Connection());

    std::int64_t dealCount = 0;
    try {
        dealCount = db.TableRowCount("Game");
    } catch (const SqlError& e) {
        return reportError(e);
    }
    window_.showProgress(static_cast<int>(std::min<std::int64_t>(dealCount, INT32_MAX)));
    if (!db.Commit()) return false;
    TFillRecord& deal = db.CurrentDeal;
    try {
        SqlTransaction transaction(db.Connection());
        db.Connection().exec("DROP TABLE IF EXISTS InvTable");
        std::string create = "CREATE TABLE InvTable (IDNo int NOT NULL,NTrump Text";
        for (std::size_t i = 1; i < kInvFieldNames.size(); ++i) create += std::string(", ") + kInvFieldNames[i] + " Real";
        create += ", PRIMARY KEY (IDNo))";
        db.Connection().exec(create);
        std::string insert = "INSERT OR REPLACE INTO InvTable VALUES(?1";
        for (std::size_t i = 2; i <= kInvFieldNames.size() + 1; ++i) insert += ",?" + std::to_string(i);
        insert += ")";
        SqlStatement st(db.Connection(), insert);
        ColumnReals reals(db.Connection());
        const std::unique_ptr<DealReader> deals = state_.DealsReader();
        DealReader& reader = *deals;
        bool evaluated = false;  // North and South as the pass evaluated them for the last deal
        while (reader.Next()) {
            pacer.step(reader.Count());
            evaluated = false;
            // A row without a whole deal has no hands to evaluate.
            if (!deal.DealValid) continue;
            evaluated = true;
            CalcAllNorthPts(state_, reader.PatternNumbers(), std::nullopt);
            const double south = southTotal(state_, reader.PatternNumbers());
            const THands& north = state_.Hands[North];
            const InvRow row = InvRowValues(north, north.TotalPts, south);
            // The reals the table's columns make of the values' texts.
            st.bind(1, reader.ID()).bind(2, row.trump);
            for (std::size_t i = 0; i < row.values.size(); ++i) {
                const int index = static_cast<int>(i) + 3;
                double real = 0;
                if (reals.OfHundredths(row.values[i], real))
                    st.bindReal(index, real);
                else
                    st.bind(index, FormatFixed(row.values[i], 2));
            }
            st.step();
            st.rearm();
        }
        reader.Finish(evaluated ? (1u << North) | (1u << South) : 0u);
        // Made over the rows in one sort each, not grown row by row.
        for (const PointIndex& index : kPointIndexes) db.Connection().exec(index.create);
        if (!pacer.Commit(db)) return false;
    } catch (const SqlError& e) {
        return reportError(e);
    }
    return true;
}

bool InviteAnalysis::GetPtRange(std::string_view column, PointRange& range) {
    range = PointRange{};
    if (!IsInvField(column) || !InvTableExists()) return false;
    std::string name;
    for (const char* field : kInvFieldNames)
        if (EqualsNoCase(column, field)) name = field;
    // Nothing indexes the column: the window answers while every row is
    // read. An Esc then stops the command after it, not the reading.
    WindowPass pacer(&window_, state_.Run, PumpInterval);
    pacer.LeaveProgress();
    pacer.Watch(state_.BridgeINI->Connection(), false);
    try {
        SqlStatement st(state_.BridgeINI->Connection(),
                        "SELECT MIN(" + name + "),MAX(" + name + ") FROM InvTable");
        if (st.step() && st.columnType(0) != SQLITE_NULL) range = {columnReal(st, 0), columnReal(st, 1)};
    } catch (const SqlError& e) {
        return reportError(e);
    }
    return true;
}

bool InviteAnalysis::TPValueFor(int kind, int trySuit, const std::string& caption, TPValue& value) {
    if (!InvTableExists()) return false;
    PointRange range;
    if (!GetPtRange(GetInvFld(kind, trySuit), range)) return false;
    value = TPValueText(kind, range, caption, Texts);
    return true;
}

InviteTable InviteAnalysis::ShowInvite(const InviteSettings& settings) {
    InviteTable table = SetupInviteGrid(settings, state_.Conditions[North], Texts);
    if (settings.dealCount <= 0 || !InvTableExists()) return table;
    TBridgeINI& db = *state_.BridgeINI;
    RunState& run = state_.Run;
    window_.showProgress(static_cast<int>(std::min<std::int64_t>(settings.dealCount, INT32_MAX)));
    window_.showLabel(RunLabel::Action, Texts.calc, kBlack);

    const std::string field = GetInvFld(settings.kind, settings.trySuit);
    const std::string suit =
        kStrainLetters[static_cast<std::size_t>(settings.trySuit >= club && settings.trySuit <= spade ? settings.trySuit : 0)];
    // The pass leaves a row alone that already holds what it would write
    // (the same choices again, a deal whose reached contract stayed), and
    // writes the others once every deal is read, so that no write moves the
    // reading under it. A CSV row reads the InvTable row the pass has just
    // written: with rows to build, each deal is written as it is done. The
    // tests' reference writes every row as it goes.
    const bool reference = state_.Reference != nullptr;
    const bool writeAfter = !reference && !StoreCSV;
    std::vector<InviteWrite> pending;

    const ContractCode wCode = GetWimpBid(settings.contracts.a.code, settings.contracts.b.code);
    const std::size_t last = table.sums.size() - 1;  // "Down 2+"
    const InviteRules rules{settings,
                            wCode,
                            state_.Conditions[North],
                            PatternTrumps(state_.Conditions[North]),
                            state_.Opts.Adjustments,
                            !settings.resultsStale,
                            run.FileDeals,
                            reference,
                            last,
                            last - 1};
    TFillRecord& deal = db.CurrentDeal;
    THands& north = state_.Hands[North];
    LanesRun = 1;
    WindowPass pacer(&window_, state_.Run, PumpInterval);
    pacer.Watch(db.Connection());
    if (!db.Commit()) return table;
    try {
        SqlTransaction transaction(db.Connection());
        // Deals without a table rank among themselves: they take no part in
        // the ranks of the others. The cells the pass writes come along.
        KRRanks ranks;
        const bool ranked =
            !reference && ranks.Rank(db.Connection(), field, state_.Lanes, settings.dealCount, pacer);
        if (run.EscPressed) {
            table.stopped = true;
            return table;
        }
        const std::string rank = ranked ? std::string("0") : "PERCENT_RANK() OVER (PARTITION BY " + field + ", " +
                                                                 kHasDDTableSQL + " ORDER BY KR)";
        // Ranked, the deal's own columns come with its row: one reading of
        // the deals instead of a second one beside it.
        const bool joined = ranked;
        const int dealColumn = kFirstStored + sGame + 4;
        const std::string select = "SELECT Cast(IDNo as Blob), " + field + ", LS" + suit + ", SS" + suit + ", KR, " +
                                   rank + " KRPct, " + kHasDDTableSQL + ", " + kStoredInviteColumns +
                                   (joined ? ", " + DealReader::ReadColumns("g", deal.PlayerTable)
                                           : std::string()) +
                                   " FROM InvTable INNER JOIN Game g ON g.ID = IDNo";
        int position = 0;
        // Read on lanes, every deal but the last is done when the pass's own
        // reading begins: it reads the last one, as it is left in the
        // window. Nothing is read on lanes when the pass is stopped first.
        std::size_t firstOrdinal = 0;
        InviteRowWriter writer(db.Connection());
        std::optional<InviteRowWriter::Staged> staged;
        if (joined && writeAfter && !run.EscPressed) {
            const std::optional<int> lanes =
                settings.dealCount >= state_.Lanes.from
                    ? ReadOnLanes(db, select, ranks, rules, dealColumn, state_.Lanes.count, pacer,
                                  state_.Hands, state_.Messages, table, staged)
                    : std::nullopt;
            if (lanes) {
                if (*lanes < 0) {
                    table.stopped = true;
                    return table;
                }
                LanesRun = *lanes;
                firstOrdinal = ranks.Count() - 1;
                position = static_cast<int>(firstOrdinal);
            }
        }
        SqlStatement st(db.Connection(),
                        select + (firstOrdinal > 0 ? " WHERE g.ID >= ?1" : "") + " ORDER BY g.ID");
        if (firstOrdinal > 0) st.bind(1, ranks.IDAt(firstOrdinal));
        RealReader real;
        std::size_t ordinal = firstOrdinal;
        auto readRow = [&](InvitePassRow& into) { into.read(st, real, ranked ? &ranks : nullptr, ordinal++); };
        const std::unique_ptr<DealReader> deals = state_.DealsReader();
        DealReader& reader = *deals;
        InvitePassRow row, following;
        // Read apart from the deals, the rows stay one ahead so that the
        // last deal is known before it is worked on; joined, the ranks have
        // counted the rows.
        bool haveFollowing = false, lastRow = false;
        if (!joined) {
            haveFollowing = st.step();
            if (haveFollowing) readRow(following);
        }
        const auto nextRow = [&]() -> bool {
            if (joined) {
                if (!st.step()) return false;
                readRow(row);
                lastRow = ordinal == ranks.Count();
                return true;
            }
            if (!haveFollowing) return false;
            std::swap(row, following);
            haveFollowing = st.step();
            if (haveFollowing) readRow(following);
            lastRow = !haveFollowing;
            return true;
        };
        InviteDeal result;
        while (nextRow()) {
            pacer.step(position);
            if (run.EscPressed) {
                table.stopped = true;
                return table;
            }
            std::int64_t id = 0;
            if (!ParseDealID(row.id, id)) continue;
            if (joined ? !reader.TakeRow(st, dealColumn) : !reader.SeekTo(id)) continue;
            if (lastRow) reader.LoadWhole();
            const InviteWrite w = WorkOnDeal(rules, row, id, deal, reader.PatternNumbers(), north, writer, table.sums,
                                             table.leftOut, result);
            if (writeAfter) {
                if (w.game || w.inv) pending.push_back(w);
            } else {
                writer.Write(w);
            }
            if (StoreCSV) StoreCSV(result, reader.PatternNumbers());
            ++position;
        }
        if (!pending.empty() && !staged) staged.emplace(db.Connection());
        for (const InviteWrite& w : pending) {
            pacer.step(position);
            if (run.EscPressed) {
                table.stopped = true;
                return table;
            }
            writer.Stage(w, *staged);
        }
        // Compare Bids, following at once, writes these Game rows with its own.
        std::unique_ptr<StagedRows> owedGame;
        if (staged && run.CompareFollowsInvite)
            owedGame = std::make_unique<StagedRows>(staged->game.Release());
        if (staged) {
            const bool mostPointsMove = joined && staged->inv.Count() * 4 > static_cast<std::int64_t>(ranks.Count());
            const std::vector<const PointIndex*> dropped =
                mostPointsMove ? dropPointIndexes(db.Connection()) : std::vector<const PointIndex*>{};
            staged->Apply();
            for (const PointIndex* index : dropped) db.Connection().exec(index->create);
        }
        if (!pacer.Commit(db)) return table;
        if (owedGame) {
            if (state_.OwedGameRows)
                state_.OwedGameRows->Append(*owedGame);
            else
                state_.OwedGameRows = std::move(owedGame);
        }
    } catch (const SqlError& e) {
        // A statement the stop cut short stops the pass as Esc between
        // two deals does; its transaction is rolled back.
        table.stopped = IsInterrupt(e);
        reportError(e);
        return table;
    }
    run.GameColumnsHoldInvite = true;
    // The window answers while the rows and the stamp are committed: an Esc
    // that comes meanwhile stops the pass as one between two deals does.
    // What is committed stays, but the figures are not taken as current.
    const auto stoppedLate = [&] {
        if (!run.EscPressed) return false;
        run.AnalysedStamp.clear();
        table.stopped = true;
        return true;
    };
    if (stoppedLate()) return table;
    table.stamp = LocalTimeText(state_.Clock(), "%Y %m %d %H:%M");
    run.AnalysedStamp = table.stamp;
    if (!db.StoreDataValue("0", "Created", table.stamp) || !pacer.Commit(db)) return table;
    if (stoppedLate()) return table;
    if (!settings.resultsStale) FillInviteCells(table);
    table.filled = true;
    return table;
}

}  // namespace vm
