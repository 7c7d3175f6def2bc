// The commands that open tools and switch the tool mode, run without a
// window: a recording refresh stands for the frame's.
#include "frame/commands/CommandContext.h"
#include "frame/commands/EditCommands.h"
#include "frame/commands/ToolCommands.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/RecordingRefresh.h"
#include "support/ScopedSeam.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"

#include <gtest/gtest.h>

namespace
{
// Runs the open, mode, copy and select-all commands against the shared drill set, performer and
// tool singletons, then checks the tool id, mode, selection and copied state they leave there.
// SetUp adds two sets and makes set 1 current before each test body; a test that needs a selection
// adds its own performer. The recording refresh is a fixture member, so it is in place before
// SetUp runs, and its counts are totals for one test, not per command.
class ToolCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DrillSetListSingleton& sets = GetDrillSetList();
        sets.AddNewSet(8, -1, true, true);
        sets.AddNewSet(8, -1, true, true);
        sets.SetCurrentSetAndCount(1, 0);
    }

    commands::CommandContext Context()
    {
        return commands::CommandContext::Current();
    }

    // Selects through the whole list, so the selection is exactly one performer only if the list
    // was empty beforehand.
    void SelectOnePerformer()
    {
        PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
        performers->AddNewPerformer(0.0f, 0.0f, "James");
        performers->SelectAllVisible();
    }

    int FieldRedraws() const { return refresh->Count("FieldChanged"); }
    int FrameRedraws() const { return refresh->Count("DrawingChanged"); }

    testsupport::ScopedSeam<ViewRefresh, testsupport::RecordingRefresh> refresh;
};

} // namespace

TEST_F(ToolCommandsTest, OpeningAToolRedrawsAndTheRevertCommandOpensItsTool)
{
    commands::CommandContext context = Context();
    EXPECT_TRUE(commands::OpenTool(context, 1009));
    // The command id and the tool id differ: 1009 goes in and tool 822 becomes current.
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), 822);
    EXPECT_EQ(FrameRedraws(), 1);
}

TEST_F(ToolCommandsTest, SelectionToolsNeedASelectionAndThePathToolsASetAfterTheFirst)
{
    commands::CommandContext context = Context();
    // Tried before anyone is selected, so this refusal comes from the empty selection; the same id
    // opens below once a performer is selected.
    EXPECT_FALSE(commands::OpenSelectionTool(context, 824));
    SelectOnePerformer();
    // At the drill's first subset only switching performers opens.
    EXPECT_FALSE(commands::OpenSelectionTool(context, 830));
    EXPECT_FALSE(commands::OpenSelectionTool(context, 831));
    // The three refusals above must not redraw the field.
    EXPECT_EQ(FieldRedraws(), 0);
    EXPECT_TRUE(commands::OpenSelectionTool(context, 824));
    // Only the current set changes here, so 830, refused at set 1, now opens because of the set
    // alone.
    GetDrillSetList().SetCurrentSetAndCount(2, 0);
    EXPECT_TRUE(commands::OpenSelectionTool(context, 830));
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), 830);
    // One redraw for each successful opening: 824 at set 1 and 830 at set 2.
    EXPECT_EQ(FieldRedraws(), 2);
}

TEST_F(ToolCommandsTest, TheToolModeOpensAndClosesThePathsTool)
{
    commands::CommandContext context = Context();
    ToolSingleton* tools = ToolSingleton::GetInstance();
    commands::SetToolMode(context, ToolSingleton::kPaths);
    EXPECT_EQ(tools->GetToolId(), ToolSingleton::kPathsTool);
    EXPECT_EQ(tools->GetToolMode(), ToolSingleton::kPaths);
    commands::SetToolMode(context, ToolSingleton::kFormSelection);
    EXPECT_EQ(tools->GetToolId(), ToolSingleton::kWelcomeTool);
    EXPECT_EQ(tools->GetToolMode(), ToolSingleton::kFormSelection);
    // The total over both mode changes, opening and closing.
    EXPECT_EQ(FieldRedraws(), 2);
}

TEST_F(ToolCommandsTest, EditCommandsActOnTheModesObjectsOnly)
{
    commands::CommandContext context = Context();
    SelectOnePerformer();
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    ToolSingleton* tools = ToolSingleton::GetInstance();

    tools->SetToolMode(ToolSingleton::kPaths);
    // A performer is selected, so only the mode can stop this copy. It has to come before the
    // successful copy, which would leave positions behind and hide a failure here.
    commands::Copy(context);
    EXPECT_FALSE(performers->HasCopiedPositions());
    tools->SetToolMode(ToolSingleton::kPerformerSelection);
    commands::Copy(context);
    EXPECT_TRUE(performers->HasCopiedPositions());

    // The performer is still selected from the start; without clearing, the count would already be
    // 1 before either SelectAll.
    performers->GetSelectionGroup(true)->Clear();
    tools->SetToolMode(ToolSingleton::kFormSelection);
    commands::SelectAll(context);
    EXPECT_EQ(performers->GetSelectionCount(), 0);
    tools->SetToolMode(ToolSingleton::kPerformerSelection);
    commands::SelectAll(context);
    EXPECT_EQ(performers->GetSelectionCount(), 1);
}
