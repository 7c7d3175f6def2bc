// The timeline pane in a window on the test display: its controls' first
// states, the toggles' commands, the volume, the pane heights, the strip's
// position popup and wheel modifiers.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/InterfaceBitmaps.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tests/sets/SetsTestSupport.h"
#include "support/ScreenPixels.h"
#include "performers/Performer.h"
#include "tests/timeline/HandClock.h"
#include "frame/timeline/DialogSyncMusic.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/MusicSync.h"
#include "frame/timeline/FocusChooser.h"
#include "frame/timeline/MyListBox.h"
#include "frame/timeline/PanelTimeline.h"
#include "motion/CEUniformChange.h"
#include "timeline/PerformanceEventTally.h"
#include "undo/DrillUndo.h"
#include "undo/UndoSingleton.h"
#include "frame/timeline/Timeline.h"
#include "frame/timeline/ZoomButton.h"

#include <wx/frame.h>
#include <wx/app.h>
#include <wx/popupwin.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

namespace
{
// A real frame around the pane, with a drill of three sets of 8 counts at 120 a minute and the
// playhead on count 0 of set 1. The tests send events straight to the controls and the strip, then
// read the model, the singletons or the painted pixels.
class PanelTimelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // wxWidgets decodes only the image formats whose handlers are registered, so this comes
        // before the bitmaps are first asked for.
        wxInitAllImageHandlers();
        InterfaceBitmaps::GetInstance();
        frame = new wxFrame(nullptr, wxID_ANY, "timeline", wxPoint(40, 300));
        frame->SetClientSize(900, PanelTimeline::kCollapsedHeight);
        // The frame is its parent and deletes it; the raw pointers in this fixture own nothing.
        panel = new PanelTimeline(frame);
        frame->SetSizer(new wxBoxSizer(wxVERTICAL));
        frame->GetSizer()->Add(panel, 1, wxEXPAND);
        frame->Layout();
        frame->Show();
        // Attached before the drill is made, so that the edits below already find the pane's model
        // on the set list.
        GetDrillSetList().SetTimelineModel(&panel->GetModel());
        DrillSetListSingleton& setList = setstest::MakeDrill({{8}, {8}, {8}});
        // 8 counts at 120 a minute last 4 s a set. At zoom 0.5 a second is 20 pixels, so a count
        // is 10 pixels wide and a set 80.
        for (int set = 1; set <= 3; ++set)
            setList.SetTempo(120.0f, set);
        setList.SetCurrentSetAndCount(1, 0);
        // Recalculated last, once the tempi and the current count that the positions depend on are
        // in place.
        panel->GetModel().CalculateSetAndCount();
    }
    void TearDown() override
    {
        // The model lives in the pane and goes with the frame, while the set list stays for the
        // next test. Destroy on a frame only queues the deletion, so the pointer is taken back
        // first.
        GetDrillSetList().SetTimelineModel(nullptr);
        frame->Destroy();
    }

    // Null when no child has the id or when the child is not a toggle button.
    wxToggleButton* Toggle(int id) const { return wxDynamicCast(panel->FindWindow(id), wxToggleButton); }

    // What a user's click does: the toggle flips, then its command goes up.
    void Click(int id)
    {
        // A failed ASSERT leaves this helper but not the test that called it.
        wxToggleButton* toggle = Toggle(id);
        ASSERT_NE(toggle, nullptr) << id;
        // The two-state toggles flip their own value on the command.
        if (id != PanelTimeline::kEventEditor && id != 104)
            toggle->SetValue(!toggle->GetValue());
        wxCommandEvent event(wxEVT_TOGGLEBUTTON, id);
        event.SetEventObject(toggle);
        // Runs the handlers before returning, so callers can check the results on the next line.
        // As a command event it also travels from the toggle up to the pane.
        toggle->ProcessWindowEvent(event);
    }

    // Constructed ahead of SetUp and destroyed after TearDown, so the doubles are in place for as
    // long as the window is handled.
    setstest::Doubles doubles;
    wxFrame* frame = nullptr;
    PanelTimeline* panel = nullptr;
};

TEST_F(PanelTimelineTest, ControlsStartInTheirFirstStates)
{
    using P = PanelTimeline;
    for (int id : {P::kAdjustFollowing, P::kLockTimeline, P::kPrimaryFocus, P::kSecondaryFocus, P::kEventEditor})
        EXPECT_TRUE(Toggle(id)->GetValue()) << id;
    for (int id : {P::kTortoise, P::kHare, P::kLoop, P::kSnapToCount})
        EXPECT_FALSE(Toggle(id)->GetValue()) << id;
    // The metronome's first state is not fixed here; the toggle only has to agree with the model.
    EXPECT_EQ(Toggle(P::kMetronome)->GetValue(), panel->GetModel().IsMetronomeOn());
    // 104 is the play button, whose value is inverted against playing: true while stopped.
    EXPECT_TRUE(Toggle(104)->GetValue()) << "play shows its stopped look";
    EXPECT_EQ(panel->GetPaneSize().y, PanelTimeline::kCollapsedHeight);
}

TEST_F(PanelTimelineTest, TortoiseAndHareExcludeEachOther)
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    Click(PanelTimeline::kTortoise);
    EXPECT_EQ(performers->GetSpeedMode(), 1);
    Click(PanelTimeline::kHare);
    EXPECT_EQ(performers->GetSpeedMode(), 2);
    // Click flips just the toggle it is given, so the tortoise coming up is the pane's own doing.
    EXPECT_FALSE(Toggle(PanelTimeline::kTortoise)->GetValue());
    // A second click on the active one returns to mode 0, which also leaves the shared performer
    // list at normal speed for the next test.
    Click(PanelTimeline::kHare);
    EXPECT_EQ(performers->GetSpeedMode(), 0);
    EXPECT_FALSE(Toggle(PanelTimeline::kHare)->GetValue());
    EXPECT_FALSE(Toggle(PanelTimeline::kTortoise)->GetValue());
}

TEST_F(PanelTimelineTest, SnapForcesAndHoldsAdjustFollowing)
{
    wxToggleButton* following = Toggle(PanelTimeline::kAdjustFollowing);
    // Turned off first, so that snapping has something to force on.
    Click(PanelTimeline::kAdjustFollowing);
    EXPECT_FALSE(panel->IsAdjustFollowing());
    Click(PanelTimeline::kSnapToCount);
    EXPECT_TRUE(panel->GetModel().IsSnapToCount());
    EXPECT_TRUE(following->GetValue());
    // Disabled as well as on: while snapping lasts the user cannot switch it off.
    EXPECT_FALSE(following->IsEnabled());
    Click(PanelTimeline::kSnapToCount);
    EXPECT_FALSE(panel->GetModel().IsSnapToCount());
    EXPECT_TRUE(following->IsEnabled());
    EXPECT_TRUE(following->GetValue()) << "snap off leaves it on";
}

TEST_F(PanelTimelineTest, LockLoopAndMetronomeToggleTheirFlags)
{
    TimelineModel& model = panel->GetModel();
    EXPECT_FALSE(model.IsTimelineUnlocked());
    Click(PanelTimeline::kLockTimeline);
    // The toggle shows the lock while the model is asked for its opposite, so toggle up means
    // unlocked.
    EXPECT_TRUE(model.IsTimelineUnlocked());
    EXPECT_FALSE(Toggle(PanelTimeline::kLockTimeline)->GetValue());
    Click(PanelTimeline::kLockTimeline);
    EXPECT_FALSE(model.IsTimelineUnlocked()) << "two clicks return the lock";

    // Read rather than assumed, as the first state is whatever the model starts with.
    const bool metronome = model.IsMetronomeOn();
    Click(PanelTimeline::kMetronome);
    EXPECT_NE(model.IsMetronomeOn(), metronome);
    EXPECT_EQ(Toggle(PanelTimeline::kMetronome)->GetValue(), model.IsMetronomeOn());

    Click(PanelTimeline::kLoop);
    EXPECT_TRUE(model.IsLooping());
    Click(PanelTimeline::kPrimaryFocus);
    // Index 0 is the primary focus and 1 the secondary; hiding one leaves the other shown.
    EXPECT_FALSE(model.IsFocusShown(0));
    EXPECT_TRUE(model.IsFocusShown(1));
}

// Showing or hiding a focus changes what the field draws: the windows hear
// of it through the refresh seam, once a click, as of every other edit.
TEST_F(PanelTimelineTest, FocusTogglesTellTheWindowsTheDrawingChanged)
{
    const struct
    {
        int toggle;
        int focus;
    } cases[] = {{PanelTimeline::kPrimaryFocus, 0}, {PanelTimeline::kSecondaryFocus, 1}};
    for (const auto& c : cases)
    {
        const bool shown = panel->GetModel().IsFocusShown(c.focus);
        // Emptied right before the click, so calls from building the window or from the case
        // before are not counted.
        doubles.refresh->calls.clear();
        Click(c.toggle);
        EXPECT_NE(panel->GetModel().IsFocusShown(c.focus), shown) << c.toggle;
        // Comparing the whole list checks that the call came exactly once and that no other
        // refresh came with it.
        EXPECT_EQ(doubles.refresh->calls, std::vector<std::string>{"DrawingChanged"}) << c.toggle;
    }
}

TEST_F(PanelTimelineTest, VolumeIsTheSliderOverAHundred)
{
    wxCommandEvent event(wxEVT_SLIDER, wxID_ANY);
    event.SetInt(50);
    panel->ProcessWindowEvent(event);
    EXPECT_DOUBLE_EQ(DrillMediaCtrl::GetInstance()->GetVolume(), 0.5);
}

TEST_F(PanelTimelineTest, EventEditorExpandsAndCollapsesThePane)
{
    Click(PanelTimeline::kEventEditor);
    EXPECT_EQ(panel->GetPaneSize().y, PanelTimeline::kExpandedHeight);
    // The strip's minimum height has to grow along with the pane, or the layout could leave the
    // event rows without room.
    EXPECT_EQ(panel->GetStrip()->GetMinSize().y, PanelTimeline::kExpandedHeight);
    Click(PanelTimeline::kEventEditor);
    EXPECT_EQ(panel->GetPaneSize().y, PanelTimeline::kCollapsedHeight);
}

TEST_F(PanelTimelineTest, PressOnTheRulerMovesThePlayheadAndShowsThePosition)
{
    Timeline* strip = panel->GetStrip();
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(wxPoint(135, 30)); // count 2 of set 2
    // A made-up event carries no button state of its own, so the held button is set by hand.
    press.SetLeftDown(true);
    strip->ProcessWindowEvent(press);
    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetPosition(wxPoint(135, 30));
    strip->ProcessWindowEvent(release);

    EXPECT_EQ(GetDrillSetList().GetCurrentSet(), 2);
    // Checked after the release: letting go of the button does not take the popup away.
    ASSERT_NE(strip->GetPositionPopup(), nullptr);
    // Found by "staticText", the name wxWidgets gives a wxStaticText when no other is passed.
    auto* text = wxDynamicCast(strip->GetPositionPopup()->FindWindow("staticText"), wxStaticText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLabel(), Timeline::PositionText());
    // A fixed text beside the comparison with PositionText, which alone would also pass if both
    // were wrong in the same way.
    EXPECT_TRUE(text->GetLabel().StartsWith("Set: 2, Count: "));
}

TEST_F(PanelTimelineTest, WheelDoublesItsStepWithCtrlAlone)
{
    struct Case
    {
        bool ctrl, shift;
        double factor;
    };
    for (const Case& c : {Case{false, false, 1.05}, Case{true, false, 1.10}, Case{true, true, 1.05}})
    {
        // Steps multiply the zoom they find, so each case starts from 0.5 again: 0.525 for a plain
        // notch, 0.55 with Ctrl, and 0.525 once Shift joins it.
        panel->GetModel().SetZoom({0.5, 1.0});
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        // Rotation equal to delta is one notch of the wheel.
        wheel.m_wheelRotation = 120;
        wheel.m_wheelDelta = 120;
        wheel.SetPosition(wxPoint(300, 40));
        wheel.SetControlDown(c.ctrl);
        wheel.SetShiftDown(c.shift);
        panel->GetStrip()->ProcessWindowEvent(wheel);
        EXPECT_NEAR(panel->GetModel().GetZoom().first, 0.5 * c.factor, 1e-6) << c.ctrl << c.shift;
    }
}

TEST_F(PanelTimelineTest, ZoomButtonStepsSixNotchesWithinTheLimits)
{
    ZoomButton* button = nullptr;
    // Found by its type among the pane's direct children, so the test needs no id for it.
    for (wxWindow* child : panel->GetChildren())
        if (auto* zoom = dynamic_cast<ZoomButton*>(child))
            button = zoom;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetName(), "button");
    struct Case
    {
        double from;
        wxEventType press;
        bool ctrl;
        double to;
    };
    // Six notches are added up and applied once, not compounded: 6 x 5 % gives 0.5 x 1.3 = 0.65,
    // and with Ctrl 6 x 10 % gives 0.5 x 1.6 = 0.8. To the right the factors are 0.7 and 0.4. The
    // last two cases would reach 11.7 and 0.028 and are held at 10 and 0.03.
    const Case cases[] = {
        {0.5, wxEVT_LEFT_DOWN, false, 0.65},  {0.5, wxEVT_LEFT_DOWN, true, 0.8},
        {0.5, wxEVT_RIGHT_DOWN, false, 0.35}, {0.5, wxEVT_RIGHT_DCLICK, true, 0.2},
        {9.0, wxEVT_LEFT_DOWN, false, 10.0},  {0.04, wxEVT_RIGHT_DOWN, false, 0.03},
    };
    for (const Case& c : cases)
    {
        panel->GetModel().SetZoom({c.from, 1.0});
        wxMouseEvent press(c.press);
        press.SetControlDown(c.ctrl);
        button->ProcessWindowEvent(press);
        EXPECT_NEAR(panel->GetModel().GetZoom().first, c.to, 1e-6) << c.from << " ctrl " << c.ctrl;
    }
    // The toolkit sends a double-click after the first click's press: two steps.
    panel->GetModel().SetZoom({0.5, 1.0});
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    button->ProcessWindowEvent(press);
    // The double-click counts as a press of its own, and separate presses do compound: 0.65 x 1.3
    // = 0.845.
    wxMouseEvent twice(wxEVT_LEFT_DCLICK);
    button->ProcessWindowEvent(twice);
    EXPECT_NEAR(panel->GetModel().GetZoom().first, 0.5 * 1.3 * 1.3, 1e-6);
}

// False for a point outside the image, so a capture that is too small fails the check instead of
// reading past its edge. The match is exact, so pick points inside a solid fill and not on a
// smoothed edge.
bool IsColour(const wxImage& image, int x, int y, const wxColour& colour)
{
    return x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() && image.GetRed(x, y) == colour.Red() &&
           image.GetGreen(x, y) == colour.Green() && image.GetBlue(x, y) == colour.Blue();
}

// For text, whose smoothed pixels have no exact colour: one pixel with all three channels below 60
// is enough. Unlike IsColour it does no bounds check, so the area has to lie within the image.
// GetBottom and GetRight are inclusive, hence the <=.
bool AnyDarkPixel(const wxImage& image, const wxRect& area)
{
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (image.GetRed(x, y) < 60 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60)
                return true;
    return false;
}

TEST_F(PanelTimelineTest, StripShowsFlagsPlayheadRulerAndCountTicks)
{
    // The drill from SetUp has no subset inside a set; this one splits set 1 into 4 + 4 counts to
    // get a subset flag.
    GetDrillSetList().Clear();
    DrillSetListSingleton& setList = setstest::MakeDrill({{4, 4}, {8}, {8}});
    // The new sets need their tempi again, as the positions checked below rest on 120 a minute.
    for (int set = 1; set <= 3; ++set)
        setList.SetTempo(120.0f, set);
    setList.SetCurrentSetAndCount(1, 3);
    TimelineModel& model = panel->GetModel();
    model.CalculateSetAndCount();
    Timeline* strip = panel->GetStrip();
    strip->Refresh();

    // Locked: set flags at 15, 95, 175; the subset flag at count 4, x 55;
    // the playhead on count 3 at x 45.
    const wxColour setRed(179, 0, 0), subsetBlue(46, 46, 255);
    // Keyed to the first set flag's red, so the checks that follow read a strip that has been
    // painted. The 20 added to a flag's x moves from its line into its body.
    const wxImage shot = testsupport::CaptureWindowWhen(
        strip, [&](const wxImage& image) { return IsColour(image, 15 + 20, 22, setRed); });
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(IsColour(shot, 95 + 20, 22, setRed));
    EXPECT_TRUE(IsColour(shot, 55 + 20, 24, subsetBlue));
    EXPECT_TRUE(IsColour(shot, 43, 31, *wxBLACK)) << "inside the playhead triangle";
    EXPECT_FALSE(IsColour(shot, 41, 26, *wxBLACK)) << "beside its apex";
    // 85 is 15 + 7 x 10, the tick of count 7, clear of the flags and of the playhead.
    EXPECT_TRUE(IsColour(shot, 85, 29, *wxBLACK)) << "a count tick at zoom 0.5";
    EXPECT_TRUE(AnyDarkPixel(shot, wxRect(127, 1, 16, 12))) << "the label :05 at 20 pixels a second";

    // Just under the limit of 0.2. The positions are calculated again because the zoom moves all
    // of them.
    model.SetZoom({0.19, 1.0});
    model.CalculateSetAndCount();
    strip->Refresh();
    const int playhead = model.GetPlayheadRect().x;
    // Waits for the old tick at x 85 to vanish, so that a picture from before the zoom is not
    // taken for the new one.
    const wxImage low = testsupport::CaptureWindowWhen(
        strip, [&](const wxImage& image) { return !IsColour(image, 85, 29, *wxBLACK); });
    // Columns clear of the flags' lines, the count numbers and the playhead.
    const std::vector<int>& subsets = model.GetSubsetPositions();
    // Other things are drawn black on the tick row too and would be taken for ticks. Left out are
    // the playhead with a pixel of margin, the subset lines, and the numbers, which sit midway
    // between two subset flags, or at the last flag itself.
    const auto clear = [&](int x) {
        if (x >= playhead - 1 && x <= playhead + 11)
            return false;
        for (std::size_t i = 0; i < subsets.size(); ++i)
        {
            const int number = i + 1 < subsets.size() ? (subsets[i] + subsets[i + 1]) / 2 - 2 : subsets[i];
            if (x == subsets[i] || (x >= number - 1 && x <= number + 12))
                return false;
        }
        return true;
    };
    int ticks = 0, checked = 0;
    for (int x : model.GetCountPositions())
        if (clear(x))
        {
            ++checked;
            ticks += IsColour(low, x, 29, *wxBLACK) ? 1 : 0;
        }
    // Without this the test would also pass if the filter had left no columns to look at.
    EXPECT_GT(checked, 3);
    EXPECT_EQ(ticks, 0) << "no count ticks below zoom 0.2";
}

// ------------------------------------------------------------ the set-time recorder

// Runs the recorder from inside its modal loop: the steps go in order, one
// per pass of the loop, the last of which closes it.
void DriveRecorder(PanelTimeline* panel, std::vector<std::function<void(DialogSyncMusic&)>> steps)
{
    // Shared, because the steps run after this function has returned, from callbacks that
    // std::function must be able to copy.
    auto remaining = std::make_shared<std::vector<std::function<void(DialogSyncMusic&)>>>(std::move(steps));
    // Held through a pointer so that the callback can queue itself again.
    auto run = std::make_shared<std::function<void()>>();
    *run = [panel, remaining, run] {
        DialogSyncMusic* dialog = nullptr;
        // The recorder is created inside the pane's own call, so it has to be looked up among the
        // children; only one that is already modal will do.
        for (wxWindow* child : panel->GetChildren())
            if (auto* found = dynamic_cast<DialogSyncMusic*>(child); found && found->IsModal())
                dialog = found;
        if (!dialog)
        {
            // Not up yet: try again on the next pass without using up a step.
            wxTheApp->CallAfter(*run);
            return;
        }
        // Taken out before it runs, so what remains tells afterwards whether another pass is due.
        // At least one step has to be given.
        const auto step = remaining->front();
        remaining->erase(remaining->begin());
        step(*dialog);
        // Nothing is queued after the last step. If that one did not close the dialog, the modal
        // loop would not end and the test would hang.
        if (!remaining->empty())
            wxTheApp->CallAfter(*run);
    };
    wxTheApp->CallAfter(*run);
}

// Goes straight to the dialog, whatever has the keyboard focus, and with no modifier held.
void Key(DialogSyncMusic& dialog, int code)
{
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = code;
    dialog.ProcessWindowEvent(key);
}

// Sent from the button itself, so it travels up to the dialog like a real click. The id has to
// belong to a child of the dialog, since the result of the search is used unchecked.
void Press(DialogSyncMusic& dialog, int id)
{
    wxCommandEvent command(wxEVT_BUTTON, id);
    dialog.FindWindow(id)->ProcessWindowEvent(command);
}

TEST_F(PanelTimelineTest, RecordingSetLocationsIsOneUndoStepWhenTimesChanged)
{
    UndoSingleton* undo = GetUndoSingleton();
    // The undo list is shared by all tests; emptied here, the counts below can be absolute.
    undo->ClearAll();
    TimelineModel& model = panel->GetModel();
    HandClock music;
    doubles.refresh->calls.clear();

    // Space before Play records nothing; after it, at 4 s, the second set;
    // Escape stops the music, a second Escape closes.
    DriveRecorder(panel, {[](DialogSyncMusic& dialog) {
                              // Enabled from the start: there were no set times, so opening
                              // recorded 0 and that can be undone.
                              EXPECT_TRUE(dialog.GetButton(DialogSyncMusic::kUndo)->IsEnabled());
                              Key(dialog, WXK_SPACE);
                              Press(dialog, DialogSyncMusic::kPlay);
                          },
                          [&music](DialogSyncMusic& dialog) {
                              // Moved in a step of its own, after Play has been handled, with the
                              // music running.
                              music.position = 4000;
                              Key(dialog, WXK_SPACE);
                              Key(dialog, WXK_ESCAPE);
                              // The first Escape is used up by stopping the music, so the dialog
                              // must still be open.
                              EXPECT_FALSE(music.playing);
                              EXPECT_TRUE(dialog.IsModal());
                          },
                          [](DialogSyncMusic& dialog) { Key(dialog, WXK_ESCAPE); }});
    // Blocks until the dialog closes, which is why the steps are queued beforehand.
    panel->RecordSetLocations(music);
    // 0 comes from opening and 4000 from the second Space; the first Space left no trace.
    EXPECT_EQ(model.GetSetTimes(), (std::vector<int>{0, 4000}));
    EXPECT_TRUE(model.IsUsingMusicTempo());
    // The recorder keeps undo steps of its own while open; the drill's list gets the run as one.
    EXPECT_EQ(undo->GetUndoCount(), 1);
    // The run is announced as its undo will be.
    EXPECT_EQ(doubles.refresh->Count("StructureChanged"), 1);

    // Opened and closed again: nothing changed, nothing recorded.
    DriveRecorder(panel, {[](DialogSyncMusic& dialog) { Press(dialog, DialogSyncMusic::kClose); }});
    // This time set times exist, so opening adds none and the run leaves the model as it was.
    panel->RecordSetLocations(music);
    EXPECT_EQ(undo->GetUndoCount(), 1);
    EXPECT_EQ(doubles.refresh->Count("StructureChanged"), 1);

    // The Undo command's way, which tells the windows as the run did.
    DrillUndo::Undo();
    // Empty, not {0}: the time that opening recorded belongs to the run and goes with it.
    EXPECT_TRUE(model.GetSetTimes().empty());
    EXPECT_EQ(doubles.refresh->Count("StructureChanged"), 2);
}

// Ctrl+Z undoes a recorded set time in the recorder whatever other modifier
// is held with Ctrl.
TEST_F(PanelTimelineTest, CtrlZUndoesARecordedTimeAlsoWithShiftHeld)
{
    TimelineModel& model = panel->GetModel();
    HandClock music;
    // Written inside the modal loop and read after it, so the test still fails if the step with
    // Ctrl+Z is never reached.
    bool undone = false;
    DriveRecorder(panel, {[](DialogSyncMusic& dialog) { Press(dialog, DialogSyncMusic::kPlay); },
                          [&music, &model, &undone](DialogSyncMusic& dialog) {
                              music.position = 4000;
                              Key(dialog, WXK_SPACE);
                              Key(dialog, WXK_ESCAPE);
                              const auto recorded = [&model] {
                                  // A local copy, so that begin and end belong to the same vector.
                                  const std::vector<int> times = model.GetSetTimes();
                                  return std::find(times.begin(), times.end(), 4000) != times.end();
                              };
                              EXPECT_TRUE(recorded());
                              wxKeyEvent key(wxEVT_KEY_DOWN);
                              // Key-down events carry the upper-case letter with or without Shift,
                              // so the modifiers are told by their flags alone.
                              key.m_keyCode = 'Z';
                              key.m_controlDown = true;
                              key.m_shiftDown = true;
                              dialog.ProcessWindowEvent(key);
                              undone = !recorded();
                          },
                          [](DialogSyncMusic& dialog) { Key(dialog, WXK_ESCAPE); }});
    panel->RecordSetLocations(music);
    EXPECT_TRUE(undone);
}

// Undo of a recording run gives back the tempi the run derived for the sets
// with the set times and the music tempo; redo gives the run back.
TEST_F(PanelTimelineTest, UndoOfARecordingRunGivesBackTheTempiToo)
{
    UndoSingleton* undo = GetUndoSingleton();
    undo->ClearAll();
    TimelineModel& model = panel->GetModel();
    DrillSetListSingleton& sets = GetDrillSetList();
    // 100 differs from the 120 that the run will derive; with equal tempi a missing restore would
    // go unnoticed.
    for (int set = 1; set <= 3; ++set)
        sets.SetTempo(100.0f, set);
    HandClock music;
    // Set 2 at 4 s: 8 counts of 500 ms, 120 a minute.
    DriveRecorder(panel, {[](DialogSyncMusic& dialog) { Press(dialog, DialogSyncMusic::kPlay); },
                          [&music](DialogSyncMusic& dialog) {
                              music.position = 4000;
                              Key(dialog, WXK_SPACE);
                              Key(dialog, WXK_ESCAPE);
                          },
                          [](DialogSyncMusic& dialog) { Key(dialog, WXK_ESCAPE); }});
    panel->RecordSetLocations(music);
    ASSERT_EQ(model.GetSetTimes(), (std::vector<int>{0, 4000}));
    const auto tempi = [&sets] {
        return std::vector<float>{sets.GetTempo(1), sets.GetTempo(2), sets.GetTempo(3)};
    };
    // Only the first tempo is checked by value. The others are kept as the run left them, for the
    // comparison after redo.
    const std::vector<float> recorded = tempi();
    EXPECT_FLOAT_EQ(recorded[0], 120.0f);
    ASSERT_EQ(undo->GetUndoCount(), 1);

    undo->Undo();
    EXPECT_TRUE(model.GetSetTimes().empty());
    EXPECT_FALSE(model.IsUsingMusicTempo());
    // All three sets are compared, so a tempo changed beyond the recorded sets would show as well.
    EXPECT_EQ(tempi(), (std::vector<float>{100.0f, 100.0f, 100.0f}));
    undo->Redo();
    EXPECT_EQ(model.GetSetTimes(), (std::vector<int>{0, 4000}));
    EXPECT_TRUE(model.IsUsingMusicTempo());
    EXPECT_EQ(tempi(), recorded);
}

// The recorder over set times at 0, 4 and 8 s, shown at the screen's corner.
std::unique_ptr<DialogSyncMusic> ShownRecorder(PanelTimeline* panel, HandClock& music)
{
    TimelineModel& model = panel->GetModel();
    // Set before the dialog exists, so that it finds three times and has no start to record.
    model.SetSetTimes({0, 4000, 8000});
    auto dialog = std::make_unique<DialogSyncMusic>(panel, model, music, wxID_ANY, "Record Set Locations",
                                                    wxPoint(0, 0), wxSize(900, 250), wxCAPTION);
    // Shown without a modal loop: the test keeps control and needs no DriveRecorder.
    dialog->Show();
    return dialog;
}

// The recorder's strip: flags of the set times at x = ms x 0.5 / 25 + 25,
// red, the selected one inverted, all grey while the sets are locked.
TEST_F(PanelTimelineTest, RecorderStripShowsItsFlags)
{
    HandClock music;
    const std::unique_ptr<DialogSyncMusic> shown = ShownRecorder(panel, music);
    DialogSyncMusic& dialog = *shown;
    const int top = dialog.GetStripTop();
    const wxColour red(179, 0, 0);
    wxImage shot = testsupport::CaptureWindowWhen(
        &dialog, [&](const wxImage& image) { return IsColour(image, 105 + 20, top + 22, red); });
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(IsColour(shot, 25 + 20, top + 22, red));
    EXPECT_TRUE(IsColour(shot, 185 + 20, top + 22, red));

    // Pressed and released without a move: the third flag is selected and its time stays the same.
    dialog.GetSync().LeftDown(wxPoint(185 + 4, top + 18), false, top);
    dialog.GetSync().LeftUp();
    dialog.GetSync().SetLockSets(true);
    dialog.Refresh();
    // The selected flag inverts the grey of the lock, not the red: 255 - 97 = 158 in each channel.
    const wxColour grey(97, 97, 97), inverted(255 - 97, 255 - 97, 255 - 97);
    // Waits on the first flag, which is not selected and so shows the plain grey once the lock has
    // been painted.
    shot = testsupport::CaptureWindowWhen(
        &dialog, [&](const wxImage& image) { return IsColour(image, 25 + 20, top + 22, grey); });
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(IsColour(shot, 185 + 20, top + 22, inverted));
    dialog.Hide();
}

// Widened, the recorder paints again at once: the strip's seconds run on to
// the new width, and the updates of the mouse and of the idle time repaint
// the bottom 140 pixels of the new size.
TEST_F(PanelTimelineTest, AWidenedRecorderDrawsItsStripToTheNewWidth)
{
    HandClock music;
    const std::unique_ptr<DialogSyncMusic> shown = ShownRecorder(panel, music);
    DialogSyncMusic& dialog = *shown;
    dialog.SetSize(wxSize(1300, 250));
    const wxSize size = dialog.GetSize();
    // The strip is the bottom 140 pixels over the full width, worked out from the present size and
    // not from the 900 the dialog was opened with.
    EXPECT_EQ(dialog.GetStripRect(), wxRect(0, size.y - 140, size.x, 140));
    const int top = dialog.GetStripTop();
    // x 1000 to 1249 lies wholly beyond the old width of 900, so dark pixels there can come only
    // from painting at the new width.
    const wxRect farScale(1000, top, 250, 17);
    const wxImage shot =
        testsupport::CaptureWindowWhen(&dialog, [&](const wxImage& image) { return AnyDarkPixel(image, farScale); });
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(AnyDarkPixel(shot, farScale));
    dialog.Hide();
}

// A left press above the strip grabs and seeks nothing, yet it is where
// the pointer was last: a right drag going on pans on from there.
TEST_F(PanelTimelineTest, RecorderPressAboveTheStripIsWhereAPanGoesOnFrom)
{
    HandClock music;
    const std::unique_ptr<DialogSyncMusic> shown = ShownRecorder(panel, music);
    DialogSyncMusic& dialog = *shown;
    const int top = dialog.GetStripTop();
    // The press below is made 10 pixels above the strip and has to stay inside the window.
    ASSERT_GT(top, 10);
    const auto mouse = [&](wxEventType type, int x, int y) {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        // Set on all of the events, the left press included, because the right drag is still going
        // on.
        event.m_rightDown = true;
        event.SetEventObject(&dialog);
        dialog.ProcessWindowEvent(event);
    };
    const int playheadX = dialog.GetSync().GetPlayheadRect().x;
    mouse(wxEVT_RIGHT_DOWN, 100, top + 40);
    mouse(wxEVT_LEFT_DOWN, 300, top - 10);
    EXPECT_EQ(dialog.GetSync().GetPlayheadRect().x, playheadX) << "the press seeks nothing";
    // 10 pixels left of the press at 300, so the offset drops by 10 to 15. Counted from the right
    // press at 100 the move would be 190 to the right, and the offset would stay at its limit of
    // 25.
    mouse(wxEVT_MOTION, 290, top + 40);
    EXPECT_EQ(dialog.GetSync().GetLeftOffset(), MusicSync::kMaxLeftOffset - 10);
    // No right release is sent, so the capture may still be held, and a window must not be
    // destroyed while it holds the mouse. ReleaseMouse in turn may be called only with the
    // capture.
    if (dialog.HasCapture())
        dialog.ReleaseMouse();
    dialog.Hide();
}

// ------------------------------------------------------------ focus chooser

TEST_F(PanelTimelineTest, FocusChooserOffersNoneInstrumentsAndGroups)
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    for (const char* instrument : {"Trumpet", "Snare"})
        performers->AddNewPerformer(0, 0, "James")->SetInstrument(instrument);
    performers->GetPerformerGroups().AddToPerformerGroup(performers->GetPerformers().front(), "Front");
    // The same performer joins a second group, named "COPY", which the choices have to leave out.
    performers->GetPerformerGroups().AddToPerformerGroup(performers->GetPerformers().front(), "COPY");
    const wxArrayString choices = FocusChooser::Choices();
    ASSERT_GE(choices.size(), 4u);
    EXPECT_EQ(choices[0], "None");
    EXPECT_NE(choices.Index("Trumpet"), wxNOT_FOUND);
    EXPECT_NE(choices.Index("Snare"), wxNOT_FOUND);
    EXPECT_NE(choices.Index("Front"), wxNOT_FOUND);
    EXPECT_EQ(choices.Index("COPY"), wxNOT_FOUND);

    // "None" chosen in the primary row is stored as the name; the choice
    // counts as the first focus loss, so the chooser stays until the next.
    Subset* subset = GetDrillSetList().GetSubset(2, 0);
    // A child of the pane, which owns it; the test does not delete it.
    auto* chooser = new FocusChooser(panel, PerformerFocus::kPrimarySelector, &subset->GetPerformerFocus());
    chooser->GetList()->SetSelection(0);
    // Called directly with the list, in place of the event a user's choice would send.
    panel->OnListBoxFocus(*chooser->GetList());
    EXPECT_EQ(subset->GetPerformerFocus().GetFocus1(), "None");
    EXPECT_FALSE(chooser->GetList()->IgnoresFocusLoss());
    // Looks through the pane's children afresh instead of using the chooser pointer, which is no
    // longer valid once the chooser has closed.
    const auto open = [this] {
        for (wxWindow* child : panel->GetChildren())
            if (dynamic_cast<FocusChooser*>(child))
                return true;
        return false;
    };
    chooser->GetList()->FocusLost();
    // A window is not deleted from within its own event, so the pending events and an idle pass
    // have to run before it is gone.
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(open());
}

// A focus chosen on the strip is one undo step of its subset, and the field
// is told at once that it draws another focus.
TEST_F(PanelTimelineTest, ChoosingAFocusIsOneUndoStepAndTellsTheWindows)
{
    PerformerListSingleton::GetInstance()->AddNewPerformer(0, 0, "James")->SetInstrument("Trumpet");
    GetUndoSingleton()->ClearAll();
    PerformerFocus& focus = GetDrillSetList().GetSubset(2, 0)->GetPerformerFocus();
    auto* chooser = new FocusChooser(panel, PerformerFocus::kSecondarySelector, &focus);
    chooser->GetList()->SetStringSelection("Trumpet");
    // Cleared after the chooser is built, so that only the choice itself is counted.
    doubles.refresh->calls.clear();
    panel->OnListBoxFocus(*chooser->GetList());
    // A failed choice ends the test here, before the undo below could pass for the wrong reason:
    // the focus would still be "None".
    ASSERT_EQ(focus.GetFocus2(), "Trumpet");
    EXPECT_EQ(doubles.refresh->Count("DrawingChanged"), 1);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    GetUndoSingleton()->Undo();
    // Looked up again in the set list, so the check does not rely on undo having kept the same
    // subset object.
    EXPECT_EQ(GetDrillSetList().GetSubset(2, 0)->GetPerformerFocus().GetFocus2(), "None");
    // The list never lost its focus here, so the chooser is still open and is removed by hand.
    chooser->Destroy();
}

// ------------------------------------------------------------ playback and event rows

TEST_F(PanelTimelineTest, PlaybackLocksTheTimelineAndDisablesEditing)
{
    TimelineModel& model = panel->GetModel();
    // Unlocked first, so that the lock found after the start is the work of playback.
    model.SetTimelineLock(false);
    wxWindow* nextSet = panel->FindWindow(100);
    model.OnPlaybackStarted();
    EXPECT_FALSE(model.IsTimelineUnlocked());
    EXPECT_TRUE(Toggle(PanelTimeline::kLockTimeline)->GetValue());
    EXPECT_FALSE(nextSet->IsEnabled());
    EXPECT_FALSE(Toggle(PanelTimeline::kHare)->IsEnabled());
    // Looping stays open to the user during playback, unlike the controls that edit or change the
    // speed.
    EXPECT_TRUE(Toggle(PanelTimeline::kLoop)->IsEnabled());
    EXPECT_FALSE(Toggle(104)->GetValue()) << "the play button's playing look";

    // Snapping comes on in the middle of playback, so the stop has to weigh two reasons for a
    // disabled control: the end of playback frees the others, but Adjust Following stays held.
    Click(PanelTimeline::kSnapToCount);
    model.OnPlaybackStopped();
    EXPECT_TRUE(nextSet->IsEnabled());
    EXPECT_TRUE(Toggle(104)->GetValue());
    EXPECT_FALSE(Toggle(PanelTimeline::kAdjustFollowing)->IsEnabled()) << "snapping holds it";
}

// With the event editor open the idle passes rebuild the rows one set at a
// time; the selected marker is drawn blue.
TEST_F(PanelTimelineTest, IdlePassesRebuildTheEventRowsWhileTheEditorIsOpen)
{
    auto performer = PerformerListSingleton::GetInstance()->AddNewPerformer(0, 0, "James");
    for (int set = 1; set <= 3; ++set)
        performer->SetPositionFromVector(VECTOR3(set, 0, 0), set, 0);
    // One event, on count 2 of set 3, so the tally looked for below belongs to that set.
    performer->AddCountEvent(3, 2, new CEUniformChange("Red"));
    TimelineModel& model = panel->GetModel();
    // Marked by hand, so that the empty result while collapsed is due to the closed editor and not
    // to a lack of work.
    model.SetEventsDirty(true);
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(model.GetEventTallies().empty()) << "collapsed: no rebuild";

    Click(PanelTimeline::kEventEditor);
    // The frame grows with the pane, or the event rows would lie outside the window and could not
    // be captured.
    frame->SetClientSize(900, PanelTimeline::kExpandedHeight);
    // Three sets at one a pass fit into five passes; the limit makes a rebuild that never finishes
    // fail below instead of looping forever.
    for (int pass = 0; pass < 5 && model.AreEventsDirty(); ++pass)
        wxTheApp->ProcessIdle();
    EXPECT_FALSE(model.AreEventsDirty());
    PerformanceEventTally* uniform = nullptr;
    for (const auto& tally : model.GetEventTallies())
        if (tally->set == 3)
            uniform = tally.get();
    ASSERT_NE(uniform, nullptr);

    // Gives the markers their rectangles, which the click point and the pixel check below are
    // taken from.
    model.CalculatePerformanceEventPositions();
    PerformanceEventRect* marker = nullptr;
    for (const auto& m : uniform->GetMarkers())
        if (m->type == 1707)
            marker = m.get();
    ASSERT_NE(marker, nullptr);
    model.SelectEvent(marker);
    panel->GetStrip()->Refresh();
    // A little inside the corner, so that the pixel belongs to the marker's fill and not to its
    // border.
    const wxPoint inside = marker->rect.GetTopLeft() + wxPoint(2, 3);
    const wxImage shot = testsupport::CaptureWindowWhen(
        panel->GetStrip(), [&](const wxImage& image) { return IsColour(image, inside.x, inside.y, wxColour(0, 0, 255)); });
    EXPECT_TRUE(shot.IsOk());

    // The context menu offers its three commands; Delete on the strip
    // deletes the selected marker's event as one undo step.
    EXPECT_EQ(panel->GetStrip()->GetContextMenu()->GetMenuItemCount(), 3u);
    // The hit test has to find the marker at the very point where its colour was seen.
    EXPECT_EQ(panel->GetInput().SelectedEventAt(inside), marker);
    // Emptied so that the count after Delete is that of the deletion alone.
    GetUndoSingleton()->ClearAll();
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_DELETE;
    panel->GetStrip()->ProcessWindowEvent(key);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    EXPECT_TRUE(model.GetSelectedEvents().empty());
    // The rows are out of date once the event is gone, so they are marked for the idle passes to
    // rebuild.
    EXPECT_TRUE(model.AreEventsDirty());
    model.ClearPerformanceEvents();
}
} // namespace
