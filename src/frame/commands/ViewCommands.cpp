/*
 * Carries out the commands that alter the view: the camera, the current display settings, and the
 * snap and selection options of the Gui. The on/off toggles run from one table that pairs a
 * command id with a getter, a setter and a redraw kind, so a single function serves them. The
 * usual path is to change the value, report the new state to the frame through context.windows,
 * and finish the edit step with the part to be shown. Settings and camera are fetched again for
 * each command, not kept.
 */
#include "frame/commands/ViewCommands.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "frame/commands/CommandContext.h"
#include "frame/commands/CommandIds.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/view/CameraControl.h"
#include "undo/EditStep.h"
#include "view/Camera.h"
#include "core/CameraView.h"
#include "view/Gui.h"

#include <wx/log.h>

#include <functional>
#include <map>

namespace commands
{
namespace
{
constexpr int kTopPreset = cmd::kFirstCameraPreset;
constexpr int kFullPerformer = 40;
constexpr int kSimple3D = 41;
constexpr int kMarquee = 42;
// Canvas textures are numbered separately from performer styles: 40 and 41 occur in both groups,
// so the constants of one must not be passed to the setter of the other.
constexpr int kFieldTexture = 40;
constexpr int kPaperTexture = 41;
constexpr int kUnlit = 0;

// How a display toggle's change is redrawn.
enum class ToggleRedraw
{
    // Redraw has no branch for this value, so the toggle changes without an edit step being
    // finished.
    Nothing,
    View,
    Frame
};

// Current display settings must exist, as the pointer is dereferenced as it comes. The reference
// is meant for use at once, because another view can bring other settings.
DisplaySettings& CurrentDisplay()
{
    return *GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
}

Camera& FieldCamera()
{
    return *GetGui()->GetCamera();
}

// The camera tool's view of the key: F5 to F7 its first fixed views, F8 to
// F12 the saved views.
CameraView PresetView(int id)
{
    // The key is first translated to a button of the camera tool, which then fills in the view, so
    // keys and buttons share one definition of each view.
    CameraView view;
    CameraControl::ViewOfButton(CameraControl::ButtonOfKeyCommand(id), view);
    return view;
}

void Redraw(ToggleRedraw redraw)
{
    if (redraw == ToggleRedraw::View)
        FinishEdit(Shown::Field);
    else if (redraw == ToggleRedraw::Frame)
        FinishEdit(Shown::Drawing);
}

// A display toggle: the value it flips and how the change is redrawn.
struct DisplayToggle
{
    std::function<bool()> get;
    std::function<void(bool)> set;
    ToggleRedraw redraw;
};

// Built once, on the first call, and handed out by reference. A new toggle needs an entry here
// with its id, getter, setter and redraw kind; ToggleDisplay does the rest.
const std::map<int, DisplayToggle>& DisplayToggleTable()
{
    using R = ToggleRedraw;
    // The display settings are looked up at each use: they follow the view.
    static const std::map<int, DisplayToggle> table = {
        {cmd::kToggleGrid, {[] { return CurrentDisplay().GetShowGrid(); }, [](bool on) { CurrentDisplay().SetShowGrid(on); }, R::View}},
        {cmd::kTogglePathsFrom, {[] { return CurrentDisplay().GetShowPathsFrom(); }, [](bool on) { CurrentDisplay().SetShowPathsFrom(on); }, R::View}},
        {cmd::kTogglePathsTo, {[] { return CurrentDisplay().GetShowPathsTo(); }, [](bool on) { CurrentDisplay().SetShowPathsTo(on); }, R::View}},
        {cmd::kTogglePathColours,
         {[] { return CurrentDisplay().GetShowPathColours(); }, [](bool on) { CurrentDisplay().SetShowPathColours(on); }, R::View}},
        {cmd::kToggleAllPaths, {[] { return CurrentDisplay().GetShowAllPaths(); }, [](bool on) { CurrentDisplay().SetShowAllPaths(on); }, R::View}},
        {cmd::kToggleLabels, {[] { return CurrentDisplay().GetShowLabels(); }, [](bool on) { CurrentDisplay().SetShowLabels(on); }, R::View}},
        {cmd::kToggleGroups, {[] { return CurrentDisplay().GetShowGroups(); }, [](bool on) { CurrentDisplay().SetShowGroups(on); }, R::Frame}},
        {cmd::kToggleForms, {[] { return CurrentDisplay().GetShowForms(); }, [](bool on) { CurrentDisplay().SetShowForms(on); }, R::Frame}},
        {cmd::kToggleProps,
         {[] { return PerformerListSingleton::GetInstance()->drawProps; },
          [](bool on) { PerformerListSingleton::GetInstance()->drawProps = on; }, R::View}},
        {cmd::kToggleCanvasTextures,
         {[] { return CurrentDisplay().GetShowCanvasTextures(); }, [](bool on) { CurrentDisplay().SetShowCanvasTextures(on); },
          R::View}},
        {cmd::kTogglePerformers,
         {[] { return PerformerListSingleton::GetInstance()->drawPerformers; },
          [](bool on) { PerformerListSingleton::GetInstance()->drawPerformers = on; }, R::View}},
        {cmd::kToggleScenery, {[] { return CurrentDisplay().GetShowScenery(); }, [](bool on) { CurrentDisplay().SetShowScenery(on); }, R::View}},
        {cmd::kToggleSnap,
         {[] { return GetGui()->GetSnapToGrid(); }, [](bool on) { GetGui()->SetSnapToGrid(on); },
          R::View}},
        {cmd::kToggleAutoFitCamera,
         {[] { return CurrentDisplay().GetAutoFitCamera(); }, [](bool on) { CurrentDisplay().SetAutoFitCamera(on); }, R::Nothing}},
    };
    return table;
}
} // namespace

void CameraPreset(CommandContext& context, int id)
{
    // Of the ids 70 to 77 only 70 gives the top view; 71 to 77 use the perspective view.
    const int mode = id == kTopPreset ? kTopView : kPerspectiveView;
    if (context.tools.GetViewMode() != mode)
        context.windows->SetViewMode(mode);
    // The camera is placed after the view mode is switched, so the preset's eye and target are
    // what remains.
    const CameraView view = PresetView(id);
    FieldCamera().SetLocationAndFocus(view.GetEye(), view.GetTarget());
    FinishEdit(Shown::Drawing);
}

void Zoom(CommandContext& context, int id)
{
    // The sign gives the direction and the far keys go five steps instead of one. An id outside
    // the table does nothing.
    static const std::map<int, int> steps = {
        {cmd::kZoomIn, 1}, {cmd::kZoomInFar, 5}, {cmd::kZoomOut, -1}, {cmd::kZoomOutFar, -5}};
    const auto step = steps.find(id);
    if (step == steps.end())
        return;
    context.windows->Zoom(step->second);
}

void SetLighting(CommandContext&, bool lit)
{
    GetGui()->SetLightingType(lit ? Gui::kLightingLit : kUnlit);
    FinishEdit(Shown::Drawing);
}

void CenterView(CommandContext&)
{
    FieldCamera().CenterView();
    FinishEdit(Shown::Drawing);
}

bool ToggleDisplay(CommandContext& context, int id)
{
    const auto& table = DisplayToggleTable();
    const auto toggle = table.find(id);
    if (toggle == table.end())
        return false;
    // The new state comes from the stored value, not from the button: a hidden grid reads false,
    // so true is stored and shown. A button that was out of step is thereby set right.
    const bool on = !toggle->second.get();
    toggle->second.set(on);
    context.windows->ShowToggle(id, on);
    Redraw(toggle->second.redraw);
    return true;
}

void CyclePerformerStyle(CommandContext& context)
{
    DisplaySettings& display = CurrentDisplay();
    const int before = display.GetPerformerStyle();
    // Style 40 goes to 42, 42 to 41, and 41, like any other value, back to 40.
    const int after = before == kFullPerformer ? kMarquee : before == kMarquee ? kSimple3D : kFullPerformer;
    display.SetPerformerStyle(after);
    context.windows->ShowToggle(cmd::kTogglePerformerStyle, after == kFullPerformer);
    FinishEdit(Shown::Field);
}

void TogglePaperMode(CommandContext& context)
{
    DisplaySettings& display = CurrentDisplay();
    // This is the state being entered, not the present one: texture 40 makes it true and 41 is
    // set; any other texture makes it false and 40 is set.
    const bool paper = display.GetCanvasTexture() == kFieldTexture;
    display.SetCanvasTexture(paper ? kPaperTexture : kFieldTexture);
    context.windows->ShowToggle(cmd::kTogglePaperMode, paper);
    FinishEdit(Shown::Drawing);
    // Comes last, when the new texture is already in place.
    context.tools.UpdateToolDisplay();
}

void ToggleFollowCamera(CommandContext& context)
{
    const bool wanted = !context.performers.IsFollowingPerformer();
    // The name is set before following is switched on. Without a selection the name followed
    // earlier stays, and SetFollowingPerformer decides whether following starts.
    if (wanted)
        if (const PerformerGroup* selection = context.performers.GetSelectionGroup(false))
            context.performers.SetFollowedName(selection->begin()->GetName());
    const bool following = context.performers.SetFollowingPerformer(wanted);
    // The toggle shows what was achieved, not what was asked: if following was wanted but the call
    // returned false, it shows off.
    context.windows->ShowToggle(cmd::kToggleFollowCamera, following);
    Camera& camera = FieldCamera();
    camera.AddAzimuth(1.0f);
    camera.Zoom(1.0f, -1, -1);
    FinishEdit(Shown::Field);
}

void SetSnapType(CommandContext&, int id)
{
    // The step is handed to the Gui alone; the frame is not told and no redraw is asked for.
    GetGui()->SetSnapType(id);
}

void SetSelectionType(CommandContext& context, int id)
{
    GetGui()->SetSelectionType(id);
    context.windows->ShowSelectionType(id);
}

void SwitchToolMode(CommandContext& context)
{
    const bool performers = context.tools.GetToolMode() == ToolSingleton::kPerformerSelection;
    // The mode constant itself is posted as a command id, so the mode is still the old one when
    // this function returns.
    context.windows->PostCommand(performers ? ToolSingleton::kFormSelection : ToolSingleton::kPerformerSelection);
}
} // namespace commands
