#pragma once
// Writes every deal of a deal database as a PBN 2.1 file in export format
// that the PBN reader reads back into the same deals: tags, sections, tables,
// comments and notes, every game complete in itself.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "storage/BridgeINIunit.h"

namespace vm {

// What the program does while the file is written. All are optional.
struct PBNWriterHooks {
    // Lets pending window messages run before each deal, so that a key
    // press can set the cancel flag and the progress bar is repainted.
    std::function<void()> ProcessEvents = {};
    // The progress bar: position and maximum are deals (kind Saving).
    ProgressCallback Progress = {};
    // The status label: a caption to show, or empty to hide the label and
    // give it back its own caption.
    std::function<void(const std::string& caption)> Status = {};
    // ProcessEvents and Progress come at most this often (and before the
    // first deal); zero: before every deal.
    std::chrono::milliseconds Interval{0};
};

class TPBNWriter : public PBNFileWriter {
public:
    // cancelRequested is the program's cancel flag: cleared when writing
    // starts, tested before each deal.
    explicit TPBNWriter(std::atomic<bool>& cancelRequested, PBNWriterHooks hooks = {});

    // Creates the named file anew and writes every deal into it in ascending
    // ID order. The caller writes into a temporary name and renames it over
    // its target. A cancelled file keeps its header and the deals written
    // before the cancel, and gives true: the caller tells from
    // WroteEveryDeal whether it is whole. False, after a message, when the
    // database or the file failed. The current deal of the source is left as
    // it was.
    bool WritePBN(TBridgeINI& source, const std::string& fileName) override;

    static constexpr std::string_view kWritingCaption = "Writing PBN file";

    // What the last file could not keep as stored, or changed to keep it,
    // naming the deals; empty when every value was written as it is.
    std::string SaveNotice() const override;
    bool WroteEveryDeal() const override { return everyDeal_; }

    // The same, a kind of change at a time, with every deal it concerns (the
    // notice names the first few): what a check of the file's reading back
    // leaves aside.
    struct SaveChange {
        enum Kind {
            Recoded,           // text that was not UTF-8
            PartialTable,      // a double-dummy table with unknown entries
            LongPlay,          // play beyond 52 cards
            HashValue,         // a value beginning with "#"
            ReshapedTable,     // a table kept as one line
            UnwrittenAuction,  // an auction naming no first caller
            UnwrittenComment,  // comments of a tag the file does not hold
            CardNote,          // a play note filed under a card
            NoteMark,          // a mark such as "(1)" before a play note
            KeyLeftOut,        // a Data row whose key is no tag name
            RewrittenComment,  // comments a file cannot hold as stored
            PlayMark,          // a mark in parentheses after a card
            PlayTable          // a play table the play does not match
        };
        Kind kind;
        std::string key;  // of KeyLeftOut; the tag, of RewrittenComment
        std::vector<std::string> deals;
    };
    std::vector<SaveChange> SaveChanges() const;

protected:
    // A deal's Data rows as key and value.
    using DataPairs = std::vector<std::pair<std::string, std::string>>;

    // What a deal's text is made of: `deal` given the Game columns as a
    // whole load without score tables leaves them and the deal's Data rows
    // as its lines, `rows` those rows as key and value, and `contract` the
    // Contract column as stored (a whole load writes "NT" as "N"). Each
    // table's statement is prepared once for the whole file and only the
    // Game columns the file takes are read. False, after a message
    // (report), when the deal cannot be read.
    virtual bool loadDeal(TBridgeINI& source, const std::string& id, TFillRecord& deal, DataPairs& rows,
                          std::string& contract);
    // Shows the message; false.
    bool report(const std::string& what);

private:
    bool collectIDs(std::vector<std::int64_t>& ids);
    bool WritePBNDeal(const std::string& id);
    void loadPlayNotes(const std::vector<std::string>& dataRows);
    bool addPlayerValues(const std::string& id, DataPairs& rows);
    void writeTag(const std::string& name, std::string value);
    // Whether the tag's value reads back as it is; noted when it does not.
    bool readsBackAsItIs(const std::string& name, const std::string& value);
    void writeComments(std::string_view key);
    // The deal's comment of that key ("_" + tag); empty when it has none.
    std::string commentOf(std::string_view key) const;
    void writeDataLines(DataPairs rows);
    void line(std::string_view text);
    void lines(const std::vector<std::string>& texts);
    void noteDeal(std::vector<std::string>& deals);
    void dropKey(const std::string& key);

    std::atomic<bool>& cancel_;
    PBNWriterHooks hooks_;

    // For one call of WritePBN.
    TBridgeINI* source_ = nullptr;
    std::ofstream out_;
    bool firstDeal_ = true;
    bool everyDeal_ = false;
    bool playerTable_ = false;
    TFillRecord* deal_ = nullptr;
    // Prepared once per file.
    SqlStatement gameRow_, dataRows_, playerRow_;
    std::vector<int> gameColumns_;  // by PBN key (tpID ... tpDDLead)
    // The deal being written, and the deals of each kind of change.
    std::string currentID_;
    std::vector<std::string> recodedDeals_, partialTableDeals_, longPlayDeals_, hashValueDeals_,
        reshapedTableDeals_, unwrittenCommentDeals_, unwrittenAuctionDeals_, cardNoteDeals_,
        noteMarkDeals_, playMarkDeals_, playTableDeals_;
    // The cards of the play written, by which the reader reads a play table
    // after it.
    std::size_t playCards_ = 0;
    // The Contract column as stored (a whole deal's load writes "NT" as "N").
    std::string storedContract_;
    // The deal's comments by key ("_" + tag, without regard to ASCII case;
    // of a key met twice the first), and the keys of those its file got:
    // each found at once, so that a deal of many Data rows is written in
    // time that grows with their number, not with its square.
    std::unordered_map<std::string, std::string> comments_;
    std::unordered_set<std::string> writtenComments_;
    std::map<std::string, std::vector<std::string>> droppedKeys_;
    // The deals whose comments of each tag read back otherwise than stored.
    std::map<std::string, std::vector<std::string>> rewrittenComments_;
};

}  // namespace vm
