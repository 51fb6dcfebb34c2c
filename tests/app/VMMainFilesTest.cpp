#include <QAction>
#include <QPrinter>
#include <QTabBar>
#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>
#include <memory>
#include <regex>

#include "app/logic/AppState.h"
#include "app/VMMain.h"
#include "engine/FileUtils.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// Pages of a PDF file: its page objects.
int PdfPageCount(const std::string& bytes) {
    const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

// A main window on a data folder of its own; the user's files are never touched.
class MainWindowFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        fs::create_directories(data.path() / "Vellomar");
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
        // What the start says about the default hands is not the files' business.
        messages.shown.clear();
    }
    void TearDown() override {
        window->close();
        window.reset();
    }
    std::string printToPdf(const std::string& name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const fs::path pdf = files / name;
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        EXPECT_TRUE(window->PrintTo(printer));
        return fs::exists(pdf) ? ReadFileBytes(pdf) : std::string();
    }

    test::TempDir data, files;
    test::RecordingMessages messages;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

TEST_F(MainWindowFilesTest, AReadPBNFileIsSolvedAndAnalysedAsBiddingDecisions) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    ASSERT_FALSE(window->startFailed());
    const fs::path file = files / "example1.pbn";
    fs::copy_file(dir / "endplay/example1.pbn", file);
    ASSERT_EQ(window->tabControl()->currentIndex(), TVMMainUnit::OpeningLeads);

    ASSERT_TRUE(window->fileCommands().ReadBridgeFile(file.string()));
    EXPECT_EQ(window->tabControl()->currentIndex(), TVMMainUnit::BiddingDecisions);
    ASSERT_TRUE(state->BridgeINI);
    EXPECT_TRUE(state->BridgeINI->IsOpenDatabase((files / "example1.sql").string()));
    EXPECT_EQ(state->Run.DealCount, 40);
    EXPECT_FALSE(state->Run.FromFile);
    EXPECT_FALSE(state->Run.ResultsStale) << "the analysis ran";
    SqlStatement st(state->BridgeINI->Connection(),
                    "SELECT COUNT(*) FROM Game WHERE length(OptimumResultTable)=20 AND EXISTS (SELECT 1 FROM Data "
                    "WHERE Data.ID=Game.ID AND Data.Key='_Result' AND Data.Value LIKE '%B Contract | N | % | NS %')");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.columnInt64(0), 40) << "every deal has its table and contract B's score";
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
}

// Deals 1, 4, 7 and 10 have a card too few, 2, 5, 8 and 11 no cards at all:
// eight problems, told in one message that names each deal.
TEST_F(MainWindowFilesTest, AFileWithManyBadDealsSaysSoInOneMessage) {
    const fs::path file = files / "bad.pbn";
    {
        std::ofstream out(file);
        for (int board = 1; board <= 11; ++board) {
            const char* deal = board % 3 == 0   ? "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765"
                               : board % 3 == 1 ? "N:AKQJ.T98.765.43 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765"
                                                : "";
            out << "[Event \"x\"]\n[Board \"" << board << "\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \""
                << deal << "\"]\n\n";
        }
    }
    window->fileCommands().ReadBridgeFile(file.string());
    ASSERT_EQ(messages.shown.size(), 1u) << ::testing::PrintToString(messages.shown);
    const std::string& text = messages.shown.front();
    // Five deals by their numbers and what is wrong with each, then the count
    // of the rest: the deals whose cards are wrong as the file is read, each
    // once, and the deals without cards by the double-dummy pass.
    int named = 0;
    for (int deal : {1, 4, 7, 10}) {
        const bool read = text.find("Board " + std::to_string(deal) + "\r\nBad deal (") != std::string::npos;
        named += read;
        EXPECT_EQ(text.find("# " + std::to_string(deal) + "\n"), std::string::npos) << "named twice: " << text;
    }
    for (int deal : {2, 5, 8, 11}) named += text.find("# " + std::to_string(deal) + "\n") != std::string::npos;
    EXPECT_EQ(named, 5) << text;
    EXPECT_NE(text.find("(the deal has no cards)"), std::string::npos) << text;
    // Eight deals in all, each named once: five listed, three counted.
    EXPECT_NE(text.find("\n\nand 3 more"), std::string::npos) << text;
    EXPECT_EQ(text.find("Deal error:\n\n"), std::string::npos) << "a deal error without its deal: " << text;
}

TEST_F(MainWindowFilesTest, PrintingOpeningLeadsGivesOneSheetAndBiddingDecisionsOnePerPage) {
    const std::string leads = printToPdf("leads.pdf");
    EXPECT_GT(leads.size(), 1000u);
    EXPECT_EQ(PdfPageCount(leads), 1);

    window->tabControl()->setCurrentIndex(TVMMainUnit::BiddingDecisions);
    const std::string bidding = printToPdf("bidding.pdf");
    EXPECT_GT(bidding.size(), 1000u);
    EXPECT_EQ(PdfPageCount(bidding), 6);
    for (const auto& m : messages.shown) ADD_FAILURE() << m;
}

TEST_F(MainWindowFilesTest, TheFileCommandsAreOnTheMenus) {
    int found = 0;
    for (QAction* a : window->findChildren<QAction*>()) {
        const QString t = a->text();
        if (t == QStringLiteral("Read deals from bridge file") || t == QStringLiteral("Read") ||
            t == QStringLiteral("Save")) {
            EXPECT_TRUE(a->isEnabled()) << t.toStdString();
            ++found;
        }
    }
    EXPECT_EQ(found, 3);
}

}  // namespace
}  // namespace vm
