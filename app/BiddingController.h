#pragma once
// "Analyze" and the result pages of the bidding decisions: runs the
// GUI-free analysis and shows what it gives in the pages' grids.
#include <functional>
#include <memory>

#include "app/logic/BiddingAnalysis.h"
#include "app/logic/TrickTables.h"

namespace vm {

class AppState;
class BiddingPages;
class RunController;
class RunWindow;
class TBridgeGrid;
struct TFormatOptions;

class BiddingController {
public:
    // The tool-tip background every result cell starts with ($BBGGRR).
    static constexpr std::uint32_t kInfoBackground = 0xE1FFFF;
    static constexpr std::uint32_t kMarkedCell = 0xC0DCC0;

    BiddingController(AppState& state, RunWindow& window, RunController& run, BiddingPages& pages);
    ~BiddingController();

    void AnalyzeBtnClick();
    // Fills the active page, and nothing while the results are stale.
    void TabChange();
    void ClearAllGrids();
    // Every page says that Esc stopped the figures it would show (the
    // analysis ended before them); the next figures take the notes away.
    void ShowStopNotes();
    // The grids' titles that name contracts A and B, on pages that show
    // no figures (nothing fills them while the results are stale).
    void ShowContractTitles();

    void ShowExactly();
    void ShowAtLeast();
    void ShowCompareBids();
    void ShowSlam();

    // The fillers of the Invite and Accept pages, attached by their
    // controller; "Analyze" runs the invite pass in the background only
    // when there is one.
    std::function<void()> ShowInvite;
    std::function<void()> ShowAccept;
    // Resets the Invite grid to its row titles (part of ShowContractTitles).
    std::function<void()> SetupInviteGrid;
    // The Accept grid's title that names contract B.
    std::function<void()> ShowAcceptTitle;
    // After every filling of a page: the accept value and game try it used.
    std::function<void()> AfterTabChange;
    // True while "Analyze" has the Invite page active for its background pass.
    bool InviteInBackground = false;
    // While set (the output commands, which read the grids as shown), a page
    // whose figures were computed from the same deals and choices keeps
    // them instead of going over every deal again.
    bool ReuseShownFigures = false;
    // The deals and choices a page's figures depend on, as one text.
    std::string FiguresKey(const std::string& pageChoices);

    BiddingAnalysis& Analysis() { return *analysis_; }
    AnalysisContracts Contracts() const;
    XifContext Xif() const;

private:
    void setupGrids();
    // The page's note when its pass ended without figures because of Esc;
    // none when it has them.
    void noteStop(int page, bool filled);
    void showTrickTable(int page, const TrickTable& table, bool atLeast);
    void showBanner(int page);
    // How many deals the figures leave out for want of a double-dummy table.
    void showLeftOut();
    void BidGridGetCellFormat(TBridgeGrid& grid, int col, int row, TFormatOptions& format);

    AppState& state_;
    RunWindow& window_;
    RunController& run_;
    BiddingPages& pages_;
    std::unique_ptr<BiddingAnalysis> analysis_;
    // FiguresKey of what the Compare Bids and slam grids show ("" for none).
    std::string compareKey_, slamKey_;
};

}  // namespace vm
