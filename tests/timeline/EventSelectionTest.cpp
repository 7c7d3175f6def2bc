// Selecting the event markers of the timeline strip without a window: the
// performers' selected-event counts, the click and Ctrl-click rules, the
// band, and deleting the selected events as one undo step.
#include <gtest/gtest.h>

#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "motion/CountControl.h"
#include "motion/MotionControl.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"
#include "tests/sets/SetsTestSupport.h"
#include "timeline/PerformanceEventTally.h"
#include "timeline/TimelineInput.h"
#include "timeline/TimelineModel.h"
#include "undo/UndoSingleton.h"

namespace
{
// Both values must equal the type that the markers and the count control hold for the two kinds of
// event added in SetUp; with any other value Marker returns null and the ASSERT_TRUE checks stop
// the tests.
constexpr int kTechnique = 1706;
constexpr int kUniform = 1707;

// Three sets of eight counts; performers A and B change technique and
// uniform at count 2 of set 1, A alone changes uniform again at count 4.
class EventSelectionTest : public ::testing::Test
{
protected:
    // The order matters: the counts are laid out first, then the performers get their events, then
    // the tallies are built from those events, and only then are the markers positioned. Without
    // that last step the rects the tests click into would not match the counts.
    void SetUp() override
    {
        GetDrillSetList().SetTimelineModel(&timeline);
        DrillSetListSingleton& setList = setstest::MakeDrill({{8}, {8}, {8}});
        for (int set = 1; set <= 3; ++set)
            setList.SetTempo(120.0f, set);
        setList.SetCurrentSetAndCount(1, 0);
        timeline.CalculateSetAndCount();
        PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
        for (auto* performer : {&a, &b})
        {
            *performer = performers->AddNewPerformer(0, 0, "James");
            for (int set = 1; set <= 3; ++set)
                (*performer)->SetPositionFromVector(VECTOR3(set, 0, 0), set, 0);
            (*performer)->AddCountEvent(1, 2, new CEMarchingTechnique(MarchingStyle::crab));
            (*performer)->AddCountEvent(1, 2, new CEUniformChange("Red"));
        }
        a->AddCountEvent(1, 4, new CEUniformChange("Blue"));
        // The refresh acts only on a dirty timeline, so the flag is raised by hand after the
        // events are added.
        timeline.SetEventsDirty(true);
        timeline.RefreshEventTalliesIfDirty();
        timeline.CalculatePerformanceEventPositions();
        // Leaves the history empty, so that a test can read the undo count as the number of its
        // own steps.
        GetUndoSingleton()->ClearAll();
    }
    void TearDown() override
    {
        // The band and the markers go while the performers are still held by the fixture. The set
        // list outlives the fixture's timeline, so its pointer to it has to be taken back last.
        input.ClearBandSelection();
        timeline.ClearPerformanceEvents();
        GetDrillSetList().SetTimelineModel(nullptr);
    }

    // The marker of the kind at the running count.
    PerformanceEventRect* Marker(int runningCount, int type) const
    {
        // The tally owns the marker and the caller gets a bare pointer, so it should be looked up
        // again after the tallies are rebuilt. Performers with the same kind of event at the same
        // count share one marker: A and B have a single technique marker at count 2.
        for (const auto& tally : timeline.GetEventTallies())
            for (const auto& marker : tally->GetMarkers())
                if (tally->runningCount == runningCount && marker->type == type)
                    return marker.get();
        return nullptr;
    }
    // Two pixels in from the corner is a point that hits the marker. The pointer is dereferenced,
    // so a null marker must be ruled out first.
    static wxPoint Inside(const PerformanceEventRect* marker) { return marker->rect.GetTopLeft() + wxPoint(2, 2); }
    static bool HasEvent(const boost::shared_ptr<Performer>& performer, int count, int type)
    {
        // Looks in set 1 only and walks from the performer down on each call, so it sees the state
        // in force after a drop, a delete or an undo.
        return performer->GetSetData(1)->GetMotionControl()->GetCountControl()->GetEventAt(
                   static_cast<short>(count), type) != nullptr;
    }

    setstest::Doubles doubles;
    TimelineModel timeline;
    // Built from the timeline, and so declared after it.
    TimelineInput input{timeline, GetDrillSetList()};
    boost::shared_ptr<Performer> a, b;
};

TEST_F(EventSelectionTest, SelectedMarkersCountInTheirPerformersOnce)
{
    PerformanceEventRect* technique = Marker(2, kTechnique);
    PerformanceEventRect* uniform = Marker(2, kUniform);
    ASSERT_TRUE(technique && uniform);

    technique->SetSelected(true);
    // Repeating the same state must not count twice: A stays at 1 here, and the doubled
    // deselection below takes it from 2 to 1, not to 0.
    technique->SetSelected(true);
    EXPECT_EQ(a->GetSelectedEventCount(), 1);
    uniform->SetSelected(true);
    EXPECT_EQ(a->GetSelectedEventCount(), 2);
    EXPECT_EQ(b->GetSelectedEventCount(), 2);
    technique->SetSelected(false);
    technique->SetSelected(false);
    EXPECT_EQ(a->GetSelectedEventCount(), 1);

    // The uniform marker is still selected and belongs to both performers, so both are picked.
    PerformerListSingleton::GetInstance()->SelectPerformersWithEvents();
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetSelectionCount(), 2);
    uniform->SetSelected(false);
    EXPECT_EQ(b->GetSelectedEventCount(), 0);
}

TEST_F(EventSelectionTest, ClicksAndCtrlClicks)
{
    PerformanceEventRect* technique = Marker(2, kTechnique);
    PerformanceEventRect* uniform = Marker(2, kUniform);
    PerformanceEventRect* later = Marker(4, kUniform);
    ASSERT_TRUE(technique && uniform && later);
    // Asks the timeline again at each use, so every check sees the selection after the latest
    // click.
    const auto selected = [this] { return timeline.GetSelectedEvents(); };

    // Ctrl adds and removes single markers.
    input.LeftDownEvents(Inside(technique), true);
    input.LeftDownEvents(Inside(uniform), true);
    input.LeftDownEvents(Inside(later), true);
    // The comparison includes the order, which here is also the order of the clicks.
    EXPECT_EQ(selected(), (std::vector<PerformanceEventRect*>{technique, uniform, later}));
    input.LeftDownEvents(Inside(uniform), true);
    EXPECT_EQ(selected(), (std::vector<PerformanceEventRect*>{technique, later}));
    EXPECT_EQ(input.GetMouseMode(), TimelineInput::kNone);

    // A plain click on a selected marker keeps the selection and drags it.
    input.LeftDownEvents(Inside(later), false);
    EXPECT_EQ(selected(), (std::vector<PerformanceEventRect*>{technique, later}));
    EXPECT_EQ(input.GetMouseMode(), TimelineInput::kEvents);
    // Pressing one selected marker takes the whole selection along, here the technique at count 2
    // as well as the uniform at count 4.
    EXPECT_EQ(timeline.GetDraggedEvents().size(), 2u);
    // Ends the drag without a release, so no events are dropped and the markers stay valid for the
    // next clicks.
    input.SetMouseMode(TimelineInput::kNone);
    timeline.ClearDraggedEvents();

    // A plain click on another marker selects it alone.
    input.LeftDownEvents(Inside(uniform), false);
    EXPECT_EQ(selected(), (std::vector<PerformanceEventRect*>{uniform}));
    // A is in all three markers: its count falls from 2 to 1 as technique and later are dropped
    // and uniform is added.
    EXPECT_EQ(a->GetSelectedEventCount(), 1);
    input.SetMouseMode(TimelineInput::kNone);
    timeline.ClearDraggedEvents();

    // In empty space Ctrl keeps the selection and starts a band; a plain
    // press clears it.
    input.LeftDownEvents(wxPoint(300, 80), true);
    EXPECT_TRUE(input.IsBandSelecting());
    EXPECT_EQ(selected().size(), 1u);
    input.LeftUp();
    input.LeftDownEvents(wxPoint(300, 80), false);
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(a->GetSelectedEventCount(), 0);
    input.LeftUp();
}

// A marker is picked when its top-left corner lies in the band, whichever
// way the band was drawn; the release adds the picked markers.
TEST_F(EventSelectionTest, BandPicksByTopLeftCornerEitherWay)
{
    PerformanceEventRect* technique = Marker(2, kTechnique);
    PerformanceEventRect* uniform = Marker(2, kUniform);
    ASSERT_TRUE(technique && uniform);
    // Copied as a value, because the first press below refreshes the dirty tallies and the marker
    // pointers should not be used after that.
    const wxPoint corner = technique->rect.GetTopLeft();
    timeline.SetEventsDirty(true);
    struct Band
    {
        // With the corner at (0, 0), the third band spans x 1 to 9 and y -5 to 14: it crosses the
        // marker but misses its corner by one pixel, so it picks none. The fourth is drawn upwards
        // over x -2 to 1 and y -2 to 30, which also takes in the uniform marker's corner below.
        wxPoint from, to;
        std::size_t picked;
    };
    // Every band starts in empty space: a press on a marker would drag it.
    const Band bands[] = {
        {corner - wxPoint(2, 2), corner + wxPoint(1, 1), 1},
        {corner + wxPoint(12, 12), corner - wxPoint(2, 2), 1},
        {corner + wxPoint(1, -5), corner + wxPoint(9, 14), 0},
        {corner + wxPoint(1, 30), corner - wxPoint(2, 2), 2},
    };
    for (const Band& band : bands)
    {
        // A plain press in empty space clears what the previous band selected, so each case starts
        // from nothing.
        input.LeftDownEvents(band.from, false);
        EXPECT_FALSE(timeline.AreEventsDirty());
        input.LeftDrag(band.to, true);
        EXPECT_EQ(input.GetBandEvents().size(), band.picked) << band.to.x << "," << band.to.y;
        // While the band is drawn its picks are held apart in the band's own list; they become
        // selected only on release.
        EXPECT_TRUE(timeline.GetSelectedEvents().empty());
        input.LeftUp();
        EXPECT_FALSE(input.IsBandSelecting());
        EXPECT_TRUE(input.GetBandEvents().empty());
        EXPECT_EQ(timeline.GetSelectedEvents().size(), band.picked);
        // Both markers at count 2 include B, so its count equals the number picked.
        EXPECT_EQ(b->GetSelectedEventCount(), static_cast<int>(band.picked));
    }
}

// Dropping dragged markers moves the events and builds the performers'
// states afresh; markers selected afterwards still count in them.
TEST_F(EventSelectionTest, MarkersSelectedAfterADropCountInTheirPerformers)
{
    PerformanceEventRect* later = Marker(4, kUniform);
    ASSERT_TRUE(later);
    // Read before the drag, since the drop rebuilds the markers and `later` is not used after it.
    const int y = Inside(later).y;
    input.LeftDownEvents(Inside(later), false);
    ASSERT_EQ(input.GetMouseMode(), TimelineInput::kEvents);
    // Count positions are indexed by running count. The 2 pixels match the offset of the press
    // inside the marker, so the drag goes from count 4 to count 6 at an unchanged height.
    input.LeftDrag(wxPoint(timeline.GetCountPositions()[6] + 2, y), false);
    input.LeftUp();
    timeline.CalculatePerformanceEventPositions();
    ASSERT_TRUE(HasEvent(a, 6, kUniform));
    EXPECT_EQ(a->GetSelectedEventCount(), 0);

    // Looked up afresh: this is the marker made for the event at its new count.
    PerformanceEventRect* moved = Marker(6, kUniform);
    ASSERT_TRUE(moved);
    input.LeftDownEvents(Inside(moved), false);
    input.SetMouseMode(TimelineInput::kNone);
    timeline.ClearDraggedEvents();
    EXPECT_EQ(a->GetSelectedEventCount(), 1);
    PerformerListSingleton::GetInstance()->SelectPerformersWithEvents();
    // Only A had the uniform change that was moved, so B is not selected.
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetSelectionCount(), 1);
}

TEST_F(EventSelectionTest, DeletingIsOneUndoStepThatUndoRestores)
{
    UndoSingleton* undo = GetUndoSingleton();
    // With nothing selected, deleting must not leave an empty step in the history.
    input.DeleteSelectedEvents();
    EXPECT_EQ(undo->GetUndoCount(), 0);

    timeline.SelectEvent(Marker(2, kTechnique));
    timeline.SelectEvent(Marker(2, kUniform));
    input.DeleteSelectedEvents();
    // Two markers over two performers remove four events, all held by one step.
    EXPECT_EQ(undo->GetUndoCount(), 1);
    EXPECT_TRUE(timeline.GetSelectedEvents().empty());
    // The deletion leaves the timeline marked for a rebuild of its tallies, so the markers found
    // before it should not be used again.
    EXPECT_TRUE(timeline.AreEventsDirty());
    for (const auto& performer : {a, b})
    {
        EXPECT_FALSE(HasEvent(performer, 2, kTechnique));
        EXPECT_FALSE(HasEvent(performer, 2, kUniform));
        EXPECT_EQ(performer->GetSelectedEventCount(), 0);
    }
    // An event whose marker was not selected stays, even for a performer that lost others.
    EXPECT_TRUE(HasEvent(a, 4, kUniform));

    undo->Undo();
    for (const auto& performer : {a, b})
    {
        EXPECT_TRUE(HasEvent(performer, 2, kTechnique));
        EXPECT_TRUE(HasEvent(performer, 2, kUniform));
    }
}
} // namespace
