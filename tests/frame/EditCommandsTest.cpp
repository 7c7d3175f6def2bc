// Flip and hide on the selection without a window: what they change, and
// undo and redo of it.
#include "CommandDrill.h"

#include "frame/commands/EditCommands.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"

namespace
{
// Runs the flip and hide commands on performers 1 and 3 of a small drill, leaving 2 unselected as
// the control. SetUp makes set 2 current before selecting, and X reads positions at that same set.
// The tests compare Structure() texts or single performers before the command, after it, after
// undo and after redo.
class EditCommandsTest : public CommandDrill
{
protected:
    void SetUp() override
    {
        CommandDrill::SetUp();
        Sets().SetCurrentSetAndCount(2, 0);
        Select({1, 3});
        PerformerListSingleton::GetInstance()->UpdateSelectionWidgets(true, true);
    }

    static float X(int number) { return FindPerformer(number)->GetPositionAtSubset(2, 0).x; }
};
} // namespace

TEST_F(EditCommandsTest, FlipMirrorsTheSelectionAcrossItsCentreAndIsUndone)
{
    commands::CommandContext context = Context();
    const std::string before = Structure();
    // The selection's centre is at x = 4, so x becomes 8 - x: performer 1 goes from 2 to 6 and
    // performer 3 from 6 to 2.
    commands::Flip(context, 16023);
    EXPECT_FLOAT_EQ(X(1), 6.0f);
    EXPECT_FLOAT_EQ(X(3), 2.0f);
    EXPECT_FLOAT_EQ(X(2), 4.0f) << "not selected";
    const std::string after = Structure();
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Structure(), before);
    GetUndoSingleton()->Redo();
    EXPECT_EQ(Structure(), after);

    // Vertically the x positions stay.
    commands::Flip(context, 16024);
    // Still 6 from the redone first flip, not back at 2.
    EXPECT_FLOAT_EQ(X(1), 6.0f);
}

TEST_F(EditCommandsTest, FlipInThePathsModeOnlyRedraws)
{
    ToolSingleton::GetInstance()->SetToolMode(ToolSingleton::kPaths);
    const std::string before = Structure();
    commands::CommandContext context = Context();
    commands::Flip(context, 16023);
    EXPECT_EQ(Structure(), before);
    // No undo step may be left behind when nothing changed.
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);
    EXPECT_EQ(FrameRedraws(), 1);
}

TEST_F(EditCommandsTest, HidingTheSelectionIsUndoneAndRedone)
{
    commands::CommandContext context = Context();
    commands::HideSelected(context);
    EXPECT_FALSE(FindPerformer(1)->IsShown());
    EXPECT_TRUE(FindPerformer(2)->IsShown());
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(FindPerformer(1)->IsShown());
    EXPECT_TRUE(FindPerformer(3)->IsShown());
    GetUndoSingleton()->Redo();
    EXPECT_FALSE(FindPerformer(3)->IsShown());
}
