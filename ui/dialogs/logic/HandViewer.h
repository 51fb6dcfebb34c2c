#pragma once
// What the hand viewer shows: the deals of a deal database as bridge
// diagrams in a sheet of cells, either every deal's four hands around a
// compass box (25 to a page) or one seat's hand of every deal, five to a
// band. Pages go by the deals' places in ID order, so IDs with gaps page
// right. The deals are loaded into a record and hands of the viewer's own:
// the program's current deal and hands stay as they were.
//
// Every deal on display has its fixed place in the sheet, so the sheet is
// filled block by block as the rows are asked for (a block is one printed
// page: four diagrams, or forty hands of one seat) and keeps only the blocks
// asked for last: all the deals of a large database are shown without
// holding them all at once. Plain C++.
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Bridge.h"
#include "engine/HandData.h"
#include "engine/MyIniFile.h"
#include "engine/UserMessages.h"
#include "storage/FillUnit.h"
#include "ui/dialogs/logic/HandViewerTexts.h"
#include "ui/dialogs/logic/ViewerSheet.h"

namespace vm {

class TBDB;

inline constexpr int kViewerAllHands = 4;  // the "All" choice of What Hands
inline constexpr int kViewerPageDeals = 25;
// The deal count that means every deal to the end.
inline constexpr int kViewerAllDeals = 999;
// The cell text in column 0 that starts a printed page.
inline constexpr char kPageMarker[] = "\r";

// The What Deals choices; NoDealsChoice when the deals shown are a page
// that none of them names (the first 25 deals when the viewer opens).
enum ViewerDeals : int { NoDealsChoice = -1, PriorDeals = 0, NextDeals = 1, AllDealsShown = 2 };

// The options the viewer reads and changes (kept in the options file).
struct HandViewerSettings {
    bool Info = true;        // the block of board, dealer, vulnerability, result, score
    bool FourColors = true;  // four-colour suit symbols
    bool ShowHCP = true;     // high-card points after the names
    bool DD = true;          // par lines in the information block
    int Hands = kViewerAllHands;  // 0..3 one seat, 4 all hands
    Rect PreviewDeals{557, 58, 1357, 636};
};

class HandViewer {
public:
    explicit HandViewer(UserMessages& messages);

    // Takes the database's deal IDs in ID order and starts over: all hands,
    // the first 25 deals, "All Deals" chosen. The caption's event, site and
    // date come from currentDeal until the viewer loads a deal. A database
    // that is absent, closed or empty shows nothing.
    void Open(TBDB* database, const TFillRecord* currentDeal, const HandViewerSettings& settings,
              const HandViewerTexts& texts);

    // Shows up to count deals from the deal at that place in ID order
    // (kViewerAllDeals: all to the end): the sheet takes the rows of them
    // all and its first blocks are filled. False when KeepGoing stopped it:
    // the deals shown stay as they were.
    bool FillTheseHands(int first, int count);
    // Fills the blocks of the rows from firstRow to lastRow that are not
    // filled; the blocks asked for longest ago are emptied beyond the
    // number kept.
    void EnsureRows(int firstRow, int lastRow);
    // Blocks the sheet keeps filled at most (at least those one fill shows).
    void SetKeptBlocks(std::size_t blocks);

    // The menu's commands; those that may show every deal give false when
    // they were stopped, and then change nothing.
    void Refill();  // after an option changed: 25 deals from the page start
    bool ChooseHands(int hands);
    void PriorPage();
    void NextPage();
    bool AllDeals();

    // Asked between stretches of the pass that finds which deals can be
    // shown (for every deal, that pass takes a while); false stops it.
    std::function<bool()> KeepGoing;

    HandViewerSettings& Settings() { return settings_; }
    const HandViewerSettings& Settings() const { return settings_; }
    const ViewerSheet& Sheet() const { return sheet_; }
    int DealCount() const { return static_cast<int>(ids_.size()); }
    int PageStart() const { return pageStart_; }
    int WhatDeals() const { return whatDeals_; }
    bool NextEnabled() const { return nextEnabled_; }
    bool PriorEnabled() const { return priorEnabled_; }
    // The window's caption as the last fill set it; empty before any fill.
    const std::string& Caption() const { return caption_; }
    // The IDs of the deals on display, in order.
    const std::vector<std::string>& ShownIDs() const { return shown_; }
    // Blocks the sheet holds filled now.
    std::size_t FilledBlocks() const { return filled_.size(); }

    // The diagrams on display, for those who hear them read: one per deal
    // (all hands) or per hand (one seat), each as the ranges of cells a
    // reader takes it in by, in order. A deal: its number, its information,
    // then the top, left, right and bottom hands; a hand: its header, name
    // and suits. The rows fill when EnsureRows asks for them.
    int DiagramCount() const { return static_cast<int>(slots_.size()); }
    std::vector<SheetRange> DiagramParts(int index) const;

private:
    bool loadDeal(std::size_t index);
    bool learnReadable(std::size_t from, std::size_t to);
    void setColumnWidths();
    void fillCards();
    int fillEntireHand();
    int fillHand(int seat, int row, int col, bool header);
    int slotsPerBlock() const;
    int rowsPerBlock() const;
    void fillBlock(std::size_t block);
    void writeInfoBlock();
    void writeCompassBox();
    void writeSuitSymbol(int row, int col, int suit);
    void write(int row, int col, const std::string& text, const SheetFormat& format);
    void reportUnreadable();

    UserMessages& messages_;
    TBDB* database_ = nullptr;
    HandViewerSettings settings_;
    HandViewerTexts texts_;
    ViewerSheet sheet_;
    TFillRecord record_;
    SeatHands hands_;
    std::vector<std::string> ids_;
    // Per deal of ids_: whether its ID and its cards can be shown, learnt
    // when first needed.
    enum Readable : std::uint8_t { NotKnown, CanShow, CannotShow };
    std::vector<Readable> readable_;
    // The places in ids_ of the deals on display, and their IDs.
    std::vector<std::size_t> slots_;
    std::vector<std::string> shown_;
    // The blocks filled, the one asked for last at the back.
    std::vector<std::size_t> filled_;
    std::size_t keptBlocks_;
    std::vector<std::string> unreadable_;
    std::set<std::string> reported_;
    std::string caption_;
    int pageStart_ = 0;
    int whatDeals_ = AllDealsShown;
    bool nextEnabled_ = false;
    bool priorEnabled_ = false;
    int row_ = 0;
    int bottomSeat_ = South;
    int compassRow_ = 0;
    int lastStrain_ = club;
    std::array<std::array<std::string, 4>, 4> cards_{};
};

}  // namespace vm
