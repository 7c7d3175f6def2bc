// The Undo and Redo commands: an editor tool's private stack takes them (and
// decides whether they are enabled) even when it is empty; any other tool
// leaves them to the global stack.
#include <gtest/gtest.h>

#include <memory>

#include "UndoTestSupport.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanelEditor.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoAction.h"
#include "undo/UndoCommands.h"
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

class EditorPanel : public ToolPanelEditor
{
public:
    void UpdateToolDisplay() override { ++updates; }
    int updates = 0;
};

class EditorTool : public Tool
{
public:
    explicit EditorTool(EditorPanel& panel) : _panel(panel) {}
    ToolPanelEditor* GetEditorPanel() const override { return &_panel; }

private:
    EditorPanel& _panel;
};

class UndoCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        undotest::BuildDrill();
        GetUndoSingleton()->AddUndo(new CountingAction(globalCalls));
    }

    int globalCalls = 0;
};
} // namespace

TEST_F(UndoCommandsTest, EditorToolTakesTheCommandsFromTheGlobalStack)
{
    EditorPanel panel;
    ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<EditorTool>(panel), 811);
    EXPECT_FALSE(UndoCommands::CanUndo());
    UndoCommands::Undo();
    EXPECT_EQ(globalCalls, 0);
    EXPECT_TRUE(GetUndoSingleton()->HasUndo());

    int editorCalls = 0;
    panel.GetUndoStack().AddUndo(new CountingAction(editorCalls));
    EXPECT_TRUE(UndoCommands::CanUndo());
    EXPECT_FALSE(UndoCommands::CanRedo());
    // A step of the editor's own leaves the drill where it is.
    DrillSetListSingleton& sets = DrillSetListSingleton::GetInstance();
    sets.SetCurrentSetAndCount(2, 5);
    UndoCommands::Undo();
    EXPECT_EQ(editorCalls, 1);
    EXPECT_EQ(sets.GetCurrentCount(), 5);
    EXPECT_TRUE(UndoCommands::CanRedo());
    UndoCommands::Redo();
    EXPECT_EQ(editorCalls, 2);
    EXPECT_EQ(sets.GetCurrentCount(), 5);
    EXPECT_EQ(globalCalls, 0);
    EXPECT_GE(panel.updates, 2);
    ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
}

TEST_F(UndoCommandsTest, OtherToolsLeaveTheCommandsToTheGlobalStack)
{
    ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<Tool>(), 820);
    EXPECT_TRUE(UndoCommands::CanUndo());
    EXPECT_FALSE(UndoCommands::CanRedo());
    // A step of the drill shows the drill at the start of the subset.
    DrillSetListSingleton& sets = DrillSetListSingleton::GetInstance();
    sets.SetCurrentSetAndCount(2, 5);
    UndoCommands::Undo();
    EXPECT_EQ(globalCalls, 1);
    EXPECT_EQ(sets.GetCurrentCount(), 0);
    EXPECT_TRUE(UndoCommands::CanRedo());
    UndoCommands::Redo();
    EXPECT_EQ(globalCalls, 2);
    ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
    UndoCommands::Undo();
    EXPECT_EQ(globalCalls, 3);
}
