// The view and display commands without a window: a recording stands in for
// the toggle bar and the view switch.
#include "CommandDrill.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "app/SettingsViews.h"
#include "frame/commands/ViewCommands.h"
#include "support/ScopedSeam.h"
#include "support/VectorExpect.h"
#include "tools/framework/ToolSingleton.h"
#include "view/Camera.h"
#include "view/Gui.h"

#include <functional>
#include <map>
#include <vector>

namespace
{
// What the commands showed and switched.
class RecordingWindows : public commands::CommandWindows
{
public:
    // The field view puts its camera in the mode it shows.
    bool SetViewMode(int mode) override
    {
        // The mode is noted before the base class handles it, so every requested switch is
        // recorded whatever the base returns. The camera is set here because no real field view
        // exists to do it.
        modes.push_back(mode);
        GetGui()->GetCamera()->SetMode(mode);
        return CommandWindows::SetViewMode(mode);
    }
    void ShowToggle(int id, bool on) override { shown[id].push_back(on); }
    void ShowSelectionType(int id) override { selectionTypes.push_back(id); }
    void PostCommand(int id) override { posted.push_back(id); }

    std::vector<int> modes;
    // Keeps the states shown for each command id in order. An id that was never shown reads as an
    // empty list, so a forgotten ShowToggle fails the comparison.
    std::map<int, std::vector<bool>> shown;
    std::vector<int> selectionTypes;
    std::vector<int> posted;
};

// The display settings follow the view the tool registry last heard of.
class ViewsOfTheRegistry : public SettingsViews
{
public:
    // Reads the mode at each call, so a test changes which display settings are current just by
    // setting the registry's view mode.
    int GetViewMode() const override { return ToolSingleton::GetInstance()->GetViewMode(); }
};

// Fetched anew each time because the current settings change with the view mode; a reference held
// across a switch would still point at the other view's settings.
DisplaySettings& CurrentDisplay()
{
    return *GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
}

Camera& FieldCamera()
{
    return *GetGui()->GetCamera();
}

class ViewCommandsTest : public CommandDrill
{
protected:
    void SetUp() override
    {
        CommandDrill::SetUp();
        // Starting in mode 702 makes the first preset in the camera test, which wants 701, a real
        // switch.
        ToolSingleton::GetInstance()->SetViewMode(702);
    }

    // Hides the base version to add the recording windows. The context holds a pointer to a member
    // of the fixture, so it must not outlive the test.
    commands::CommandContext Context()
    {
        commands::CommandContext context = CommandDrill::Context();
        context.windows = &windows;
        return context;
    }

    testsupport::ScopedSeam<SettingsViews, ViewsOfTheRegistry> views;
    RecordingWindows windows;
};

// The redraw a toggle has to ask for. View and Frame are counted separately, and a row expecting
// one also requires that the other did not happen; Nothing requires both counts to be zero.
enum class Redraw
{
    Nothing,
    View,
    Frame
};
} // namespace

// Each row flips a value, checks it, the state shown and the redraws, and then flips it back.
TEST_F(ViewCommandsTest, EachDisplayToggleFlipsItsValueShowsItAndRedraws)
{
    const struct
    {
        int id;
        // A function rather than a stored value, since it is read before the toggle, after it and
        // after the second toggle.
        std::function<bool()> value;
        Redraw redraw;
    } toggles[] = {
        {400, [] { return CurrentDisplay().GetShowGrid(); }, Redraw::View},
        {321, [] { return CurrentDisplay().GetShowPathsFrom(); }, Redraw::View},
        {320, [] { return CurrentDisplay().GetShowPathsTo(); }, Redraw::View},
        {346, [] { return CurrentDisplay().GetShowPathColours(); }, Redraw::View},
        {353, [] { return CurrentDisplay().GetShowAllPaths(); }, Redraw::View},
        {323, [] { return CurrentDisplay().GetShowLabels(); }, Redraw::View},
        {322, [] { return CurrentDisplay().GetShowGroups(); }, Redraw::Frame},
        {325, [] { return CurrentDisplay().GetShowForms(); }, Redraw::Frame},
        {343, [] { return PerformerListSingleton::GetInstance()->drawProps; }, Redraw::View},
        {345, [] { return CurrentDisplay().GetShowCanvasTextures(); }, Redraw::View},
        {342, [] { return PerformerListSingleton::GetInstance()->drawPerformers; }, Redraw::View},
        {354, [] { return CurrentDisplay().GetShowScenery(); }, Redraw::View},
        {355, [] { return GetGui()->GetSnapToGrid(); }, Redraw::View},
        {352, [] { return CurrentDisplay().GetAutoFitCamera(); }, Redraw::Nothing},
    };
    for (const auto& toggle : toggles)
    {
        SCOPED_TRACE(toggle.id);
        // Drops the calls of the row before, including those of its closing toggle, so the counts
        // below belong to one command.
        refresh->calls.clear();
        commands::CommandContext context = Context();
        const bool before = toggle.value();
        ASSERT_TRUE(commands::ToggleDisplay(context, toggle.id));
        EXPECT_EQ(toggle.value(), !before);
        // Checked before the toggle is flipped back, which would add a second entry. A grid that
        // was on must have shown exactly one false.
        EXPECT_EQ(windows.shown[toggle.id], std::vector<bool>{!before});
        EXPECT_EQ(FieldRedraws(), toggle.redraw == Redraw::View ? 1 : 0);
        EXPECT_EQ(FrameRedraws(), toggle.redraw == Redraw::Frame ? 1 : 0);
        // Restores the value for later rows and shows that the command flips in both directions.
        commands::ToggleDisplay(context, toggle.id);
        EXPECT_EQ(toggle.value(), before);
    }
}

// Grid is switched off in mode 702; preset 71 then moves to 701, whose own settings still have it
// on.
TEST_F(ViewCommandsTest, AToggleFlippedInOneViewKeepsItsValueInTheOther)
{
    commands::CommandContext context = Context();
    ASSERT_TRUE(CurrentDisplay().GetShowGrid());
    commands::ToggleDisplay(context, 400);
    EXPECT_FALSE(CurrentDisplay().GetShowGrid());
    commands::CameraPreset(context, 71); // the 3D view
    EXPECT_TRUE(CurrentDisplay().GetShowGrid());
}

TEST_F(ViewCommandsTest, CameraPresetsChooseTheViewAndPlaceTheEye)
{
    const CameraView saved(VECTOR3(3.0f, -9.0f, 6.0f), VECTOR3(1.0f, 2.0f, 0.0f));
    // Preset 73 is expected to return to this view, so it has to be stored before the loop runs.
    GlobalSettings::GetInstance()->SetCameraView(saved, 0);
    const struct
    {
        int id;
        int mode;
        VECTOR3 eye;
        VECTOR3 target;
    } presets[] = {
        {71, 701, VECTOR3(0.0f, -21.49f, 21.62f), VECTOR3(0.0f, 0.0f, 0.0f)},
        {70, 702, VECTOR3(0.0f, -0.1f, 21.0f), VECTOR3(0.0f, 0.0f, 0.0f)},
        {73, 701, saved.GetEye(), saved.GetTarget()},
    };
    // The order of the rows matters: from 702 the presets lead to 701, 702 and 701, so each one
    // changes the mode and records exactly one switch. Two neighbouring rows with the same mode
    // would leave the list empty.
    for (const auto& preset : presets)
    {
        SCOPED_TRACE(preset.id);
        refresh->calls.clear();
        windows.modes.clear();
        commands::CommandContext context = Context();
        commands::CameraPreset(context, preset.id);
        EXPECT_EQ(windows.modes, std::vector<int>{preset.mode}) << "switched from the other view";
        testsupport::ExpectNear(preset.target, FieldCamera().GetFocus());
        // The eye is compared in mode 701 only; for preset 70 the test checks just the target.
        if (preset.mode == 701)
            testsupport::ExpectNear(preset.eye, FieldCamera().GetLocation());
        EXPECT_EQ(FrameRedraws(), 1);
    }
    // Already in the 3D view, F6 switches nothing.
    windows.modes.clear();
    // The last row, preset 73, left the view in 701, which is also the mode preset 71 wants.
    commands::CommandContext context = Context();
    commands::CameraPreset(context, 71);
    EXPECT_TRUE(windows.modes.empty());
}

TEST_F(ViewCommandsTest, ThePerformerStyleCyclesAndShowsOnlyTheFullPerformer)
{
    CurrentDisplay().SetPerformerStyle(40);
    commands::CommandContext context = Context();
    std::vector<int> styles;
    for (int i = 0; i < 3; ++i)
    {
        commands::CyclePerformerStyle(context);
        styles.push_back(CurrentDisplay().GetPerformerStyle());
    }
    // From 40 the cycle runs to 42, 41 and back to 40. The item is shown as on only at 40, hence
    // false, false, true.
    EXPECT_EQ(styles, (std::vector<int>{42, 41, 40}));
    EXPECT_EQ(windows.shown[327], (std::vector<bool>{false, false, true}));
    EXPECT_EQ(FieldRedraws(), 3);
}

TEST_F(ViewCommandsTest, PaperModeSwitchesTheCanvasTexture)
{
    commands::CommandContext context = Context();
    // Texture 40 is set explicitly so that the first toggle goes to 41 and shows the item as on,
    // and the second goes back and shows it as off.
    CurrentDisplay().SetCanvasTexture(40);
    commands::TogglePaperMode(context);
    EXPECT_EQ(CurrentDisplay().GetCanvasTexture(), 41);
    commands::TogglePaperMode(context);
    EXPECT_EQ(CurrentDisplay().GetCanvasTexture(), 40);
    EXPECT_EQ(windows.shown[350], (std::vector<bool>{true, false}));
    EXPECT_EQ(FrameRedraws(), 2);
}

TEST_F(ViewCommandsTest, TheFollowCameraFollowsTheFirstSelectedPerformer)
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    commands::CommandContext context = Context();
    // A name is stored beforehand so that the first toggle, made with nothing selected, can be
    // seen to keep it.
    performers->SetFollowedName("2");
    // Without a selection the stored name stays.
    commands::ToggleFollowCamera(context);
    EXPECT_TRUE(performers->IsFollowingPerformer());
    EXPECT_EQ(performers->GetFollowedPerformerName(), "2");
    commands::ToggleFollowCamera(context);
    EXPECT_FALSE(performers->IsFollowingPerformer());

    // The higher number comes first on purpose: following "3" shows that the order of selection
    // decides, not the lowest name. Following is off at this point, so the next toggle turns it on
    // and picks the performer up.
    Select({3, 1});
    commands::ToggleFollowCamera(context);
    EXPECT_EQ(performers->GetFollowedPerformerName(), "3");
    EXPECT_EQ(windows.shown[351], (std::vector<bool>{true, false, true}));
}

TEST_F(ViewCommandsTest, TheModeKeyGoesFromPerformersToFormsAndFromElsewhereToPerformers)
{
    // Only 1101 leads to 1102; the other two modes both lead to 1101.
    const struct
    {
        int mode;
        int posted;
    } keys[] = {{1101, 1102}, {1102, 1101}, {1103, 1101}};
    for (const auto& key : keys)
    {
        windows.posted.clear();
        // Set for each row because the command merely posts an id to the recording, where nothing
        // carries it out.
        ToolSingleton::GetInstance()->SetToolMode(key.mode);
        commands::CommandContext context = Context();
        commands::SwitchToolMode(context);
        EXPECT_EQ(windows.posted, std::vector<int>{key.posted}) << key.mode;
    }
}

TEST_F(ViewCommandsTest, SnapStepAndSelectionShapeGoToTheScene)
{
    commands::CommandContext context = Context();
    commands::SetSnapType(context, 414);
    EXPECT_EQ(GetGui()->GetSnapType(), 414);
    commands::SetSelectionType(context, 1151);
    EXPECT_EQ(GetGui()->GetSelectionType(), 1151);
    EXPECT_EQ(windows.selectionTypes, std::vector<int>{1151});
    // The recorded calls are not cleared in this test, so the sum covers both commands: neither
    // may ask for a redraw.
    EXPECT_EQ(FieldRedraws() + FrameRedraws(), 0);
}

TEST_F(ViewCommandsTest, LightingFollowsTheItemsCheckMark)
{
    commands::CommandContext context = Context();
    // The command takes the wanted state instead of flipping the present one, so the outcome, 0
    // for off and 40 for on, does not depend on how the lighting started.
    commands::SetLighting(context, false);
    EXPECT_EQ(GetGui()->GetLightingType(), 0);
    commands::SetLighting(context, true);
    EXPECT_EQ(GetGui()->GetLightingType(), 40);
    EXPECT_EQ(FrameRedraws(), 2);
}

TEST_F(ViewCommandsTest, ZoomKeysZoomTheCameraButNotOnThePrintedPage)
{
    commands::CommandContext context = Context();
    const float start = FieldCamera().GetZoomFactor();
    commands::Zoom(context, 1022);
    const float in = FieldCamera().GetZoomFactor();
    // Proves that zooming works in the field view; otherwise the unchanged factor at the end would
    // say nothing about the printed page.
    EXPECT_NE(in, start);
    // The context was made while the mode was 702 and is used again, so Zoom has to look at the
    // mode when it runs. In mode 700 the factor must stay where the first zoom left it.
    ToolSingleton::GetInstance()->SetViewMode(700);
    commands::Zoom(context, 1020);
    EXPECT_FLOAT_EQ(FieldCamera().GetZoomFactor(), in);
}
