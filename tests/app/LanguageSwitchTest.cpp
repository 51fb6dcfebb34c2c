// A language chosen while the program runs must leave the window exactly as
// a start in that language shows it: every text of the window, of its pages
// and of its dialogs is compared with a freshly started window, for every
// language switched to from every other, before and after a run. And no
// word of another language may be on screen.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "logic/AppTestSupport.h"
#include "logic/SaveAsDialogs.h"
#include "app/logic/AppState.h"
#include "support/FixedClock.h"
#include "app/BiddingPages.h"
#include "app/LanguageCatalogues.h"
#include "app/logic/LanguageTable.h"
#include "app/LanguageTexts.h"
#include "app/LeadsPage.h"
#include "app/RunOptionsPanel.h"
#include "app/VMMain.h"
#include "engine/MyIniFile.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/BidBox.h"
#include "ui/controls/BridgeGrid.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/PanelButton.h"
#include "ui/dialogs/Aboutunit.h"
#include "ui/dialogs/AdjUnit.h"
#include "ui/dialogs/DetailUnit.h"
#include "ui/dialogs/PreVueUnit.h"
#include "ui/dialogs/PrintAllForm.h"
#include "ui/dialogs/RestrictUnit.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::Pattern;

// Where a text stands (the chain of widgets from the window) and the text.
using ShownTexts = std::map<std::string, QString>;

// The widget's place among its parent's children of the same class.
std::string PathOf(const QObject* o, const QObject* root) {
    std::string path;
    for (; o && o != root; o = o->parent()) {
        std::string step = o->metaObject()->className();
        if (!o->objectName().isEmpty()) {
            step += "#" + o->objectName().toStdString();
        } else if (const QObject* parent = o->parent()) {
            int index = 0;
            for (const QObject* sibling : parent->children()) {
                if (sibling == o) break;
                if (sibling->metaObject() == o->metaObject() && sibling->objectName().isEmpty()) ++index;
            }
            step += "[" + std::to_string(index) + "]";
        }
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

void AddMenuTexts(const QList<QAction*>& actions, const std::string& where, ShownTexts& out) {
    int i = 0;
    for (const QAction* a : actions) {
        const std::string at = where + "/" + std::to_string(i++);
        if (a->isSeparator() || !a->isVisible()) continue;
        out[at] = a->text();
        if (!a->toolTip().isEmpty() && a->toolTip() != a->text().remove('&')) out[at + ":tip"] = a->toolTip();
        if (a->menu()) AddMenuTexts(a->menu()->actions(), at, out);
    }
}

// Every text a person sees in the window: captions, titles, cells, entries,
// list items, tool tips, menus, and the no-trump word of each control that
// draws contracts.
ShownTexts TextsOf(QWidget* window) {
    ShownTexts out;
    out["title"] = window->windowTitle();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window) continue;
        const std::string at = PathOf(w, window);
        const auto put = [&](const std::string& what, const QString& text) {
            if (!text.isEmpty()) out[at + ":" + what] = text;
        };
        put("tip", w->toolTip());
        // A control greyed out is seen as such.
        if (!w->isEnabled()) put("greyed", QStringLiteral("greyed"));
        if (auto* l = qobject_cast<QLabel*>(w)) put("text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) put("button", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) put("title", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            put("text", e->text());
            put("placeholder", e->placeholderText());
        }
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) put("item" + std::to_string(i), c->itemText(i));
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    put("tab" + std::to_string(i), t->tabText(i) + (t->isTabEnabled(i) ? "" : " (greyed)"));
        if (auto* p = qobject_cast<TPanelButton*>(w)) {
            put("button", p->Caption());
            put("nt", p->NoTrumpText);
        }
        if (auto* l = qobject_cast<TBridgeLab*>(w)) {
            put("caption", l->Caption());
            put("nt", l->NoTrumpText);
        }
        if (auto* b = qobject_cast<TBidBox*>(w)) put("contract", b->ContractText());
        if (auto* g = qobject_cast<TBridgeGrid*>(w)) {
            put("nt", g->NoTrumpText);
            for (int row = 0; row < g->RowCount(); ++row)
                for (int col = 0; col < g->ColCount(); ++col)
                    if (!g->isColumnHidden(col))
                        put("cell" + std::to_string(col) + "," + std::to_string(row), g->Cells(col, row));
        }
        if (auto* bar = qobject_cast<QMenuBar*>(w)) AddMenuTexts(bar->actions(), at, out);
    }
    return out;
}

// The seconds a run took, and figures only a clock decides, differ from one
// run to the next: their digits are not compared.
void MaskTimes(ShownTexts& texts, const QString& timeLabelPath) {
    static const QRegularExpression number(QStringLiteral("[0-9][0-9.,]*"));
    for (auto& [at, text] : texts)
        if (QString::fromStdString(at).startsWith(timeLabelPath)) text.replace(number, QStringLiteral("#"));
}

std::string Differences(const ShownTexts& switched, const ShownTexts& fresh) {
    std::string out;
    for (const auto& [at, text] : fresh) {
        const auto it = switched.find(at);
        if (it == switched.end())
            out += "  only after a fresh start: " + at + " = \"" + text.toStdString() + "\"\n";
        else if (it->second != text)
            out += "  " + at + ": \"" + it->second.toStdString() + "\" after the switch, \"" + text.toStdString() +
                   "\" after a fresh start\n";
    }
    for (const auto& [at, text] : switched)
        if (!fresh.count(at)) out += "  only after the switch: " + at + " = \"" + text.toStdString() + "\"\n";
    return out;
}

// The buttons whose English captions differ but which read the same in the
// language.
std::string SameCaptions(const ShownTexts& english, const ShownTexts& translated) {
    std::map<QString, std::pair<std::string, QString>> seen;  // caption -> (where, English)
    std::string out;
    for (const auto& [at, text] : translated) {
        if (!at.ends_with(":button")) continue;
        const auto en = english.find(at);
        if (en == english.end()) continue;
        const auto [it, fresh] = seen.try_emplace(text, at, en->second);
        if (!fresh && it->second.second != en->second)
            out += "  \"" + text.toStdString() + "\" for both \"" + it->second.second.toStdString() + "\" (" +
                   it->second.first + ") and \"" + en->second.toStdString() + "\" (" + at + ")\n";
    }
    return out;
}

// A round through n languages that goes from each to each other one exactly
// once (n (n - 1) steps, back to the first at the end).
std::vector<std::size_t> EveryStepOnce(std::size_t n) {
    std::vector<std::vector<std::size_t>> next(n);
    for (std::size_t from = 0; from < n; ++from)
        for (std::size_t to = n; to-- > 0;)
            if (to != from) next[from].push_back(to);
    std::vector<std::size_t> path{0}, round;
    while (!path.empty()) {
        const std::size_t at = path.back();
        if (next[at].empty()) {
            round.push_back(at);
            path.pop_back();
        } else {
            path.push_back(next[at].back());
            next[at].pop_back();
        }
    }
    std::reverse(round.begin(), round.end());
    return round;
}

TEST(LanguageSwitchRound, TakesEveryStepOnce) {
    const std::vector<std::size_t> round = EveryStepOnce(6);
    ASSERT_EQ(round.size(), 31u);
    std::set<std::pair<std::size_t, std::size_t>> steps;
    for (std::size_t i = 1; i < round.size(); ++i) steps.insert({round[i - 1], round[i]});
    EXPECT_EQ(steps.size(), 30u);
    for (const auto& [from, to] : steps) EXPECT_NE(from, to);
}

// ---- the words of each language ----

fs::path CatalogueFolder() { return fs::path(VELLOMAR_SOURCE_DIR) / "resources/translations"; }

// The program's words in one language: the catalogue's translations (the
// English sources for English).
struct Vocabulary {
    std::set<QString> words;
};

bool IsHan(QChar c) { return c.unicode() >= 0x2E80 && c.unicode() <= 0x9FFF; }

// The words of a text: runs of letters (an apostrophe-s ending, as English
// writes a possessive, is a word of its own) and runs of Chinese characters.
std::vector<QString> WordsOf(const QString& text) {
    std::vector<QString> words;
    QString word;
    // (Holdings such as AT52 are written in the fixed rank letters.)
    static const QRegularExpression holding(QStringLiteral("^[AKQJT]+$"));
    const auto flush = [&] {
        if (!word.isEmpty() && !holding.match(word).hasMatch()) words.push_back(word.toLower());
        word.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == '\'' || c == QChar(0x2019)) && i + 1 < text.size() && text[i + 1].toLower() == 's' &&
            (i + 2 == text.size() || !text[i + 2].isLetter()) && !word.isEmpty()) {
            flush();
            words.push_back(QStringLiteral("'s"));
            ++i;
            continue;
        }
        if (!c.isLetter()) {
            flush();
            continue;
        }
        if (!word.isEmpty() && IsHan(word.back()) != IsHan(c)) flush();
        word += c;
    }
    flush();
    return words;
}

std::map<std::string, Vocabulary> ReadVocabularies() {
    std::map<std::string, Vocabulary> all;
    for (const MenuLanguage& l : kMenuLanguages) {
        if (l.code == "en") continue;
        const std::string code(l.code);
        const QString file = QString::fromStdString(
            (CatalogueFolder() / ("vellomar_" + std::string(CatalogueLocale(l.code)) + ".ts")).string());
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        QXmlStreamReader xml(&f);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == u"source") {
                for (const QString& w : WordsOf(xml.readElementText())) all["en"].words.insert(w);
            } else if (xml.name() == u"translation") {
                for (const QString& w : WordsOf(xml.readElementText())) all[code].words.insert(w);
            }
        }
    }
    return all;
}

// The words shown in one language that only other languages use.
std::string ForeignWords(const ShownTexts& texts, const std::string& code,
                         const std::map<std::string, Vocabulary>& vocabularies) {
    const Vocabulary& own = vocabularies.at(code);
    std::string out;
    for (const auto& [at, text] : texts) {
        // (The no-trump letters are the same abbreviation in several
        // languages.)
        if (at.ends_with(":nt")) continue;
        // A hand's summary writes its conditions in a fixed notation whose
        // names of measures and balance stay as they are in every language.
        static const std::set<QString> notation{"hcp",  "ltc",      "zar",  "tp",    "kr",    "key",
                                                "cards", "aces",    "kings", "ctrls", "balanced", "bal",
                                                "ok",   "sing",     "minor", "major"};
        const bool summary = at.find("vm::HandPanel#") != std::string::npos;
        // The hand viewer's title names the deals' event, site and date.
        if (at == "title" && code != "en" && text.startsWith(QStringLiteral("Vellomar - "))) continue;
        for (const QString& w : WordsOf(text)) {
            if (w.size() < 2 || own.words.count(w) || (summary && notation.count(w))) continue;
            for (const auto& [other, vocabulary] : vocabularies) {
                if (other == code) continue;
                // Chinese words may stand inside longer runs of a text.
                const bool han = IsHan(w[0]);
                if (han ? code != "cn" : vocabulary.words.count(w) > 0) {
                    out += "  " + at + ": \"" + w.toStdString() + "\" (" + other + ") in \"" + text.toStdString() +
                           "\"\n";
                    break;
                }
            }
        }
    }
    return out;
}

// ---- the windows ----

struct Scenario {
    const char* name;
    int programType;
    bool run;
    // The result page on screen when the language changes.
    int page = BiddingPages::Accept;
};

class LanguageSwitchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vocabularies_ = new std::map<std::string, Vocabulary>(ReadVocabularies()); }
    static void TearDownTestSuite() {
        delete vocabularies_;
        vocabularies_ = nullptr;
    }

    // A window as the program starts it, in the language of the option,
    // with the same hands and the same random deals every time.
    struct Started {
        test::TempDir data;
        test::RecordingMessages messages;
        std::unique_ptr<AppState> state;
        std::unique_ptr<TVMMainUnit> window;
        ~Started() {
            if (window) window->close();
        }
    };
    std::unique_ptr<Started> start(int language, const Scenario& s) {
        auto started = std::make_unique<Started>();
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(started->data.path().string()));
        fs::create_directories(started->data.path() / "Vellomar");
        std::ofstream(started->data.path() / "Vellomar" / "Vellomar Options.INI")
            << "[Options]\nLanguage=" << language << "\nPgmType=" << s.programType << "\nDeals=8\nVul=3\n";
        started->state = std::make_unique<AppState>(started->messages);
        // The deals of every start are dated alike, however far apart they run.
        started->state->Clock = test::FixedMoment;
        started->window = std::make_unique<TVMMainUnit>(*started->state);
        TVMMainUnit& w = *started->window;
        AppState& state = *started->state;
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.resize(805, 754);
        if (s.programType == 0) {
            state.Conditions[South].UsesPatterns = false;
            state.Conditions[South].UseCardsText = {"", "", "AQT864", "AQT8642"};
        } else {
            state.Conditions[North].PatternStrings = {Pattern({{2, "15-17"}, {33, "1"}, {16, "5+"}})};
            state.Conditions[South].PatternStrings = {Pattern({{2, "8-9"}})};
        }
        w.ShowHandSummaries();
        if (s.run) {
            state.Random.seed(4711);
            QTest::mouseClick(w.runOptions()->createDealsButton(), Qt::LeftButton);
            if (s.programType == 1) {
                QTest::mouseClick(w.runOptions()->analyzeButton(), Qt::LeftButton);
                // Every page once, then the page that is on screen when the
                // language changes.
                for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page)
                    w.biddingPages()->tab()->setCurrentIndex(page);
                w.biddingPages()->tab()->setCurrentIndex(s.page);
            }
        }
        QApplication::processEvents();
        return started;
    }

    ShownTexts texts(TVMMainUnit& w) {
        QApplication::processEvents();
        ShownTexts t = TextsOf(&w);
        for (const QLabel* label : {w.runOptions()->timeLabel(), w.runOptions()->playTimeLabel()})
            MaskTimes(t, QString::fromStdString(PathOf(label, &w)));
        return t;
    }

    // The window's texts on each page in turn: the page shown first, then
    // the others as the user would visit them.
    std::vector<std::pair<std::string, ShownTexts>> pageTexts(TVMMainUnit& w, int programType) {
        std::vector<std::pair<std::string, ShownTexts>> pages;
        pages.emplace_back("as shown", texts(w));
        if (programType == 1) {
            static const std::array<const char*, 6> names{"made exactly", "made at least", "compare", "invite", "accept",
                                                          "slam"};
            for (int page = BiddingPages::MadeExactly; page <= BiddingPages::Accept; ++page) {
                w.biddingPages()->tab()->setCurrentIndex(page);
                pages.emplace_back(names[static_cast<std::size_t>(page)], texts(w));
            }
        }
        return pages;
    }

    // The texts of a dialog that the window opens modally; open() opens it,
    // form() is the dialog it shows.
    ShownTexts dialogTexts(TVMMainUnit& w, const std::function<QWidget*()>& form, const std::function<void()>& open) {
        ShownTexts t;
        // The window may let events run while it prepares the dialog: the
        // texts are read once the dialog itself stands open.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &w, [&] {
            QWidget* dialog = form();
            if (dialog == nullptr || !dialog->isVisible()) return;
            watch.stop();
            QApplication::processEvents();
            t = TextsOf(dialog);
            dialog->close();
        });
        watch.start(0);
        open();
        watch.stop();
        return t;
    }

    // dealt: the window holds deals, which the preview and the viewer show.
    std::vector<std::pair<std::string, ShownTexts>> dialogs(TVMMainUnit& w, int programType, bool dealt) {
        std::vector<std::pair<std::string, ShownTexts>> all;
        const int seat = programType == 0 ? South : North;
        all.emplace_back("hand editor", dialogTexts(w, [&] { return &w.restrictForm(); }, [&] { w.DefineClick(seat); }));
        all.emplace_back("hand editor of West",
                         dialogTexts(w, [&] { return &w.restrictForm(); }, [&] { w.DefineClick(West); }));
        all.emplace_back("About box", dialogTexts(w, [&] { return &w.aboutForm(); }, [&] { w.AboutClick(); }));
        all.emplace_back("adjustments", dialogTexts(w, [&] { return &w.adjForm(); }, [&] { w.DefineAdjustments(); }));
        if (programType == 1)
            all.emplace_back("all IMPs", dialogTexts(w, [&] { return &w.detailForm(); }, [&] { w.AllIMPBtnClick(); }));
        if (dealt) {
            all.emplace_back("deal preview",
                             dialogTexts(w, [&] { return w.previewForm(); }, [&] { w.MIPreviewDealsClick(); }));
            all.emplace_back("hand viewer",
                             dialogTexts(w, [&] { return w.printAllForm(); }, [&] { w.PrintAllDeals(); }));
        }
        return all;
    }

    void compare(const Scenario& s) {
        // The fresh windows first, one per language.
        std::map<int, std::vector<std::pair<std::string, ShownTexts>>> freshPages, freshDialogs;
        for (const MenuLanguage& to : kMenuLanguages) {
            auto fresh = start(to.index, s);
            freshPages[to.index] = pageTexts(*fresh->window, s.programType);
            freshDialogs[to.index] = dialogs(*fresh->window, s.programType, s.run);
            for (const auto& [page, t] : freshPages[to.index])
                EXPECT_EQ(ForeignWords(t, std::string(to.code), *vocabularies_), "")
                    << "a fresh start in " << to.code << ", " << page;
            for (const auto& [dialog, t] : freshDialogs[to.index])
                EXPECT_EQ(ForeignWords(t, std::string(to.code), *vocabularies_), "")
                    << "a fresh start in " << to.code << ", " << dialog;
        }
        // Buttons that say different things in English say different things
        // in every language.
        const auto& english = freshPages[kEnglishLanguage];
        const auto& englishDialogs = freshDialogs[kEnglishLanguage];
        for (const MenuLanguage& l : kMenuLanguages) {
            for (std::size_t i = 0; i < english.size(); ++i)
                EXPECT_EQ(SameCaptions(english[i].second, freshPages[l.index][i].second), "")
                    << l.code << ", " << english[i].first;
            for (std::size_t i = 0; i < englishDialogs.size(); ++i)
                EXPECT_EQ(SameCaptions(englishDialogs[i].second, freshDialogs[l.index][i].second), "")
                    << l.code << ", " << englishDialogs[i].first;
        }
        const auto check = [&](Started& switched, std::size_t from, std::size_t to) {
            const MenuLanguage& target = kMenuLanguages[to];
            SCOPED_TRACE(std::string(s.name) + ": from " + std::string(kMenuLanguages[from].code) + " to " +
                         std::string(target.code));
            switched.window->languageItem(static_cast<int>(to))->trigger();
            const auto pages = pageTexts(*switched.window, s.programType);
            const auto shown = dialogs(*switched.window, s.programType, s.run);
            const auto& freshP = freshPages[target.index];
            const auto& freshD = freshDialogs[target.index];
            ASSERT_EQ(pages.size(), freshP.size());
            // After a lead run the caption over the lead grid counts the
            // deals in the words of the language: it is among the texts.
            if (s.run && s.programType == 0) {
                EXPECT_EQ(pages.front().second.count(PathOf(switched.window->leadsPage()->resultLabel(),
                                                             switched.window.get()) + ":text"),
                          1u);
            }
            for (std::size_t i = 0; i < pages.size(); ++i) {
                EXPECT_EQ(Differences(pages[i].second, freshP[i].second), "") << pages[i].first;
                EXPECT_EQ(ForeignWords(pages[i].second, std::string(target.code), *vocabularies_), "")
                    << pages[i].first;
            }
            for (std::size_t i = 0; i < shown.size(); ++i) {
                EXPECT_EQ(Differences(shown[i].second, freshD[i].second), "") << shown[i].first;
                EXPECT_EQ(ForeignWords(shown[i].second, std::string(target.code), *vocabularies_), "")
                    << shown[i].first;
            }
            for (const auto& m : switched.messages.shown) ADD_FAILURE() << m;
            switched.messages.shown.clear();
        };
        if (!s.run) {
            // A window started in each language, switched to each other one.
            for (std::size_t from = 0; from < kMenuLanguages.size(); ++from)
                for (std::size_t to = 0; to < kMenuLanguages.size(); ++to)
                    if (from != to) check(*start(kMenuLanguages[from].index, s), from, to);
            return;
        }
        // A run takes a while: one window goes from every language to every
        // other one in a round that takes each such step once, the page of
        // the scenario on screen at each step.
        const std::vector<std::size_t> round = EveryStepOnce(kMenuLanguages.size());
        auto switched = start(kMenuLanguages[round.front()].index, s);
        for (std::size_t i = 1; i < round.size(); ++i) {
            check(*switched, round[i - 1], round[i]);
            if (s.programType == 1) switched->window->biddingPages()->tab()->setCurrentIndex(s.page);
        }
    }

    static std::map<std::string, Vocabulary>* vocabularies_;
};

std::map<std::string, Vocabulary>* LanguageSwitchTest::vocabularies_ = nullptr;

// For a person to look at, when VELLOMAR_SCREENSHOT_DIR names a folder: German, the analysis,
// then Italian, with the Accept page on screen; the other pages and North's
// hand editor after it.
TEST_F(LanguageSwitchTest, ScreenshotsAfterASwitch) {
    const QByteArray folder = qgetenv("VELLOMAR_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "tests/app/screenshot.sh sets VELLOMAR_SCREENSHOT_DIR";
    const QString out = QString::fromLocal8Bit(folder) + "/switched-de-it-";
    auto started = start(5, {"shots", 1, true, BiddingPages::Accept});
    TVMMainUnit& w = *started->window;
    w.languageItem(4)->trigger();
    QTest::qWait(100);
    EXPECT_TRUE(w.grab().save(out + "accept.png"));
    w.biddingPages()->tab()->setCurrentIndex(BiddingPages::Invite);
    QTest::qWait(100);
    EXPECT_TRUE(w.grab().save(out + "invite.png"));
    QTimer::singleShot(0, &w, [&] {
        QTest::qWait(100);
        EXPECT_TRUE(w.restrictForm().grab().save(out + "editor.png"));
        w.restrictForm().close();
    });
    w.DefineClick(North);
}

// A project saved in one language and read in a window showing another: the
// window, its dialogs, the Language menu's tick and the stored option all
// take the project's language, as a start in it shows them; so does the
// next start.
TEST_F(LanguageSwitchTest, AProjectReadShowsItsLanguageAsAStartInItDoes) {
    constexpr std::size_t kGermanItem = 3, kEnglishItem = 2;
    for (const auto& [fromItem, toItem] : {std::pair{kEnglishItem, kGermanItem}, std::pair{kGermanItem, kEnglishItem}}) {
        const MenuLanguage& from = kMenuLanguages[fromItem];
        const MenuLanguage& to = kMenuLanguages[toItem];
        SCOPED_TRACE(std::string(to.code) + " project read in " + std::string(from.code));
        const Scenario s{"project", 1, false};
        test::TempDir files;
        const fs::path project = files.path() / "Slam.ini";
        auto saver = start(to.index, s);
        test::SaveAs saveAs(project.string());
        saver->window->fileCommands().SetDialogs(saveAs);
        ASSERT_TRUE(saver->window->fileCommands().Save4Click());
        saver->messages.shown.clear();
        const auto expectedPages = pageTexts(*saver->window, s.programType);
        const auto expectedDialogs = dialogs(*saver->window, s.programType, false);

        auto reader = start(from.index, s);
        TVMMainUnit& w = *reader->window;
        test::OpenAs openAs(project.string());
        w.fileCommands().SetDialogs(openAs);
        w.projectReadAction()->trigger();
        EXPECT_EQ(reader->state->Opts.Language, to.index);
        for (std::size_t item = 0; item < kMenuLanguages.size(); ++item)
            EXPECT_EQ(w.languageItem(static_cast<int>(item))->isChecked(), item == toItem) << kMenuLanguages[item].code;
        const auto pages = pageTexts(w, s.programType);
        const auto shown = dialogs(w, s.programType, false);
        ASSERT_EQ(pages.size(), expectedPages.size());
        for (std::size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(Differences(pages[i].second, expectedPages[i].second), "") << pages[i].first;
        ASSERT_EQ(shown.size(), expectedDialogs.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(Differences(shown[i].second, expectedDialogs[i].second), "") << shown[i].first;
        for (const auto& m : reader->messages.shown) ADD_FAILURE() << m;

        // The stored option is the project's: the next start shows it too.
        const fs::path options = reader->data.path() / "Vellomar" / "Vellomar Options.INI";
        w.close();
        EXPECT_EQ(tMyINIFile(options).ReadInteger("Options", "Language", -1), to.index);
        reader->window.reset();
        reader->state.reset();
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(reader->data.path().string()));
        test::RecordingMessages nextMessages;
        AppState nextState(nextMessages);
        TVMMainUnit next(nextState);
        next.show();
        for (std::size_t item = 0; item < kMenuLanguages.size(); ++item)
            EXPECT_EQ(next.languageItem(static_cast<int>(item))->isChecked(), item == toItem)
                << "next start: " << kMenuLanguages[item].code;
        EXPECT_EQ(Differences(pageTexts(next, s.programType)[0].second, expectedPages[0].second), "") << "next start";
        for (const auto& m : nextMessages.shown) ADD_FAILURE() << m;
        next.close();
    }
}

TEST_F(LanguageSwitchTest, OpeningLeadsAtTheStart) { compare({"opening leads at the start", 0, false}); }
TEST_F(LanguageSwitchTest, BiddingDecisionsAtTheStart) { compare({"bidding decisions at the start", 1, false}); }
TEST_F(LanguageSwitchTest, OpeningLeadsAfterARun) { compare({"opening leads after a run", 0, true}); }
TEST_F(LanguageSwitchTest, BiddingDecisionsAfterTheAnalysisOnTheAcceptPage) {
    compare({"bidding decisions after the analysis, on the Accept page", 1, true, BiddingPages::Accept});
}
TEST_F(LanguageSwitchTest, BiddingDecisionsAfterTheAnalysisOnTheMadeExactlyPage) {
    compare({"bidding decisions after the analysis, on the Made exactly page", 1, true, BiddingPages::MadeExactly});
}
TEST_F(LanguageSwitchTest, BiddingDecisionsAfterTheAnalysisOnTheInvitePage) {
    compare({"bidding decisions after the analysis, on the Invite page", 1, true, BiddingPages::Invite});
}

// The hand editor, opened on North's patterns (where the contract box
// shows) in each language, shows every group's caption whole and writes no
// trump as the main window does.
TEST(LanguageHandEditor, GroupCaptionsAreWholeAndNoTrumpIsTheLanguages) {
    test::RecordingMessages messages;
    LanguageCatalogues catalogues;
    for (const MenuLanguage& language : kMenuLanguages) {
        SCOPED_TRACE(std::string(language.code));
        catalogues.SetLanguage(language.code);
        const LanguageTexts texts = CurrentLanguageTexts(language.code);
        TRestrictForm form(messages);
        HandConditions north;
        north.UsesPatterns = true;
        north.PatternStrings = {std::string(DefaultPattern)};
        RestrictContext context;
        context.EditedSeat = North;
        context.Texts = texts.bridge;
        context.NoTrumpText = texts.noTrump;
        form.Begin(north, "", context);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        int groups = 0;
        for (QGroupBox* g : form.findChildren<QGroupBox*>()) {
            if (!g->isVisible() || g->title().isEmpty()) continue;
            ++groups;
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = g->title();
            option.lineWidth = 1;
            option.textAlignment = g->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
            EXPECT_GE(label.width(), g->fontMetrics().horizontalAdvance(g->title().trimmed()))
                << g->title().toStdString();
            EXPECT_LE(label.right(), g->width() - 1) << g->title().toStdString() << " in " << g->width();
        }
        EXPECT_GT(groups, 8);
        int noTrumpLabels = 0;
        for (TBridgeLab* label : form.findChildren<TBridgeLab*>()) {
            if (!label->Caption().contains(QStringLiteral("!N"))) continue;
            ++noTrumpLabels;
            EXPECT_EQ(label->NoTrumpText, texts.noTrump) << label->objectName().toStdString();
        }
        EXPECT_GT(noTrumpLabels, 0);
        form.hide();
    }
}

}  // namespace
}  // namespace vm
