#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "app/logic/AppState.h"
#include "app/logic/FileCommands.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "storage/DBUnit.h"
#include "storage/FillUnit.h"
#include "support/RecordingMessages.h"
#include "ui/controls/PanelButton.h"
#include "support/TestData.h"
#include "support/TextPages.h"
#include "ui/dialogs/PrintAllForm.h"
#include "ui/dialogs/SheetPrint.h"
#include "ui/dialogs/SheetView.h"
#include "ui/dialogs/logic/ViewerSheet.h"

namespace vm {
namespace {

class MainWindowPrintAllTest : public ::testing::Test {
protected:
    void SetUp() override {
        start("[Options]\nPgmType=0\nDeals=12\n[PrintOptions]\nInfo=1\n4Colors=1\nShowHCP=1\nDD=0\nHands=2\n");
    }
    void start(const std::string& options) {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        std::filesystem::create_directories(data.path() / "Vellomar");
        std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI") << options;
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
    }
    QAction* menuItem(const QString& text) {
        for (QAction* a : window->menuBar()->actions())
            if (a->menu())
                for (QAction* item : a->menu()->actions())
                    if (item->text() == text) return item;
        return nullptr;
    }

    test::TempDir data;
    test::RecordingMessages messages;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

TEST_F(MainWindowPrintAllTest, ViewsTheDealsOfTheLastRunAndLeavesTheCurrentDeal) {
    QAction* item = menuItem("View/Print Deals");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F11));
    window->showContract(LeadContractBox, ContractChoice{4, spade, East, 0});
    state->Conditions[South].UsesPatterns = false;
    state->Conditions[South].UseCardsText = {"AKQ", "JT9", "8765", "432"};
    window->ShowHandSummaries();
    messages.shown.clear();
    QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
    for (const std::string& m : messages.shown) ADD_FAILURE() << m;
    ASSERT_EQ(state->Run.DealCount, 12);
    ASSERT_TRUE(item->isEnabled());
    ASSERT_TRUE(state->BridgeINI);

    const std::string currentID = state->BridgeINI->CurrentDeal.ID;
    std::array<Holding, 4> northBefore{};
    for (int suit = 0; suit < 4; ++suit) northBefore[suit] = state->Hands[North].Suits[suit].Holding;

    std::vector<std::string> shown;
    std::string southSpades;
    bool hcpChecked = true;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TPrintAllForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        shown = form->Viewer().ShownIDs();
        // South's spades in the first diagram: row 1 + 11, column 8.
        southSpades = form->Viewer().Sheet().CellText(12, 8);
        form->ShowHCPMI()->trigger();
        hcpChecked = form->ShowHCPMI()->isChecked();
        QTest::keyClick(form->Grid(), Qt::Key_Escape);
    });
    item->trigger();
    EXPECT_EQ(shown.size(), 12u);
    EXPECT_EQ(southSpades, "4 3 2 ");
    EXPECT_FALSE(hcpChecked);
    EXPECT_FALSE(state->Opts.Print.ShowHCP);
    EXPECT_FALSE(state->Opts.Print.DD);
    // The viewer opens on all hands whatever was chosen before.
    EXPECT_EQ(state->Opts.Print.Hands, 4);
    ASSERT_NE(window->printAllForm(), nullptr);
    EXPECT_FALSE(window->printAllForm()->isVisible());
    EXPECT_EQ(state->BridgeINI->CurrentDeal.ID, currentID);
    for (int suit = 0; suit < 4; ++suit) EXPECT_EQ(state->Hands[North].Suits[suit].Holding, northBefore[suit]);
    EXPECT_TRUE(messages.shown.empty());
}

// A board read from a file without the contract it was played in shows
// neither a result nor a score, on screen and on paper; a board played
// shows both.
TEST_F(MainWindowPrintAllTest, ABoardWithoutAContractShowsNoScore) {
    const std::filesystem::path file = data.path() / "club.pbn";
    std::ofstream(file) << "[Event \"Club\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
                           "[Deal \"N:AKQ2.KQ2.AK2.K32 J543.J543.543.54 T98.AT9.QJT9.QJT 76.876.876.A9876\"]\n\n"
                           "[Event \"Club\"]\n[Board \"2\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n"
                           "[Deal \"N:T98.AT9.QJT9.QJT J543.J543.543.54 AKQ2.KQ2.AK2.K32 76.876.876.A9876\"]\n"
                           "[Declarer \"S\"]\n[Contract \"3NT\"]\n[Result \"10\"]\n\n";
    ASSERT_TRUE(window->fileCommands().ReadBridgeFile(file.string()));
    messages.shown.clear();
    std::vector<std::string> results, scores;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TPrintAllForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // Each deal's information block: Result in row R, Score in row R + 1.
        for (int r = 1; r < 2 * 17; r += 17) {
            EXPECT_EQ(form->Viewer().Sheet().CellText(r + 1, 11), "Score");
            results.push_back(form->Viewer().Sheet().CellText(r, 13));
            scores.push_back(form->Viewer().Sheet().CellText(r + 1, 13));
        }
        QTest::keyClick(form->Grid(), Qt::Key_Escape);
    });
    menuItem("View/Print Deals")->trigger();
    EXPECT_EQ(results, (std::vector<std::string>{"", "3NT S +1"}));
    EXPECT_EQ(scores, (std::vector<std::string>{"", "630"}));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

// Boards whose result nobody knows (a contract without a result; a LIN play
// that stops without a claim) show no result and no score, on screen and
// on paper, among boards whose results are shown.
TEST_F(MainWindowPrintAllTest, ABoardWithoutAResultShowsNoScore) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    // A 5H played seven tricks, then nothing more; the next board claims ten of 4S.
    const std::string deal = "md|3SKH4579QKAD69C58K,S569QAH3D5TJQAC69,S47H8TD248KC347QA,|";
    const std::string auction = "mb|p|mb|p|mb|1H|mb|2H|mb|p|mb|4S|mb|5H|mb|p|mb|p|mb|p|";
    const std::string play =
        "pc|C9|pc|C3|pc|C2|pc|CK|pc|HA|pc|H3|pc|H8|pc|H2|pc|HK|pc|D5|pc|HT|pc|H6|pc|HQ|pc|S5|pc|S7|pc|HJ|"
        "pc|C5|pc|C6|pc|CA|pc|CT|pc|CQ|pc|CJ|pc|C8|pc|DQ|pc|C7|pc|S2|pc|SK|pc|S9|";
    const std::filesystem::path lin = data.path() / "unclaimed.lin";
    std::ofstream(lin) << "qx|o1|" << deal << auction << play << "\nqx|o2|" << deal
                       << "mb|1S|mb|p|mb|2S|mb|p|mb|4S|mb|p|mb|p|mb|p|mc|10|\n";
    const std::filesystem::path pbn = data.path() / "correct_20.pbn";
    std::filesystem::copy_file(dir / "bridge-pbn/correct_20.pbn", pbn);

    struct Expected {
        std::string file;
        std::vector<std::string> unknownIDs;  // no result and no score shown
        std::string knownID, result, score;   // a board whose result is shown
        std::vector<std::string> messages;    // the viewer's own, of deals it cannot show
    };
    for (const Expected& e : {Expected{pbn.string(),
                                       {"25", "26", "27", "28", "29"},
                                       "19",
                                       "6♠ N -4",
                                       "-200",
                                       {"These deals cannot be read and are not shown:\n17, 18, 20, 21, 22, 30, 31, "
                                        "32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43"}},
                              Expected{lin.string(), {"1"}, "2", "4♠ N =", "420", {}}}) {
        SCOPED_TRACE(e.file);
        ASSERT_TRUE(window->fileCommands().ReadBridgeFile(e.file));
        messages.shown.clear();
        std::map<std::string, std::pair<std::string, std::string>> shown;
        std::vector<QString> printed;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TPrintAllForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            QTest::keyClick(form->Grid(), Qt::Key_F6);  // All Deals
            // Printed as the user prints, into a PDF file: every row is filled.
            const QString pdf = QString::fromStdString((data.path() / "deals.pdf").string());
            form->ChoosePrinter = [pdf](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                return true;
            };
            form->PrintClick();
            EXPECT_TRUE(QFile::exists(pdf));
            const ViewerSheet& sheet = form->Viewer().Sheet();
            // Each deal's information block: Result in row R, Score in row R + 1.
            const std::vector<std::string>& ids = form->Viewer().ShownIDs();
            for (std::size_t k = 0; k < ids.size(); ++k) {
                const int r = 1 + 17 * static_cast<int>(k);
                EXPECT_EQ(sheet.CellText(r + 1, 11), "Score");
                shown[ids[k]] = {sheet.CellText(r, 13), sheet.CellText(r + 1, 13)};
            }
            const QByteArray folder = qgetenv("VELLOMAR_SCREENSHOT_DIR");
            if (!folder.isEmpty() && !e.unknownIDs.empty()) {
                // The first deal without a result, in view.
                const auto at = std::find(ids.begin(), ids.end(), e.unknownIDs.front());
                const int row = 1 + 17 * static_cast<int>(at - ids.begin());
                form->Grid()->verticalScrollBar()->setValue(std::max(0, (row - 1) * ViewerSheet::kDefaultRowHeight));
                QApplication::processEvents();
                EXPECT_TRUE(form->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/viewer-no-result-") +
                                              QString::fromStdString(std::filesystem::path(e.file).extension().string().substr(1)) +
                                              QStringLiteral(".png")));
            }
            // What the printer was handed, page by page.
            test::TextPages pages;
            QPainter painter(&pages);
            SheetPrint::PrintGrid(sheet, painter, [&] {
                pages.texts.emplace_back();
                return true;
            }, form->windowTitle(), form->Grid()->gridFont());
            painter.end();
            printed = pages.texts;
            QTest::keyClick(form->Grid(), Qt::Key_Escape);
        });
        menuItem("View/Print Deals")->trigger();
        for (const std::string& id : e.unknownIDs) {
            ASSERT_TRUE(shown.contains(id)) << id;
            EXPECT_EQ(shown[id], (std::pair<std::string, std::string>{"", ""})) << "deal " << id;
        }
        ASSERT_TRUE(shown.contains(e.knownID));
        EXPECT_EQ(shown[e.knownID], (std::pair<std::string, std::string>{e.result, e.score}));
        // On paper: each deal's number, then its result and score, if any.
        QString all;
        for (const QString& page : printed) all += page;
        for (const std::string& id : e.unknownIDs) {
            const int at = all.indexOf(QString::fromStdString("#" + id));
            ASSERT_GE(at, 0) << id;
            // The result and score of a deal are printed in its first rows,
            // before its number in the compass box.
            const int before = all.lastIndexOf(QStringLiteral("Result"), at);
            ASSERT_GE(before, 0);
            const QString block = all.mid(before, at - before);
            EXPECT_FALSE(block.contains(QRegularExpression(QStringLiteral("[-+=]\\s*[0-9]|[0-9]{3}"))))
                << id << ": " << block.toStdString();
        }
        EXPECT_EQ(messages.shown, e.messages);
    }
}

// The same boards reached another way (the next 25 deals and back, the
// information hidden and shown again, the double-dummy tables shown and
// hidden, the window in another language) show the same result and score:
// none where the result is unknown.
TEST_F(MainWindowPrintAllTest, ABoardWithoutAResultShowsNoScoreWhicheverWayItIsReached) {
    VM_REQUIRE_BRIDGE_FILES(dir);
    const std::filesystem::path pbn = data.path() / "correct_20.pbn";
    std::filesystem::copy_file(dir / "bridge-pbn/correct_20.pbn", pbn);
    using Cells = std::map<std::string, std::pair<std::string, std::string>>;
    // Each deal's information block: Result in row R, Score in row R + 1.
    const auto cells = [](const TPrintAllForm& form) {
        Cells shown;
        const std::vector<std::string>& ids = form.Viewer().ShownIDs();
        for (std::size_t k = 0; k < ids.size(); ++k) {
            const int r = 1 + 17 * static_cast<int>(k);
            shown[ids[k]] = {form.Viewer().Sheet().CellText(r, 13), form.Viewer().Sheet().CellText(r + 1, 13)};
        }
        return shown;
    };
    const auto view = [&](const std::function<void(TPrintAllForm&, std::map<std::string, Cells>&)>& ways) {
        std::map<std::string, Cells> seen;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TPrintAllForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            ways(*form, seen);
            QTest::keyClick(form->Grid(), Qt::Key_Escape);
        });
        // What the menu item "View/Print Deals" does, whatever the language.
        window->PrintAllDeals();
        return seen;
    };
    ASSERT_TRUE(window->fileCommands().ReadBridgeFile(pbn.string()));
    const std::map<std::string, Cells> english = view([&](TPrintAllForm& form, std::map<std::string, Cells>& seen) {
        seen["first 25"] = cells(form);
        QTest::keyClick(form.Grid(), Qt::Key_F4);
        seen["next 25"] = cells(form);
        QTest::keyClick(form.Grid(), Qt::Key_F3);
        seen["prior 25"] = cells(form);
        QTest::keyClick(form.Grid(), Qt::Key_F6);
        seen["all"] = cells(form);
        form.InfoMI()->trigger();
        form.InfoMI()->trigger();
        seen["information hidden and shown"] = cells(form);
        form.ShowDDMI()->trigger();
        seen["tables shown"] = cells(form);
        form.ShowDDMI()->trigger();
        seen["tables hidden again"] = cells(form);
    });
    ASSERT_TRUE(english.contains("all"));
    const Cells& all = english.at("all");
    for (const char* id : {"25", "26", "27", "28", "29"}) {
        ASSERT_TRUE(all.contains(id)) << id;
        EXPECT_EQ(all.at(id), (std::pair<std::string, std::string>{"", ""})) << "deal " << id;
    }
    ASSERT_TRUE(all.contains("19"));
    EXPECT_EQ(all.at("19"), (std::pair<std::string, std::string>{"6♠ N -4", "-200"}));
    for (const auto& [way, shown] : english) {
        EXPECT_FALSE(shown.empty()) << way;
        for (const auto& [id, cell] : shown) {
            ASSERT_TRUE(all.contains(id)) << way << " " << id;
            EXPECT_EQ(cell, all.at(id)) << way << ", deal " << id;
        }
    }
    EXPECT_TRUE(english.at("first 25").contains("25"));
    EXPECT_TRUE(english.at("next 25").contains("26"));

    // In German the contract is written in its words; the scores stay, and
    // a board without a result shows nothing still.
    window->close();
    window.reset();
    state.reset();
    start("[Options]\nPgmType=0\nLanguage=5\n[PrintOptions]\nInfo=1\n4Colors=1\nShowHCP=1\nDD=0\nHands=2\n");
    ASSERT_TRUE(window->fileCommands().ReadBridgeFile(pbn.string()));
    const Cells german = view([&](TPrintAllForm& form, std::map<std::string, Cells>& seen) {
        QTest::keyClick(form.Grid(), Qt::Key_F6);
        seen["all"] = cells(form);
    }).at("all");
    ASSERT_EQ(german.size(), all.size());
    for (const auto& [id, cell] : all) {
        ASSERT_TRUE(german.contains(id)) << id;
        EXPECT_EQ(german.at(id).second, cell.second) << "deal " << id;
        EXPECT_EQ(german.at(id).first.empty(), cell.first.empty()) << "deal " << id;
    }
}

// A deal's number stands whole in the middle of its compass box, however
// many digits it has: its ink keeps clear of the cell's edges.
TEST_F(MainWindowPrintAllTest, TheDealNumberFitsItsCompassBox) {
    const std::filesystem::path file = data.path() / "numbered.sql";
    {
        TBDB db(file.string(), false, messages);
        for (const char* id : {"7", "100000"}) {
            TFillRecord rec(messages);
            ASSERT_TRUE(db.StoreTag(id, "Deal", rec,
                                    "N:QJ4.AQ.AKQJ.J654 T98.JT9.T9876.AK 765.876.543.T987 AK32.K5432.2.Q32"));
            ASSERT_TRUE(db.WriteGameRow(id, rec, true));
        }
        ASSERT_TRUE(db.Commit());
    }
    ASSERT_TRUE(window->fileCommands().ReadBridgeFile(file.string()));
    messages.shown.clear();
    std::vector<std::pair<int, int>> inkFromEdges;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TPrintAllForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        const ViewerSheet& sheet = form->Viewer().Sheet();
        for (const std::string number : {"#7", "#100000"}) {
            int row = -1;
            for (int r = 0; r < sheet.RowCount() && row < 0; ++r)
                if (sheet.CellText(r, 8) == number) row = r;
            if (row < 0) {
                ADD_FAILURE() << number << " not shown";
                continue;
            }
            QScrollBar* bar = form->Grid()->verticalScrollBar();
            bar->setValue(std::max(0, (row - 2) * ViewerSheet::kDefaultRowHeight));
            QApplication::processEvents();
            const QImage shot = form->Grid()->viewport()->grab().toImage();
            int left = 0;
            for (int c = 0; c < 8; ++c) left += sheet.ColumnWidth(c);
            const int right = left + sheet.ColumnWidth(8) - 1;
            // The merged cell of the number: rows C+1 and C+2 of the box.
            const int top = row * ViewerSheet::kDefaultRowHeight - bar->value();
            const int bottom = top + 2 * ViewerSheet::kDefaultRowHeight - 1;
            int first = shot.width(), last = -1;
            for (int y = top + 2; y < bottom - 1; ++y)
                for (int x = left; x <= right; ++x)
                    if (qGray(shot.pixel(x, y)) < 128) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
            inkFromEdges.emplace_back(first - left, right - last);
        }
        QTest::keyClick(form->Grid(), Qt::Key_Escape);
    });
    menuItem("View/Print Deals")->trigger();
    ASSERT_EQ(inkFromEdges.size(), 2u);
    for (const auto& [fromLeft, fromRight] : inkFromEdges) {
        EXPECT_GT(fromLeft, 1);
        EXPECT_GT(fromRight, 1);
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

// The diagrams follow their own rule for the dealer's letter and for no
// trump, whatever the rest of the window writes in the user's language.
class MainWindowPrintAllLanguageTest : public MainWindowPrintAllTest {
protected:
    void SetUp() override {}
    // Deals a lead run against three no trump by East, dealer East, then
    // opens the viewer and returns what a cell shows.
    std::string viewedCell(int language, int hands, int row, int col) {
        start("[Options]\nPgmType=0\nDeals=4\nDealer=1\nLanguage=" + std::to_string(language) +
              "\n[PrintOptions]\nInfo=1\n4Colors=1\nShowHCP=1\nDD=1\nHands=4\n");
        window->showContract(LeadContractBox, ContractChoice{3, NT, East, 0});
        state->Conditions[South].UsesPatterns = false;
        state->Conditions[South].UseCardsText = {"AKQ", "JT9", "8765", "432"};
        window->ShowHandSummaries();
        messages.shown.clear();
        QTest::mouseClick(window->runOptions()->createDealsButton(), Qt::LeftButton);
        for (const std::string& m : messages.shown) ADD_FAILURE() << m;
        std::string cell;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TPrintAllForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            if (hands != kViewerAllHands) form->WhatHandsClick(hands);
            cell = form->Viewer().Sheet().CellText(row, col);
            QTest::keyClick(form->Grid(), Qt::Key_Escape);
        });
        window->PrintAllDeals();
        window->close();
        window.reset();
        return cell;
    }
};

TEST_F(MainWindowPrintAllLanguageTest, DealerLetterAndNoTrumpFollowTheViewersRule) {
    struct Case {
        int language;  // index of the language table
        int hands;
        int row, col;
        std::string begins;
    };
    // German writes East "O", Hungarian no trump "Sz" elsewhere in the window.
    for (const Case& c : {Case{5, North, 1, 2, "E / "}, Case{22, kViewerAllHands, 1, 13, "3NT"},
                          Case{5, kViewerAllHands, 1, 13, "3SA"}, Case{0, kViewerAllHands, 1, 13, "3NT E"}}) {
        const std::string cell = viewedCell(c.language, c.hands, c.row, c.col);
        EXPECT_EQ(cell.substr(0, c.begins.size()), c.begins) << c.language << " " << cell;
    }
}

}  // namespace
}  // namespace vm
