#include "storage/PBNWriter.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iterator>

#include "engine/TextUtils.h"
#include "storage/CommaText.h"
#include "storage/PBNFormat.h"
#include "storage/ParResults.h"

namespace vm {

namespace {

char lowerByte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool lessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lowerByte(x) < lowerByte(y); });
}

// A key as comments are looked up by: ASCII letters in lower case.
std::string foldedKey(std::string_view key) {
    std::string folded(key);
    for (char& c : folded) c = lowerByte(c);
    return folded;
}

bool startsNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string_view keyOf(std::string_view row) { return row.substr(0, row.find('=')); }

std::string_view valueOf(std::string_view row) {
    const std::size_t eq = row.find('=');
    return eq == std::string_view::npos ? std::string_view() : row.substr(eq + 1);
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Note numbers in their order: 2 before 10; other names after them, by text.
bool noteBefore(std::string_view a, std::string_view b) {
    const bool na = allDigits(a), nb = allDigits(b);
    if (na != nb) return na;
    if (na) {
        const std::size_t za = std::min(a.find_first_not_of('0'), a.size()),
                          zb = std::min(b.find_first_not_of('0'), b.size());
        a.remove_prefix(za);
        b.remove_prefix(zb);
        if (a.size() != b.size()) return a.size() < b.size();
        return a < b;
    }
    return lessNoCase(std::string(a), std::string(b));
}

// Data rows the program keeps for itself.
constexpr std::array<std::string_view, 3> kPrivateKeys{"NotDDPlay", "DDS_Filters", "FixedPlayer"};

}  // namespace

TPBNWriter::TPBNWriter(std::atomic<bool>& cancelRequested, PBNWriterHooks hooks)
    : cancel_(cancelRequested), hooks_(std::move(hooks)) {}

bool TPBNWriter::report(const std::string& what) {
    source_->Messages().show(what);
    return false;
}

void TPBNWriter::line(std::string_view text) {
    // The file says it is UTF-8; a value that is not is written as the
    // Windows-1252 text it most likely is, and the save says so.
    std::string recoded;
    if (!IsValidUTF8(text)) {
        recoded = ToValidUTF8(text);
        text = recoded;
        noteDeal(recodedDeals_);
    }
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.write("\r\n", 2);
}

void TPBNWriter::noteDeal(std::vector<std::string>& deals) {
    if (currentID_.empty() || (!deals.empty() && deals.back() == currentID_)) return;
    deals.push_back(currentID_);
}

void TPBNWriter::dropKey(const std::string& key) {
    std::vector<std::string>& deals = droppedKeys_[key];
    noteDeal(deals);
}

std::vector<TPBNWriter::SaveChange> TPBNWriter::SaveChanges() const {
    std::vector<SaveChange> changes;
    const auto add = [&changes](SaveChange::Kind kind, const std::vector<std::string>& deals, std::string key = {}) {
        if (!deals.empty()) changes.push_back({kind, std::move(key), deals});
    };
    add(SaveChange::Recoded, recodedDeals_);
    add(SaveChange::PartialTable, partialTableDeals_);
    add(SaveChange::LongPlay, longPlayDeals_);
    add(SaveChange::HashValue, hashValueDeals_);
    add(SaveChange::ReshapedTable, reshapedTableDeals_);
    add(SaveChange::UnwrittenAuction, unwrittenAuctionDeals_);
    add(SaveChange::UnwrittenComment, unwrittenCommentDeals_);
    add(SaveChange::CardNote, cardNoteDeals_);
    add(SaveChange::NoteMark, noteMarkDeals_);
    add(SaveChange::PlayMark, playMarkDeals_);
    add(SaveChange::PlayTable, playTableDeals_);
    for (const auto& [key, deals] : droppedKeys_) add(SaveChange::KeyLeftOut, deals, key);
    for (const auto& [key, deals] : rewrittenComments_) add(SaveChange::RewrittenComment, deals, key);
    return changes;
}

std::string TPBNWriter::SaveNotice() const {
    std::string text;
    for (const SaveChange& change : SaveChanges()) {
        // What the file does not hold as it was read; the deals follow.
        std::string what;
        switch (change.kind) {
            case SaveChange::Recoded:
                what = "Text that was not UTF-8 was written as Windows-1252 characters";
                break;
            case SaveChange::PartialTable:
                what = "Double-dummy tables with unknown entries were written with their known entries only";
                break;
            case SaveChange::LongPlay:
                what = "Play beyond 52 cards was left out";
                break;
            case SaveChange::HashValue:
                what = "Values beginning with \"#\", which PBN reads as values of other games, were not written (a "
                       "mandatory tag was written \"?\")";
                break;
            case SaveChange::ReshapedTable:
                what = "Tables kept as one line were written as lines of a table";
                break;
            case SaveChange::UnwrittenAuction:
                what = "Auctions that name no first caller were not written";
                break;
            case SaveChange::UnwrittenComment:
                what = "Comments of a tag the file does not hold (such as an auction not kept) were not written";
                break;
            case SaveChange::CardNote:
                what = "Play notes filed under a card were written as the numbered notes the card refers to";
                break;
            case SaveChange::NoteMark:
                what = "Marks such as \"(1)\" that began play notes were left out";
                break;
            case SaveChange::PlayTable:
                what = "Play tables of more or fewer lines than four a card of the play were written as lines";
                break;
            case SaveChange::PlayMark:
                what = "Marks such as \"(1)\" after cards of a play were written as PBN note references such as "
                       "\"=1=\"";
                break;
            case SaveChange::KeyLeftOut:
                what = "Not written: \"" + change.key + "\", which cannot be a PBN tag name beside the others";
                break;
            case SaveChange::RewrittenComment:
                what = "Comments of \"" + change.key +
                       "\" were written as a PBN file holds comments, which reads them back otherwise";
                break;
        }
        text += (text.empty() ? "" : "\n") + what + ", deals " + DealListText(change.deals) + ".";
    }
    return text;
}

void TPBNWriter::lines(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) line(t);
}

bool TPBNWriter::collectIDs(std::vector<std::int64_t>& ids) {
    SqlStatement st(source_->Connection(), "SELECT ID FROM Game ORDER BY ID ASC");
    while (st.step()) {
        if (st.columnType(0) != SQLITE_INTEGER)
            return report("Deal ID is not a whole number:\n\"" + st.columnText(0) + "\" in " + source_->Path);
        ids.push_back(st.columnInt64(0));
    }
    return true;
}

bool TPBNWriter::WritePBN(TBridgeINI& source, const std::string& fileName) {
    cancel_ = false;
    everyDeal_ = false;
    source_ = &source;
    firstDeal_ = true;
    currentID_.clear();
    recodedDeals_.clear();
    partialTableDeals_.clear();
    longPlayDeals_.clear();
    hashValueDeals_.clear();
    reshapedTableDeals_.clear();
    unwrittenCommentDeals_.clear();
    unwrittenAuctionDeals_.clear();
    cardNoteDeals_.clear();
    noteMarkDeals_.clear();
    playMarkDeals_.clear();
    playTableDeals_.clear();
    droppedKeys_.clear();
    rewrittenComments_.clear();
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
        ok = report(DatabaseErrorText(source.Messages().texts(), source.Path, e));
    }
    if (!ok) return false;
    deal.PlayerTable = playerTable_;
    // The statements go before the connection can: on every way out.
    struct Finalize {
        TPBNWriter& writer;
        ~Finalize() {
            writer.gameRow_ = SqlStatement();
            writer.dataRows_ = SqlStatement();
            writer.playerRow_ = SqlStatement();
        }
    } finalize{*this};
    try {
        // The Game row alone: its Player row only adds the player values,
        // which have a statement of their own.
        gameRow_ = SqlStatement(source.Connection(), "SELECT Cast(Auction as Blob), * FROM Game WHERE ID=?1");
        // Where each column is, looked up once as a row load looks it up.
        gameColumns_.assign(static_cast<std::size_t>(tpDDLead) + 1, -1);
        for (int k = tpID; k <= tpDDLead; ++k)
            gameColumns_[static_cast<std::size_t>(k)] = gameRow_.columnIndex(kPBNKeyNames[k]);
        dataRows_ = SqlStatement(source.Connection(),
                                 "SELECT Cast(Value as Blob), Key, Cast(Key as Blob) FROM Data WHERE ID=?1");
        if (playerTable_ && source.WritePlayerValues)
            playerRow_ = SqlStatement(source.Connection(), "SELECT * FROM Player WHERE IDNo=?1");
    } catch (const SqlError& e) {
        return report(DatabaseErrorText(source.Messages().texts(), source.Path, e));
    }
    const auto count = static_cast<std::int64_t>(ids.size());

    out_ = std::ofstream(fileName, std::ios::binary | std::ios::trunc);
    if (!out_) return report("The PBN file cannot be created:\n" + fileName + "\n" + std::strerror(errno));
    progress(0, count, true);
    // The file follows the export rules it declares: every game carries its
    // own mandatory tags, none takes a value from the game before.
    line("% PBN 2.1");
    line("% EXPORT");
    line(kPBNCharsetLine);
    line("% DDS  \"\"");
    std::size_t written = 0;
    try {
        if (!cancel_) {
            status(std::string(kWritingCaption));
            std::int64_t counter = 0;
            const std::chrono::milliseconds interval = hooks_.Interval;
            auto due = std::chrono::steady_clock::now();
            for (std::int64_t id : ids) {
                ++counter;
                if (interval.count() <= 0 || std::chrono::steady_clock::now() >= due) {
                    progress(counter, count, true);
                    if (hooks_.ProcessEvents) hooks_.ProcessEvents();
                    // Counted from after the events: a slow repaint does not
                    // make the next one come at once.
                    due = std::chrono::steady_clock::now() + interval;
                }
                if (cancel_) break;
                currentID_ = std::to_string(id);
                if (!WritePBNDeal(currentID_)) {
                    ok = false;
                    break;
                }
                firstDeal_ = false;
                if (!out_) break;
                ++written;
            }
        }
    } catch (const SqlError& e) {
        ok = report(DatabaseErrorText(source.Messages().texts(), source.Path, e));
    }
    out_.close();
    if (ok && !out_) ok = report("The PBN file cannot be written:\n" + fileName + "\n" + std::strerror(errno));
    everyDeal_ = ok && written == ids.size();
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

void TPBNWriter::loadPlayNotes(const std::vector<std::string>& dataRows) {
    std::vector<std::string>& notes = source_->PlayNotes;
    notes.clear();
    for (const std::string& row : dataRows)
        if (startsNoCase(keyOf(row), "PlayNote")) notes.push_back(row.substr(8));
    std::stable_sort(notes.begin(), notes.end(),
                     [](const std::string& a, const std::string& b) { return noteBefore(keyOf(a), keyOf(b)); });
}

bool TPBNWriter::loadDeal(TBridgeINI& source, const std::string& id, TFillRecord& deal, DataPairs& rows,
                          std::string& contract) {
    std::int64_t n = 0;
    if (!ParseDealID(id, n)) return report("Deal ID is not a whole number:\n\"" + id + "\"");
    // As TBDB::LoadDeal has it: the Data rows first, then the Game row. One
    // reading of the Data rows gives both their lines and the key-value
    // pairs the file's tags come from.
    deal.DataRowsID.reset();
    deal.DataRows.clear();
    dataRows_.bind(1, n);
    while (dataRows_.step()) {
        std::string value = dataRows_.columnText(0);
        deal.DataRows.push_back(dataRows_.columnText(1) + "=" + value);
        rows.emplace_back(dataRows_.columnText(2), std::move(value));
    }
    dataRows_.reset();
    deal.DataRowsID = n;
    gameRow_.bind(1, n);
    if (!gameRow_.step()) {
        gameRow_.reset();
        return report("Deal " + id + " cannot be read from " + source.Path);
    }
    // The Game columns as a whole load leaves them (TFillRecord::FillFromQuery):
    // as stored, and in a whole deal the auction as raw text and "NT" of
    // the contract written "N". Nothing else of the load is written.
    for (int k = tpID; k <= tpDDLead; ++k) {
        const int c = gameColumns_[static_cast<std::size_t>(k)];
        deal.GameRecord[k] = c >= 0 ? gameRow_.columnText(c) : std::string();
    }
    deal.ID = deal.GameRecord[tpID];
    deal.Dealer = deal.GameRecord[tpDealer];
    deal.Deal = deal.GameRecord[tpDeal];
    contract = deal.GameRecord[tpContract];
    if (deal.IsCompleteDeal()) {
        deal.GameRecord[tpAuction] = gameRow_.columnText(0);
        deal.GameRecord[tpContract] = ReplaceAll(deal.GameRecord[tpContract], "NT", "N");
    }
    gameRow_.reset();
    if (deal.ID != id) return report("Deal " + id + " cannot be read from " + source.Path);
    return true;
}

bool TPBNWriter::WritePBNDeal(const std::string& id) {
    DataPairs rows;
    TFillRecord& deal = *deal_;
    if (!loadDeal(*source_, id, deal, rows, storedContract_)) return false;
    loadPlayNotes(deal.DataRows);
    comments_.clear();
    for (const std::string& row : deal.DataRows) {
        const std::string_view key = keyOf(row);
        if (key.starts_with("_") && key.size() < row.size()) comments_.emplace(foldedKey(key), valueOf(row));
    }
    // The deal's comments ("_" + tag), each of which must follow its tag;
    // the mark of a deal refused as it was read is the program's own.
    std::vector<std::string> commentKeys;
    for (const auto& [key, value] : rows)
        if (key.starts_with("_") && !value.empty() && value != "?" && key != ParResults::kRefusedKey)
            commentKeys.push_back(key);

    // The Game columns as stored: loading fills in a Board, a Scoring and a
    // score for showing the deal, moves a lead into the play, and keeps
    // only a complete table and a readable par.
    const tGameRecord& game = deal.GameRecord;
    writtenComments_.clear();
    writeComments("Header");
    // The mandatory tags, in their order, "?" for what is not known. A game
    // passed out has no declarer and no result.
    const bool passedOut = game[tpContract] == "Pass";
    for (int k = tpEvent; k <= tpResult; ++k) {
        std::string value = k == tpContract ? storedContract_ : game[static_cast<std::size_t>(k)];
        if (value.empty() || value == "?") value = passedOut && (k == tpDeclarer || k == tpResult) ? "" : "?";
        const std::string name(kPBNKeyNames[k]);
        if (!readsBackAsItIs(name, value)) value = "?";
        writeTag(name, std::move(value));
    }

    const std::vector<std::string> calls = FromCommaText(game[tpAuction]);
    std::vector<std::string> auction;
    // An auction that names no first caller is no PBN auction section; given
    // whole in its tag's value, as read, it reads back as it is.
    const bool namesFirstCaller = !calls.empty() && calls[0].size() == 1 &&
                                  std::string_view("NESW").find(calls[0][0]) != std::string_view::npos;
    if (!calls.empty() && !namesFirstCaller) {
        if (calls.size() > 2 && readsBackAsItIs("Auction", game[tpAuction]))
            auction.push_back(PBNTagLine("Auction", game[tpAuction]));
        else if (game[tpAuction] != "?")
            noteDeal(unwrittenAuctionDeals_);
    } else {
        auction = PBNAuctionLines(calls);
    }
    if (!auction.empty()) {
        lines(auction);
        writeComments("Auction");
    }
    // The notes read before the play, whether or not the calls refer to
    // them: the note's number as the calls refer to it (=1=), its text, and
    // the key whose comments follow the note.
    struct Note {
        std::string number, text, key;
    };
    std::vector<Note> notes;
    for (const auto& [key, value] : rows)
        if (key.starts_with("Note")) notes.push_back({key.substr(4), value, key});
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Note& a, const Note& b) { return noteBefore(a.number, b.number); });
    for (const Note& note : notes) {
        if (!readsBackAsItIs("Note", note.text)) continue;
        line(PBNTagLine("Note", note.number + ":" + note.text));
        writeComments(note.key);
    }

    std::string play = game[tpPlay];
    {
        // A deal has 52 cards: what a play holds beyond them would not read
        // back as play.
        std::vector<std::string> items = FromCommaText(play);
        if (items.size() > 53) {
            items.resize(53);
            play = ToCommaText(items);
            noteDeal(longPlayDeals_);
        }
    }
    std::vector<std::string> playLines = PBNPlayLines(play, source_->PlayNotes);
    // As the reader counts them: the entries after the leader, the closing
    // "*" but of a whole play not counted.
    const std::vector<std::string> played = FromCommaText(play);
    const std::size_t entries = playLines.empty() ? 0 : played.size() - 1;
    playCards_ = entries == 52 ? 52 : (entries > 0 ? entries - 1 : 0);
    // The marks in parentheses some programs keep after cards are written as
    // PBN's, the leader's as it is.
    if (play.size() >= 11) {
        if (std::any_of(played.begin() + (played.empty() ? 0 : 1), played.end(),
                        [](const std::string& item) { return item.find_first_of("()") != std::string::npos; }))
            noteDeal(playMarkDeals_);
    }
    // Notes and comments of the play are read as the play's after a Play
    // tag only: one without a known play names no leader.
    if (playLines.empty() && (!source_->PlayNotes.empty() || !commentOf("_Play").empty()))
        playLines.push_back(PBNTagLine("Play", "?"));
    // A play table kept as its lines was read before any play: after the
    // play, the reader would end it at four lines a card played.
    if (!playLines.empty()) {
        const auto keptAsLines = [](const auto& row) {
            return EqualsNoCase(row.first, "OptimumPlayTable") && row.second.find('\r') != std::string::npos;
        };
        DataPairs before;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(before), keptAsLines);
        std::erase_if(rows, keptAsLines);
        writeDataLines(std::move(before));
    }
    lines(playLines);
    if (!playLines.empty()) writeComments("Play");
    for (std::size_t n = 0; n < source_->PlayNotes.size(); ++n) {
        const std::string& note = source_->PlayNotes[n];
        // A note filed under a card of the play (as some programs keep
        // them) becomes the numbered note the card refers to, which the
        // reader files under its number. Any other note keeps its own name,
        // which it shares with the auction's notes.
        const std::string_view suffix = keyOf(note);
        const bool underCard =
            !suffix.empty() && played.size() > 1 && std::find(played.begin() + 1, played.end(), suffix) != played.end();
        std::string value = PBNPlayNoteValue(static_cast<int>(n) + 1, valueOf(note));
        const std::string text = value.substr(value.find(':') + 1);
        if (!readsBackAsItIs("Note", text)) continue;
        if (underCard) noteDeal(cardNoteDeals_);
        // A mark such as "(1)" before the text is left out.
        if (text != valueOf(note)) noteDeal(noteMarkDeals_);
        if (!underCard) value = std::string(suffix) + ":" + text;
        line(PBNTagLine("Note", value));
        writeComments("PlayNote" + std::string(suffix));
    }

    if (source_->WritePlayerValues) {
        std::erase_if(rows, [](const auto& row) {
            return EqualsNoCase(row.first, "DDBidding") || EqualsNoCase(row.first, "DDPlay");
        });
        if (playerTable_ && !addPlayerValues(id, rows)) return false;
    }
    // A Data row named as a Game column would read back into the column.
    std::erase_if(rows, [this](const auto& row) {
        const int k = PBNKeyFromTag(row.first);
        if (k < tpEvent || k > tpDDLead) return false;
        dropKey(row.first);
        return true;
    });
    for (int k = tpRoom; k <= tpDDLead; ++k) {
        const std::string& value = game[static_cast<std::size_t>(k)];
        if (value != "?") rows.emplace_back(kPBNKeyNames[k], value);
    }
    writeDataLines(std::move(rows));
    // Comments of a tag the file does not hold would be read as another
    // tag's. Of keys that differ only in case, the first is the one written.
    std::unordered_set<std::string> seenKeys;
    for (const std::string& key : commentKeys) {
        const std::string folded = foldedKey(key);
        if (!writtenComments_.contains(folded) || !seenKeys.insert(folded).second)
            noteDeal(unwrittenCommentDeals_);
    }
    line("");
    return true;
}

bool TPBNWriter::addPlayerValues(const std::string& id, DataPairs& rows) {
    std::int64_t n = 0;
    ParseDealID(id, n);
    SqlStatement& st = playerRow_;
    st.bind(1, n);
    if (st.step()) {
        for (std::string_view field : {"DDBidding", "DDPlay"}) {
            const int c = st.columnIndex(field);
            rows.emplace_back(field, c >= 0 ? st.columnText(c) : std::string());
        }
    }
    st.reset();
    return true;
}

void TPBNWriter::writeDataLines(DataPairs rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return lessNoCase(a.first + "=" + a.second, b.first + "=" + b.second);
    });
    std::string_view previous;
    bool first = true;
    for (const auto& [keyText, valueText] : rows) {
        const std::string_view key = keyText;
        const std::string_view value = valueText;
        // Comments ("_" + tag) are written after their tag, never as tags.
        if (key.starts_with("_")) continue;
        if (std::find(kPrivateKeys.begin(), kPrivateKeys.end(), key) != kPrivateKeys.end()) continue;
        // Notes are written as notes, before or after the play.
        if (key.starts_with("Note") || startsNoCase(key, "PlayNote")) continue;
        // The calls' NAGs are read from the auction itself.
        if (key == "NAGs") continue;
        if (value.empty() || value == "?") continue;
        // A name that is no tag name would break its line; one that differs
        // from the one before only in case reads back as that one.
        const bool repeated = !first && EqualsNoCase(key, previous);
        if (!PBNIsTagName(key) || repeated) {
            dropKey(keyText);
            continue;
        }
        previous = key;
        first = false;
        const int kind = TBDB::TableKind(key);
        if (kind >= 5 && kind <= 10) {
            if (kind == 6 && value.size() == 20) {
                int unknown = 0;
                const std::vector<std::string> table = PBNResultTableLines(value, &unknown);
                if (unknown > 0) noteDeal(partialTableDeals_);
                // No entry known: no table to write, which reads back as none.
                if (table.empty()) continue;
                line("[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]");
                lines(table);
            } else if (kind == 6 && value.find('\r', 1) == std::string_view::npos) {
                // "x" and the like say that there is no table.
                continue;
            } else {
                // A table given whole in its tag's value reads back as that
                // value; one of fewer items than that would read as lines.
                const bool oneLine = value.find('\r', 1) == std::string_view::npos;
                const bool whole = kind >= 7 && oneLine && FromCommaText(value).size() > 2;
                if (kind >= 7 && oneLine && !whole) noteDeal(reshapedTableDeals_);
                // A play table read whole holds four lines a card of the play
                // before it; one that does not is read back as its lines.
                if (kind == 5 && oneLine && (playCards_ == 0 || FromCommaText(value).size() - 1 != 4 * playCards_))
                    noteDeal(playTableDeals_);
                const std::vector<std::string> table = whole ? std::vector<std::string>{PBNTagLine(key, value)}
                                                             : PBNTableLines(key, value);
                const std::string head = whole ? std::string(value)
                                         : oneLine ? FromCommaText(value).front()
                                                   : std::string(value.substr(0, value.find('\r')));
                if (!readsBackAsItIs(keyText, head)) continue;
                lines(table);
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
    if (PBNKeyFromTag(name) == tpContract) value = PBNContractText(value);
    if (!readsBackAsItIs(name, value)) return;
    line(PBNTagLine(name, value));
    // The reader gives a tag without a value no comments: those after it
    // would read back as the tag's before (the save names them unwritten).
    if (!value.empty()) writeComments(name);
}

bool TPBNWriter::readsBackAsItIs(const std::string& name, const std::string& value) {
    // "#" takes the value of the game before, "##" gives a value to the
    // games after; the tags of the deal itself refuse both.
    if (!value.starts_with("#")) return true;
    const int k = PBNKeyFromTag(name);
    const bool special = k == tpDealer || k == tpVulnerable || k == tpDeal || k == tpDeclarer || k == tpContract ||
                         k == tpAuction || k == tpPlay;
    const bool fine = !special && value != "#" && !value.starts_with("##");
    if (!fine) noteDeal(hashValueDeals_);
    return fine;
}

std::string TPBNWriter::commentOf(std::string_view key) const {
    const auto found = comments_.find(foldedKey(key));
    return found == comments_.end() ? std::string() : found->second;
}

void TPBNWriter::writeComments(std::string_view key) {
    const std::string commentKey = "_" + std::string(key);
    const std::string value = commentOf(commentKey);
    if (value.empty() || value == "?") return;
    writtenComments_.insert(foldedKey(commentKey));
    const bool header = EqualsNoCase(key, "Header");
    const std::vector<std::string> written = PBNCommentLines(value, firstDeal_ && header);
    // Comments the reader did not store as they are (a tag's value, say)
    // come back as a file holds comments.
    const PBNCommentPlace place = !header     ? PBNCommentPlace::AfterTag
                                  : firstDeal_ ? PBNCommentPlace::FileHead
                                               : PBNCommentPlace::GameHead;
    if (!PBNCommentsReadBackAsStored(value, written, place)) noteDeal(rewrittenComments_[std::string(key)]);
    lines(written);
}

}  // namespace vm
