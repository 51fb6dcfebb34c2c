#pragma once
// Reads the lines of a PBN file (or of an HTML page that carries PBN text
// between <pre> and </pre>) into the deals of a deal database. Errors in the
// text are collected and the first five are shown at the end; reading goes
// on past them.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "storage/PBNFormat.h"
#include "storage/PBNSections.h"
#include "storage/PBNTagsAhead.h"

namespace vm {

class PBNLines;
class TextFileLines;
class WorkPump;

// Reads the file a line at a time into target, deals numbered 1, 2, 3, ...
// in file order, and leaves the last Game row written and the transaction
// committed. reportName is the file named in error reports. False, after a
// message, when the database failed or the text holds no PBN tag at all:
// what was read is then not to be kept. Throws FileError when reading the
// file fails. With a pump, the file's bytes are its steps; when the pump
// says stop, the reading ends there, stopped is set and the result is false
// with nothing reported: what was read is not to be kept.
bool ReadPBN(TextFileLines& file, TFillRecord& deal, TBDB& target, const std::string& reportName,
             WorkPump* pump = nullptr, bool* stopped = nullptr);

class PBNReader : private PBNSections {
public:
    PBNReader(TFillRecord& deal, TBDB& target, std::string reportName);
    bool Read(PBNLines& lines);

    // Set when the lines were cut short on purpose (the user stopped the
    // reading): nothing is then finished or reported.
    const bool* Stopped = nullptr;

    // At most this many error reports are shown.
    static constexpr std::size_t kShownErrors = 5;

private:
    bool storeValue(const std::string& tag, const std::string& value) override;
    // storeValue for a tag whose key (PBNKeyFromTag) is known.
    bool storeKeyed(int key, std::string_view tag, std::string_view value);
    void reportError(std::string_view message) override;
    void noteConverted() override;
    // A report about the line that lets the rest of the line be read.
    void reportNote(std::string_view message);
    void report(std::string_view message, std::string_view lineText, std::size_t lineIndex);

    // One line of the text (or the text glued to the end of one).
    void readLine(std::string& line);
    void scanLine(std::string& line);
    // A section line, without the text glued to its end, which is read as
    // a line of its own.
    void sectionLine(std::string_view text);
    // A line that opens a file ("% PBN ..."): the game before ends there,
    // and what one file carried over to its games is not carried into the
    // next file's. False when the line stands inside a game that goes on
    // after it: it is a comment there.
    bool beginFile();
    // A "{" comment still open where its file ends is closed there.
    void closeCommentBlock();
    // The game begun after the last one holds no tag: what it was given goes
    // (its comments too, unless kept for the game after).
    void discardTaglessDeal(bool keepComments);
    // The tag handlers give the position after the tag's "]", npos when the
    // rest of the line is used up.
    std::size_t tagLine(const std::string& line, std::size_t pos);
    std::size_t continuedTag(const std::string& line, std::size_t pos);
    void parseTag(std::string_view text);
    void beginTag(std::string_view name, std::string_view value);
    // Whether the game read so far ends before the tag being read: of that
    // position in PBNTagsAhead::kGameKeys, marked as a game's start (held by
    // the game already, or headed by "%" lines), valued when it has a value
    // of its own.
    bool nextGameBeginsHere(int gameKey, bool marked, bool valued);
    bool holds(std::string_view key) const;
    // The game begun was begun where the one before ended without a blank
    // line.
    void noteRepair();
    // An auction still open where its game ends is not kept; it is named.
    void reportOpenAuction();
    std::string rememberedValue(const std::string& name, std::string value);
    void remember(const std::string& name, const std::string& value, bool carried);
    std::string scoreValue(const std::string& name, std::string value);
    void storeComments();
    void storeNags();
    void startDeal();
    void endDeal(bool lastLine);
    void brokenContinuedTag();
    bool finish();

    struct Remembered {
        std::string value;
        bool carried = false;  // set by "##": stored at every deal start
    };

    TBDB& target_;
    std::string reportName_;
    std::string currentLine_;
    bool lineAborted_ = false;
    bool failed_ = false;
    std::string currentTag_ = "HEADER";
    std::string continued_;
    // Whether the continued tag's text ended inside its quoted value, and
    // the search for its end, which goes on with each line.
    bool continuedInValue_ = false;
    PBNTagScan continuedScan_;
    bool continuedConverted_ = false;
    std::string id_;
    long long dealCounter_ = 0;
    std::string board_;
    std::vector<std::string> errors_;
    std::map<std::string, Remembered> remembered_;
    bool playNote_ = false;
    bool dealHasContent_ = false;
    // Whether the current deal has a tag of its own, and how many the whole
    // text gave.
    bool dealHasTag_ = false;
    std::size_t tagsRead_ = 0;
    // Lower-case names of the tags the current game gave itself: the first
    // heldCount_ entries (the strings are kept for the next game: the
    // reader reads every tag of a file).
    std::vector<std::string> heldTags_;
    std::size_t heldCount_ = 0;
    std::string tagKey_;
    // The name of the tag being read.
    std::string tagName_;
    // Games that followed another without a blank line: how many, and the
    // first few (the deal, its Board once read, and the line where it
    // began).
    struct Repair {
        std::string id, board;
        std::size_t line = 0;
    };
    static constexpr std::size_t kShownRepairs = 10;
    std::size_t repairCount_ = 0;
    std::vector<Repair> repairs_;
    // The lines of the text and what follows the place being read; the text
    // on the line after the tag being read.
    PBNLines* lines_ = nullptr;
    PBNTagsAhead ahead_;
    std::string_view afterTag_;
    // The numbers of the notes the current game gave itself, as stored
    // ("Note1", "PlayNote1"): the first notesHeld_ entries.
    std::vector<std::string> heldNotes_;
    std::size_t notesHeld_ = 0;
    // Where the open section's tag stands.
    std::size_t sectionOpenLine_ = 0;
    std::string sectionOpenText_;
    // Whether the line being read is the text's last.
    bool lastLine_ = false;
    // Set from a line that opens a file to its first tag: the lines that
    // say what the file is are no comments.
    bool fileHead_ = false;
    // Whether the game has a Deal tag with a value, and a tag of what
    // follows the cards (Declarer, Contract, Result, Auction, Play).
    bool dealSeen_ = false;
    bool resultSeen_ = false;
    // Deals that held bytes that are not UTF-8, in the order found.
    std::vector<std::string> convertedDeals_;
};

}  // namespace vm
