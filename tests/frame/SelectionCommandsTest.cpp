// The keyboard's commands on the selection without a window: which keys the
// window-wide hook takes, the arrow nudge and deleting performers.
#include "CommandDrill.h"

#include "frame/commands/SelectionCommands.h"
#include "performers/PerformerGroup.h"
#include "support/PromptsDouble.h"
#include "support/VectorExpect.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/defs.h>

namespace
{
// Stands at count 0 of set 2 after the base has built the drill, because the arrow nudge refuses a
// count inside a set. The prompts double answers No, so a deletion stops unless a test installs
// another answer.
class SelectionCommandsTest : public CommandDrill
{
protected:
    void SetUp() override
    {
        CommandDrill::SetUp();
        prompts = PromptsDouble::Install(wxNO);
        Sets().SetCurrentSetAndCount(2, 0);
    }

    // Reads the spot the nudge changes here: the start of set 2's first subset.
    static VECTOR3 Dot(int number) { return FindPerformer(number)->GetPositionAtSubset(2, 0); }

    std::shared_ptr<PromptsDouble::Record> prompts;
};
} // namespace

TEST_F(SelectionCommandsTest, TheHookTakesSpaceAndArrowsOnlyWithoutModifiersOutsideText)
{
    using A = commands::KeyHookAction;
    const struct
    {
        int key;
        // One flag covers every modifier: the rows use it for Ctrl and for Shift alike.
        bool modifier;
        bool text;
        A action;
    } keys[] = {
        {WXK_SPACE, false, false, A::PlayOrStop},
        {WXK_RIGHT, false, false, A::Nudge},
        {WXK_UP, false, false, A::Nudge},
        {WXK_SPACE, false, true, A::PassOn},  // typed into the text
        {WXK_SPACE, true, false, A::PassOn},  // Ctrl+Space is the accelerator
        {WXK_RIGHT, true, false, A::PassOn},  // Shift+Right
        {WXK_LEFT, false, true, A::PassOn},
        {WXK_DELETE, false, false, A::PassOn},
        {'a', false, false, A::PassOn},
    };
    // The rows have no names, so a failure prints the inputs instead.
    for (const auto& k : keys)
        EXPECT_EQ(commands::KeyHookActionFor(k.key, k.modifier, k.text), k.action)
            << k.key << " modifier " << k.modifier << " text " << k.text;
}

TEST_F(SelectionCommandsTest, AnArrowMovesTheSelectionATenthOfAMinorStepOneUndoStepAPress)
{
    // The step comes from the grid itself, index 0 for x and 1 for y, so the expected positions
    // follow whatever grid is set.
    const float across = GetGui()->GetGridMinorDistance(0) / 10.0f;
    const float depth = GetGui()->GetGridMinorDistance(1) / 10.0f;
    // With a step of zero the position checks below would pass though nothing moved.
    ASSERT_GT(across, 0.0f);
    Select({1});
    const VECTOR3 start = Dot(1);
    commands::CommandContext context = Context();
    EXPECT_TRUE(commands::MoveSelected(context, WXK_RIGHT));
    EXPECT_TRUE(commands::MoveSelected(context, WXK_RIGHT));
    EXPECT_TRUE(commands::MoveSelected(context, WXK_UP));
    // Two presses right and one up add 2 * across to x and depth to y; the sums are floats, hence
    // the tolerance.
    testsupport::ExpectNear(VECTOR3(start.x + 2 * across, start.y + depth, 0.0f), Dot(1));
    EXPECT_EQ(Dot(2), VECTOR3(4.0f, 4.0f, 0.0f)) << "not selected";
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 3);
    EXPECT_EQ(FrameRedraws(), 3);
    // Takes back only the last press, the one up: y returns to its start while x keeps both steps.
    GetUndoSingleton()->Undo();
    testsupport::ExpectNear(VECTOR3(start.x + 2 * across, start.y, 0.0f), Dot(1));
    commands::MoveSelected(context, WXK_LEFT);
    commands::MoveSelected(context, WXK_DOWN);
    // Left takes x from two steps to one, and down takes y one step below its start.
    testsupport::ExpectNear(VECTOR3(start.x + across, start.y - depth, 0.0f), Dot(1));
}

TEST_F(SelectionCommandsTest, NothingMovesAwayFromASubsetStartOrOnThePrintedPage)
{
    Select({1});
    const VECTOR3 start = Dot(1);
    commands::CommandContext context = Context();

    // Count 3 is past the start of the set, so the move is refused with a beep.
    Sets().SetCurrentSetAndCount(2, 3);
    EXPECT_FALSE(commands::MoveSelected(context, WXK_RIGHT));
    EXPECT_EQ(prompts->beeps, 1);

    // Back at count 0, where a nudge is allowed, so the view mode alone causes the next refusal.
    Sets().SetCurrentSetAndCount(2, 0);
    ToolSingleton::GetInstance()->SetViewMode(700);
    EXPECT_FALSE(commands::MoveSelected(context, WXK_UP));
    EXPECT_EQ(prompts->beeps, 1) << "no beep on the printed page";

    EXPECT_EQ(Dot(1), start);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);
}

TEST_F(SelectionCommandsTest, DeletingPerformersAsksFirstAndRecordsNothing)
{
    commands::CommandContext context = Context();
    EXPECT_FALSE(commands::DeleteSelectedPerformers(context));
    EXPECT_TRUE(prompts->asked.empty()) << "no question without a selection";

    // The double answers No: one question is asked and all three performers stay.
    Select({1, 3});
    EXPECT_FALSE(commands::DeleteSelectedPerformers(context));
    EXPECT_EQ(prompts->asked.size(), 1u);
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetNumberOfPerformers(), 3);

    // The selection outlasts the refusal, so with Yes the same call removes 1 and 3 and leaves
    // "2".
    prompts = PromptsDouble::Install(wxYES);
    EXPECT_TRUE(commands::DeleteSelectedPerformers(context));
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetNumberOfPerformers(), 1);
    EXPECT_EQ(PerformerListSingleton::GetPerformers().front()->GetName(), "2");
    // Even a deletion that went through adds no undo step.
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);
}
