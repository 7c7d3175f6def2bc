// The revert tool: the first target, when it may act, the target buttons,
// Skip Over against Step Through, and the undo record.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "PathToolsDrill.h"
#include "core/DrillTimeRange.h"
#include "sets/DrillSetListSingleton.h"
#include "support/PumpEvents.h"
#include "support/RecordingRefresh.h"
#include "support/ScopedSeam.h"
#include "undo/DrillUndo.h"
#include "support/VectorExpect.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myStaticText.h"
#include "tools/paths/ToolRPanel.h"
#include "tools/paths/ToolRevert.h"
#include "undo/UndoSingleton.h"

using namespace pathtest;

namespace
{
// Sets 1 to 4 of 8 counts, set 2 split at count 4, set 5 last; performer i
// stands at (i, set) at each set start.
class RevertToolTest : public ::testing::Test
{
protected:
    // Since y equals the set number, a dot's y tells which set it was reverted to. Performer 3 is
    // left unselected as the one who must not move.
    RevertToolTest()
        : _drill({8, 8, 8, 8}, 3,
                 [](int i, int set) { return VECTOR3(static_cast<float>(i), static_cast<float>(set), 0.0f); })
    {
        GetDrillSetList().InsertSubsetAtCount(2, 4);
        Select({1, 2});
    }

    // The current subset matters because a span opened afterwards ends there, so tests move first
    // and open the span second.
    static void GoTo(int set, int subset) { GetDrillSetList().SetCurrentSetSubsetAndCount(set, subset, 0); }
    DrillTimeRange& Range() { return _drill.Timeline().GetToolRange(); }

    Drill _drill;
};
} // namespace

// The subset before set 3 is the second half of set 2, which starts at count 4, hence the start
// (2, 4, 1) and the label Set 2 Subset A. Creating the panel opens the span by itself, without a
// call to OpenSpan.
TEST_F(RevertToolTest, OpeningTargetsTheSubsetBefore)
{
    GoTo(3, 0);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "revert");
    {
        // The inner block ends the tool's life before the last check: the range's end is locked
        // while the tool exists and must be free once it is gone.
        ToolRevert tool;
        auto* panel = static_cast<ToolRPanel*>(tool.CreateToolPanel(frame));
        EXPECT_EQ(panel->GetTargetText()->GetLabel(), "Set 2 Subset A");
        EXPECT_TRUE(panel->GetPerformButton()->IsEnabled());
        EXPECT_TRUE(Range().IsEndLocked());
        EXPECT_EQ(Range().GetStart(), DrillTime(2, 4, 1));
        EXPECT_EQ(Range().GetEnd(), DrillTime(3, 0, 0));
        panel->Destroy();
    }
    EXPECT_FALSE(Range().IsEndLocked());
    frame->Destroy();
}

// Set 1 has no subset before it to revert to. At set 4 there is one, and then emptying the
// selection alone is enough to disable the button.
TEST_F(RevertToolTest, NothingToRevertAtTheStartOrWithoutASelection)
{
    ToolRevert tool;
    GoTo(1, 0);
    ToolRevert::OpenSpan();
    EXPECT_FALSE(tool.Refresh().performEnabled);
    GoTo(4, 0);
    ToolRevert::OpenSpan();
    EXPECT_TRUE(tool.Refresh().performEnabled);
    Select({});
    EXPECT_FALSE(tool.Refresh().performEnabled);
}

// From (2, 4, 1) one step back gives (2, 0, 0). Stepping back from set 1 or on from set 5 changes
// nothing. The target may also lie after the current subset, as set 5 does here with the end at
// set 3.
TEST_F(RevertToolTest, TheTargetButtonsMoveTheRangesStart)
{
    GoTo(3, 0);
    ToolRevert::OpenSpan();
    ToolRevert tool;
    tool.Refresh();
    tool.TargetPreviousSubset();
    EXPECT_EQ(Range().GetStart(), DrillTime(2, 0, 0));
    tool.TargetFirstSet();
    tool.TargetPreviousSubset();
    EXPECT_EQ(tool.Refresh().target, "Set 1");
    tool.TargetLastSet();
    EXPECT_EQ(tool.Refresh().target, "Set 5");
    tool.TargetNextSubset();
    EXPECT_EQ(Range().GetStart().set, 5);
    // The end stays on the current subset.
    EXPECT_EQ(Range().GetEnd(), DrillTime(3, 0, 0));
}

// With set 5 current and set 2 as the target, performer 1 goes from (1, 5) to (1, 2) either way.
// Set 4 shows the difference: skipping over leaves it at (1, 4), stepping through makes it (1, 2)
// as well.
TEST_F(RevertToolTest, SkipOverMovesOnlyTheCurrentDotAndStepThroughEveryOne)
{
    for (const bool stepThrough : {false, true})
    {
        SCOPED_TRACE(stepThrough ? "step through" : "skip over");
        GoTo(5, 0);
        ToolRevert::OpenSpan();
        ToolSingleton* tools = ToolSingleton::GetInstance();
        // The singleton takes over the tool, and the pointer fetched from it is good only while it
        // remains the current tool.
        tools->SetCurrentTool(std::make_unique<ToolRevert>(), ToolRevert::kToolId);
        auto* tool = static_cast<ToolRevert*>(tools->GetTool());
        tool->TargetFirstSet();
        tool->TargetNextSubset();
        ASSERT_EQ(tool->GetTargetSet(), 2);
        const std::string before = undotest::Snapshot();
        tool->PerformRevert(stepThrough);
        // The tool is replaced while events are handled, not by the time PerformRevert returns.
        // The pointer to it is not used after this wait.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return tools->GetToolId() != ToolRevert::kToolId; }));

        testsupport::ExpectNear(VECTOR3(1, 2, 0), Find(1)->GetPositionAtSubset(5, 0));
        const VECTOR3 set4 = Find(1)->GetPositionAtSubset(4, 0);
        testsupport::ExpectNear(stepThrough ? VECTOR3(1, 2, 0) : VECTOR3(1, 4, 0), set4);
        testsupport::ExpectNear(VECTOR3(3, 5, 0), Find(3)->GetPositionAtSubset(5, 0));

        ASSERT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
        // Undoing and then clearing the list gives the second pass the same drill and an empty
        // undo list, so the count of 1 holds for both.
        GetUndoSingleton()->Undo();
        EXPECT_TRUE(undotest::Snapshot() == before);
        GetUndoSingleton()->ClearAll();
    }
}

TEST_F(RevertToolTest, ARevertIsOneStepAndRedrawsTheViewsAsItsUndoAndRedoDo)
{
    GoTo(5, 0);
    ToolRevert::OpenSpan();
    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetCurrentTool(std::make_unique<ToolRevert>(), ToolRevert::kToolId);
    auto& tool = static_cast<ToolRevert&>(*tools->GetTool());
    tool.TargetFirstSet();
    // Installed only after the tool is open and its target chosen, so the redraws counted start
    // with the revert itself.
    testsupport::ScopedSeam<ViewRefresh, testsupport::RecordingRefresh> refresh;
    // Both redraw the page and the field view; the Undo and Redo commands
    // also refresh the tool and the timeline.
    const auto redraws = [&] { return refresh->Count("DrawingChanged") + refresh->Count("StructureChanged"); };

    // The recorded counts add up and are never reset, so one redraw each for the revert, the undo
    // and the redo reads 1, 2 and 3.
    tool.PerformRevert(false);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return tools->GetToolId() != ToolRevert::kToolId; }));
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    EXPECT_EQ(redraws(), 1);
    DrillUndo::Undo();
    EXPECT_EQ(redraws(), 2);
    DrillUndo::Redo();
    EXPECT_EQ(redraws(), 3);
    // The redo must bring back the reverted dot: set 1 was the target, so y is 1 instead of 5.
    testsupport::ExpectNear(VECTOR3(1, 1, 0), Find(1)->GetPositionAtSubset(5, 0));
    GetUndoSingleton()->ClearAll();
}
