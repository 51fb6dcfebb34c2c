#include "ui/dialogs/logic/HandViewer.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

#include "storage/DBUnit.h"
#include "storage/SqliteDb.h"

namespace vm {

namespace {

// The order the suits are written in, top to bottom.
constexpr std::array<int, 4> kSuitRows{spade, heart, diamond, club};

constexpr std::array<int, 15> kAllHandsWidths{2, 18, 19, 24, 29, 55, 15, 19, 86, 16, 6, 19, 65, 76, 14};
constexpr int kOneSeatColumns = 16;
constexpr int kDealRows = 17;        // rows of one full diagram, the empty ones included
constexpr int kBandRows = 8;         // a band of hands of one seat, its two empty rows included
constexpr int kHandsPerBand = 5;
constexpr int kAllHandsDealsPerPage = 4;
constexpr int kOneSeatHandsPerPage = 40;
// The blocks a fill writes at once, so that a page of 25 deals, and the
// screen's first rows of any other choice, are there without asking.
constexpr std::size_t kFirstBlocks = 8;
// Deals whose cards are tested between two questions whether to go on:
// a few milliseconds' work, so that the window answers meanwhile.
constexpr std::size_t kStretch = 2048;
// Deals tested at once for a page of 25, room for a few that cannot be shown.
constexpr std::size_t kLookAhead = 64;
// A block keeps about 15 kB of cells: a few hundred blocks are what a
// screen and some scrolling back need, and little memory.
constexpr std::size_t kDefaultKeptBlocks = 256;
// A message that names a few hundred deals helps nobody; the count says the rest.
constexpr std::size_t kNamedDealsInMessage = 20;

constexpr std::uint32_t kHeaderIDColour = 0xFF0000;
constexpr std::uint32_t kHeaderDealerColour = 0x008000;
constexpr std::uint32_t kNameColour = 0x404000;

SheetFormat Bold() {
    SheetFormat f;
    f.Bold = true;
    return f;
}

// The text with its "%1" replaced by the value.
std::string Filled(std::string text, const std::string& value) {
    const auto at = text.find("%1");
    if (at == std::string::npos) return text + " " + value;
    return text.replace(at, 2, value);
}

SheetFormat Sized(double size, bool bold = false, SheetHAlign align = SheetHAlign::Default) {
    SheetFormat f;
    f.FontSize = size;
    f.Bold = bold;
    f.HAlign = align;
    return f;
}

}  // namespace

HandViewer::HandViewer(UserMessages& messages)
    : messages_(messages), record_(messages), hands_(MakeSeatHands()), keptBlocks_(kDefaultKeptBlocks) {
    sheet_.SetColCount(20);
}

void HandViewer::Open(TBDB* database, const TFillRecord* currentDeal, const HandViewerSettings& settings,
                      const HandViewerTexts& texts) {
    database_ = database != nullptr && database->IsOpen() ? database : nullptr;
    settings_ = settings;
    settings_.Hands = kViewerAllHands;
    texts_ = texts;
    // The first 25 deals are shown, a page that no What Deals choice names.
    whatDeals_ = NoDealsChoice;
    pageStart_ = 0;
    ids_.clear();
    readable_.clear();
    reported_.clear();
    if (currentDeal != nullptr) {
        record_.Event = currentDeal->Event;
        record_.Site = currentDeal->Site;
        record_.Date = currentDeal->Date;
    }
    if (database_ != nullptr) {
        // A deal whose ID is no whole number cannot be loaded; whether the
        // others' cards can be shown is learnt when they are first needed.
        try {
            SqlStatement query(database_->Connection(), "SELECT ID FROM Game ORDER BY ID");
            while (query.step()) {
                const bool integer = query.columnType(0) == SQLITE_INTEGER;
                ids_.push_back(query.columnType(0) == SQLITE_NULL ? "NULL" : query.columnText(0));
                std::int64_t number = 0;
                readable_.push_back(integer && ParseDealID(ids_.back(), number) ? NotKnown : CannotShow);
            }
        } catch (const SqlError& e) {
            messages_.show(Filled(texts_.unreadableDatabase, database_->Path) + "\n" + e.what());
            ids_.clear();
            readable_.clear();
        }
    }
    FillTheseHands(pageStart_, kViewerPageDeals);
}

bool HandViewer::loadDeal(std::size_t index) {
    const std::string& id = ids_[index];
    std::int64_t number = 0;
    if (database_ != nullptr && ParseDealID(id, number)) {
        record_.ID = id;
        record_.LoadDealByID(database_->Connection(), id, hands_);
        if (record_.DealValid) return true;
    }
    if (reported_.insert(id).second) unreadable_.push_back(id);
    return false;
}

void HandViewer::reportUnreadable() {
    if (unreadable_.empty()) return;
    std::string text = texts_.unreadableDeals + "\n";
    for (std::size_t i = 0; i < unreadable_.size() && i < kNamedDealsInMessage; ++i) {
        if (i > 0) text += ", ";
        text += unreadable_[i];
    }
    if (unreadable_.size() > kNamedDealsInMessage)
        text += " " + Filled(texts_.andMore, std::to_string(unreadable_.size() - kNamedDealsInMessage));
    unreadable_.clear();
    messages_.show(text);
}

bool HandViewer::learnReadable(std::size_t from, std::size_t to) {
    while (from < to && readable_[from] != NotKnown) ++from;
    if (from >= to) return true;
    // The same tests of the cards as loading the deal makes.
    TFillRecord check(messages_);
    std::size_t i = from;
    try {
        SqlStatement query(database_->Connection(), "SELECT Deal FROM Game ORDER BY ID LIMIT ?1 OFFSET ?2");
        query.bind(1, static_cast<std::int64_t>(to - from));
        query.bind(2, static_cast<std::int64_t>(from));
        while (i < to && query.step()) {
            if (readable_[i] == NotKnown) {
                check.Deal = query.columnType(0) == SQLITE_NULL ? std::string() : query.columnText(0);
                readable_[i] = check.IsCompleteDeal() ? CanShow : CannotShow;
            }
            ++i;
            if ((i - from) % kStretch == 0 && KeepGoing && !KeepGoing()) return false;
        }
    } catch (const SqlError& e) {
        messages_.show(Filled(texts_.unreadableDatabase, database_->Path) + "\n" + e.what());
    }
    // Rows gone meanwhile, or not read, cannot be shown.
    for (; i < to; ++i)
        if (readable_[i] == NotKnown) readable_[i] = CannotShow;
    return true;
}

bool HandViewer::FillTheseHands(int first, int count) {
    const int deals = DealCount();
    first = std::clamp(first, 0, std::max(0, deals - 1));
    const bool allHands = settings_.Hands == kViewerAllHands;
    std::size_t wanted = count == kViewerAllDeals ? ids_.size() : static_cast<std::size_t>(std::max(count, 0));
    // One seat's hands come in bands of five, and a band is completed.
    if (!allHands) wanted = (wanted + kHandsPerBand - 1) / kHandsPerBand * kHandsPerBand;
    // The deals to show, found before anything changes, so that a stop
    // leaves the deals shown as they were.
    std::vector<std::size_t> slots;
    std::vector<std::string> skipped;
    for (std::size_t i = static_cast<std::size_t>(first); i < ids_.size() && slots.size() < wanted; ++i) {
        if (readable_[i] == NotKnown) {
            const std::size_t ahead = count == kViewerAllDeals ? ids_.size() : i + kLookAhead;
            if (!learnReadable(i, std::min(ids_.size(), ahead))) return false;
        }
        if (readable_[i] == CanShow)
            slots.push_back(i);
        else if (!reported_.contains(ids_[i]))
            skipped.push_back(ids_[i]);
    }

    sheet_.SetRowCount(0);
    sheet_.Clear();
    slots_ = std::move(slots);
    shown_.clear();
    shown_.reserve(slots_.size());
    for (std::size_t i : slots_) shown_.push_back(ids_[i]);
    filled_.clear();
    for (const std::string& id : skipped)
        if (reported_.insert(id).second) unreadable_.push_back(id);
    if (count == kViewerAllDeals)
        whatDeals_ = AllDealsShown;
    else if (whatDeals_ == AllDealsShown)
        whatDeals_ = NoDealsChoice;
    nextEnabled_ = first + kViewerPageDeals < deals;
    priorEnabled_ = first > 0;
    setColumnWidths();
    caption_ = record_.Event + "   -    " + record_.Site + "   -    " + record_.Date;
    if (deals == 0) return true;
    bottomSeat_ = allHands ? South : settings_.Hands & 3;
    // The rows of every deal on display, and room below the last as the
    // diagrams always had.
    const int n = static_cast<int>(slots_.size());
    if (n > 0) {
        const int bands = (n + kHandsPerBand - 1) / kHandsPerBand;
        sheet_.SetRowCount(allHands ? kDealRows * n + 14 : kBandRows * bands + 3);
    }
    EnsureRows(0, static_cast<int>(kFirstBlocks) * rowsPerBlock() - 1);
    reportUnreadable();
    return true;
}

std::vector<SheetRange> HandViewer::DiagramParts(int index) const {
    if (index < 0 || index >= DiagramCount()) return {};
    if (settings_.Hands != kViewerAllHands) {
        const int row = 1 + kBandRows * (index / kHandsPerBand);
        const int col = 3 * (index % kHandsPerBand) + 1;
        return {SheetRange{row, col, row + 5, col + 2}};
    }
    // As fillEntireHand lays a deal out from its first row.
    const int r = 1 + kDealRows * index;
    return {SheetRange{r + 7, 8, r + 7, 8},   SheetRange{r, 3, r + 2, 5},     SheetRange{r, 11, r + 3, 13},
            SheetRange{r, 7, r + 4, 8},       SheetRange{r + 5, 3, r + 9, 4}, SheetRange{r + 5, 11, r + 9, 12},
            SheetRange{r + 10, 7, r + 14, 8}};
}

int HandViewer::slotsPerBlock() const {
    return settings_.Hands == kViewerAllHands ? kAllHandsDealsPerPage : kOneSeatHandsPerPage;
}

int HandViewer::rowsPerBlock() const {
    return settings_.Hands == kViewerAllHands ? kAllHandsDealsPerPage * kDealRows
                                              : kOneSeatHandsPerPage / kHandsPerBand * kBandRows;
}

void HandViewer::SetKeptBlocks(std::size_t blocks) { keptBlocks_ = std::max(blocks, kFirstBlocks); }

void HandViewer::EnsureRows(int firstRow, int lastRow) {
    if (slots_.empty()) return;
    const auto per = static_cast<std::size_t>(slotsPerBlock());
    const int rows = rowsPerBlock();
    const std::size_t blocks = (slots_.size() + per - 1) / per;
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, sheet_.RowCount() - 1);
    if (lastRow < firstRow) return;
    const auto low = static_cast<std::size_t>(firstRow / rows);
    const std::size_t high = std::min(static_cast<std::size_t>(lastRow / rows), blocks - 1);
    for (std::size_t b = low; b <= high; ++b) {
        const auto at = std::find(filled_.begin(), filled_.end(), b);
        if (at != filled_.end()) {
            filled_.erase(at);
            filled_.push_back(b);
            continue;
        }
        // The block asked for longest ago goes, unless this request needs it.
        if (filled_.size() >= keptBlocks_) {
            const auto old = std::find_if(filled_.begin(), filled_.end(),
                                          [&](std::size_t f) { return f < low || f > high; });
            if (old != filled_.end()) {
                const int top = static_cast<int>(*old) * rows;
                sheet_.ClearRows(top, top + rows - 1);
                filled_.erase(old);
            }
        }
        fillBlock(b);
        filled_.push_back(b);
    }
    reportUnreadable();
}

void HandViewer::fillBlock(std::size_t block) {
    const bool allHands = settings_.Hands == kViewerAllHands;
    const auto per = static_cast<std::size_t>(slotsPerBlock());
    // A block is a printed page.
    sheet_.WriteText(static_cast<int>(block) * rowsPerBlock(), 0, kPageMarker);
    for (std::size_t k = block * per; k < std::min(slots_.size(), (block + 1) * per); ++k) {
        if (!loadDeal(slots_[k])) continue;
        fillCards();
        if (allHands) {
            row_ = 1 + kDealRows * static_cast<int>(k);
            fillEntireHand();
        } else {
            row_ = 1 + kBandRows * static_cast<int>(k / kHandsPerBand);
            fillHand(bottomSeat_, row_, 3 * static_cast<int>(k % kHandsPerBand) + 1, true);
        }
    }
}

void HandViewer::setColumnWidths() {
    if (settings_.Hands == kViewerAllHands) {
        sheet_.SetColCount(static_cast<int>(kAllHandsWidths.size()));
        for (std::size_t c = 0; c < kAllHandsWidths.size(); ++c)
            sheet_.SetColumnWidth(static_cast<int>(c), kAllHandsWidths[c]);
    } else {
        sheet_.SetColCount(kOneSeatColumns);
        sheet_.SetColumnWidth(0, 2);
        for (int g = 0; g < kHandsPerBand; ++g) {
            sheet_.SetColumnWidth(3 * g + 1, 22);
            sheet_.SetColumnWidth(3 * g + 2, 12);
            sheet_.SetColumnWidth(3 * g + 3, 110);
        }
    }
}

void HandViewer::fillCards() {
    for (std::size_t seat = 0; seat < 4; ++seat)
        for (std::size_t suit = 0; suit < 4; ++suit) cards_[seat][suit] = CardsText(record_.Holdings[seat][suit]);
}

void HandViewer::write(int row, int col, const std::string& text, const SheetFormat& format) {
    sheet_.WriteText(row, col, text);
    sheet_.SetFormat(row, col, format);
}

int HandViewer::fillEntireHand() {
    const int r = row_;
    compassRow_ = r + 6;
    writeInfoBlock();
    writeCompassBox();
    fillHand(PartnerSeat(bottomSeat_), r, 7, false);
    fillHand(NextSeat(bottomSeat_), r + 5, 3, false);
    fillHand(PrevSeat(bottomSeat_), r + 5, 11, false);
    row_ = fillHand(bottomSeat_, r + 10, 7, false);
    return r + kDealRows - 1;
}

int HandViewer::fillHand(int seat, int row, int col, bool header) {
    if (header) {
        SheetFormat id = Bold();
        id.Colour = kHeaderIDColour;
        write(row, col, record_.ID + ":", id);
        SheetFormat dealer = Bold();
        dealer.Colour = kHeaderDealerColour;
        // The dealer's letter is the fixed one, as the diagrams write it
        // whatever the language.
        write(row, col + 1,
              std::string(kSeatLetters[static_cast<std::size_t>(record_.DealerSeat & 3)]) + " / " +
                  VulText(record_.DealVul, texts_),
              dealer);
        ++row;
    }
    std::string name = texts_.bridge.seatNames[static_cast<std::size_t>(seat & 3)];
    if (settings_.ShowHCP) {
        THands& hand = hands_[static_cast<std::size_t>(seat & 3)];
        hand.EvalTrump = lastStrain_;
        hand.EvaluateHand();
        name += " ~ " + std::to_string(hand.HCP);
    }
    SheetFormat nameFormat = Bold();
    nameFormat.Colour = kNameColour;
    write(row, col, name, nameFormat);
    ++row;
    for (int suit : kSuitRows) {
        writeSuitSymbol(row, col, suit);
        write(row, col + 1, cards_[static_cast<std::size_t>(seat & 3)][static_cast<std::size_t>(suit)], Sized(9));
        ++row;
    }
    return row;
}

void HandViewer::writeSuitSymbol(int row, int col, int suit) {
    SheetFormat f = Sized(10, true, SheetHAlign::Right);
    f.FontName = "Arial";
    const auto& colours = settings_.FourColors ? kFourColourStrainColours : kTwoColourStrainColours;
    f.Colour = colours[static_cast<std::size_t>(suit)];
    write(row, col, std::string(kSuitSymbols[static_cast<std::size_t>(suit)]) + " ", f);
}

void HandViewer::writeInfoBlock() {
    if (!settings_.Info) return;
    const int r = row_;
    const SheetFormat label = Sized(9, true);
    const SheetFormat value = Sized(9, false, SheetHAlign::Right);
    for (int i = 0; i < 4; ++i) {
        sheet_.SetFormat(r + i, 3, label);
        sheet_.SetFormat(r + i, 11, label);
        sheet_.SetFormat(r + i, 5, value);
        sheet_.SetFormat(r + i, 13, value);
    }
    sheet_.WriteText(r, 3, texts_.board);
    sheet_.WriteText(r, 5, record_.Board);
    sheet_.WriteText(r + 1, 3, texts_.dealer);
    sheet_.WriteText(r + 1, 5, record_.Dealer);
    sheet_.WriteText(r + 2, 3, texts_.vuln);
    sheet_.WriteText(r + 2, 5, VulText(record_.DealVul, texts_));
    sheet_.WriteText(r, 11, texts_.result);
    // A board without a contract has no score either: loading it writes
    // the 0 of no result into its Score.
    const bool contract = record_.ResultText != "-";
    if (contract) sheet_.WriteHtml(r, 13, ContractHtml(record_.ResultText, texts_, lastStrain_));
    sheet_.WriteText(r + 1, 11, texts_.score);
    if (contract && record_.Score != "?") sheet_.WriteText(r + 1, 13, record_.Score);
    if (settings_.DD) {
        sheet_.WriteText(r + 2, 11, texts_.par);
        sheet_.WriteHtml(r + 2, 13, ContractHtml(record_.OptimumResult, texts_, lastStrain_));
        sheet_.WriteText(r + 3, 11, texts_.parScore);
        sheet_.WriteText(r + 3, 13, ScoreSideText(record_.OptimumScore, texts_));
    }
}

void HandViewer::writeCompassBox() {
    const int c = compassRow_;
    for (int row = c; row < c + 4; ++row)
        for (int col = 7; col <= 9; ++col) {
            SheetFormat f;
            f.Line = SheetLine::Thick;
            if (row == c) f.Borders |= BorderTop;
            if (row == c + 3) f.Borders |= BorderBottom;
            if (col == 7) f.Borders |= BorderLeft;
            if (col == 9) f.Borders |= BorderRight;
            sheet_.SetFormat(row, col, f);
        }
    for (int col = 7; col <= 9; ++col) sheet_.Merge(c + 1, col, c + 2, col);

    auto letter = [&](int row, int col, const std::string& text, SheetVAlign v) {
        SheetFormat f = sheet_.Format(row, col);
        f.Bold = true;
        f.HAlign = SheetHAlign::Centre;
        f.VAlign = v;
        write(row, col, text, f);
    };
    const auto& letters = texts_.bridge.seatLetters;
    letter(c, 8, letters[static_cast<std::size_t>(PartnerSeat(bottomSeat_))], SheetVAlign::Bottom);
    letter(c + 3, 8, letters[static_cast<std::size_t>(bottomSeat_)], SheetVAlign::Top);
    letter(c + 1, 9, letters[static_cast<std::size_t>(PrevSeat(bottomSeat_))], SheetVAlign::Centre);
    letter(c + 1, 7, " " + letters[static_cast<std::size_t>(NextSeat(bottomSeat_))], SheetVAlign::Centre);
    SheetFormat id = sheet_.Format(c + 1, 8);
    id.Bold = true;
    id.FontSize = 14;
    id.HAlign = SheetHAlign::Centre;
    id.VAlign = SheetVAlign::Centre;
    write(c + 1, 8, "#" + record_.ID, id);
}

void HandViewer::Refill() { FillTheseHands(pageStart_, kViewerPageDeals); }

bool HandViewer::ChooseHands(int hands) {
    const int before = settings_.Hands;
    settings_.Hands = std::clamp(hands, 0, kViewerAllHands);
    if (!FillTheseHands(0, settings_.Hands == kViewerAllHands ? kViewerPageDeals : kViewerAllDeals)) {
        settings_.Hands = before;
        return false;
    }
    pageStart_ = 0;
    return true;
}

void HandViewer::PriorPage() {
    whatDeals_ = PriorDeals;
    pageStart_ = std::max(pageStart_ - kViewerPageDeals, 0);
    FillTheseHands(pageStart_, kViewerPageDeals);
}

void HandViewer::NextPage() {
    whatDeals_ = NextDeals;
    // A page starts at the last deal but one at the latest, so that Next 25
    // never leads to an empty page and always shows at least two deals when
    // there are two.
    pageStart_ = std::max(0, std::min(pageStart_ + kViewerPageDeals, DealCount() - 2));
    FillTheseHands(pageStart_, kViewerPageDeals);
}

bool HandViewer::AllDeals() {
    if (!FillTheseHands(0, kViewerAllDeals)) return false;
    pageStart_ = 0;
    return true;
}

}  // namespace vm
