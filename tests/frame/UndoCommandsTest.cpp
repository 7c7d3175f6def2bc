// The Undo and Redo commands: an editor tool's private stack takes them (and
// decides whether they are enabled) even when it is empty; any other tool
// leaves them to the global stack.
#include "CommandDrill.h"

#include <memory>

#include "frame/commands/EditCommands.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanelEditor.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoAction.h"
#include "undo/UndoSingleton.h"

namespace
{
class CountingAction : public UndoAction
{
public:
    explicit CountingAction(int& calls) : _calls(calls) {}
    void HandleUndo() override { ++_calls; }

private:
    int& _calls;
};

class CountingEditorPanel : public ToolPanelEditor
{
public:
    void UpdateToolDisplay() override { ++updates; }
    int updates = 0;
};

class CountingEditorTool : public Tool
{
public:
    explicit CountingEditorTool(CountingEditorPanel& panel) : _panel(panel) {}
    ToolPanelEditor* GetEditorPanel() const override { return &_panel; }

private:
    CountingEditorPanel& _panel;
};

class UndoCommandsTest : public CommandDrill
{
protected:
    void SetUp() override
    {
        CommandDrill::SetUp();
        GetUndoSingleton()->AddUndo(std::make_unique<CountingAction>(globalCalls));
    }

    bool CanUndo() const { return commands::CanUndo(*ToolSingleton::GetInstance()); }
    bool CanRedo() const { return commands::CanRedo(*ToolSingleton::GetInstance()); }
    void Undo()
    {
        commands::CommandContext context = Context();
        commands::Undo(context);
    }
    void Redo()
    {
        commands::CommandContext context = Context();
        commands::Redo(context);
    }

    int globalCalls = 0;
};
} // namespace

TEST_F(UndoCommandsTest, EditorToolTakesTheCommandsFromTheGlobalStack)
{
    CountingEditorPanel panel;
    ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<CountingEditorTool>(panel), 811);
    EXPECT_FALSE(CanUndo());
    Undo();
    EXPECT_EQ(globalCalls, 0);
    EXPECT_TRUE(GetUndoSingleton()->HasUndo());

    int editorCalls = 0;
    panel.GetUndoStack().AddUndo(std::make_unique<CountingAction>(editorCalls));
    EXPECT_TRUE(CanUndo());
    EXPECT_FALSE(CanRedo());
    // A step of the editor's own shows the drill at the start of the subset,
    // as a step of the drill's stack does, and tells the windows.
    DrillSetListSingleton& sets = Sets();
    for (const bool redo : {false, true})
    {
        sets.SetCurrentSetAndCount(2, 5);
        const int structure = refresh->Count("StructureChanged");
        redo ? Redo() : Undo();
        EXPECT_EQ(editorCalls, redo ? 2 : 1);
        EXPECT_EQ(sets.GetCurrentSet(), 2);
        EXPECT_EQ(sets.GetCurrentCount(), 0);
        EXPECT_EQ(refresh->Count("StructureChanged"), structure + 1);
        EXPECT_EQ(CanRedo(), !redo);
    }
    EXPECT_EQ(globalCalls, 0);
    EXPECT_GE(panel.updates, 2);
    ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
}

TEST_F(UndoCommandsTest, OtherToolsLeaveTheCommandsToTheGlobalStack)
{
    ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<Tool>(), 820);
    EXPECT_TRUE(CanUndo());
    EXPECT_FALSE(CanRedo());
    // A step of the drill shows the drill at the start of the subset.
    DrillSetListSingleton& sets = Sets();
    sets.SetCurrentSetAndCount(2, 5);
    Undo();
    EXPECT_EQ(globalCalls, 1);
    EXPECT_EQ(sets.GetCurrentCount(), 0);
    EXPECT_TRUE(CanRedo());
    Redo();
    EXPECT_EQ(globalCalls, 2);
    ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
    Undo();
    EXPECT_EQ(globalCalls, 3);
}
