#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "undo/UAMultipleUndos.h"
#include "undo/UndoAction.h"
#include "undo/UndoSingleton.h"

namespace
{
// A counter the actions flip, plus a record of which ran and which died.
struct Log
{
    int value = 0;
    std::vector<std::string> calls;
    int deleted = 0;
};

class StepAction : public UndoAction
{
public:
    StepAction(Log& log, std::string id = "x") : _log(log), _id(std::move(id)) {}
    ~StepAction() override { ++_log.deleted; }
    void HandleUndo() override
    {
        _log.value += _undone ? 1 : -1;
        _undone = !_undone;
        _log.calls.push_back(_id);
    }

private:
    Log& _log;
    std::string _id;
    bool _undone = false;
};

// Records a change the way the document's edits do: action first, then the
// change itself.
void Change(UndoSingleton& stack, Log& log)
{
    stack.AddUndo(std::make_unique<StepAction>(log));
    ++log.value;
}

void Record(UndoSingleton& stack, Log& log, int n)
{
    for (int i = 0; i < n; ++i)
        Change(stack, log);
}
} // namespace

TEST(UndoSingletonTest, DepthKeepsTheNewestHundred)
{
    Log log;
    {
        UndoSingleton stack;
        Record(stack, log, 101);
        EXPECT_EQ(stack.GetUndoCount(), 100);
        EXPECT_EQ(log.deleted, 1);
        stack.UndoAll();
        EXPECT_EQ(log.value, 1); // the dropped change stays in the document
        EXPECT_FALSE(stack.IsSaved()) << "the document still differs from the file";
        EXPECT_EQ(stack.GetRedoCount(), 100);
    }
    EXPECT_EQ(log.deleted, 101) << "the stack owns what it holds";
}

TEST(UndoSingletonTest, DroppedActionsShiftTheSavedPosition)
{
    Log log;
    UndoSingleton stack;
    Record(stack, log, 5);
    stack.SetSaved(true);
    Record(stack, log, 96);
    EXPECT_EQ(stack.GetUndoCount(), 100);
    for (int i = 0; i < 96; ++i)
        stack.Undo();
    EXPECT_TRUE(stack.IsSaved());
    EXPECT_EQ(log.value, 5);
}

TEST(UndoSingletonTest, NewActionDiscardsTheRedoBranch)
{
    Log log;
    UndoSingleton stack;
    Record(stack, log, 3);
    stack.Undo();
    stack.Undo();
    EXPECT_EQ(stack.GetRedoCount(), 2);
    Change(stack, log);
    EXPECT_FALSE(stack.HasRedo());
    EXPECT_EQ(log.deleted, 2);
    EXPECT_EQ(stack.GetUndoCount(), 2);
    stack.Redo(); // nothing to redo: no change, state recomputed
    EXPECT_EQ(log.value, 2);
}

TEST(UndoSingletonTest, UndoAndRedoMoveTheSameObject)
{
    Log log;
    UndoSingleton stack;
    Change(stack, log);
    UndoAction* action = stack.GetUndo(0);
    stack.Undo();
    EXPECT_EQ(stack.GetRedo(0), action);
    stack.Redo();
    EXPECT_EQ(stack.GetUndo(0), action);
    EXPECT_EQ(log.deleted, 0);
    EXPECT_EQ(stack.GetUndo(-1), nullptr);
    EXPECT_EQ(stack.GetUndo(1), nullptr);
    EXPECT_EQ(stack.GetRedo(0), nullptr);
}

TEST(UndoSingletonTest, SavedMarkFollowsUndoAndRedo)
{
    Log log;
    UndoSingleton stack;
    EXPECT_TRUE(stack.IsSaved());
    Record(stack, log, 5);
    EXPECT_FALSE(stack.IsSaved());
    stack.SetSaved(true);
    stack.Undo();
    stack.Undo();
    EXPECT_FALSE(stack.IsSaved());
    stack.Redo();
    EXPECT_FALSE(stack.IsSaved());
    stack.Redo();
    EXPECT_TRUE(stack.IsSaved());
    Change(stack, log);
    EXPECT_FALSE(stack.IsSaved());
    stack.Undo();
    EXPECT_TRUE(stack.IsSaved());
}

// The autosave keeps a copy of the document at a change count: every step
// that changes the document moves the count, and nothing else does.
TEST(UndoSingletonTest, TheChangeCountMovesWithEveryChangeOfTheDocument)
{
    Log log;
    UndoSingleton stack;
    const struct
    {
        const char* step;
        std::function<void()> run;
        unsigned long moves;
    } steps[] = {
        {"record", [&] { Change(stack, log); }, 1},
        {"record nothing", [&] { stack.AddUndo(nullptr); }, 0},
        {"save", [&] { stack.SetSaved(true); }, 0},
        {"undo", [&] { stack.Undo(); }, 1},
        {"undo with nothing left", [&] { stack.Undo(); }, 0},
        {"redo", [&] { stack.Redo(); }, 1},
        {"mark changed", [&] { stack.MarkChanged(); }, 1},
        {"revert to the save", [&] {
             Change(stack, log);
             stack.SetSaved(true);
             Change(stack, log);
             stack.RevertToSaved();
         },
         3},
        {"clear", [&] { stack.ClearAll(); }, 1},
    };
    for (const auto& step : steps)
    {
        const unsigned long before = stack.GetChangeCount();
        step.run();
        EXPECT_EQ(stack.GetChangeCount() - before, step.moves) << step.step;
    }
}

TEST(UndoSingletonTest, RevertToSavedUndoesOrRedoesExactly)
{
    Log log;
    UndoSingleton stack;
    Record(stack, log, 5);
    stack.SetSaved(true);
    stack.Undo();
    stack.Undo();
    stack.RevertToSaved();
    EXPECT_EQ(stack.GetUndoCount(), 5);
    EXPECT_EQ(stack.GetRedoCount(), 0);
    EXPECT_TRUE(stack.IsSaved());

    Record(stack, log, 3);
    stack.RevertToSaved();
    EXPECT_EQ(stack.GetUndoCount(), 5);
    EXPECT_EQ(stack.GetRedoCount(), 3);
    EXPECT_EQ(log.value, 5);
    EXPECT_TRUE(stack.IsSaved());
    stack.RevertToSaved(); // already saved: nothing
    EXPECT_EQ(stack.GetUndoCount(), 5);
}

// Undoing past the save and recording anew loses the saved state for good:
// coming back to the saved length must not claim the document is saved.
TEST(UndoSingletonTest, LostSavedStateIsNeverClaimedAgain)
{
    Log log;
    UndoSingleton stack;
    Record(stack, log, 5);
    stack.SetSaved(true);
    for (int i = 0; i < 3; ++i)
        stack.Undo();
    Change(stack, log);
    EXPECT_EQ(stack.GetUndoCount(), 3);
    EXPECT_FALSE(stack.HasRedo());
    stack.RevertToSaved();
    EXPECT_EQ(stack.GetUndoCount(), 3);
    EXPECT_FALSE(stack.IsSaved());
    Record(stack, log, 2);
    stack.Undo();
    stack.Redo();
    EXPECT_EQ(stack.GetUndoCount(), 5);
    EXPECT_FALSE(stack.IsSaved());
    stack.UndoAll();
    EXPECT_FALSE(stack.IsSaved());

    stack.SetSaved(true); // a new save makes the mark meaningful again
    stack.Redo();
    stack.Undo();
    EXPECT_TRUE(stack.IsSaved());
}

TEST(UndoSingletonTest, DroppingTheOldestPastAnEmptySaveLosesTheSavedState)
{
    Log log;
    UndoSingleton stack;
    Record(stack, log, 101);
    stack.UndoAll();
    EXPECT_FALSE(stack.IsSaved());
    stack.RevertToSaved();
    EXPECT_EQ(stack.GetRedoCount(), 100);
}

TEST(UndoSingletonTest, ClearAllEmptiesAndMarksSaved)
{
    Log log;
    UndoSingleton stack;
    Record(stack, log, 4);
    stack.Undo();
    stack.ClearAll();
    EXPECT_FALSE(stack.HasUndo());
    EXPECT_FALSE(stack.HasRedo());
    EXPECT_TRUE(stack.IsSaved());
    EXPECT_EQ(log.deleted, 4);
    Change(stack, log);
    stack.Undo();
    EXPECT_TRUE(stack.IsSaved());
}

TEST(UndoSingletonTest, RemoveLatestAndActionType)
{
    Log log;
    UndoSingleton stack;
    EXPECT_EQ(stack.GetLatestActionType(), wxString());
    Record(stack, log, 2);
    stack.Undo();
    stack.RemoveLatestRedo();
    stack.RemoveLatestUndo();
    EXPECT_FALSE(stack.HasUndo());
    EXPECT_FALSE(stack.HasRedo());
    EXPECT_EQ(log.deleted, 2);
    stack.AddUndo(std::make_unique<StepAction>(log));
    EXPECT_EQ(stack.GetLatestActionType(), "UndoAction");
}

// Dropping a record leaves the document as it is, so the saved mark must go
// on telling whether the document equals the file.
TEST(UndoSingletonTest, DroppedRecordsNeverMakeTheSavedMarkLie)
{
    Log log;
    UndoSingleton stack;
    Record(stack, log, 3);
    stack.SetSaved(true);
    const int saved = log.value;
    stack.RemoveLatestUndo(); // its change stays in the document
    EXPECT_TRUE(stack.IsSaved());
    Change(stack, log);
    stack.Undo();
    EXPECT_EQ(log.value, saved);
    EXPECT_TRUE(stack.IsSaved());
    stack.Redo();
    EXPECT_FALSE(stack.IsSaved());
    stack.UndoAll();
    EXPECT_FALSE(stack.IsSaved());

    // The step that led to a saved state ahead is dropped: that state is lost.
    UndoSingleton ahead;
    Record(ahead, log, 3);
    ahead.SetSaved(true);
    ahead.Undo();
    ahead.RemoveLatestRedo();
    Change(ahead, log);
    ahead.Undo();
    ahead.Redo();
    EXPECT_FALSE(ahead.IsSaved());
}

// An action that could not change the document (a tool held the mouse, its
// subset is gone) reports it; it stays where it was, so the saved mark goes on
// telling the truth and the same undo can be tried again.
class RefusingAction : public UndoAction
{
public:
    void HandleUndo() override
    {
        if (refuse)
            Refuse();
        else
            ++runs;
    }
    bool refuse = true;
    int runs = 0;
};

TEST(UndoSingletonTest, RefusedUndoStaysInItsListAndTheDocumentUnsaved)
{
    UndoSingleton stack;
    auto* action = new RefusingAction;
    stack.AddUndo(std::unique_ptr<UndoAction>(action));
    stack.Undo();
    EXPECT_FALSE(stack.IsSaved()) << "the change is still in the document";
    EXPECT_EQ(stack.GetUndoCount(), 1);
    EXPECT_FALSE(stack.HasRedo());
    action->refuse = false;
    stack.Undo();
    EXPECT_TRUE(stack.IsSaved());
    action->refuse = true;
    stack.Redo();
    EXPECT_TRUE(stack.IsSaved());
    EXPECT_EQ(stack.GetRedoCount(), 1);
    EXPECT_EQ(action->runs, 1);
}

TEST(UndoSingletonTest, CompositeAlternatesDirection)
{
    Log log;
    auto composite = std::make_unique<UAMultipleUndos>(std::make_unique<StepAction>(log, "A"));
    composite->AddUndo(std::make_unique<StepAction>(log, "B"));
    composite->AddUndo(std::unique_ptr<UndoAction>());
    composite->AddUndo(std::make_unique<StepAction>(log, "C"));
    composite->HandleUndo();
    composite->HandleUndo();
    composite->HandleUndo();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"C", "B", "A", "A", "B", "C", "C", "B", "A"}));
    composite.reset();
    EXPECT_EQ(log.deleted, 3);
}

// A composite applies whole or not at all: when a child refuses, the children
// already run in that call are taken back and the composite reports the
// refusal, so it stays where it was and its next call goes the same way.
TEST(UndoSingletonTest, CompositeRefusedByAChildChangesNothing)
{
    Log log;
    UndoSingleton stack;
    auto owned = std::make_unique<RefusingAction>();
    RefusingAction* refusing = owned.get();
    auto composite = std::make_unique<UAMultipleUndos>(std::move(owned));
    composite->AddUndo(std::make_unique<StepAction>(log, "A"));
    stack.AddUndo(std::move(composite));
    ++log.value;

    stack.Undo();
    EXPECT_EQ(log.value, 1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(stack.GetUndoCount(), 1);
    EXPECT_FALSE(stack.IsSaved());

    refusing->refuse = false;
    stack.Undo();
    EXPECT_EQ(log.value, 0);
    EXPECT_EQ(refusing->runs, 1);
    EXPECT_EQ(stack.GetRedoCount(), 1);
    EXPECT_TRUE(stack.IsSaved());
}

TEST(UndoSingletonTest, GlobalStackIsCreatedOnceAndCanBeDeleted)
{
    UndoSingleton* first = GetUndoSingleton();
    EXPECT_EQ(GetUndoSingleton(), first);
    Log log;
    Change(*first, log);
    UndoSingleton::DeleteInstance();
    EXPECT_EQ(log.deleted, 1);
    EXPECT_FALSE(GetUndoSingleton()->HasUndo());
}

// A change no action records stays unsaved through any walk of the lists:
// coming back to the saved length would otherwise drop it without a word.
TEST(UndoSingletonTest, AChangeWithoutARecordIsNeverWalkedBackToSaved)
{
    Log log;
    UndoSingleton stack;
    Record(stack, log, 2);
    stack.SetSaved(true);
    stack.MarkChanged();
    EXPECT_FALSE(stack.IsSaved());
    Change(stack, log);
    stack.Undo();
    EXPECT_FALSE(stack.IsSaved());
    stack.Undo();
    stack.Redo();
    EXPECT_FALSE(stack.IsSaved());
    stack.RevertToSaved();
    EXPECT_EQ(stack.GetUndoCount(), 2);
    EXPECT_FALSE(stack.IsSaved());
    stack.SetSaved(true);
    EXPECT_TRUE(stack.IsSaved());
}
