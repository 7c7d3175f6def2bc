// The switch performers tool: the rotation's range, the From and Until
// positions, a span given either way round, and undo and redo.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "PathToolsDrill.h"
#include "core/DrillTimeRange.h"
#include "sets/DrillSetListSingleton.h"
#include "support/VectorExpect.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/paths/ToolSwPPanel.h"
#include "tools/paths/ToolSwitchPerformer.h"
#include "undo/UndoSingleton.h"

using namespace pathtest;

namespace
{
// Sets 1 to 3 of 8 counts, set 4 last; performer i at (i, set).
class SwitchPerformersTest : public ::testing::Test
{
protected:
    // The x of a dot is the number of the performer it was made for, so after a switch x tells
    // whose dot someone has taken, and y still tells the set.
    SwitchPerformersTest()
        : _drill({8, 8, 8}, 5, [](int i, int set) { return VECTOR3(static_cast<float>(i), static_cast<float>(set), 0.0f); })
    {
    }

    static void GoTo(int set) { GetDrillSetList().SetCurrentSetSubsetAndCount(set, 0, 0); }
    static float X(int performer, int set) { return Find(performer)->GetPositionAtSubset(set, 0).x; }
    // Every dot and path length of the drill. (A switch also writes the
    // performers' default count events out, which undo leaves: the drill
    // is compared by where everyone walks.)
    static std::vector<float> Walks()
    {
        // Three values for each of 5 performers at 4 sets, 60 in a fixed order, so two drills can
        // be compared with a plain ==.
        std::vector<float> walks;
        for (int i = 1; i <= 5; ++i)
            for (int set = 1; set <= 4; ++set)
            {
                const VECTOR3 dot = Find(i)->GetPositionAtSubset(set, 0);
                walks.insert(walks.end(), {dot.x, dot.y, Find(i)->GetLengthOfPathForSet(set, 0)});
            }
        return walks;
    }

    Drill _drill;
};
} // namespace

TEST_F(SwitchPerformersTest, TheRotationStaysWithinTheSelection)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "switch");
    GoTo(2);
    ToolSwitchPerformer tool;
    Select({1});
    auto* panel = static_cast<ToolSwPPanel*>(tool.CreateToolPanel(frame));
    // One performer has nobody to switch with, so neither the spin nor the button can be used.
    EXPECT_FALSE(panel->GetRotationSpin()->IsEnabled());
    EXPECT_FALSE(panel->GetPerformButton()->IsEnabled());
    EXPECT_EQ(panel->GetFromText()->GetLabel(), "Set 2");
    EXPECT_EQ(panel->GetUntilText()->GetLabel(), "Set 2");

    Select({1, 2, 3, 4, 5});
    panel->UpdateToolDisplay();
    EXPECT_TRUE(panel->GetPerformButton()->IsEnabled());
    // Four is the highest rotation for five performers; a fifth step would bring everyone back to
    // their own dot.
    panel->GetRotationSpin()->SetValue(4);
    EXPECT_EQ(panel->GetRotationSpin()->GetValue(), 4);
    // The selection shrinks under a rotation chosen for five.
    Select({1, 2, 3});
    panel->UpdateToolDisplay();
    // Three performers allow at most 2, so the update pulls the 4 down.
    EXPECT_EQ(panel->GetRotationSpin()->GetValue(), 2);
    // A direct call goes past the spin's limit, so the tool has to check the range itself. A
    // refused switch must leave no undo step either.
    EXPECT_FALSE(tool.PerformSwitch(4));
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);
    panel->Destroy();
    // Destroying the panel has to release the timeline's tool range, and it is checked before the
    // frame goes.
    EXPECT_FALSE(_drill.Timeline().GetToolRange().IsStartLocked());
    frame->Destroy();
}

TEST_F(SwitchPerformersTest, UntilMovesWhileFromFollowsTheCurrentPosition)
{
    GoTo(2);
    ToolSwitchPerformer tool;
    tool.OpenSpan();
    tool.UntilFirstSet();
    EXPECT_EQ(tool.Refresh().until, "Set 1");
    tool.UntilLastSet();
    // Already on the last set, a step forward stays there.
    tool.UntilNextSubset();
    EXPECT_EQ(tool.Refresh().until, "Set 4");
    GoTo(3);
    const SwitchDisplay display = tool.Refresh();
    EXPECT_EQ(display.from, "Set 3");
    EXPECT_EQ(display.until, "Set 4");
    // Refresh also writes the new start into the timeline's range, not just into the display text.
    EXPECT_EQ(_drill.Timeline().GetToolRange().GetStart().set, 3);
}

TEST_F(SwitchPerformersTest, OnOnePositionOnlyTheDotsThereChangeHands)
{
    GoTo(2);
    Select({1, 2});
    ToolSwitchPerformer tool;
    tool.OpenSpan();
    tool.Refresh();
    ASSERT_TRUE(tool.PerformSwitch(1));
    // With two performers a rotation of 1 is a plain exchange; sets 1 and 3 on either side keep
    // their dots.
    EXPECT_FLOAT_EQ(X(1, 2), 2.0f);
    EXPECT_FLOAT_EQ(X(2, 2), 1.0f);
    EXPECT_FLOAT_EQ(X(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(X(1, 3), 1.0f);
}

TEST_F(SwitchPerformersTest, ASpanEitherWayRoundIsTheSameAndUndoesAndRedoes)
{
    Select({1, 2, 3});
    const std::vector<float> before = Walks();
    std::vector<float> switched[2];
    for (int way = 0; way < 2; ++way)
    {
        GoTo(way == 0 ? 1 : 3);
        ToolSwitchPerformer tool;
        tool.OpenSpan();
        way == 0 ? tool.UntilLastSet() : tool.UntilFirstSet();
        // From set 1, Until goes to set 4 and back to 3. From set 3, it goes to set 1, where a
        // step back changes nothing. Both passes therefore cover sets 1 to 3.
        tool.UntilPreviousSubset();
        tool.Refresh();
        ASSERT_TRUE(tool.PerformSwitch(1));
        switched[way] = Walks();
        // Each performer takes the dot of the next one selected: 1 gets 2's, and 3 wraps round to
        // 1's.
        EXPECT_FLOAT_EQ(X(1, 3), 2.0f);
        EXPECT_FLOAT_EQ(X(3, 1), 1.0f);
        GetUndoSingleton()->Undo();
        EXPECT_EQ(Walks(), before);
        GetUndoSingleton()->Redo();
        EXPECT_EQ(Walks(), switched[way]);
        // The second pass must start from the unswitched drill, or its result could not be
        // compared with the first.
        GetUndoSingleton()->Undo();
    }
    EXPECT_EQ(switched[0], switched[1]);
}
