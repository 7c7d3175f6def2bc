// Recording set times against a music clock moved by hand: the re-record
// window, Move, the crunch ahead of the playhead, Delete Flag, de-sync with
// its undo, and the recorder strip's conversions, zoom, pan, flag selection
// and flag drags.
#include <gtest/gtest.h>

#include "sets/DrillSetListSingleton.h"
#include "tests/sets/SetsTestSupport.h"
#include "tests/timeline/HandClock.h"
#include "timeline/MusicClock.h"
#include "timeline/MusicSync.h"
#include "timeline/TimelineModel.h"

#include <vector>

namespace
{
// The y that the presses pass as the strip's top edge. Offsets from it pick the target: 18 down
// lies in a flag, 40 down lies below the flags, and -1 is just above the strip.
constexpr int kStripTop = 178;

// Six sets of 8 counts with the timeline on the set list.
class MusicSyncTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setstest::MakeDrill({{8}, {8}, {8}, {8}, {8}, {8}});
        // The set list is a singleton and outlives the fixture, so TearDown has to take this
        // pointer back before the model goes.
        GetDrillSetList().SetTimelineModel(&timeline);
    }
    void TearDown() override { GetDrillSetList().SetTimelineModel(nullptr); }

    // Opens the recorder on these set times.
    void Open(const std::vector<int>& times)
    {
        // Set before opening, because opening on an empty list records a time of its own.
        timeline.SetSetTimes(times);
        sync.Open();
    }

    // A press inside the flag of the index, Ctrl held or not.
    void ClickFlag(int index, bool ctrl)
    {
        // Read at the moment of the press, since zoom, scroll and earlier edits all move the
        // flags.
        const int x = sync.GetFlagPositions()[static_cast<std::size_t>(index)];
        sync.LeftDown(wxPoint(x + 2, kStripTop + 18), ctrl, kStripTop);
        sync.LeftUp();
    }

    // The xs are where the flag's own line should land, not the pointer: the same grab distance is
    // added to the press and to each move, so it cancels out.
    void DragFlag(int index, const std::vector<int>& xs, int grab = 4)
    {
        const int x = sync.GetFlagPositions()[static_cast<std::size_t>(index)];
        sync.LeftDown(wxPoint(x + grab, kStripTop + 18), false, kStripTop);
        for (int to : xs)
            sync.LeftDrag(wxPoint(to + grab, kStripTop + 18));
        sync.LeftUp();
    }

    // Holds just for the zoom and scroll that opening gives: 50 ms a pixel, so 10000 ms lies at
    // 200 + 25 = 225. The division drops fractions, so use multiples of 50 ms.
    static int XOfMs(int ms) { return ms / 50 + MusicSync::kMaxLeftOffset; }

    setstest::Doubles doubles;
    TimelineModel timeline;
    HandClock clock;
    // Built from the model and the clock, so it has to stay declared after both; members are
    // constructed in this order and destroyed in reverse.
    MusicSync sync{timeline, clock};
};

TEST_F(MusicSyncTest, SpaceReRecordsTheNextFlagOnlyWithinTheWindow)
{
    struct Case
    {
        std::vector<int> times;
        std::vector<int> recorded;
    };
    const Case cases[] = {
        {{9000, 11200}, {9000, 10000}},        // 1200 ms ahead: re-recorded
        {{9000, 11500}, {9000, 10000, 11500}}, // 1500 ms ahead: a new flag
    };
    // The cases share one fixture. Undo and Stop at the end of a pass put back the times and the
    // unplayed state that the first expectation of the next pass needs.
    for (const Case& c : cases)
    {
        Open(c.times);
        EXPECT_FALSE(sync.RecordAtMusicPosition()) << "before Play the key goes on";
        sync.Play();
        // The playhead lies 1200 ms before the second flag in one case and 1500 ms before it in
        // the other, so the window's edge falls between the two.
        clock.position = 10000;
        sync.SetLockSets(true);
        EXPECT_FALSE(sync.RecordAtMusicPosition()) << "locked";
        EXPECT_EQ(timeline.GetSetTimes(), c.times);

        sync.SetLockSets(false);
        EXPECT_TRUE(sync.RecordAtMusicPosition());
        EXPECT_EQ(timeline.GetSetTimes(), c.recorded);
        sync.Undo();
        EXPECT_EQ(timeline.GetSetTimes(), c.times);
        sync.Stop();
    }
}

TEST_F(MusicSyncTest, OpeningWithoutSetTimesRecordsTheMusicStart)
{
    // Nothing can be undone before opening, so the step found below comes from the time that Open
    // itself records.
    EXPECT_FALSE(sync.CanUndo());
    Open({});
    EXPECT_EQ(timeline.GetSetTimes(), std::vector<int>{0});
    EXPECT_TRUE(timeline.IsUsingMusicTempo());
    EXPECT_TRUE(sync.CanUndo());
    EXPECT_EQ(sync.GetFlagPositions(), std::vector<int>{25});
}

// The first time becomes 0 and those after it get places 3000 ms apart for as long as they are too
// early: 8000 comes before its place at 9000 and moves there.
TEST_F(MusicSyncTest, MovePacksTheEarlyTimesAfterTheStart)
{
    struct Case
    {
        std::vector<int> times, moved;
    };
    const Case cases[] = {
        {{-4000, -1000, 2000, 8000}, {0, 3000, 6000, 9000}},
        {{5000, 6000, 7000, 20000}, {0, 6000, 7000, 20000}}, // 6000 > 3000: the walk stops at once
    };
    for (const Case& c : cases)
    {
        timeline.SetSetTimes(c.times);
        sync.MoveToStart();
        EXPECT_EQ(timeline.GetSetTimes(), c.moved);
    }
    timeline.SetSetTimes({});
    sync.MoveToStart();
    EXPECT_EQ(timeline.GetSetTimes(), std::vector<int>{0});
}

TEST_F(MusicSyncTest, CrunchPushesDueFlagsAheadOfThePlayhead)
{
    Open({0, 30000, 31000});
    sync.Play();
    // The gain of 0.15 ms is lost in whole milliseconds, so nothing moves and CrunchTime answers
    // false.
    clock.position = 28200; // 1800 ms before: raw is the time plus 0.15
    EXPECT_FALSE(sync.CrunchTime());
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 30000, 31000}));
    sync.Stop();

    Open({0, 30000, 30400});
    sync.Play();
    clock.position = 29900;
    EXPECT_TRUE(sync.Idle());
    // p = 1900 moves the first to 30133; the second's raw 30465 is held 500 after it.
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 30133, 30633}));
    // A second pass within the same playing period, so that the single undo below has two moves to
    // take back.
    clock.position = 30000;
    sync.Idle();
    const std::vector<int> crunched = timeline.GetSetTimes();
    EXPECT_GE(crunched[1], 30200);

    sync.SetLockSets(true);
    clock.position = 30100;
    EXPECT_FALSE(sync.CrunchTime()) << "locked sets never move";
    sync.SetLockSets(false);

    // Cleared on the clock itself, not through Stop, which would also rewind it. The idle pass
    // then meets music that is no longer playing.
    clock.playing = false;
    EXPECT_FALSE(sync.Idle());
    sync.Undo();
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 30000, 30400})) << "one step for the whole period";
    sync.Redo();
    EXPECT_EQ(timeline.GetSetTimes(), crunched);
}

TEST_F(MusicSyncTest, DeleteFlagKeepsAtLeastOneTime)
{
    Open({0, 2000, 4000, 6000});
    // With Ctrl the selection adds up, so all four flags end up selected and deleting them would
    // leave no time at all. The request is refused as a whole, not trimmed to three.
    for (int i = 0; i < 4; ++i)
        ClickFlag(i, true);
    EXPECT_EQ(sync.GetSelectedFlags().size(), 4u);
    EXPECT_FALSE(sync.DeleteSelectedFlags());
    EXPECT_EQ(timeline.GetNumberOfSetTimes(), 4);

    ClickFlag(1, false);
    EXPECT_EQ(sync.GetSelectedFlags(), std::set<int>{1}) << "a plain click selects one alone";
    ClickFlag(1, false);
    EXPECT_TRUE(sync.GetSelectedFlags().empty()) << "a plain click on the only selected one deselects it";
    EXPECT_FALSE(sync.CanDeleteFlag());

    ClickFlag(1, true);
    ClickFlag(3, true);
    EXPECT_TRUE(sync.DeleteSelectedFlags());
    // Indices 1 and 3 count in the list as it was before deleting: 2000 and 6000 go, and losing
    // the first does not shift the second.
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 4000}));
    EXPECT_TRUE(sync.GetSelectedFlags().empty());
    sync.Undo();
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 2000, 4000, 6000}));
}

TEST_F(MusicSyncTest, DeSyncLeavesTheTempiAndUndoRestoresTheMusic)
{
    Open({0, 2000, 6000});
    // Set 2 runs from 2000 to 6000 ms: 4000 ms over 8 counts is 500 ms a count, 120 a minute.
    EXPECT_FLOAT_EQ(GetDrillSetList().GetTempo(2), 120.0f);
    // Away from zero, so that the rewind can be seen.
    clock.position = 5000;
    EXPECT_TRUE(sync.CanDeSync());
    sync.DeSync();
    EXPECT_FALSE(sync.CanDeSync());
    EXPECT_TRUE(timeline.GetSetTimes().empty());
    EXPECT_FALSE(timeline.IsUsingMusicTempo());
    EXPECT_EQ(clock.position, 0) << "the music rewinds";
    EXPECT_FLOAT_EQ(GetDrillSetList().GetTempo(2), 120.0f) << "the drill keeps the recorded tempi";

    sync.Undo();
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 2000, 6000}));
    EXPECT_TRUE(timeline.IsUsingMusicTempo());
}

TEST_F(MusicSyncTest, StripConversionsZoomAndPan)
{
    Open({0, 10000});
    EXPECT_EQ(sync.GetFlagPositions(), (std::vector<int>{25, 225}));
    EXPECT_EQ(sync.PixelToMilliseconds(225), 10000);
    // x 25 is the music's start; 10 and -40 lie left of it and would give negative times, so the
    // seek is held at 0.
    for (int x : {25, 10, -40})
    {
        sync.LeftDown(wxPoint(x, kStripTop + 40), false, kStripTop);
        EXPECT_EQ(clock.seeks.back(), 0) << x;
    }
    // 125 is 5000 ms and 175 is 7500 ms; the press grabs the playhead and the move carries it.
    sync.LeftDown(wxPoint(125, kStripTop + 40), false, kStripTop);
    sync.LeftDrag(wxPoint(175, kStripTop + 40));
    EXPECT_EQ(clock.seeks.back(), 7500) << "the playhead follows a drag";
    const std::size_t seeks = clock.seeks.size();
    sync.LeftDown(wxPoint(125, kStripTop - 1), false, kStripTop);
    EXPECT_EQ(clock.seeks.size(), seeks) << "above the strip";

    struct Step
    {
        float steps;
        bool ctrl;
        double zoom;
    };
    for (const Step& s : {Step{1, false, 0.525}, Step{1, true, 0.55}, Step{-1, false, 0.475}})
    {
        // Opening puts the zoom back to 0.5 and the scroll to its start, which the expected values
        // of each step are measured from.
        sync.Open();
        sync.Zoom(s.steps, s.ctrl, 300);
        EXPECT_NEAR(sync.GetZoom(), s.zoom, 1e-6) << s.steps << " ctrl " << s.ctrl;
        // x 300 is (300 - 25) x 50 = 13750 ms before the zoom. The scroll is in whole pixels of
        // about 48 ms here, hence the tolerance of 60.
        if (s.steps > 0) // zooming out at the start keeps the start in place instead
            EXPECT_NEAR(sync.PixelToMilliseconds(300), 13750, 60) << "the time under the pointer stays";
    }
    for (int i = 0; i < 200; ++i)
        sync.Zoom(-1, false, 300);
    EXPECT_DOUBLE_EQ(sync.GetZoom(), MusicSync::kMinZoom);
    for (int i = 0; i < 200; ++i)
        sync.Zoom(1, true, 300);
    EXPECT_DOUBLE_EQ(sync.GetZoom(), MusicSync::kMaxZoom);
    EXPECT_LE(sync.GetLeftOffset(), MusicSync::kMaxLeftOffset);

    sync.Open();
    sync.RightDown(wxPoint(100, kStripTop + 40));
    // 40 pixels to the left: 25 - 40 = -15. The next move, 340 to the right, would give 325 and is
    // held at the limit.
    sync.Pan(wxPoint(60, kStripTop + 40));
    EXPECT_EQ(sync.GetLeftOffset(), -15);
    sync.Pan(wxPoint(400, kStripTop + 40));
    EXPECT_EQ(sync.GetLeftOffset(), MusicSync::kMaxLeftOffset) << "never past the music's start";
}

TEST_F(MusicSyncTest, DraggedFlagsKeepTheirSpacing)
{
    struct Case
    {
        int flag;
        int toMs;
        bool align;
        std::vector<int> times;
    };
    // A flag stops 500 ms short of its neighbours: 4000 + 500 = 4500 and 12000 - 500 = 11500. With
    // align on, the flag's shift of 5000 goes to the later one too, 12000 to 17000.
    const Case cases[] = {
        {2, 1000, false, {0, 4000, 4500, 12000}},
        {2, 13000, false, {0, 4000, 11500, 12000}},
        {2, 13000, true, {0, 4000, 13000, 17000}}, // the later flags move along
        {3, 60000, false, {0, 4000, 8000, 60000}}, // the last flag has no upper limit
    };
    for (const Case& c : cases)
    {
        Open({0, 4000, 8000, 12000});
        sync.SetAlignFollowing(c.align);
        DragFlag(c.flag, {XOfMs(c.toMs)});
        EXPECT_EQ(timeline.GetSetTimes(), c.times) << c.flag << " to " << c.toMs;
        // The whole drag is one step.
        sync.Undo();
        EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 4000, 8000, 12000}));
    }
}

TEST_F(MusicSyncTest, TheFirstFlagStaysUnderThePointer)
{
    Open({0, 4000});
    // From 25 to 125 is 100 pixels, or 5000 ms, but the time stops at 4000 - 500 = 3500. The
    // scroll takes the full 100 pixels the other way.
    DragFlag(0, {65, 125});
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{3500, 4000})) << "held 500 ms before the next";
    EXPECT_EQ(sync.GetLeftOffset(), 25 - 100);
    EXPECT_EQ(timeline.GetLeftOffset(), 25 - 100) << "the drill's strip slides along";
    EXPECT_EQ(sync.GetFlagPositions()[0], 25 - 100 + 3500 / 50);

    Open({1000, 4000});
    // The drag before left the model's own offset at -75, and opening the recorder is not relied
    // on to reset it.
    timeline.SetLeftOffset(25);
    // The flag starts at 1000 / 50 + 25 = 45 and the pointer ends 60 pixels further left. The time
    // stops at 0, while the scroll goes on to 85, past the limit a pan keeps.
    DragFlag(0, {35, -15}, 0);
    EXPECT_EQ(timeline.GetSetTimes()[0], 0) << "never before the music's start";
    EXPECT_EQ(sync.GetLeftOffset(), 25 + 60) << "the scroll keeps following the pointer";
}
} // namespace
