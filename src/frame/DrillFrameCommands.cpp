// The main frame's routing: one event table maps every command id to a
// handler of a few lines that calls the command functions of frame/commands.
#include "frame/DrillFrame.h"

#include "app/ContentFolders.h"
#include "frame/Stridera.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"
#include "files/ProductionFiles.h"
#include "frame/Autosave.h"
#include "frame/TerminateRequest.h"
#include "frame/LeftPanelContainer.h"
#include "frame/MainToolbar.h"
#include "frame/NewDrillWizardRunner.h"
#include "frame/ToggleToolbar.h"
#include "frame/commands/CommandContext.h"
#include "frame/commands/CommandIds.h"
#include "frame/commands/CommandRules.h"
#include "frame/commands/CommandTable.h"
#include "frame/commands/EditCommands.h"
#include "frame/commands/NavigationCommands.h"
#include "frame/commands/SelectionCommands.h"
#include "frame/commands/SetCommands.h"
#include "frame/commands/ViewCommands.h"
#include "frame/commands/ToolCommands.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "frame/timeline/PanelTimeline.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"
#include "view/PanelMain.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/tglbtn.h>
#include <wx/textentry.h>
#include <wx/timer.h>
#include <wx/translation.h>
#include <wx/utils.h>
#include <wx/wizard.h>
#include <wx/wupdlock.h>

namespace
{
// The main window's parts as the commands ask for them.
class FrameCommandWindows : public commands::CommandWindows
{
public:
    // The frame owns this object through its unique_ptr and makes it in GetCommandWindows, so the
    // reference stays valid for as long as the object lives.
    explicit FrameCommandWindows(DrillFrame& frame) : _frame(frame) {}

    // Passing true for closeEditors means a command that changes the view first closes an open
    // editor tool. The false of a refusing editor comes back to the command, which must then take
    // the view as unchanged.
    bool SetViewMode(int mode) override { return _frame.SetViewMode(mode, true); }
    void ShowToggle(int id, bool on) override
    {
        // The bar is null before the panes are made and again once OnClose has destroyed them. A
        // command that runs at such a moment changes the document without a button to show it, so
        // the call is dropped.
        if (ToggleToolbar* bar = _frame.GetToggleToolbar())
            bar->SetToggle(id, on);
    }
    void ShowSelectionType(int id) override
    {
        if (ToggleToolbar* bar = _frame.GetToggleToolbar())
            bar->SetSelectionType(id);
    }
    void ShowSpeedToggles(int toggles) override
    {
        // The frame holds the timeline pane as a plain wxWindow, so the cast finds the real type.
        // A null pane casts to null as well, which makes this one test cover both a pane not there
        // and a pane of another class.
        if (auto* timeline = dynamic_cast<PanelTimeline*>(_frame.GetTimelinePane()))
            timeline->SetSpeedModeButtons(toggles);
    }
    void ShowLooping(bool loop) override
    {
        if (auto* timeline = dynamic_cast<PanelTimeline*>(_frame.GetTimelinePane()))
            timeline->SetLoopPlayback(loop);
    }
    void Zoom(int steps) override
    {
        if (PanelMain* panel = _frame.GetPanelMain())
            panel->Zoom(steps);
    }
    void ClearFieldHover() override
    {
        if (PanelMain* panel = _frame.GetPanelMain())
            panel->ClearFieldHover();
    }
    // The queue takes ownership of the event, so it must not be deleted here. The command runs
    // later from the event loop, through the same table as a menu choice, after the handler that
    // posted it has returned.
    void PostCommand(int id) override { wxQueueEvent(&_frame, new wxCommandEvent(wxEVT_MENU, id)); }
    void KeepEditsBeforePlayback() override { _frame.KeepEditsBeforePlayback(); }

private:
    DrillFrame& _frame;
};

// Run below calls Context with a type that does not depend on its template parameter, so the
// compiler needs this declaration before the template.
commands::CommandContext Context(DrillFrame& frame);

// Runs the command with the window's context.
template <class Command>
void Run(DrillFrame& frame, Command command)
{
    // The context is a named local because commands take it by reference. It lives for this one
    // call, so a command must not keep its address. Command may be a plain function such as
    // commands::Undo, or a lambda that carries further arguments such as an event's id.
    commands::CommandContext context = Context(frame);
    command(context);
}

commands::CommandContext Context(DrillFrame& frame)
{
    // Built afresh for each command, so a handler does not work with pointers left from an earlier
    // one. The current context comes first and the window's parts are put in after it; without the
    // second step a command could not reach this frame's bars and panes.
    commands::CommandContext context = commands::CommandContext::Current();
    context.windows = &frame.GetCommandWindows();
    return context;
}

// The canvas, props, uniform, flag and drum editors need the view they
// opened in.
bool IsEditorTool(int id)
{
    // prv_SetViewMode asks this before it changes the view. An editor left out of the list would
    // stay open while the view changes under it, so a new editor tied to its view has to be added
    // here.
    return id == toolid::kCanvasEditor || id == toolid::kProps || id == toolid::kUniformEditor ||
           id == toolid::kFlagEditor || id == toolid::kDrumEditor;
}

// The printed-page tools.
bool IsPrintTool(int id)
{
    // These are the tools that end when the view leaves the print layout. kPrintMode is also the
    // one that prv_SetViewMode opens on entering that layout.
    return id == toolid::kPrintMode || id == toolid::kTextBoxes || id == toolid::kArrows || id == toolid::kDotSheets;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(DrillFrame, wxFrame)
    EVT_MENU(cmd::kNew, DrillFrame::OnNew)
    EVT_MENU(cmd::kExit, DrillFrame::OnExit)
    EVT_MENU(cmd::kUndo, DrillFrame::OnUndo)
    EVT_BUTTON(cmd::kUndo, DrillFrame::OnUndo)
    EVT_MENU(cmd::kRedo, DrillFrame::OnRedo)
    EVT_BUTTON(cmd::kRedo, DrillFrame::OnRedo)
    EVT_MENU(cmd::kCopy, DrillFrame::OnCopy)
    EVT_MENU(cmd::kPaste, DrillFrame::OnPaste)
    EVT_MENU(cmd::kSelectAll, DrillFrame::OnSelectAll)
    EVT_MENU(cmd::kShowAll, DrillFrame::OnShowAll)
    EVT_MENU(cmd::kExportDrlx, DrillFrame::OnExportDrlx)
    EVT_MENU(cmd::kImportDrlx, DrillFrame::OnImportDrlx)
    EVT_MENU(cmd::kExportShow, DrillFrame::OnExportShow)
    EVT_MENU(cmd::kExportProduction, DrillFrame::OnExportProduction)
    EVT_MENU(cmd::kLanguage, DrillFrame::OnLanguage)
    EVT_MENU_RANGE(cmd::kPerformerMode, cmd::kPathMode, DrillFrame::OnToolMode)
    EVT_TOGGLEBUTTON(cmd::kPerformerMode, DrillFrame::OnToolMode)
    EVT_TOGGLEBUTTON(cmd::kFormMode, DrillFrame::OnToolMode)
    EVT_TOGGLEBUTTON(cmd::kPathMode, DrillFrame::OnToolMode)
    EVT_MENU_RANGE(cmd::kPrintLayout, cmd::kTopView, DrillFrame::OnViewMode)
    EVT_TOGGLEBUTTON(cmd::kPrintLayout, DrillFrame::OnViewMode)
    EVT_TOGGLEBUTTON(cmd::kPerspectiveView, DrillFrame::OnViewMode)
    EVT_TOGGLEBUTTON(cmd::kTopView, DrillFrame::OnViewMode)
    EVT_MENU_RANGE(cmd::kRectangleSelection, cmd::kProximitySelection, DrillFrame::OnSelectionType)
    EVT_TOGGLEBUTTON(cmd::kRectangleSelection, DrillFrame::OnSelectionType)
    EVT_TOGGLEBUTTON(cmd::kLassoSelection, DrillFrame::OnSelectionType)
    EVT_TOGGLEBUTTON(cmd::kProximitySelection, DrillFrame::OnSelectionType)
    EVT_MENU_RANGE(cmd::kSnapOnePace, cmd::kSnapQuarterPace, DrillFrame::OnSnapType)
    EVT_MENU_RANGE(cmd::kTurtleSpeed, cmd::kBunnySpeed, DrillFrame::OnPlaybackSpeed)
    EVT_MENU(cmd::kLoop, DrillFrame::OnLoop)
    EVT_MENU(cmd::kAddSet, DrillFrame::OnAddSet)
    EVT_BUTTON(cmd::kAddSet, DrillFrame::OnAddSet)
    EVT_MENU(cmd::kSaveForms, DrillFrame::OnSaveForms)
    EVT_MENU(cmd::kLoadForms, DrillFrame::OnLoadForms)
    EVT_MENU(cmd::kConvertForm, DrillFrame::OnConvertForm)
    EVT_MENU(cmd::kNextCount, DrillFrame::OnShortcut)
    EVT_MENU(cmd::kPreviousCount, DrillFrame::OnShortcut)
    EVT_MENU(cmd::kPlayOrStop, DrillFrame::OnShortcut)
    EVT_MENU(cmd::kNextToolMode, DrillFrame::OnShortcut)
    EVT_MENU(cmd::kClearRecentFiles, DrillFrame::OnShortcut)
    EVT_MENU(cmd::kToggleFormsKey, DrillFrame::OnShortcut)
    // Tools opened as they are.
    EVT_MENU(toolid::kNewPerformers, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kNewPerformers, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kGroups, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kGroups, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kSetProperties, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kSetProperties, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kCanvasEditor, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kCanvasEditor, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kCamera, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kCamera, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kShowManager, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kShowManager, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kOrdering, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kOrdering, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kFormClone, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kFormClone, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kPerformanceDetail, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kPerformanceDetail, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kPerformerLabel, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kPerformerLabel, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kProps, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kProps, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kCascade, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kCascade, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kUniformEditor, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kUniformEditor, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kFlagEditor, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kFlagEditor, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kDisplayOptions, DrillFrame::OnOpenTool)
    EVT_BUTTON(toolid::kDisplayOptions, DrillFrame::OnOpenTool)
    EVT_MENU(cmd::kRevertPerformer, DrillFrame::OnOpenTool)
    EVT_BUTTON(cmd::kRevertPerformer, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kPerformerEditor, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kCanvasUsage, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kDrumEditor, DrillFrame::OnOpenTool)
    EVT_MENU(toolid::kOptions, DrillFrame::OnOpenTool)
    // Form tools and the tools of the selection.
    EVT_MENU_RANGE(toolid::kFormCurve, toolid::kFormArc, DrillFrame::OnFormTool)
    EVT_BUTTON(toolid::kFormCurve, DrillFrame::OnFormTool)
    EVT_BUTTON(toolid::kFormLine, DrillFrame::OnFormTool)
    EVT_BUTTON(toolid::kFormCircle, DrillFrame::OnFormTool)
    EVT_BUTTON(toolid::kFormBlock, DrillFrame::OnFormTool)
    EVT_BUTTON(toolid::kFormArc, DrillFrame::OnFormTool)
    EVT_MENU(toolid::kSwitchPerformers, DrillFrame::OnSelectionTool)
    EVT_BUTTON(toolid::kSwitchPerformers, DrillFrame::OnSelectionTool)
    EVT_MENU(toolid::kFollowLeader, DrillFrame::OnSelectionTool)
    EVT_BUTTON(toolid::kFollowLeader, DrillFrame::OnSelectionTool)
    EVT_MENU(toolid::kRotatePath, DrillFrame::OnSelectionTool)
    EVT_BUTTON(toolid::kRotatePath, DrillFrame::OnSelectionTool)
    // Commands whose handlers come with their own features.
    EVT_MENU(cmd::kWizard, DrillFrame::OnWizard)
    EVT_MENU(cmd::kSyncMusic, DrillFrame::OnSyncMusic)
    EVT_MENU(cmd::kPageSetup, DrillFrame::OnPageSetup)
    EVT_MENU(cmd::kPrintPreview, DrillFrame::OnPrintPreview)
    EVT_MENU(cmd::kPreviewDotSheets, DrillFrame::OnPreviewDotSheets)
    EVT_MENU(cmd::kPrint, DrillFrame::OnPrint)
    EVT_MENU(cmd::kPrintToPdf, DrillFrame::OnPrintToPdf)
    EVT_MENU(cmd::kHideSelected, DrillFrame::OnHideSelected)
    EVT_MENU(cmd::kFlipHorizontally, DrillFrame::OnFlip)
    EVT_MENU(cmd::kFlipVertically, DrillFrame::OnFlip)
    EVT_MENU(cmd::kLighting, DrillFrame::OnLighting)
    EVT_MENU(cmd::kCenterView, DrillFrame::OnCenterView)
    EVT_MENU_RANGE(cmd::kFirstCameraPreset, cmd::kLastCameraPreset, DrillFrame::OnCameraPreset)
    EVT_MENU(cmd::kZoomIn, DrillFrame::OnZoom)
    EVT_MENU(cmd::kZoomInFar, DrillFrame::OnZoom)
    EVT_MENU(cmd::kZoomOut, DrillFrame::OnZoom)
    EVT_MENU(cmd::kZoomOutFar, DrillFrame::OnZoom)
    EVT_TOGGLEBUTTON(cmd::kTogglePathsTo, DrillFrame::OnTogglePathsTo)
    EVT_TOGGLEBUTTON(cmd::kTogglePathsFrom, DrillFrame::OnTogglePathsFrom)
    EVT_TOGGLEBUTTON(cmd::kToggleGroups, DrillFrame::OnToggleGroups)
    EVT_TOGGLEBUTTON(cmd::kToggleLabels, DrillFrame::OnToggleLabels)
    EVT_TOGGLEBUTTON(cmd::kToggleForms, DrillFrame::OnToggleForms)
    EVT_TOGGLEBUTTON(cmd::kTogglePerformerStyle, DrillFrame::OnTogglePerformerStyle)
    EVT_TOGGLEBUTTON(cmd::kTogglePerformers, DrillFrame::OnTogglePerformers)
    EVT_TOGGLEBUTTON(cmd::kToggleProps, DrillFrame::OnToggleProps)
    EVT_TOGGLEBUTTON(cmd::kToggleCanvasTextures, DrillFrame::OnToggleCanvasTextures)
    EVT_TOGGLEBUTTON(cmd::kTogglePathColours, DrillFrame::OnTogglePathColours)
    EVT_TOGGLEBUTTON(cmd::kTogglePaperMode, DrillFrame::OnTogglePaperMode)
    EVT_TOGGLEBUTTON(cmd::kToggleFollowCamera, DrillFrame::OnToggleFollowCamera)
    EVT_TOGGLEBUTTON(cmd::kToggleAutoFitCamera, DrillFrame::OnToggleAutoFitCamera)
    EVT_TOGGLEBUTTON(cmd::kToggleAllPaths, DrillFrame::OnToggleAllPaths)
    EVT_TOGGLEBUTTON(cmd::kToggleScenery, DrillFrame::OnToggleScenery)
    EVT_TOGGLEBUTTON(cmd::kToggleSnap, DrillFrame::OnToggleSnap)
    EVT_TOGGLEBUTTON(cmd::kToggleGrid, DrillFrame::OnToggleGrid)
    EVT_MENU(cmd::kNextSet, DrillFrame::OnNextSet)
    EVT_BUTTON(cmd::kNextSet, DrillFrame::OnNextSet)
    EVT_MENU(cmd::kPreviousSet, DrillFrame::OnPreviousSet)
    EVT_BUTTON(cmd::kPreviousSet, DrillFrame::OnPreviousSet)
    EVT_BUTTON(cmd::kGoToStartButton, DrillFrame::OnGoToStart)
    EVT_MENU(cmd::kGoToStart, DrillFrame::OnGoToStart)
    EVT_BUTTON(cmd::kGoToEndButton, DrillFrame::OnGoToEnd)
    EVT_MENU(cmd::kGoToEnd, DrillFrame::OnGoToEnd)
    EVT_MENU(cmd::kPlayRange, DrillFrame::OnPlayRange)
    EVT_TOGGLEBUTTON(cmd::kPlayRange, DrillFrame::OnPlayRange)
    EVT_MENU(cmd::kPlayAll, DrillFrame::OnPlayAll)
    EVT_BUTTON(cmd::kPrependSet, DrillFrame::OnPrependSet)
    EVT_MENU(cmd::kDeleteSet, DrillFrame::OnDeleteSet)
    EVT_BUTTON(cmd::kDeleteSet, DrillFrame::OnDeleteSet)
    EVT_MENU(cmd::kConvertSetToSubset, DrillFrame::OnConvertSetToSubset)
    EVT_MENU(cmd::kConvertSubsetToSet, DrillFrame::OnConvertSubsetToSet)
    EVT_BUTTON(cmd::kConvertSubsetToSet, DrillFrame::OnConvertSubsetToSet)
    EVT_MENU(cmd::kInsertSubset, DrillFrame::OnInsertSubset)
    EVT_BUTTON(cmd::kInsertSubset, DrillFrame::OnInsertSubset)
    EVT_MENU(cmd::kRemoveSelectedFromSubset, DrillFrame::OnRemoveSelectedFromSubset)
    EVT_MENU(cmd::kCropSelectedFromSubset, DrillFrame::OnCropSelectedFromSubset)
    EVT_MENU(cmd::kGoToSet, DrillFrame::OnGoToSet)
    EVT_MENU(cmd::kDeleteSelectedPerformers, DrillFrame::OnDeleteSelectedPerformers)
    EVT_MENU(cmd::kAbout, DrillFrame::OnAbout)
    EVT_MENU(cmd::kCredits, DrillFrame::OnCredits)
    EVT_MENU(cmd::kNotificationHistory, DrillFrame::OnNotificationHistory)
    EVT_MENU(cmd::kOnlineHelp, DrillFrame::OnOnlineHelp)
    EVT_CHAR_HOOK(DrillFrame::OnCharHook)
    // Life cycle and files.
    EVT_MENU(cmd::kInit, DrillFrame::OnInit)
    EVT_SHOW(DrillFrame::OnShow)
    EVT_TIMER(cmd::kAutosaveTimer, DrillFrame::OnTimerAutoSave)
    EVT_MENU(cmd::kOpen, DrillFrame::OnOpen)
    EVT_BUTTON(cmd::kOpen, DrillFrame::OnOpen)
    EVT_MENU(cmd::kSave, DrillFrame::OnSave)
    EVT_BUTTON(cmd::kSave, DrillFrame::OnSave)
    EVT_MENU_RANGE(cmd::kFirstRecentFile, cmd::kLastRecentFile, DrillFrame::OnOpenRecent)
    EVT_MENU(cmd::kSaveAs, DrillFrame::OnSaveAs)
    EVT_UPDATE_UI(cmd::kFirstRecentFile, DrillFrame::OnUpdateRecentFiles)
    EVT_MENU(cmd::kLoadMusic, DrillFrame::OnLoadMedia)
    EVT_MENU(cmd::kLogSetData, DrillFrame::OnLogSetData)
    EVT_COMMAND(wxID_ANY, EVT_SET_TOOL, DrillFrame::OnQueuedSetTool)
    EVT_CLOSE(DrillFrame::OnClose)
    // The enable and check rules.
    EVT_UPDATE_UI_RANGE(cmd::kNextSet, cmd::kPreviousSet, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kPlayRange, cmd::kPlayAll, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kConvertSetToSubset, cmd::kConvertSubsetToSet, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kDeleteSelectedPerformers, cmd::kCropSelectedFromSubset, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kHideSelected, cmd::kShowAll, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kSnapOnePace, cmd::kSnapQuarterPace, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kPrintLayout, cmd::kTopView, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(toolid::kSwitchPerformers, toolid::kCascade, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kRevertPerformer, cmd::kRevertPerformer, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kNextCount, cmd::kPreviousCount, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kPerformerMode, cmd::kPathMode, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kRectangleSelection, cmd::kProximitySelection, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kSyncMusic, cmd::kSyncMusic, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kTurtleSpeed, cmd::kLoop, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(cmd::kUndo, cmd::kSelectAll, DrillFrame::OnUpdateCommand)
wxEND_EVENT_TABLE()
// clang-format on

void DrillFrame::OnNew(wxCommandEvent&)
{
    // The question comes before anything is changed: on Cancel, or when the save it offers did not
    // leave the drill saved, the open drill and the current tool stay as they are.
    if (!CheckForUnsavedChanges())
        return;
    ToolSingleton::GetInstance()->SetTool(ToolSingleton::kDefaultTool);
    NewDrill();
    if (_panelMain)
        _panelMain->UpdateDisplay();
}

// The menu items and the toolbar buttons carry the tool's own id, so the event's id says which
// tool to open and a further tool needs just its table entries. kRevertPerformer is a command id,
// yet it takes this path too.
void DrillFrame::OnOpenTool(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    commands::OpenTool(context, event.GetId());
}

// The menu reaches this through the range from kFormCurve to kFormArc, while the buttons are bound
// one by one. An id numbered inside that range is therefore taken for a form tool, whatever it was
// added for.
void DrillFrame::OnFormTool(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    commands::OpenFormTool(context, event.GetId());
}

// Serves switch performers, follow leader and rotate path, which go through OpenSelectionTool. The
// cascade tool sits in the same update range for enabling, but is opened by OnOpenTool.
void DrillFrame::OnSelectionTool(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    commands::OpenSelectionTool(context, event.GetId());
}

// The close event made here can be vetoed, so OnClose decides whether the program ends: a tool
// that will not close or a Cancel to the save question keeps the window.
void DrillFrame::OnExit(wxCommandEvent&)
{
    // As the window's close button: the user may still cancel.
    Close(false);
}

void DrillFrame::OnUndo(wxCommandEvent&)
{
    Run(*this, commands::Undo);
    // The stacks have just changed, so the buttons are set at once and do not wait for the next
    // update event that prv_BringToolbarsInStep reacts to.
    UpdateUndoRedoButtons();
}

void DrillFrame::OnRedo(wxCommandEvent&)
{
    Run(*this, commands::Redo);
    UpdateUndoRedoButtons();
}

void DrillFrame::OnCopy(wxCommandEvent&)
{
    commands::CommandContext context = Context(*this);
    commands::Copy(context);
}

void DrillFrame::OnPaste(wxCommandEvent&)
{
    commands::CommandContext context = Context(*this);
    commands::Paste(context);
}

void DrillFrame::OnSelectAll(wxCommandEvent&)
{
    commands::CommandContext context = Context(*this);
    commands::SelectAll(context);
    // The panels and the bars beside the field (the commands a selection
    // enables) show it in the same moment as the field, not at the toolkit's
    // next idle time and frame.
    UpdateWindowUI(wxUPDATE_UI_RECURSE);
    // Update paints what is marked for redrawing right away. It has to follow UpdateWindowUI,
    // which runs the enable and check rules; in the other order the bars would be painted with
    // their old state.
    Update();
}

void DrillFrame::OnShowAll(wxCommandEvent&)
{
    // This goes straight to the performer list without a command context, so the handler has to
    // ask for the redraw itself.
    PerformerListSingleton::GetInstance()->ShowAllPerformers();
    UpdateDisplay();
}

void DrillFrame::OnToolMode(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    commands::SetToolMode(context, event.GetId());
}

void DrillFrame::OnViewMode(wxCommandEvent& event)
{
    // The command id serves as the view mode: prv_SetViewMode takes the ids from kPrintLayout to
    // kTopView as well as the plain modes of PanelMain.
    SetViewMode(event.GetId(), true);
}

void DrillFrame::OnSelectionType(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    commands::SetSelectionType(context, event.GetId());
}

void DrillFrame::OnSnapType(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    commands::SetSnapType(context, event.GetId());
}

void DrillFrame::OnPlaybackSpeed(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    // The command is told which speed item was chosen and the checked state the event carries, so
    // it need not look at the menu or the timeline's buttons to learn either.
    commands::SetPlaybackSpeed(context, event.GetId(), event.IsChecked());
}

void DrillFrame::OnLoop(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    commands::SetLooping(context, event.IsChecked());
}

void DrillFrame::OnAddSet(wxCommandEvent&)
{
    // Both objects work by their lifetime and so must come before the command. At the end of the
    // function the window thaws first and then the cursor goes back, also when the command leaves
    // early; until then the steps of adding a set are not drawn one by one.
    wxBusyCursor busy;
    wxWindowUpdateLocker freeze(this);
    commands::CommandContext context = Context(*this);
    commands::AddSet(context);
}

void DrillFrame::OnSaveForms(wxCommandEvent&)
{
    GetDrillSetList().SaveSelectedForms();
}

void DrillFrame::OnLoadForms(wxCommandEvent&)
{
    GetDrillSetList().OpenFormsFile();
}

void DrillFrame::OnConvertForm(wxCommandEvent& event)
{
    // Run hands a command nothing but the context, so the lambda adds the event's string.
    // Capturing by reference is sound here because Run calls the lambda before this handler
    // returns and keeps no copy of it.
    Run(*this, [&](commands::CommandContext& context) { commands::ConvertFormToLine(context, event.GetString()); });
}

void DrillFrame::OnLanguage(wxCommandEvent&)
{
    // wxWidgets knows the application by its base class, so the cast looks for this program's own.
    // With another application object, or none, it gives null and the language stays as it is,
    // with a line in the log.
    if (auto* app = dynamic_cast<Stridera*>(wxApp::GetInstance()))
        app->ChangeLanguage();
    else
        wxLogStatus("DrillFrame::OnLanguage without the application");
}

void DrillFrame::OnShortcut(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    // Key commands that share one handler. The first four cases need the context; the next two
    // belong to other handlers and pass the event on. An id that the table sends here without a
    // case of its own ends in OnNotBuilt.
    switch (event.GetId())
    {
    case cmd::kNextCount:
        commands::NextCount(context);
        break;
    case cmd::kPreviousCount:
        commands::PreviousCount(context);
        break;
    case cmd::kPlayOrStop:
        commands::StartOrStopPlayback(context);
        break;
    case cmd::kNextToolMode:
        commands::SwitchToolMode(context);
        break;
    case cmd::kClearRecentFiles:
        OnClearRecentProductions(event);
        break;
    case cmd::kToggleFormsKey:
        // The event still carries kToggleFormsKey. OnToggleForms names kToggleForms itself and
        // does not read the event, so the key and the toolbar button switch the same option.
        OnToggleForms(event);
        break;
    default:
        OnNotBuilt(event);
        break;
    }
}

void DrillFrame::OnSyncMusic(wxCommandEvent&)
{
    if (auto* timeline = dynamic_cast<PanelTimeline*>(GetTimelinePane()))
        timeline->RecordSetLocations();
}

void DrillFrame::OnWizard(wxCommandEvent&)
{
    wxLogStatus("DrillFrame::OnWizard");
    // One wizard at a time: the one running stays (the command can arrive
    // queued while it runs), one left over goes.
    if (_wizard && _wizard->IsModal())
    {
        // The call that started this wizard is still waiting further down the stack and will
        // delete it there. Deleting it or starting a second one here would leave that call with a
        // window that is gone.
        _wizard->Raise();
        return;
    }
    // Reached with no wizard, where delete does nothing, or with one that is no longer modal. The
    // member is set to null at once, as Create may fail and the handler then returns with no
    // wizard open.
    delete _wizard;
    _wizard = nullptr;
    NewDrillWizardRunner& runner = SeamSlot<NewDrillWizardRunner>::Get();
    wxWizard* wizard = runner.Create(this);
    if (!wizard)
        return;
    // Stored before the run, because the commands that arrive while the wizard is up find it
    // through this member: a second OnWizard raises it, and OnClose closes it through CloseWizard.
    _wizard = wizard;
    wizard->GetSizer()->Layout();
    runner.Run(*wizard);
    // Closing the main window may have destroyed it meanwhile.
    if (_wizard == wizard)
    {
        // The local pointer may be stale by now, so it is compared with the member and not
        // followed until they match. The member is cleared before the delete, so nothing that runs
        // during the destruction can find the dying window through it.
        _wizard = nullptr;
        delete wizard;
    }
}

void DrillFrame::OnNotBuilt(wxCommandEvent& event)
{
    // The command's own feature is not part of this build yet.
    wxLogStatus("DrillFrame: command %i is not available yet", event.GetId());
    // A toggle keeps showing what the settings hold.
    UpdateToggleToolbar();
}

void DrillFrame::OnQueuedSetTool(wxCommandEvent& event)
{
    // The event's id field holds the tool id here, not the id of a sending window; the table entry
    // takes wxID_ANY for that reason. Sending the event through the queue lets a switch happen
    // after the sender's own code has returned.
    ToolSingleton::GetInstance()->SetTool(event.GetId());
}

bool DrillFrame::SetViewMode(int mode, bool closeEditors)
{
    // The public form draws the new view at once. Code of the frame that wants another redraw
    // calls prv_SetViewMode directly.
    return prv_SetViewMode(mode, closeEditors, PanelMain::Redraw::kNow);
}

bool DrillFrame::prv_SetViewMode(int mode, bool closeEditors, PanelMain::Redraw redraw)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    // The order of the tests matters: SetTool is tried just for an open editor that the caller
    // wants closed. A refusal returns before the bar, the panel or the layout has changed, so the
    // old view stays whole. With closeEditors false, as OnClose passes it, the editor stays open
    // and the view changes all the same.
    if (closeEditors && IsEditorTool(tools->GetToolId()) && !tools->SetTool(ToolSingleton::kDefaultTool))
        return false;
    // The toggle bar has buttons for command ids, while the panel also knows plain variants. For
    // example, kTopViewPlain lights the kTopView button, but the panel below still receives
    // kTopViewPlain; kPrintLayout goes to both unchanged.
    if (_toggleToolbar)
        _toggleToolbar->SetViewMode(mode == PanelMain::kTopViewPlain       ? cmd::kTopView
                                    : mode == PanelMain::kPerspectivePlain ? cmd::kPerspectiveView
                                                                           : mode);
    if (_panelMain)
        _panelMain->SetDisplayMode(mode, redraw);
    Layout();
    // The tool is read again, as closing an editor above may have changed it. With the dot sheets
    // open, a change to kTopView goes back to the default tool here, while a change to
    // kPrintLayout skips this and the next step replaces the dot sheets with the print mode tool.
    if (IsPrintTool(tools->GetToolId()) && mode != cmd::kPrintLayout)
        tools->SetTool(ToolSingleton::kDefaultTool);
    if (mode == cmd::kPrintLayout)
    {
        tools->SetTool(toolid::kPrintMode);
        // Comes after the tool switch, so the toggles are read from the settings as they stand
        // with the print tool in place.
        UpdateToggleToolbar();
    }
    // True says that the view has changed. It tells nothing about the tool switches after it,
    // whose results are not part of the answer.
    return true;
}

bool DrillFrame::CheckForUnsavedChanges()
{
    // With nothing unsaved the user is not asked, so callers can call this before any step that
    // replaces or closes the drill.
    if (!HasUnsavedChanges())
        return true;
    const int answer = SeamSlot<UserPrompts>::Get().Ask(_("Warning: Some changes have not been saved,") + "\n" +
                                                  _("would you like to save them now?") + "\n" +
                                                  _("Any unsaved changes may be lost."),
                                              _("Stridera, drill design"),
                                              wxYES_NO | wxCANCEL | wxICON_WARNING | wxSTAY_ON_TOP);
    // Cancel alone stops the caller here. No returns true with the changes still unsaved, so true
    // means that the caller may go on, not that the drill was saved.
    if (answer == wxCANCEL)
        return false;
    if (answer != wxYES)
        return true;
    // The save asks for a file when the drill has none; the question goes on
    // only when the drill is now saved.
    wxCommandEvent save(wxEVT_MENU, wxID_SAVE);
    // The event is handled inside this call, not queued, so the save and its file dialog are over
    // when the next line reads the result. If the user backs out of that dialog the drill is still
    // unsaved, and the caller stops just as after Cancel.
    ProcessWindowEvent(save);
    return GetUndoSingleton()->IsSaved();
}

void DrillFrame::OnClose(wxCloseEvent& event)
{
    // After a completed close the registry and the scene are gone, so a second close event must
    // not run the steps below. It returns without Skip, which also keeps the toolkit's own close
    // handling from running twice.
    if (_shutDown)
        return;
    // The wizard goes first, as its modal run would otherwise still be waiting on a window whose
    // parent is being taken apart. OnWizard checks for this when its run returns.
    CloseWizard();
    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetToolMode(ToolSingleton::kPerformerSelection);
    // The top view first, also for a close the tool then refuses. The tool
    // is closed once, below: an open editor asks about its unsaved changes
    // once, as the drill's question does, and Cancel keeps both.
    SetViewMode(cmd::kTopView, false);
    // SetTool stands first so that the tool is asked to close even when the event cannot be
    // vetoed. In that case a refusal is passed over and the close goes on.
    if (!tools->SetTool(ToolSingleton::kDefaultTool) && event.CanVeto())
    {
        // A veto without Skip keeps the frame alive and tells the caller of Close that it failed.
        // _shutDown is still false, so the user can close again later.
        event.Veto();
        return;
    }
    // True when nothing is unsaved or the user answered Yes (and saved) or No.
    const bool answered = CheckForUnsavedChanges();
    // Passing this point with answered false means that the close cannot be stopped although the
    // question was cancelled or the save failed; the copy written below is what keeps the work.
    if (!answered && event.CanVeto())
    {
        event.Veto();
        return;
    }
    wxLogStatus("DrillFrame::OnClose closing");
    if (PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(true))
        selection->Clear();
    GetDrillSetList().DeSelectAllForms(wxString());
    // A close that could not wait for an answer keeps the work in the
    // autosaved copy, offered at the next start. One that a terminate
    // request forced under a dialog deletes no copy either: the dialog may
    // have been the offer of a copy, never answered.
    const wxString autoSave = srd::misc::GetAutoSavePath();
    // Three ways out. Not answered: the copy is written. Answered in a normal close: the copy is
    // removed, as the work is saved or was given up. Answered while a terminate request is under
    // way: the copy is neither written nor removed.
    if (!answered)
    {
        if (_files->WriteAutosaveCopy(autoSave))
            wxLogStatus("DrillFrame::OnClose the unsaved changes are kept in the autosaved copy");
    }
    else if (!TerminateRequest::Get().IsUnderWay())
    {
        // With this run's copy go the other runs' copies it offered.
        if (_autosave)
            _autosave->Remove();
        else
            ProductionFiles::RemoveAutosaveCopy(autoSave);
    }
    // Must follow the choice about the autosaved copy. From here the undo stacks report the drill
    // as saved, also when the user chose to drop the changes.
    GetUndoSingleton()->SetSaved(true);
    // The manager still refers to the frame and to its panes, so it lets go of them before the
    // loop below destroys those windows.
    _auiManager.UnInit();
    // The panes' windows go before the shutdown is reported; the toolkit
    // destroys the frame itself afterwards.
    for (wxWindow* pane : std::initializer_list<wxWindow*>{_leftPanelContainer, _panelMain, _mainToolbar,
                                                           _toggleToolbar, _timelinePane})
        if (pane)
            pane->Destroy();
    // The frame outlives its panes for a while. The null pointers turn late calls into no-ops, for
    // example those through FrameCommandWindows or UpdateDisplay in OnNew, which test them first.
    _leftPanelContainer = nullptr;
    _panelMain = nullptr;
    _mainToolbar = nullptr;
    _toggleToolbar = nullptr;
    _timelinePane = nullptr;
    // The registry and the field scene go now, as they hold this window's
    // parts; the document's singletons go with the program's one teardown
    // at exit.
    ToolSingleton::DeleteInstance();
    // The local `tools` points to a deleted object from here on, so no step below may use it.
    FlagSingleton::DestroyInstance();
    DrumSetSingleton::DestroyInstance();
    Gui::DestroyInstance();
    // The application is told after the panes and the singletons above are gone, so what it does
    // at that point must not count on them.
    if (auto* app = dynamic_cast<Stridera*>(wxApp::GetInstance()))
        app->OnMainFrameClosed();
    else
        wxLogStatus("Shutdown completed successfully");
    // Set at the very end, past both vetoes, so a close that was cancelled does not block the next
    // one.
    _shutDown = true;
    // Skipping passes the event to the toolkit's default handler, which destroys the frame.
    // Without it the emptied window would stay open.
    event.Skip();
}

void DrillFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    // The rule is a function of the id and of the document's state, read anew for each update
    // event, so no item needs a call when the document changes.
    const commands::CommandUiState state = commands::CommandUiRule(event.GetId(), commands::CurrentDocumentState());
    // Both parts of the rule are optional. An unset one makes no call, and the toolkit then leaves
    // that side of the item alone; a plain command thus gets an enabled state without a check
    // mark.
    if (state.enabled)
        event.Enable(*state.enabled);
    if (state.checked)
        event.Check(*state.checked);
    prv_BringToolbarsInStep(event.GetId());
}

void DrillFrame::prv_BringToolbarsInStep(int id)
{
    // Update events come again and again for many ids, so the refresh hangs on a few of them.
    // Doing it for each id would repeat the same work for every item; the ids not named here cost
    // nothing but the switch.
    switch (id)
    {
    case cmd::kSyncMusic:
    case cmd::kFirstRecentFile:
        UpdateUndoRedoButtons();
        UpdateToggleToolbar();
        break;
    case cmd::kDeleteSelectedPerformers:
    case toolid::kSwitchPerformers:
    case toolid::kFollowLeader:
    case toolid::kRotatePath:
    case toolid::kCascade:
    case cmd::kRevertPerformer:
        UpdateUndoRedoButtons();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- commands of frame/commands

commands::CommandWindows& DrillFrame::GetCommandWindows()
{
    // Made once and kept until the frame goes, so the pointer that Context puts into each command
    // context refers to the same object throughout.
    if (!_commandWindows)
        _commandWindows = std::make_unique<FrameCommandWindows>(*this);
    return *_commandWindows;
}

void DrillFrame::OnFlip(wxCommandEvent& event)
{
    // Horizontal and vertical flips share this handler, and the event's id tells the command which
    // one was chosen.
    Run(*this, [&](commands::CommandContext& context) { commands::Flip(context, event.GetId()); });
}

void DrillFrame::OnHideSelected(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::HideSelected(context); });
}

void DrillFrame::OnInsertSubset(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::InsertSubset(context); });
}

void DrillFrame::OnOnlineHelp(wxCommandEvent&)
{
    // Needs neither the document nor the window's parts, so no context is made.
    commands::OpenOnlineHelp();
}

void DrillFrame::OnCameraPreset(wxCommandEvent& event)
{
    // The table binds the whole range from kFirstCameraPreset to kLastCameraPreset, so the id
    // itself picks the preset and must lie within those bounds.
    Run(*this, [&](commands::CommandContext& context) { commands::CameraPreset(context, event.GetId()); });
}

void DrillFrame::OnZoom(wxCommandEvent& event)
{
    // Four commands end here, near and far steps both in and out; the direction and the size
    // follow from the id.
    Run(*this, [&](commands::CommandContext& context) { commands::Zoom(context, event.GetId()); });
}

void DrillFrame::OnLighting(wxCommandEvent& event)
{
    // The wanted state comes from the menu item's check mark, unlike the display toggles below,
    // which pass an id and no state.
    Run(*this, [&](commands::CommandContext& context) { commands::SetLighting(context, event.IsChecked()); });
}

void DrillFrame::OnCenterView(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::CenterView(context); });
}

void DrillFrame::OnToggleGrid(wxCommandEvent&)
{
    // Each display toggle names its id and leaves the event unread, so the handler works for a
    // call that came with another id. The button's own state is not passed on either.
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kToggleGrid); });
}

void DrillFrame::OnTogglePathsFrom(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kTogglePathsFrom); });
}

void DrillFrame::OnTogglePathsTo(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kTogglePathsTo); });
}

void DrillFrame::OnTogglePathColours(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kTogglePathColours); });
}

void DrillFrame::OnToggleAllPaths(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kToggleAllPaths); });
}

void DrillFrame::OnToggleLabels(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kToggleLabels); });
}

void DrillFrame::OnToggleGroups(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kToggleGroups); });
}

void DrillFrame::OnToggleForms(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kToggleForms); });
}

void DrillFrame::OnToggleProps(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kToggleProps); });
}

void DrillFrame::OnToggleCanvasTextures(wxCommandEvent&)
{
    Run(*this,
        [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kToggleCanvasTextures); });
}

void DrillFrame::OnTogglePerformers(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kTogglePerformers); });
}

void DrillFrame::OnToggleScenery(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kToggleScenery); });
}

void DrillFrame::OnToggleSnap(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kToggleSnap); });
}

void DrillFrame::OnToggleAutoFitCamera(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, cmd::kToggleAutoFitCamera); });
}

void DrillFrame::OnTogglePerformerStyle(wxCommandEvent&)
{
    // The style has its own command that steps to the next one, as do paper mode and the follow
    // camera below; these three do not go through ToggleDisplay.
    Run(*this, [&](commands::CommandContext& context) { commands::CyclePerformerStyle(context); });
}

void DrillFrame::OnTogglePaperMode(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::TogglePaperMode(context); });
}

void DrillFrame::OnToggleFollowCamera(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleFollowCamera(context); });
}

void DrillFrame::OnNextSet(wxCommandEvent&)
{
    // The menu item and the button share the id. OnUpdateCommand enables it through the range from
    // kNextSet to kPreviousSet.
    Run(*this, [&](commands::CommandContext& context) { commands::NextSet(context); });
}

void DrillFrame::OnPreviousSet(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::PreviousSet(context); });
}

void DrillFrame::OnGoToStart(wxCommandEvent&)
{
    // The button has an id of its own, kGoToStartButton, besides the menu's kGoToStart. Both lead
    // here, and the event is not read, so they do the same; the pair for the end works likewise.
    Run(*this, [&](commands::CommandContext& context) { commands::GoToStart(context); });
}

void DrillFrame::OnGoToEnd(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::GoToEnd(context); });
}

void DrillFrame::OnPlayRange(wxCommandEvent&)
{
    // Bound to a menu item and to a toggle button. The button's pressed state is not handed to the
    // command.
    Run(*this, [&](commands::CommandContext& context) { commands::PlayRange(context); });
}

void DrillFrame::OnPlayAll(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::PlayAll(context); });
}

void DrillFrame::OnPrependSet(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::PrependSet(context); });
}

void DrillFrame::OnConvertSetToSubset(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ConvertSetToSubset(context); });
}

void DrillFrame::OnConvertSubsetToSet(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ConvertSubsetToSet(context); });
}

void DrillFrame::OnRemoveSelectedFromSubset(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::RemoveSelectedFromSubset(context); });
}

void DrillFrame::OnCropSelectedFromSubset(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::CropSelectedFromSubset(context); });
}

void DrillFrame::OnGoToSet(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::GoToSet(context); });
}

void DrillFrame::OnDeleteSet(wxCommandEvent&)
{
    // The busy cursor lasts until the function returns, so it covers the whole command. The window
    // is not frozen here as it is in OnAddSet.
    wxBusyCursor busy;
    commands::CommandContext context = Context(*this);
    commands::DeleteSet(context);
}

void DrillFrame::DeleteSelectedPerformers()
{
    // Does not look at the keyboard focus. That test belongs to the menu handler below, so a
    // direct caller gets the deletion whether or not a text field has the focus.
    commands::CommandContext context = Context(*this);
    commands::DeleteSelectedPerformers(context);
}

void DrillFrame::OnDeleteSelectedPerformers(wxCommandEvent&)
{
    // The Delete key of a focused text field edits the text.
    if (!FocusEditsText())
        DeleteSelectedPerformers();
}

void DrillFrame::OnMoveSelected(int keyCode)
{
    commands::CommandContext context = Context(*this);
    commands::MoveSelected(context, keyCode);
}

bool DrillFrame::FocusEditsText()
{
    wxWindow* focus = wxWindow::FindFocus();
    // FindFocus gives null when no window of the program has the focus, and that counts as not
    // editing. wxTextEntry is a separate base class beside wxWindow, so the cast finds text fields
    // and other controls with an editable text part without naming their classes.
    return focus && dynamic_cast<wxTextEntry*>(focus);
}

void DrillFrame::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // The hook sees a key before the focused control does, so the decision needs to know whether
    // that control edits text. Modifiers count as one yes or no: Ctrl with an arrow gives true,
    // the arrow alone false.
    const commands::KeyHookAction action =
        commands::KeyHookActionFor(key, event.GetModifiers() != wxMOD_NONE, FocusEditsText());
    if (action == commands::KeyHookAction::PassOn)
    {
        // Skip lets the key go on to the focused control. Without it, typing in a text field would
        // have no effect.
        event.Skip();
        return;
    }
    // Here the key is used up: without Skip the focused control does not get it. The action served
    // just to tell this case from PassOn; RunKeyHook picks the command from the key itself.
    commands::CommandContext context = Context(*this);
    commands::RunKeyHook(context, key);
}
