// The strip's mouse over a real set list: range markers with the timeline
// locked, flags with it unlocked, double-clicks, panning, wheel zoom and the
// focus rows.
#include <gtest/gtest.h>

#include "sets/DrillSetListSingleton.h"
#include "tests/sets/SetsTestSupport.h"
#include "timeline/TimelineInput.h"
#include "timeline/TimelineModel.h"
#include "timeline/TimelineView.h"

#include <vector>

namespace
{
// Stands in for the strip's window: a fixed width, no pan in progress and repaint requests
// dropped, so the tests reach the timeline's state without any drawing.
class StripView : public TimelineView
{
public:
    int GetStripWidth() const override { return 800; }
    bool IsPanning() const override { return false; }
    void Repaint(bool, bool) override {}
    void RepaintBand(const wxRect&) override {}
    void ToolRangeChanged() override {}
};

// Three sets of 8 counts at 120 bpm: flags at 25, 105 and 185.
class TimelineInputTest : public ::testing::Test
{
protected:
    // The timeline is on the set list before the drill is built, and the layout is calculated
    // last, once tempi and current set are in place. At 120 bpm a count lasts 500 ms and takes 10
    // px, which puts the flags 80 px apart.
    void SetUp() override
    {
        timeline.SetView(&view);
        GetDrillSetList().SetTimelineModel(&timeline);
        DrillSetListSingleton& setList = setstest::MakeDrill({{8}, {8}, {8}});
        for (int set = 1; set <= 3; ++set)
            setList.SetTempo(120.0f, set);
        setList.SetCurrentSetAndCount(1, 0);
        timeline.CalculateSetAndCount();
    }
    // The set list is a singleton and outlives the fixture, so it must drop its pointer before the
    // timeline member is destroyed.
    void TearDown() override { GetDrillSetList().SetTimelineModel(nullptr); }

    static wxPoint Inside(const wxRect& rect) { return rect.GetPosition() + wxPoint(3, 3); }
    wxPoint OnSetFlag(int set) const
    {
        // Sets count from 1, the position list from 0. A y of 20 falls inside a flag 11 px high
        // whether its top is at 14 or at 19.
        return wxPoint(timeline.GetSetFlagPositions()[static_cast<std::size_t>(set - 1)] + 3, 20);
    }

    // Declared ahead of the timeline, which still points to it after TearDown: members are
    // destroyed in reverse order, so the view goes last.
    StripView view;
    setstest::Doubles doubles;
    TimelineModel timeline;
    TimelineInput input{timeline, GetDrillSetList()};
};

TEST_F(TimelineInputTest, LockedTimelineGrabsRangeMarkersAndAPressLocksThem)
{
    // Without this the later check for set 3 could pass although the drag moved nothing.
    ASSERT_NE(timeline.GetPlaybackRange().GetEnd().set, 3);
    const wxPoint end = Inside(timeline.GetPlaybackRange().GetEnd().markerRect);
    input.LeftDownTop(end);
    EXPECT_EQ(input.GetMouseMode(), TimelineInput::kPlaybackEnd);
    EXPECT_TRUE(timeline.GetPlaybackRangeLock(1));
    // The last count position is 175, so x 230 lies beyond the drill and the end settles on set 3.
    input.LeftDrag(wxPoint(230, 12), false);
    input.LeftUp();
    EXPECT_EQ(input.GetMouseMode(), TimelineInput::kNone);
    EXPECT_EQ(timeline.GetPlaybackRange().GetEnd().set, 3) << "the end followed the drag";
    EXPECT_TRUE(timeline.GetPlaybackRangeLock(1)) << "a single press leaves the end locked";

    // The toolkit delivers a double-click after the press of its first click.
    const wxPoint moved = Inside(timeline.GetPlaybackRange().GetEnd().markerRect);
    input.LeftDownTop(moved);
    input.LeftUp();
    EXPECT_EQ(input.LeftDoubleClickTop(moved), TimelineInput::DoubleClick::kRangeLock);
    EXPECT_FALSE(timeline.GetPlaybackRangeLock(1)) << "a double-click leaves it unlocked";
}

TEST_F(TimelineInputTest, PressOnAFlagGrabsItOnlyWhileUnlocked)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    input.LeftDownTop(OnSetFlag(2));
    EXPECT_EQ(input.GetMouseMode(), TimelineInput::kPlayhead) << "locked: the playhead moves instead";
    EXPECT_EQ(setList.GetCurrentSet(), 2);
    input.LeftUp();

    timeline.SetTimelineLock(false);
    input.LeftDownTop(OnSetFlag(2));
    EXPECT_EQ(input.GetMouseMode(), TimelineInput::kSetFlag);
    // Set 2's flag goes from 105 to 145, 120 px after set 1's at 25. That is 15 px a count, or 750
    // ms at 20 px a second, hence 80 bpm for set 1, the set before the dragged flag.
    input.LeftDrag(OnSetFlag(2) + wxPoint(40, 0), true);
    input.LeftUp();
    EXPECT_FLOAT_EQ(setList.GetTempo(1), 80.0f) << "120 px for 8 counts";

    // A double-click on a flag makes its set current in both lock states.
    for (bool locked : {false, true})
    {
        timeline.SetTimelineLock(locked);
        // Starting from set 1, count 3 means both the set and the count have to change in each
        // round.
        setList.SetCurrentSetAndCount(1, 3);
        // A set's flag sits at its first count while locked.
        const wxPoint flag = locked ? wxPoint(timeline.GetSubsetPositions()[2] + 3, 20) : OnSetFlag(3);
        EXPECT_EQ(input.LeftDoubleClickTop(flag), TimelineInput::DoubleClick::kFlag)
            << locked;
        EXPECT_EQ(setList.GetCurrentSet(), 3) << locked;
        EXPECT_EQ(setList.GetCurrentCount(), 0) << locked;
    }
}

TEST_F(TimelineInputTest, DoubleClickElsewhereStartsThePlaybackRangeThere)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    // Set 2 spans 95 to 175, so x 150 is in the middle of it; the range still starts at the set's
    // count 0, not at the count under the pointer.
    EXPECT_EQ(input.LeftDoubleClickTop(wxPoint(150, 30)), TimelineInput::DoubleClick::kPlayhead);
    EXPECT_EQ(setList.GetCurrentSet(), 2);
    EXPECT_EQ(timeline.GetPlaybackRange().GetStart().set, 2);
    EXPECT_EQ(timeline.GetPlaybackRange().GetStart().count, 0);
    EXPECT_LE(timeline.GetPlaybackRange().GetStart(), timeline.GetPlaybackRange().GetEnd());
}

TEST_F(TimelineInputTest, PanningStopsAtTheDrillsStart)
{
    input.RightDown(wxPoint(300, 50));
    // 100 px to the left takes the offset from 25 to -75. The next move would bring it to 325, and
    // the limit holds it at 25.
    input.Pan(wxPoint(200, 50));
    EXPECT_EQ(timeline.GetLeftOffset(), -75);
    input.Pan(wxPoint(600, 50));
    EXPECT_EQ(timeline.GetLeftOffset(), 25) << "never past GetMaxLeftOffset";
}

TEST_F(TimelineInputTest, WheelZoomFactorsAndLimits)
{
    struct Case
    {
        float steps;
        bool ctrlOnly;
        double factor;
    };
    const Case cases[] = {{1, false, 1.05}, {-1, false, 0.95}, {1, true, 1.10}, {-1, true, 0.90}};
    for (const Case& c : cases)
    {
        // Zooming multiplies the present value, so each case needs the same starting point.
        timeline.SetZoom({0.5, 1.0});
        input.ZoomBy(c.steps, c.ctrlOnly, 400);
        EXPECT_NEAR(timeline.GetZoom().first, 0.5 * c.factor, 1e-6) << c.steps << " ctrl " << c.ctrlOnly;
    }
    // 300 steps of 0.9 shrink the zoom by a factor of about 10 to the 14th, so exact equality with
    // the limit shows that it is clamped.
    for (int i = 0; i < 300; ++i)
        input.ZoomBy(-1, true, 400);
    EXPECT_DOUBLE_EQ(timeline.GetZoom().first, TimelineInput::kMinZoom);
    for (int i = 0; i < 300; ++i)
        input.ZoomBy(1, true, 400);
    EXPECT_DOUBLE_EQ(timeline.GetZoom().first, TimelineInput::kMaxZoom);
}

TEST_F(TimelineInputTest, ZoomKeepsTheTimeUnderTheAnchorOnceScrolled)
{
    timeline.SetLeftOffset(-200);
    timeline.CalculateSetAndCount();
    const int before = timeline.PixelToMilliseconds(400);
    input.ZoomBy(1, false, 400);
    // At 20 px a second, x 400 with offset -200 is 30000 ms. Zooming in by 5 % with the offset
    // unchanged would show about 28571 there. The tolerance of 50 ms is one pixel.
    EXPECT_NEAR(timeline.PixelToMilliseconds(400), before, 50);
}

TEST_F(TimelineInputTest, FocusRowsAnswerTheSubsetUnderThePointer)
{
    // Subsets begin at 15, 95 and 175.
    EXPECT_EQ(input.FocusSubsetAt(50), 0);
    EXPECT_EQ(input.FocusSubsetAt(120), 1);
    // A subset's own first pixel does not count as inside it, and beyond the last beginning there
    // is no subset to answer; both give -1.
    EXPECT_EQ(input.FocusSubsetAt(15), -1);
    EXPECT_EQ(input.FocusSubsetAt(500), -1);
}
} // namespace
