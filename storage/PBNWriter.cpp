#include "storage/PBNWriter.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "storage/CommaText.h"
#include "storage/PBNFormat.h"

namespace vm {

namespace {

char lowerByte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool lessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lowerByte(x) < lowerByte(y); });
}

bool startsNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string_view keyOf(std::string_view row) { return row.substr(0, row.find('=')); }
std::string_view valueOf(std::string_view row) {
    const std::size_t eq = row.find('=');
    return eq == std::string_view::npos ? std::string_view() : row.substr(eq + 1);
}

// The Game columns whose value may be shared by every deal.
constexpr std::array<std::string_view, 9> kSharedColumns{"Event", "Site",  "Date", "Board",  "West",
                                                         "North", "East", "South", "Scoring"};
// Data rows the program keeps for itself.
constexpr std::array<std::string_view, 3> kPrivateKeys{"NotDDPlay", "DDS_Filters", "FixedPlayer"};

}  // namespace

TPBNWriter::TPBNWriter(std::atomic<bool>& cancelRequested, PBNWriterHooks hooks)
    : cancel_(cancelRequested), hooks_(std::move(hooks)), hands_(MakeSeatHands()) {}

bool TPBNWriter::report(const std::string& what) {
    source_->Messages().show(what);
    return false;
}

void TPBNWriter::line(std::string_view text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.write("\r\n", 2);
}

void TPBNWriter::lines(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) line(t);
}

bool TPBNWriter::collectIDs(std::vector<std::int64_t>& ids) {
    SqlStatement st(source_->Connection(), "SELECT ID FROM Game ORDER BY ID ASC");
    while (st.step()) {
        if (st.columnType(0) != SQLITE_INTEGER)
            return report("Deal ID is not a whole number:\n\"" + st.columnText(0) + "\" in " + source_->FileName);
        ids.push_back(st.columnInt64(0));
    }
    return true;
}

bool TPBNWriter::WritePBN(TBridgeINI& source, const std::string& fileName) {
    cancel_ = false;
    source_ = &source;
    shared_.clear();
    firstDeal_ = true;
    const auto progress = [this](std::int64_t position, std::int64_t maximum, bool visible) {
        if (hooks_.Progress) hooks_.Progress(ProgressInfo{ProgressKind::Saving, position, maximum, visible});
    };
    const auto status = [this](const std::string& caption) {
        if (hooks_.Status) hooks_.Status(caption);
    };

    // The deals are loaded into a record of their own: the current deal and
    // the hands it set stay as they are. It reads no score tables: they
    // would reset each deal's own result, which the file gets as stored.
    TFillRecord deal(source.Messages());
    deal_ = &deal;
    struct Forget {
        TFillRecord*& record;
        ~Forget() { record = nullptr; }
    } forget{deal_};
    std::vector<std::int64_t> ids;
    bool ok = true;
    try {
        ok = collectIDs(ids);
        playerTable_ = ok && source.TableExists("Player");
    } catch (const SqlError& e) {
        ok = report("Database error in " + source.FileName + ":\n" + e.what());
    }
    if (!ok) return false;
    deal.PlayerTable = playerTable_;
    const auto count = static_cast<std::int64_t>(ids.size());

    out_ = std::ofstream(fileName, std::ios::binary | std::ios::trunc);
    if (!out_) return report("The PBN file cannot be created:\n" + fileName + "\n" + std::strerror(errno));
    progress(0, count, true);
    line("% PBN 2.1");
    line("% EXPORT");
    line("% DDS  \"\"");
    try {
        if (!ids.empty()) ok = FindSharedTagValues(ids.front(), count);
        if (ok && !cancel_) {
            status(std::string(kWritingCaption));
            std::int64_t counter = 0;
            for (std::int64_t id : ids) {
                progress(++counter, count, true);
                if (hooks_.ProcessEvents) hooks_.ProcessEvents();
                if (cancel_) break;
                if (!WritePBNDeal(std::to_string(id))) {
                    ok = false;
                    break;
                }
                firstDeal_ = false;
                if (!out_) break;
            }
        }
    } catch (const SqlError& e) {
        ok = report("Database error in " + source.FileName + ":\n" + e.what());
    }
    out_.close();
    if (ok && !out_) ok = report("The PBN file cannot be written:\n" + fileName + "\n" + std::strerror(errno));
    progress(count, count, false);
    status({});
    // The play-note list belongs to the current deal again.
    std::vector<std::string> rows;
    if (!source.CurrentDeal.ID.empty() && source.ReadDataRows(source.CurrentDeal.ID, rows))
        loadPlayNotes(rows);
    else
        source.PlayNotes.clear();
    return ok;
}

bool TPBNWriter::FindSharedTagValues(std::int64_t firstID, std::int64_t dealCount) {
    shared_.clear();
    SqliteDb& db = source_->Connection();
    std::vector<std::pair<std::string, std::string>> firstValues;
    {
        std::string sql = "SELECT ";
        for (std::size_t i = 0; i < kSharedColumns.size(); ++i)
            sql += (i ? ",Cast(" : "Cast(") + std::string(kSharedColumns[i]) + " as Blob)";
        SqlStatement st(db, sql + " FROM Game WHERE ID=?1");
        st.bind(1, firstID);
        if (st.step())
            for (std::size_t i = 0; i < kSharedColumns.size(); ++i)
                if (st.columnType(static_cast<int>(i)) != SQLITE_NULL)
                    firstValues.emplace_back(kSharedColumns[i], st.columnText(static_cast<int>(i)));
    }
    // Values are compared exactly: a value that differs in case only is a
    // value of its own deal.
    for (const auto& [column, value] : firstValues) {
        SqlStatement st(db, "SELECT Count(*) FROM Game WHERE Cast(" + column + " as Blob)=Cast(?1 as Blob)");
        st.bind(1, value);
        if (st.step() && st.columnInt64(0) == dealCount) shared_.emplace_back(column, value);
    }
    std::vector<std::string> rows;
    if (!source_->ReadDataRows(std::to_string(firstID), rows)) return false;
    SqlStatement count(db,
                       "SELECT Count(*) FROM Data WHERE Key=?1 AND Cast(Value as Blob)=Cast(?2 as Blob) "
                       "AND ID IN (SELECT ID FROM Game)");
    for (const std::string& row : rows) {
        const std::string_view key = keyOf(row);
        if (key.starts_with("_")) continue;
        count.reset();
        count.bind(1, key).bind(2, valueOf(row));
        if (count.step() && count.columnInt64(0) == dealCount) shared_.emplace_back(key, valueOf(row));
    }
    std::stable_sort(shared_.begin(), shared_.end(),
                     [](const auto& a, const auto& b) { return lessNoCase(a.first, b.first); });
    return true;
}

const std::string* TPBNWriter::sharedValue(std::string_view name) const {
    for (const auto& [key, value] : shared_)
        if (EqualsNoCase(key, name)) return value.empty() ? nullptr : &value;
    return nullptr;
}

bool TPBNWriter::loadDeal(const std::string& id) {
    TFillRecord& deal = *deal_;
    source_->LoadDeal(id, deal, false, hands_);
    if (deal.ID != id && deal.PlayerTable) {
        // A deal without a Player row is missing from the joined query; the
        // file still gets it, from its Game row.
        deal.PlayerTable = false;
        source_->LoadDeal(id, deal, false, hands_);
        deal.PlayerTable = true;
    }
    if (deal.ID != id) return report("Deal " + id + " cannot be read from " + source_->FileName);
    return true;
}

void TPBNWriter::loadPlayNotes(const std::vector<std::string>& dataRows) {
    std::vector<std::string>& notes = source_->PlayNotes;
    notes.clear();
    for (const std::string& row : dataRows)
        if (startsNoCase(keyOf(row), "PlayNote")) notes.push_back(row.substr(8));
    std::stable_sort(notes.begin(), notes.end(), lessNoCase);
}

bool TPBNWriter::WritePBNDeal(const std::string& id) {
    if (!loadDeal(id)) return false;
    TFillRecord& deal = *deal_;
    loadPlayNotes(deal.DataRows);

    // The Game columns as stored: loading fills in a Board, a Scoring and a
    // score for showing the deal, moves a lead into the play, and keeps
    // only a complete table and a readable par.
    const tGameRecord& game = deal.GameRecord;
    writeComments("Header");
    for (int k = tpEvent; k <= tpResult; ++k)
        writeTag(std::string(kPBNKeyNames[k]), std::string(PBNTrim(game[static_cast<std::size_t>(k)])));

    const std::vector<std::string> auction = PBNAuctionLines(FromCommaText(game[tpAuction]));
    if (!auction.empty()) {
        lines(auction);
        writeComments("Auction");
        // n:text and the key whose comments follow the note.
        std::vector<std::pair<std::string, std::string>> notes;
        for (const std::string& row : deal.DataRows) {
            const std::string_view key = keyOf(row);
            if (!startsNoCase(key, "Note")) continue;
            std::string n(key.substr(4));
            if (n.size() == 1) n = "0" + n;
            notes.emplace_back(n + ":" + std::string(valueOf(row)), key);
        }
        std::stable_sort(notes.begin(), notes.end(),
                         [](const auto& a, const auto& b) { return lessNoCase(a.first, b.first); });
        for (const auto& [note, key] : notes) {
            line(PBNTagLine("Note", note));
            writeComments(key);
        }
    }

    lines(PBNPlayLines(game[tpPlay], source_->PlayNotes));
    writeComments("Play");
    for (std::size_t n = 0; n < source_->PlayNotes.size(); ++n) {
        const std::string& note = source_->PlayNotes[n];
        line(PBNTagLine("Note", PBNPlayNoteValue(static_cast<int>(n) + 1, valueOf(note))));
        writeComments("PlayNote" + std::string(keyOf(note)));
    }

    std::vector<std::string> rows;
    if (!source_->ReadDataRows(id, rows)) return false;
    if (source_->WritePlayerValues) {
        std::erase_if(rows, [](const std::string& row) {
            return EqualsNoCase(keyOf(row), "DDBidding") || EqualsNoCase(keyOf(row), "DDPlay");
        });
        if (playerTable_ && !addPlayerValues(id, rows)) return false;
    }
    for (int k = tpRoom; k <= tpDDLead; ++k) {
        const std::string& value = game[static_cast<std::size_t>(k)];
        if (value != "?") rows.push_back(std::string(kPBNKeyNames[k]) + "=" + value);
    }
    writeDataLines(std::move(rows));
    line("");
    return true;
}

bool TPBNWriter::addPlayerValues(const std::string& id, std::vector<std::string>& rows) {
    std::int64_t n = 0;
    ParseDealID(id, n);
    SqlStatement st(source_->Connection(), "SELECT * FROM Player WHERE IDNo=?1");
    st.bind(1, n);
    if (!st.step()) return true;
    for (std::string_view field : {"DDBidding", "DDPlay"}) {
        const int c = st.columnIndex(field);
        rows.push_back(std::string(field) + "=" + (c >= 0 ? st.columnText(c) : std::string()));
    }
    return true;
}

void TPBNWriter::writeDataLines(std::vector<std::string> rows) {
    std::stable_sort(rows.begin(), rows.end(), lessNoCase);
    std::string_view previous;
    bool first = true;
    for (const std::string& row : rows) {
        const std::string_view key = keyOf(row);
        const bool repeated = !first && EqualsNoCase(key, previous);
        previous = key;
        first = false;
        if (repeated) continue;
        const std::string_view value = valueOf(row);
        // Comments ("_" + tag) are written after their tag, never as tags.
        if (key.empty() || key[0] == '_') continue;
        if (std::find(kPrivateKeys.begin(), kPrivateKeys.end(), key) != kPrivateKeys.end()) continue;
        if ((key.size() > 4 && startsNoCase(key, "Note")) || (key.size() > 8 && startsNoCase(key, "PlayNote")))
            continue;
        if (value.empty() || value == "?") continue;
        const int kind = TBDB::TableKind(key);
        if (kind >= 5 && kind <= 10) {
            if (kind == 6 && value.size() == 20) {
                const std::vector<std::string> table = PBNResultTableLines(value);
                if (table.empty()) continue;  // no table: nothing to write
                line("[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]");
                lines(table);
            } else if (kind == 6 && value.find('\r', 1) == std::string_view::npos) {
                // "x" and the like say that there is no table.
                continue;
            } else {
                lines(PBNTableLines(key, value));
            }
            writeComments(key);
            continue;
        }
        std::string text(value);
        if (EqualsNoCase(key, "OptimumResult")) text = PBNOptimumResultText(text);
        if (PBNIsSidedScore(key)) text = PBNSidedScore(text);
        writeTag(std::string(key), std::move(text));
    }
}

void TPBNWriter::writeTag(const std::string& name, std::string value) {
    if (name.empty() || name[0] == '_') return;
    const int key = PBNKeyFromTag(name);
    if (value.empty() && key >= tpEvent && key <= tpScoring) value = "?";
    if (const std::string* shared = sharedValue(name)) {
        if (!firstDeal_) return;
        value = "##" + *shared;
    }
    if (key == tpContract) value = PBNContractText(value);
    line(PBNTagLine(name, value));
    writeComments(name);
}

void TPBNWriter::writeComments(std::string_view key) {
    const std::string value = deal_->DataValue("_" + std::string(key));
    lines(PBNCommentLines(value, firstDeal_ && EqualsNoCase(key, "Header")));
}

}  // namespace vm
