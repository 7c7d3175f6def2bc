// The timeline pane in the real main window: the Loop menu item and the
// pane's loop toggle show one state, the focus toggles show and hide the
// focus on the field at once (read back from the screen), dragging the tool
// range on the strip refreshes the open tool's panel, and under music tempo
// the flags of sets added after the recording drag like the recorded ones.
#include "MainFrameFixture.h"


#include "motion/CEUniformChange.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/PerformerFocus.h"
#include "sets/Subset.h"
#include "support/FrameReadback.h"
#include "support/ScreenPixels.h"
#include "frame/timeline/FocusChooser.h"
#include "frame/timeline/MyListBox.h"
#include "frame/timeline/PanelTimeline.h"
#include "frame/timeline/Timeline.h"
#include "timeline/PerformanceEventTally.h"
#include "timeline/TimelineModel.h"
#include "frame/timeline/ZoomButton.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myToggleButton2State.h"
#include "tools/paths/ToolCascade.h"

#include <boost/make_shared.hpp>

#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <memory>
#include <vector>

namespace
{
constexpr int kLoop = 1221;
constexpr int kCascadeTool = 832;

class MainFrameTimelineTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        frame->UseOwnTimelineModel();
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int set = 1; set <= 3; ++set)
            sets.AddNewSet(8, -1, false, true);
        for (int number = 1; number <= 2; ++number)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(number));
            performer->SetInstrument("Trumpet");
            for (int set = 1; set <= 3; ++set)
                performer->SetPositionFromVector(VECTOR3(3.0f * number - 4.5f, 0.0f, 0.0f), set, 0);
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        }
        sets.SetCurrentSetAndCount(1, 0);
        Timeline().CalculateSetAndCount();
    }

    PanelTimeline* Pane() { return dynamic_cast<PanelTimeline*>(frame->GetTimelinePane()); }
    static TimelineModel& Timeline() { return *GetDrillSetList().GetTimelineModel(); }

    bool Command(int id, bool checked = false)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetInt(checked);
        return frame->ProcessWindowEvent(event);
    }

    bool MenuChecks(int id)
    {
        wxUpdateUIEvent update(id);
        frame->ProcessWindowEvent(update);
        return update.GetChecked();
    }

    wxToggleButton* Toggle(int id) { return wxDynamicCast(Pane()->FindWindow(id), wxToggleButton); }

    // A user's click on a toggle of the pane: it flips, then its command.
    void Click(int id)
    {
        wxToggleButton* toggle = Toggle(id);
        toggle->SetValue(!toggle->GetValue());
        wxCommandEvent event(wxEVT_TOGGLEBUTTON, id);
        event.SetEventObject(toggle);
        toggle->ProcessWindowEvent(event);
    }

    // A left press, a drag through the points and a release on the strip.
    void DragOnStrip(const wxPoint& from, const wxPoint& to, const std::vector<wxPoint>& through = {})
    {
        wxWindow* strip = Pane()->GetStrip();
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(from);
        press.SetLeftDown(true);
        strip->ProcessWindowEvent(press);
        std::vector<wxPoint> points = through;
        points.push_back(to);
        for (const wxPoint& point : points)
        {
            wxMouseEvent drag(wxEVT_MOTION);
            drag.SetPosition(point);
            drag.SetLeftDown(true);
            strip->ProcessWindowEvent(drag);
        }
        wxMouseEvent release(wxEVT_LEFT_UP);
        release.SetPosition(to);
        strip->ProcessWindowEvent(release);
    }
};

// Pixels of the primary focus's colour (magenta) within the radius.
int FocusPixelsNear(const wxImage& shot, const wxPoint& at, int radius)
{
    int found = 0;
    for (int y = at.y - radius; y <= at.y + radius; ++y)
        for (int x = at.x - radius; x <= at.x + radius; ++x)
            if (x >= 0 && y >= 0 && x < shot.GetWidth() && y < shot.GetHeight() && shot.GetRed(x, y) > 170 &&
                shot.GetGreen(x, y) < 80 && shot.GetBlue(x, y) > 140)
                ++found;
    return found;
}
} // namespace

TEST_F(MainFrameTimelineTest, LoopItemAndTheLoopToggleShowOneState)
{
    ASSERT_NE(Toggle(kLoop), nullptr);
    for (bool loop : {true, false})
    {
        SCOPED_TRACE(loop);
        EXPECT_TRUE(Command(kLoop, loop));
        EXPECT_EQ(Timeline().IsLooping(), loop);
        EXPECT_EQ(Toggle(kLoop)->GetValue(), loop);
        EXPECT_EQ(MenuChecks(kLoop), loop);
    }
    Click(kLoop);
    EXPECT_TRUE(Timeline().IsLooping());
    EXPECT_TRUE(MenuChecks(kLoop));
}

TEST_F(MainFrameTimelineTest, FocusTogglesShowAndHideTheFocusOnTheFieldAtOnce)
{
    // Clear of the other windows that tests read back from the screen.
    frame->SetSize(wxRect(0, 700, 590, 480));
    frame->Raise();
    GL_Window* view = ShowTopView();
    GetDrillSetList().GetSubset(1, 0)->GetPerformerFocus().SetFocusPerformer(1208, "Trumpet");
    frame->UpdateDisplay();
    const wxPoint at = TopViewPoint(*view, -1.5f, 0.0f);
    const wxImage shown =
        testsupport::CaptureWindowWhen(view, [&](const wxImage& shot) { return FocusPixelsNear(shot, at, 8) > 0; });
    ASSERT_GT(FocusPixelsNear(shown, at, 8), 0) << "the primary focus is drawn at the performer";

    Click(PanelTimeline::kPrimaryFocus);
    EXPECT_FALSE(Timeline().IsFocusShown(0));
    const wxImage hidden =
        testsupport::CaptureWindowWhen(view, [&](const wxImage& shot) { return FocusPixelsNear(shot, at, 8) == 0; });
    EXPECT_EQ(FocusPixelsNear(hidden, at, 8), 0) << "hidden without another redraw";

    Click(PanelTimeline::kPrimaryFocus);
    const wxImage again =
        testsupport::CaptureWindowWhen(view, [&](const wxImage& shot) { return FocusPixelsNear(shot, at, 8) > 0; });
    EXPECT_GT(FocusPixelsNear(again, at, 8), 0);
}

TEST_F(MainFrameTimelineTest, AFocusChosenOnTheTimelineIsAnUndoStepOfTheDrill)
{
    Subset* subset = GetDrillSetList().GetSubset(2, 0);
    PerformerFocus& focus = subset->GetPerformerFocus();
    ASSERT_EQ(focus.GetFocus1(), "None");
    ASSERT_FALSE(frame->HasUnsavedChanges());

    // The chooser the focus row opens, with the instrument chosen.
    auto* chooser = new FocusChooser(Pane(), PerformerFocus::kPrimarySelector, &focus);
    chooser->GetList()->SetStringSelection("Trumpet");
    Pane()->OnListBoxFocus(*chooser->GetList());
    chooser->Destroy();
    EXPECT_EQ(focus.GetFocus1(), "Trumpet");
    EXPECT_TRUE(frame->HasUnsavedChanges());

    Command(5007);
    EXPECT_EQ(GetDrillSetList().GetSubset(2, 0)->GetPerformerFocus().GetFocus1(), "None");
}

TEST_F(MainFrameTimelineTest, DraggingTheToolRangeRefreshesTheOpenToolsPanel)
{
    EXPECT_TRUE(Command(wxID_SELECTALL));
    EXPECT_TRUE(Command(kCascadeTool));
    ToolPanel* panel = ToolSingleton::GetInstance()->GetTool()->GetPanel();
    ASSERT_NE(panel, nullptr);
    // The text field of the panel's "first count of the step-off" spin.
    wxWindow* spin = panel->FindWindow(ToolCascade::kChangedStepoffFirstCount);
    ASSERT_NE(spin, nullptr);
    wxTextCtrl* firstStep = nullptr;
    for (wxWindow* child : spin->GetChildren())
        if (auto* text = dynamic_cast<wxTextCtrl*>(child))
            firstStep = text;
    ASSERT_NE(firstStep, nullptr);
    const wxString before = firstStep->GetValue();

    // The range's start marker, moved to count 4 of set 1.
    const DrillTimeRange& range = Timeline().GetToolRange();
    const wxRect marker = range.GetStart().markerRect;
    const int target = Timeline().GetCountPositions().at(4);
    DragOnStrip(wxPoint(marker.x + marker.width / 2, marker.y + marker.height / 2), wxPoint(target, 12));
    EXPECT_EQ(range.GetStart().count, 4);
    EXPECT_EQ(firstStep->GetValue(), "4");
    EXPECT_NE(firstStep->GetValue(), before);
}

TEST_F(MainFrameTimelineTest, FlagsOfSetsAddedAfterTheRecordingDragUnderMusicTempo)
{
    // The music's set times are recorded for sets 1 and 2 (500 ms a count);
    // the sets after, and the two the user adds now, follow at their tempi.
    TimelineModel& timeline = Timeline();
    timeline.SetSetTimes({0, 4000});
    timeline.ApplySetTimes();
    timeline.CalculateSetAndCount();
    ASSERT_TRUE(Command(300));
    ASSERT_TRUE(Command(300));
    DrillSetListSingleton& sets = GetDrillSetList();
    ASSERT_GE(sets.GetNumberOfSets(), 5);
    ASSERT_EQ(timeline.GetNumberOfSetTimes(), 2) << "adding a set records no time";
    Click(PanelTimeline::kLockTimeline);
    ASSERT_TRUE(timeline.IsTimelineUnlocked());
    const std::vector<int> times = timeline.GetSetTimes();
    const std::vector<int> flags = timeline.GetSetFlagPositions();

    // The flag of set 4, two sets past the recorded times, carries the later
    // flags 2000 ms along ("Adjust all Following Sets" is on).
    const int set4 = timeline.GetTimeForSetAndCount(4, 1);
    const int set5 = timeline.GetTimeForSetAndCount(5, 1);
    // A point 5 pixels into the flag of a set at that time.
    const auto flagPoint = [&](int ms) { return wxPoint(timeline.MillisecondsToPixel(ms) + 5, 20); };
    DragOnStrip(flagPoint(set4), flagPoint(set4 + 2000), {flagPoint(set4 + 1000)});
    EXPECT_NEAR(timeline.GetTimeForSetAndCount(4, 1), set4 + 2000, 50);
    EXPECT_NEAR(timeline.GetTimeForSetAndCount(5, 1), set5 + 2000, 50);
    EXPECT_EQ(timeline.GetTimeForSetAndCount(3, 1), 8000) << "the flag before stays";

    ASSERT_TRUE(Command(wxID_UNDO));
    EXPECT_EQ(timeline.GetSetTimes(), times) << "undone, only the recorded times are kept";
    EXPECT_EQ(timeline.GetSetFlagPositions(), flags);

    // With Snap to Count the first flag past the recorded times gives set 2
    // whole counts of its length: two more.
    Click(PanelTimeline::kSnapToCount);
    ASSERT_TRUE(timeline.IsSnapToCount());
    DragOnStrip(flagPoint(8000), flagPoint(9100));
    EXPECT_EQ(sets.GetCountsForSet(2), 10);
    EXPECT_EQ(timeline.GetTimeForSetAndCount(3, 1), 9000);
    EXPECT_EQ(timeline.GetTimeForSetAndCount(2, 1), 4000);
}

TEST_F(MainFrameTimelineTest, TheZoomButtonZoomsAboutTheMiddleOfTheStrip)
{
    ZoomButton* zoom = nullptr;
    for (wxWindow* child : Pane()->GetChildren())
        if (auto* button = dynamic_cast<ZoomButton*>(child))
            zoom = button;
    ASSERT_NE(zoom, nullptr);
    // Scrolled into the drill, so the zoom keeps a time in place.
    TimelineModel& timeline = Timeline();
    timeline.SetLeftOffset(-300);
    timeline.CalculateSetAndCount();
    const int middle = Pane()->GetStrip()->GetClientSize().x / 2;
    ASSERT_GT(middle, 0);
    ASSERT_NE(middle, Pane()->GetClientSize().x / 2) << "the strip lies beside the pane's buttons";
    const int before = timeline.PixelToMilliseconds(middle);

    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN})
    {
        const double zoomBefore = timeline.GetZoom().first;
        wxMouseEvent press(type);
        press.SetPosition(wxPoint(5, 5));
        zoom->ProcessWindowEvent(press);
        EXPECT_NEAR(timeline.GetZoom().first, zoomBefore * (type == wxEVT_LEFT_DOWN ? 1.3 : 0.7), 1e-6);
        // Within the time of a pixel.
        EXPECT_NEAR(timeline.PixelToMilliseconds(middle), before, 25.0 / timeline.GetZoom().first);
    }
}

// Each row of the strip ends in a two-pixel separator: a line of
// (100, 100, 100) over one of (128, 128, 128), read back from the screen
// past the last set, where nothing is drawn over the rows.
TEST_F(MainFrameTimelineTest, EachRowOfTheStripEndsInATwoPixelSeparator)
{
    frame->SetSize(wxRect(0, 700, 900, 480));
    frame->Raise();
    // The event editor expanded: the strip shows its event rows too.
    auto* editor = dynamic_cast<myToggleButton2State*>(Pane()->FindWindow(PanelTimeline::kEventEditor));
    ASSERT_NE(editor, nullptr);
    editor->SetValue(false);
    Pane()->SetPaneSize();
    wxWindow* strip = Pane()->GetStrip();
    const int x = strip->GetClientSize().x - 4;
    ASSERT_GT(x, Timeline().GetSetFlagPositions().back() + 30) << "past the last flag";
    const auto grey = [](const wxImage& shot, int px, int y, int level) {
        return shot.GetRed(px, y) == level && shot.GetGreen(px, y) == level && shot.GetBlue(px, y) == level;
    };
    const wxImage shot = testsupport::CaptureWindowWhen(
        strip, [&](const wxImage& image) { return image.IsOk() && image.GetHeight() > 200 && grey(image, x, 16, 100); });
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(testsupport::KeepShot(shot, "TimelineRows.png"));
    for (int row = 0; (row + 1) * 18 <= shot.GetHeight(); ++row)
    {
        SCOPED_TRACE(row);
        EXPECT_TRUE(grey(shot, x, row * 18 + 16, 100));
        EXPECT_TRUE(grey(shot, x, row * 18 + 17, 128));
        EXPECT_FALSE(grey(shot, x, row * 18 + 8, 100)) << "the row's own picture between";
    }
}

// While a band is drawn over the event markers, the field marks the
// performers whose events it takes (the scene's cyan diamond) at once.
TEST_F(MainFrameTimelineTest, TheFieldMarksThePerformersOfTheEventsABandTakesAsItIsDrawn)
{
    frame->SetSize(wxRect(0, 700, 590, 480));
    frame->Raise();
    GL_Window* view = ShowTopView();
    auto performer = PerformerListSingleton::GetInstance()->GetPerformerByName("1");
    ASSERT_TRUE(performer);
    performer->AddCountEvent(1, 2, new CEUniformChange("Red"));
    TimelineModel& timeline = Timeline();
    timeline.SetEventsDirty(true);
    timeline.RefreshEventTalliesIfDirty();
    timeline.CalculatePerformanceEventPositions();
    ASSERT_EQ(timeline.GetEventTallies().size(), 1u);
    const wxRect marker = timeline.GetEventTallies().front()->GetMarkers().front()->rect;
    frame->UpdateDisplay();
    const wxPoint at = TopViewPoint(*view, -1.5f, 0.0f);
    const auto cyan = [&](const wxImage& shot) {
        int found = 0;
        for (int y = at.y - 30; y <= at.y + 30; ++y)
            for (int x = at.x - 30; x <= at.x + 30; ++x)
                if (x >= 0 && y >= 0 && x < shot.GetWidth() && y < shot.GetHeight() && shot.GetRed(x, y) < 90 &&
                    shot.GetGreen(x, y) > 190 && shot.GetBlue(x, y) > 190)
                    ++found;
        return found;
    };
    const wxImage before = testsupport::CaptureWindow(view);
    ASSERT_TRUE(before.IsOk());
    ASSERT_EQ(cyan(before), 0);

    // The field is redrawn as the band grows, not only when it is let go.
    // Shared: the view may still paint after the test's frame is gone.
    const auto fieldPaints = std::make_shared<int>(0);
    view->Bind(wxEVT_PAINT, [fieldPaints](wxPaintEvent& event) {
        ++*fieldPaints;
        event.Skip();
    });

    // Pressed in the event rows left of the marker and drawn over it.
    wxWindow* strip = Pane()->GetStrip();
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(wxPoint(marker.x - 6, marker.y - 4));
    press.SetLeftDown(true);
    strip->ProcessWindowEvent(press);
    wxMouseEvent drag(wxEVT_MOTION);
    drag.SetPosition(marker.GetBottomRight() + wxPoint(6, 4));
    drag.SetLeftDown(true);
    *fieldPaints = 0;
    strip->ProcessWindowEvent(drag);
    EXPECT_GT(*fieldPaints, 0) << "the field redrawn at the drag";
    EXPECT_EQ(performer->GetSelectedEventCount(), 1);
    const wxImage during = testsupport::CaptureWindowWhen(view, [&](const wxImage& shot) { return cyan(shot) > 8; });
    EXPECT_TRUE(testsupport::KeepShot(during, "TimelineBandMarksField.png"));
    EXPECT_GT(cyan(during), 8) << "marked while the band is drawn";

    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetPosition(drag.GetPosition());
    strip->ProcessWindowEvent(release);
    EXPECT_EQ(timeline.GetSelectedEvents().size(), 1u);
}
