/*
 * Maps PBN tag names to keys, parses deal IDs, and turns a Game row into the fields of
 * TFillRecord. LoadDealByID queries the row and calls FillFromQuery, which first clears every
 * field left by the deal before. ReadGameRow then copies the columns into GameRecord and the named
 * strings, and IsCompleteDeal parses Deal into Holdings and CardCounts. After that the hands are
 * evaluated, ReadOptimumFields reads the par, and the score and result texts are derived.
 * CopyNamedToGameRecord and AssignNamedFromRecord rely on the keys from tpEvent running in the
 * order of their pointer tables. Values holds the double-dummy table at 0..19, five per seat, hand
 * values at 20..23 and Zar points at 24..27.
 */
#include "storage/FillUnit.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "engine/ContractCodes.h"
#include "engine/Scoring.h"
#include "engine/TextUtils.h"
#include "storage/SqliteDb.h"

namespace vm {

namespace {

// IsCompleteDeal requires the four hands of a suit to join to exactly this mask, each rank r being
// bit 1<<r.
constexpr Holding kFullSuit = 0x7FFC;  // ranks 2..14

}  // namespace

int PBNKeyFromTag(std::string_view tag) {
    // Every tag of a file read is looked up: names of another length are
    // passed over without a call.
    for (int k = 0; k < kPBNKeyCount; ++k)
        if (tag.size() == kPBNKeyNames[k].size() && EqualsNoCase(tag, kPBNKeyNames[k])) return k;
    return -1;
}

int GameColumnKey(std::string_view column) {
    int k = PBNKeyFromTag(column);
    // Keys outside tpEvent..tpDDLead give -1, as an unknown tag does.
    return (k >= tpEvent && k <= tpDDLead) ? k : -1;
}

bool ParseDealID(std::string_view text, std::int64_t& id) {
    // from_chars takes a leading '-' but no '+' or blanks: "12" gives 12, while "12a" fails the
    // end check and an overflowing number fails on ec.
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    return ec == std::errc() && p == text.data() + text.size();
}

TFillRecord::TFillRecord(UserMessages& messages) : messages_(messages) {
    // Every Game field starts as "?", the text a field nothing has set holds.
    for (int k = tpEvent; k <= tpDDLead; ++k) GameRecord[k] = "?";
    ClearDDTable();
    BuildPlayGrid();
}

// Only the double-dummy part, 0..19, is zeroed; the hand values at 20..27 are kept.
void TFillRecord::ClearDDTable() { std::fill(Values.begin(), Values.begin() + 20, 0); }

bool TFillRecord::ParseDealText(std::string_view deal) {
    Deal.assign(deal);
    return parseDeal();
}

// Every pass over the deals parses each one: the hands are read from Deal
// in place, into the strings they held before, with nothing allocated.
bool TFillRecord::parseDeal() {
    for (auto& t : HandTexts) t.clear();
    for (auto& s : CardCounts) s.fill(0);
    for (auto& s : Holdings) s.fill(0);
    // Deal is upper-cased in place, so the record keeps the capitalised text.
    for (char& c : Deal) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string_view d = Deal;
    // 69 is the shortest full deal: 52 cards, "N:", three spaces between hands and three dots per
    // hand (52+2+3+12).
    if (d.empty() || d == "?" || d.size() < 69 || d[1] != ':' || d[2] == ' ') return false;
    if (d[0] != 'N' && d[0] != 'E' && d[0] != 'S' && d[0] != 'W') return false;
    // With no Dealer known, the seat that the deal text starts with is taken as dealer.
    if (Dealer == "?") DealerSeat = SeatFromText(d);
    // seat starts one before the first hand because the ':' at index 1 moves it on; 16 characters
    // cover 13 cards and 3 dots.
    int seat = PrevSeat(SeatFromText(d));
    int suit = spade;
    int cards = 0;
    // Reading stops after 52 cards, so text after them is ignored.
    for (std::size_t i = 1; i < d.size() && cards < 52; ++i) {
        char c = d[i];
        if (c == ':' || c == ' ') {
            seat = NextSeat(seat);
            HandTexts[seat].assign(d.substr(i + 1, 16));
            suit = spade;
        } else if (c == '.') {
            // A fifth suit in one hand is no deal.
            if (suit == club) return false;
            // Suits run spade, heart, diamond, club, each dot moving to the next.
            suit = PrevSuit(suit);
        } else if (c == '-') {
            // A void written as a dash holds no card.
        } else {
            // The card is in capitals already.
            const int rank = RankValue(c);
            // RankValue gives 0 for a character that is no card.
            if (rank == 0) return false;
            Holdings[seat][suit] |= Holding{1} << rank;
            ++CardCounts[seat][suit];
            ++cards;
        }
    }
    return true;
}

// Deal is parsed again here, so Holdings and CardCounts are always those of the current Deal.
bool TFillRecord::IsCompleteDeal() {
    if (Deal.empty() || Deal == "?") return false;
    if (!parseDeal()) return false;
    for (int suit = 0; suit < 4; ++suit) {
        Holding all = 0;
        int count = 0;
        for (int seat = 0; seat < 4; ++seat) {
            // A card written twice in one suit counts twice here but sets its bit once.
            if (std::popcount(Holdings[seat][suit]) != CardCounts[seat][suit]) return false;
            // The same card in two hands of one suit overlaps the bits already gathered.
            if (all & Holdings[seat][suit]) return false;
            all |= Holdings[seat][suit];
            count += CardCounts[seat][suit];
        }
        // Each suit must be covered exactly: all thirteen rank bits and thirteen cards.
        if (all != kFullSuit || count != 13) return false;
    }
    // Each hand must also hold 13 cards.
    for (int seat = 0; seat < 4; ++seat) {
        int n = 0;
        for (int suit = 0; suit < 4; ++suit) n += CardCounts[seat][suit];
        if (n != 13) return false;
    }
    return true;
}

int TFillRecord::DDTableEntry(int seat, int strain) const {
    // Five strains per seat: seat 1, strain 4 is index 9; '0'..'9' give 0..9 and 'A'..'D' give
    // 10..13, so 'C' gives 12.
    if (OptimumResultTable.size() != 20) return -1;
    char c = OptimumResultTable[static_cast<std::size_t>(5 * seat + strain)];
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'D') return c - 'A' + 10;
    return -1;
}

void TFillRecord::LoadDDTable() {
    for (int seat = 0; seat < 4; ++seat)
        for (int strain = 0; strain < 5; ++strain) Values[5 * seat + strain] = DDTableEntry(seat, strain);
}

void TFillRecord::ReadOptimumFields() {
    // A table of any other length is emptied, and its figures are zeroed.
    if (OptimumResultTable.size() == 20) {
        LoadDDTable();
    } else {
        ClearDDTable();
        OptimumResultTable.clear();
    }
    const std::string& opt = OptimumResult;
    // Fewer than four characters counts as no par at all.
    if (opt.size() < 4) {
        ParText.clear();
        OptimumResult.clear();
        OptimumScore.clear();
        ParDeclarer = DealerSeat;
        ParContractCode = kPassCode;
        // No par known: the figures measured against par must not take the
        // par of the deal loaded before.
        ParScore = 0;
        ParTricks = 6;
        return;
    }
    // For example, "NS 620" gives 620 and "EW 620" gives -620.
    ParScore = RoundedScore(OptimumScore);
    if (opt[0] == 'p' || opt[0] == 'P') {
        // A passed-out deal: "pass" is no contract text of the reader below.
        ParText = opt;
        ParContractCode = kPassCode;
        ParTricks = 6;
        ParDeclarer = DealerSeat;
        return;
    }
    // Read for every deal of a pass: the texts are taken apart in place.
    ParText.assign(opt, 0, 1);
    ParText += '!';
    ParText.append(opt, 1);
    ParContractCode = ContractFromText(std::string_view(opt).substr(0, 3));
    // Tricks start at level plus six, e.g. 10 for a 4-level par, and are then moved by the number
    // after '+' or, when doubled, after '-'.
    ParTricks = ContractLevel(ParContractCode) + 6;
    std::string_view rest;
    const bool doubled = opt[2] == 'X';
    if (!doubled) {
        rest = std::string_view(opt).substr(3);
        std::size_t plus = rest.find('+');
        if (plus != std::string_view::npos) {
            if (auto n = ParseInteger(rest.substr(plus))) ParTricks += static_cast<int>(*n);
            rest = rest.substr(0, plus);
        }
    } else {
        rest = std::string_view(opt).substr(4);
        std::size_t p = rest.find('-');
        if (p != std::string_view::npos) {
            auto n = ParseInteger(rest.substr(p));
            // When the number after '-' cannot be read, ten tricks are taken off.
            ParTricks += n ? static_cast<int>(*n) : -10;
            if (ParTricks < -10) messages_.show("Error: " + OptimumResult);
            rest = rest.substr(0, p);
        }
    }
    // What is left after trimming names the declarer: one letter sets it; for a pair, the seat
    // with the higher hand value in Values[20+seat] wins, then, outside NT, the longer holding in
    // the strain, then the first letter.
    rest = TrimBlanks(rest);
    if (rest.size() == 1) {
        ParDeclarer = SeatFromText(rest);
    } else if (rest.size() >= 2) {
        int a = SeatFromText(rest.substr(0, 1)), b = SeatFromText(rest.substr(1, 1));
        const int strain = ContractStrain(ParContractCode);
        if (Values[20 + a] != Values[20 + b])
            ParDeclarer = Values[20 + a] > Values[20 + b] ? a : b;
        else if (strain != NT && CardCounts[b][strain] > CardCounts[a][strain])
            ParDeclarer = b;
        else
            ParDeclarer = a;
    }
}

void TFillRecord::CopyNamedToGameRecord() {
    GameRecord[tpID] = ID;
    const std::string* named[] = {&Event, &Site,     &Date,   &Board,    &West,     &North,
                                  &East,  &South,    &Dealer, &Vulnerable, &Deal,   &Scoring,
                                  &Declarer, &Contract, &Result};
    // These 15 fields fill the keys from tpEvent in this order; the rest are set by key below.
    for (int i = 0; i < 15; ++i) GameRecord[tpEvent + i] = *named[i];
    GameRecord[tpAuction] = Auction;
    GameRecord[tpPlay] = Play;
    GameRecord[tpRoom] = Room;
    GameRecord[tpOptResult] = OptimumResult;
    GameRecord[tpOptScore] = OptimumScore;
    GameRecord[tpScore] = Score;
    GameRecord[tpScoreIMP] = ScoreIMP;
    GameRecord[tpScoreMP] = ScoreMP;
    GameRecord[tpScorePct] = ScorePercentage;
    GameRecord[tpOptTable] = OptimumResultTable;
    GameRecord[tpDDLead] = Lead;
}

void TFillRecord::AssignNamedFromRecord() {
    std::string* named[] = {&Event, &Site,     &Date,   &Board,    &West,       &North, &East,    &South,
                            &Dealer, &Vulnerable, &Deal, &Scoring, &Declarer,   &Contract, &Result, &Auction,
                            &Play,  &Room,     &Score,  &ScoreIMP, &ScoreMP,    &ScorePercentage};
    // The 22 fields must match the keys from tpEvent in this order, which places Auction through
    // ScorePercentage after Result.
    for (int i = 0; i < 22; ++i) *named[i] = GameRecord[tpEvent + i];
    OptimumResult = GameRecord[tpOptResult];
    OptimumScore = GameRecord[tpOptScore];
    OptimumResultTable = GameRecord[tpOptTable];
    Lead = GameRecord[tpDDLead];
}

bool TFillRecord::ReadGameRow(const SqlStatement& query) {
    for (int k = tpID; k <= tpDDLead; ++k) {
        // Each column is found by its PBN key name; a missing ID column gives "" and any other
        // gives "?".
        int col = query.columnIndex(kPBNKeyNames[k]);
        // A column the table lacks holds what a column nothing has set holds.
        GameRecord[k] = col >= 0 ? query.columnText(col) : k == tpID ? std::string() : std::string("?");
    }
    const int idCol = query.columnIndex("ID");
    // Only an ID stored as an integer is accepted, so a text "12" is rejected here even though
    // ParseDealID reads it.
    if (idCol < 0 || query.columnType(idCol) != SQLITE_INTEGER) {
        messages_.show("Deal ID is not a whole number:\n\"" +
                       (idCol >= 0 && query.columnType(idCol) != SQLITE_NULL ? GameRecord[tpID] : "NULL") +
                       "\"");
        return false;
    }
    ID = GameRecord[tpID];
    IDNumber = query.columnInt64(idCol);
    AssignNamedFromRecord();
    DealVul = VulFromText(Vulnerable);
    auto tricks = ParseInteger(Result);
    // A Result that is not a number from 0 to 13 leaves Tricks at 0.
    Tricks = tricks && *tricks >= 0 && *tricks <= 13 ? static_cast<int>(*tricks) : 0;
    PlayerNames = {North, East, South, West};
    return true;
}

bool TFillRecord::IsMatchpointScoring() const {
    // The scoring name is the text before ';', or the first two characters when there is none:
    // "MP;x" and "MPX" both give "MP".
    std::size_t semi = Scoring.find(';');
    std::string_view s = semi == std::string::npos ? std::string_view(Scoring).substr(0, 2)
                                                   : std::string_view(Scoring).substr(0, semi);
    return s == "MP" || s == "MatchPoints";
}

// Words are split on blanks and commas, and empty ones are dropped; with two words the second is
// the number, and a first word "EW" negates it: "EW 420" gives -420, "420" gives 420.
double TFillRecord::ScoreFromText(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t e = text.find_first_of(" ,", i);
        if (e == std::string_view::npos) e = text.size();
        if (e > i) words.push_back(text.substr(i, e - i));
        i = e + 1;
    }
    if (words.empty()) return 0;
    auto number = ParseFloat(words.size() >= 2 ? words[1] : words[0]);
    if (!number) return 0;
    double v = *number;
    if (words.size() >= 2 && words[0] == "EW") v = -v;
    return v;
}

int TFillRecord::RoundedScore(std::string_view text) {
    double v = ScoreFromText(text);
    // A number no score can be counts as no number.
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return 0;
    // lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(v));
}

// '%' is removed, and a negative (EW) figure is taken from 100: "EW 40%" gives -40, then 60; "EW
// 0" gives 100.
double TFillRecord::PercentFromText(std::string_view text) {
    std::string t(text);
    std::erase(t, '%');
    double v = ScoreFromText(t);
    if (v < 0) return v + 100;
    if (v == 0 && text.find("EW") != std::string_view::npos) return 100;
    return v;
}

std::string TFillRecord::ContractResultText(int code) const {
    if (Score == "?" || Score.empty()) return "-";
    if (code == kPassCode) return "Pass";
    // The unreadable contract (38) is no contract either, though inside the range.
    const int undoubled = UndoubledCode(code);
    // Codes outside 3..109, or whose undoubled code lies outside 3..37, give "-".
    if (code < 3 || code > 109 || undoubled < 3 || undoubled > 37) return "-";
    std::string t = ContractCodeToText(code);
    // '!' goes after the level, and the first 'T' is dropped from texts longer than three
    // characters.
    t.insert(1, "!");
    if (t.size() > 3) {
        std::size_t p = t.find('T');
        if (p != std::string::npos) t.erase(p, 1);
    }
    // A score of "0" shows the contract alone; otherwise 9 tricks on a 4-level contract gives
    // 9-4-6 = -1 and " -1", 10 gives " =", and 11 gives " +1".
    if (Score != "0") {
        t += ' ';
        t += SeatLetter(DeclarerSeat);
        if (!ResultKnown) return t;
        int n = Tricks - ContractLevel(code) - 6;
        if (n == 0)
            t += " =";
        else if (n > 0)
            t += " +" + std::to_string(n);
        else
            t += " " + std::to_string(n);
    }
    return t;
}

int TFillRecord::PairBest(int seat, int strain, int& bestSeat) const {
    int own = Values[5 * seat + strain], partner = Values[5 * PartnerSeat(seat) + strain];
    // On a tie the seat itself is kept.
    bestSeat = partner > own ? PartnerSeat(seat) : seat;
    return std::max(own, partner);
}

// Play is the leader's seat, then the cards in order; the cards are cut to two characters and at
// most 52 are taken.
void TFillRecord::BuildPlayGrid() {
    for (auto& row : PlayGrid) row.fill("-");
    if (Play == "?" || Play.empty()) return;
    std::string play = Play;
    std::erase(play, '=');
    std::vector<std::string_view> items;
    std::string_view p = play;
    for (std::size_t i = 0;;) {
        std::size_t e = p.find(',', i);
        items.push_back(p.substr(i, e == std::string_view::npos ? std::string_view::npos : e - i));
        if (e == std::string_view::npos) break;
        i = e + 1;
    }
    const int leader = SeatFromText(items[0]);
    for (std::size_t i = 1; i < items.size() && i <= 52; ++i) {
        std::size_t n = i - 1;
        // Card n goes to row n/4 and column (leader + n%4)&3, counted from the first leader: with
        // leader 3, the sixth card (n=5) lands in row 1, column 0.
        PlayGrid[n / 4][static_cast<std::size_t>((leader + static_cast<int>(n % 4)) & 3)] =
            std::string(items[i].substr(0, 2));
    }
}

void TFillRecord::DeclarerFromTable() {
    // Side 0 is the dealer's pair and side 1 the next pair; each takes its highest contract code
    // over all strains, a later strain winning a tie through >=.
    int code[2] = {kPassCode, kPassCode}, seat[2] = {DealerSeat, NextSeat(DealerSeat)};
    for (int side = 0; side < 2; ++side) {
        const int first = side == 0 ? DealerSeat : NextSeat(DealerSeat);
        bool any = false;
        for (int strain = club; strain <= NT; ++strain) {
            int best = first;
            int c = MakeContractCode(PairBest(first, strain, best) - 6, strain, 0);
            if (!any || c >= code[side]) {
                code[side] = c;
                seat[side] = best;
                any = true;
            }
        }
    }
    if (code[0] != code[1]) {
        DeclarerSeat = code[0] > code[1] ? seat[0] : seat[1];
        return;
    }
    // The first of the two seats met going clockwise from the dealer.
    auto distance = [&](int s) { return (s - DealerSeat + 4) & 3; };
    // For example, with the dealer at 2, seats 3 and 1 are at distances 1 and 3, so seat 3
    // declares.
    DeclarerSeat = distance(seat[0]) <= distance(seat[1]) ? seat[0] : seat[1];
}

std::string TFillRecord::DataValue(std::string_view key) const {
    for (const std::string& line : DataRows) {
        std::size_t eq = line.find('=');
        // The first row whose key before '=' matches, in any case, gives the text after that '=';
        // no match gives "".
        if (eq != std::string::npos && EqualsNoCase(std::string_view(line).substr(0, eq), key))
            return line.substr(eq + 1);
    }
    return {};
}

bool TFillRecord::LoadDealByID(SqliteDb& db, const std::string& id, SeatHands& hands) {
    ScoreComputed = false;
    std::int64_t n = 0;
    // A bad ID still empties the record, so no field of the deal before survives.
    if (!ParseDealID(id, n)) {
        messages_.show("Deal ID is not a whole number:\n\"" + id + "\"");
        FillFromQuery(nullptr, hands);
        return false;
    }
    try {
        std::string bids;
        bool haveBids = false;
        {
            // The auction is read by itself, cast to Blob, and passed on to take the place of the
            // Auction column of SELECT *.
            SqlStatement st(db, "SELECT Cast(Auction as Blob) AS Bids FROM Game WHERE ID=?1");
            st.bind(1, n);
            if (st.step()) {
                bids = st.columnText(0);
                haveBids = true;
            }
        }
        // With a player table, a deal without a player row yields no row and so an empty record.
        SqlStatement st(db, PlayerTable ? "SELECT * From Game INNER JOIN Player ON ID = IDNo WHERE ID=?1"
                                        : "SELECT * From Game WHERE ID=?1");
        st.bind(1, n);
        FillFromQuery(st.step() ? &st : nullptr, hands, haveBids ? &bids : nullptr);
    } catch (const SqlError& e) {
        messages_.show(std::string("The deal cannot be read:\n") + e.what());
        FillFromQuery(nullptr, hands);
    }
    // True only when the score was counted from the contract.
    return ScoreComputed;
}

void TFillRecord::FillFromQuery(const SqlStatement* query, SeatHands& hands, const std::string* auctionText) {
    // Nothing of the deal loaded before may survive into this one.
    for (int k = tpID; k <= tpDDLead; ++k) GameRecord[k] = k == tpID ? "" : "?";
    ID.clear();
    AssignNamedFromRecord();
    AuctionLines.clear();
    PlayItems.clear();
    BuildPlayGrid();
    for (auto& t : HandTexts) t.clear();
    ResultText.clear();
    ParText.clear();
    ParContract.clear();
    PlayerNames = {};
    IDNumber = 0;
    Tricks = 0;
    ScoreComputed = false;
    // The order matters: IsCompleteDeal parses the Deal that ReadGameRow has just set.
    DealValid = query != nullptr && ReadGameRow(*query) && IsCompleteDeal();
    if (!DealValid) return;

    Auction = auctionText ? *auctionText : GameRecord[tpAuction];
    AuctionLines = SplitLines(Auction);
    GameRecord[tpAuction] = Auction;
    // A split that gives two lines with the second empty leaves no auction lines.
    if (AuctionLines.size() == 2 && AuctionLines[1].empty()) AuctionLines.clear();

    HasScoreTable = false;
    // Data rows read for another deal must not give this one its tables.
    if (DataRowsID == IDNumber) {
        if (ScoreTables != nullptr) {
            ScoreTables->ReadHTMLScores(*this);
            ScoreTables->ReadScoreTable(*this);
        } else {
            HasScoreTable = !DataValue("ScoreTable").empty() || !DataValue("HTMLScores").empty();
        }
    }

    // With no Board given, the ID text is used.
    if (Board.empty() || Board == "?") Board = ID;
    DealerSeat = SeatFromText(Dealer);
    if (OptimumResultTable.size() == 20)
        LoadDDTable();
    else
        ClearDDTable();
    // The Declarer column wins; without it, the declarer is chosen from the double-dummy table.
    if (Declarer != "?" && !Declarer.empty())
        DeclarerSeat = SeatFromText(Declarer);
    else
        DeclarerFromTable();
    // With no Play but a lead given, Play is built from the seat after the declarer and the lead,
    // and the grid built below reads it.
    if (Play.empty() && Lead.size() > 1) {
        Play = std::string(SeatLetter(NextSeat(DeclarerSeat))) + "," + Lead;
        Lead.clear();
    }
    if (Scoring.empty() || Scoring == "?") Scoring = "IMP";
    // For example, "3NT" becomes "3N", and GameRecord is kept in step.
    Contract = ReplaceAll(Contract, "NT", "N");
    GameRecord[tpContract] = Contract;
    DealContractCode = ContractFromText(Contract);
    ScoreContractCode = DealContractCode;
    ScoreDeclarer = DeclarerSeat;
    ScoreStrain = Strain = ContractStrain(DealContractCode);
    Level = ContractLevel(DealContractCode);

    // This runs before ReadOptimumFields, whose choice between two par declarers reads
    // Values[20..23].
    for (int seat = 0; seat < 4; ++seat) {
        THands& hand = hands[static_cast<std::size_t>(seat)];
        for (int suit = 0; suit < 4; ++suit) hand.Suits[static_cast<std::size_t>(suit)].Holding = Holdings[seat][suit];
        hand.EvalTrump = ScoreStrain;
        hand.EvaluateHand();
        Values[20 + seat] = static_cast<int>(std::lround(hand.ChosenValue));
        Values[24 + seat] = hand.ZarPoints;
    }

    ReadOptimumFields();
    BuildPlayGrid();
    Doubled = DoubledState(DealContractCode);

    // The result as the score tables left it: a score is counted from the
    // tricks taken, never from a result the deal does not hold.
    const auto result = ParseInteger(Result);
    ResultKnown = result && *result >= 0 && *result <= 13;
    ScoreValue = RoundedScore(Score);
    // A score that reads as 0 on a played contract with a known result is counted and written
    // back, e.g. as "620".
    if (ScoreValue == 0 && DealContractCode != kPassCode && ResultKnown) {
        ScoreValue = ContractScore(DealContractCode, DeclarerSeat, Tricks, SeatVulnerable(DealVul, DeclarerSeat));
        Score = std::to_string(ScoreValue);
        ScoreComputed = true;
    }
    // Only an exact "Open" counts as the open room.
    RoomKind = Room == "Open" ? rm_open : rm_closed;
    ResultText = ContractResultText(DealContractCode);
    IMPValue = ScoreFromText(ScoreIMP);
    IsMatchpoints = IsMatchpointScoring();
    if (IsMatchpoints)
        MPPercent = PercentFromText(ScorePercentage != "?" && !ScorePercentage.empty() ? ScorePercentage : ScoreMP);
}

}  // namespace vm
