#pragma once
// The current deal: the texts of its Game row, its Data rows and everything
// derived from them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bridge.h"
#include "engine/HandData.h"
#include "engine/UserMessages.h"

namespace vm {

class SqliteDb;
class SqlStatement;
class TFillRecord;

enum tPBNKey : int {
    tpHeading, tpID, tpEvent, tpSite, tpDate, tpBoard, tpWest, tpNorth, tpEast, tpSouth,
    tpDealer, tpVulnerable, tpDeal, tpScoring, tpDeclarer, tpContract, tpResult, tpAuction,
    tpPlay, tpRoom, tpScore, tpScoreIMP, tpScoreMP, tpScorePct, tpInc, tpOptResult,
    tpOptScore, tpOptTable, tpDDLead, tpData
};
inline constexpr int kPBNKeyCount = 30;
inline constexpr int kGameColumnCount = 27;  // tpEvent..tpDDLead

inline constexpr std::array<std::string_view, kPBNKeyCount> kPBNKeyNames{
    "Heading", "ID", "Event", "Site", "Date", "Board", "West", "North", "East", "South",
    "Dealer", "Vulnerable", "Deal", "Scoring", "Declarer", "Contract", "Result", "Auction",
    "Play", "Room", "Score", "ScoreIMP", "ScoreMP", "ScorePercentage", "Inc", "OptimumResult",
    "OptimumScore", "OptimumResultTable", "Lead", "Data"};

using tGameRecord = std::array<std::string, kPBNKeyCount>;
using tPlayerNames = std::array<std::string, 4>;

// The key named by the tag without regard to case; -1 when none.
int PBNKeyFromTag(std::string_view tag);
// The Game column key (tpEvent..tpDDLead) so named; -1 for any other text.
// Column names reach SQL only through this list.
int GameColumnKey(std::string_view column);

// A deal ID as the 64-bit integer it must be; false for any other text.
bool ParseDealID(std::string_view text, std::int64_t& id);

// Reads the stored tournament score tables of a deal while it loads
// (storage/ScoreTables.h). Without one the tables stay unread and only
// HasScoreTable tells that the deal has them.
class ScoreTableReader {
public:
    virtual ~ScoreTableReader() = default;
    // After the Data rows are read (part of loading a deal with its rows).
    virtual void ReadScoreTableSetup(TFillRecord& record) = 0;
    virtual void ReadHTMLScores(TFillRecord& record) = 0;
    virtual bool ReadScoreTable(TFillRecord& record) = 0;
};

class TFillRecord {
public:
    explicit TFillRecord(UserMessages& messages);

    bool DealValid = false;
    bool HasScoreTable = false;
    bool PlayerTable = false;
    std::string ID, Event, Site, Date, Board, West, North, East, South, Dealer, Vulnerable, Deal,
        Scoring, Declarer, Contract, Result;
    std::string ResultText;
    std::string Auction, Play, Room, Score, ScoreIMP, ScoreMP, ScorePercentage;
    std::string OptimumResult, OptimumScore;
    std::string ParContract;
    std::string Lead, OptimumResultTable;
    std::string UserPairID;
    std::string ParText;
    int ParScore = 0;
    int ScoreValue = 0;
    std::int64_t IDNumber = 0;
    int ParTricks = 0;
    int Doubled = 0;
    int Tricks = 0;
    // Whether Tricks is the deal's result: false when the loaded Result
    // holds no trick count ("?", nothing), so that no score or over- and
    // undertricks are made up from the 0 Tricks then holds.
    bool ResultKnown = true;
    double IMPValue = 0;
    double MPPercent = 0;

    // Working lists shared with the score-table reader and the whole-database passes.
    // IDsToNames, IDsToNamesSorted, IDsToClubs and IDsToPercent hold "pair ID=value"
    // lines; ScoreRows one line of comma-joined values per table of the score table.
    std::vector<std::string> IDsToNames, IDsToClubs, AuctionLines, PlayItems, ScoreWords, Fields, Lines,
        IDsToNamesSorted, IDsToPercent, ScoreRows, EqualDealIDs, MoreLines;
    // "name=pair ID" with the pair's number of boards, sorted by name.
    struct NameToID {
        std::string line;
        int boards = 0;
        friend bool operator==(const NameToID&, const NameToID&) = default;
    };
    std::vector<NameToID> NamesToIDs;
    // The score table's shown columns: label and kind.
    struct ScoreColumn {
        std::string label;
        int kind = 0;
        friend bool operator==(const ScoreColumn&, const ScoreColumn&) = default;
    };
    std::vector<ScoreColumn> ScoreColumns;
    // The deal's Data rows as Key=Value lines, and the ID of the deal they
    // were read for (loading a deal by ID alone leaves them as they were).
    std::vector<std::string> DataRows;
    std::optional<std::int64_t> DataRowsID;

    int DealerSeat = Seat::North, DeclarerSeat = Seat::North, ParDeclarer = Seat::North, ScoreDeclarer = Seat::North;
    int DealContractCode = 2, ScoreContractCode = 2, ParContractCode = 2;
    tGameRecord GameRecord;
    int RoomKind = rm_open;
    int ScoreStrain = NT, Strain = NT;
    int Level = 0;
    int DealVul = VulNone;
    bool IsMatchpoints = false;
    tPlayerNames PlayerNames;
    tPlayerNames HandTexts;
    bool ScoreComputed = false;
    std::array<std::array<std::string, 4>, 13> PlayGrid;
    // 0..19 the double-dummy table, 20..23 each seat's chosen value rounded,
    // 24..27 each seat's Zar points.
    std::array<int, 28> Values{};
    std::array<std::array<int, 4>, 4> CardCounts{};
    std::array<std::array<Holding, 4>, 4> Holdings{};
    // Score-table column kinds, filled by the score-table reader: ColumnKinds
    // by column of the table, RowKinds by value of a shown row.
    std::array<int, 31> ColumnKinds{}, RowKinds{};

    // Attached by the owner of the current deal; records that only collect
    // or copy rows read no tables.
    ScoreTableReader* ScoreTables = nullptr;

    UserMessages& Messages() const { return messages_; }

    void ClearDDTable();
    bool ParseDealText(std::string_view deal);
    bool IsCompleteDeal();
    int DDTableEntry(int seat, int strain) const;
    void LoadDDTable();
    void ReadOptimumFields();
    void CopyNamedToGameRecord();
    // False (after a message) when the row's ID is not a whole number.
    bool ReadGameRow(const SqlStatement& query);
    bool IsMatchpointScoring() const;
    static double ScoreFromText(std::string_view text);
    static int RoundedScore(std::string_view text);
    static double PercentFromText(std::string_view text);
    std::string ContractResultText(int code) const;
    int PairBest(int seat, int strain, int& bestSeat) const;
    void BuildPlayGrid();
    void DeclarerFromTable();
    // The value of a Data row, key without regard to case; "" when none.
    std::string DataValue(std::string_view key) const;

    // Loads one deal; true when its score had to be computed. A failed
    // statement is reported and leaves DealValid false. A complete deal's
    // holdings go into the four hands, which are evaluated in its strain.
    bool LoadDealByID(SqliteDb& db, const std::string& id, SeatHands& hands);
    // Loads the row the query stands on; null for a query at its end.
    // auctionText, when given, is the row's whole Auction column as raw text.
    void FillFromQuery(const SqlStatement* query, SeatHands& hands, const std::string* auctionText = nullptr);

private:
    void AssignNamedFromRecord();
    bool parseDeal();
    UserMessages& messages_;
};

}  // namespace vm
