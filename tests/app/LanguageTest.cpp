// The Language menu and the switch: catalogues, captions, the shared texts,
// the option, and the controls that show the options after a switch.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>

#include "LayoutCheck.h"
#include "ModalWindows.h"
#include "logic/AppTestSupport.h"
#include "app/logic/AppState.h"
#include "DataFolder.h"
#include "app/BiddingController.h"
#include "app/BiddingPages.h"
#include "app/CaptionTranslator.h"
#include "app/logic/GatheredMessages.h"
#include "app/HandPanel.h"
#include "app/logic/InviteAnalysis.h"
#include "app/LanguageCatalogues.h"
#include "app/LanguageFlags.h"
#include "app/logic/LanguageTable.h"
#include "app/LanguageTexts.h"
#include "app/logic/OptionsUnit.h"
#include "app/LeadGrid.h"
#include "app/logic/LeadRun.h"
#include "app/LeadsPage.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "engine/FileUtils.h"
#include "engine/MyIniFile.h"
#include "engine/PatternChecks.h"
#include "storage/DBUnit.h"
#include "storage/SqliteDb.h"
#include "storage/PBNWriter.h"
#include "support/OtherProcess.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/DiagnosticText.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/StringTables.h"
#include "ui/dialogs/Aboutunit.h"
#include "ui/dialogs/AdjUnit.h"
#include "ui/dialogs/RestrictUnit.h"

// Declaring PrintTo in the namespace that holds QString lets GoogleTest find it by
// argument-dependent lookup. A failed EXPECT_EQ on two QStrings then prints both as readable text
// instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace vm {
namespace {

namespace fs = std::filesystem;

// This is a position in the Language menu, not the value stored in the options. Triggering item 3
// stores Opts.Language 5, and item 2 stores 0, as AChoiceIsSavedAndRestored checks. So a test that
// writes "Language=5" into the options file gets the same German as a click on this item.
constexpr int kGermanItem = 3;  // the menu's order: Chinese, Dutch, English, German, Italian, Swedish
// This is the English entry, third in the menu's order. Its option value is 0.
constexpr int kEnglishItem = 2;

// VELLOMAR_SOURCE_DIR points into the source tree. The tests therefore read the .ts catalogues as
// they are kept there, not any copy the build makes.
fs::path CatalogueFolder() { return fs::path(VELLOMAR_SOURCE_DIR) / "resources/translations"; }

// ---- the catalogues ----

struct Message {
    // These hold the element texts exactly as read, so whitespace and entities follow
    // QXmlStreamReader's own reading of the XML.
    std::string source, translation;
    // This is set when the translation element carries type="unfinished", the mark lupdate gives a
    // text it has added but nobody has translated yet.
    bool unfinished = false;
};
using Catalogue = std::map<std::pair<std::string, std::string>, Message>;  // (context, source)

// The .ts XML is read as a flat stream of start elements. A <name> sets the context for the
// messages that follow it, a <message> starts a fresh Message, and <source> fills it. The
// <translation> element closes it. This relies on <source> coming before <translation> inside each
// message. Messages are keyed by (context, source), so a later duplicate key overwrites the
// earlier entry. Other elements, such as <location>, are skipped.
Catalogue ReadCatalogue(const fs::path& file) {
    QFile f(QString::fromStdString(file.string()));
    // EXPECT rather than ASSERT, because ASSERT cannot return from a function that yields a value.
    // An unopened file gives an empty map, and the callers' ASSERT_GT on the size (more than 100
    // entries) then stops the test.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    QXmlStreamReader xml(&f);
    Catalogue messages;
    std::string context;
    Message m;
    bool vanished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // Text, end and other tokens are skipped. readElementText consumes everything up to the
        // matching end tag, so the loop never sees an element's text on its own.
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText().toStdString();
        } else if (xml.name() == u"message") {
            m = Message{};
        } else if (xml.name() == u"source") {
            m.source = xml.readElementText().toStdString();
        } else if (xml.name() == u"translation") {
            // With no type attribute the view is empty. A finished translation is then neither
            // vanished nor unfinished.
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            // Texts that lupdate has marked vanished or obsolete no longer appear in the sources.
            // Leaving them out keeps them from failing the same-texts comparison between
            // catalogues.
            vanished = type == u"vanished" || type == u"obsolete";
            m.unfinished = type == u"unfinished";
            m.translation = xml.readElementText().toStdString();
            // Unfinished entries are stored on purpose, so the callers can report them by context
            // and source.
            if (!vanished) messages[{context, m.source}] = m;
        }
    }
    // hasError covers malformed XML. It also covers a child element met inside readElementText,
    // which stops reading that element.
    EXPECT_FALSE(xml.hasError()) << file << ": " << xml.errorString().toStdString();
    return messages;
}

// The places the program fills or replaces in a text.
std::multiset<std::string> Placeholders(const std::string& text) {
    // The alternatives are matched left to right at each position: "%.dn" with one digit, %s, %d,
    // a single-digit %N, and the four literal markers. For "Values must be between %1 and %2" the
    // result is {%1, %2}. Only one digit is taken, so "%10" counts as %1 followed by a plain 0.
    static const std::regex places(R"(%\.\dn|%[sd]|%\d|nnn|mmm|x\.x|XXX)");
    // A multiset counts repeats but ignores order. A translation may move its placeholders, but it
    // may not drop one, repeat one or add one.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), places); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// English is not in the list. Every other language must have a catalogue in the source tree,
// finished, with the placeholders of its source texts, and compiled into the program's resources.
TEST(LanguageCatalogues, EveryCatalogueTranslatesEveryTextAndKeepsItsPlaces) {
    const std::array<const char*, 5> locales{"zh_CN", "nl", "de", "it", "sv"};
    // This stays empty until the first catalogue has been read. Each later catalogue is compared
    // with the one before it, so equal neighbours mean all five hold the same set of keys.
    std::optional<std::set<std::pair<std::string, std::string>>> keys;
    for (const char* locale : locales) {
        SCOPED_TRACE(locale);
        const Catalogue catalogue = ReadCatalogue(CatalogueFolder() / ("vellomar_" + std::string(locale) + ".ts"));
        // ASSERT_GT returns from the whole test, so a catalogue that could not be read stops the
        // later locales from being checked.
        ASSERT_GT(catalogue.size(), 100u);
        std::set<std::pair<std::string, std::string>> these;
        for (const auto& [key, m] : catalogue) {
            these.insert(key);
            EXPECT_FALSE(m.unfinished) << key.first << ": " << m.source;
            EXPECT_FALSE(m.translation.empty()) << key.first << ": " << m.source;
            // For example, a source "%1 of %2" translated as "%2 von %1" passes, because the order
            // is free. A translation that keeps only "%1" fails.
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << m.source << " -> " << m.translation;
        }
        if (keys) {
            EXPECT_EQ(these, *keys) << "every catalogue holds the same texts";
        }
        keys = these;
        // The build compiled it into the program.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/translations/vellomar_%1.qm").arg(QLatin1String(locale))));
    }
}

// The catalogues are refreshed from the sources the way the project does it,
// in a copy: a text of the window or of a dialog that no catalogue holds yet
// arrives there unfinished and is named here.
TEST(LanguageCatalogues, EveryTextOfTheSourcesHasAFinishedTranslation) {
    // lupdate is looked for first beside Qt's own binaries, then on PATH. findExecutable returns
    // an empty string when nothing is found, and the test is then skipped rather than failed.
    QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
    if (!QFileInfo(lupdate).isExecutable()) lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    if (lupdate.isEmpty()) GTEST_SKIP() << "lupdate is not installed (qt6-l10n-tools), so the sources are not read";
    const fs::path source(VELLOMAR_SOURCE_DIR);
    test::TempDir temp;
    const fs::path copy = temp.path() / "project";
    // The sources and catalogues are copied into a temporary project, so the refresh script
    // rewrites the copies and never the .ts files that are kept with the sources.
    for (const char* folder : {"app", "ui", "scripts", "resources/translations"}) {
        fs::create_directories(copy / folder);
        fs::copy(source / folder, copy / folder, fs::copy_options::recursive);
    }
    QProcess refresh;
    refresh.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The lupdate that was found is handed to the script in the LUPDATE variable. The rest of the
    // environment is passed on unchanged.
    environment.insert(QStringLiteral("LUPDATE"), lupdate);
    refresh.setProcessEnvironment(environment);
    refresh.start(QStringLiteral("bash"), {QString::fromStdString((copy / "scripts/update-translations.sh").string())});
    // The test waits up to 120000 ms, two minutes. If the script runs longer, waitForFinished
    // returns false and the test stops before reading catalogues that may be half written.
    ASSERT_TRUE(refresh.waitForFinished(120000));
    // MergedChannels puts stderr into the same stream as stdout, so readAll shows the script's
    // whole output when the exit code is not 0.
    ASSERT_EQ(refresh.exitCode(), 0) << refresh.readAll().toStdString();
    for (const char* locale : {"zh_CN", "nl", "de", "it", "sv"}) {
        SCOPED_TRACE(locale);
        // After the refresh, each text found in the sources that no catalogue held appears here
        // marked unfinished with an empty translation. Both checks below then name it with its
        // context.
        const Catalogue refreshed = ReadCatalogue(copy / "resources/translations" / ("vellomar_" + std::string(locale) + ".ts"));
        ASSERT_GT(refreshed.size(), 100u);
        for (const auto& [key, m] : refreshed) {
            EXPECT_FALSE(m.unfinished) << key.first << " has no translation of: " << m.source;
            EXPECT_FALSE(m.translation.empty()) << key.first << " has no translation of: " << m.source;
        }
    }
}

// Each menu language's index must map to its own code, and loading that code must succeed.
// English() may be true only for "en". After that the test checks what German changes and what a
// failed load leaves behind.
TEST(LanguageCatalogues, TheMenuLanguagesHaveCataloguesAndOthersFallBackToEnglish) {
    LanguageCatalogues catalogues;
    for (const MenuLanguage& l : kMenuLanguages) {
        EXPECT_EQ(LanguageCode(l.index), l.code);
        // SetLanguage reports success with true. "en" must also return true, even though no
        // catalogue in the list above belongs to it.
        EXPECT_EQ(catalogues.SetLanguage(l.code), true) << l.code;
        EXPECT_EQ(catalogues.English(), l.code == "en");
    }
    ASSERT_TRUE(catalogues.SetLanguage("de"));
    // This proves that the German catalogue has actually been installed: the bridgeconst context's
    // "North" comes back as "Nord".
    EXPECT_EQ(bridgeconst::tr("North"), QStringLiteral("Nord"));
    // Qt's own buttons follow where Debian ships Qt's catalogue.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    // A text the catalogue lacks keeps its English.
    EXPECT_EQ(prjconst::tr("A text no catalogue has"), QStringLiteral("A text no catalogue has"));
    // No catalogue for French: everything English again, not German.
    EXPECT_FALSE(catalogues.SetLanguage("fr"));
    // A code with no catalogue returns false and leaves the English state. The German translations
    // installed just before are gone, as the next line shows with "North".
    EXPECT_TRUE(catalogues.English());
    EXPECT_EQ(bridgeconst::tr("North"), QStringLiteral("North"));
    // An index outside the menu, such as 99, maps to "en" and not to an error.
    EXPECT_EQ(LanguageCode(99), "en");
}

// With no catalogue installed, the texts are exactly the English defaults
// the analyses carry, so a switch back to English changes nothing.
TEST(LanguageTexts, EnglishIsTheDefaultOfEveryText) {
    // "en" gives the texts with no catalogue installed. Each pair below compares a field with a
    // default-constructed struct of the same kind, whose member initialisers are the English
    // texts.
    const LanguageTexts t = CurrentLanguageTexts("en");
    const BridgeTexts bridge;
    EXPECT_EQ(t.bridge.seatLetters, bridge.seatLetters);
    EXPECT_EQ(t.bridge.seatNames, bridge.seatNames);
    EXPECT_EQ(t.bridge.suitNames, bridge.suitNames);
    EXPECT_EQ(t.bridge.passText, bridge.passText);
    const BridgeINITexts files;
    EXPECT_EQ(t.files.sb_append, files.sb_append);
    EXPECT_EQ(t.files.sb_dealappended, files.sb_dealappended);
    EXPECT_EQ(t.files.sb_onlyfiletype, files.sb_onlyfiletype);
    EXPECT_EQ(t.files.sb_pbn, files.sb_pbn);
    EXPECT_EQ(t.files.sb_replacefile, files.sb_replacefile);
    const ParResultsTexts par;
    EXPECT_EQ(t.par.sb_calcterm, par.sb_calcterm);
    EXPECT_EQ(t.par.sb_dealerror, par.sb_dealerror);
    EXPECT_EQ(t.par.sb_nodeal, par.sb_nodeal);
    EXPECT_EQ(t.par.sb_moreerrors, par.sb_moreerrors);
    // The recorder's texts() and a GatheredMessages built on it supply the default message texts
    // the storage and file code would use.
    test::RecordingMessages sink;
    EXPECT_EQ(t.gatheredMore, GatheredMessages(sink).MoreText);
    EXPECT_EQ(t.messages.fileLocked, sink.texts().fileLocked);
    EXPECT_EQ(t.messages.databaseError, sink.texts().databaseError);
    const MessageTexts& m = sink.texts();
    // The first std::pair fixes the element type of the initializer list. Every later brace pair
    // is converted to that type, so every field in one list must fit it. Each pair is copied into
    // a and b before it is compared.
    for (auto [a, b] : {std::pair{t.messages.fileNotFound, m.fileNotFound},
                        {t.messages.databaseNotCreated, m.databaseNotCreated},
                        {t.messages.databaseNotOpened, m.databaseNotOpened},
                        {t.messages.databaseNotReplaced, m.databaseNotReplaced},
                        {t.messages.databaseNotUpgraded, m.databaseNotUpgraded},
                        {t.messages.databaseReadAsItIs, m.databaseReadAsItIs},
                        {t.messages.notDealDatabase, m.notDealDatabase}, {t.messages.damaged, m.damaged},
                        {t.messages.damagedOrNotDealDatabase, m.damagedOrNotDealDatabase},
                        {t.messages.cannotBeRead, m.cannotBeRead}, {t.messages.emptyFile, m.emptyFile},
                        {t.messages.notSQLite, m.notSQLite}, {t.files.sb_appendsqlonly, files.sb_appendsqlonly},
                        {t.files.sb_appendself, files.sb_appendself},
                        {t.files.sb_saveoveropen, files.sb_saveoveropen},
                        {t.files.sb_appendnoroom, files.sb_appendnoroom}})
        EXPECT_EQ(a, b);
    // These are the main window's own texts, including the summary lines shown for a hand.
    const MainTexts w;
    for (auto [a, b] : {std::pair{t.window.version, w.version}, {t.window.project, w.project}, {t.window.maxpbn, w.maxpbn},
                        {t.window.createdeals, w.createdeals}, {t.window.openingLeads, w.openingLeads},
                        {t.window.biddingDecisions, w.biddingDecisions},
                        {t.window.summary.totallyRandom, w.summary.totallyRandom},
                        {t.window.summary.patterns, w.summary.patterns}, {t.window.summary.rule20, w.summary.rule20},
                        {t.window.summary.rule22, w.summary.rule22}, {t.window.summary.excluded, w.summary.excluded}})
        EXPECT_EQ(a, b);
    // These are the texts of the run of deals: its checks, progress and timing.
    const RunTexts r;
    for (auto [a, b] : {std::pair{t.run.atleast1, r.atleast1}, {t.run.need13, r.need13}, {t.run.makesure, r.makesure},
                        {t.run.nopatterns, r.nopatterns}, {t.run.maxed, r.maxed}, {t.run.escaped, r.escaped},
                        {t.run.createdeals, r.createdeals}, {t.run.filterfrom, r.filterfrom}, {t.run.freq, r.freq},
                        {t.run.totaltime, r.totaltime}, {t.run.resultspermin, r.resultspermin},
                        {t.run.notanumber, r.notanumber}, {t.run.stopping, r.stopping}, {t.run.closing, r.closing}})
        EXPECT_EQ(a, b);
    // These are the texts of the Bidding Decisions analysis.
    const BiddingTexts bd;
    for (auto [a, b] : {std::pair{t.bidding.lowcontract, bd.lowcontract}, {t.bidding.lowlevel, bd.lowlevel},
                        {t.bidding.storedata, bd.storedata}, {t.bidding.ddresults, bd.ddresults},
                        {t.bidding.inputstopped, bd.inputstopped}, {t.bidding.trumpmismatch, bd.trumpmismatch},
                        {t.bidding.impsvs, bd.impsvs}, {t.bidding.if2, bd.if2}, {t.bidding.trump, bd.trump},
                        {t.bidding.blast, bd.blast}, {t.bidding.rkcask, bd.rkcask},
                        {t.bidding.leftout, bd.leftout}})
        EXPECT_EQ(a, b);
    // These are the texts of the Invite analysis and of its ranges.
    const InviteTexts iv;
    for (auto [a, b] : {std::pair{t.invite.totpts, iv.totpts}, {t.invite.adjtp, iv.adjtp},
                        {t.invite.covercards, iv.covercards}, {t.invite.ltc, iv.ltc}, {t.invite.calc_tp, iv.calc_tp},
                        {t.invite.calc, iv.calc}, {t.invite.northrange0, iv.northrange0},
                        {t.invite.northrange1, iv.northrange1}, {t.invite.impsvs, iv.impsvs},
                        {t.invite.invite, iv.invite}, {t.invite.blast, iv.blast}, {t.invite.down2, iv.down2},
                        {t.invite.totals, iv.totals}, {t.invite.sexact, iv.sexact}, {t.invite.optval, iv.optval},
                        {t.invite.orless, iv.orless}, {t.invite.andup, iv.andup},
                        {t.invite.illegalvalue, iv.illegalvalue}})
        EXPECT_EQ(a, b);
    // These are the texts the file commands show.
    const FileCommandTexts fc;
    EXPECT_EQ(t.commands.randompat, fc.randompat);
    EXPECT_EQ(t.commands.bothfiles, fc.bothfiles);
    EXPECT_EQ(t.commands.foreignlayout, fc.foreignlayout);
    EXPECT_EQ(t.commands.copynowhere, fc.copynowhere);
    EXPECT_EQ(t.commands.elsewherenowhere, fc.elsewherenowhere);
    // These are the texts of the CSV output.
    const CSVTexts csv;
    for (auto [a, b] : {std::pair{t.csv.replacefile, csv.replacefile}, {t.csv.closecsv, csv.closecsv},
                        {t.csv.fileopened, csv.fileopened}, {t.csv.pbn, csv.pbn}, {t.csv.escaped, csv.escaped},
                        {t.csv.notwritten, csv.notwritten}})
        EXPECT_EQ(a, b);
    // These are the preview captions.
    const PreviewTexts p;
    for (auto [a, b] : {std::pair{t.preview.length, p.length}, {t.preview.rank, p.rank}, {t.preview.all4, p.all4},
                        {t.preview.seq, p.seq}, {t.preview.hcp, p.hcp}, {t.preview.tp, p.tp}, {t.preview.ltc, p.ltc},
                        {t.preview.shape, p.shape}})
        EXPECT_EQ(a, b);
    // The whole container of items is compared at once, so its order and its length must match
    // too.
    EXPECT_EQ(t.totalPoints.items, TotalPointTexts{}.items);
    // The About box keeps its own defaults for the language column title and the translator column
    // title.
    const AboutContext about;
    EXPECT_EQ(t.languageTitle, about.LanguageTitle);
    EXPECT_EQ(t.translatedBy, about.TranslatedByTitle);
    // "NT" is the English word for no trump.
    EXPECT_EQ(t.noTrump, QStringLiteral("NT"));
}

// The seat names, seat letters, suit names and Pass all come from the catalogue. The no-trump word
// differs per language: German writes "SA", while Swedish and Chinese keep "NT".
TEST(LanguageTexts, GermanBridgeTermsAndTheNoTrumpWord) {
    LanguageCatalogues catalogues;
    ASSERT_TRUE(catalogues.SetLanguage("de"));
    LanguageTexts t = CurrentLanguageTexts("de");
    EXPECT_EQ(t.bridge.seatNames, (std::array<std::string, 4>{"Nord", "Ost", "Süd", "West"}));
    // The German seat letters differ only for East: "O", from "Ost".
    EXPECT_EQ(t.bridge.seatLetters, (std::array<std::string, 4>{"N", "O", "S", "W"}));
    EXPECT_EQ(t.bridge.suitNames, (std::array<std::string, 4>{"Treff", "Karo", "Coeur", "Pik"}));
    EXPECT_EQ(t.bridge.passText, "Passe");
    EXPECT_EQ(t.noTrump, QStringLiteral("SA"));
    ASSERT_TRUE(catalogues.SetLanguage("sv"));
    t = CurrentLanguageTexts("sv");
    EXPECT_EQ(t.bridge.seatNames, (std::array<std::string, 4>{"Nord", "Öst", "Syd", "Väst"}));
    EXPECT_EQ(t.noTrump, QStringLiteral("NT"));
    // "cn" is the code this test loads for Chinese, and its pass text is checked below.
    ASSERT_TRUE(catalogues.SetLanguage("cn"));
    t = CurrentLanguageTexts("cn");
    EXPECT_EQ(t.bridge.passText, "不叫");
    EXPECT_EQ(t.noTrump, QStringLiteral("NT"));
}

// A Diagnostic carries a key, the values to fill in, and the English text as it was made. With a
// catalogue installed, the key is translated and the values are filled in again. An empty key
// always keeps the stored text.
TEST(DiagnosticTexts, KeyedMessagesAreTranslatedAndRefilled) {
    // "Süd" is already German here, so filling it back into the German sentence shows that the
    // values are reused as they are, not translated again.
    const Diagnostic tooFew{"sb_toofewdealt", {"Süd", "2"}, "Too few cards dealt to Süd, pattern 2"};
    const Diagnostic badCard{"sb_badcard", {"X"}, "X is an Illegal Card"};
    const Diagnostic between{"sb_between", {"0", "37"}, "Values must be between 0 and 37"};
    const Diagnostic duplicate{"sb_duplicatefound", {"Pik"}, "Pik : Same card dealt to two hands"};
    const Diagnostic suitHcp{"sb_badsuithcp", {"9-x"}, "Invalid combined HCP: 9-x"};
    const Diagnostic fixed{"", {}, "A fixed English text"};
    // English: the message as made.
    for (const Diagnostic& d : {tooFew, between, duplicate, suitHcp, fixed}) EXPECT_EQ(DiagnosticText(d), d.text);
    // An illegal card is followed by how cards are typed.
    EXPECT_EQ(DiagnosticText(badCard), "X is an Illegal Card\nCards are typed as A K Q J T 9 8 7 6 5 4 3 2: the ten is T.");
    LanguageCatalogues catalogues;
    ASSERT_TRUE(catalogues.SetLanguage("de"));
    EXPECT_EQ(DiagnosticText(tooFew), "Zu wenig Karten an Süd gegeben, Muster 2");
    // Only the first line is compared. The line on how to type cards that follows in German is not
    // checked here.
    EXPECT_EQ(DiagnosticText(badCard).substr(0, DiagnosticText(badCard).find('\n')), "X ist eine ungültige Karte");
    EXPECT_EQ(DiagnosticText(between), "Werte müssen zwischen 0 und 37 liegen");
    EXPECT_EQ(DiagnosticText(duplicate), "Pik : Dieselbe Karte an zwei Hände gegeben");
    EXPECT_EQ(DiagnosticText(suitHcp), "Ungültige kombinierte FP: 9-x");
    // A Diagnostic with no key stays in English even while German is loaded.
    EXPECT_EQ(DiagnosticText(fixed), "A fixed English text");
}

// Each flag's raw pixel bytes go into a set. The set having as many entries as there are menu
// languages proves that no two flags are identical in size and content.
TEST(LanguageFlags, SixDistinctFlags) {
    std::set<QByteArray> seen;
    for (const MenuLanguage& l : kMenuLanguages) {
        const QImage image = LanguageFlagPixmap(l.index).toImage();
        ASSERT_FALSE(image.isNull());
        seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), kMenuLanguages.size());
}

// ---- the window ----

class LanguageWindowTest : public ::testing::Test {
protected:
    // The window is closed here only if a test left it open. Tests that close it themselves reset
    // the pointer, so it is never closed twice.
    void TearDown() override {
        if (window) closeWindow();
    }
    // These pass the data folder's paths through, so tests can read the saved options after
    // closing the window.
    fs::path dataFolder() const { return data.folder(); }
    fs::path optionsFile() const { return data.optionsFile(); }
    void writeOptions(const std::string& text) { data.writeOptions(text); }
    // Each call builds a fresh AppState around the same message recorder, then a window on it.
    // Tests write the options file before calling this, and the window shows them at once:
    // Language=5 gives German captions. A second call after closeWindow reads what the first
    // window saved.
    TVMMainUnit& open() {
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
        return *window;
    }
    // Closing before the reset lets the window save the options file. AChoiceIsSavedAndRestored
    // reads that file straight afterwards.
    void closeWindow() {
        window->close();
        window.reset();
    }
    // Only button ids 0 to 4 are read, which covers the five game-try kinds. Missing ids are
    // skipped, and any id above 4 is ignored.
    QStringList items(QButtonGroup* group) const {
        QStringList texts;
        for (int i = 0; i < 5; ++i)
            if (QAbstractButton* b = group->button(i)) texts << b->text();
        return texts;
    }
    // findChildren searches recursively, so every radio button under the parent is listed, nested
    // ones included.
    QStringList radioTexts(QWidget* parent) const {
        QStringList texts;
        for (QRadioButton* b : parent->findChildren<QRadioButton*>()) texts << b->text();
        return texts;
    }
    // Index 0 is the File menu, whose title the tests compare: "File" in English, "Datei" in
    // German, "Bestand" in Dutch.
    QString menuTitle(int index) const { return window->menuBar()->actions().value(index)->text(); }

    // The data folder holds the options file that writeOptions fills and the window reads and
    // writes.
    test::DataFolder data;
    // Each message the program shows is recorded in shown. Tests clear it before the step they
    // check.
    test::RecordingMessages messages;
    // state is declared before window, so the window, which holds a reference to the state, is
    // destroyed first when the fixture ends.
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

// Language=5 is German. Everything below is German from the first show, with no menu click.
TEST_F(LanguageWindowTest, GermanFromTheOptionsFile) {
    // Opening leads without South's cards: the first summaries complain.
    writeOptions("[Options]\nLanguage=5\n");
    TVMMainUnit& w = open();
    EXPECT_EQ(menuTitle(0), QStringLiteral("Datei"));
    EXPECT_EQ(w.languageMenu()->title(), QStringLiteral("Sprache"));
    EXPECT_TRUE(w.languageItem(kGermanItem)->isChecked());
    EXPECT_FALSE(w.languageItem(kEnglishItem)->isChecked());
    EXPECT_EQ(w.tabControl()->tabText(0), QStringLiteral("Ausspiele"));
    EXPECT_EQ(w.programTitle()->text(), QStringLiteral("Ausspiele"));
    // The window title carries no translatable words, so it reads the same in German.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vellomar - Version 4.07"));
    EXPECT_EQ(radioTexts(w.runOptions()->vulGroup()),
              (QStringList{"Keiner", "N-S", "O-W", "Alle"}));
    EXPECT_EQ(radioTexts(w.runOptions()->dealerGroup()), (QStringList{"Nord", "Ost", "Süd", "West"}));
    EXPECT_EQ(w.runOptions()->vulGroup()->title(), QStringLiteral("Gefahrenlage"));
    EXPECT_EQ(w.runOptions()->createDealsButton()->Caption(), QStringLiteral("Spiele geben"));
    // Each seat button is found by its object name, the seat's English name from kSeatNames plus
    // "Btn". Its caption must equal the translated seat name in state->Texts. The loop relies on
    // North to West being consecutive values.
    for (int seat = North; seat <= West; ++seat)
        EXPECT_EQ(w.findChild<TPanelButton*>(QString::fromLatin1(kSeatNames[static_cast<std::size_t>(seat)]) + "Btn")
                      ->Caption(),
                  QString::fromStdString(state->Texts.seatNames[static_cast<std::size_t>(seat)]));
    EXPECT_EQ(state->Texts.seatNames[South], "Süd");
    EXPECT_EQ(w.leadsPage()->leadGrid()->Cells(0, 0), QStringLiteral("Ausspiele"));
    EXPECT_EQ(w.leadsPage()->leadGrid()->Cells(2, 0), QStringLiteral("Stiche"));
    EXPECT_EQ(w.biddingPages()->tab()->tabText(0), QStringLiteral("Genau"));
    EXPECT_EQ(w.biddingPages()->grid(BiddingPages::MadeExactly)->Cells(0, 0), QStringLiteral("Stiche"));
    // The contract boxes write no trump as the Germans do.
    EXPECT_EQ(w.leadsPage()->leadBox()->title(), QStringLiteral("Kontrakt"));
    // So do the captions of the side columns, which sit apart from their pages.
    EXPECT_EQ(w.biddingPages()->aBox()->title(), QStringLiteral("Kontrakt A"));
    // Seat names in the messages that follow: South's own line at the start,
    // and the box when the user asks for deals.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    // No cards have been given to South, so the hand's problem line is already shown, in German.
    EXPECT_TRUE(w.handPanel(South)->problemLabel()->isVisible());
    EXPECT_EQ(w.handPanel(South)->problemLabel()->text(), QStringLiteral("Süd muss genau 13 Karten haben."));
    // Asking for deals while South's cards are incomplete shows the same German problem as a
    // message instead of dealing.
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Süd muss genau 13 Karten haben."});
    messages.shown.clear();
    // North is given three cards and no patterns. CheckPatternCardCounts then reports North's
    // count with the hand's own seat name, which is German here ("Nord").
    state->Conditions[North].UseCardsText = {"AKQ", "", "", ""};
    state->Conditions[North].UsesPatterns = false;
    Diagnostics d;
    CheckPatternCardCounts(state->Conditions[North], state->Hands[North].SeatName, d);
    state->ShowDiagnostics(d);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Nord muss genau 13 Karten haben."});
}

// A switch after the analysis shows the same figures in the new words: the
// option controls take their values again, which is no choice of the user's,
// so the page shown is worked out at most once more (each pass shows the
// progress bar), not once for each option control.
TEST_F(LanguageWindowTest, ASwitchAfterTheAnalysisWorksThePageOutAtMostOnce) {
    // Each round opens a fresh window with the same options, patterns and seed, works out every
    // page, and then shows one of these three pages. It checks that switching languages three
    // times keeps the shown page's figures while working them out at most once per switch.
    for (const int shown : {BiddingPages::Invite, BiddingPages::Accept, BiddingPages::CompareBids}) {
        SCOPED_TRACE(shown);
        // Language=0 is English. Vul=3 and XIFDown2=1 are checked after each switch, to show that
        // the option controls take back the stored values.
        writeOptions("[Options]\nLanguage=0\nPgmType=1\nDeals=8\nVul=3\nXIFDown2=1\n");
        TVMMainUnit& w = open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // North and South get patterns, so the dealing below has hands to produce. The other seats
        // stay free.
        state->Conditions[North].PatternStrings = {test::Pattern({{2, "15-17"}, {33, "1"}, {16, "5+"}})};
        state->Conditions[South].PatternStrings = {test::Pattern({{2, "8-9"}})};
        w.ShowHandSummaries();
        // A fixed seed gives the same deals in every round, so the figures of the three pages come
        // from the same run.
        state->Random.seed(4711);
        QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
        QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
        // Each page from MadeExactly to Accept is selected in turn, so all of them are worked out
        // before the switch. This relies on those pages being consecutive in the Page enumeration.
        for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page)
            w.biddingPages()->tab()->setCurrentIndex(page);
        w.biddingPages()->tab()->setCurrentIndex(shown);
        QApplication::processEvents();
        const TBridgeGrid* grid = w.biddingPages()->grid(static_cast<BiddingPages::Page>(shown));
        // Only the cells from row 1 and column 1 onwards are collected. Header captions change
        // with the language, so they are left out, and only the figures are compared.
        const auto figures = [grid] {
            QStringList cells;
            for (int row = 1; row < grid->RowCount(); ++row)
                for (int col = 1; col < grid->ColCount(); ++col) cells << grid->Cells(col, row);
            return cells;
        };
        const QStringList before = figures();
        // Without this guard, an analysis that filled nothing would pass the comparison trivially.
        ASSERT_FALSE(before.join(QString()).isEmpty());
        // The Accept tab's enabled state depends on the analysis, not on the language, so it must
        // survive each switch.
        const bool acceptBefore = w.biddingPages()->tab()->isTabEnabled(BiddingPages::Accept);

        // This counts Show events on the progress bar. Each analysis pass shows the bar, so the
        // count is the number of passes. Returning false lets every event reach the bar as usual.
        struct ShowCounter : QObject {
            int shown = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Show) ++shown;
                return false;
            }
        } passes;
        w.runOptions()->progressBar()->installEventFilter(&passes);
        // The switches go to German, then the fifth menu item, then back to English. The count is
        // reset before each switch, so each one is held to at most one pass.
        for (int item : {kGermanItem, 4, kEnglishItem}) {
            passes.shown = 0;
            w.languageItem(item)->trigger();
            w.biddingPages()->tab()->setCurrentIndex(shown);
            QApplication::processEvents();
            EXPECT_LE(passes.shown, 1) << item;
            EXPECT_EQ(figures(), before) << item;
            EXPECT_EQ(w.biddingPages()->tab()->isTabEnabled(BiddingPages::Accept), acceptBefore) << item;
            // The vulnerability must be 3 in the stored options, in the current state and in the
            // radio control alike. That means the switch refilled the controls from the options
            // without overwriting them.
            EXPECT_EQ(state->Opts.Vul, 3);
            EXPECT_EQ(state->CurrentVul, 3);
            EXPECT_TRUE(state->Opts.XIFDown2);
            EXPECT_EQ(w.runOptions()->vul(), 3);
        }
        w.runOptions()->progressBar()->removeEventFilter(&passes);
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
        closeWindow();
    }
}

// No options are written, so the window opens in English with the English item checked.
TEST_F(LanguageWindowTest, AChoiceIsSavedAndRestored) {
    TVMMainUnit& w = open();
    EXPECT_EQ(menuTitle(0), QStringLiteral("File"));
    EXPECT_TRUE(w.languageItem(kEnglishItem)->isChecked());
    // All six menu items must carry a flag icon.
    for (int item = 0; item < 6; ++item) EXPECT_FALSE(w.languageItem(item)->icon().isNull()) << item;

    EXPECT_EQ(w.handPanel(South)->problemLabel()->text(), QStringLiteral("South must have exactly 13 cards."));
    w.languageItem(kGermanItem)->trigger();
    // Menu item 3 stores option value 5, the value the options file uses for German.
    EXPECT_EQ(state->Opts.Language, 5);
    EXPECT_EQ(menuTitle(0), QStringLiteral("Datei"));
    // The hand's own line speaks the new language at once.
    EXPECT_EQ(w.handPanel(South)->problemLabel()->text(), QStringLiteral("Süd muss genau 13 Karten haben."));
    EXPECT_EQ(w.languageItem(kGermanItem)->text(), QStringLiteral("Deutsch"));
    // The menu names the languages in the interface language: Chinese is "Chinesisch" once German
    // is chosen.
    EXPECT_EQ(w.languageItem(0)->text(), QStringLiteral("Chinesisch"));
    closeWindow();
    // Closing the window saved the choice. The default of -1 tells a missing key apart from a
    // stored value.
    EXPECT_EQ(tMyINIFile(optionsFile()).ReadInteger("Options", "Language", -1), 5);

    // A new AppState and window read the saved 5, so German is back from the first show.
    TVMMainUnit& again = open();
    EXPECT_EQ(menuTitle(0), QStringLiteral("Datei"));
    EXPECT_TRUE(again.languageItem(kGermanItem)->isChecked());
    // And back: every caption English again, also those a catalogue had.
    again.languageItem(kEnglishItem)->trigger();
    // English stores 0. The captions below were German a moment ago and must all be English again,
    // including the seat names held in state->Texts.
    EXPECT_EQ(state->Opts.Language, 0);
    EXPECT_EQ(menuTitle(0), QStringLiteral("File"));
    EXPECT_EQ(again.tabControl()->tabText(1), QStringLiteral("Bidding Decisions"));
    EXPECT_EQ(radioTexts(again.runOptions()->dealerGroup()), (QStringList{"North", "East", "South", "West"}));
    EXPECT_EQ(state->Texts.seatNames[East], "East");
}

// A deal file that another copy of the program is writing: reading it says
// so in the language shown, whether the options file chose it at the start
// or the menu switched to it.
class LockedFileLanguageTest : public LanguageWindowTest {
protected:
    // Building a TBDB and letting it go out of scope creates the deal database, and then the
    // connection is released. The lock holder can then take the file. The sink is separate from
    // the fixture's recorder, so nothing from this creation reaches the tests.
    void SetUp() override {
        LanguageWindowTest::SetUp();
        test::RecordingMessages sink;
        { TBDB made(deals.string(), false, sink); }
        ASSERT_TRUE(sink.shown.empty()) << sink.shown.front();
    }
    // What reading the file says while the other process holds its lock.
    std::vector<std::string> readLocked() {
        // This clears earlier messages, so only what this reading shows is returned.
        messages.shown.clear();
        // The other process holds its lock while ReadBridgeFile runs. Reading must fail, and the
        // message it shows is what this function returns, since std::exchange hands back shown and
        // empties it.
        test::LockHolder other(deals.string());
        EXPECT_TRUE(other.Start());
        EXPECT_FALSE(window->fileCommands().ReadBridgeFile(deals.string()));
        other.Release();
        return std::exchange(messages.shown, {});
    }
    // The expected message is the text with %1 replaced by the file's full path.
    std::vector<std::string> told(const char* text) const {
        return {ReplaceAll(text, "%1", deals.string())};
    }

    test::TempDir files;
    // files is declared first, so it is built before this initializer calls files.path(). Members
    // are initialised in the order they are declared.
    fs::path deals = files.path() / "deals.sql";
    static constexpr const char* kGerman =
        "Die Datei %1 ist gesperrt: Ein anderes Programm oder eine andere Kopie dieses Programms schreibt sie. "
        "Versuchen Sie es erneut, wenn es fertig ist.";
    static constexpr const char* kEnglish =
        "The file %1 is locked: another program, or another copy of this one, is writing it. Try again when it has "
        "finished.";
};

// Each locked reading waits out SQLite's patience with the lock: one
// switch shows that the text follows the language.
TEST_F(LockedFileLanguageTest, GermanFromTheOptionsFileThenEnglishFromTheMenu) {
    // German comes from the options file at the start. After the switch the same locked file must
    // be reported in English.
    writeOptions("[Options]\nLanguage=5\n");
    TVMMainUnit& w = open();
    EXPECT_EQ(readLocked(), told(kGerman));
    w.languageItem(kEnglishItem)->trigger();
    EXPECT_EQ(readLocked(), told(kEnglish));
}

// A file that is no deal database, read with German chosen in the options
// file: the message and its reason are German, each file named in full.
TEST_F(LanguageWindowTest, AFileThatIsNoDealDatabaseIsToldInGerman) {
    // There are three ways a file can fail to be a deal database: an empty file, a text file with
    // a .sql name, and a file that does not exist. The expected German is compared with the whole
    // message, including the path in full.
    writeOptions("[Options]\nLanguage=5\n");
    open();
    test::TempDir files;
    const struct {
        const char* name;
        const char* contents;
        const char* told;
    } cases[] = {
        {"leer.sql", "", "Die Datei %1 ist keine Spieldatenbank:\ndie Datei ist leer"},
        {"text.sql", "[Event \"x\"]\n", "Die Datei %1 ist keine Spieldatenbank:\nsie ist keine SQLite-Datenbank"},
        {"fehlt.pbn", nullptr, "Datei nicht gefunden:  %1"},
    };
    for (const auto& c : cases) {
        const fs::path file = files.path() / c.name;
        // With nullptr as the contents, the file is never created, so reading it gives the
        // not-found message.
        if (c.contents != nullptr) std::ofstream(file) << c.contents;
        messages.shown.clear();
        // Each read must fail and show exactly one message.
        EXPECT_FALSE(window->fileCommands().ReadBridgeFile(file.string())) << c.name;
        EXPECT_EQ(messages.shown, std::vector<std::string>{ReplaceAll(c.told, "%1", file.string())}) << c.name;
    }
}

// A language without a catalogue of its own shows English, even straight
// after another language, and still writes no trump its own way.
TEST_F(LanguageWindowTest, ALanguageWithoutCatalogueFallsBackToEnglish) {
    // Language=7 is Italian in this window: the menu title "Lingua" and the seat name "Ovest" come
    // from its catalogue.
    writeOptions("[Options]\nLanguage=7\n");
    TVMMainUnit& w = open();
    EXPECT_EQ(w.languageMenu()->title(), QStringLiteral("Lingua"));
    EXPECT_EQ(state->Texts.seatNames[West], "Ovest");
    // The option is set directly, and LanguageChange applies it, because no menu item stands for
    // this language.
    state->Opts.Language = 3;  // French: no catalogue
    w.LanguageChange();
    EXPECT_EQ(menuTitle(0), QStringLiteral("File"));
    EXPECT_EQ(state->Texts.seatNames[West], "West");
    EXPECT_EQ(radioTexts(w.runOptions()->vulGroup()), (QStringList{"None", "N-S", "E-W", "Both"}));
    // The captions fall back to English, but the no-trump word follows the chosen language, not
    // the catalogue.
    EXPECT_EQ(w.languageTexts().noTrump, QStringLiteral("SA"));
    // No item matches option value 3, so the menu shows no language checked.
    for (int item = 0; item < 6; ++item) EXPECT_FALSE(w.languageItem(item)->isChecked());
}

// PgmType=1 opens the Bidding Decisions page. The declarer choices are set to South and West and
// must both be North after a switch, and the page shown must not change.
TEST_F(LanguageWindowTest, DeclarerChoicesShowNorthAfterASwitch) {
    writeOptions("[Options]\nPgmType=1\n");
    TVMMainUnit& w = open();
    w.biddingPages()->setDeclarer(BiddingPages::MadeExactly, South);
    w.biddingPages()->setDeclarer(BiddingPages::MadeAtLeast, West);
    w.languageItem(kGermanItem)->trigger();
    EXPECT_EQ(w.biddingPages()->declarer(BiddingPages::MadeExactly), North);
    EXPECT_EQ(w.biddingPages()->declarer(BiddingPages::MadeAtLeast), North);
    EXPECT_EQ(radioTexts(w.biddingPages()->findChild<QFrame*>("DeclarerGroup")),
              (QStringList{"Nord", "Ost", "Süd", "West"}));
    EXPECT_EQ(w.tabControl()->currentIndex(), TVMMainUnit::BiddingDecisions);
}

TEST_F(LanguageWindowTest, GameTryKindsInTheirOrderAndTheOptionIndexesIt) {
    // GameTry=2 selects the third kind, Short Suit. The other options are read back after the
    // switch to show that the controls were refilled from them.
    writeOptions("[Options]\nPgmType=1\nGameTry=2\nTrySuit=2\nTableData=2\nVul=3\nDealer=1\n");
    TVMMainUnit& w = open();
    QButtonGroup* kinds = w.biddingPages()->gameTry();
    EXPECT_EQ(items(kinds), (QStringList{"Strength", "Long Suit", "Short Suit", "Cover Cards", "LTC"}));
    EXPECT_EQ(kinds->checkedId(), 2);
    // Each label measures what it says.
    EXPECT_EQ(GetInvFld(state->Opts.GameTry, state->Opts.TrySuit), "SSH");

    w.languageItem(kGermanItem)->trigger();
    EXPECT_EQ(items(kinds), (QStringList{"Stärke", "Lange Farbe", "Kurze Farbe", "Deckkarten", "LTC"}));
    // The switch rewrites the five labels but keeps the same id checked, and the stored GameTry
    // stays 2.
    EXPECT_EQ(kinds->checkedId(), 2) << "the option's kind stays chosen";
    EXPECT_EQ(state->Opts.GameTry, 2);
    // After a switch, the test expects this flag in the run state to be set.
    EXPECT_TRUE(state->Run.SkipInvTable);
    // The other option controls show the options again.
    EXPECT_EQ(w.runOptions()->vul(), 3);
    EXPECT_EQ(w.runOptions()->dealer(), 1);
    EXPECT_EQ(w.biddingPages()->dataChoice()->checkedId(), 2);
    // The data choice keeps id 2 checked, and its caption is now German.
    EXPECT_EQ(w.biddingPages()->dataChoice()->button(2)->text(), QStringLiteral("Proz. erfüllt"));

    // A click is a choice of the user's. It changes GameTry to 1, and closing the window saves
    // that value.
    QTest::mouseClick(kinds->button(1), Qt::LeftButton);
    EXPECT_EQ(state->Opts.GameTry, 1);
    EXPECT_EQ(GetInvFld(state->Opts.GameTry, state->Opts.TrySuit), "LSH");
    closeWindow();
    EXPECT_EQ(tMyINIFile(optionsFile()).ReadInteger("Options", "GameTry", -1), 1);
}

// The About box is opened from the window after switching to German. The timer callback reads its
// table and title and then accepts it.
TEST_F(LanguageWindowTest, TheAboutBoxNamesTheLanguagesInTheInterfaceLanguage) {
    TVMMainUnit& w = open();
    w.languageItem(kGermanItem)->trigger();
    // Each row holds a language's name and its translator. The rows follow the menu order, so row
    // 3 is German.
    std::array<std::array<QString, 2>, kMenuLanguageCount> table;
    QString title;
    // A zero-delay timer runs only when control reaches an event loop. That has to happen inside
    // AboutClick, so the box is read while it is shown, and accepting it lets AboutClick return.
    QTimer::singleShot(0, &w, [&] {
        TAbout& about = w.aboutForm();
        table = about.TranslatorTable();
        title = about.windowTitle();
        about.accept();
    });
    w.AboutClick();
    EXPECT_EQ(title, QStringLiteral("Über Vellomar"));
    EXPECT_EQ(table[0][0], QStringLiteral("Chinesisch"));
    EXPECT_EQ(table[3][0], QStringLiteral("Deutsch"));
    EXPECT_EQ(table[5][0], QStringLiteral("Schwedisch"));
    // The translator column comes unchanged from TAbout::Translators().
    EXPECT_EQ(table[3][1], TAbout::Translators()[3]);
}

// The library window opens under the editor's menu item that names it, and
// bears that name in every translation (the English captions are the
// program's two of old, "Hand Definition Library" over "Hand Pattern
// Library").
TEST_F(LanguageWindowTest, TheLibraryWindowIsTitledAsTheEditorsMenuNamesIt) {
    // For each language, the editor for North is opened, and the first action of its library menu
    // opens the library. The library's title is recorded, and both windows are closed.
    writeOptions("[Options]\nPgmType=1\n");
    TVMMainUnit& w = open();
    for (std::size_t item = 0; item < kMenuLanguages.size(); ++item) {
        w.languageItem(static_cast<int>(item))->trigger();
        const std::string code(kMenuLanguages[item].code);
        QString menu, title;
        // The handlers are nested. The outer one runs when the editor shows and registers the
        // inner one just before triggering the library action, so the inner one catches the
        // library window, records its title and closes it.
        test::WhenModalShows([&](QWidget& editor) {
            auto* form = qobject_cast<TRestrictForm*>(&editor);
            ASSERT_NE(form, nullptr) << code;
            menu = form->LibraryMenu()->title();
            test::WhenModalShows([&](QWidget& library) {
                title = library.windowTitle();
                library.close();
            });
            form->LibraryMenu()->actions().front()->trigger();
            // Cancelling the editor lets DefineClick return with nothing changed.
            form->CancelBtnClick();
        });
        w.DefineClick(North);
        ASSERT_FALSE(title.isEmpty()) << code << ": the library did not open";
        // In English the title is fixed. In every other language it must equal the editor's menu
        // title with its '&' mnemonic markers removed.
        if (code == "en") EXPECT_EQ(title.toStdString(), "Hand Pattern Library");
        else EXPECT_EQ(title.toStdString(), menu.remove(QLatin1Char('&')).toStdString()) << code;
    }
}

// The Invite rows name their declarers as the contract boxes beside them
// do, in Chinese too.
TEST_F(LanguageWindowTest, InviteRowsWriteTheDeclarerAsTheContractBoxes) {
    // Language=16 is Chinese, whose North letter is checked below. The two contract boxes are
    // filled from the options file.
    writeOptions("[Options]\nLanguage=16\nPgmType=1\nDeals=20\n[Contracts]\nABox=2NN\nBBox=3NN\n");
    TVMMainUnit& w = open();
    state->Conditions[North].PatternStrings = {test::Pattern({{2, "15-17"}, {33, "1"}})};
    state->Conditions[South].PatternStrings = {test::Pattern({{2, "8-9"}})};
    w.ShowHandSummaries();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
    // Every message shown during the analysis is reported as a failure, with its text.
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
    const QString north = QString::fromStdString(state->Texts.seatLetters[North]);
    ASSERT_EQ(north, QStringLiteral("北"));
    const TBridgeGrid& grid = *w.biddingPages()->grid(BiddingPages::Invite);
    // The rows of W, B and the blast to B, each with North as declarer.
    int named = 0;
    // Only row titles are checked. None may end in the English letter N, and exactly three must
    // end in a space and the Chinese letter for North.
    for (int row = 1; row < grid.RowCount(); ++row) {
        const QString title = grid.Cells(0, row);
        EXPECT_FALSE(title.endsWith(QStringLiteral(" N"))) << title.toStdString();
        if (title.endsWith(QStringLiteral(" ") + north)) ++named;
    }
    EXPECT_EQ(named, 3);
}

// CloseResults writes the German seat names as the players; the deal and
// the declarer keep the fixed letters, and so does a PBN file.
TEST_F(LanguageWindowTest, GermanSeatNamesInTheResultsButFixedLettersInFiles) {
    // German is chosen, and Dealer=1 makes the dealer East. The results must show the German seat
    // names as players, while the Dealer column keeps the fixed letter "E".
    writeOptions("[Options]\nLanguage=5\nDealer=1\n");
    open();
    ASSERT_TRUE(state->RecreateWorkDatabase());
    // This is one deal in PBN notation, starting from North.
    const std::array<const char*, 1> deals{"N:AK32.QJ4.T98.765 QJT9.AK3.765.432 8765.T98.AKQ.JT9 4.7652.J432.AKQ8"};
    ASSERT_NO_FATAL_FAILURE(test::WriteDeals(*state->BridgeINI, messages, deals));
    EXPECT_EQ(state->BridgeINI->Texts.sb_pbn, "PBN-Datei geschrieben");
    // Closing the results writes the players' names into the Game table.
    window->closeResults();
    {
        SqlStatement st(state->BridgeINI->Connection(), "SELECT North, East, South, West, Dealer FROM Game");
        ASSERT_TRUE(st.step());
        // The stored player names end in a trailing space: "Nord ".
        EXPECT_EQ(st.columnText(0), "Nord ");
        EXPECT_EQ(st.columnText(1), "Ost ");
        EXPECT_EQ(st.columnText(2), "Süd ");
        EXPECT_EQ(st.columnText(4), "E");
    }
    // The cancel flag stays false, so the writer runs to the end.
    std::atomic<bool> cancel = false;
    TPBNWriter writer(cancel);
    const fs::path pbn = data.home() / "out.pbn";
    ASSERT_TRUE(writer.WritePBN(*state->BridgeINI, pbn.string()));
    const std::string text = ReadFileBytes(pbn);
    // The PBN Dealer tag and the Deal tag keep the fixed letters, while the German player name
    // appears too.
    EXPECT_NE(text.find("[Dealer \"E\"]"), std::string::npos) << text;
    EXPECT_NE(text.find("[Deal \"N:AK32.QJ4.T98.765"), std::string::npos) << text;
    EXPECT_NE(text.find("Nord "), std::string::npos) << text;
}

// Reading a bridge file applies the language again: the option controls
// show the options, the declarer choices North.
TEST_F(LanguageWindowTest, ReadingABridgeFileAppliesTheLanguage) {
    // dir is the folder of example bridge files, used below for endplay/example1.pbn.
    VM_REQUIRE_BRIDGE_FILES(dir);
    // Language=9 is Dutch: the captions checked below come from its catalogue.
    writeOptions("[Options]\nLanguage=9\n");
    TVMMainUnit& w = open();
    messages.shown.clear();
    // East is chosen, so that reading the file has something to reset: it must be North
    // afterwards.
    w.biddingPages()->setDeclarer(BiddingPages::MadeAtLeast, East);
    const fs::path file = data.home() / "example1.pbn";
    fs::copy_file(dir / "endplay/example1.pbn", file);
    // The example is copied into the data home first, so reading it never touches the shared
    // example file.
    ASSERT_TRUE(w.fileCommands().ReadBridgeFile(file.string()));
    EXPECT_EQ(w.biddingPages()->declarer(BiddingPages::MadeAtLeast), North);
    EXPECT_EQ(menuTitle(0), QStringLiteral("Bestand"));
    EXPECT_EQ(w.tabControl()->tabText(TVMMainUnit::BiddingDecisions), QStringLiteral("Biedbeslissingen"));
    EXPECT_EQ(w.programTitle()->text(), QStringLiteral("Biedbeslissingen"));
    EXPECT_EQ(state->BridgeINI->Texts.sb_pbn, "PBN-bestand geschreven");
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
}

// The problems of a bridge file read come in the user's language too: the
// deal error of a deal without cards, gathered in one message with its end.
TEST_F(LanguageWindowTest, ABadBridgeFileIsReportedInGerman) {
    // Seven boards with empty Deal tags are written. Reading the file must gather every problem
    // into one German message, whose first entry is board 1's deal error.
    writeOptions("[Options]\nLanguage=5\n");
    TVMMainUnit& w = open();
    messages.shown.clear();
    const fs::path file = data.home() / "bad.pbn";
    {
        std::ofstream out(file);
        for (int board = 1; board <= 7; ++board)
            out << "[Event \"x\"]\n[Board \"" << board << "\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \"\"]\n\n";
    }
    w.fileCommands().ReadBridgeFile(file.string());
    ASSERT_EQ(messages.shown.size(), 1u) << ::testing::PrintToString(messages.shown);
    const std::string& text = messages.shown.front();
    EXPECT_NE(text.find("# 1\nFehler im Spiel:\n(das Spiel hat keine Karten)"), std::string::npos) << text;
    // Five deals by name, then the count of the rest in its own message.
    EXPECT_NE(text.find("\n\nund 1 weitere"), std::string::npos) << text;
}

// German has the longest captions: at the default size none is cut, in
// any of the languages offered.
TEST_F(LanguageWindowTest, CaptionsFitTheDefaultWindow) {
    // Every menu language is tried with both program types. Each round opens a fresh window at its
    // minimum size and checks that each visible caption's text advance fits its widget.
    for (const MenuLanguage& language : kMenuLanguages) {
        for (int type = 0; type < 2; ++type) {
            SCOPED_TRACE(std::string(language.code) + " " + std::to_string(type));
            writeOptions("[Options]\nLanguage=" + std::to_string(language.index) + "\nPgmType=" + std::to_string(type) +
                         "\n");
            TVMMainUnit& w = open();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
            // The minimum size is the smallest the layouts allow, so a caption that fits there
            // fits at any larger size.
            w.resize(w.minimumSize());
            // The short wait lets the resize and the layout run before the widths are read.
            QTest::qWait(20);
            for (QWidget* c : w.findChildren<QWidget*>()) {
                // Widgets that belong to another top-level window, such as a menu, are skipped.
                if (!c->isVisible() || c->window() != &w) continue;
                const QFontMetrics fm(c->font());
                const QStyle* style = c->style();
                // Word-wrapped labels may break lines, so only single-line labels are measured.
                if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap() && !l->text().isEmpty()) {
                    EXPECT_GE(l->width(), fm.horizontalAdvance(l->text())) << l->text().toStdString();
                }
                // (Radio buttons measured with a pixel to spare each side.)
                if (auto* r = qobject_cast<QRadioButton*>(c); r && r->text().size() > 1) {
                    EXPECT_GE(r->width() + 2, style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r) +
                                                  style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r) +
                                                  fm.horizontalAdvance(r->text()))
                        << r->text().toStdString();
                }
                if (auto* g = qobject_cast<QGroupBox*>(c); g && !g->title().isEmpty()) {
                    EXPECT_GE(g->width(), fm.horizontalAdvance(g->title())) << g->title().toStdString();
                }
                if (auto* p = qobject_cast<TPanelButton*>(c); p && !p->Caption().isEmpty()) {
                    // The panel button is given 4 pixels beyond its caption's advance.
                    EXPECT_GE(p->width(), fm.horizontalAdvance(p->Caption()) + 4) << p->Caption().toStdString();
                }
                if (auto* t = qobject_cast<QTabBar*>(c)) {
                    for (int i = 0; i < t->count(); ++i) {
                        // Hidden tabs take no room on the bar, so they are skipped.
                        if (!t->isTabVisible(i)) continue;
                        EXPECT_GE(t->tabRect(i).width(), fm.horizontalAdvance(t->tabText(i)) + 8)
                            << t->tabText(i).toStdString();
                    }
                }
                // Only grids with a fixed header row are checked. Each visible column must be as
                // wide as its header text in row 0.
                if (auto* grid = qobject_cast<TBridgeGrid*>(c); grid && grid->FixedRows() > 0) {
                    for (int col = 0; col < grid->ColCount(); ++col) {
                        if (grid->isColumnHidden(col) || grid->columnWidth(col) == 0) continue;
                        EXPECT_GE(grid->columnWidth(col), fm.horizontalAdvance(grid->Cells(col, 0)))
                            << grid->Cells(col, 0).toStdString();
                    }
                }
            }
            // Every menu of the menu bar is on the bar, none folded away.
            const QList<QAction*> menus = w.menuBar()->actions();
            // If the bar were too narrow, its last menu would end past the bar's right edge.
            EXPECT_LE(w.menuBar()->actionGeometry(menus.back()).right(), w.menuBar()->width());
            closeWindow();
        }
    }
}

// The dialogs are built in the current language: their captions fit too.
TEST(LanguageDialogs, CaptionsFitTheDialogs) {
    // Each language is loaded before the dialogs are built, so their captions are made in that
    // language. The result of SetLanguage is not checked.
    test::RecordingMessages messages;
    LanguageCatalogues catalogues;
    for (const MenuLanguage& language : kMenuLanguages) {
        SCOPED_TRACE(std::string(language.code));
        catalogues.SetLanguage(language.code);
        TRestrictForm restrict(messages);
        // North's patterns: the page with every entry and the contract box.
        HandConditions north;
        // North uses one pattern, so the editor shows the page with every entry and the contract
        // box.
        north.UsesPatterns = true;
        north.PatternStrings = {test::Pattern({{2, "15-17"}})};
        RestrictContext context;
        context.EditedSeat = North;
        restrict.Begin(north, "", context);
        TAdjForm adjustments(&AdjustmentsToText, messages);
        TAbout about;
        // Each dialog is shown, measured and hidden in turn. test::LayoutProblems reports
        // overlapping widgets and cut captions before the single widgets are measured.
        for (QWidget* dialog : std::initializer_list<QWidget*>{&restrict, &adjustments, &about}) {
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            // Nothing covers anything, no caption is cut.
            for (const std::string& problem : test::LayoutProblems(dialog)) ADD_FAILURE() << problem;
            for (QWidget* c : dialog->findChildren<QWidget*>()) {
                if (!c->isVisible()) continue;
                const QFontMetrics fm(c->font());
                if (auto* p = qobject_cast<TPanelButton*>(c); p && !p->Caption().isEmpty()) {
                    EXPECT_GE(p->width(), fm.horizontalAdvance(p->Caption()) + 4) << p->Caption().toStdString();
                }
                if (auto* b = qobject_cast<QCheckBox*>(c); b && !b->text().isEmpty()) {
                    // A check box needs room for its indicator, the label spacing and the text,
                    // with the same two pixels to spare as the radio buttons.
                    EXPECT_GE(b->width() + 2, b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                                                  b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) +
                                                  fm.horizontalAdvance(b->text()))
                        << b->text().toStdString();
                }
                if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap() && !l->text().isEmpty()) {
                    EXPECT_GE(l->width(), fm.horizontalAdvance(l->text())) << l->text().toStdString();
                }
            }
            dialog->hide();
        }
    }
}

// For a person to look at: tests/app/screenshot.sh.
TEST(Screenshot, GermanBothProgramTypes) {
    // The test runs only when a folder for the screenshots is set, and skips otherwise.
    const QByteArray folder = qgetenv("VELLOMAR_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "tests/app/screenshot.sh sets VELLOMAR_SCREENSHOT_DIR";
    test::DataFolder data;
    // This uses its own data folder and window, in German, outside the fixture.
    data.writeOptions("[Options]\nLanguage=5\n");
    test::RecordingMessages messages;
    AppState state(messages);
    TVMMainUnit window(state);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::array<const char*, 2> names{"opening-leads-de.png", "bidding-decisions-de.png"};
    // The tab index equals the program type here: 0 opens Opening Leads and 1 opens Bidding
    // Decisions. Each is grabbed after 100 ms, so the page has been painted.
    for (int type = 0; type < 2; ++type) {
        window.tabControl()->setCurrentIndex(type);
        QTest::qWait(100);
        const QString file = QString::fromLocal8Bit(folder) + "/" + names[static_cast<std::size_t>(type)];
        // The image is saved as PNG, named after the page, into the folder the script gave.
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }
    window.close();
}

}  // namespace
}  // namespace vm
