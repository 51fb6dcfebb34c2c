#include "app/LanguageTexts.h"

#include <QCoreApplication>

#include "ui/controls/StringTables.h"
#include "ui/controls/SuitText.h"

namespace vm {

namespace {
std::string S(const QString& text) { return text.toStdString(); }
}  // namespace

LanguageTexts CurrentLanguageTexts(std::string_view languageCode) {
    LanguageTexts t;

    BridgeTexts& b = t.bridge;
    b.seatLetters = {S(bridgeconst::tr("N")), S(bridgeconst::tr("E")), S(bridgeconst::tr("S")), S(bridgeconst::tr("W"))};
    b.seatNames = {S(bridgeconst::tr("North")), S(bridgeconst::tr("East")), S(bridgeconst::tr("South")),
                   S(bridgeconst::tr("West"))};
    b.suitNames = {S(bridgeconst::tr("Clubs")), S(bridgeconst::tr("Diamonds")), S(bridgeconst::tr("Hearts")),
                   S(bridgeconst::tr("Spades"))};
    b.passText = S(bridgeconst::tr("Pass"));

    t.files.sb_append = S(prjconst::tr("Append to the end of this file: "));
    t.files.sb_dealappended = S(prjconst::tr("Deal(s) appended to file"));
    t.files.sb_onlyfiletype = S(prjconst::tr("Only .sql or .pbn file types are allowed"));
    t.files.sb_pbn = S(prjconst::tr("PBN file written"));
    t.files.sb_replacefile = S(prjconst::tr("Replace this existing file"));
    //: Followed on the next line by the file's name.
    t.files.sb_appendsqlonly = S(prjconst::tr("Deals can be appended to SQL files only:"));
    //: Followed on the next line by the file's name.
    t.files.sb_appendself = S(prjconst::tr("A file cannot be appended to itself:"));
    //: Followed on the next line by the file's name.
    t.files.sb_saveoveropen = S(prjconst::tr("The deals cannot be saved over the database that is open:"));
    //: Followed on the next line by the file's name.
    t.files.sb_appendnoroom = S(prjconst::tr(
        "The deals cannot be appended to this file: too few deal numbers are left after its highest one:"));
    //: A file type of the save dialog (*.pbn).
    t.files.sb_pbnfiles = S(prjconst::tr("PBN Bridge File"));
    //: A file type of the save dialog (*.sql).
    t.files.sb_sqlfiles = S(prjconst::tr("SQL Bridge File"));

    t.par.sb_calcterm = S(prjconst::tr("Calculation terminated"));
    t.par.sb_dealerror = S(prjconst::tr("Deal error"));
    //: Stands for the cards of a deal whose deal text is empty.
    t.par.sb_nodeal = S(prjconst::tr("(the deal has no cards)"));
    //: %1 is a count of deals.
    t.par.sb_moreerrors = S(prjconst::tr("%1 more deals with errors were left without a table"));
    //: A Yes/No question. %1 is the file's full name, %2 a count of deals.
    t.par.sb_lockedkeep =
        S(prjconst::tr("The file %1 is locked: another program, or another copy of this one, is writing it. The "
                       "double-dummy tables just solved for %2 deals are kept. Store them now? Answer Yes once the "
                       "other program has finished, No to give them up."));
    //: %1 is the file's full name, %2 a count of deals.
    t.par.sb_lockedlost = S(prjconst::tr("The double-dummy tables solved for %2 deals were not stored: the file %1 is "
                                         "locked. The next pass solves them again."));

    //: %1 names the file.
    t.messages.fileLocked = S(prjconst::tr("The file %1 is locked: another program, or another copy of this one, is "
                                           "writing it. Try again when it has finished."));
    //: %1 names the file; the database's own reason, in English, follows on the next line.
    t.messages.databaseError = S(prjconst::tr("Database error in %1:"));
    //: %1 names the file.
    t.messages.fileNotFound = S(prjconst::tr("File not found:  %1"));
    //: %1 names the file; the reason of the database or the system follows on the next line.
    t.messages.databaseNotCreated = S(prjconst::tr("The deal database %1 cannot be created"));
    //: %1 names the file; the reason of the database or the system follows on the next line.
    t.messages.databaseNotOpened = S(prjconst::tr("The deal database %1 cannot be opened"));
    //: %1 names the file; the reason of the system follows on the next line.
    t.messages.databaseNotReplaced = S(prjconst::tr("The deal database %1 cannot be replaced"));
    //: %1 names the file; the reason of the database follows on the next line.
    t.messages.databaseNotUpgraded = S(prjconst::tr("The deal database %1 cannot be brought up to date"));
    //: %1 names the file, %2 is the database's reason in English (most often a full disk).
    t.messages.databaseReadAsItIs = S(prjconst::tr(
        "The deal database %1 cannot be brought up to date (%2). Its deals are read as they are, for reading only."));
    //: %1 names the file; why follows on the next line.
    t.messages.notDealDatabase = S(prjconst::tr("The file %1 is not a deal database"));
    //: %1 names the file; the database's findings follow on the next line.
    t.messages.damaged = S(prjconst::tr("The file %1 is damaged"));
    //: %1 names the file; the reason of the database follows on the next line.
    t.messages.damagedOrNotDealDatabase = S(prjconst::tr("The file %1 is damaged or not a deal database"));
    //: Why a file is not a deal database; follows "The file ... is not a deal database:" on a line of its own.
    t.messages.cannotBeRead = S(prjconst::tr("it cannot be read"));
    //: Why a file is not a deal database; follows "The file ... is not a deal database:" on a line of its own.
    t.messages.emptyFile = S(prjconst::tr("the file is empty"));
    //: Why a file is not a deal database; follows "The file ... is not a deal database:" on a line of its own.
    t.messages.notSQLite = S(prjconst::tr("it is not an SQLite database"));

    //: Ends a message that shows the first few of many problems; %1 counts the rest.
    t.gatheredMore = S(prjconst::tr("and %1 more"));

    MainTexts& w = t.window;
    w.version = S(prjconst::tr("Version"));
    w.project = S(prjconst::tr("Project"));
    w.maxpbn = S(prjconst::tr("Must be <= number of deals in PBN file.... "));
    w.createdeals = S(prjconst::tr("Create Deals"));
    w.openingLeads = S(prjconst::tr("Opening Leads"));
    w.biddingDecisions = S(prjconst::tr("Bidding Decisions"));
    w.summary.totallyRandom = S(prjconst::tr("Totally Random"));
    w.summary.patterns = S(prjconst::tr("Patterns"));
    w.summary.rule20 = S(prjconst::tr("Rule of 20"));
    w.summary.rule22 = S(prjconst::tr("Rule of 22"));
    //: Short for "Excluded" before a pattern the hand must not match.
    w.summary.excluded = S(prjconst::tr("Ex"));

    //: %1 is the folder where the program keeps its options, pattern library and work database.
    w.datafolder = S(prjconst::tr(
        "The data folder %1 cannot be written. \"Create Deals\" keeps its deals there and cannot be used, and the "
        "options and the hand definition library are not saved. Bridge files can still be read and analysed where "
        "their own folder can be written, and project files read and saved in other folders."));
    w.datafolderrun =
        S(prjconst::tr("\"Create Deals\" needs the data folder %1 for its deals, and that folder cannot be written."));
    w.optionsunreadable = S(prjconst::tr(
        "The options file %1 cannot be read: it holds no options of Vellomar. Vellomar starts with its default options."));
    //: %1 is the options file, %2 the copy of it that is kept.
    w.optionskept = S(prjconst::tr("The options file %1 cannot be read: it holds no options of Vellomar. It is kept as "
                                   "%2, and Vellomar starts with its default options."));
    OptionsReportTexts& o = w.optionsReport;
    //: %1 is the options file; a list of its values that cannot be used follows.
    o.optionsHeader = S(prjconst::tr("These values of the options file %1 cannot be used; the default is taken for each:"));
    //: %1 is the project file; a list of its values that cannot be used follows.
    o.projectHeader = S(prjconst::tr(
        "These values of the project file %1 cannot be used; each setting they stand for stays as it was:"));
    //: One value of a settings file: %1 its section, %2 its key, %3 the value, %4 what the key accepts.
    o.badValue = S(prjconst::tr("[%1] %2 = %3: accepted is %4"));
    //: %1 a section of a settings file, %2 a key it lacks.
    o.missingKey = S(prjconst::tr("[%1] %2 is missing"));
    //: %1 a section of a settings file.
    o.missingSection = S(prjconst::tr("[%1] is not in the file"));
    o.noProject = S(prjconst::tr("The file %1 holds no project of Vellomar; nothing was changed."));
    //: What a setting accepts; %1 and %2 are numbers.
    o.choice = S(prjconst::tr("a whole number from %1 to %2"));
    o.wholeNumber = S(prjconst::tr("a whole number"));
    //: What a setting accepts; %1 is a number.
    o.atLeast = S(prjconst::tr("a whole number of at least %1"));
    //: What the Language setting accepts; %1 is a list of numbers such as "0, 4, 5".
    o.language = S(prjconst::tr("one of %1, the languages the Language menu offers"));
    o.rectangle = S(prjconst::tr("four whole numbers separated by commas (left, top, right, bottom)"));
    o.adjustments = S(prjconst::tr("40 whole numbers from %1 to %2, separated by commas"));
    //: The letters C, D, H, S, N, E, W and X are those of the file and stay as they are; %1 is the lowest level.
    o.contract = S(prjconst::tr("a contract such as 4SN: a level from %1 to 7, a strain C, D, H, S or N, a declarer "
                                "N, E, S or W, then X or XX when doubled or redoubled"));
    //: The letters C, D, H, S, N, E and X are those of the file and stay as they are.
    o.leadContract = S(prjconst::tr("a contract declared by East such as 4SE: a level from 1 to 7, a strain C, D, H, "
                                    "S or N, the declarer E, then X or XX when doubled or redoubled"));
    o.patternFields = S(prjconst::tr("a pattern of 48 fields separated by commas"));
    o.range = S(prjconst::tr("a range within %1 to %2, written a-b, a+ or a"));
    o.topHonours = S(prjconst::tr("- or two digits cn: at least c of the n highest cards, c from 1 to n, n at most 5"));
    //: The rank letters T, J, Q, K and A are those of the file and stay as they are.
    o.cards = S(prjconst::tr("rank letters 2 to 9, T, J, Q, K and A, each once"));
    o.combinedPoints = S(prjconst::tr("-, or a or a-b with a at most 20 and b not below a"));
    o.patternContract = S(prjconst::tr("- or a contract such as 4SN"));
    // A pattern's fields are named as the hand-condition editor names them.
    const auto field = [](const char* caption) {
        return QCoreApplication::translate("vm::TPatternPage", caption).trimmed().toStdString();
    };
    o.rule = field("Must meet ");
    o.hcp = S(prjconst::tr("HCP"));
    o.ltc = S(prjconst::tr("LTC"));
    o.totalPoints = field("TP");
    o.keyCards = field("Key Cards");
    o.aces = field("Aces");
    o.kings = field("Kings");
    o.controls = field("Controls");
    o.trump = field("Trump for distribution points");
    o.length = field("Length");
    o.topHonors = field("Top Honors");
    o.alwaysDeal = field("Always Deal");
    o.neverDeal = field("Never Deal");
    o.allowances = field("Balanced Allowances");
    o.contractField = field("Tech mode bid");
    o.relativeLengths = field("Relative Lengths");
    o.combinedHCP = field("Combined HCP");

    RunTexts& r = t.run;
    r.atleast1 = S(prjconst::tr("Must be at least 1 deal"));
    r.need13 = S(prjconst::tr("%s must have exactly 13 cards."));
    r.makesure = S(prjconst::tr("Make sure the contract is correct then click \"Create Deals\""));
    r.nopatterns = S(prjconst::tr("South can not use patterns when testing opening leads."));
    r.maxed = S(prjconst::tr("After XXX million hands no deal was found to match your patterns. You can always "
                             "terminate processing by hitting <Esc>. Continue searching? "));
    r.escaped = S(prjconst::tr("Processing terminated"));
    r.createdeals = w.createdeals;
    r.filterfrom = S(prjconst::tr("From %.0n deals"));
    r.freq = S(prjconst::tr("Frequency"));
    r.totaltime = S(prjconst::tr("Total time: %.2n seconds"));
    r.resultspermin = S(prjconst::tr("Results per minute: %.0n "));
    r.notanumber = S(prjconst::tr("\"%s\" is not a whole number"));
    r.stopping = S(prjconst::tr("Stopping: the deals being solved are finished first"));
    //: Shown when the window is closed while deals are solved; it closes once they are.
    r.closing = S(prjconst::tr("Closing: the deals being solved are finished first"));

    BiddingTexts& bd = t.bidding;
    bd.lowcontract = S(prjconst::tr("B Contract must be higher than A Contract"));
    bd.lowlevel = S(prjconst::tr("B Contract level must be higher than 1"));
    bd.storedata = S(prjconst::tr("Storing data"));
    bd.ddresults = S(prjconst::tr("Calculating DD Results"));
    bd.inputstopped = S(prjconst::tr("DD calculations terminated"));
    bd.trumpmismatch = S(prjconst::tr("Alert: North's total points based on %s as trump, not %s"));
    bd.impsvs = S(prjconst::tr("IMPs vs."));
    bd.if2 = S(prjconst::tr("if -2"));
    bd.trump = S(prjconst::tr("Trump"));
    bd.blast = S(prjconst::tr("Blast to"));
    bd.rkcask = S(prjconst::tr("Use RKC"));
    //: The two %d: deals without results, deals read.
    bd.leftout = S(prjconst::tr("%d of %d deals have no double-dummy results and are left out"));
    bd.stopped = S(prjconst::tr("No figures: Esc stopped their calculation before the last deal."));

    InviteTexts& iv = t.invite;
    iv.totpts = S(prjconst::tr("Total Points"));
    iv.adjtp = S(prjconst::tr("Adjusted Total Points"));
    iv.covercards = S(prjconst::tr("Cover Cards"));
    iv.ltc = S(prjconst::tr("LTC"));
    iv.calc_tp = S(prjconst::tr("Calculate Total Points"));
    iv.calc = S(prjconst::tr("Calculating values"));
    iv.northrange0 = S(prjconst::tr("North's %s range from %.0n to %.0n"));
    iv.northrange1 = S(prjconst::tr("North's %s range from %.1n to %.1n"));
    iv.impsvs = bd.impsvs;
    iv.seatLetters = b.seatLetters;
    iv.invite = S(prjconst::tr("Invite"));
    iv.blast = bd.blast;
    iv.down2 = S(prjconst::tr("Down 2+"));
    iv.totals = S(prjconst::tr("Totals"));
    iv.sexact = S(prjconst::tr("South's Exact Total Points"));
    iv.optval = S(prjconst::tr("North's Optimum Accept Value = x.x"));
    iv.orless = S(prjconst::tr("or <"));
    //: After a point value: that value or more.
    iv.andup = S(prjconst::tr("+"));
    iv.illegalvalue = S(prjconst::tr("Illegal value"));
    iv.stopped = S(prjconst::tr("No figures: Esc stopped their calculation before the last deal."));
    iv.northtotpts = S(prjconst::tr("North's Total Points"));
    iv.northadjtp = S(prjconst::tr("North's Adjusted Total Points"));
    iv.northcovercards = S(prjconst::tr("North's Cover Cards"));
    iv.northltc = S(prjconst::tr("North's LTC"));
    //: Over the accept values: %s is the contract North bids when he accepts.
    iv.acceptb = S(prjconst::tr("Accept %s"));

    t.commands.randompat = S(prjconst::tr("pattern set to totally random"));
    t.commands.bothfiles = S(prjconst::tr("Both these file created:"));
    t.commands.filedeals = S(prjconst::tr("%1 deals read from %2"));
    //: Shown when a file is read while Opening Leads is shown; the window then shows Bidding Decisions.
    t.commands.filedealsbidding = S(prjconst::tr("%1 deals read from %2, analysed under Bidding Decisions"));
    //: The file type of the open dialog of "Read deals from bridge file" (PBN, LIN and SQL files).
    t.commands.bridgefiles = S(prjconst::tr("Bridge File"));
    //: The file type of the open dialog of the project files' "Read" (*.ini).
    t.commands.projectfilesread = S(prjconst::tr("Initialization file"));
    //: The file type of the save dialog of the project files' "Save" (*.ini).
    t.commands.projectfilessave = S(prjconst::tr("Initialization File"));
    //: %1 lists the missing column names, as "Date, South"; followed on the next line by the file's name.
    t.commands.foreigntable =
        S(prjconst::tr("The Game table of this file lacks columns the program keeps (%1); they read as \"?\". The "
                       "file stays as it is: its deals are shown and analysed in a copy; save them to keep the "
                       "results:"));
    //: Followed on the next line by the file's name.
    t.commands.readonlyfile =
        S(prjconst::tr("This file cannot be changed (it is read-only). Its deals are shown and analysed in a copy; "
                       "save them to another file to keep the results:"));
    //: Followed on the next line by the file's name.
    t.commands.readonlyfolder =
        S(prjconst::tr("The folder of this file cannot be written (it is read-only). Its deals are read into the work "
                       "database; save them to another file to keep the results:"));
    //: %1 is the data folder; followed on the next line by the file's name.
    t.commands.nowhere =
        S(prjconst::tr("This file cannot be changed where it is, and the data folder %1, where its deals would "
                       "otherwise be worked on in a copy, cannot be written either. Copy the file into a folder that "
                       "can be written to read it:"));
    //: Followed on the next line by the file's name.
    t.commands.savestopped = S(prjconst::tr("The file was not written and stays as it was:"));
    //: Followed on the next line by the file's name.
    t.commands.savepartial = S(prjconst::tr("The file holds only the deals written before the stop:"));
    //: Followed on the next line by the file's name: an SQL file, written whole although Esc was pressed.
    t.commands.savewhole = S(prjconst::tr("The file was written in full before the stop:"));
    //: Followed on the next line by the file's name.
    t.commands.readstopped =
        S(prjconst::tr("Reading stopped: nothing of this file was read, the deals open before stay open:"));
    //: Followed on the next line by the file's name.
    t.commands.foreignencoding =
        S(prjconst::tr("This file stores its text in UTF-16; the program keeps its deal files in UTF-8. The file "
                       "stays as it is: its deals are shown and analysed in a copy; save them to keep the results:"));
    //: Followed on the next line by the file's name.
    t.commands.foreignlayout =
        S(prjconst::tr("This file was not made by this program: its tables are laid out otherwise. The file stays as "
                       "it is: its deals are shown and analysed in a copy; save them to keep the results:"));
    //: %1 is the data folder; followed on the next line by the file's name.
    t.commands.copynowhere =
        S(prjconst::tr("The deals of this file are shown as it holds them, and the file stays as it is. They cannot "
                       "be analysed: the program works on them in a copy in the data folder %1, which cannot be "
                       "written. To analyse them, save them as an SQL file into a folder that can be written, and read "
                       "that file:"));
    //: %1 is the data folder; followed on the next line by the file's name.
    t.commands.elsewherenowhere =
        S(prjconst::tr("This file was made elsewhere and stays as it is: the program reads its deals only in a copy "
                       "in the data folder %1, which cannot be written. Make the data folder writable to read the "
                       "file:"));
    //: Followed on the next line by the name of the SQL file.
    t.commands.readonlydatabase =
        S(prjconst::tr("The SQL file of the same name beside this file cannot be replaced (it is read-only). The "
                       "deals are read into the work database; save them to another file to keep the results:"));

    t.csv.replacefile = t.files.sb_replacefile;
    t.csv.closecsv = S(prjconst::tr("Close CVS file"));
    t.csv.fileopened = S(prjconst::tr("The file can not be written. Is it open in another program?"));
    t.csv.pbn = t.files.sb_pbn;
    t.csv.escaped = r.escaped;
    t.csv.notwritten = t.commands.savestopped;

    PreviewTexts& p = t.preview;
    p.length = S(prjconst::tr("Length"));
    p.rank = S(prjconst::tr("Rank"));
    p.all4 = S(prjconst::tr("All 4"));
    //: Short for "Sequence" (suit sorting order).
    p.seq = S(prjconst::tr("Seq."));
    p.hcp = S(prjconst::tr("HCP"));
    //: Short for "Total Points".
    p.tp = S(prjconst::tr("TPs"));
    p.ltc = iv.ltc;
    p.shape = S(prjconst::tr("Shape"));

    t.totalPoints.items = {p.hcp,
                           S(prjconst::tr("Long Points - NT")),
                           S(prjconst::tr("Long Points - Suit")),
                           S(prjconst::tr("Short Suit Points")),
                           S(prjconst::tr("Honor adjustments - NT")),
                           S(prjconst::tr("Honor adjustments - Suit")),
                           S(prjconst::tr("Honor adjustments - Other"))};

    t.noTrump = NoTrumpTextForLanguage(languageCode);
    t.languageTitle = prjconst::tr("Language");
    t.translatedBy = prjconst::tr("Translated by");
    t.yes = prjconst::tr("Yes");
    t.no = prjconst::tr("No");
    t.tricks = bridgeconst::tr("Tricks");
    t.leads = prjconst::tr("Leads");
    t.setPct = prjconst::tr("Set %");
    t.resultsAfter = prjconst::tr("Results after %.0n deals");
    //: "Contract A" and "Contract B" stay as they are: the two contracts replace them.
    t.expectedImps = prjconst::tr("Expected IMPS Won: Contract A  vs. Contract B");
    t.vulItems = {bridgeconst::tr("None"), bridgeconst::tr("N-S"), bridgeconst::tr("E-W"), bridgeconst::tr("Both")};
    t.gameTryItems = {prjconst::tr("Strength"), prjconst::tr("Long Suit"), prjconst::tr("Short Suit"),
                      QString::fromStdString(iv.covercards), QString::fromStdString(iv.ltc)};
    t.tableDataItems = {prjconst::tr("Average IMPs"), prjconst::tr("Average Score"), prjconst::tr("Pct. Made"),
                        prjconst::tr("Total Deals")};
    return t;
}

}  // namespace vm
