/*
 * Builds CSV output for the analyses: deal rows for bidding and lead runs, grid tables, notes and
 * section lines, each turned into one line with the format's separator and decimal mark. Lines go
 * through put, which either keeps them in memory for Text or, after WriteInto, writes them
 * straight into a FileReplacement that Finish commits. RunCSVCommand runs the whole sequence: it
 * asks for a file name, refuses or confirms a replacement, opens the file, calls the caller's
 * build callback and then SaveCSVFile. A failed build clears the export, so the old file is kept.
 */
#include "app/logic/CSVExport.h"

#include <array>
#include <filesystem>

#include "app/logic/LeadAnalysis.h"
#include "engine/Bridge.h"
#include "engine/ContractCodes.h"
#include "engine/FileUtils.h"
#include "engine/HandData.h"
#include "engine/TextUtils.h"
#include "storage/DBUnit.h"
#include "storage/FillUnit.h"

namespace vm {

namespace {

// WithSeparator swaps every comma of these headers for the file's separator, so no column name may
// hold a comma of its own.
constexpr std::string_view kBiddingHeader =
    "ID,Deals,Patterns,Vul,N-HCP,N-KR,N-LP,N-SP,N-Adj,N-LSP,N-SSP,KR-Fract,N-PTs,N-PTs*,N-TP,N-LTC,N-CCs,N-Keys,"
    "Inv-Bid,Inv-Result,Inv-Score,Par-Bid,Par-Result,Par-Score,A-Bid,A-Result,A-Score,W-Bid,W-Result,W-Score,"
    "B-Bid,B-Result, B-Score,Try-Code";
constexpr std::string_view kLeadHeader =
    "ID,Deals,Patterns,Vul,N-HCP,N-KR,N-LP,N-SP,N-Adj,LP-Adj,SP-Adj,KR-Fract,N-PTs,N-PTs*,N-TP,N-LTC,N-CCs,N-Keys,"
    "Contract,Par-Result,Par-Score";
// These 23 names end the bidding header, and AppendBiddingFields fills exactly 23 matching fields.
constexpr std::array<std::string_view, 23> kInvColumns{"NTrump", "TPN",    "LSC",  "LSD",   "LSH",  "LSS",
                                                       "SSC",    "SSD",    "SSH",  "SSS",   "CC",   "LTC",
                                                       "TPS",    "KR",     "AScore", "WScore", "BScore", "IMP",
                                                       "IMPA",   "IMPW",   "IMPB", "PTs",   "TPF"};

// Each quote is doubled inside the surrounding quotes: a"b becomes "a""b".
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string Quoted(std::string_view text) {
    std::string out;
    AppendQuoted(out, text);
    return out;
}

// Quotes a field that holds the separator, any character up to space (control characters and
// spaces), a quote, or DEL. With an empty separator only the character test applies, and an empty
// field is never quoted.
bool FieldNeedsQuotes(std::string_view text, std::string_view separator) {
    bool quote = !separator.empty() && text.find(separator) != std::string_view::npos;
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\x7f') quote = true;
    return quote;
}

std::string WithSeparator(std::string_view header, std::string_view separator) {
    return ReplaceAll(std::string(header), ",", std::string(separator));
}

}  // namespace

std::string CSVField(std::string_view text, std::string_view separator) {
    return FieldNeedsQuotes(text, separator) ? Quoted(text) : std::string(text);
}

// Quotes less often than CSVField: only the separator, a quote, CR or LF force quotes, so spaces
// and other control characters stay bare.
std::string CSVCell(std::string_view text, std::string_view separator) {
    const bool quote = (!separator.empty() && text.find(separator) != std::string_view::npos) ||
                       text.find_first_of("\"\r\n") != std::string_view::npos;
    return quote ? Quoted(text) : std::string(text);
}

// Every point of the fixed text becomes the decimal mark: 3.14159 with 2 decimals and ',' gives
// "3,14".
std::string CSVNumber(double value, int decimals, char decimalPoint) {
    std::string text = FormatFixed(value, decimals);
    if (decimalPoint != '.')
        for (char& c : text)
            if (c == '.') c = decimalPoint;
    return text;
}

// Swaps the point only in a cell that is wholly one number: optional spaces, an optional sign,
// digits, a point, digits, an optional '%' and trailing spaces. " -12.5%" becomes " -12,5%" with
// ','; "12.", ".5", "1.2.3" and text cells are returned unchanged.
std::string CSVGridNumber(std::string_view cell, char decimalPoint) {
    std::string text(cell);
    if (decimalPoint == '.') return text;
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return text;
    if (text[i] == '-' || text[i] == '+') ++i;
    const auto digits = [&text](std::size_t& p) {
        const std::size_t from = p;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') ++p;
        return p > from;
    };
    if (!digits(i) || i >= text.size() || text[i] != '.') return text;
    const std::size_t point = i++;
    if (!digits(i)) return text;
    if (i < text.size() && text[i] == '%') ++i;
    if (text.find_first_not_of(' ', i) != std::string::npos) return text;
    text[point] = decimalPoint;
    return text;
}

// A '!' followed by a strain letter becomes that suit's symbol, and both characters are consumed.
// When the strain is no trump, noTrumpText is written instead. A '!' at the end or before any
// other character is copied as it stands.
std::string ReplaceSuitMarkup(std::string_view text, std::string_view noTrumpText) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int strain = text[i] == '!' && i + 1 < text.size() ? StrainFromChar(text.substr(i + 1, 1)) : NoBid;
        if (strain < club || strain > NT) {
            out += text[i];
            continue;
        }
        if (strain == NT) {
            out += noTrumpText;
            // "!NT" is one markup, as the grids draw it.
            if (i + 2 < text.size() && (text[i + 1] == 'N' || text[i + 1] == 'n') &&
                (text[i + 2] == 'T' || text[i + 2] == 't'))
                ++i;
        } else {
            out += kSuitSymbols[static_cast<std::size_t>(strain)];
        }
        ++i;
    }
    return out;
}

// The bidding header, then each of the 23 inv column names after one more separator.
std::string BiddingDealsHeader(std::string_view separator) {
    std::string line = WithSeparator(kBiddingHeader, separator);
    for (std::string_view name : kInvColumns) {
        line += separator;
        line += name;
    }
    return line;
}

std::string LeadDealsHeader(std::string_view separator) {
    // Written with the file's own separator: a header that keeps its commas
    // in a ";" file would read as one column in the very spreadsheets the
    // separator was chosen for.
    return WithSeparator(kLeadHeader, separator);
}

// Returns 18 fields: ID, deal, patterns and vul, then 14 of North's figures. With no hand the
// vector is padded to 18 empty fields. Without invite figures the seven invite columns, N-SP to
// N-PTs*, stay empty so that every later column keeps its place. The reserve of 57 is 18 plus 15
// contract fields, the try code and 23 inv columns.
std::vector<std::string> CommonDealFields(const DealRowStart& start, const THands* hand, int keyCardStrain,
                                          char decimalPoint, bool withInviteFigures) {
    const auto num = [decimalPoint](double value, int decimals) { return CSVNumber(value, decimals, decimalPoint); };
    const auto invite = [&](double value, int decimals) {
        return withInviteFigures ? num(value, decimals) : std::string();
    };
    std::vector<std::string> f;
    f.reserve(57);
    f.push_back(start.id);
    f.push_back(start.deal);
    f.push_back(start.patterns);
    f.push_back(start.vul);
    if (hand == nullptr) {
        f.resize(18);
        return f;
    }
    const THands& north = *hand;
    f.push_back(std::to_string(north.HCP));
    f.push_back(num(north.KnRValue, 2));
    f.push_back(num(north.LengthPoints, 2));
    f.push_back(invite(north.ShortSuitPoints, 2));
    f.push_back(invite(north.OtherAdjustment + north.HonourAdjustment, 2));
    f.push_back(invite(north.InviteLongSuit, 2));
    f.push_back(invite(north.InviteShortSuit, 2));
    f.push_back(invite(north.InviteAdjustment, 4));
    f.push_back(invite(north.InvitePoints - north.InviteAdjustment, 4));
    f.push_back(invite(north.InvitePoints, 4));
    f.push_back(num(north.HCPAndLength, 4));
    f.push_back(num(north.LTC, 2));
    f.push_back(std::to_string(north.TopHonourCount));
    f.push_back(std::to_string(north.KeyCardCount(keyCardStrain)));
    return f;
}

// The five contracts add bid, tricks and score in the header's order. Missing inv columns are
// padded with empty fields, and any beyond the 23th are dropped.
void AppendBiddingFields(std::vector<std::string>& fields, const BiddingRowFigures& figures) {
    for (const CSVContractResult* c : {&figures.invite, &figures.par, &figures.a, &figures.w, &figures.b}) {
        fields.push_back(c->bid);
        fields.push_back(c->tricks);
        fields.push_back(c->score);
    }
    fields.push_back(figures.tryCode);
    for (std::size_t i = 0; i < kInvColumns.size(); ++i)
        fields.push_back(i < figures.invColumns.size() ? figures.invColumns[i] : std::string());
}

std::string CSVBidText(int contractCode, int declarer) {
    return BidBoxText(contractCode, false) + "_" + SeatLetter(declarer);
}

// The undoubled contract's box text with every '!' markup removed, then "_" and the declarer
// letter.
std::string LeadContractField(int level, int strain, int declarer) {
    std::string text = BidBoxText(MakeContractCode(level, strain, 0), true);
    std::erase(text, '!');
    return text + "_" + SeatLetter(declarer);
}

CSVExport::CSVExport(CSVFormat format, std::string noTrumpText)
    : format_(std::move(format)), noTrumpText_(std::move(noTrumpText)) {}

CSVExport::~CSVExport() = default;

// Drops the buffered lines, the open file and any kept write error, so the export can start anew
// in either mode.
void CSVExport::Clear() {
    lines_.clear();
    out_.reset();
    writeError_.clear();
}

// A FileReplacement that cannot be set up throws FileError here, before any line is written;
// RunCSVCommand reports it.
void CSVExport::WriteInto(const std::string& fileName) {
    Clear();
    out_ = std::make_unique<FileReplacement>(fileName);
}

// Lines are buffered unless a file is being written. The first FileError is kept and closes the
// file, so every later line is dropped quietly and Finish throws that error.
void CSVExport::put(std::string&& line) {
    if (!Writing()) {
        lines_.push_back(std::move(line));
        return;
    }
    if (!out_) return;
    try {
        line += "\r\n";
        out_->Write(line);
    } catch (const FileError& e) {
        writeError_ = e.what();
        out_.reset();
    }
}

void CSVExport::AddLine(std::string_view line) { put(std::string(line)); }

// The file is moved into a local first, so out_ is empty whether Commit succeeds or throws.
void CSVExport::Finish() {
    if (!writeError_.empty()) throw FileError(writeError_);
    if (!out_) return;
    const std::unique_ptr<FileReplacement> out = std::move(out_);
    out->Commit();
}

void CSVExport::StoreCSV(const std::vector<std::string>& fields) {
    std::string line;
    line.reserve(256);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += format_.separator;
        // As CSVField, without a string of its own per field.
        if (FieldNeedsQuotes(fields[i], format_.separator))
            AppendQuoted(line, fields[i]);
        else
            line += fields[i];
    }
    put(std::move(line));
}

// Each cell, the last included, is followed by a separator, so text appended to the first row
// lands in a column of its own.
std::string CSVExport::gridLine(const std::vector<std::string>& cells) const {
    std::string line;
    for (const std::string& cell : cells) {
        // The grids show their figures with a decimal point; the file writes
        // every number with the one decimal mark of its deal rows.
        line += CSVCell(ReplaceSuitMarkup(CSVGridNumber(cell, format_.decimalPoint), noTrumpText_), format_.separator);
        line += format_.separator;
    }
    return line;
}

// An empty grid writes its title tail alone on a line, unquoted.
void CSVExport::AddGrid(const CSVTable& grid, std::string_view titleTail) {
    if (grid.empty()) {
        put(std::string(titleTail));
        return;
    }
    put(gridLine(grid.front()) + CSVCell(titleTail, format_.separator));
    for (std::size_t row = 1; row < grid.size(); ++row) put(gridLine(grid[row]));
}

void CSVExport::AddNote(std::string_view titleTail, std::string_view note) {
    std::string line;
    if (!titleTail.empty()) line = CSVCell(titleTail, format_.separator) + format_.separator;
    put(line + CSVCell(note, format_.separator));
}

// Joins the buffered lines with CRLF after each one, the same line ends put writes into a file.
std::string CSVExport::Text() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// The header is always written. With no rows it returns true even when no database is open. Each
// row becomes 21 fields: the 18 common ones plus contract, result and score.
bool AddLeadDeals(CSVExport& file, TBDB* db, const std::vector<LeadRow>& rows, const LeadDealsSetup& setup,
                  UserMessages& messages) {
    const CSVFormat& format = file.Format();
    file.AddLine(LeadDealsHeader(format.separator));
    if (rows.empty()) return true;
    if (db == nullptr || !db->IsOpen()) {
        messages.show("No deal database is open");
        return false;
    }
    // Loading goes into a record and hands of its own: the current deal and
    // the window's hands stay as they are.
    TFillRecord record(messages);
    SeatHands hands = MakeSeatHands();
    for (const LeadRow& row : rows) {
        const std::string id = std::to_string(row.id);
        db->LoadDeal(id, record, false, hands);
        // A row whose ID is missing or now holds another deal stops the export with false; the
        // lines stored before it stay in the export.
        if (!record.DealValid || record.Deal != row.deal) {
            messages.show("Deal " + id + " of the last opening-lead run is not in the open deal database " +
                          db->Path + ".");
            return false;
        }
        // The run stores the solver's fixed-width text; its padding is no part of the deal.
        const std::size_t end = record.Deal.find_last_not_of(' ');
        DealRowStart start{record.ID, record.Deal.substr(0, end == std::string::npos ? 0 : end + 1),
                           record.DataValue("PatNo"), setup.vulCaption};
        // A "?" pattern number is no figure and is written as an empty field.
        if (start.patterns == "?") start.patterns.clear();
        std::vector<std::string> fields =
            CommonDealFields(start, &hands[North], setup.keyCardStrain, format.decimalPoint, false);
        fields.push_back(setup.contract);
        fields.push_back(record.Result);
        // Spaces in the stored score become underscores, e.g. "NS 420" is written "NS_420".
        fields.push_back(ReplaceAll(record.Score, " ", "_"));
        file.StoreCSV(fields);
    }
    return true;
}

std::string DealsLine(std::string_view dealCountText) { return "Deals," + std::string(dealCountText); }

std::string CoveredDealsLine(std::int64_t deals, std::string_view separator) {
    return "Deals with double-dummy results" + std::string(separator) + std::to_string(deals);
}

std::string LeftOutDealsLine(std::int64_t deals, std::string_view separator) {
    return "Deals left out (no double-dummy results)" + std::string(separator) + std::to_string(deals);
}

std::string VulLine(std::string_view vulCaption) { return "Vul," + std::string(vulCaption); }

// The page number is written bare, while caption and declarer name are quoted when they hold the
// separator, a quote or a line break.
std::string DeclarerSectionLine(int page, std::string_view pageCaption, std::string_view declarerName,
                                std::string_view separator) {
    std::string line = std::to_string(page);
    line += separator;
    line += CSVCell(pageCaption, separator);
    line += separator;
    line += CSVCell(declarerName, separator);
    return line;
}

// In writing mode only the commit remains, run through runAside when one is given; in buffered
// mode the whole text replaces the file at once. Either way a FileError is shown with the file
// name, and false is returned.
bool SaveCSVFile(CSVExport& file, const std::string& fileName, const CSVTexts& texts, UserMessages& messages,
                 const std::function<void(const std::function<void()>&)>& runAside) {
    try {
        if (file.Writing() && runAside)
            runAside([&file] { file.Finish(); });
        else if (file.Writing())
            file.Finish();
        else
            WriteFileReplacing(fileName, file.Text());
        return true;
    } catch (const FileError& e) {
        messages.show(texts.closecsv + ": " + fileName + "\n" + e.what());
        return false;
    }
}

CSVCommandEnd RunCSVCommand(CSVFileChooser& chooser, CSVCommandContext& context, CSVExport& file,
                            const std::function<bool(CSVExport&)>& build) {
    // Only the file name part of the dated suggestion is handed to the chooser, which gets the
    // folder separately.
    std::string suggested = DatedFileName(context.lastFolder, "Vellomar ", ".csv");
    suggested = std::filesystem::path(suggested).filename().string();
    file.Clear();
    const std::optional<std::string> chosen = chooser.ChooseSaveFile(context.lastFolder, suggested);
    if (!chosen || chosen->empty()) return CSVCommandEnd::Cancelled;
    const std::string& fileName = *chosen;
    // A file the user may not replace is refused before anything is asked.
    if (const std::string refusal = ReplaceRefusal(fileName); !refusal.empty()) {
        context.messages.show(context.texts.closecsv + ": " + fileName + "\n" + refusal);
        return CSVCommandEnd::Failed;
    }
    std::error_code ec;
    // An error while checking existence counts as no file, so nothing is asked.
    if (std::filesystem::exists(fileName, ec) &&
        !context.messages.ask(context.texts.replacefile + ": " + fileName + "?"))
        return CSVCommandEnd::Cancelled;
    // The folder is remembered before writing, so a failed or stopped build still keeps it for
    // next time.
    context.lastFolder = std::filesystem::path(fileName).parent_path().string();

    try {
        file.WriteInto(fileName);
    } catch (const FileError& e) {
        context.messages.show(context.texts.closecsv + ": " + fileName + "\n" + e.what());
        return CSVCommandEnd::Failed;
    }
    if (!build(file)) {
        // The half-written temporary file goes; the old file stays.
        file.Clear();
        // With no stopped callback a failed build counts as CSVStop::None and shows
        // texts.fileopened. A Close stop shows nothing, and Esc says the file was not written.
        switch (context.stopped ? context.stopped() : CSVStop::None) {
            case CSVStop::Esc:
                context.messages.show(context.texts.escaped + "\n" + context.texts.notwritten + "\n" + fileName);
                break;
            case CSVStop::Close: break;
            case CSVStop::None: context.messages.show(context.texts.fileopened); break;
        }
        return CSVCommandEnd::Failed;
    }
    if (!SaveCSVFile(file, fileName, context.texts, context.messages, context.runAside)) return CSVCommandEnd::Failed;
    // A cancel request only silences the success message; the file is written and Written is
    // returned.
    if (!context.cancelRequested)
        context.messages.show(ReplaceAll(context.texts.pbn, "PBN", "CSV") + ": " + fileName);
    return CSVCommandEnd::Written;
}

}  // namespace vm
