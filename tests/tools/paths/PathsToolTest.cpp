// The paths tool: which path it edits and how the panel reads, the segment
// edits with their undo records, and the smoothing of the selection's paths
// over the marker range.
#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/frame.h>

#include <cmath>

#include "PathToolsDrill.h"
#include "core/Bezier.h"
#include "core/DrillTimeRange.h"
#include "motion/MORotate.h"
#include "sets/Subset.h"
#include "platform/wxSkinButton.h"
#include "sets/DrillSetListSingleton.h"
#include "support/VectorExpect.h"
#include "tools/framework/myStaticText.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/paths/ToolPPanel.h"
#include "tools/paths/ToolPaths.h"
#include "undo/UndoSingleton.h"

using namespace pathtest;

namespace
{
// The walk of the worked example: at (0, 0) in set 3, (12, 0) in set 5.
Placement Straight()
{
    // The table has one x for each of the five sets, so set must be 1 to 5. The y keeps the
    // performers on lines of their own: performer 1 walks along y = 0, performer 2 along y = 5.
    return [](int i, int set) {
        const float x[] = {0.0f, 0.0f, 0.0f, 0.0f, 12.0f};
        return VECTOR3(x[set - 1], 5.0f * static_cast<float>(i - 1), 0.0f);
    };
}

// A polygon path through the points for the performer's subset.
void SetPolygon(int performer, int set, int subset, std::initializer_list<VECTOR3> points)
{
    // Each point is copied to the heap because the Bezier is built from pointers. Nothing here
    // deletes the copies; they are handed over together with their number.
    std::vector<VECTOR3*> owned;
    for (const VECTOR3& p : points)
        owned.push_back(new VECTOR3(p));
    Find(performer)->SetStraightPath(set, subset, boost::shared_ptr<Bezier>(new Bezier(static_cast<int>(owned.size()), owned)));
}

// The arguments are set, count and subset in that order, so DrillTime(3, 8, 1) is subset 1 of set
// 3, which starts at count 8. The range lives in the timeline model that the Drill registers, so a
// Drill must be alive when this is called.
void SetRange(const DrillTime& start, const DrillTime& end)
{
    DrillTimeRange* range = &GetDrillSetList().GetTimelineModel()->GetToolRange();
    range->SetStart(start);
    range->SetEnd(end);
}

// Sets 1 to 4 of 8, 8, 16 and 8 counts, set 3 split at count 8, set 5 last.
class PathsToolTest : public ::testing::Test
{
protected:
    PathsToolTest() : _drill({8, 8, 16, 8}, 2, Straight())
    {
        // The split is made in the set list first and then for each performer, who gets a dot of
        // their own there. The dot (3, 7) lies well off performer 1's line from (0, 0) to (12, 0),
        // so smoothing has something to remove.
        GetDrillSetList().InsertSubsetAtCount(3, 8);
        for (int i = 1; i <= 2; ++i)
        {
            Find(i)->InsertSubset(3, 1, 8);
            Find(i)->SetPositionFromVector(VECTOR3(3.0f, 7.0f, 0.0f), 3, 1);
        }
    }

    Drill _drill;
};

// Adds a real panel to the drill, so that these tests can read what the tool's setters leave in
// its controls.
class PathsPanelTest : public PathsToolTest
{
protected:
    PathsPanelTest() : _frame(new wxFrame(nullptr, wxID_ANY, "paths"))
    {
        // Made in the body rather than the initializer list, since it needs both the frame and the
        // finished tool.
        _panel = static_cast<ToolPPanel*>(_tool.CreateToolPanel(_frame));
    }
    ~PathsPanelTest() override
    {
        // This body runs before any member is destroyed, so the windows are told to go while the
        // tool and the drill still exist, the panel ahead of its parent frame.
        _panel->Destroy();
        _frame->Destroy();
    }

    wxFrame* _frame;
    ToolPaths _tool;
    ToolPPanel* _panel = nullptr;
};
} // namespace

// The range covers 16 counts of set 3 and 8 of set 4, 24 in all, over 12 units. The dot of set 4
// falls after 16 of them, at 12 * 16 / 24 = 8, which leaves path lengths of 8 and 4.
TEST_F(PathsToolTest, SmoothingPutsTheInnerSetDotsOnTheLineInProportionOfCounts)
{
    Select({1});
    SetRange(DrillTime(3, 0, 0), DrillTime(5, 0, 0));
    const std::string before = undotest::Snapshot();
    ToolPaths::SmoothPaths();

    const auto walker = Find(1);
    // The dot at the split is dropped, not moved onto the line: set 3 becomes one straight path of
    // 16 counts.
    EXPECT_FALSE(walker->HasSubset(3, 1));
    testsupport::ExpectNear(VECTOR3(0, 0, 0), walker->GetPositionAtSubset(3, 0));
    testsupport::ExpectNear(VECTOR3(8, 0, 0), walker->GetPositionAtSubset(4, 0), 1e-4f);
    testsupport::ExpectNear(VECTOR3(12, 0, 0), walker->GetPositionAtSubset(5, 0));
    EXPECT_NEAR(walker->GetLengthOfPathForSet(3, 0), 8.0f, 1e-3f);
    EXPECT_NEAR(walker->GetLengthOfPathForSet(4, 0), 4.0f, 1e-3f);
    // Performer 2 is not selected.
    EXPECT_TRUE(Find(2)->HasSubset(3, 1));

    // Removing the subset, moving the dot and straightening the paths share one record, so a
    // single undo must restore the whole snapshot.
    ASSERT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(undotest::Snapshot() == before);
}

// The range is exactly the first subset of set 3, so there is no inner dot to move or drop. The
// detour over (0, 7) is 7 + 3 = 10 long; the straight path to (3, 7) is the root of 58, about
// 7.62.
TEST_F(PathsToolTest, SmoothingWithinOneSubsetOnlyStraightens)
{
    Select({1});
    SetPolygon(1, 3, 0, {VECTOR3(0, 0, 0), VECTOR3(0, 7, 0), VECTOR3(3, 7, 0)});
    SetRange(DrillTime(3, 0, 0), DrillTime(3, 8, 1));
    ToolPaths::SmoothPaths();
    EXPECT_NEAR(Find(1)->GetLengthOfPathForSet(3, 0), std::hypot(3.0f, 7.0f), 1e-3f);
    testsupport::ExpectNear(VECTOR3(3, 7, 0), Find(1)->GetPositionAtSubset(3, 1));
    EXPECT_TRUE(Find(1)->HasSubset(3, 1));
}

// The range is the one that changes performer 1 above, so only the empty selection can account for
// the unchanged drill and the empty undo list.
TEST_F(PathsToolTest, SmoothingWithNothingSelectedRecordsNothing)
{
    Select({});
    SetRange(DrillTime(3, 0, 0), DrillTime(5, 0, 0));
    const std::string before = undotest::Snapshot();
    ToolPaths::SmoothPaths();
    EXPECT_TRUE(undotest::Snapshot() == before);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);
}

// Sets 2 and 3 have no counts, so the range from set 2 to set 4 is 0 counts long and a share of
// its counts would be 0 / 0. The dots must stay finite and keep their places at x = 4, 6 and 8.
TEST(PathsSmoothingTest, ARangeOfNoCountsMovesNoDotToNowhere)
{
    Drill drill({8, 0, 0, 8}, 1, [](int, int set) { return VECTOR3(2.0f * static_cast<float>(set), 0.0f, 0.0f); });
    // Guards the premise: if the set list replaced a count of 0 by another number, the test would
    // pass without reaching the empty range.
    ASSERT_EQ(GetDrillSetList().GetCountsForSet(2), 0);
    Select({1});
    SetRange(DrillTime(2, 0, 0), DrillTime(4, 0, 0));
    ToolPaths::SmoothPaths();
    for (int set = 2; set <= 4; ++set)
    {
        const VECTOR3 dot = Find(1)->GetPositionAtSubset(set, 0);
        EXPECT_TRUE(std::isfinite(dot.x) && std::isfinite(dot.y)) << set;
        EXPECT_FLOAT_EQ(dot.x, 2.0f * static_cast<float>(set));
    }
}

// Five nodes make four segments, numbered from 0. The path starts and ends at (0, 0), where
// performer 1 stands in sets 2 and 3.
TEST_F(PathsToolTest, SegmentEditsRecordTheirChangeFirst)
{
    SetPolygon(1, 2, 0, {VECTOR3(0, 0, 0), VECTOR3(0, 2, 0), VECTOR3(0, 4, 0), VECTOR3(0, 6, 0), VECTOR3(0, 0, 0)});
    ToolPaths tool;
    tool.SetPerformer(Find(1));
    tool.SetSetAndSubset(2, 0);
    ASSERT_TRUE(tool.GetPath());
    EXPECT_TRUE(tool.GetPath()->IsEditing());

    // Selecting only chooses what the next edit applies to, so it must leave no undo record.
    tool.SelectSegment(2);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);
    tool.SetSegmentType(3);
    EXPECT_EQ(tool.GetPath()->GetSegmentType(2), 3);
    // Segment 0 still has type 2, so applying its type to all must also overwrite the 3 just given
    // to segment 2.
    tool.SelectSegment(0);
    tool.SetAllSegmentsToCurrentType();
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(tool.GetPath()->GetSegmentType(s), 2) << s;
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 2);

    // The last segment's end goes; the path still ends on the next dot.
    tool.SelectSegment(3);
    tool.DeleteSegment();
    EXPECT_EQ(tool.GetPath()->GetNumNodes(), 4);
    testsupport::ExpectNear(Find(1)->GetPositionAtSubset(3, 0),
                            *tool.GetPath()->GetNodePoint(tool.GetPath()->GetNumNodes() - 1));
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 3);
    GetUndoSingleton()->Undo();
    // The undo acts on the drill, not through the tool, so the tool fetches its path again before
    // the nodes are counted.
    tool.UpdateCurrentPath();
    EXPECT_EQ(tool.GetPath()->GetNumNodes(), 5);
}

// A path of two nodes has one segment and must keep it. The undo record is made before the
// deletion is tried, so the count rises to 1 although the path stays the same.
TEST_F(PathsToolTest, DeletingTheOnlySegmentIsRefusedButRecorded)
{
    ToolPaths tool;
    tool.SetPerformer(Find(1));
    tool.SetSetAndSubset(2, 0);
    ASSERT_EQ(tool.GetPath()->GetNumNodes(), 2);
    tool.DeleteSegment();
    EXPECT_EQ(tool.GetPath()->GetNumNodes(), 2);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
}

TEST_F(PathsPanelTest, AFreshPanelShowsNoPerformer)
{
    EXPECT_EQ(_panel->GetPerformerText()->GetLabel(), "Performer: None");
    EXPECT_EQ(_panel->GetSetText()->GetLabel(), "Set: 1");
    EXPECT_FALSE(_panel->GetSegmentControls().GetCombo()->IsEnabled());
    EXPECT_FALSE(GetDrillSetList().GetTimelineModel()->GetToolRange().IsUnordered());
}

// Subset 0 goes by the set's number alone and lettering starts at subset 1, so subset 2 reads B.
// Once subset 1 is a halt, subset 2 moves up to A.
TEST_F(PathsPanelTest, TheSetTextNamesTheSubsetByItsLabel)
{
    GetDrillSetList().InsertSubsetAtCount(4, 2);
    GetDrillSetList().InsertSubsetAtCount(4, 4);
    _tool.SetSetAndSubset(4, 2);
    EXPECT_EQ(_panel->GetSetText()->GetLabel(), "Set: 4 Subset: B");
    _tool.SetSetAndSubset(4, 0);
    EXPECT_EQ(_panel->GetSetText()->GetLabel(), "Set: 4");
    // A halt before it does not take a letter.
    GetDrillSetList().GetSubset(4, 1)->SetIsHalt(true);
    // The position is set again because the label is read from the panel's text, which has to be
    // rebuilt after the halt flag changes.
    _tool.SetSetAndSubset(4, 2);
    EXPECT_EQ(_panel->GetSetText()->GetLabel(), "Set: 4 Subset: A");
    _tool.SetSetAndSubset(4, 1);
    EXPECT_EQ(_panel->GetSetText()->GetLabel(), "Set: 4 Subset: Halt");
}

// The choice counts from 1 while segments are indexed from 0, so index 3 reads "4". The performer
// is shown by the tag A1, not by the name 1.
TEST_F(PathsPanelTest, AFiveNodePathFillsTheSegmentChoice)
{
    SetPolygon(1, 2, 0, {VECTOR3(0, 0, 0), VECTOR3(0, 2, 0), VECTOR3(0, 4, 0), VECTOR3(0, 6, 0), VECTOR3(0, 0, 0)});
    Find(1)->SetTag("A1");
    _tool.SetPerformer(Find(1));
    _tool.SetSetAndSubset(2, 0);
    EXPECT_EQ(_panel->GetPerformerText()->GetLabel(), "Performer: A1");
    const wxComboBox* combo = _panel->GetSegmentControls().GetCombo();
    ASSERT_EQ(combo->GetCount(), 4u);
    EXPECT_EQ(combo->GetString(3), "4");
    EXPECT_TRUE(_panel->GetSegmentControls().GetLine()->GetValue());
}

// The tool holds a performer here, yet the panel reads as if there were none, because the motion
// is a rotation and not a path of segments.
TEST_F(PathsPanelTest, ARotationIsNotEditedHere)
{
    boost::shared_ptr<MORotate> turn(new MORotate);
    turn->SetFirstPoint(VECTOR3(0, 0, 0));
    Find(1)->SetMOForSubset(2, turn, 0);
    _tool.SetPerformer(Find(1));
    _tool.SetSetAndSubset(2, 0);
    EXPECT_TRUE(_tool.IsOtherMotion());
    EXPECT_EQ(_panel->GetPerformerText()->GetLabel(), "Performer: None");
    EXPECT_FALSE(_panel->GetSectionHeader(1)->IsShown());
}

// Each row gives a start, a direction and the expected stop. The first two rows stay put at the
// drill's ends; the other two cross between set 4 and the second half of the split set 3, in both
// directions.
TEST_F(PathsToolTest, TheArrowsStopAtTheDrillsEnds)
{
    ToolPaths tool;
    const struct
    {
        int set, subset;
        bool forward;
        int toSet, toSubset;
    } moves[] = {{1, 0, false, 1, 0}, {5, 0, true, 5, 0}, {4, 0, false, 3, 1}, {3, 1, true, 4, 0}};
    for (const auto& m : moves)
    {
        tool.SetSetAndSubset(m.set, m.subset);
        m.forward ? tool.GoToNextSubset() : tool.GoToPreviousSubset();
        EXPECT_EQ(tool.GetSet(), m.toSet) << m.set << "," << m.subset;
        EXPECT_EQ(tool.GetSubset(), m.toSubset) << m.set << "," << m.subset;
    }
}
