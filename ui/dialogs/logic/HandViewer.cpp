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
constexpr int kHandsPerBand = 5;
constexpr int kAllHandsDealsPerPage = 4;
constexpr int kOneSeatHandsPerPage = 40;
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
    : messages_(messages), record_(messages), hands_(MakeSeatHands()) {
    sheet_.SetColCount(20);
}

void HandViewer::Open(TBDB* database, const TFillRecord* currentDeal, const HandViewerSettings& settings,
                      const HandViewerTexts& texts) {
    database_ = database != nullptr && database->IsOpen() ? database : nullptr;
    settings_ = settings;
    settings_.Hands = kViewerAllHands;
    texts_ = texts;
    whatDeals_ = AllDealsShown;
    pageStart_ = 0;
    ids_.clear();
    reported_.clear();
    if (currentDeal != nullptr) {
        record_.Event = currentDeal->Event;
        record_.Site = currentDeal->Site;
        record_.Date = currentDeal->Date;
    }
    if (database_ != nullptr) {
        try {
            SqlStatement query(database_->Connection(), "SELECT ID FROM Game ORDER BY ID");
            while (query.step()) ids_.push_back(query.columnType(0) == SQLITE_NULL ? "NULL" : query.columnText(0));
        } catch (const SqlError& e) {
            messages_.show(Filled(texts_.unreadableDatabase, database_->FileName) + "\n" + e.what());
            ids_.clear();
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

void HandViewer::FillTheseHands(int first, int count) {
    sheet_.Clear();
    sheet_.SetRowCount(0);
    shown_.clear();
    const int deals = DealCount();
    first = std::clamp(first, 0, std::max(0, deals - 1));
    nextEnabled_ = first + kViewerPageDeals < deals;
    priorEnabled_ = first > 0;
    setColumnWidths();
    caption_ = record_.Event + "   -    " + record_.Site + "   -    " + record_.Date;
    if (deals == 0) return;

    if (settings_.Hands == kViewerAllHands) {
        bottomSeat_ = South;
        row_ = 1;
        int n = 0;
        for (std::size_t i = static_cast<std::size_t>(first);
             i < ids_.size() && (count == kViewerAllDeals || n < count); ++i) {
            if (!loadDeal(i)) continue;
            sheet_.SetRowCount(row_ + 30);
            fillCards();
            if (n % kAllHandsDealsPerPage == 0) sheet_.WriteText(row_ - 1, 0, kPageMarker);
            ++n;
            row_ = fillEntireHand() + 1;
        }
    } else {
        fillSingleSeat(static_cast<std::size_t>(first), count);
    }
    reportUnreadable();
}

void HandViewer::fillSingleSeat(std::size_t index, int count) {
    bottomSeat_ = settings_.Hands & 3;
    row_ = 1;
    int n = 0;
    // The count is tested between bands only: a band is completed.
    while (index < ids_.size() && (count == kViewerAllDeals || n < count)) {
        sheet_.SetRowCount(row_ + 10);
        int last = row_;
        for (int k = 0; k < kHandsPerBand && index < ids_.size(); ++index) {
            if (!loadDeal(index)) continue;
            fillCards();
            if (n % kOneSeatHandsPerPage == 0) sheet_.WriteText(row_ - 1, 0, kPageMarker);
            ++n;
            last = fillHand(bottomSeat_, row_, 3 * k + 1, true);
            ++k;
        }
        row_ = last + 2;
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
    shown_.push_back(record_.ID);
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
        shown_.push_back(record_.ID);
        SheetFormat id = Bold();
        id.Colour = kHeaderIDColour;
        write(row, col, record_.ID + ":", id);
        SheetFormat dealer = Bold();
        dealer.Colour = kHeaderDealerColour;
        const std::array<const std::string*, 4> letters{&texts_.n, &texts_.e, &texts_.s, &texts_.w};
        write(row, col + 1, *letters[static_cast<std::size_t>(record_.DealerSeat & 3)] + " / " + VulText(record_.DealVul, texts_),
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
    if (record_.ResultText != "-") sheet_.WriteHtml(r, 13, ContractHtml(record_.ResultText, texts_, lastStrain_));
    sheet_.WriteText(r + 1, 11, texts_.score);
    if (record_.Score != "?") sheet_.WriteText(r + 1, 13, record_.Score);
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

void HandViewer::ChooseHands(int hands) {
    settings_.Hands = std::clamp(hands, 0, kViewerAllHands);
    pageStart_ = 0;
    FillTheseHands(pageStart_, settings_.Hands == kViewerAllHands ? kViewerPageDeals : kViewerAllDeals);
}

void HandViewer::PriorPage() {
    whatDeals_ = PriorDeals;
    pageStart_ = std::max(pageStart_ - kViewerPageDeals, 0);
    FillTheseHands(pageStart_, kViewerPageDeals);
}

void HandViewer::NextPage() {
    whatDeals_ = NextDeals;
    // Never beyond the last deal but one, as the paging always was.
    pageStart_ = std::max(0, std::min(pageStart_ + kViewerPageDeals, DealCount() - 2));
    FillTheseHands(pageStart_, kViewerPageDeals);
}

void HandViewer::AllDeals() {
    whatDeals_ = AllDealsShown;
    pageStart_ = 0;
    FillTheseHands(pageStart_, kViewerAllDeals);
}

}  // namespace vm
