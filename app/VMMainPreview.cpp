// The main window's deal preview: the open deal database, the hands'
// patterns and the options handed to the preview window, and its choices
// taken back into the options.
#include "app/LanguageTexts.h"
#include "app/VMMain.h"
#include "ui/dialogs/PreVueUnit.h"

namespace vm {

void TVMMainUnit::MIPreviewDealsClick() {
    if (!state_.CommandEnabled(RunCommand::OutputMenu)) return;
    if (!previewForm_) previewForm_ = new TPreVueForm(this);
    PreviewContext context;
    if (state_.BridgeINI && state_.BridgeINI->IsOpen()) context.Database = state_.BridgeINI.get();
    context.Conditions = &state_.Conditions;
    context.Adjustments = &state_.Opts.Adjustments;
    context.Texts = state_.Texts;
    context.Words = languageTexts().preview;
    Options& o = state_.Opts;
    PreviewSettings settings{o.PreviewHand, o.PreviewSort, o.PreviewCol, o.PreviewUp, o.PreviewDeals};
    previewForm_->Preview(context, settings);
    o.PreviewHand = settings.PreviewHand;
    o.PreviewSort = settings.PreviewSort;
    o.PreviewCol = settings.PreviewCol;
    o.PreviewUp = settings.PreviewUp;
    o.PreviewDeals = settings.PreviewDeals;
}

}  // namespace vm
