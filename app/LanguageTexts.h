#pragma once
// The texts of the two string tables in the language whose catalogues are
// installed, in the plain-text forms that the analyses and the database
// layer take. English where a catalogue lacks a text.
#include <QString>
#include <QStringList>
#include <array>
#include <string>

#include "app/logic/BiddingAnalysis.h"
#include "app/logic/CSVExport.h"
#include "app/logic/FileCommands.h"
#include "app/logic/InviteAnalysis.h"
#include "app/logic/MainTexts.h"
#include "app/logic/RunTexts.h"
#include "engine/Bridge.h"
#include "storage/BridgeINIunit.h"
#include "storage/ParResults.h"
#include "ui/dialogs/AdjUnit.h"
#include "ui/dialogs/logic/PreviewRows.h"

namespace vm {

struct LanguageTexts {
    // Seat letters and names, suit names and the pass word.
    BridgeTexts bridge;
    // The messages of the bridge-file object.
    BridgeINITexts files;
    ParResultsTexts par;
    // The words the engine's and storage's own messages are made of.
    MessageTexts messages;
    // Ends a message that gathers many: "and %1 more".
    std::string gatheredMore = "and %1 more";
    MainTexts window;
    RunTexts run;
    BiddingTexts bidding;
    InviteTexts invite;
    FileCommandTexts commands;
    CSVTexts csv;
    PreviewTexts preview;
    TotalPointTexts totalPoints;
    // The no-trump word of short contract texts ("NT" or "SA").
    QString noTrump = QStringLiteral("NT");
    // Captions the language switch sets on the main window.
    QString yes, no, tricks, leads, setPct, resultsAfter, expectedImps;
    // The About box's column titles.
    QString languageTitle, translatedBy;
    QStringList vulItems, gameTryItems, tableDataItems;
};

// languageCode: the catalogue code of the installed language (it decides the
// no-trump word).
LanguageTexts CurrentLanguageTexts(std::string_view languageCode);

}  // namespace vm
