// The main window's hand viewer: the open deal database, the current deal's
// heading and the print options handed to the viewer, and its choices taken
// back into the options.
#include <algorithm>

#include "app/VMMain.h"
#include "app/LanguageTexts.h"
#include "app/logic/LanguageTable.h"
#include "ui/dialogs/PrintAllForm.h"

namespace vm {

void TVMMainUnit::PrintAllDeals() {
    if (!state_.CommandEnabled(RunCommand::OutputMenu)) return;
    if (!printAllForm_) printAllForm_ = new TPrintAllForm(state_.Messages, this);
    HandViewerContext context;
    if (state_.BridgeINI && state_.BridgeINI->IsOpen()) {
        context.Database = state_.BridgeINI.get();
        context.CurrentDeal = &state_.BridgeINI->CurrentDeal;
    }
    HandViewerTexts& t = context.Texts;
    t.board = tr("Board").toStdString();
    t.dealer = tr("Dealer").toStdString();
    t.vuln = tr("Vul").toStdString();
    t.result = tr("Result").toStdString();
    t.score = tr("Score").toStdString();
    t.par = tr("Par").toStdString();
    t.parScore = tr("Par Score").toStdString();
    t.none = tr("None").toStdString();
    t.ns = tr("N-S").toStdString();
    t.ew = tr("E-W").toStdString();
    t.both = tr("Both").toStdString();
    //: %1 is the file name of a deal database.
    t.unreadableDatabase = tr("The deals of %1 cannot be read:").toStdString();
    t.unreadableDeals = tr("These deals cannot be read and are not shown:").toStdString();
    //: After a list of deal numbers; %1 counts the deals not listed.
    t.andMore = tr("and %1 more").toStdString();
    t.n = state_.Texts.seatLetters[North];
    t.e = state_.Texts.seatLetters[East];
    t.s = state_.Texts.seatLetters[South];
    t.w = state_.Texts.seatLetters[West];
    t.bridge = state_.Texts;
    // The diagrams follow their own rule for no trump, not the word the
    // window's other texts use.
    t.noTrump = NoTrumpForLanguage(LanguageCode(std::clamp(state_.Opts.Language, 0, kLanguageTableSize - 1)));
    Options& o = state_.Opts;
    HandViewerSettings settings{o.Print.Info, o.Print.FourColors, o.Print.ShowHCP, o.Print.DD, o.Print.Hands,
                                o.PreviewDeals};
    printAllForm_->View(context, settings);
    o.Print.Info = settings.Info;
    o.Print.FourColors = settings.FourColors;
    o.Print.ShowHCP = settings.ShowHCP;
    o.Print.DD = settings.DD;
    o.Print.Hands = settings.Hands;
}

}  // namespace vm
