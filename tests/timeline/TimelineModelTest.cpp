// The time model over a real set list: strip positions, conversions, set
// times and tempi, scrolling, the playback range's following and locks, and
// the music settings in their archive and JSON forms.
#include <gtest/gtest.h>

#include "core/Archives.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "performers/Group.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "timeline/PerformanceEventTally.h"
#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"
#include "support/TestFiles.h"
#include "tests/motion/EventTestSupport.h"
#include "tests/sets/SetsTestSupport.h"
#include "timeline/TimelineModel.h"
#include "timeline/TimelineView.h"
#include "undo/UndoSingleton.h"
#include "motion/CountControl.h"
#include "motion/MotionControl.h"
#include "performers/PerformerSetData.h"

#include <wx/filename.h>

#include <string>
#include <vector>

namespace
{
class RecordingView : public TimelineView
{
public:
    int width = 1000;
    bool panning = false;
    std::vector<wxRect> bands;
    int repaints = 0;

    int GetStripWidth() const override { return width; }
    bool IsPanning() const override { return panning; }
    void Repaint(bool, bool) override { ++repaints; }
    void RepaintBand(const wxRect& band) override { bands.push_back(band); }
    void ToolRangeChanged() override {}
};

// A drill of sets with the given counts, one subset each, at 120 bpm,
// with the timeline installed on the set list.
class TimelineModelTest : public ::testing::Test
{
protected:
    void SetUp() override { GetDrillSetList().SetTimelineModel(&timeline); }
    void TearDown() override { GetDrillSetList().SetTimelineModel(nullptr); }

    DrillSetListSingleton& Drill(const std::vector<int>& counts)
    {
        std::vector<std::vector<int>> sets;
        for (int c : counts)
            sets.push_back({c});
        DrillSetListSingleton& setList = setstest::MakeDrill(sets);
        for (int set = 1; set <= setList.GetNumberOfSets(); ++set)
            setList.SetTempo(120.0f, set);
        setList.SetCurrentSetAndCount(1, 0);
        return setList;
    }

    setstest::Doubles doubles;
    TimelineModel timeline;
};

TEST_F(TimelineModelTest, TwoSetsOfEightAtTempo120)
{
    Drill({8, 8});
    timeline.CalculateSetAndCount();
    EXPECT_EQ(timeline.GetSetFlagPositions(), (std::vector<int>{25, 105}));
    EXPECT_EQ(timeline.GetCountPositions(), (std::vector<int>{15, 25, 35, 45, 55, 65, 75, 85, 95}));
    EXPECT_EQ(timeline.GetSubsetPositions(), (std::vector<int>{15, 95}));

    struct Case
    {
        int set, count, ms;
    };
    for (const Case& c : {Case{1, 0, -500}, Case{1, 1, 0}, Case{1, 4, 1500}, Case{1, 8, 3500}, Case{2, 5, 3500}})
        EXPECT_EQ(timeline.GetTimeForSetAndCount(c.set, c.count), c.ms) << c.set << "," << c.count;

    timeline.SetPlayhead(1, 3);
    EXPECT_EQ(timeline.GetPlayheadRect(), wxRect(40, 25, 10, 8));
    EXPECT_EQ(timeline.GetPlayheadTime(), 1000);

    struct Closest
    {
        int x, pos, set, subset, count, index;
    };
    const Closest closest[] = {{0, 15, 1, 0, 0, 0},  {19, 15, 1, 0, 0, 0},  {20, 25, 1, 0, 1, 1},
                               {27, 25, 1, 0, 1, 1}, {89, 85, 1, 0, 7, 7}, {500, 95, 2, 0, 0, 8}};
    for (const Closest& c : closest)
    {
        int set = 0, subset = 0, count = 0;
        EXPECT_EQ(timeline.FindClosestCountPos(c.x, set, subset, count), c.pos) << c.x;
        EXPECT_EQ(std::vector<int>({set, subset, count}), std::vector<int>({c.set, c.subset, c.count})) << c.x;
        EXPECT_EQ(timeline.FindClosestCountIndex(c.x), c.index) << c.x;
    }
}

TEST_F(TimelineModelTest, OneSetDrill)
{
    Drill({8});
    timeline.CalculateSetAndCount();
    const std::vector<int> only{25};
    EXPECT_EQ(timeline.GetSetFlagPositions(), only);
    EXPECT_EQ(timeline.GetCountPositions(), only);
    EXPECT_EQ(timeline.GetSubsetPositions(), only);
    for (int x : {-100, 25, 400})
    {
        int set = 0, subset = 9, count = 9;
        EXPECT_EQ(timeline.FindClosestCountPos(x, set, subset, count), 25) << x;
        EXPECT_EQ(std::vector<int>({set, subset, count}), std::vector<int>({1, 0, 0})) << x;
    }
    // Under music tempo the flag sits at the set's time.
    timeline.SetUseMusicTempo(true);
    timeline.SetSetTime(1, 2000);
    timeline.CalculateSetAndCount();
    EXPECT_EQ(timeline.GetSetFlagPositions(), std::vector<int>{65});
    EXPECT_EQ(timeline.GetTimeForSetAndCount(1, 0), 2000) << "one set time: nothing before it to measure";
}

// Sets after the last recorded time follow at the tempo of the set before,
// as their flags do, and every count of theirs has a time of its own. The
// times are worked out, never stored: a recalculation leaves the drill as
// it was, and undoing a change of the sets gives it back exactly.
TEST_F(TimelineModelTest, SetsWithoutATimeFollowUnderMusicTempo)
{
    DrillSetListSingleton& setList = Drill({8, 8, 8, 8});
    setList.SetTempo(160.0f, 3); // 375 ms a count
    timeline.SetUseMusicTempo(true);
    timeline.SetSetTimes({0, 4000});
    timeline.CalculateSetAndCount();
    // Set 3 follows set 2 at 500 ms a count, set 4 set 3 at 375.
    EXPECT_EQ(timeline.GetSetFlagPositions(), (std::vector<int>{25, 105, 185, 245}));
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 4000})) << "a recalculation stores nothing";
    struct Case
    {
        int set, count, ms;
    };
    const Case cases[] = {
        {2, 3, 5000},  {2, 8, 7500},  {3, 0, 7500},  {3, 1, 8000},  {3, 5, 9500},
        {4, 0, 10625}, {4, 1, 11000}, {4, 3, 12000}, // the last set counts on at its own tempo
    };
    for (const Case& c : cases)
        EXPECT_EQ(timeline.GetTimeForSetAndCount(c.set, c.count), c.ms) << c.set << "," << c.count;
    // Each count of the extrapolated sets lies on its count position.
    const std::vector<int>& positions = timeline.GetCountPositions();
    for (int count = 0; count < 8; ++count)
        EXPECT_NEAR(timeline.MillisecondsToPixel(timeline.GetTimeForSetAndCount(3, count)),
                    positions[static_cast<std::size_t>(setList.GetCountsBeforeSet(3) + count)], 1)
            << count;
}

TEST_F(TimelineModelTest, TempoFromSetTimes)
{
    DrillSetListSingleton& setList = Drill({8, 8, 8});
    timeline.SetUseMusicTempo(true);
    struct Case
    {
        std::vector<int> times;
        float tempo;
    };
    const Case cases[] = {
        {{0, 4000, 8000}, 120.0f}, // 500 ms a count
        {{0, 0, 8000}, 160.0f},    // equal neighbours
        {{0, 5, 8000}, 300.0f},    // 0 ms a count, limited
        {{0, -8, 8000}, 40.0f},    // falling by a millisecond a count, limited
        {{0, 3000, 8000}, 160.0f}, // 375 ms a count
    };
    for (const Case& c : cases)
    {
        timeline.SetSetTimes(c.times);
        timeline.CalculateTempoForSet(1);
        EXPECT_FLOAT_EQ(setList.GetTempo(1), c.tempo) << c.times[1];
    }
    // The last set's tempo comes from the interval before it.
    timeline.SetSetTimes({0, 4000, 6000});
    timeline.CalculateTempoForSet(3);
    EXPECT_FLOAT_EQ(setList.GetTempo(3), 240.0f);
    testsupport::LogCapture log;
    eventtest::AssertRecorder asserts;
    timeline.CalculateTempoForSet(0);
    timeline.CalculateTempoForSet(4);
    EXPECT_TRUE(log.Contains("PanelTimeline::CalculateTempoForSet(set=0) set is too low.", wxLOG_Error));
    EXPECT_TRUE(log.Contains("PanelTimeline::CalculateTempoForSet(set=4) set is out of bounds", wxLOG_Warning));
    ASSERT_EQ(asserts.Conditions().size(), 1u) << "a set before the first is a caller's error; one past the last is not";
    EXPECT_NE(asserts.Conditions()[0].find("CalculateTempoForSet"), std::string::npos) << asserts.Conditions()[0];
    EXPECT_FLOAT_EQ(setList.GetTempo(3), 240.0f);
}

TEST_F(TimelineModelTest, SetTimeEdits)
{
    Drill({8, 8, 8});
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(timeline.InsertSetTime(0, 100)) << "without music tempo";
        EXPECT_TRUE(log.Contains("PanelTimeline::InsertSetTime Not using music tempo.", wxLOG_Error));
    }
    timeline.SetUseMusicTempo(true);
    timeline.SetSetTimes({0, 1000});
    EXPECT_TRUE(timeline.InsertSetTime(2, 500));
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 1000, 1100}));
    EXPECT_TRUE(timeline.InsertSetTime(1, 600));
    EXPECT_EQ(timeline.GetSetTimes(), (std::vector<int>{0, 600, 1000, 1100}));

    const std::pair<std::vector<int>, std::vector<int>> prepends[] = {
        {{}, {0}}, {{4000}, {-3000, 4000}}, {{4000, 6000}, {2000, 4000, 6000}}};
    for (const auto& [times, expected] : prepends)
    {
        timeline.SetSetTimes(times);
        timeline.PrependSetTime();
        EXPECT_EQ(timeline.GetSetTimes(), expected);
    }

    EXPECT_TRUE(timeline.SetSetTime(4, 9000));
    EXPECT_FALSE(timeline.SetSetTime(6, 1));
    EXPECT_FALSE(timeline.SetSetTime(0, 1));

    timeline.SetRecordingSetTimes(true);
    timeline.SetSetTimes({1000, 5000, 9000});
    timeline.ApplySetTimes();
    EXPECT_FALSE(timeline.IsRecordingSetTimes());
    EXPECT_TRUE(timeline.IsUsingMusicTempo());
    EXPECT_EQ(timeline.GetDefaultCountLength(), 500);
    timeline.SetSetTimes({});
    timeline.ApplySetTimes();
    EXPECT_FALSE(timeline.GetUseMusicTempo());
}

TEST_F(TimelineModelTest, ConversionsAndFlags)
{
    timeline.SetZoom({0.5, 1.0});
    EXPECT_EQ(timeline.MillisecondsToPixel(1000), 45);
    EXPECT_EQ(timeline.PixelToMilliseconds(45), 1000);
    EXPECT_EQ(timeline.PixelWidthToMilliseconds(20), 1000);
    EXPECT_EQ(timeline.PixelToUnzoomed(45), 40);
    timeline.SetZoom({0.0, 1.0});
    EXPECT_EQ(timeline.PixelToMilliseconds(45), 0);
    EXPECT_EQ(timeline.PixelToUnzoomed(45), 0);
    EXPECT_EQ(TimelineModel::GetFlagRect(100, true, 0), wxRect(100, 14, 24, 11));
    EXPECT_EQ(TimelineModel::GetFlagRect(100, false, 3), wxRect(100, 19, 24, 11));
    // A new drill: focus shown, accents on, metronome and loop off.
    const bool flags[] = {true, true, false, true, false, false, false};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(timeline.GetDisplayFlag(i), flags[i]) << i;
}

TEST_F(TimelineModelTest, ScrollToPlayheadKeepsItInView)
{
    Drill({8, 8});
    RecordingView view;
    timeline.SetView(&view);
    timeline.SetLeftOffset(835);
    GetDrillSetList().SetCurrentSetAndCount(2, 0); // the last count position, 70 px after time 0
    ASSERT_EQ(timeline.GetPlayheadRect().x, 900);  // 90 % of the width
    timeline.ScrollToPlayhead();
    EXPECT_EQ(timeline.GetPlayheadRect().x, 800);
    EXPECT_EQ(timeline.GetLeftOffset(), 735);

    timeline.SetLeftOffset(-300);
    timeline.CalculateSetAndCount();
    ASSERT_LT(timeline.GetPlayheadRect().x, 0);
    timeline.ScrollToPlayhead();
    EXPECT_EQ(timeline.GetPlayheadRect().x, 25);

    // A pan in progress, or no strip, leaves the scroll alone.
    view.panning = true;
    timeline.SetLeftOffset(835);
    timeline.CalculateSetAndCount();
    timeline.ScrollToPlayhead();
    EXPECT_EQ(timeline.GetLeftOffset(), 835);
    timeline.SetView(nullptr);
}

TEST_F(TimelineModelTest, PlaybackRangeFollowsThePositionUnlessLocked)
{
    DrillSetListSingleton& setList = Drill({8, 8, 8, 8, 8, 8, 8});
    auto Range = [&] {
        const DrillTimeRange& range = timeline.GetPlaybackRange();
        return std::vector<int>{range.GetStart().set, range.GetStart().count, range.GetStart().subset,
                                range.GetEnd().set, range.GetEnd().count, range.GetEnd().subset};
    };
    setList.SetCurrentSetAndCount(3, 2);
    EXPECT_EQ(Range(), (std::vector<int>{3, 0, 0, 4, 0, 0}));
    setList.SetCurrentSetAndCount(7, 0);
    EXPECT_EQ(Range(), (std::vector<int>{7, 0, 0, 7, 0, 0}));

    timeline.GetPlaybackRange().SetEnd(DrillTime(5, 0, 0));
    timeline.LockPlaybackRange(1, true);
    setList.SetCurrentSetAndCount(2, 0);
    EXPECT_EQ(Range(), (std::vector<int>{2, 0, 0, 5, 0, 0}));
    setList.SetCurrentSetAndCount(7, 0);
    EXPECT_EQ(Range(), (std::vector<int>{4, 0, 0, 5, 0, 0}));

    timeline.LockPlaybackRange(1, false);
    timeline.GetPlaybackRange().SetStart(DrillTime(4, 0, 0));
    timeline.LockPlaybackRange(0, true);
    setList.SetCurrentSetAndCount(6, 0);
    EXPECT_EQ(Range(), (std::vector<int>{4, 0, 0, 7, 0, 0}));
    setList.SetCurrentSetAndCount(2, 0);
    EXPECT_EQ(Range(), (std::vector<int>{4, 0, 0, 5, 0, 0}));

    timeline.LockPlaybackRange(1, true);
    setList.SetCurrentSetAndCount(6, 0);
    EXPECT_EQ(Range(), (std::vector<int>{4, 0, 0, 5, 0, 0}));
    EXPECT_TRUE(timeline.GetPlaybackRangeLock(0));
    EXPECT_TRUE(timeline.GetPlaybackRangeLock(1));
    {
        // An end other than the start (0) or the end (1) is a caller's
        // fault: asserted, and logged where assertions are off.
        static std::vector<std::string> asserted;
        asserted.clear();
        const wxAssertHandler_t previous =
            wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&, const wxString& msg) {
                asserted.push_back(msg.utf8_string());
            });
        testsupport::LogCapture log;
        EXPECT_FALSE(timeline.GetPlaybackRangeLock(2));
        timeline.LockPlaybackRange(-1, true);
        wxSetAssertHandler(previous);
        EXPECT_EQ(log.Count(wxLOG_Error), 2);
        EXPECT_TRUE(log.Contains("PanelTimeline::GetPlaybackRangeLock loc=2 not in range", wxLOG_Error));
        EXPECT_TRUE(log.Contains("PanelTimeline::LockPlaybackRange loc=-1 not in range", wxLOG_Error));
        EXPECT_EQ(asserted, (std::vector<std::string>{"false", "false"}));
    }
    // The markers sit at their count positions, the start's 16 px left.
    EXPECT_EQ(timeline.GetPlaybackRange().GetStart().markerRect.x, timeline.GetCountPositions()[24] - 16);
    EXPECT_EQ(timeline.GetPlaybackRange().GetEnd().markerRect.x, timeline.GetCountPositions()[32]);
}

TEST_F(TimelineModelTest, PlaybackRangeStaysDuringPlayback)
{
    DrillSetListSingleton& setList = Drill({8, 8, 8, 8});
    RecordingView view;
    timeline.SetView(&view);
    setList.SetCurrentSetAndCount(2, 0);
    doubles.ensemble->playing = true;
    view.bands.clear();
    setList.SetCurrentSetAndCount(3, 4);
    timeline.UpdatePlaybackRange();
    EXPECT_EQ(timeline.GetPlaybackRange().GetStart().set, 2);
    EXPECT_EQ(timeline.GetPlaybackRange().GetEnd().set, 3);
    ASSERT_FALSE(view.bands.empty());
    EXPECT_EQ(view.bands.back(), wxRect(0, 18, 1000, 18));
    timeline.SetView(nullptr);
}

TEST_F(TimelineModelTest, RangeStackAndToolRange)
{
    DrillSetListSingleton& setList = Drill({4, 4, 4});
    setList.InsertSubsetAtCount(2, 2);
    timeline.PushPlaybackRange();
    timeline.GetPlaybackRange().SetEnd(DrillTime(1, 0, 0));
    timeline.PopPlaybackRange();
    timeline.PopPlaybackRange(); // the last range stays
    EXPECT_EQ(timeline.GetPlaybackRange().GetEnd().set, 2);

    timeline.GetToolRange().SetStart(DrillTime(2, 0, 1));
    timeline.GetToolRange().SetEnd(DrillTime(3, 3, 0));
    timeline.UpdateRangeCounts();
    EXPECT_EQ(timeline.GetToolRange().GetStart().count, 2);
    EXPECT_EQ(timeline.GetToolRange().GetEnd().count, 0);
    // A range end past the drill sits at the last count position.
    timeline.GetToolRange().SetEnd(DrillTime(9, 0, 0));
    timeline.PositionRangeMarkers(timeline.GetToolRange());
    EXPECT_EQ(timeline.GetToolRange().GetEnd().markerRect.x, timeline.GetCountPositions().back());
}

// ------------------------------------------------------------ event markers

// The running counts of the tallies and the keys of their groups.
std::vector<std::string> Tallies(const TimelineModel& timeline)
{
    std::vector<std::string> found;
    for (const auto& tally : timeline.GetEventTallies())
        for (Group* group : tally->GetGroups()->GetGroupList())
            found.push_back(std::to_string(tally->runningCount) + " " + group->GetName());
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(TimelineModelTest, EventMarkersAreTalliedPlacedAndDragged)
{
    Drill({8, 8, 8});
    timeline.CalculateSetAndCount();
    ASSERT_EQ(timeline.GetCountPositions().size(), 17u);
    boost::shared_ptr<Performer> performer = PerformerListSingleton::GetInstance()->AddNewPerformer(0, 0, "James");
    for (int set = 1; set <= 3; ++set)
        performer->SetPositionFromVector(VECTOR3(set, 0, 0), set, 0);
    performer->AddCountEvent(1, 2, new CEMarchingTechnique(MarchingStyle::crab));
    performer->AddCountEvent(1, 2, new CEUniformChange("Red"));
    performer->AddCountEvent(3, 1, new CEUniformChange("Blue"));

    timeline.SetEventsDirty(true);
    timeline.RefreshEventTalliesIfDirty();
    EXPECT_FALSE(timeline.AreEventsDirty());
    // A new performer faces its lower body at the start of the drill.
    EXPECT_EQ(Tallies(timeline), (std::vector<std::string>{"0 angleLowerBody", "17 uniformChange", "2 marchingTechnique",
                                                            "2 uniformChange"}));

    // Two kinds at one count: one x and width, two rows. Past the last count
    // position a marker takes the last spacing.
    timeline.CalculatePerformanceEventPositions();
    std::vector<wxRect> rects;
    PerformanceEventRect* technique = nullptr;
    for (const auto& tally : timeline.GetEventTallies())
        for (const auto& marker : tally->GetMarkers())
        {
            rects.push_back(marker->rect);
            if (marker->key == "marchingTechnique")
                technique = marker.get();
        }
    EXPECT_EQ(rects, (std::vector<wxRect>{wxRect(15, 182, 10, 10), wxRect(35, 146, 10, 10), wxRect(35, 164, 10, 10),
                                          wxRect(175, 164, 10, 10)}));
    ASSERT_NE(technique, nullptr);
    EXPECT_EQ(technique->type, 1706);

    // The drag stops at count position 0 and at the second to last one.
    timeline.SelectEvent(technique);
    timeline.BeginEventDrag(35);
    EXPECT_EQ(timeline.GetMouseMode(), TimelineModel::kEventDragMode);
    ASSERT_EQ(timeline.GetDraggedEvents().size(), 1u);
    for (const std::pair<int, int>& move : {std::pair<int, int>{-500, 15}, {900, 165}, {75, 75}})
    {
        timeline.MoveDraggedEvents(move.first);
        EXPECT_EQ(timeline.GetDraggedEvents()[0]->rect.x, move.second) << move.first;
    }
    // Dropped at count 6 of set 1: the event moves there and set 1 is
    // tallied again.
    timeline.DropDraggedEvents();
    EXPECT_TRUE(timeline.GetDraggedEvents().empty());
    EXPECT_TRUE(timeline.GetSelectedEvents().empty());
    EXPECT_EQ(Tallies(timeline), (std::vector<std::string>{"0 angleLowerBody", "17 uniformChange", "2 uniformChange",
                                                            "6 marchingTechnique"}));

    timeline.ClearPerformanceEvents();
    EXPECT_TRUE(timeline.GetEventTallies().empty());
}

// Dropping dragged markers is one undo step: undo puts each event back where
// it was, with the event it replaced at the count it was dropped on; redo
// moves them again.
TEST_F(TimelineModelTest, DroppedEventMarkersAreOneUndoStep)
{
    Drill({8, 8, 8});
    timeline.CalculateSetAndCount();
    boost::shared_ptr<Performer> performer = PerformerListSingleton::GetInstance()->AddNewPerformer(0, 0, "James");
    for (int set = 1; set <= 3; ++set)
        performer->SetPositionFromVector(VECTOR3(set, 0, 0), set, 0);
    performer->AddCountEvent(1, 2, new CEMarchingTechnique(MarchingStyle::crab));
    performer->AddCountEvent(1, 2, new CEUniformChange("Red"));
    performer->AddCountEvent(1, 6, new CEUniformChange("Blue"));
    timeline.SetEventsDirty(true);
    timeline.RefreshEventTalliesIfDirty();
    timeline.CalculatePerformanceEventPositions();
    for (const auto& tally : timeline.GetEventTallies())
        if (tally->countInSet == 2)
            for (const auto& marker : tally->GetMarkers())
                timeline.SelectEvent(marker.get());
    ASSERT_EQ(timeline.GetSelectedEvents().size(), 2u);

    // Where the performer's uniform changes and its technique, in set 1.
    const auto events = [&performer] {
        const CountControl* counts = performer->GetSetData(1)->GetMotionControl()->GetCountControl();
        std::vector<std::string> found;
        for (short count = 0; count < 8; ++count)
        {
            if (counts->HasEventAtCount(1707, count))
                found.push_back(std::to_string(count) + " " +
                                dynamic_cast<const CEUniformChange*>(counts->GetEventAt(count, 1707))->uniform);
            if (counts->HasEventAtCount(1706, count))
                found.push_back(std::to_string(count) + " crab");
        }
        return found;
    };
    const std::vector<std::string> before = events();
    UndoSingleton* undo = GetUndoSingleton();
    undo->ClearAll();
    timeline.BeginEventDrag(35);
    timeline.MoveDraggedEvents(75);
    timeline.DropDraggedEvents();
    const std::vector<std::string> dropped = events();
    EXPECT_EQ(dropped, (std::vector<std::string>{"6 Red", "6 crab"}));
    ASSERT_EQ(undo->GetUndoCount(), 1);

    undo->Undo();
    EXPECT_EQ(events(), before);
    undo->Redo();
    EXPECT_EQ(events(), dropped);

    // A drop where the markers were records nothing.
    timeline.SetEventsDirty(true);
    timeline.RefreshEventTalliesIfDirty();
    timeline.CalculatePerformanceEventPositions();
    for (const auto& tally : timeline.GetEventTallies())
        if (tally->countInSet == 6)
            for (const auto& marker : tally->GetMarkers())
                timeline.SelectEvent(marker.get());
    timeline.BeginEventDrag(75);
    timeline.DropDraggedEvents();
    EXPECT_EQ(undo->GetUndoCount(), 1);
}

// ------------------------------------------------------------ music settings

TEST_F(TimelineModelTest, ArchiveRoundTripAndDamage)
{
    Drill({8, 8, 8});
    timeline.SetUseMusicTempo(true);
    timeline.SetSetTimes({0, 4000, 8000});
    timeline.SetMusic("/music/song.mp3", 1500);
    timeline.SetLeftOffset(-400);
    const std::string text = testsupport::SaveArchive(timeline);

    TimelineModel copy;
    GetDrillSetList().SetTimelineModel(&copy);
    testsupport::LoadArchive(text, copy);
    EXPECT_TRUE(copy.IsUsingMusicTempo());
    EXPECT_EQ(copy.GetSetTimes(), timeline.GetSetTimes());
    EXPECT_EQ(copy.GetMusicPath(), "/music/song.mp3");
    EXPECT_EQ(copy.GetMusicStart(), 1500);
    EXPECT_EQ(copy.GetLeftOffset(), 25);
    EXPECT_EQ(copy.GetPlaybackRange().GetEnd().set, 3);
    EXPECT_TRUE(copy.GetPlaybackRange().IsEndLocked());
    EXPECT_EQ(copy.GetSetFlagPositions(), (std::vector<int>{25, 105, 185}));

    // Damaged bodies are refused with an exception and change nothing.
    const std::string header = text.substr(0, text.find(" 1 3 "));
    const std::string damaged[] = {
        text.substr(0, text.size() / 2),             // cut short
        header + " 1 -3 0 0 4000 8000 0 0",          // negative count
        header + " 1 999999999 0 0",                 // excessive count
        "22 serialization::archive 18 0 9 1 0 0 0 0", // newer class version
        "not an archive",
    };
    for (const std::string& bytes : damaged)
    {
        TimelineModel fresh;
        GetDrillSetList().SetTimelineModel(&fresh);
        EXPECT_ANY_THROW(testsupport::LoadArchive(bytes, fresh)) << bytes;
        EXPECT_TRUE(fresh.GetSetTimes().empty()) << bytes;
    }
    GetDrillSetList().SetTimelineModel(&timeline);
}

// Timeline blocks of the older class versions, written by hand from their
// layout: version 0 (flag, a list read and thrown away, the set times) and
// version 1 (the same, then the music part with one value of its own ahead
// of the music start). Every field after the extra value must still be read
// as what it is.
TEST_F(TimelineModelTest, OlderClassVersionsReadEveryField)
{
    Drill({8, 8, 8});
    const struct
    {
        const char* text;
        const char* path;
        int start;
    } cases[] = {
        {"22 serialization::archive 18 0 0 1 2 0 7 11 3 0 0 4000 8000\n", "", 0},
        {"22 serialization::archive 18 0 1 1 2 0 7 11 3 0 0 4000 8000 1 0 0 8 song.mp3 99 1500\n", "song.mp3", 1500},
        {"22 serialization::archive 18 0 1 1 2 0 7 11 3 0 0 4000 8000 0 99 1500\n", "", 1500},
    };
    for (const auto& c : cases)
    {
        TimelineModel read;
        GetDrillSetList().SetTimelineModel(&read);
        ASSERT_NO_THROW(testsupport::LoadArchive(c.text, read)) << c.text;
        EXPECT_TRUE(read.IsUsingMusicTempo()) << c.text;
        EXPECT_EQ(read.GetSetTimes(), (std::vector<int>{0, 4000, 8000})) << c.text;
        EXPECT_EQ(read.GetMusicPath(), c.path) << c.text;
        EXPECT_EQ(read.GetMusicStart(), c.start) << c.text;
    }
    GetDrillSetList().SetTimelineModel(&timeline);
}

TEST_F(TimelineModelTest, MusicJsonExportOfARangeAndImport)
{
    timeline.SetUseMusicTempo(true);
    timeline.SetSetTimes({0, 1000, 2000, 3000, 4000, 5000, 6000, 7000});
    const std::string folder = testsupport::TempFolder("music-json");
    const wxString package = wxString::FromUTF8(folder) + "/show.drlx";
    testsupport::WriteBytes(std::filesystem::path(folder) / "audio" / "song.mp3", "ID3");
    timeline.SetMusic(wxString::FromUTF8(folder) + "/audio/song.mp3", 250);
    rapidjson::Document json(rapidjson::kObjectType);
    timeline.EmitMusicJsonRapid(json, json.GetAllocator(), 3, 5, package);
    EXPECT_EQ(testsupport::JsonText(json),
              R"({"music":{"useMusicTempo":true,"musicStart":250,"musicPath":"audio/song.mp3","setTimes":[2000,3000,4000]}})");

    // Read back against the package's folder; an empty "setTimes" member
    // or none at all leaves no times.
    TimelineModel imported;
    imported.ImportMusicJsonRapid(json, package);
    EXPECT_EQ(imported.GetMusicPath(), wxString::FromUTF8(folder) + "/audio/song.mp3");
    EXPECT_EQ(imported.GetSetTimes(), (std::vector<int>{2000, 3000, 4000}));
    EXPECT_EQ(imported.GetMusicStart(), 250);

    // Every path is kept: resolved beside the package where it names a
    // file there, else as written. Music not there is looked for and asked
    // for once the production is in place, and a file is played only when
    // it reads as music.
    const wxString base = wxString::FromUTF8(folder);
    const std::pair<const char*, wxString> cases[] = {
        {R"({"music":{"musicPath":"../song.mp3"}})", "../song.mp3"},
        {R"({"music":{"musicPath":"/etc/passwd"}})", "/etc/passwd"},
        {R"({"music":{"musicPath":"audio/song.mp3"}})", base + "/audio/song.mp3"},
        {R"({"music":{"musicPath":"audio/missing.mp3"}})", "audio/missing.mp3"},
    };
    for (const auto& [text, kept] : cases)
    {
        TimelineModel model;
        model.SetSetTimes({1, 2});
        testsupport::LogCapture log;
        model.ImportMusicJsonRapid(testsupport::ParseJson(text), package);
        EXPECT_EQ(model.GetMusicPath(), kept) << text;
        EXPECT_TRUE(model.GetSetTimes().empty()) << text;
    }
}
} // namespace
