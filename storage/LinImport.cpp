/*
 * Reads the lines of a LIN file, whose two-letter tags and values are cut apart by '|', into deals
 * stored through TBridgeINI, each board under the next deal ID after the database's last one.
 * ImportLinLines makes a fresh LinImporter for each file; run cuts the text into tag and value and
 * handleTag hands each to its reader. A "qx" header opens a board and writes the one before
 * through writeLinBoard, which works out contract, tricks and scores from the calls, results and
 * play gathered since. Every value passes through store, which converts it to UTF-8, holds values
 * that come before the first deal ID, and writes the pending Game row once the ID moves on.
 */
#include "storage/LinImport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/ContractCodes.h"
#include "engine/Scoring.h"
#include "engine/TextUtils.h"
#include "storage/BridgeINIunit.h"
#include "storage/CommaText.h"
#include "storage/ParResults.h"

namespace vm {

namespace {

using Holdings = std::array<std::array<Holding, 4>, 4>;
// Thirteen bits, one per rank: masking with it makes a full suit count 13 and leaves every other
// bit out of cardCount and of the fourth hand built in readMD.
constexpr Holding kAllRanks = 0x7FFCu;  // bits 2..14

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool isBlank(std::string_view s) { return TrimBlanks(s).empty(); }

// Numbers beyond a million either way count as unreadable, so the narrowing to int keeps every
// value that passes; e.g. "9" gives 9, "x" gives none.
std::optional<int> intOf(std::string_view s) {
    const auto v = ParseInteger(s);
    if (!v || *v < -1000000 || *v > 1000000) return std::nullopt;
    return static_cast<int>(*v);
}

// Counts only the rank bits of kAllRanks, with the compiler's popcount builtin.
int cardCount(Holding h) { return __builtin_popcount(h & kAllRanks); }

// Holds everything one LIN file builds up: the deal ID reached, the current board's calls, notes,
// play and hands, and file-wide lists such as each table's players, the results and the scores.
// The readers fill this state as tags arrive, and writeLinBoard turns it into stored values.
class LinImporter {
public:
    LinImporter(TBridgeINI& db, TFillRecord& rec, const std::string& date, const std::string& fileName)
        : db_(db), rec_(rec), msg_(db.Messages()), fileName_(fileName), date_(date) {}

    bool run(std::vector<std::string>& lines);

private:
    bool handleTag(const std::string& tag, const std::string& value);
    // Messages show the file's text decoded as what is kept.
    void say(const std::string& text) { msg_.show(ToValidUTF8(text)); }
    // Every tag goes out through here, so the '?' for empty values, the UTF-8 conversion and the
    // writing of rows in ID order hold for all of them.
    bool store(std::string_view tag, std::string_view given) {
        // What a board leaves empty is not known.
        std::string_view value = given.empty() ? std::string_view("?") : given;
        // The file is read as bytes; what is kept is UTF-8, each sequence
        // that is not taken as Windows-1252 (files of either encoding may
        // be put one after the other), and the deal is named for it.
        std::string tagText, valueText;
        // If either text is not UTF-8 both are converted, and the views are pointed at the local
        // copies, which live until the function returns.
        const bool converted = !IsValidUTF8(tag) || !IsValidUTF8(value);
        if (converted) {
            tag = tagText = ToValidUTF8(tag);
            value = valueText = ToValidUTF8(value);
        }
        // Before the first deal has its ID, values wait for it: row 0 is no deal.
        if (id_ == baseID_) {
            early_.emplace_back(tag, value);
            earlyConverted_ = earlyConverted_ || converted;
            return true;
        }
        const std::string id = std::to_string(id_);
        // A deal is listed once, however many of its values were converted, since the list's last
        // entry is checked first.
        if (converted && (convertedDeals_.empty() || convertedDeals_.back() != id)) convertedDeals_.push_back(id);
        // The row is written only when the ID changes, so the values of one deal may arrive in any
        // order without writing its row early.
        if (db_.RowPending && !db_.PendingID.empty() && db_.PendingID != id) {
            // The deal before is written before the next one starts from
            // nothing: what a board does not give is unknown on every board.
            if (!db_.WriteGameRow(db_.PendingID, rec_, true)) return false;
            markUnknown();
        }
        return db_.StoreTag(id, tag, rec_, value);
    }
    void markUnknown() {
        for (int k = tpEvent; k <= tpDDLead; ++k) rec_.GameRecord[static_cast<std::size_t>(k)] = "?";
    }
    // Stores the held values under the deal ID now reached and empties the list, so a second call
    // stores nothing; the ID is listed as converted if any held value was.
    bool storeEarly() {
        for (const auto& [tag, value] : early_)
            if (!db_.StoreTag(std::to_string(id_), tag, rec_, value)) return false;
        early_.clear();
        const std::string id = std::to_string(id_);
        if (earlyConverted_ && (convertedDeals_.empty() || convertedDeals_.back() != id)) convertedDeals_.push_back(id);
        earlyConverted_ = false;
        return true;
    }
    // Always false, so a reader can end the import with return broken(...).
    bool broken(const std::string& what) {
        say("The LIN file " + fileName_ + " cannot be read: " + what);
        return false;
    }

    void readVG(const std::string& value);
    void readPN(const std::string& value);
    void readPW(const std::string& value);
    void buildSideList();
    void readMP(const std::string& value);
    void normaliseMatchpoints();
    bool writeLinHeader(std::string value);
    bool readMD(const std::string& value);
    bool readHandsByCommas(std::string_view value);
    bool readHandsBySuitLetters(std::string_view value);
    // What is wrong with the deal read; empty when it is a whole deal.
    std::string dealProblem() const;
    void reportProblems();
    bool readSV(const std::string& value);
    bool readAH(const std::string& value);
    void readMB(const std::string& value);
    void parseCallRun(const std::string& value);
    void readAN(const std::string& value);
    bool closeBoard();
    bool writeLinBoard();
    bool determineContract();
    void contractFromCalls();
    bool contractFromResults();
    // The board's 1-based place among this file's boards, as the offset from the base ID; it
    // indexes the list from an "rs" tag.
    int resultsPosition() const { return static_cast<int>(id_ - baseID_); }
    int tricksFromResults() const;
    int arrangePlay(int claim);
    bool writeTableScore(const std::string& text, bool userNS);

    TBridgeINI& db_;
    TFillRecord& rec_;
    UserMessages& msg_;
    std::string fileName_;

    // One import's state, fresh for every file.
    std::int64_t id_ = 0, baseID_ = 0, idStep_ = 1;
    int boardNumber_ = 1, headersRead_ = 0;
    bool boardPending_ = false;
    bool claim_ = false;
    int claimedTricks_ = -1;
    // Set by a "cr" tag; from then on headers no longer move the ID, and readMD moves it for
    // comma-form deals instead.
    bool cr_ = false;
    // True from a "qx" header until the first played card ("pc"); it sends each "nt" note to the
    // auction's or to the play's notes.
    bool auctionPhase_ = false;
    int dealer_ = North, declarer_ = North;
    Holdings holdings_{};
    // Players of each table, [0] the open room and [1] the closed room, indexed by seat.
    std::array<std::array<std::string, 4>, 2> players_{};
    std::string event_, round_, scoringLetter_, scoringText_, teamNS_, teamEW_, room_;
    int carryNS_ = 0, carryEW_ = 0;
    std::string date_;
    int tableGroups_ = 0;
    // The score, vulnerability and cards of the board written last, to pair the open and closed
    // tables of one deal.
    struct PreviousTable {
        int vul;
        int score;
        Holdings holdings;
    };
    std::optional<PreviousTable> previous_;
    std::vector<std::string> calls_, alerts_, auctionNotes_, playNotes_, results_, scores_, sides_, pw_;
    PlayState play_;
    int playTricks_ = -1;
    // The user's own player name; nothing sets it yet.
    std::string userName_;
    // Whether the current deal already holds a deal from "md", and the board
    // number an "ah" gave it.
    bool dealRead_ = false;
    bool anyDeal_ = false;
    std::string ahBoard_;
    std::vector<std::pair<std::string, std::string>> early_;
    bool earlyConverted_ = false;
    // Deals that held bytes that are not UTF-8, in the order found.
    std::vector<std::string> convertedDeals_;
    // Whether the current board's deal was refused, and what was wrong
    // with each refused deal.
    bool dealBad_ = false;
    std::vector<std::string> problems_;
};

bool LinImporter::run(std::vector<std::string>& lines) {
    // An empty file, or one of blank lines and bare carriage returns, is accepted without touching
    // the database.
    bool blank = true;
    for (const std::string& l : lines)
        if (!isBlank(l) && l != "\r") blank = false;
    if (blank) return true;

    std::string last;
    // The base ID is read before anything is stored, so a failed read ends the import with nothing
    // written.
    if (!db_.LastDealID(last)) return false;
    ParseDealID(last, baseID_);
    id_ = baseID_;
    rec_.PlayItems.clear();
    // The record may still hold an earlier deal's columns; for this file they start as unknown.
    markUnknown();

    // The text not yet cut into pieces is the buffer from `used` on: each
    // piece moves `used` on, and the buffer drops what is used once a line,
    // so a long line costs its length, not its length times its pieces.
    std::string buffer, tag;
    std::size_t used = 0;
    bool expectTag = true;
    // Pieces alternate tag, value, tag, value; expectTag says which the next bar-ended piece is,
    // across line ends.
    for (std::string line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line beginning with "%" where a tag would begin is a comment,
        // as converters write them above the boards.
        if (expectTag && isBlank(std::string_view(buffer).substr(used)) && line.starts_with("%")) continue;
        buffer.erase(0, used);
        used = 0;
        buffer += line;
        while (used < buffer.size()) {
            const std::size_t bar = buffer.find('|', used);
            if (bar == std::string::npos) {
                // Outside a note, text without a closing bar waits in the buffer to be joined with
                // the next line.
                if (tag != "nt") break;
                // A note running over several lines arrives line by line.
                const std::string rest = buffer.substr(used);
                used = buffer.size();
                // E.g. "nt|first part" on one line and "second|md|..." on the next give the notes
                // "first part" and "second", each handled as a value of its own.
                if (!handleTag(tag, rest)) return false;
                break;
            }
            std::string piece = buffer.substr(used, bar - used);
            used = bar + 1;
            if (expectTag) {
                const std::string t(TrimBlanks(piece));
                // A tag is exactly two letters after trimming; e.g. "MD" passes and is lower-cased
                // to "md", while a value read as a tag because a bar is missing stops the import.
                const bool letters = t.size() == 2 && std::isalpha(static_cast<unsigned char>(t[0])) &&
                                     std::isalpha(static_cast<unsigned char>(t[1]));
                if (!letters)
                    return broken("\"" + piece.substr(0, 60) +
                                  "\" stands where a two-letter tag belongs (a \"|\" is missing or extra).");
                tag = lower(t);
                expectTag = false;
            } else {
                expectTag = true;
                if (!handleTag(tag, piece)) return false;
            }
        }
    }
    // Text after the last bar must be blank; anything else is a tag or value left open.
    buffer.erase(0, used);
    if (!isBlank(buffer)) return broken("the text ends inside a tag or value: \"" + buffer.substr(0, 60) + "\"");
    if (!anyDeal_) return broken("it holds no deal.");
    // The last board has no later header to write it, so it is closed here and its row written
    // under the final ID.
    if (!closeBoard()) return false;
    if (!db_.WriteGameRow(std::to_string(id_), rec_, true)) return false;
    reportProblems();
    if (!convertedDeals_.empty())
        say("The LIN file " + fileName_ + " was read; bytes that are not UTF-8 were read as Windows-1252 characters in " +
            (convertedDeals_.size() == 1 ? "deal " : "deals ") + DealListText(convertedDeals_) + ".");
    return true;
}

bool LinImporter::handleTag(const std::string& tag, const std::string& value) {
    static constexpr std::array<std::string_view, 21> kTags{"vg", "rs", "pn", "nt", "qx", "md", "sv",
                                                            "pg", "mb", "pc", "mc", "an", "st", "rh",
                                                            "ah", "pw", "mp", "bn", "mn", "sa", "cr"};
    // The tag's place in kTags picks the reader. Only qx, md, sv and ah can end the import, as
    // only their readers store values.
    int k = -1;
    for (std::size_t i = 0; i < kTags.size(); ++i)
        if (kTags[i] == tag) k = static_cast<int>(i);
    switch (k) {
        case 0: readVG(value); break;
        case 1: results_ = FromCommaText(value); break;
        case 2: readPN(value); break;
        case 3:
            // Notes before the first played card belong to the auction, later ones to the play;
            // empty notes are dropped.
            if (!value.empty()) (auctionPhase_ ? auctionNotes_ : playNotes_).push_back(value);
            break;
        case 4: return writeLinHeader(value);
        case 5: return readMD(value);
        case 6: return readSV(value);
        case 8: readMB(value); break;
        case 9:
            auctionPhase_ = false;
            rec_.PlayItems.emplace_back(TrimBlanks(value));
            break;
        case 10:
            claim_ = true;
            // The claimed trick count; unreadable text reads as 0.
            claimedTricks_ = intOf(value).value_or(0);
            break;
        case 11: readAN(value); break;
        case 14: return readAH(value);
        case 15: readPW(value); break;
        case 16: readMP(value); break;
        case 18:
            // An "mn" name is the event only when no "vg" or earlier "mn" gave one.
            if (event_.empty()) event_ = value;
            break;
        case 20: cr_ = true; break;
        default: break;  // pg, st, rh, bn, sa and unknown tags carry nothing we keep
    }
    return true;
}

void LinImporter::readVG(const std::string& value) {
    // Fields by place: 0 event, 1 round, 2 scoring letter, 5 and 6 the NS team and its carry-over,
    // 7 and 8 the EW team and its carry-over; 3 and 4 are not kept.
    std::vector<std::string> names = SplitLinList(value);
    // Missing entries read as empty: a team called "." is no team.
    while (names.size() < 9) names.emplace_back();
    event_ = names[0];
    round_ = names[1];
    scoringLetter_ = names[2].substr(0, names[2].empty() ? 0 : 1);
    const std::string l = upper(scoringLetter_);
    scoringText_ = l == "I" ? "IMP" : l == "M" || l == "P" ? "MP" : l == "B" ? "BAM" : names[2];
    teamNS_ = names[5];
    carryNS_ = intOf(names[6]).value_or(0);
    teamEW_ = names[7];
    carryEW_ = intOf(names[8]).value_or(0);
    for (std::size_t i = 9; i < names.size(); ++i) say("Unknown VG data: " + names[i]);
}

void LinImporter::readPN(const std::string& value) {
    const std::vector<std::string> names = SplitLinList(value);
    // More than eight names means a comma split a name; this is reported, and the first eight are
    // still used below.
    if (names.size() > 8)
        say(
            "Comma problem with player names. If a player's name includes a comma, you must enclose\r\n"
            "the entire name within double quotes. Edit the LIN file and place at least one name within\r\n"
            "double-quotes; e.g. ,\"Morvath, K\",\r\nFile: " +
            fileName_ + "\r\nNames: " + value);
    // Names run South, West, North, East.
    if (names.size() == 4) {
        static constexpr std::array<int, 4> kKeys{tpSouth, tpWest, tpNorth, tpEast};
        // The i-th name goes to the seat i steps on from South. A name a "pw" tag already gave is
        // kept in the table list, but the record's column always takes the new name, as UTF-8.
        for (int i = 0; i < 4; ++i) {
            const int seat = (South + i) & 3;
            std::string& p = players_[0][static_cast<std::size_t>(seat)];
            if (p.empty()) p = names[static_cast<std::size_t>(i)];
            rec_.GameRecord[static_cast<std::size_t>(kKeys[static_cast<std::size_t>(i)])] =
                ToValidUTF8(names[static_cast<std::size_t>(i)]);
        }
        return;
    }
    // Any other count fills both tables, the first four names the open room and the next four the
    // closed room, overwriting what was there.
    for (std::size_t i = 0; i < names.size() && i < 8; ++i)
        players_[i / 4][static_cast<std::size_t>((South + static_cast<int>(i % 4)) & 3)] = names[i];
}

void LinImporter::readPW(const std::string& value) {
    pw_ = SplitLinList(value);
    for (std::size_t i = 0; i < pw_.size() && i < 8; ++i) {
        // An empty closed-room name takes the open-room name of the same seat; e.g. with eight
        // entries an empty sixth entry copies the second.
        if (i >= 4 && pw_[i].empty()) pw_[i] = pw_[i - 4];
        players_[i / 4][static_cast<std::size_t>((South + static_cast<int>(i % 4)) & 3)] = pw_[i];
    }
    if (scoringLetter_ != "P") buildSideList();
}

void LinImporter::buildSideList() {
    // Each group of four names is one table. For each player of the first table, in turn, the side
    // they sat at in every group is recorded, and the search stops at the first of them who also
    // sits in the last group.
    tableGroups_ = static_cast<int>(pw_.size() / 4);
    if (tableGroups_ == 0) return;
    const std::size_t lastGroup = static_cast<std::size_t>(tableGroups_ - 1) * 4;
    for (std::size_t ref = 0; ref < 4; ++ref) {
        const std::string& name = pw_[ref];
        sides_.clear();
        std::string side;
        for (int g = 0; g < tableGroups_; ++g) {
            for (std::size_t j = 0; j < 4; ++j)
                if (pw_[static_cast<std::size_t>(g) * 4 + j] == name) {
                    side = j % 2 == 0 ? "NS" : "EW";
                    break;
                }
            sides_.push_back(side);
        }
        bool inLast = false;
        for (std::size_t j = 0; j < 4; ++j) inLast = inLast || pw_[lastGroup + j] == name;
        if (inLast) break;
    }
}

void LinImporter::readMP(const std::string& value) {
    scores_ = SplitLinList(value);
    // Scores come in pairs, one per side; an odd count gets "0.0" to close the last pair.
    if (scores_.size() % 2) scores_.emplace_back("0.0");
    // Any '%' in the list makes the match matchpoints and the pairs are rewritten; otherwise the
    // scores stand as IMPs.
    if (ToCommaText(scores_).find('%') != std::string::npos) {
        scoringText_ = "MP";
        normaliseMatchpoints();
    } else {
        scoringText_ = "IMP";
    }
}

void LinImporter::normaliseMatchpoints() {
    std::vector<std::string> pairs;
    // One pair per table group: the first value of each pair, cut at '%', is turned to the NS view
    // when the tracked player sat EW, then written as NS and EW percentages. E.g. 62.5% with the
    // player at EW gives 37.5 and 62.5. With no "pw" groups the list ends empty.
    for (int b = 0; b < tableGroups_; ++b) {
        const std::size_t at = static_cast<std::size_t>(b) * 2;
        std::string s = at < scores_.size() ? scores_[at] : std::string();
        s = s.substr(0, s.find('%'));
        double v = ParseFloat(s).value_or(0.0);
        if (static_cast<std::size_t>(b) < sides_.size() && sides_[static_cast<std::size_t>(b)] == "EW") v = 100 - v;
        pairs.push_back(FormatFixed(v, 2) + "%");
        pairs.push_back(FormatFixed(100 - v, 2) + "%");
    }
    scores_ = std::move(pairs);
}

bool LinImporter::writeLinHeader(std::string value) {
    auctionPhase_ = true;
    const bool wasPending = boardPending_;
    // The board the previous header opened is written first, so its values go under its own ID
    // before the ID moves on.
    if (wasPending && !writeLinBoard()) return false;
    const std::size_t comma = value.find(',');
    // Only the text before the first comma counts, and its characters 1 to 3 give the board
    // number; e.g. "c12,x" gives board 12 in the closed room, while a missing or non-positive
    // number gives 1.
    if (comma != std::string::npos && comma > 0) value.erase(comma);
    const auto n = value.size() > 1 ? intOf(value.substr(1, 3)) : std::nullopt;
    boardNumber_ = n && *n > 0 ? *n : 1;
    ++headersRead_;
    // Under "cr" a header does not move the ID.
    if (!cr_) id_ += idStep_;
    // Values that waited for the first ID are stored now that it exists.
    if (id_ != baseID_ && !storeEarly()) return false;
    if (event_.empty()) event_ = "Bridge Base Online";
    if (!store("Event", event_) || !store("Site", "BBO")) return false;
    if (!round_.empty()) {
        if (!store("Round", round_)) return false;
        // A round text of the form yyyy.mm.dd also becomes the date of this board and of later
        // ones.
        if (IsLinDate(round_)) date_ = round_;
    }
    if (!date_.empty() && !store("Date", date_)) return false;
    room_ = !value.empty() && value[0] == 'c' ? "Closed" : "Open";
    if (scoringText_.empty()) scoringText_ = "IMP";
    if (!store("Board", std::to_string(boardNumber_)) || !store("Room", room_) || !store("Scoring", scoringText_))
        return false;
    if (!teamNS_.empty() && !store("TeamNS", teamNS_)) return false;
    if (!teamEW_.empty() && !store("TeamEW", teamEW_)) return false;
    // The carry-over is stored on the first board after its "vg" only, then cleared.
    if (carryNS_ != 0 || carryEW_ != 0) {
        if (!store("CarryOver", std::to_string(carryNS_) + "," + std::to_string(carryEW_))) return false;
        carryNS_ = carryEW_ = 0;
    }
    // After the first header boardPending_ stays true; only the claim and the trick count of the
    // board just written are reset.
    if (wasPending) {
        claim_ = false;
        playTricks_ = -1;
    } else {
        boardPending_ = true;
    }
    return true;
}

bool LinImporter::readMD(const std::string& value) {
    // Values shorter than 50 characters cannot hold a deal and are skipped without error.
    if (value.size() < 50) return true;
    // A comma after the first character marks the form whose hands are cut apart by commas;
    // otherwise hands are cut apart by their spade letters.
    const bool commaForm = value.find(',', 1) != std::string::npos;
    // Hand records without board headers put one board after the other: a
    // second deal must not fall into the first one's row.
    if (commaForm && !cr_ && !boardPending_ && dealRead_) {
        if (!closeBoard()) return false;
        boardPending_ = false;
        id_ += idStep_;
        ahBoard_.clear();
    }
    // The first character is the dealer digit, and the seat is (digit + 1) & 3, so 1 gives 2 and 4
    // gives 1; a first character outside 1..9 reads as 1.
    const int digit = value[0] >= '1' && value[0] <= '9' ? value[0] - '0' : 1;
    dealer_ = (digit - 1 + 2) & 3;
    holdings_ = {};
    std::string problem;
    if (commaForm ? !readHandsByCommas(value) : !readHandsBySuitLetters(value))
        problem = "a character that is no card";
    // A deal before any header gets the first new ID; under "cr" a comma-form deal moves the ID
    // itself.
    if (id_ == baseID_)
        id_ = baseID_ + 1;
    else if (commaForm && cr_)
        id_ += idStep_;
    if (!storeEarly()) return false;
    if (problem.empty()) {
        // The fourth hand is whatever the other three do not hold; a fourth
        // hand that is given must be just that.
        const auto givenEast = holdings_[East];
        for (std::size_t s = 0; s < 4; ++s)
            holdings_[East][s] = kAllRanks & ~(holdings_[North][s] | holdings_[South][s] | holdings_[West][s]);
        // An empty given East is not compared with the rest of the deck; every deal that passes
        // this test then goes through dealProblem.
        if (givenEast != std::array<Holding, 4>{} && givenEast != holdings_[East])
            problem = "East other cards than the rest of the deck";
        else
            problem = dealProblem();
    }
    dealRead_ = anyDeal_ = true;
    dealBad_ = !problem.empty();
    // The dealer is stored even for a refused deal.
    if (!store("Dealer", SeatLetter(dealer_))) return false;
    if (dealBad_) {
        // The board is kept without its cards, and named.
        holdings_ = {};
        problems_.push_back("board " + std::to_string(boardNumber_) + " gives " + problem + ": " + value);
        // Named here, it is not named again by the double-dummy pass.
        return store("Deal", "?") && store(ParResults::kRefusedKey, "Deal error");
    }
    return store("Deal", DealTextFromArray(dealer_, holdings_));
}

bool LinImporter::readHandsByCommas(std::string_view value) {
    // Hands run from South, and each comma moves to the next seat and empties it; suit letters
    // switch the suit, and every other character must be a rank, or the deal is refused.
    int seat = South, suit = spade, commas = 0;
    for (std::size_t i = 1; i < value.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(value[i])));
        if (c == ',') {
            // A comma after the fourth hand ends the deal.
            if (++commas == 4) break;
            seat = NextSeat(seat);
            holdings_[static_cast<std::size_t>(seat)] = {};
            suit = spade;
            continue;
        }
        const int s = StrainFromChar(std::string_view(&c, 1));
        // A suit letter is taken only when StrainFromChar gives a suit; any other character is
        // tried as a rank.
        if ((c == 'C' || c == 'D' || c == 'H' || c == 'S') && s < NT) {
            suit = s;
            continue;
        }
        const auto bit = RankBitFromText(std::string_view(&c, 1));
        if (!bit || *bit == 1) return false;
        holdings_[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)] |= *bit;
    }
    return true;
}

// The service writes this form with the hands in the same order as the comma
// form, South, West, North; each hand begins at its "S".
bool LinImporter::readHandsBySuitLetters(std::string_view value) {
    // Only the 53 characters after the dealer digit are read; each S opens the next hand from
    // South on, and a fourth S ends the reading, so East stays empty for readMD to fill.
    const std::string_view text = value.substr(1, 53);
    int seat = East, suit = spade, hands = 0;
    for (char raw : text) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(raw)));
        if (c == 'S') {
            if (++hands > 3) break;
            seat = NextSeat(seat);
            suit = spade;
            continue;
        }
        if (c == 'C' || c == 'D' || c == 'H') {
            suit = StrainFromChar(std::string_view(&c, 1));
            continue;
        }
        const auto bit = RankBitFromText(std::string_view(&c, 1));
        // A rank before the first hand's S has no hand to go to and refuses the deal.
        if (!bit || *bit == 1 || hands == 0) return false;
        holdings_[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)] |= *bit;
    }
    return true;
}

std::string LinImporter::dealProblem() const {
    // Cards given twice are looked for first, suit by suit, and then each hand's count, where the
    // first hand that is not 13 cards is named with its count.
    for (std::size_t s = 0; s < 4; ++s) {
        Holding seen = 0;
        for (std::size_t seat = 0; seat < 4; ++seat) {
            if (seen & holdings_[seat][s]) return "a card to two hands";
            seen |= holdings_[seat][s];
        }
    }
    for (std::size_t seat = 0; seat < 4; ++seat) {
        int n = 0;
        for (std::size_t s = 0; s < 4; ++s) n += cardCount(holdings_[seat][s]);
        if (n != 13) return std::string(kSeatNames[seat]) + " " + std::to_string(n) + " cards instead of 13";
    }
    return {};
}

bool LinImporter::readSV(const std::string& value) {
    // Vulnerability letters in any case: 0 or O none, N for NS, E for EW, B or A both; anything
    // else is reported and read as none.
    const std::string v = upper(value);
    std::string text;
    if (v == "0" || v == "O")
        text = "None";
    else if (v == "N")
        text = "NS";
    else if (v == "E")
        text = "EW";
    else if (v == "B" || v == "A")
        text = "All";
    else {
        say("Bad Vulnerability: " + value);
        text = "None";
    }
    // The record's vulnerability is set as well, as the board's score depends on it.
    rec_.DealVul = VulFromText(text);
    return store("Vulnerable", text);
}

bool LinImporter::readAH(const std::string& value) {
    // Under "cr" an "ah" is ignored while the ID is still 0.
    if (cr_ && id_ == 0) return true;
    std::string v = value;
    // "Board 123" keeps every digit of its number.
    if (const auto at = v.find("Board"); at != std::string::npos) v = v.substr(at + 5);
    // The number is kept for closeBoard, which gives a board without a header this number.
    ahBoard_ = std::string(TrimBlanks(v));
    return store("Board", ahBoard_);
}

void LinImporter::readMB(const std::string& value) {
    std::string v = upper(value);
    // A value holding PPP is a run of several calls and is split character by character.
    if (v.find("PPP") != std::string::npos) {
        parseCallRun(v);
        return;
    }
    const bool alert = v.find('!') != std::string::npos;
    std::erase(v, '!');
    // D and R begin a double and a redouble, P or PASS is a pass, and a second character N is no
    // trump; e.g. "1n!" becomes 1NT$15.
    if (!v.empty() && v[0] == 'D')
        v = "X" + v.substr(1);
    else if (!v.empty() && v[0] == 'R')
        v = "XX" + v.substr(1);
    else if (v == "PASS" || v == "P")
        v = "Pass";
    else if (v.size() >= 2 && v[1] == 'N')
        v = v.substr(0, 1) + "NT" + v.substr(2);
    // Annotations follow their call without a blank, as the PBN reader
    // stores them.
    if (alert) v += "$15";
    // A "-" or an empty call is no call and is dropped.
    if (v == "-" || v.empty()) return;
    // The '@' is removed, and a call beginning PASS is then written Pass; e.g. PASS@ becomes Pass.
    if (const auto at = v.find('@'); at != std::string::npos) {
        const bool pass = v.compare(0, 4, "PASS") == 0;
        v.erase(at, 1);
        if (pass) v.replace(0, 4, "Pass");
    }
    calls_.push_back(v);
}

void LinImporter::parseCallRun(const std::string& value) {
    // E.g. "1SPPP" gives 1S, Pass, Pass, Pass: a level digit takes the next character as its
    // strain, so that letter is not read again.
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c >= '1' && c <= '7') {
            // A level without its strain is no call.
            if (i + 1 >= value.size()) break;
            const char strain = value[++i];
            calls_.push_back(strain == 'N' ? std::string(1, c) + "NT" : std::string{c, strain});
        } else if (c == 'P') {
            calls_.emplace_back("Pass");
        } else if (c == 'D') {
            calls_.emplace_back("X");
        } else if (c == 'R') {
            calls_.emplace_back("XX");
        }
        // "-" separates; anything else means nothing in a run of calls.
    }
}

void LinImporter::readAN(const std::string& value) {
    // The note is escaped for a double-quoted text: an escaped apostrophe becomes plain, then
    // backslashes are doubled and double quotes escaped, in that order so the added backslashes
    // are not doubled again.
    std::string t = ReplaceAll(value, "\\'", "'");
    t = ReplaceAll(t, "\\", "\\\\");
    t = ReplaceAll(t, "\"", "\\\"");
    alerts_.push_back(t);
    // The note's number is its place among this board's notes, and the last call loses its alert
    // mark and points at it; e.g. 1NT$15 with the second note becomes 1NT=2=. A note before any
    // call is kept, but no call points at it.
    if (calls_.empty()) return;
    std::string& last = calls_.back();
    if (const auto at = last.find("$15"); at != std::string::npos) last.erase(at, 3);
    last += "=" + std::to_string(alerts_.size()) + "=";
}

void LinImporter::reportProblems() {
    if (problems_.empty()) return;
    // At most five boards are listed and the rest counted; e.g. seven boards give five lines and
    // "2 more boards were not listed.".
    constexpr std::size_t kListed = 5;
    std::string text = "The LIN file " + fileName_ + " was read; these boards are kept without their cards:";
    for (std::size_t i = 0; i < problems_.size() && i < kListed; ++i) text += "\r\n" + problems_[i];
    if (problems_.size() > kListed)
        text += "\r\n" + std::to_string(problems_.size() - kListed) +
                (problems_.size() - kListed == 1 ? " more board was" : " more boards were") + " not listed.";
    say(text);
}

// The end of a board that no header followed: a file without headers still
// gets them, with the board number an "ah" gave.
bool LinImporter::closeBoard() {
    // Without a pending header the ID is stepped back, because writeLinHeader moves it on again,
    // so the board keeps its ID; that header also sets boardPending_ and so writes no board
    // itself.
    if (!cr_ && !boardPending_) {
        id_ -= idStep_;
        const auto n = intOf(ahBoard_);
        if (!writeLinHeader("o" + std::to_string(n && *n > 0 ? *n : 1))) return false;
    }
    return writeLinBoard();
}

// The notes of a board as the comment lines a PBN file holds: each in
// braces, or after "%" when it holds a "}", which would end a brace comment.
std::string commentText(const std::vector<std::string>& notes) {
    std::vector<std::string> lines;
    for (const std::string& n : notes)
        lines.push_back(n.find('}') == std::string::npos ? "{" + n + "}" : "% " + n);
    return ToCommaText(lines);
}

// The NAG numbers of the calls ("$15" of an alert), two digits each, sorted.
std::vector<std::string> nagsOf(const std::vector<std::string>& calls) {
    std::vector<std::string> nags;
    for (const std::string& c : calls)
        for (std::size_t p = c.find('$'); p != std::string::npos; p = c.find('$', p + 1)) {
            // A '$' with one to three digits after it counts; e.g. 1NT$15 and 2C$5 give 05 and 15,
            // each number once.
            std::size_t e = p + 1;
            while (e < c.size() && c[e] >= '0' && c[e] <= '9') ++e;
            if (e > p + 1 && e - p <= 4) nags.push_back(ZeroPadInt(std::stoi(c.substr(p + 1, e - p - 1)), 2));
        }
    std::sort(nags.begin(), nags.end());
    nags.erase(std::unique(nags.begin(), nags.end()), nags.end());
    return nags;
}

std::string playerNameOrRobot(const std::string& name) {
    // Any name holding SITOUT, in any case, is stored as Robot.
    return upper(name).find("SITOUT") != std::string::npos ? "Robot" : name;
}

bool LinImporter::writeLinBoard() {
    playTricks_ = -1;
    // The closed room takes the second table's players.
    const std::size_t table = room_ == "Closed" ? 1 : 0;
    if (!store("Room", room_)) return false;
    bool userNS = true;
    // Player names are stored unless the record's North column holds "xx".
    if (rec_.GameRecord[tpNorth] != "xx") {
        const auto& names = players_[table];
        if (!store("North", playerNameOrRobot(names[North])) || !store("East", playerNameOrRobot(names[East])) ||
            !store("South", playerNameOrRobot(names[South])) || !store("West", playerNameOrRobot(names[West])))
            return false;
        // Without a name of the user's own, nobody is the user.
        if (!userName_.empty() && (EqualsNoCase(names[East], userName_) || EqualsNoCase(names[West], userName_)))
            userNS = false;
    }
    // The notes of the auction and of the play go into values whose names begin with an
    // underscore.
    if (!auctionNotes_.empty()) {
        if (!store("_Auction", commentText(auctionNotes_))) return false;
        auctionNotes_.clear();
    }
    if (!calls_.empty()) {
        // The auction is stored as the dealer's letter followed by the calls as comma text.
        if (!store("Auction", std::string(SeatLetter(dealer_)) + "," + ToCommaText(calls_))) return false;
        const std::vector<std::string> nags = nagsOf(calls_);
        if (!nags.empty() && !store("NAGs", ToCommaText(nags))) return false;
        for (std::size_t i = 0; i < alerts_.size(); ++i)
            if (!store("Note" + std::to_string(i + 1), alerts_[i])) return false;
    }
    // Alerts are emptied even when no calls came, so they are never numbered into the next board's
    // notes.
    alerts_.clear();
    // A board whose auction and result the file does not give has no known
    // contract, declarer, result or score, and its play cannot be laid out
    // in tricks.
    const bool contractKnown = determineContract();
    rec_.DeclarerSeat = declarer_;
    // Both are decided before arrangePlay rewrites PlayItems into the trick grid, which changes
    // its size.
    const bool played = contractKnown && !rec_.PlayItems.empty();
    // Tricks counted from the cards are the result only when every card was
    // played: a play that stops without a claim says nothing of the tricks
    // still to come.
    const bool playedOut = played && rec_.PlayItems.size() >= 52;
    // arrangePlay also lays out the play; a claim replaces the trick count it makes.
    const int counted = contractKnown ? arrangePlay(claim_ ? claimedTricks_ : -1) : 0;
    // The trick count comes first from the "rs" results, then from a claim, then from a play of
    // all 52 cards.
    int tricks = contractKnown ? tricksFromResults() : -1;
    if (contractKnown && tricks < 0 && claim_ && claimedTricks_ >= 0) tricks = claimedTricks_;
    if (tricks < 0 && playedOut) tricks = counted;
    // Without a whole play, claim or result the board's result is not known.
    const bool resultKnown = tricks >= 0;
    // More than 13 is held at 13; an unknown result stays -1 in playTricks_ but is 0 in the
    // record.
    if (tricks > 13) tricks = 13;
    playTricks_ = tricks;
    rec_.Tricks = std::max(tricks, 0);
    if (!contractKnown) rec_.DealContractCode = kUnreadableCode;
    const int code = rec_.DealContractCode;
    const std::string contract =
        !contractKnown ? std::string("?") : code == kPassCode ? std::string("Pass") : ContractCodeToText(code);
    if (!store("Result", resultKnown ? std::to_string(tricks) : std::string("?")) || !store("Contract", contract) ||
        !store("Declarer", contractKnown ? std::string(SeatLetter(declarer_)) : std::string("?")))
        return false;
    if (!playNotes_.empty()) {
        if (!store("_Play", commentText(playNotes_))) return false;
        playNotes_.clear();
    }
    if (played && !store("Play", ToCommaText(rec_.PlayItems))) return false;
    // The score is counted for the declarer with the declarer's vulnerability; an unknown result
    // stores '?' and keeps 0 as the value.
    const int score =
        resultKnown ? ContractScore(code, declarer_, tricks, SeatVulnerable(rec_.DealVul, declarer_)) : 0;
    rec_.ScoreValue = score;
    if (!store("Score", resultKnown ? std::to_string(score) : std::string("?"))) return false;

    const std::size_t b = static_cast<std::size_t>(boardNumber_);
    // When "mp" gave a pair for this board number, the table score comes from it; e.g. board 3
    // uses entries 4 and 5. For IMPs the second entry serves when the tracked player sat NS, else
    // the first; for matchpoints the first, or the second with a minus sign when the first is
    // empty.
    if (2 * b <= scores_.size()) {
        std::string text;
        if (scoringLetter_ != "P" && scoringText_ != "MP") {
            const bool ns = b - 1 < sides_.size() && sides_[b - 1] == "NS";
            text = scores_[ns ? 2 * b - 1 : 2 * b - 2];
        } else {
            text = scores_[2 * b - 2];
            if (text.empty()) text = "-" + scores_[2 * b - 1];
        }
        if (!writeTableScore(text, userNS)) return false;
    } else if (!resultKnown) {
        // A board without a known result cannot be paired with the next table.
        previous_.reset();
    } else if (!cr_ && id_ > 0) {
        // The open and closed tables of one board follow each other with the
        // same deal: their scores give the IMPs of each.
        if (previous_ && !dealBad_ && previous_->vul == rec_.DealVul && previous_->holdings == holdings_ &&
            id_ - 1 > baseID_) {
            // E.g. a previous score of 620 and 170 here store PointsToIMPs(-450) on this row and
            // its negation on the earlier one; id_ - 1 > baseID_ keeps the earlier row inside this
            // file.
            const int imps = PointsToIMPs(score - previous_->score);
            if (!store("ScoreIMP", std::to_string(imps)) ||
                !db_.UpdateGameColumn(std::to_string(id_ - 1), "ScoreIMP", std::to_string(-imps)))
                return false;
        }
        // A refused deal is never a partner table, and it ends the pairing.
        if (dealBad_)
            previous_.reset();
        else
            previous_ = PreviousTable{rec_.DealVul, score, holdings_};
    }
    // The board's play, calls and claim are emptied for the next board; notes and alerts were
    // emptied above.
    rec_.PlayItems.clear();
    calls_.clear();
    claim_ = false;
    claimedTricks_ = -1;
    return true;
}

bool LinImporter::writeTableScore(const std::string& text, bool userNS) {
    // A percentage is stored as matchpoints, turned to the other side when the user sat EW, and
    // the board's scoring becomes MP; any other text is stored as IMPs as given.
    if (const auto pct = text.find('%'); pct != std::string::npos) {
        double v = ParseFloat(text.substr(0, pct)).value_or(0.0);
        if (!userNS) v = 100 - v;
        return store("Scoring", "MP") && store("ScoreMP", FormatShortest(v));
    }
    return store("Scoring", "IMP") && store("ScoreIMP", text);
}

bool LinImporter::determineContract() {
    // What an earlier board left must not stand for this one. Only four
    // passes, or a result saying so, make a board passed out; without an
    // auction or a result its contract is not known.
    rec_.DealContractCode = kPassCode;
    rec_.Strain = NT;
    rec_.Doubled = 0;
    declarer_ = PrevSeat(dealer_);
    // More than three calls are read as an auction, and the contract then counts as known; fewer
    // fall back to the "rs" results.
    if (calls_.size() > 3) {
        contractFromCalls();
        return true;
    }
    return contractFromResults();
}

void LinImporter::contractFromCalls() {
    std::vector<std::string_view> list;
    for (const std::string& c : calls_)
        if (c.empty() || c[0] != '=') list.emplace_back(c);
    int doubled = 0;
    // Walks the calls from the end: passes are skipped, each X or XX after the last bid adds one
    // to doubled, and the first bid met is the contract. E.g. 1H Pass 2H X Pass Pass Pass gives 2H
    // doubled, the code of 2H plus 36.
    for (std::size_t j = list.size(); j-- > 0;) {
        const std::string_view c = list[j];
        if (j == 0 && c.size() == 1 && std::string_view("NESW").find(c[0]) != std::string_view::npos) break;
        const ContractCode code = ContractFromText(c);
        if (code == kPassCode) continue;
        if (code == kDoubleCode || code == kRedoubleCode) {
            ++doubled;
            continue;
        }
        // Codes outside 3..37 are not bids and are passed over.
        if (code < 3 || code > 37) continue;
        const int strain = ContractStrain(code);
        // The declarer is the first of the contract side, the calls at the same parity as the last
        // bid, to have named the strain; e.g. in 1H Pass 2H the 1H at place 0 makes the dealer
        // declarer.
        for (std::size_t k = j % 2; k <= j; k += 2) {
            const ContractCode earlier = ContractFromText(list[k]);
            if (earlier >= 3 && earlier <= 37 && ContractStrain(earlier) == strain) {
                declarer_ = static_cast<int>((k + static_cast<std::size_t>(dealer_)) % 4);
                break;
            }
        }
        // X followed by XX counts 2, and no more than 2 is kept; each step adds 36 to the code.
        if (doubled > 2) doubled = 2;
        rec_.DealContractCode = code + 36 * doubled;
        rec_.Strain = strain;
        rec_.Doubled = doubled;
        return;
    }
}

bool LinImporter::contractFromResults() {
    const int p = resultsPosition();
    if (p < 1 || static_cast<std::size_t>(p) > results_.size()) return false;
    // An entry reads level, strain, declarer letter, then X or XX; e.g. 4HSX-2 is four hearts by
    // South doubled, code 5 × 4 − 2 + strain + 36.
    const std::string e = upper(results_[static_cast<std::size_t>(p - 1)]);
    // An empty entry says nothing of the board; "P" is a pass-out.
    if (e.empty()) return false;
    if (e[0] == 'P') return true;
    // Shorter entries, or ones without a level 1..7, a strain and a seat letter, leave the
    // contract unknown.
    if (e.size() < 3 || e[0] < '1' || e[0] > '7') return false;
    const int strain = StrainFromChar(e.substr(1, 1));
    if (strain > NT || std::string_view("NESW").find(e[2]) == std::string_view::npos) return false;
    int doubled = 0;
    if (e.size() > 3 && e[3] == 'X') doubled = e.size() > 4 && e[4] == 'X' ? 2 : 1;
    declarer_ = SeatFromText(e.substr(2, 1));
    rec_.DealContractCode = 5 * (e[0] - '0') - 2 + strain + 36 * doubled;
    rec_.Strain = strain;
    rec_.Doubled = doubled;
    return true;
}

int LinImporter::tricksFromResults() const {
    if (rec_.DealContractCode == kPassCode) return 0;
    const int p = resultsPosition();
    if (p < 1 || static_cast<std::size_t>(p) > results_.size()) return -1;
    std::string e = results_[static_cast<std::size_t>(p - 1)];
    // An empty entry takes the one before it, when there is one.
    if (e.empty() && p > 1) e = results_[static_cast<std::size_t>(p - 2)];
    if (e.empty()) return -1;
    // Tricks are level + 6, plus or minus a +n or -n from an entry of five or more characters;
    // e.g. 4SN+1 gives 11, 4HSX-2 gives 8, 3NS gives 9. A first character that is no level counts
    // as level 0, so 6 tricks.
    const auto level = std::string_view("1234567").find(e[0]);
    int tricks = (level == std::string_view::npos ? 0 : static_cast<int>(level) + 1) + 6;
    if (e.size() >= 5) {
        if (const auto plus = e.find('+'); plus != std::string::npos)
            tricks += intOf(e.substr(plus + 1)).value_or(0);
        else if (const auto minus = e.find('-'); minus != std::string::npos)
            tricks -= intOf(e.substr(minus + 1)).value_or(0);
    }
    return tricks < 0 || tricks > 13 ? -1 : tricks;
}

int LinImporter::arrangePlay(int claim) {
    std::array<std::array<std::string, 4>, 13> grid;
    // Every place no card reaches reads '-'.
    for (auto& trick : grid) trick.fill("- ");
    auto& items = rec_.PlayItems;
    if (items.empty()) return 0;
    const int trump = ContractStrain(rec_.DealContractCode);
    rec_.Strain = trump;
    // The opening lead comes from the seat after the declarer.
    const int leader = NextSeat(declarer_);
    int seat = leader, winningSeat = leader, count = 0;
    const std::size_t n = items.size() < 52 ? items.size() : 52;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string card = upper(items[i]);
        bool illegal = false;
        const CardCode code = ParseLinCard(card, illegal);
        if (illegal) say("Illegal card");
        // An unreadable card is reported and stands as '-' in the grid; a trick it leads is taken
        // over by the next card.
        grid[i / 4][static_cast<std::size_t>(seat)] = code ? card : "-";
        play_.cardPlayed = code;
        const int suit = CardSuit(code);
        // The first card of a trick leads it; a later card wins when BeatsTrickWinner says it
        // beats the card winning so far, given the trump.
        if (i % 4 == 0 || play_.winningCard == 0) {
            play_.winningCard = code;
            play_.winningSuit = suit;
            winningSeat = seat;
        } else if (code != 0 && BeatsTrickWinner(play_, suit, trump)) {
            play_.winningCard = code;
            play_.winningSuit = suit;
            winningSeat = seat;
        }
        // After the fourth card the winner leads next, and the trick counts for the declarer when
        // the winner's seat has the declarer's parity, so sits on the declarer's side.
        if (i % 4 == 3) {
            seat = winningSeat;
            if (winningSeat % 2 == declarer_ % 2) ++count;
        } else {
            seat = NextSeat(seat);
        }
    }
    // A claim replaces the counted tricks, and the count also becomes the record's Result text.
    if (claim >= 0) count = claim;
    rec_.Result = std::to_string(count);
    // PlayItems becomes the leader's letter followed by one row per trick, in seat order from the
    // opening leader whoever led that trick; e.g. 30 cards make 8 rows, 33 items, and then an
    // ending '*'.
    items.clear();
    items.emplace_back(SeatLetter(leader));
    for (std::size_t t = 0; t < (n + 3) / 4; ++t)
        for (int k = 0; k < 4; ++k)
            items.emplace_back(TrimBlanks(grid[t][static_cast<std::size_t>((leader + k) & 3)]));
    // The '*' marks a play that stops short of 13 tricks, which would make 53 items.
    if (items.size() != 53) items.emplace_back("*");
    return count;
}

}  // namespace

std::vector<std::string> SplitLinList(std::string_view text) {
    std::vector<std::string> list;
    // A leading "h " is dropped. E.g. a quoted "A, B" followed by ,C gives the items A, B and C; a
    // trailing comma adds no empty item while a leading one does, and an empty text gives an empty
    // list.
    if (text.size() > 2 && text.substr(0, 2) == "h ") text.remove_prefix(2);
    while (!text.empty()) {
        // An item in double quotes may hold commas; a quote anywhere else is
        // part of the text, as are quotes that do not close the item.
        if (text[0] == '"') {
            const std::size_t close = text.find('"', 1);
            if (close != std::string_view::npos && (close + 1 == text.size() || text[close + 1] == ',')) {
                list.emplace_back(text.substr(1, close - 1));
                if (close + 1 == text.size()) break;
                text.remove_prefix(close + 2);
                continue;
            }
        }
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) {
            list.emplace_back(text);
            break;
        }
        list.emplace_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    return list;
}

CardCode ParseLinCard(std::string_view text, bool& illegal) {
    illegal = false;
    // Text of another length gives 0 without calling it illegal; a wrong suit letter or rank gives
    // 0 and sets illegal.
    if (text.size() != 2) return 0;
    const char s = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    const int suit = std::string_view("CDHS").find(s) == std::string_view::npos ? NoBid : StrainFromChar(text);
    const int rank = RankValue(static_cast<char>(std::toupper(static_cast<unsigned char>(text[1]))));
    if (suit > spade || rank == 0) {
        illegal = true;
        return 0;
    }
    return MakeCardCode(suit, rank);
}

bool IsLinDate(std::string_view text) {
    // Only yyyy.mm.dd with digits at every other place passes, and the day must exist in that
    // month; February has 29 days in years divisible by 4 but not by 100, or by 400.
    if (text.size() != 10 || text[4] != '.' || text[7] != '.') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    const int y = std::stoi(std::string(text.substr(0, 4))), m = std::stoi(std::string(text.substr(5, 2))),
              d = std::stoi(std::string(text.substr(8, 2)));
    if (m < 1 || m > 12 || d < 1) return false;
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[static_cast<std::size_t>(m - 1)] + (m == 2 && leap ? 1 : 0);
}

bool ImportLinLines(std::vector<std::string>& lines, TBridgeINI& target, const std::string& date,
                    TFillRecord& deal, const std::string& fileName) {
    // A new importer for each call carries no state from one file to the next.
    LinImporter importer(target, deal, date, fileName);
    return importer.run(lines);
}

}  // namespace vm
