/*
 * Tests TPatternLibraryForm, the dialog that lists named pattern definitions from a library INI
 * file. By mode it reads a chosen definition, saves under a given name or deletes one, and the
 * TRestrictForm hand editor uses it. The fixture saves definitions into a temporary library,
 * records every message instead of showing it, and counts accepted and rejected signals. Begin
 * sets the mode and hand name without running the window. Choose and the editor commands run the
 * window modally, so their tests queue clicks on zero-delay timers that fire inside the modal
 * loop.
 */
#include "ui/dialogs/PatternLibraryUnit.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include "engine/Patterns.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"
#include "ui/controls/PanelButton.h"
#include "ui/dialogs/logic/PatternLibrary.h"

namespace vm {
namespace {

using Mode = PatternLibraryChooser::Mode;

// Builds count distinct pattern strings, each DefaultPattern with its last field replaced by 1, 2,
// and so on up to count.
std::vector<std::string> Strings(int count) {
    std::vector<std::string> list;
    const std::string_view pattern = DefaultPattern;
    for (int i = 1; i <= count; ++i)
        list.push_back(std::string(pattern.substr(0, pattern.rfind(',') + 1)) + std::to_string(i));
    return list;
}

QStringList Shown(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

class PatternLibraryFormTest : public ::testing::Test {
protected:
    PatternLibraryFormTest() {
        QObject::connect(&form, &QDialog::accepted, [this] { ++accepted; });
        QObject::connect(&form, &QDialog::rejected, [this] { ++rejected; });
    }
    // SaveDefinition returns no problem on success; a problem fails the test.
    void Add(const std::string& name, int count) { ASSERT_EQ(SaveDefinition(library, name, Strings(count)), std::nullopt); }
    // Selects the single list item whose text equals name exactly and runs the list's click
    // handler, as a user click would.
    void Click(const QString& name) {
        const QList<QListWidgetItem*> items = form.List()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        form.List()->setCurrentItem(items.front());
        form.LBClick();
    }

    test::TempDir dir;
    tMyINIFile library{dir / "Library.INI"};
    // Read as left, top, right, bottom. The form opens at (755,193), 497 wide and 407 high, and
    // Choose writes its bounds back here.
    Rect libScreen{755, 193, 1252, 600};
    test::RecordingMessages messages;
    TPatternLibraryForm form{library, libScreen, messages};
    std::string handName;
    int accepted = 0;
    int rejected = 0;
};

TEST_F(PatternLibraryFormTest, EmptyLibraryReadAsksForAPatternUntilCancel) {
    form.Begin(Mode::Read, handName);
    EXPECT_EQ(form.List()->count(), 0);
    form.ReturnBtnClick();
    // In Read mode, Return with no selection only shows the prompt and leaves the form open.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Select pattern"});
    EXPECT_EQ(accepted, 0);
    form.CancelBtnClick();
    EXPECT_EQ(rejected, 1);
    EXPECT_EQ(form.LibraryChoice(), "");
}

TEST_F(PatternLibraryFormTest, ShowingSetsUpTheMode) {
    Add("Weak two", 1);
    Add("Strong", 2);
    struct Case {
        Mode mode;
        bool nameBox;
        bool deleteButton;
    };
    for (const Case& c : {Case{Mode::Read, false, false}, Case{Mode::Save, true, false}, Case{Mode::Delete, false, true}}) {
        form.Begin(c.mode, handName);
        EXPECT_EQ(form.LibraryMode(), c.mode);
        EXPECT_EQ(form.NameEdit()->isEnabled(), c.nameBox);
        EXPECT_EQ(form.Button("DelBtn")->isVisibleTo(&form), c.deleteButton);
        EXPECT_TRUE(form.List()->isEnabled());
        EXPECT_EQ(form.NameEdit()->text(), "");
        // Names are listed sorted, whatever order they were saved in.
        EXPECT_EQ(Shown(form.List()), (QStringList{"Strong", "Weak two"}));
        // A click shows the name even where it cannot be typed.
        Click("Weak two");
        EXPECT_EQ(form.NameEdit()->text(), "Weak two");
    }
    // The geometry comes from libScreen: 1252 - 755 = 497 wide and 600 - 193 = 407 high.
    EXPECT_EQ(form.geometry(), QRect(755, 193, 1252 - 755, 600 - 193));
}

TEST_F(PatternLibraryFormTest, ReadChoosesTheSelectedName) {
    Add("Strong", 2);
    form.Begin(Mode::Read, handName);
    Click("Strong");
    form.ReturnBtnClick();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(form.LibraryChoice(), "Strong");
    EXPECT_TRUE(messages.shown.empty());

    // Cancel leaves the last choice as it was.
    form.Begin(Mode::Read, handName);
    form.CancelBtnClick();
    EXPECT_EQ(form.LibraryChoice(), "Strong");
}

TEST_F(PatternLibraryFormTest, SaveTakesTheTypedOrClickedName) {
    Add("Strong", 5);
    form.Begin(Mode::Save, handName);
    Click("Strong");
    form.ReturnBtnClick();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(form.LibraryChoice(), "Strong");

    form.Begin(Mode::Save, handName);
    form.NameEdit()->setText(QStringLiteral("  Two suiter [\\]  "));
    form.ReturnBtnClick();
    EXPECT_EQ(accepted, 2);
    // Surrounding spaces are trimmed; brackets and the backslash stay in the name.
    EXPECT_EQ(form.LibraryChoice(), "Two suiter [\\]");
}

TEST_F(PatternLibraryFormTest, SaveWithoutAUsableNameStaysOpen) {
    struct Case {
        const char* typed;
        bool notSaved;  // "Pattern not saved" rather than a word on the name
    };
    // Empty and blank names get the general message. A name with a line break gets the text
    // LibraryNameProblem gives for it.
    for (const Case& c : {Case{"", true}, Case{"   ", true}, Case{"two\nlines", false}}) {
        messages.shown.clear();
        form.Begin(Mode::Save, handName);
        form.NameEdit()->setText(QString::fromUtf8(c.typed));
        form.ReturnBtnClick();
        EXPECT_EQ(accepted, 0) << c.typed;
        ASSERT_EQ(messages.shown.size(), 1u) << c.typed;
        if (c.notSaved)
            EXPECT_EQ(messages.shown.front(), "Pattern not saved");
        else
            EXPECT_EQ(messages.shown.front(), LibraryNameProblem(c.typed)->text);
    }
    // No failed save changes the choice.
    EXPECT_EQ(form.LibraryChoice(), "");
}

TEST_F(PatternLibraryFormTest, DeleteRemovesTheClickedDefinitionAtOnce) {
    Add("Strong", 2);
    Add("Weak", 1);
    handName = "Strong";
    // The form was opened for another hand of the same definition before:
    // the delete clears the name of the hand it is open for now, only.
    std::string otherHand = "Strong";
    form.Begin(Mode::Delete, otherHand);
    form.reject();
    // Begin runs again with the current hand's name, and only this string may be cleared by the
    // delete.
    form.Begin(Mode::Delete, handName);
    // Nothing chosen: Return does nothing at all.
    form.ReturnBtnClick();
    EXPECT_EQ(accepted, 0);
    // Unlike in Read mode, Return with nothing chosen shows no prompt.
    EXPECT_TRUE(messages.shown.empty());

    Click("Strong");
    form.DelBtnClick();
    // The definition leaves the file at once, as read back through a fresh tMyINIFile, while the
    // name box still shows the deleted name.
    EXPECT_EQ(LibraryNames(tMyINIFile(dir / "Library.INI")), std::vector<std::string>{"Weak"});
    EXPECT_EQ(Shown(form.List()), QStringList{"Weak"});
    EXPECT_EQ(form.NameEdit()->text(), "Strong");
    // handName matched the deleted name and was the string given to the current Begin, so it is
    // cleared. otherHand was given to an earlier Begin and keeps its name.
    EXPECT_EQ(handName, "");
    EXPECT_EQ(otherHand, "Strong");
    // A second press finds nothing more to delete.
    form.DelBtnClick();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Shown(form.List()), QStringList{"Weak"});

    form.ReturnBtnClick();
    EXPECT_EQ(accepted, 1);
    // Return after a delete accepts the form but leaves no choice.
    EXPECT_EQ(form.LibraryChoice(), "");
}

TEST_F(PatternLibraryFormTest, DeleteKeepsTheNameOfAnotherDefinition) {
    Add("Strong", 2);
    Add("Weak", 1);
    handName = "Weak";
    form.Begin(Mode::Delete, handName);
    Click("Strong");
    form.DelBtnClick();
    // The deleted definition is not the hand's own, so the hand keeps its name.
    EXPECT_EQ(handName, "Weak");
}

TEST_F(PatternLibraryFormTest, ChooseRunsTheWindowModally) {
    Add("Strong", 2);
    // A zero-delay timer fires only once Choose has entered its modal loop, so these clicks act on
    // the running window.
    QTimer::singleShot(0, &form, [this] {
        Click("Strong");
        form.ReturnBtnClick();
    });
    EXPECT_EQ(form.Choose(Mode::Read, handName), std::optional<std::string>("Strong"));

    QTimer::singleShot(0, &form, [this] { form.reject(); });
    EXPECT_EQ(form.Choose(Mode::Save, handName), std::nullopt);

    // A delete reports no name even when Return closes the window.
    QTimer::singleShot(0, &form, [this] {
        Click("Strong");
        form.DelBtnClick();
        form.ReturnBtnClick();
    });
    EXPECT_EQ(form.Choose(Mode::Delete, handName), std::nullopt);
    // The delete made inside the modal run empties the library.
    EXPECT_TRUE(LibraryNames(library).empty());
    // Closing keeps the window's bounds for the options file.
    const QRect g = form.geometry();
    // The closed window's bounds come back as left, top, right, bottom, with right = left + width
    // and bottom = top + height.
    EXPECT_EQ(libScreen, (Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()}));
}

// The editor and the dialog together: a definition saved for one hand is read
// back into another.
TEST_F(PatternLibraryFormTest, TheEditorSavesAndReadsThroughTheDialog) {
    HandConditions hand;
    hand.UsesPatterns = true;
    hand.PatternStrings = {std::string(DefaultPattern), std::string(DefaultPattern)};
    // Changes the first character of the second string so the two saved patterns differ.
    hand.PatternStrings[1][0] = '1';
    RestrictContext context;
    context.EditedSeat = East;
    context.Library = &library;
    context.Chooser = &form;
    TRestrictForm editor(messages);
    editor.Begin(hand, "", context);
    ASSERT_TRUE(editor.LibraryMenu()->isEnabled());

    QTimer::singleShot(0, &form, [this] {
        form.NameEdit()->setText(QStringLiteral("Both ways"));
        form.ReturnBtnClick();
    });
    // Runs the chooser modally; the timer above types the name and confirms it.
    editor.SaveHandDefClick();
    // Both of the hand's pattern strings are stored under the typed name, and the editor now shows
    // that name.
    EXPECT_EQ(ReadDefinition(tMyINIFile(dir / "Library.INI"), "Both ways").patternStrings, hand.PatternStrings);
    EXPECT_EQ(editor.DefinitionName(), "Both ways");

    HandConditions other;
    other.UsesPatterns = true;
    other.PatternStrings = {std::string(DefaultPattern)};
    editor.Begin(other, "", context);
    QTimer::singleShot(0, &form, [this] {
        Click("Both ways");
        form.ReturnBtnClick();
    });
    editor.ReadHandDefClick();
    // Reading replaces the other hand's single pattern with both stored strings.
    EXPECT_EQ(editor.Conditions().PatternStrings, hand.PatternStrings);
    EXPECT_EQ(editor.DefinitionName(), "Both ways");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PatternLibraryFormTest, ABrokenDefinitionLeavesTheHandAsItWas) {
    // Writes a raw list whose entry is not a pattern string, going around SaveDefinition.
    library.WriteList("Broken", {"no pattern at all"});
    HandConditions hand;
    hand.UsesPatterns = true;
    hand.PatternStrings = {std::string(DefaultPattern)};
    RestrictContext context;
    context.Library = &library;
    context.Chooser = &form;
    TRestrictForm editor(messages);
    editor.Begin(hand, "Mine", context);
    QTimer::singleShot(0, &form, [this] {
        Click("Broken");
        form.ReturnBtnClick();
    });
    editor.ReadHandDefClick();
    // The only message is the problem ReadDefinition finds in that entry, and the hand's patterns
    // stay unchanged.
    EXPECT_EQ(messages.shown, std::vector<std::string>{*ReadDefinition(library, "Broken").problem});
    EXPECT_EQ(editor.Conditions().PatternStrings, hand.PatternStrings);
}

TEST_F(PatternLibraryFormTest, ADeletedNameStaysClearedWhenTheEditorIsCancelled) {
    Add("Strong", 1);
    HandConditions hand;
    hand.UsesPatterns = true;
    // A pattern the page writes back as it came: HCP 15-17.
    std::string strong(DefaultPattern);
    strong.replace(strong.find("0-37"), 4, "15-17");
    hand.PatternStrings = {strong};
    std::string name = "Strong";
    RestrictContext context;
    context.EditedSeat = West;
    context.Library = &library;
    context.Chooser = &form;
    TRestrictForm editor(messages);
    // The outer timer fires inside editor.Edit's modal loop. The inner one is queued there and
    // fires inside the chooser's loop that DeleteHandDefClick opens.
    QTimer::singleShot(0, &editor, [&] {
        QTimer::singleShot(0, &form, [this] {
            Click("Strong");
            form.DelBtnClick();
            form.CancelBtnClick();
        });
        editor.DeleteHandDefClick();
        EXPECT_EQ(editor.PatNameText(), "");
        editor.CancelBtnClick();
    });
    // Edit returns false for the cancel. Even so, the caller's name string is cleared, the library
    // stays empty and the patterns are left as given.
    EXPECT_FALSE(editor.Edit(hand, name, context));
    EXPECT_EQ(name, "");
    EXPECT_EQ(hand.PatternStrings, std::vector<std::string>{strong});
    EXPECT_TRUE(LibraryNames(library).empty());
}

}  // namespace
}  // namespace vm
