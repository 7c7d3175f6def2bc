/*
 * Checks where the drill's current position lands when it is moved, and who is told about the
 * move. Every test first makes a Doubles, which replaces the performers, prompts and refresh calls
 * with recorders, then builds its sets with MakeDrill, where an inner list holds the counts of one
 * set's subsets. The recorders keep calls as strings in order, so they are cleared just before the
 * move under test and whole lists are compared. Sets are numbered from 1, subsets and counts from
 * 0, and the last set has only count 0.
 */
#include <gtest/gtest.h>

#include "app/GlobalSettings.h"
#include "frame/DrillFrame.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionSegment.h"
#include "sets/Subset.h"
#include "support/LogCapture.h"
#include "tools/framework/ToolSingleton.h"

#include "SetsTestSupport.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

using setstest::MakeDrill;

namespace
{
// Gives the set list real label controls to write to. The set list is handed plain pointers, so
// the destructor must take them back.
struct FrameFixture
{
    // Members are initialised in the order they are declared, so the frame has to stay first: both
    // controls take it as their parent.
    DrillFrame* frame = new DrillFrame;
    wxStaticText* setLabel = new wxStaticText(frame, wxID_ANY, "");
    wxTextCtrl* tempoLabel = new wxTextCtrl(frame, wxID_ANY, "");
    FrameFixture()
    {
        GetDrillSetList().SetSetTextCtrl(setLabel);
        GetDrillSetList().SetTempoTextCtrl(tempoLabel);
    }
    ~FrameFixture()
    {
        // The pointers are cleared before the frame goes, because deleting the frame deletes its
        // child controls too and would leave the set list pointing at them.
        GetDrillSetList().SetSetTextCtrl(nullptr);
        GetDrillSetList().SetTempoTextCtrl(nullptr);
        delete frame;
    }
};
} // namespace

// Positions out of range are corrected, not refused. A set below 1 becomes set 1 and one past the
// end becomes the last set, while a count outside the chosen set becomes 0.
TEST(CurrentPositionTest, SetZeroNegativeAndPastTheEnd)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}, {8}});
    struct Case
    {
        int set, count, expectedSet, expectedCount;
        bool zeroError;
    };
    // With three sets of 8, {9, 5} goes to set 3, which holds only count 0, so the 5 is lost. {2,
    // 8} is one past the last count, 7, and falls back to 0 instead of running on into set 3. Only
    // set 0 logs the error; -3 is corrected silently.
    const Case cases[] = {
        {0, 5, 1, 5, true}, {-3, 5, 1, 5, false}, {9, 5, 3, 0, false}, {3, 4, 3, 0, false}, {2, 8, 2, 0, false},
        {2, -1, 2, 0, false},
    };
    for (const Case& c : cases)
    {
        // A new capture for every case keeps the error of the set 0 case out of the cases after
        // it.
        testsupport::LogCapture log;
        setList.SetCurrentSetAndCount(c.set, c.count);
        EXPECT_EQ(setList.GetCurrentSet(), c.expectedSet) << c.set << "," << c.count;
        EXPECT_EQ(setList.GetCurrentCount(), c.expectedCount) << c.set << "," << c.count;
        EXPECT_EQ(log.Contains("_currentSet should never be 0.", wxLOG_Error), c.zeroError);
    }
}

// Set 1 has the counts 0 and 1, so the second step forward crosses to set 2. The third pair in
// either table repeats the second: a step past an end of the drill changes nothing.
TEST(CurrentPositionTest, StepsAcrossSetsAndStaysInTheLastSet)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{2}, {2}});
    const std::pair<int, int> forward[] = {{1, 1}, {2, 0}, {2, 0}};
    for (const auto& expected : forward)
    {
        setList.GoToNextCount();
        EXPECT_EQ(std::make_pair(setList.GetCurrentSet(), setList.GetCurrentCount()), expected);
    }
    const std::pair<int, int> back[] = {{1, 1}, {1, 0}, {1, 0}};
    for (const auto& expected : back)
    {
        setList.GoToPreviousCount();
        EXPECT_EQ(std::make_pair(setList.GetCurrentSet(), setList.GetCurrentCount()), expected);
    }
}

// Follows one move through the three recorders. Each has its own list, so the order is checked
// within a recorder but not between them.
TEST(CurrentPositionTest, PerformersTimelineAndWindowsFollowTheMove)
{
    setstest::Doubles doubles;
    setstest::RecordingTimeline& timeline = doubles.WithTimeline();
    DrillSetListSingleton& setList = MakeDrill({{8, 4}, {8}, {8}});
    doubles.ensemble->calls.clear();
    doubles.refresh->calls.clear();
    timeline.calls.clear();

    // Count 9 lies past the 8 counts of subset 0, so this move enters subset 1 and the selection
    // widgets have to be told.
    setList.SetCurrentSetAndCount(1, 9);
    EXPECT_EQ(doubles.ensemble->calls,
              (std::vector<std::string>{"SetCurrentSetAndCount 1 9", "SetAllPositionsToCurrentCount",
                                        "UpdateSelectionWidgets"}));
    EXPECT_EQ(timeline.calls, (std::vector<std::string>{"CalculateSetAndCount", "UpdatePlaybackRange"}));
    EXPECT_EQ(doubles.refresh->calls, (std::vector<std::string>{"PositionChanged 1"}));

    // Within the same subset the selection widgets stay.
    doubles.ensemble->calls.clear();
    // Subset 1 covers the counts 8 to 11, so 10 stays inside it and the third call,
    // UpdateSelectionWidgets, drops out.
    setList.SetCurrentSetAndCount(1, 10);
    EXPECT_EQ(doubles.ensemble->calls.size(), 2u);

    // During playback the timeline follows the playhead instead.
    doubles.ensemble->playing = true;
    doubles.ensemble->calls.clear();
    timeline.calls.clear();
    doubles.refresh->calls.clear();
    // While playing, neither the positions nor the selection widgets are updated from here, even
    // though the set changes.
    setList.SetCurrentSetAndCount(2, 3);
    EXPECT_EQ(doubles.ensemble->calls, (std::vector<std::string>{"SetCurrentSetAndCount 2 3"}));
    EXPECT_EQ(doubles.refresh->calls, (std::vector<std::string>{"PositionChanged 2 playing"}));
    EXPECT_EQ(timeline.calls, (std::vector<std::string>{"SetPlayhead 2 3", "UpdatePlaybackRange", "ScrollToPlayhead"}));
    GlobalSettings::GetInstance()->SetAutoScroll(false);
    timeline.calls.clear();
    setList.SetCurrentSetAndCount(2, 4);
    EXPECT_EQ(timeline.Count("ScrollToPlayhead"), 0);
}

// An output's moves put the performers in place and tell no window; going
// back tells every window, even when the output stopped where it started.
TEST(CurrentPositionTest, MovesForAnOutputAreToldOnlyWhenThePositionIsPutBack)
{
    setstest::Doubles doubles;
    setstest::RecordingTimeline& timeline = doubles.WithTimeline();
    FrameFixture fixture;
    DrillSetListSingleton& setList = MakeDrill({{8, 4}, {8}, {8}});
    setList.SetCurrentSetAndCount(1, 9);
    const wxString label = fixture.setLabel->GetLabel();
    doubles.ensemble->calls.clear();
    doubles.refresh->calls.clear();
    timeline.calls.clear();

    // The second argument is a subset, not a count: (1, 1) lands on count 8, where subset 1 starts
    // after the 8 counts of subset 0.
    setList.MoveForOutput(2, 0);
    setList.MoveForOutput(7, 0); // no such set: nothing moves
    setList.MoveForOutput(1, 1);
    // Starts at a value no subset has, so the 1 below can only come from the call.
    int subset = -1;
    EXPECT_EQ(setList.GetCurrentSet(&subset), 1);
    EXPECT_EQ(subset, 1);
    EXPECT_EQ(setList.GetCurrentCount(), 8);
    EXPECT_EQ(doubles.ensemble->calls,
              (std::vector<std::string>{"SetCurrentSetAndCount 2 0", "SetAllPositionsToCurrentCount",
                                        "SetCurrentSetAndCount 1 8", "SetAllPositionsToCurrentCount"}));
    EXPECT_TRUE(timeline.calls.empty());
    EXPECT_TRUE(doubles.refresh->calls.empty());
    EXPECT_EQ(fixture.setLabel->GetLabel(), label);

    doubles.ensemble->calls.clear();
    // The output stopped in subset 1 and count 9 is in subset 1 as well. Comparing those two alone
    // would skip the widgets, yet they must be told here because the output's moves were silent.
    setList.SetCurrentSetAndCount(1, 9);
    EXPECT_EQ(doubles.ensemble->calls,
              (std::vector<std::string>{"SetCurrentSetAndCount 1 9", "SetAllPositionsToCurrentCount",
                                        "UpdateSelectionWidgets"}));
    EXPECT_EQ(timeline.Count("CalculateSetAndCount"), 1);
    EXPECT_EQ(doubles.refresh->calls, (std::vector<std::string>{"PositionChanged 1"}));
    EXPECT_EQ(fixture.setLabel->GetLabel(), label);
    // Told once: the next move within the subset leaves the widgets.
    doubles.ensemble->calls.clear();
    setList.SetCurrentSetAndCount(1, 10);
    EXPECT_EQ(doubles.ensemble->calls.size(), 2u);
}

// While the current tool holds the mouse, a move is refused with one beep and the position stays
// at set 2, count 3.
TEST(CurrentPositionTest, AToolHoldingTheMouseKeepsThePosition)
{
    setstest::Doubles doubles;
    setstest::RecordingTimeline& timeline = doubles.WithTimeline();
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}, {8}});
    setList.SetCurrentSetAndCount(2, 3);
    ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<setstest::MouseHoldingTool>(), 811);
    timeline.calls.clear();

    setList.SetCurrentSetAndCount(1, 1);
    EXPECT_EQ(doubles.prompts->beeps, 1);
    EXPECT_EQ(setList.GetCurrentSet(), 2);
    EXPECT_EQ(setList.GetCurrentCount(), 3);
    // Even a refused move makes the timeline recalculate once.
    EXPECT_EQ(timeline.Count("CalculateSetAndCount"), 1);
}

// The set label joins the display number and subset letter with the count and the set's total:
// count 9 of 8 + 4 + 4 is in the second subset, hence 11A and 9/16. Without a timeline the time
// and tempo read as zero.
TEST(CurrentPositionTest, SetAndTempoLabels)
{
    setstest::Doubles doubles;
    FrameFixture fixture;
    DrillSetListSingleton& setList = MakeDrill({{8, 4, 4}, {8}});
    setList.SetStartingSet(11);
    setList.SetCurrentSetAndCount(1, 9);
    EXPECT_EQ(fixture.setLabel->GetLabel().ToStdString(), "Set: 11A         Count: 9/16");
    EXPECT_EQ(fixture.tempoLabel->GetValue().ToStdString(), "00:00:00   Tempo: 0");
    EXPECT_EQ(fixture.frame->GetProductionInfo().GetSegment()->GetStartingSet(), 11);

    setstest::RecordingTimeline& timeline = doubles.WithTimeline();
    timeline.SetUseMusicTempo(true);
    // Set times are in milliseconds: 61250 is shown as 01:01:250, one minute, one second and 250
    // thousandths.
    timeline.SetSetTime(1, 61250);
    timeline.SetSetTime(2, 65250);
    timeline.SetPlayhead(1, 1); // the timeline's own recalculation places it
    setList.GetSubset(1, 1)->SetIsHalt(true);
    setList.SetCurrentSetAndCount(1, 1);
    EXPECT_EQ(fixture.setLabel->GetLabel().ToStdString(), "Set: 11         Count: 1/16");
    EXPECT_EQ(fixture.tempoLabel->GetValue().ToStdString(), "01:01:250   Tempo: 160.0");
}

// The first subset has no letter and a halt uses none up, so the fourth subset is B, not C. The
// last argument of GetSubsetLabel chooses the long form. Display numbers start at the starting
// set: set 2 shows 12 + 1 = 13.
TEST(CurrentPositionTest, SubsetAndSetLabels)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{4, 4, 4, 4}, {8}});
    setList.GetSubset(1, 2)->SetIsHalt(true);
    setList.SetStartingSet(12);
    EXPECT_EQ(setList.GetSubsetLabel(1, 0, true), "");
    EXPECT_EQ(setList.GetSubsetLabel(1, 1, true), " Subset A");
    EXPECT_EQ(setList.GetSubsetLabel(1, 2, true), " Subset Halt");
    EXPECT_EQ(setList.GetSubsetLabel(1, 3, false), "B");
    EXPECT_EQ(setList.GetSetLabel(1, 0), "12");
    EXPECT_EQ(setList.GetSetLabel(1, 3), "12B");
    EXPECT_EQ(setList.GetSetLabel(1, 2), "12Halt");
    EXPECT_EQ(setList.GetDisplaySetNumber(2), 13);
}

TEST(CurrentPositionTest, TempoIsClampedAndRefreshesTheTimeline)
{
    setstest::Doubles doubles;
    setstest::RecordingTimeline& timeline = doubles.WithTimeline();
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}});
    // The limits are 40 and 300, both included. The second case sets the 40 that is already there
    // and must still refresh the timeline once.
    const std::pair<float, float> cases[] = {{20.0f, 40.0f}, {40.0f, 40.0f}, {300.0f, 300.0f}, {301.0f, 300.0f},
                                             {120.5f, 120.5f}};
    for (const auto& c : cases)
    {
        timeline.calls.clear();
        setList.SetTempo(c.first, 2);
        EXPECT_FLOAT_EQ(setList.GetTempo(2), c.second);
        EXPECT_EQ(timeline.Count("CalculateSetAndCount"), 1);
    }
    // Without a set number the tempo goes to the set that GetTempo(-1) reads; asking for a set
    // that does not exist gives 0.
    setList.SetTempo(90.0f);
    EXPECT_FLOAT_EQ(setList.GetTempo(-1), 90.0f);
    EXPECT_FLOAT_EQ(setList.GetTempo(3), 0.0f);
    setList.SetTempo(90.0f, 7); // no such set: only the refresh
}

TEST(CurrentPositionTest, CountsBetweenSubsetsAndBeforeSets)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8, 4}, {16}, {4, 4, 4}, {8}});
    struct Case
    {
        int set1, subset1, set2, subset2, expected;
    };
    // Counts run from the start of the first subset to the start of the second: from (1, 1) to (3,
    // 2) that is the 4 left in set 1, 16 for set 2 and 8 in set 3. Going backwards or naming a
    // missing set gives 0. In the last case subset 3 is one past the end and stands for the end of
    // set 3, 4 + 4 + 4 = 12.
    const Case cases[] = {
        {1, 0, 1, 1, 8}, {1, 1, 1, 0, 0}, {1, 1, 3, 2, 4 + 16 + 8}, {1, 0, 2, 0, 12}, {2, 0, 1, 0, 0},
        {-1, 0, 2, 0, 0}, {1, 0, 5, 0, 0}, {1, 3, 2, 0, 0}, {3, 0, 3, 3, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setList.GetCountsBetween(c.set1, c.subset1, c.set2, c.subset2), c.expected)
            << c.set1 << "," << c.subset1 << " to " << c.set2 << "," << c.subset2;
    EXPECT_EQ(setList.GetCountsBeforeSet(1), 0);
    EXPECT_EQ(setList.GetCountsBeforeSet(3), 28);
    EXPECT_EQ(setList.GetCountsBeforeSet(9), 40); // counts as the last set
    EXPECT_TRUE(setList.IsSubsetStart(3, 8));
    setList.SetCurrentSetAndCount(1, 8);
    EXPECT_TRUE(setList.IsSubsetStart());
}
