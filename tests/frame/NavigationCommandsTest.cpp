// Moving through the drill and running it, without a window: the subset
// walk, start and end, playback of the whole drill, its speed, and a set put
// before the first.
#include "CommandDrill.h"

#include "frame/commands/NavigationCommands.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{
// Drives the navigation and playback commands directly through a command context and checks their
// effect on the set list, the timeline, the performer list and the undo stack. Each test puts the
// shared state where it needs it, calls a command, then reads the result back from the singletons
// or the fixture's redraw counters. Since that state carries over from one call to the next, the
// order of calls within a test matters.
class NavigationCommandsTest : public CommandDrill
{
protected:
    // Current position as {set, subset}; GetCurrentSet returns the set and writes the subset
    // through its pointer argument.
    static std::pair<int, int> Where()
    {
        int subset = 0;
        const int set = Sets().GetCurrentSet(&subset);
        return {set, subset};
    }
};

// A tool that claims the mouse exclusively, which is the condition PrependSet has to refuse.
struct MouseHolder : Tool
{
    bool IsMouseExclusive() const override { return true; }
};
} // namespace

TEST_F(NavigationCommandsTest, NextAndPreviousSetWalkOneSubsetAtATime)
{
    commands::CommandContext context = Context();
    // The position expected after each step: set 1 has a second subset, so the first step stays in
    // set 1, and the repeated {4, 0} is a step taken at the end of the drill.
    const std::vector<std::pair<int, int>> walk = {{1, 1}, {2, 0}, {3, 0}, {4, 0}, {4, 0}};
    for (const auto& expected : walk)
    {
        commands::NextSet(context);
        EXPECT_EQ(Where(), expected);
        EXPECT_EQ(Sets().GetCurrentCountInSubset(), 0);
    }
    // The last subset stays put, and the views still follow.
    EXPECT_EQ(FrameRedraws(), 5);
    // Starting at count 3 shows that the step back goes straight to {1, 1} and does not stop at
    // count 0 of set 2.
    Sets().SetCurrentSetAndCount(2, 3);
    commands::PreviousSet(context);
    EXPECT_EQ(Where(), std::make_pair(1, 1)) << "back into the previous set's last subset";
}

TEST_F(NavigationCommandsTest, StartAndEndAreCountZeroOfTheFirstAndLastSet)
{
    commands::CommandContext context = Context();
    Sets().SetCurrentSetAndCount(2, 5);
    commands::GoToEnd(context);
    EXPECT_EQ(Sets().GetCurrentSet(), kSets);
    EXPECT_EQ(Sets().GetCurrentCount(), 0);
    commands::GoToStart(context);
    EXPECT_EQ(Sets().GetCurrentSet(), 1);
    EXPECT_EQ(Sets().GetCurrentCount(), 0);
}

TEST_F(NavigationCommandsTest, PlayAllPlaysTheWholeDrillWithTheRangeLocked)
{
    // A range narrower than the drill, sets 2 to 3, so the checks below pass only if PlayAll
    // widens it.
    DrillTimeRange shown;
    shown.SetStart(DrillTime(2, 0, 0));
    shown.SetEnd(DrillTime(3, 0, 0));
    timeline.SetPlaybackRange(shown);
    commands::CommandContext context = Context();
    commands::PlayAll(context);
    const DrillTimeRange& range = timeline.GetPlaybackRange();
    EXPECT_EQ(range.GetStart().GetSet(), 1);
    EXPECT_EQ(range.GetStart().GetCount(), 0);
    EXPECT_EQ(range.GetEnd().GetSet(), kSets);
    EXPECT_EQ(range.GetEnd().GetCount(), 0);
    EXPECT_TRUE(timeline.GetPlaybackRangeLock(0));
    EXPECT_TRUE(timeline.GetPlaybackRangeLock(1));
    EXPECT_TRUE(PerformerListSingleton::GetInstance()->IsPlaying());
    EXPECT_EQ(FieldRedraws(), 1);

    // The play/stop key stops it again, without redrawing.
    commands::StartOrStopPlayback(context);
    EXPECT_FALSE(PerformerListSingleton::GetInstance()->IsPlaying());
    EXPECT_EQ(FieldRedraws(), 1);
}

TEST_F(NavigationCommandsTest, TheSpeedItemsSetTheSpeedMode)
{
    // The rows run in order on one speed mode: the second goes from 2 to 1 with no uncheck
    // between, and unchecking the active item returns to 0.
    const struct
    {
        int item;
        bool checked;
        int mode;
    } clicks[] = {{1220, true, 2}, {1219, true, 1}, {1219, false, 0}, {1220, true, 2}, {1220, false, 0}};
    commands::CommandContext context = Context();
    for (const auto& click : clicks)
    {
        commands::SetPlaybackSpeed(context, click.item, click.checked);
        EXPECT_EQ(PerformerListSingleton::GetInstance()->GetSpeedMode(), click.mode)
            << click.item << (click.checked ? " checked" : " unchecked");
    }
    commands::SetLooping(context, true);
    EXPECT_TRUE(timeline.IsLooping());
}

TEST_F(NavigationCommandsTest, PrependingASetIsUndoneAndBlockedWhileAToolHoldsTheMouse)
{
    commands::CommandContext context = Context();
    const std::string before = Structure();
    ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<MouseHolder>(), 7);
    EXPECT_FALSE(commands::PrependSet(context));
    EXPECT_EQ(Structure(), before);
    // A refused command must leave no undo entry behind.
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);

    // The exclusive tool has to go first, or this second call would be refused like the one above.
    ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
    EXPECT_TRUE(commands::PrependSet(context));
    EXPECT_EQ(Sets().GetNumberOfSets(), kSets + 1);
    EXPECT_EQ(Sets().GetCountsForSet(1), 4 + 4) << "the new first set has the old first set's counts";
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Structure(), before);
}
