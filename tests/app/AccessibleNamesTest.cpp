// What a screen reader reads of the windows: every entry and choice is named
// by the label a sighted user reads beside it, in the language of the
// moment; grids are read without their suit markup; the viewer's diagrams
// can be read one by one.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "LayoutCheck.h"
#include "ModalWindows.h"
#include "app/BiddingPages.h"
#include "app/HandPanel.h"
#include "app/LeadGrid.h"
#include "app/LeadsPage.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "app/logic/AppState.h"
#include "app/logic/LanguageTable.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BidList.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/PanelButton.h"
#include "ui/controls/SuitText.h"
#include "ui/dialogs/PrintAllForm.h"
#include "ui/dialogs/RestrictUnit.h"
#include "ui/dialogs/SheetView.h"

namespace vm {
namespace {

// Reads the Name text a screen reader announces, through the interface Qt's accessibility layer
// gives the widget.
QString Name(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
// The Value text is what a list reports as its current item, as distinct from the list's name.
QString Value(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value); }

// The names of every object under an accessible one.
void CollectNames(QAccessibleInterface* node, QStringList& names, int depth = 0) {
    // Depth is capped at 8, so at most nine levels are walked. A null child ends that branch
    // instead of being followed.
    if (node == nullptr || depth > 8) return;
    // A node's own name goes in before its children's, giving a depth-first preorder list; empty
    // names are kept as well.
    names << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i) CollectNames(node->child(i), names, depth + 1);
}

// Maps a language index, as stored in the options file and in each kMenuLanguages entry, to the
// position of its item in the language menu.
int MenuItemOf(int language) {
    for (std::size_t i = 0; i < kMenuLanguages.size(); ++i)
        if (kMenuLanguages[i].index == language) return static_cast<int>(i);
    // An index missing from the table falls back to the first menu item rather than failing.
    return 0;
}

// Each test writes its own options file into a temporary data folder, then builds the state and
// main window from it. The window is shown and waited for, so its widgets have real visibility and
// geometry when checked.
class AccessibleNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points XDG_DATA_HOME at the temporary folder, so the options file that start writes
        // under it is the one found. This must happen before start builds the state.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        // ofstream creates no folders, so the Vellomar subfolder must exist before start writes
        // the INI file into it.
        std::filesystem::create_directories(data.path() / "Vellomar");
    }
    TVMMainUnit& start(const std::string& options) {
        // The temporary stream is flushed and closed at the end of this statement, before the
        // state and window are built.
        std::ofstream(data.path() / "Vellomar" / "Vellomar Options.INI") << options;
        state = std::make_unique<AppState>(messages);
        window = std::make_unique<TVMMainUnit>(*state);
        window->show();
        // EXPECT rather than ASSERT: ASSERT can only be used in a function returning void. An
        // unexposed window records a failure, but the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }
    // Triggers the menu action, so the live language switch runs the same path as a user's click.
    void choose(int language) { window->languageItem(MenuItemOf(language))->trigger(); }
    // What the open editor and viewer offer a screen reader.
    void checkEditor(TRestrictForm& form, const std::string& where);
    void checkViewer(TPrintAllForm& form);

    // The main window's entries and choices, each named by the label the
    // user reads, in the language now shown.
    void expectMainWindowNames(const std::string& where) {
        TVMMainUnit& w = *window;
        BiddingPages& pages = *w.biddingPages();
        // Names are compared with the label's current text rather than fixed strings, so one check
        // holds in every language.
        EXPECT_EQ(Name(w.runOptions()->dealNumber()), w.runOptions()->dealNumberLabel()->text()) << where;
        EXPECT_EQ(Name(pages.acceptWith()), pages.acceptLabel()->text()) << where;
        const auto* xif = pages.xifPanel();
        QStringList words;
        // The two xif choices need not have a label each. Their names need only be among the texts
        // of any label in the xif panel, and must differ from each other.
        for (const QLabel* l : xif->findChildren<QLabel*>()) words << l->text();
        EXPECT_TRUE(words.contains(Name(pages.xifNo()))) << where << ": " << Name(pages.xifNo()).toStdString();
        EXPECT_TRUE(words.contains(Name(pages.xifYes()))) << where << ": " << Name(pages.xifYes()).toStdString();
        EXPECT_NE(Name(pages.xifNo()), Name(pages.xifYes())) << where;

        // A contract box's lists: named by the box and the part they choose,
        // never by the item they show; the item is their value.
        std::set<QString> names;
        // Two boxes with four lists each make eight lists. Each name must start with its box's
        // title and run at least three characters past it, so the part it chooses is named too.
        for (const TBidBox* box : {pages.aBox(), pages.bBox()})
            for (TBidList* list : {box->LevelList(), box->StrainList(), box->DeclarerList(), box->DoublingList()}) {
                const QString name = Name(list);
                EXPECT_TRUE(name.startsWith(box->title())) << where << ": " << name.toStdString();
                EXPECT_GT(name.size(), box->title().size() + 2) << where << ": " << name.toStdString();
                names.insert(name);
            }
        // Eight distinct names: no two lists, even across the two boxes, may share one.
        EXPECT_EQ(names.size(), 8u) << where;
        // The values are what the lists show: the level as a number, and the declarer as the seat
        // letter from the current language's text table, indexed by Dcl.
        EXPECT_EQ(Value(pages.aBox()->LevelList()), QString::number(pages.aBox()->Lev())) << where;
        EXPECT_EQ(Value(pages.aBox()->DeclarerList()),
                  QString::fromStdString(state->Texts.seatLetters[static_cast<std::size_t>(pages.aBox()->Dcl())]))
            << where;
    }

    // Members are destroyed in reverse order, so the window goes first, then the state it was
    // built on, and the temporary folder last.
    test::TempDir data;
    test::RecordingMessages messages;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TVMMainUnit> window;
};

TEST_F(AccessibleNamesTest, TheMainWindowsEntriesAndChoicesAreNamedByTheirLabelsInEveryLanguage) {
    // Language=5 is the index the label check below expects to show German wording.
    start("[Options]\nPgmType=1\nDeals=8\nLanguage=5\n");
    expectMainWindowNames("German at the start");
    EXPECT_EQ(Name(window->runOptions()->dealNumber()), QStringLiteral("Anzahl Spiele"));
    // A live switch renames them all.
    for (const MenuLanguage& language : kMenuLanguages) {
        choose(language.index);
        expectMainWindowNames("after choosing " + std::string(language.code));
    }
    EXPECT_EQ(Name(window->runOptions()->dealNumber()), QStringLiteral("Antal givar"));
}

TEST_F(AccessibleNamesTest, GridTitlesAndCellsAreReadWithoutTheSuitMarkup) {
    // Only the suit markup is checked here, so the language index does not matter to the result.
    TVMMainUnit& w = start("[Options]\nPgmType=1\nDeals=8\nLanguage=7\n");
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
    TBridgeGrid* grid = w.biddingPages()->grid(BiddingPages::Invite);
    // The invite grid's titles name the contracts, 2!N and the like.
    int marked = -1;
    // Looks in row 0 for a title containing '!', the markup before a suit letter as in 2!N. The
    // last such column is kept.
    for (int c = 0; c < grid->ColCount(); ++c)
        if (grid->Cells(c, 0).contains(QLatin1Char('!'))) marked = c;
    ASSERT_GE(marked, 0) << "no title with suit markup";
    QStringList names;
    CollectNames(QAccessible::queryAccessibleInterface(grid), names);
    // The accessible tree must hold that title as SuitTextPlain renders it, with NoTrumpText
    // standing for N. No name anywhere may still contain '!'.
    EXPECT_TRUE(names.contains(SuitTextPlain(grid->Cells(marked, 0), grid->NoTrumpText)))
        << SuitTextPlain(grid->Cells(marked, 0), grid->NoTrumpText).toStdString();
    for (const QString& name : names) EXPECT_FALSE(name.contains(QLatin1Char('!'))) << name.toStdString();

    // A seat's fixed cards, suit symbol and cards in a row.
    state->Conditions[South].UsesPatterns = false;
    state->Conditions[South].UseCardsText = {"AKQ", "JT9", "8765", "432"};
    w.tabControl()->setCurrentIndex(TVMMainUnit::OpeningLeads);
    names.clear();
    CollectNames(QAccessible::queryAccessibleInterface(w.handPanel(South)->grid()), names);
    // A cell names its suit by its symbol, the spade sign here, in place of markup.
    EXPECT_TRUE(names.contains(QStringLiteral("\u2660"))) << names.join(QLatin1Char('|')).toStdString();
    for (const QString& name : names) EXPECT_FALSE(name.contains(QLatin1Char('!'))) << name.toStdString();
}

// The hand editor's entries: each its own name, the one its label reads,
// in the language the window is opened in.
TEST_F(AccessibleNamesTest, EveryEntryOfTheHandEditorHasANameOfItsOwn) {
    TVMMainUnit& w = start("[Options]\nPgmType=1\nLanguage=5\n");
    auto check = [&](const std::string& where) {
        bool seen = false;
        // The editor is modal and the click does not return while it is open. The handler must
        // therefore be registered first; it runs while the editor shows, checks it, and closes it.
        test::WhenModalShows([&](QWidget& shown) {
            seen = true;
            auto* form = qobject_cast<TRestrictForm*>(&shown);
            if (form != nullptr) checkEditor(*form, where);
            else ADD_FAILURE() << where << ": " << test::WidgetName(&shown) << " opened";
            // Closing ends the modal loop; otherwise mouseClick would never return.
            shown.close();
        });
        QTest::mouseClick(w.handPanel(North)->button(), Qt::LeftButton);
        // seen stays false if no modal window appeared at all.
        EXPECT_TRUE(seen) << where;
    };
    check("German");
    // 16 is the index the test labels Chinese. The editor opened afterwards must follow the
    // switch.
    choose(16);
    check("Chinese");
}

void AccessibleNamesTest::checkEditor(TRestrictForm& editor, const std::string& where) {
    TRestrictForm* form = &editor;
    std::map<QString, std::string> names;
    QStringList groupTitles;
    for (const QGroupBox* g : form->findChildren<QGroupBox*>()) groupTitles << g->title();
    // Only visible line edits, check boxes, radio buttons and bid lists are checked. Each must
    // have a non-blank name of its own, not merely its group box's title.
    for (QWidget* entry : form->findChildren<QWidget*>()) {
        if (!entry->isVisible()) continue;
        if (!qobject_cast<QLineEdit*>(entry) && !qobject_cast<QCheckBox*>(entry) &&
            !qobject_cast<QRadioButton*>(entry) && !qobject_cast<TBidList*>(entry))
            continue;
        const QString name = Name(entry);
        const std::string what = where + ": " + test::WidgetName(entry);
        EXPECT_FALSE(name.trimmed().isEmpty()) << what;
        EXPECT_FALSE(groupTitles.contains(name)) << what << " is named by its group alone: " << name.toStdString();
        // emplace keeps the first entry found under a name. A later entry with the same name fails
        // and is reported together with the first one's description.
        const auto [at, added] = names.emplace(name, what);
        EXPECT_TRUE(added) << what << " shares its name " << name.toStdString() << " with " << at->second;
    }
    // The point entries as their labels read; the suits' as their
    // columns and rows read.
    const auto* hcp = form->findChild<QLineEdit*>(QStringLiteral("HCPEdit"));
    // HCPLab is taken as a plain widget and compared by its accessible name rather than by label
    // text, so it need not be a QLabel.
    const auto* hcpLabel = form->findChild<QWidget*>(QStringLiteral("HCPLab"));
    ASSERT_TRUE(hcp && hcpLabel);
    EXPECT_EQ(Name(const_cast<QLineEdit*>(hcp)), Name(const_cast<QWidget*>(hcpLabel))) << where;
    const auto* aces = form->findChild<QLineEdit*>(QStringLiteral("AcesEdit"));
    // AcesLab is a QLabel, so the entry is compared with its text directly.
    const auto* acesLabel = form->findChild<QLabel*>(QStringLiteral("AcesLab"));
    ASSERT_TRUE(aces && acesLabel);
    EXPECT_EQ(Name(const_cast<QLineEdit*>(aces)), acesLabel->text()) << where;
    const auto* spades = form->findChild<QLineEdit*>(QStringLiteral("Len3"));
    ASSERT_NE(spades, nullptr);
    // Len3's name must end in the spade sign, the suit its row or column stands for.
    EXPECT_TRUE(Name(const_cast<QLineEdit*>(spades)).endsWith(QStringLiteral("\u2660"))) << where;
}

TEST_F(AccessibleNamesTest, EachDiagramOfTheViewerCanBeRead) {
    // The run makes six deals. Since South's cards are fixed just below, every diagram the viewer
    // shows holds the same South hand.
    TVMMainUnit& w = start("[Options]\nPgmType=0\nDeals=6\nLanguage=5\n[PrintOptions]\nInfo=1\n");
    state->Conditions[South].UsesPatterns = false;
    state->Conditions[South].UseCardsText = {"AKQ", "JT9", "8765", "432"};
    w.ShowHandSummaries();
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    // Deal creation runs within the click; the count is checked before the viewer opens.
    ASSERT_EQ(state->Run.DealCount, 6);
    bool seen = false;
    // Registered before PrintAllDeals, since the viewer is modal and that call does not return
    // until it closes.
    test::WhenModalShows([&](QWidget& shown) {
        seen = true;
        auto* form = qobject_cast<TPrintAllForm*>(&shown);
        if (form != nullptr) checkViewer(*form);
        else ADD_FAILURE() << test::WidgetName(&shown) << " opened";
        shown.close();
    });
    w.PrintAllDeals();
    EXPECT_TRUE(seen);
}

void AccessibleNamesTest::checkViewer(TPrintAllForm& viewer) {
    TPrintAllForm* form = &viewer;
    QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(form->Grid());
    ASSERT_NE(sheet, nullptr);
    // The viewer's grid must expose one accessible child per deal, six here.
    ASSERT_EQ(sheet->childCount(), 6);
    for (int i = 0; i < sheet->childCount(); ++i) {
        const QString text = sheet->child(i)->text(QAccessible::Name);
        // ShownIDs is taken to be in the same order as the accessible children, so item i carries
        // the id of deal i after '#'.
        const std::string id = form->Viewer().ShownIDs()[static_cast<std::size_t>(i)];
        EXPECT_TRUE(text.contains(QString::fromStdString("#" + id))) << text.toStdString();
        for (const std::string& seat : state->Texts.seatNames)
            EXPECT_TRUE(text.contains(QString::fromStdString(seat))) << seat << " in " << text.toStdString();
        // South's clubs as the diagram shows them.
        EXPECT_TRUE(text.contains(QStringLiteral("\u2663 A K Q"))) << text.toStdString();
        EXPECT_EQ(sheet->child(i)->role(), QAccessible::ListItem);
    }
    // One seat's hands: one item per hand.
    form->WhatHandsItem(South)->trigger();
    EXPECT_EQ(sheet->childCount(), 6);
    EXPECT_TRUE(sheet->child(5)->text(QAccessible::Name).contains(QStringLiteral("\u2663 A K Q")));
}

// Every grid and list is named as the caption a sighted user reads with it,
// in the language shown: the main window's from the options file's
// language and after a switch, and those of each dialog (where the All IMPs
// window is named itself, and the adjustments' short-suit entries by their
// group as well as their word).
TEST_F(AccessibleNamesTest, EveryGridAndListIsNamedInTheLanguageShown) {
    TVMMainUnit& w = start("[Options]\nPgmType=1\nDeals=8\nLanguage=5\n");
    QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
    ASSERT_EQ(state->Run.DealCount, 8);
    auto expectMainWindow = [&](const std::string& where) {
        BiddingPages& pages = *w.biddingPages();
        std::set<QString> names;
        for (TBridgeGrid* grid : w.findChildren<TBridgeGrid*>()) {
            // Grids in dialogs parented to the main window would also be found by findChildren, so
            // only those whose top-level window is the main window count.
            if (grid->window() != &w) continue;
            EXPECT_FALSE(Name(grid).trimmed().isEmpty()) << where << ": " << test::WidgetName(grid);
            names.insert(Name(grid));
        }
        // Each page from MadeExactly to SlamTry must be named by its tab's text. The loop relies
        // on the page values running contiguously in tab order, as it does for seats North to West
        // below.
        for (int page = BiddingPages::MadeExactly; page <= BiddingPages::SlamTry; ++page)
            EXPECT_EQ(Name(pages.grid(static_cast<BiddingPages::Page>(page))).toStdString(),
                      pages.tab()->tabText(page).toStdString())
                << where;
        for (int seat = North; seat <= West; ++seat)
            EXPECT_EQ(Name(w.handPanel(seat)->grid()).toStdString(),
                      state->Texts.seatNames[static_cast<std::size_t>(seat)])
                << where;
        EXPECT_EQ(Name(w.leadsPage()->leadGrid()).toStdString(),
                  w.tabControl()->tabText(TVMMainUnit::OpeningLeads).toStdString())
            << where;
        // Eleven distinct names among the main window's grids; if any two shared a name, the set
        // would be smaller.
        EXPECT_EQ(names.size(), 11u) << where << ": grids share a name";
    };
    expectMainWindow("German at the start");
    EXPECT_EQ(Name(w.biddingPages()->grid(BiddingPages::MadeExactly)), QStringLiteral("Genau"));
    choose(4);  // Swedish
    expectMainWindow("Swedish after a switch");

    // The dialogs, in the language now shown.
    auto inDialog = [&](const std::string& name, const std::function<void()>& open,
                        const std::function<void(QWidget&)>& check) {
        bool seen = false;
        test::WhenModalShows([&](QWidget& dialog) {
            seen = true;
            QApplication::processEvents();
            check(dialog);
            for (TBridgeGrid* grid : dialog.findChildren<TBridgeGrid*>())
                EXPECT_FALSE(Name(grid).trimmed().isEmpty()) << name << ": " << test::WidgetName(grid);
            dialog.close();
        });
        open();
        EXPECT_TRUE(seen) << name << " did not open";
    };
    inDialog("All IMPs", [&] { w.AllIMPBtnClick(); }, [&](QWidget& detail) {
        EXPECT_EQ(Name(&detail).toStdString(), w.biddingPages()->allIMPsButton()->Caption().toStdString());
    });
    inDialog("the preview", [&] { w.MIPreviewDealsClick(); }, [](QWidget&) {});
    inDialog("the About box", [&] { w.aboutAction()->trigger(); }, [](QWidget&) {});
    inDialog("the viewer", [&] { w.PrintAllDeals(); }, [&](QWidget& viewer) {
        auto* form = qobject_cast<TPrintAllForm*>(&viewer);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(Name(form->Grid()).trimmed().isEmpty());
    });
    // The editor's check opens the library from inside it, so a second handler is registered while
    // the editor is still modal. Closing the library returns to the editor's check, which then
    // closes the editor.
    inDialog("the hand editor", [&] { w.DefineClick(North); }, [&](QWidget& editor) {
        inDialog("the library", [&] {
            // The first action of the editor's library menu opens the library dialog.
            qobject_cast<TRestrictForm*>(&editor)->LibraryMenu()->actions().front()->trigger();
        }, [&](QWidget& library) {
            auto* list = library.findChild<QListWidget*>();
            ASSERT_NE(list, nullptr);
            const auto* label = library.findChild<QLabel*>(QStringLiteral("Label1"));
            ASSERT_NE(label, nullptr);
            // The library's list is named by the text of the label Label1.
            EXPECT_EQ(Name(list).toStdString(), label->text().toStdString());
        });
    });
    inDialog("the adjustments", [&] { w.adjustmentsAction()->trigger(); }, [&](QWidget& adjustments) {
        std::set<QString> names;
        // Every entry in each of the three short-suit groups must name its group's title. The nine
        // names must all differ, so each also carries its own word.
        for (const char* group : {"RadioGroup4", "RadioGroup3", "RadioGroup5"}) {
            const auto* box = adjustments.findChild<QGroupBox*>(QString::fromLatin1(group));
            ASSERT_NE(box, nullptr);
            for (QLineEdit* edit : box->findChildren<QLineEdit*>()) {
                EXPECT_TRUE(Name(edit).contains(box->title())) << Name(edit).toStdString();
                names.insert(Name(edit));
            }
        }
        EXPECT_EQ(names.size(), 9u);
    });
}

}  // namespace
}  // namespace vm
