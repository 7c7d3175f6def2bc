// The main frame's routing: one event table maps every command id to a
// handler of a few lines that calls the command functions of frame/commands.
#include "frame/DrillFrame.h"

#include "app/ContentFolders.h"
#include "app/Stridera.h"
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
#include "timeline/PanelTimeline.h"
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
    explicit FrameCommandWindows(DrillFrame& frame) : _frame(frame) {}

    bool SetViewMode(int mode) override { return _frame.SetViewMode(mode, true); }
    void ShowToggle(int id, bool on) override
    {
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
    void PostCommand(int id) override { wxQueueEvent(&_frame, new wxCommandEvent(wxEVT_MENU, id)); }

private:
    DrillFrame& _frame;
};

commands::CommandContext Context(DrillFrame& frame);

// Runs the command with the window's context.
template <class Command>
void Run(DrillFrame& frame, Command command)
{
    commands::CommandContext context = Context(frame);
    command(context);
}

commands::CommandContext Context(DrillFrame& frame)
{
    commands::CommandContext context = commands::CommandContext::Current(
        [&frame] {
            if (PanelMain* panel = frame.GetPanelMain())
                panel->UpdateDisplay();
        },
        [&frame] { frame.UpdateDisplay(); });
    context.windows = &frame.GetCommandWindows();
    return context;
}

// The canvas, props, uniform, flag and drum editors need the view they
// opened in.
bool IsEditorTool(int id)
{
    return id == 805 || id == 823 || id == 850 || id == 851 || id == 852;
}

// The printed-page tools.
bool IsPrintTool(int id)
{
    return id == 700 || id == 840 || id == 841 || id == 842;
}

constexpr int kPrintedPage = 700;
constexpr int kTopView = 702;
constexpr int kToggleFormsKey = 16031;
constexpr int kNextToolModeKey = 1031;
constexpr int kNextCountKey = 1026;
constexpr int kPreviousCountKey = 1027;
constexpr int kPlayStopKey = 1030;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(DrillFrame, wxFrame)
    EVT_MENU(wxID_NEW, DrillFrame::OnNew)
    EVT_MENU(wxID_EXIT, DrillFrame::OnExit)
    EVT_MENU(wxID_UNDO, DrillFrame::OnUndo)
    EVT_BUTTON(wxID_UNDO, DrillFrame::OnUndo)
    EVT_MENU(wxID_REDO, DrillFrame::OnRedo)
    EVT_BUTTON(wxID_REDO, DrillFrame::OnRedo)
    EVT_MENU(wxID_COPY, DrillFrame::OnCopy)
    EVT_MENU(wxID_PASTE, DrillFrame::OnPaste)
    EVT_MENU(wxID_SELECTALL, DrillFrame::OnSelectAll)
    EVT_MENU(341, DrillFrame::OnShowAll)
    EVT_MENU(16017, DrillFrame::OnExportDrlx)
    EVT_MENU(16018, DrillFrame::OnImportDrlx)
    EVT_MENU(16016, DrillFrame::OnExportShow)
    EVT_MENU(16015, DrillFrame::OnExportProduction)
    EVT_MENU(16021, DrillFrame::OnLanguage)
    EVT_MENU_RANGE(1101, 1103, DrillFrame::OnToolMode)
    EVT_TOGGLEBUTTON(1101, DrillFrame::OnToolMode)
    EVT_TOGGLEBUTTON(1102, DrillFrame::OnToolMode)
    EVT_TOGGLEBUTTON(1103, DrillFrame::OnToolMode)
    EVT_MENU_RANGE(700, 702, DrillFrame::OnViewMode)
    EVT_TOGGLEBUTTON(700, DrillFrame::OnViewMode)
    EVT_TOGGLEBUTTON(701, DrillFrame::OnViewMode)
    EVT_TOGGLEBUTTON(702, DrillFrame::OnViewMode)
    EVT_MENU_RANGE(1150, 1152, DrillFrame::OnSelectionType)
    EVT_TOGGLEBUTTON(1150, DrillFrame::OnSelectionType)
    EVT_TOGGLEBUTTON(1151, DrillFrame::OnSelectionType)
    EVT_TOGGLEBUTTON(1152, DrillFrame::OnSelectionType)
    EVT_MENU_RANGE(413, 415, DrillFrame::OnSnapType)
    EVT_MENU_RANGE(1219, 1220, DrillFrame::OnPlaybackSpeed)
    EVT_MENU(1221, DrillFrame::OnLoop)
    EVT_MENU(300, DrillFrame::OnAddSet)
    EVT_BUTTON(300, DrillFrame::OnAddSet)
    EVT_MENU(332, DrillFrame::OnSaveForms)
    EVT_MENU(333, DrillFrame::OnLoadForms)
    EVT_MENU(560, DrillFrame::OnConvertForm)
    EVT_MENU(1026, DrillFrame::OnShortcut)
    EVT_MENU(1027, DrillFrame::OnShortcut)
    EVT_MENU(1030, DrillFrame::OnShortcut)
    EVT_MENU(1031, DrillFrame::OnShortcut)
    EVT_MENU(16027, DrillFrame::OnShortcut)
    EVT_MENU(16031, DrillFrame::OnShortcut)
    // Tools opened as they are.
    EVT_MENU(311, DrillFrame::OnOpenTool)     EVT_BUTTON(311, DrillFrame::OnOpenTool)
    EVT_MENU(802, DrillFrame::OnOpenTool)     EVT_BUTTON(802, DrillFrame::OnOpenTool)
    EVT_MENU(804, DrillFrame::OnOpenTool)     EVT_BUTTON(804, DrillFrame::OnOpenTool)
    EVT_MENU(805, DrillFrame::OnOpenTool)     EVT_BUTTON(805, DrillFrame::OnOpenTool)
    EVT_MENU(806, DrillFrame::OnOpenTool)     EVT_BUTTON(806, DrillFrame::OnOpenTool)
    EVT_MENU(808, DrillFrame::OnOpenTool)     EVT_BUTTON(808, DrillFrame::OnOpenTool)
    EVT_MENU(809, DrillFrame::OnOpenTool)     EVT_BUTTON(809, DrillFrame::OnOpenTool)
    EVT_MENU(815, DrillFrame::OnOpenTool)     EVT_BUTTON(815, DrillFrame::OnOpenTool)
    EVT_MENU(820, DrillFrame::OnOpenTool)     EVT_BUTTON(820, DrillFrame::OnOpenTool)
    EVT_MENU(821, DrillFrame::OnOpenTool)     EVT_BUTTON(821, DrillFrame::OnOpenTool)
    EVT_MENU(823, DrillFrame::OnOpenTool)     EVT_BUTTON(823, DrillFrame::OnOpenTool)
    EVT_MENU(832, DrillFrame::OnOpenTool)     EVT_BUTTON(832, DrillFrame::OnOpenTool)
    EVT_MENU(850, DrillFrame::OnOpenTool)     EVT_BUTTON(850, DrillFrame::OnOpenTool)
    EVT_MENU(851, DrillFrame::OnOpenTool)     EVT_BUTTON(851, DrillFrame::OnOpenTool)
    EVT_MENU(861, DrillFrame::OnOpenTool)     EVT_BUTTON(861, DrillFrame::OnOpenTool)
    EVT_MENU(1009, DrillFrame::OnOpenTool)    EVT_BUTTON(1009, DrillFrame::OnOpenTool)
    EVT_MENU(825, DrillFrame::OnOpenTool)
    EVT_MENU(839, DrillFrame::OnOpenTool)
    EVT_MENU(852, DrillFrame::OnOpenTool)
    EVT_MENU(860, DrillFrame::OnOpenTool)
    // Form tools and the tools of the selection.
    EVT_MENU_RANGE(810, 814, DrillFrame::OnFormTool)
    EVT_BUTTON(810, DrillFrame::OnFormTool)   EVT_BUTTON(811, DrillFrame::OnFormTool)
    EVT_BUTTON(812, DrillFrame::OnFormTool)   EVT_BUTTON(813, DrillFrame::OnFormTool)
    EVT_BUTTON(814, DrillFrame::OnFormTool)
    EVT_MENU(824, DrillFrame::OnSelectionTool) EVT_BUTTON(824, DrillFrame::OnSelectionTool)
    EVT_MENU(830, DrillFrame::OnSelectionTool) EVT_BUTTON(830, DrillFrame::OnSelectionTool)
    EVT_MENU(831, DrillFrame::OnSelectionTool) EVT_BUTTON(831, DrillFrame::OnSelectionTool)
    // Commands whose handlers come with their own features.
    EVT_MENU(335, DrillFrame::OnWizard)
    EVT_MENU(1202, DrillFrame::OnSyncMusic)
    EVT_MENU(wxID_PAGE_SETUP, DrillFrame::OnPageSetup)
    EVT_MENU(wxID_PREVIEW, DrillFrame::OnPrintPreview)
    EVT_MENU(330, DrillFrame::OnPreviewDotSheets)
    EVT_MENU(wxID_PRINT, DrillFrame::OnPrint)
    EVT_MENU(331, DrillFrame::OnPrintToPdf)
    EVT_MENU(340, DrillFrame::OnHideSelected)
    EVT_MENU(16023, DrillFrame::OnFlip)
    EVT_MENU(16024, DrillFrame::OnFlip)
    EVT_MENU(50, DrillFrame::OnLighting)
    EVT_MENU(1076, DrillFrame::OnCenterView)
    EVT_MENU_RANGE(70, 77, DrillFrame::OnCameraPreset)
    EVT_MENU_RANGE(1020, 1025, DrillFrame::OnZoom)
    EVT_TOGGLEBUTTON(320, DrillFrame::OnTogglePathsTo)      EVT_TOGGLEBUTTON(321, DrillFrame::OnTogglePathsFrom)
    EVT_TOGGLEBUTTON(322, DrillFrame::OnToggleGroups)       EVT_TOGGLEBUTTON(323, DrillFrame::OnToggleLabels)
    EVT_TOGGLEBUTTON(325, DrillFrame::OnToggleForms)        EVT_TOGGLEBUTTON(327, DrillFrame::OnTogglePerformerStyle)
    EVT_TOGGLEBUTTON(342, DrillFrame::OnTogglePerformers)   EVT_TOGGLEBUTTON(343, DrillFrame::OnToggleProps)
    EVT_TOGGLEBUTTON(345, DrillFrame::OnToggleCanvasTextures) EVT_TOGGLEBUTTON(346, DrillFrame::OnTogglePathColours)
    EVT_TOGGLEBUTTON(350, DrillFrame::OnTogglePaperMode)    EVT_TOGGLEBUTTON(351, DrillFrame::OnToggleFollowCamera)
    EVT_TOGGLEBUTTON(352, DrillFrame::OnToggleAutoFitCamera) EVT_TOGGLEBUTTON(353, DrillFrame::OnToggleAllPaths)
    EVT_TOGGLEBUTTON(354, DrillFrame::OnToggleScenery)      EVT_TOGGLEBUTTON(355, DrillFrame::OnToggleSnap)
    EVT_TOGGLEBUTTON(400, DrillFrame::OnToggleGrid)
    EVT_MENU(100, DrillFrame::OnNextSet)       EVT_BUTTON(100, DrillFrame::OnNextSet)
    EVT_MENU(101, DrillFrame::OnPreviousSet)   EVT_BUTTON(101, DrillFrame::OnPreviousSet)
    EVT_BUTTON(102, DrillFrame::OnGoToStart)   EVT_MENU(16029, DrillFrame::OnGoToStart)
    EVT_BUTTON(103, DrillFrame::OnGoToEnd)     EVT_MENU(16030, DrillFrame::OnGoToEnd)
    EVT_MENU(104, DrillFrame::OnPlayRange)     EVT_TOGGLEBUTTON(104, DrillFrame::OnPlayRange)
    EVT_MENU(105, DrillFrame::OnPlayAll)
    EVT_BUTTON(1214, DrillFrame::OnPrependSet)
    EVT_MENU(301, DrillFrame::OnDeleteSet)     EVT_BUTTON(301, DrillFrame::OnDeleteSet)
    EVT_MENU(302, DrillFrame::OnConvertSetToSubset)
    EVT_MENU(303, DrillFrame::OnConvertSubsetToSet)   EVT_BUTTON(303, DrillFrame::OnConvertSubsetToSet)
    EVT_MENU(304, DrillFrame::OnInsertSubset)  EVT_BUTTON(304, DrillFrame::OnInsertSubset)
    EVT_MENU(315, DrillFrame::OnRemoveSelectedFromSubset)
    EVT_MENU(316, DrillFrame::OnCropSelectedFromSubset)
    EVT_MENU(16028, DrillFrame::OnGoToSet)
    EVT_MENU(312, DrillFrame::OnDeleteSelectedPerformers)
    EVT_MENU(wxID_ABOUT, DrillFrame::OnAbout)
    EVT_MENU(16020, DrillFrame::OnCredits)
    EVT_MENU(16032, DrillFrame::OnNotificationHistory)
    EVT_MENU(wxID_HELP, DrillFrame::OnOnlineHelp)
    EVT_CHAR_HOOK(DrillFrame::OnCharHook)
    // Life cycle and files.
    EVT_MENU(337, DrillFrame::OnInit)
    EVT_SHOW(DrillFrame::OnShow)
    EVT_TIMER(16019, DrillFrame::OnTimerAutoSave)
    EVT_MENU(wxID_OPEN, DrillFrame::OnOpen)        EVT_BUTTON(wxID_OPEN, DrillFrame::OnOpen)
    EVT_MENU(wxID_SAVE, DrillFrame::OnSave)        EVT_BUTTON(wxID_SAVE, DrillFrame::OnSave)
    EVT_MENU_RANGE(16002, 16011, DrillFrame::OnOpenRecent)
    EVT_MENU(wxID_SAVEAS, DrillFrame::OnSaveAs)
    EVT_UPDATE_UI(16002, DrillFrame::OnUpdateRecentFiles)
    EVT_MENU(1011, DrillFrame::OnLoadMedia)
    EVT_MENU(16022, DrillFrame::OnLogSetData)
    EVT_COMMAND(wxID_ANY, EVT_SET_TOOL, DrillFrame::OnQueuedSetTool)
    EVT_CLOSE(DrillFrame::OnClose)
    // The enable and check rules.
    EVT_UPDATE_UI_RANGE(100, 101, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(104, 105, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(302, 303, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(312, 316, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(340, 341, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(413, 415, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(700, 702, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(824, 832, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(1009, 1009, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(1026, 1027, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(1101, 1103, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(1150, 1152, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(1202, 1202, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(1219, 1221, DrillFrame::OnUpdateCommand)
    EVT_UPDATE_UI_RANGE(5007, 5037, DrillFrame::OnUpdateCommand)
wxEND_EVENT_TABLE()
// clang-format on

void DrillFrame::OnNew(wxCommandEvent&)
{
    if (!CheckForUnsavedChanges())
        return;
    ToolSingleton::GetInstance()->SetTool(ToolSingleton::kDefaultTool);
    NewDrill();
    if (_panelMain)
        _panelMain->UpdateDisplay();
}

void DrillFrame::OnOpenTool(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    commands::OpenTool(context, event.GetId());
}

void DrillFrame::OnFormTool(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    commands::OpenFormTool(context, event.GetId());
}

void DrillFrame::OnSelectionTool(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    commands::OpenSelectionTool(context, event.GetId());
}

void DrillFrame::OnExit(wxCommandEvent&)
{
    // As the window's close button: the user may still cancel.
    Close(false);
}

void DrillFrame::OnUndo(wxCommandEvent&)
{
    Run(*this, commands::Undo);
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
    Update();
}

void DrillFrame::OnShowAll(wxCommandEvent&)
{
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
    commands::SetPlaybackSpeed(context, event.GetId(), event.IsChecked());
}

void DrillFrame::OnLoop(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    commands::SetLooping(context, event.IsChecked());
}

void DrillFrame::OnAddSet(wxCommandEvent&)
{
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
    Run(*this, [&](commands::CommandContext& context) { commands::ConvertFormToLine(context, event.GetString()); });
}

void DrillFrame::OnLanguage(wxCommandEvent&)
{
    if (auto* app = dynamic_cast<Stridera*>(wxApp::GetInstance()))
        app->ChangeLanguage();
    else
        wxLogStatus("DrillFrame::OnLanguage without the application");
}

void DrillFrame::OnShortcut(wxCommandEvent& event)
{
    commands::CommandContext context = Context(*this);
    switch (event.GetId())
    {
    case kNextCountKey:
        commands::NextCount(context);
        break;
    case kPreviousCountKey:
        commands::PreviousCount(context);
        break;
    case kPlayStopKey:
        commands::StartOrStopPlayback(context);
        break;
    case kNextToolModeKey:
        commands::SwitchToolMode(context);
        break;
    case 16027:
        OnClearRecentProductions(event);
        break;
    case kToggleFormsKey:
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
        _wizard->Raise();
        return;
    }
    delete _wizard;
    _wizard = nullptr;
    NewDrillWizardRunner& runner = SeamSlot<NewDrillWizardRunner>::Get();
    wxWizard* wizard = runner.Create(this);
    if (!wizard)
        return;
    _wizard = wizard;
    wizard->GetSizer()->Layout();
    runner.Run(*wizard);
    // Closing the main window may have destroyed it meanwhile.
    if (_wizard == wizard)
    {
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
    ToolSingleton::GetInstance()->SetTool(event.GetId());
}

bool DrillFrame::SetViewMode(int mode, bool closeEditors)
{
    return prv_SetViewMode(mode, closeEditors, PanelMain::Redraw::kNow);
}

bool DrillFrame::prv_SetViewMode(int mode, bool closeEditors, PanelMain::Redraw redraw)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    if (closeEditors && IsEditorTool(tools->GetToolId()) && !tools->SetTool(ToolSingleton::kDefaultTool))
        return false;
    if (_toggleToolbar)
        _toggleToolbar->SetViewMode(mode == 703 ? kTopView : mode == 704 ? 701 : mode);
    if (_panelMain)
        _panelMain->SetDisplayMode(mode, redraw);
    Layout();
    if (IsPrintTool(tools->GetToolId()) && mode != kPrintedPage)
        tools->SetTool(ToolSingleton::kDefaultTool);
    if (mode == kPrintedPage)
    {
        tools->SetTool(kPrintedPage);
        UpdateToggleToolbar();
    }
    return true;
}

bool DrillFrame::CheckForUnsavedChanges()
{
    if (!HasUnsavedChanges())
        return true;
    const int answer = SeamSlot<UserPrompts>::Get().Ask(_("Warning: Some changes have not been saved,") + "\n" +
                                                  _("would you like to save them now?") + "\n" +
                                                  _("Any unsaved changes may be lost."),
                                              _("Stridera, drill design"), wxYES_NO | wxCANCEL | wxICON_WARNING);
    if (answer == wxCANCEL)
        return false;
    if (answer != wxYES)
        return true;
    // The save asks for a file when the drill has none; the question goes on
    // only when the drill is now saved.
    wxCommandEvent save(wxEVT_MENU, wxID_SAVE);
    ProcessWindowEvent(save);
    return GetUndoSingleton()->IsSaved();
}

void DrillFrame::OnClose(wxCloseEvent& event)
{
    if (_shutDown)
        return;
    CloseWizard();
    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetToolMode(ToolSingleton::kPerformerSelection);
    // The tool goes first, once: an open editor asks about its unsaved
    // changes as the drill's question below does, and Cancel keeps both.
    if (!tools->SetTool(ToolSingleton::kDefaultTool) && event.CanVeto())
    {
        event.Veto();
        return;
    }
    SetViewMode(kTopView, false);
    // True when nothing is unsaved or the user answered Yes (and saved) or No.
    const bool answered = CheckForUnsavedChanges();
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
    GetUndoSingleton()->SetSaved(true);
    _auiManager.UnInit();
    // The panes' windows go before the shutdown is reported; the toolkit
    // destroys the frame itself afterwards.
    for (wxWindow* pane : std::initializer_list<wxWindow*>{_leftPanelContainer, _panelMain, _mainToolbar,
                                                           _toggleToolbar, _timelinePane})
        if (pane)
            pane->Destroy();
    _leftPanelContainer = nullptr;
    _panelMain = nullptr;
    _mainToolbar = nullptr;
    _toggleToolbar = nullptr;
    _timelinePane = nullptr;
    // The registry and the field scene go now, as they hold this window's
    // parts; the document's singletons go with the program's one teardown
    // at exit.
    ToolSingleton::DeleteInstance();
    FlagSingleton::DestroyInstance();
    DrumSetSingleton::DestroyInstance();
    Gui::DestroyInstance();
    if (auto* app = dynamic_cast<Stridera*>(wxApp::GetInstance()))
        app->OnMainFrameClosed();
    else
        wxLogStatus("Shutdown completed successfully");
    _shutDown = true;
    event.Skip();
}

void DrillFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const commands::CommandUiState state = commands::CommandUiRule(event.GetId(), commands::CurrentDocumentState());
    if (state.enabled)
        event.Enable(*state.enabled);
    if (state.checked)
        event.Check(*state.checked);
    prv_BringToolbarsInStep(event.GetId());
}

void DrillFrame::prv_BringToolbarsInStep(int id)
{
    switch (id)
    {
    case 1202:
    case 16002:
        UpdateUndoRedoButtons();
        UpdateToggleToolbar();
        break;
    case 312:
    case 824:
    case 830:
    case 831:
    case 832:
    case 1009:
        UpdateUndoRedoButtons();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- commands of frame/commands

commands::CommandWindows& DrillFrame::GetCommandWindows()
{
    if (!_commandWindows)
        _commandWindows = std::make_unique<FrameCommandWindows>(*this);
    return *_commandWindows;
}

void DrillFrame::OnFlip(wxCommandEvent& event)
{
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
    commands::OpenOnlineHelp();
}

void DrillFrame::OnCameraPreset(wxCommandEvent& event)
{
    Run(*this, [&](commands::CommandContext& context) { commands::CameraPreset(context, event.GetId()); });
}

void DrillFrame::OnZoom(wxCommandEvent& event)
{
    Run(*this, [&](commands::CommandContext& context) { commands::Zoom(context, event.GetId()); });
}

void DrillFrame::OnLighting(wxCommandEvent& event)
{
    Run(*this, [&](commands::CommandContext& context) { commands::SetLighting(context, event.IsChecked()); });
}

void DrillFrame::OnCenterView(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::CenterView(context); });
}

void DrillFrame::OnToggleGrid(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 400); });
}

void DrillFrame::OnTogglePathsFrom(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 321); });
}

void DrillFrame::OnTogglePathsTo(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 320); });
}

void DrillFrame::OnTogglePathColours(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 346); });
}

void DrillFrame::OnToggleAllPaths(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 353); });
}

void DrillFrame::OnToggleLabels(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 323); });
}

void DrillFrame::OnToggleGroups(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 322); });
}

void DrillFrame::OnToggleForms(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 325); });
}

void DrillFrame::OnToggleProps(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 343); });
}

void DrillFrame::OnToggleCanvasTextures(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 345); });
}

void DrillFrame::OnTogglePerformers(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 342); });
}

void DrillFrame::OnToggleScenery(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 354); });
}

void DrillFrame::OnToggleSnap(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 355); });
}

void DrillFrame::OnToggleAutoFitCamera(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::ToggleDisplay(context, 352); });
}

void DrillFrame::OnTogglePerformerStyle(wxCommandEvent&)
{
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
    Run(*this, [&](commands::CommandContext& context) { commands::NextSet(context); });
}

void DrillFrame::OnPreviousSet(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::PreviousSet(context); });
}

void DrillFrame::OnGoToStart(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::GoToStart(context); });
}

void DrillFrame::OnGoToEnd(wxCommandEvent&)
{
    Run(*this, [&](commands::CommandContext& context) { commands::GoToEnd(context); });
}

void DrillFrame::OnPlayRange(wxCommandEvent&)
{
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
    wxBusyCursor busy;
    commands::CommandContext context = Context(*this);
    commands::DeleteSet(context);
}

void DrillFrame::DeleteSelectedPerformers()
{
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
    return focus && dynamic_cast<wxTextEntry*>(focus);
}

void DrillFrame::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const commands::KeyHookAction action =
        commands::KeyHookActionFor(key, event.GetModifiers() != wxMOD_NONE, FocusEditsText());
    if (action == commands::KeyHookAction::PassOn)
    {
        event.Skip();
        return;
    }
    commands::CommandContext context = Context(*this);
    commands::RunKeyHook(context, key);
}
