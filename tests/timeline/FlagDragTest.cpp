// Dragging set flags and subset boundaries over a real set list: set times
// under music tempo, with and without the following sets, also of sets
// without a recorded time; whole counts with snap; tempi in counts mode; the
// first flag; the subset boundary's clamps; and the undo step recorded at the
// press.
#include <gtest/gtest.h>

#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"
#include "tests/sets/SetsTestSupport.h"
#include "timeline/FlagDrag.h"
#include "timeline/TimelineModel.h"
#include "timeline/TimelineView.h"
#include "undo/UndoSingleton.h"

#include <vector>

namespace
{
class WideView : public TimelineView
{
public:
    int GetStripWidth() const override { return 1000; }
    bool IsPanning() const override { return false; }
    void Repaint(bool, bool) override {}
    void RepaintBand(const wxRect&) override {}
    void ToolRangeChanged() override {}
};

// Sets of the given subsets' counts at 120 bpm (10 pixels a count at the
// default zoom of 0.5), with an unlocked timeline on the set list.
class FlagDragTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        timeline.SetView(&view);
        GetDrillSetList().SetTimelineModel(&timeline);
    }
    void TearDown() override { GetDrillSetList().SetTimelineModel(nullptr); }

    DrillSetListSingleton& Drill(const std::vector<std::vector<int>>& sets)
    {
        DrillSetListSingleton& setList = setstest::MakeDrill(sets);
        for (int set = 1; set <= setList.GetNumberOfSets(); ++set)
            setList.SetTempo(120.0f, set);
        setList.SetCurrentSetAndCount(1, 0);
        timeline.SetTimelineLock(false);
        timeline.CalculateSetAndCount();
        return setList;
    }

    void MusicTimes(const std::vector<int>& times)
    {
        timeline.SetUseMusicTempo(true);
        timeline.SetSetTimes(times);
        timeline.CalculateTempoForAllSets();
        timeline.CalculateSetAndCount();
    }

    int FlagX(int set) const { return timeline.GetSetFlagPositions()[static_cast<std::size_t>(set - 1)]; }
    // The strip x of a time at the default zoom and scroll.
    static int XOfMs(int ms) { return ms / 50 + TimelineModel::kDefaultLeftOffset; }

    // Presses `grab` pixels into the flag of the set and drags its left
    // edge through the given xs.
    void DragSetFlag(int set, const std::vector<int>& xs, bool following, int grab = 3)
    {
        drag.BeginSetFlag(set, wxPoint(FlagX(set) + grab, 20), FlagX(set));
        for (int x : xs)
            drag.MoveSetFlag(wxPoint(x + grab, 20), following);
        drag.End();
    }

    setstest::Doubles doubles;
    WideView view;
    TimelineModel timeline;
    FlagDrag drag{timeline, GetDrillSetList()};
};

TEST_F(FlagDragTest, MusicTempoMovesTheSetTimeWithinItsNeighbours)
{
    struct Case
    {
        int toMs;
        bool following;
        std::vector<int> times;
    };
    const Case cases[] = {
        {7800, false, {0, 7500, 8000}}, // at least 500 ms before the next flag
        {200, false, {0, 500, 8000}},   // at least 500 ms after the previous one
        {200, true, {0, 500, 4500}},
        {6000, true, {0, 6000, 10000}}, // the later flags move along
    };
    for (const Case& c : cases)
    {
        Drill({{8}, {8}, {8}});
        MusicTimes({0, 4000, 8000});
        DragSetFlag(2, {XOfMs(c.toMs)}, c.following);
        EXPECT_EQ(timeline.GetSetTimes(), c.times) << c.toMs << " following " << c.following;

        GetUndoSingleton()->Undo();
        EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 4000, 8000})) << "the press's undo step";
        GetUndoSingleton()->ClearAll();
        GetDrillSetList().Clear();
    }
}

TEST_F(FlagDragTest, LastFlagUnderMusicTempoHasNoUpperLimit)
{
    Drill({{8}, {8}, {8}});
    MusicTimes({0, 4000, 8000});
    DragSetFlag(3, {XOfMs(20000)}, false);
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 4000, 20000}));
}

TEST_F(FlagDragTest, SnapUnderMusicTempoAddsWholeCountsOfTheirLength)
{
    DrillSetListSingleton& setList = Drill({{8}, {8}, {8}});
    MusicTimes({0, 4000, 8000});
    timeline.SetSnapToCount(true);

    DragSetFlag(2, {XOfMs(5200)}, false);
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 4000, 8000})) << "the later flags stay: nothing";

    DragSetFlag(2, {XOfMs(5200)}, true);
    EXPECT_EQ(setList.GetCountsForSet(1), 10);
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 5000, 9000}));
    EXPECT_FLOAT_EQ(setList.GetTempo(1), 120.0f) << "counts keep their length";

    DragSetFlag(2, {XOfMs(100)}, true);
    EXPECT_EQ(setList.GetCountsForSet(1), 1) << "never below one count";
}

TEST_F(FlagDragTest, CountsModeSetsTheTempoFromTheFlagDistance)
{
    struct Case
    {
        int pixels;
        float tempo;
    };
    // 160 px at zoom 0.5 is 8000 ms for 8 counts; 10 px is held at 500 ms,
    // 960 bpm, which the set list limits to 300.
    for (const Case& c : {Case{160, 60.0f}, Case{10, 300.0f}})
    {
        DrillSetListSingleton& setList = Drill({{8}, {8}});
        DragSetFlag(2, {FlagX(1) + c.pixels}, true);
        EXPECT_FLOAT_EQ(setList.GetTempo(1), c.tempo) << c.pixels;
        GetDrillSetList().Clear();
    }
}

TEST_F(FlagDragTest, CountsModeWithoutFollowingKeepsTheNextFlag)
{
    DrillSetListSingleton& setList = Drill({{8}, {8}, {8}});
    const int next = FlagX(3);
    // The grab offset must not count as movement on the first step.
    DragSetFlag(2, {FlagX(2) + 10, FlagX(2) + 20}, false, 7);
    EXPECT_EQ(FlagX(2), 125);
    EXPECT_NEAR(FlagX(3), next, 1);
    EXPECT_FLOAT_EQ(setList.GetTempo(1), 96.0f);

    const std::vector<int> before = timeline.GetSetFlagPositions();
    DragSetFlag(2, {FlagX(1), FlagX(3)}, false);
    EXPECT_EQ(timeline.GetSetFlagPositions(), before) << "onto a neighbouring flag: nothing";
}

TEST_F(FlagDragTest, CountsModeSnapEndsTheSetAtTheNearestCount)
{
    struct Case
    {
        int x;
        int counts;
    };
    // Count c of set 1 is at 15 + 10c; count c of set 2 at 95 + 10c.
    const Case cases[] = {{65, 4}, {125, 10}, {25, 8}};
    for (const Case& c : cases)
    {
        DrillSetListSingleton& setList = Drill({{8}, {8}, {8}});
        timeline.SetSnapToCount(true);
        DragSetFlag(2, {c.x}, true, 0);
        EXPECT_EQ(setList.GetCountsForSet(1), c.counts) << c.x;
        GetDrillSetList().Clear();
    }
}

TEST_F(FlagDragTest, CountsModeSnapPastTheLastFlagGrowsTheSetBefore)
{
    DrillSetListSingleton& setList = Drill({{8}, {8}});
    timeline.SetSnapToCount(true);
    // The last count is at 95 and a count is 10 px: two whole steps past 105.
    DragSetFlag(2, {FlagX(2) + 25}, true, 0);
    EXPECT_EQ(setList.GetCountsForSet(1), 10);
}

TEST_F(FlagDragTest, FirstFlag)
{
    Drill({{8}, {8}, {8}});
    {
        testsupport::LogCapture log;
        DragSetFlag(1, {40, 60}, true);
        EXPECT_EQ(log.Count(wxLOG_Status), 2) << "refused once per motion without music";
        EXPECT_EQ(FlagX(1), TimelineModel::kDefaultLeftOffset);
    }

    MusicTimes({1000, 5000, 9000});
    const std::vector<int> flags = timeline.GetSetFlagPositions();
    DragSetFlag(1, {FlagX(1) + 20}, true, 0);
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{2000, 6000, 10000}));
    EXPECT_EQ(timeline.GetSetFlagPositions(), flags) << "the music moves under the flags";
    EXPECT_EQ(timeline.GetLeftOffset(), TimelineModel::kDefaultLeftOffset - 20);

    timeline.SetLeftOffset(TimelineModel::kDefaultLeftOffset);
    timeline.CalculateSetAndCount();
    DragSetFlag(1, {XOfMs(5800)}, false, 0);
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{5500, 6000, 10000})) << "kept before the next flag";
}

TEST_F(FlagDragTest, FlagsWithoutARecordedTimeDragFromWhereTheyStand)
{
    // Only set 1's time is recorded: set 2 follows at 120 bpm at 5000 ms,
    // set 3 at 130 bpm 3692 ms later. The first flag stops 500 ms before
    // set 2's; set 2's tempo, now from whole milliseconds a count, is 130.15.
    DrillSetListSingleton& setList = Drill({{8}, {8}, {8}});
    setList.SetTempo(130.0f, 2);
    MusicTimes({1000});
    DragSetFlag(1, {XOfMs(5800)}, false, 0);
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{4500, 5000, 8692}));
    EXPECT_NEAR(setList.GetTempo(2), 130.15f, 0.01f);

    GetUndoSingleton()->Undo();
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{1000})) << "the times recorded for the drag go again";
    EXPECT_FLOAT_EQ(setList.GetTempo(1), 120.0f);
    EXPECT_FLOAT_EQ(setList.GetTempo(2), 130.0f);
    EXPECT_EQ(timeline.GetTimeForSetAndCount(3, 1), 8692);
}

TEST_F(FlagDragTest, SubsetBoundaryStaysInsideItsNeighbours)
{
    struct Case
    {
        int subset;
        int toX;
        std::vector<int> counts;
    };
    // Set 1's subsets start at counts 0, 4 and 8 (x 15, 55 and 95); the set ends at 12.
    const Case cases[] = {
        {1, 0, {1, 7, 4}},   // left past the previous start: one count after it
        {1, 75, {6, 2, 4}},  // free between its neighbours
        {1, 500, {7, 1, 4}}, // right past the next start: one count before it
        {2, 500, {4, 7, 1}}, // the last subset: one count before its set's end
    };
    for (const Case& c : cases)
    {
        DrillSetListSingleton& setList = Drill({{4, 4, 4}, {8}, {8}});
        const int index = setList.GetSubsetIndex(1, c.subset);
        const int left = timeline.GetSubsetPositions()[static_cast<std::size_t>(index)];
        drag.BeginSubset(1, c.subset, wxPoint(left + 2, 22), left);
        drag.MoveSubsetBoundary(wxPoint(c.toX + 2, 22));
        EXPECT_EQ(setstest::SubsetCounts(1), c.counts) << c.subset << " to " << c.toX;
        const int start = setList.GetCountInSet(1, c.subset, 0);
        EXPECT_EQ(timeline.GetSubsetPositions()[static_cast<std::size_t>(index)], timeline.GetCountPositions()[static_cast<std::size_t>(start)])
            << "the flag follows at once";

        GetUndoSingleton()->Undo();
        EXPECT_EQ(setstest::SubsetCounts(1), (std::vector<int>{4, 4, 4}));
        GetUndoSingleton()->ClearAll();
        GetDrillSetList().Clear();
    }
}
} // namespace
