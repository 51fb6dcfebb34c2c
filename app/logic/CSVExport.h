#pragma once
// CSV files for spreadsheets: the deals of the open database with North's
// evaluation ("Save deals to CSV") and the result grids as they are shown
// ("Save output to CSV file"). Plain C++: the window hands over the file
// name, its grids as tables of cell texts and the texts of its language.
// The commands write the lines straight into a temporary file beside the
// chosen one, renamed over it only when the last line is in, so a failure
// or a stop never leaves half a file or harms the old one, and a file of
// every deal is never held whole.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/UserMessages.h"

namespace vm {

class FileReplacement;
class TBDB;
class THands;
struct LeadRow;

// The separator of every line and the decimal point of the numbers, both
// after the user's locale (";" goes with a decimal comma).
struct CSVFormat {
    std::string separator = ",";
    char decimalPoint = '.';
};

// The messages of both commands (keys beside each).
struct CSVTexts {
    std::string replacefile = "Replace this existing file";                                // sb_replacefile
    std::string closecsv = "Close CVS file";                                               // sb_closecsv
    std::string fileopened = "The file can not be written. Is it open in another program?";  // sb_fileopened
    std::string pbn = "PBN file written";                                                  // sb_pbn
    // A command stopped by Esc: the first line, then this one and the file's name.
    std::string escaped = "Processing terminated";                                         // sb_escaped
    std::string notwritten = "The file was not written and stays as it was:";
};

// A deal-row field: between double quotes, inner quotes doubled, when it
// holds a blank, a control character, a double quote or the separator.
std::string CSVField(std::string_view text, std::string_view separator);
// A grid cell: quoted the same way, but only when it holds the separator, a
// double quote or a line break, so the figures' padding blanks stay as shown.
std::string CSVCell(std::string_view text, std::string_view separator);
// "%.*f" with the given decimal point.
std::string CSVNumber(double value, int decimals, char decimalPoint);
// A grid cell that is a decimal number as the grids show it (padding, a
// sign, a "%" after it) with the given decimal point; other texts as they are.
std::string CSVGridNumber(std::string_view cell, char decimalPoint);
// Every suit markup "!x" (x a strain character; "!NT" counts as "!N")
// becomes the suit symbol or the no-trump text; other "!" stay.
std::string ReplaceSuitMarkup(std::string_view text, std::string_view noTrumpText);

// Header lines of the deal files.
std::string BiddingDealsHeader(std::string_view separator);
std::string LeadDealsHeader(std::string_view separator);

// The first four fields of a deal row.
struct DealRowStart {
    std::string id;
    std::string deal;      // the PBN deal text
    std::string patterns;  // the Data value "PatNo", empty when missing
    std::string vul;       // the vulnerability's caption
};

// Fields 1 to 18 of a deal row: the start and North's evaluation. Without
// invite figures (an opening-lead file: no invite pass and no total-point
// computation ran for the deal) the seven fields that only those give are
// empty instead of what an earlier deal left in the hand; without North's
// hand (a row that holds no whole deal) all fourteen are.
std::vector<std::string> CommonDealFields(const DealRowStart& start, const THands* north, int keyCardStrain,
                                          char decimalPoint, bool withInviteFigures);

// One contract of a bidding row: its text, tricks and score as the invite
// pass worked them out.
struct CSVContractResult {
    std::string bid;  // BidBoxText + "_" + declarer letter, e.g. "4S_N"
    std::string tricks;
    std::string score;
};

// Fields 19 on of a bidding row.
struct BiddingRowFigures {
    CSVContractResult invite, par, a, w, b;
    std::string tryCode;                  // "B2"
    std::vector<std::string> invColumns;  // the 23 InvTable columns as text
};
void AppendBiddingFields(std::vector<std::string>& fields, const BiddingRowFigures& figures);
// BidBoxText of the code + "_" + the seat letter of the declarer.
std::string CSVBidText(int contractCode, int declarer);

// The opening-lead contract field: the contract without markup, "_" and
// the declarer's letter (four spades by East: "4S_E").
std::string LeadContractField(int level, int strain, int declarer);

// A grid as shown: row 0 the column titles, then the data rows.
using CSVTable = std::vector<std::vector<std::string>>;

// One file's lines: kept in memory, or once WriteInto has named the file,
// written on as they come.
class CSVExport {
public:
    explicit CSVExport(CSVFormat format, std::string noTrumpText = "NT");
    ~CSVExport();

    const CSVFormat& Format() const { return format_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    // Drops the lines, and the temporary file of WriteInto with them.
    void Clear();
    void AddLine(std::string_view line);

    // From now on the lines go into a temporary file that replaces the
    // named one at Finish. Throws FileError when it cannot be made.
    void WriteInto(const std::string& fileName);
    bool Writing() const { return out_ != nullptr || !writeError_.empty(); }
    // A write into the temporary file failed: later lines are dropped and
    // Finish reports it.
    bool Failed() const { return !writeError_.empty(); }
    // The temporary file complete, renamed over the named one. Throws
    // FileError, also for a write that failed on the way.
    void Finish();

    // A deal row, each field quoted as it needs.
    void StoreCSV(const std::vector<std::string>& fields);

    // The grid's title line with the tail appended after its last separator,
    // then its data lines; every cell converted by ReplaceSuitMarkup and
    // followed by the separator.
    void AddGrid(const CSVTable& grid, std::string_view titleTail);
    // A grid without figures: in place of its lines, the one that says why
    // (after the title tail and a separator, when there is a tail).
    void AddNote(std::string_view titleTail, std::string_view note);

    // The whole file: lines ended by CR LF, in UTF-8.
    std::string Text() const;

private:
    std::string gridLine(const std::vector<std::string>& cells) const;
    void put(std::string&& line);

    CSVFormat format_;
    std::string noTrumpText_;
    std::vector<std::string> lines_;
    std::unique_ptr<FileReplacement> out_;
    std::string writeError_;
};

// What an opening-lead deal file needs beside the database.
struct LeadDealsSetup {
    std::string vulCaption;   // the run's vulnerability, as its item reads
    std::string contract;     // LeadContractField of the run's contract
    int keyCardStrain = 4;    // contract A's strain
};

// Header and one row per stored row of the lead run, each deal loaded from
// the open database by its ID (none is needed without rows). False, after a
// message, when a deal cannot be read or is not the one the run stored (the
// database is no longer the run's).
bool AddLeadDeals(CSVExport& file, TBDB* db, const std::vector<LeadRow>& rows, const LeadDealsSetup& setup,
                  UserMessages& messages);

// The bidding "Save output to CSV file" lines that are no grid.
std::string DealsLine(std::string_view dealCountText);
std::string VulLine(std::string_view vulCaption);
// How many deals the figures are over and how many were left out for want
// of a double-dummy table, each count after the separator.
std::string CoveredDealsLine(std::int64_t deals, std::string_view separator);
std::string LeftOutDealsLine(std::int64_t deals, std::string_view separator);
inline constexpr std::string_view kSectionLine = "*****";
// The line that opens one declarer's section of "Made exactly" or "Made at
// least": page number, page caption and declarer name, each after a separator.
std::string DeclarerSectionLine(int page, std::string_view pageCaption, std::string_view declarerName,
                                std::string_view separator);

// The save dialog, kept apart so tests give the name directly.
class CSVFileChooser {
public:
    virtual ~CSVFileChooser() = default;
    // The chosen file's full name; nullopt when the user cancels.
    virtual std::optional<std::string> ChooseSaveFile(const std::string& folder, const std::string& suggestedName) = 0;
};

enum class CSVStop { None, Esc, Close };

// What a command needs of the program.
struct CSVCommandContext {
    UserMessages& messages;
    CSVTexts texts;
    std::string& lastFolder;       // the remembered folder, updated to the chosen file's
    bool cancelRequested = false;  // only suppresses the closing message
    // Runs the file's last step (its sync to disk and its move into place)
    // off the window's thread while the window answers; that step of a
    // large file takes long enough to be seen. Run in place when empty.
    std::function<void(const std::function<void()>&)> runAside;
    // What stopped the command's lines, if anything did: a build ended by
    // Esc wrote no file and says so; one ended by a closing window says
    // nothing. Neither is a failure to write the file.
    std::function<CSVStop()> stopped;
};

enum class CSVCommandEnd { Cancelled, Failed, Written };

// The frame of both commands: the dialog on a dated name "Vellomar m-d.csv"
// in the remembered folder, the question before replacing a file, then the
// lines (build returns false after its own message when it fails, or when
// the user stopped it), the file, and the closing message unless a key was
// pressed. A failure is reported and never followed by the closing
// message; the old file stays.
CSVCommandEnd RunCSVCommand(CSVFileChooser& chooser, CSVCommandContext& context, CSVExport& file,
                            const std::function<bool(CSVExport&)>& build);

// Writes the lines as the file (finishes the temporary file of WriteInto).
// False, after the message, when it fails.
bool SaveCSVFile(CSVExport& file, const std::string& fileName, const CSVTexts& texts, UserMessages& messages,
                 const std::function<void(const std::function<void()>&)>& runAside = {});

}  // namespace vm
