#pragma once
// The "Invite" and "Accept" pages and the game-try controls: runs the
// GUI-free invite and accept analyses and shows what they give.
#include <QObject>
#include <memory>
#include <optional>
#include <string>

#include "app/logic/AcceptAnalysis.h"
#include "app/logic/InviteAnalysis.h"

namespace vm {

class AppState;
class BiddingController;
class BiddingPages;
class RunWindow;
class TBridgeGrid;
struct TFormatOptions;

class InviteController : public QObject {
public:
    static constexpr std::uint32_t kInviteCell = 0xC0DCC0;

    InviteController(AppState& state, RunWindow& window, BiddingController& bidding, BiddingPages& pages);
    ~InviteController() override;

    // Sets the game-try controls from the option and rebuilds InvTable
    // unless the run state says to skip it.
    void AdjustTrySuit();
    void SetupGrid();
    // North's range and, when the box is empty or reset is set, the default accept value.
    void ShowTPValue(bool reset);
    // North's range under the accept value, where it is shown, written
    // again in the words of the language now installed.
    void RewriteNorthRange();
    void ShowInvite();
    void ShowAccept();

    // Handlers.
    void GameTryRGClick(int kind);
    void TrySuitRBClick(int suit);
    void DataRGSelectionChanged(int index);
    void AcceptWithChange();
    void AcceptWithExit();
    void AcceptWithKeyUp(int key);

    // Clicks on the game-try, try-suit and accept controls that came while
    // a pass ran: each takes effect once no pass runs.
    bool HasHeldClicks() const;
    void ReplayHeldClicks();

    // The option values shown in the controls, without running anything.
    void showGameTry(int kind);
    void showTrySuit(int suit);

    // What the last showing of the Accept page found best.
    double AcceptValue() const { return acceptValue_; }
    InviteAnalysis& Invite() { return *invite_; }
    AcceptAnalysis& Accept() { return *accept_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InviteSettings settings() const;
    void fillInviteGrid(const InviteTable& table, bool figures);
    // The Accept grid's title that names contract B, when the grid shows
    // no figures (a grid never filled has no columns to name it in).
    void showAcceptTitles();
    void rememberAcceptText();
    void InviteGridGetCellFormat(int col, int row, TFormatOptions& format);
    void AcceptGridGetCellFormat(TBridgeGrid& grid, int col, int row, TFormatOptions& format);

    AppState& state_;
    RunWindow& window_;
    BiddingController& bidding_;
    BiddingPages& pages_;
    std::unique_ptr<InviteAnalysis> invite_;
    std::unique_ptr<AcceptAnalysis> accept_;
    // BiddingController::FiguresKey of what the Invite grid shows.
    std::string inviteKey_;
    double acceptValue_ = 0;
    int markedRow_ = -1;
    std::string rememberedText_;
    std::optional<int> heldGameTry_, heldTrySuit_;
    // What the range under the accept value says.
    std::optional<NorthRange> shownRange_;
    bool heldAcceptExit_ = false;
    // The last invite pass was stopped (Esc) before the last deal: the
    // invite figures, and the Accept figures read from them, are missing.
    bool inviteStopped_ = false;
};

}  // namespace vm
