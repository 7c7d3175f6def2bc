// The session the equipment editors share: the name entry and its warning,
// the unsaved-changes question, checked writes, and which controls each
// state allows.
#include "tools/equipment/EditorSession.h"

#include "app/UserPrompts.h"
#include "undo/UndoAction.h"
#include "undo/UndoSingleton.h"

#include "support/ScopedSeam.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
using testsupport::ScopedSeam;
using testsupport::ScriptedPrompts;

// Counts up on undo and down on redo, so a revert shows in the value.
class Step : public UndoAction
{
public:
    // Keeps a reference, not a copy, so the int must outlive each recorded step.
    explicit Step(int& value) : _value(value) {}
    void HandleUndo() override
    {
        // The same call serves undo and redo, and the flag tells which is due: from -1, the first
        // call gives 0 and the next gives -1 again.
        _value += _undone ? -1 : 1;
        _undone = !_undone;
    }

private:
    int& _value;
    bool _undone = false;
};

// Each test gets a fresh fixture, so the undo history, counters and script start clean. The
// session's hooks read the fixture's fields, which lets a test steer the session by setting them.
class EditorSessionTest : public ::testing::Test
{
protected:
    EditorSession MakeSession()
    {
        // The hooks capture the fixture and look at its fields when called, so a test may change
        // editable or saveWorks after the session is made.
        EditorSession::Hooks hooks;
        hooks.isNameTaken = [this](const wxString& name) { return registered.count(name) > 0; };
        hooks.isEditable = [this] { return editable; };
        hooks.save = [this] {
            // Counted before the result is known, so a failed save counts as an attempt too.
            ++saves;
            return saveWorks;
        };
        return EditorSession(undo, hooks, "unsaved?");
    }
    // One change recorded and made.
    void Change(EditorSession& session)
    {
        // Recording does not apply the step; the decrement is the change itself. With n changes in
        // place the value is -n, and each undo brings it back by one.
        session.Record(std::make_unique<Step>(value));
        --value;
    }

    UndoSingleton undo;
    std::set<wxString> registered{"Brellum Blue"};
    bool editable = true;
    bool saveWorks = true;
    int saves = 0;
    int value = 0;
    // Must stay declared before the prompts, which are built with it.
    ScriptedPrompts::Script script;
    ScopedSeam<UserPrompts, ScriptedPrompts> prompts{script};
};

TEST_F(EditorSessionTest, TheWarningFollowsTheTypedNameExactlyAndBlocksAccept)
{
    EditorSession session = MakeSession();
    session.OpenNameEntry(true);
    EXPECT_TRUE(session.GetControls().nameExistsWarningShown) << "New opens with the warning";
    EXPECT_FALSE(session.GetControls().acceptEnabled);

    // Only an exact match counts as taken: another case or a trailing space makes a different
    // name. Empty text is not a taken name either, so Accept stays enabled for it; CheckNewName is
    // what turns it down.
    const struct
    {
        const char* typed;
        bool warning;
    } cases[] = {
        {"Brellum Blue", true}, {"brellum blue", false}, {"Brellum Blue ", false}, {"", false}, {"Mine", false}};
    for (const auto& c : cases)
    {
        session.OnNameTyped(c.typed);
        EXPECT_EQ(c.warning, session.GetControls().nameExistsWarningShown) << c.typed;
        EXPECT_EQ(!c.warning, session.GetControls().acceptEnabled) << c.typed;
    }
}

TEST_F(EditorSessionTest, AcceptRefusesNamesThatCannotBeOneFileName)
{
    EditorSession session = MakeSession();
    // Refused are the empty name, the two dot folders, either kind of path separator, a leading
    // dot and a control character. Inner spaces and digits are fine.
    const struct
    {
        const char* name;
        bool usable;
    } cases[] = {{"", false},      {".", false},        {"..", false},     {"a/b", false}, {"..\\up", false},
                 {".hidden", false}, {"tab\tname", false}, {"Brellum Red", true}, {"Drums 2", true}};
    for (const auto& c : cases)
    {
        script.asked.clear();
        EXPECT_EQ(c.usable, session.CheckNewName(c.name)) << c.name;
        const std::vector<wxString> refused{"The name you have chosen is not valid, please try again."};
        EXPECT_EQ(c.usable ? std::vector<wxString>() : refused, script.asked) << c.name;
    }
}

TEST_F(EditorSessionTest, TheUnsavedQuestionIsAskedOnlyForChangesOfAnEditableItem)
{
    // Going on needs nothing to ask, a No, or a Yes whose save worked. A Yes with a failing save
    // still reports kYes and one save, but stops the caller just as Cancel does.
    const struct
    {
        bool changed, editable, saveWorks;
        int reply;
        bool asked, goOn;
        EditorSession::Answer answer;
        int saves;
    } cases[] = {
        {false, true, true, wxYES, false, true, EditorSession::Answer::kNotAsked, 0},
        {true, false, true, wxYES, false, true, EditorSession::Answer::kNotAsked, 0},
        {true, true, true, wxYES, true, true, EditorSession::Answer::kYes, 1},
        {true, true, false, wxYES, true, false, EditorSession::Answer::kYes, 1},
        {true, true, true, wxNO, true, true, EditorSession::Answer::kNo, 0},
        {true, true, true, wxCANCEL, true, false, EditorSession::Answer::kCancel, 0},
    };
    for (const auto& c : cases)
    {
        // The history is shared by all rows, so changes left by an earlier row would make the next
        // one ask.
        undo.ClearAll();
        editable = c.editable;
        saveWorks = c.saveWorks;
        saves = 0;
        script.asked.clear();
        script.answers = {c.reply};
        EditorSession session = MakeSession();
        if (c.changed)
            Change(session);
        // Starts at a value the unasked rows do not expect, so they pass only if the call writes
        // kNotAsked.
        EditorSession::Answer answer = EditorSession::Answer::kCancel;
        EXPECT_EQ(c.goOn, session.PromptSaveChanges(&answer)) << c.reply;
        EXPECT_EQ(c.asked, !script.asked.empty()) << c.reply;
        EXPECT_EQ(c.answer, answer) << c.reply;
        EXPECT_EQ(c.saves, saves) << c.reply;
    }
    EXPECT_EQ("unsaved?", script.asked.at(0));
}

TEST_F(EditorSessionTest, NoRevertsToTheSavedItemAndReplacingTheItemClearsItsHistory)
{
    EditorSession session = MakeSession();
    Change(session);
    // The saved point is set at -1. Two more changes give -3, and discarding undoes just those
    // two, back to -1 and not to 0.
    undo.SetSaved(true);
    Change(session);
    Change(session);
    ASSERT_EQ(-3, value);
    session.DiscardChanges();
    EXPECT_EQ(-1, value);
    EXPECT_FALSE(session.NeedsSavePrompt());

    Change(session);
    session.ItemReplaced();
    EXPECT_FALSE(undo.HasUndo());
    EXPECT_FALSE(undo.HasRedo());
    EXPECT_FALSE(session.NeedsSavePrompt());
}

TEST_F(EditorSessionTest, AFailedWriteSaysSoAndKeepsTheChangesUnsaved)
{
    EditorSession session = MakeSession();
    Change(session);
    EXPECT_FALSE(session.CheckWrite(false, "could not write"));
    EXPECT_EQ(std::vector<wxString>{"could not write"}, script.asked);
    EXPECT_TRUE(session.NeedsSavePrompt());

    // A write that worked adds no message, so the count stays at the one from the failure, and the
    // changes now count as saved.
    EXPECT_TRUE(session.CheckWrite(true, "could not write"));
    EXPECT_EQ(1u, script.asked.size());
    EXPECT_FALSE(session.NeedsSavePrompt());
}

TEST_F(EditorSessionTest, ControlsFollowTheStateAndTheEditableFlag)
{
    EditorSession session = MakeSession();
    using C = EditorSession::Controls;
    // Reads the controls afresh on each call; the state text only labels a failure.
    auto expect = [&](const char* state, bool edit, bool browse, bool file, bool namesEnabled, bool writable,
                      bool entry, bool accept) {
        const C c = session.GetControls();
        EXPECT_EQ(edit, c.editSections) << state;
        EXPECT_EQ(browse, c.browseCommands) << state;
        EXPECT_EQ(file, c.fileCommands) << state;
        EXPECT_EQ(namesEnabled, c.nameFieldsEnabled) << state;
        EXPECT_EQ(writable, c.nameFieldsWritable) << state;
        EXPECT_EQ(entry, c.nameEntryShown) << state;
        EXPECT_EQ(accept, c.acceptEnabled) << state;
    };
    expect("browsing, editable", true, true, true, true, false, false, false);
    // Takes effect on the session already made. A read-only item loses the file commands and name
    // fields but keeps the edit sections and browsing.
    editable = false;
    expect("browsing, read-only", true, true, false, false, false, false, false);
    // While naming, the name fields are writable even though the item is read-only, and the other
    // commands are off. Accept waits for a free name.
    session.OpenNameEntry(false);
    EXPECT_FALSE(session.IsNew());
    expect("naming, taken", false, false, false, true, true, true, false);
    session.OnNameTyped("Copy");
    expect("naming, free", false, false, false, true, true, true, true);
    // The item is still read-only, so this returns to that browsing state, not to the first one.
    session.CloseNameEntry();
    EXPECT_FALSE(session.IsNameExistsWarningShown());
    expect("browsing again", true, true, false, false, false, false, false);
}
} // namespace
