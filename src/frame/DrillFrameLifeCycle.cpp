// The main frame's life cycle and file commands: each member routes to
// frame/LifeCycle or frame/commands/FileCommands.
#include "frame/DrillFrame.h"

#include "app/Toast.h"
#include "files/ProductionFiles.h"
#include "frame/Autosave.h"
#include "frame/LifeCycle.h"
#include "frame/commands/CommandIds.h"
#include "frame/commands/FileCommands.h"
#include "performers/PerformerList.h"
#include "platform/SystemResumeWatch.h"
#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolSingleton.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/Gui.h"
#include "view/PanelMain.h"

#include <wx/log.h>
#include <wx/menu.h>
#include <wx/power.h>
#include <wx/timer.h>
#include <wx/wizard.h>

#include <utility>

namespace
{
// The view a production opens in: the field from above.
constexpr int kOpeningView = cmd::kTopView;

commands::FileContext FileContext(DrillFrame& frame)
{
    return commands::FileContext{
        frame.GetFiles(),
        [&frame] { return frame.CheckForUnsavedChanges(); },
        // What the dialog uncovered alone; the production's redraw follows.
        [&frame] { frame.Update(); },
        [&frame](const wxString& title) { frame.SetTitle(title); },
    };
}

// The keys go to the field once a production is open: the playback keys
// need no click on it first (the progress and message dialogs of the open
// may have left the focus nowhere, or in a tool panel that went).
void FocusFieldView(DrillFrame& frame)
{
    PanelMain* panel = frame.GetPanelMain();
    if (!panel)
        return;
    wxWindow* view = panel->GetGLWindow();
    if (!view || !view->IsShown())
        view = panel->GetDrillPanel();
    if (view && view->IsShown())
        view->SetFocus();
}
} // namespace

void DrillFrame::OnInit(wxCommandEvent&)
{
    lifecycle::Start(*this);
}

void DrillFrame::CallWhenOnScreen(std::function<void()> call)
{
    if (_onScreen)
        call();
    else
        _whenOnScreen.push_back(std::move(call));
}

// The toolkit tells a top-level window it is shown once the display maps it.
void DrillFrame::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown() || _onScreen)
        return;
    _onScreen = true;
    for (auto& call : std::exchange(_whenOnScreen, {}))
        call();
}

bool DrillFrame::OfferAutosaveRecovery()
{
    return _autosave && lifecycle::OfferAutosaveRecovery(*this, *_autosave);
}

bool DrillFrame::WaitForCameraToSettle()
{
    return lifecycle::WaitForCameraToSettle(*this, _autosave.get());
}

bool DrillFrame::ResetForProduction(bool keepTool)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetToolMode(ToolSingleton::kPerformerSelection);
    // An editor asks about its changes as the view leaves it, and may stay.
    // The production in place is not drawn again: the one opened is drawn
    // in its place, and the toolkit draws the view at its next paint when
    // the switch changed it and nothing opened.
    if (!prv_SetViewMode(kOpeningView, true, PanelMain::Redraw::kWithNextFrame))
        return false;
    // A tool left open would work on the new production with what it held
    // of the old one (an editor's undo steps, a form being drawn).
    return keepTool || tools->SetTool(ToolSingleton::kDefaultTool);
}

void DrillFrame::ShowOpenedProduction(bool centreCamera)
{
    UpdateToggleToolbar();
    // The read-outs speak of the production shown, not of the one it
    // replaced: its selection, and no step measured until a set is drawn.
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetSelectedText(_("# Selected: ") +
                         wxString::Format("%d", PerformerListSingleton::GetInstance()->GetSelectionCount()));
    sets.SetLargestStepText(wxString());
    if (DrillPanel* page = GetDrillPanel())
        page->ClearSelectionSquare();
    if (!centreCamera)
        return;
    const VECTOR3 centre(0.0f, 0.0f, 0.0f);
    GetGui()->GetCamera()->SetLocationAndFocus(centre, centre);
    // A field view not on the screen, or not set up yet, draws nothing to
    // wait for: it fits itself to the field when it first shows. The wait
    // draws the production where the camera came to rest.
    if (_panelMain && _panelMain->IsInitialized() && _panelMain->IsShownOnScreen())
        WaitForCameraToSettle();
    else
        UpdateDisplay();
}

void DrillFrame::OnPowerResume()
{
    lifecycle::PowerResumed();
}

void DrillFrame::CloseWizard()
{
    if (!_wizard || !_wizard->IsShown())
    {
        wxLogDebug("Wizard is not open or already destroyed.");
        return;
    }
    wxLogDebug("Closing the wizard externally.");
    _wizard->Destroy();
    _wizard = nullptr;
}

void DrillFrame::StartAutosave(const wxString& path, int milliseconds)
{
    // Its notices ask for nothing: playback and work go on beneath them.
    _autosave = std::make_unique<Autosave>(
        path, [this](const wxString& file) { return _files->WriteAutosaveCopy(file); },
        [this](const wxString& message) { new Toast(this, message); });
    _autoSavePeriod = milliseconds;
    _autoSaveTimer = std::make_unique<wxTimer>(this, lifecycle::kAutoSaveTimer);
    _autoSaveTimer->Start(milliseconds, wxTIMER_CONTINUOUS);
}

void DrillFrame::HoldPowerRequest()
{
    _powerBlocker = std::make_unique<wxPowerResourceBlocker>(wxPOWER_RESOURCE_SYSTEM, "Stridera audio recovery");
}

void DrillFrame::WatchForResume()
{
    _resumeWatch = std::make_unique<SystemResumeWatch>([this] { OnPowerResume(); });
}

void DrillFrame::OnTimerAutoSave(wxTimerEvent&)
{
    if (!_autosave || _shutDown)
        return;
    lifecycle::RestoreContentFolders();
    const bool waits = lifecycle::TickAutosave(*_autosave, lifecycle::CurrentAutosaveState());
    // While playback holds a write back, the timer looks again soon, so
    // the write follows the stop rather than a whole period later.
    const int period = waits ? lifecycle::kAfterPlaybackMilliseconds : _autoSavePeriod;
    if (_autoSaveTimer && _autoSaveTimer->GetInterval() != period)
        _autoSaveTimer->Start(period, wxTIMER_CONTINUOUS);
    // The title says whether autosave fails, until it works again.
    SetTitle(_documentTitle);
}

void DrillFrame::KeepEditsBeforePlayback()
{
    if (!_autosave || _shutDown)
        return;
    lifecycle::RestoreContentFolders();
    _autosave->BeforePlayback(lifecycle::CurrentAutosaveState());
    SetTitle(_documentTitle);
}

void DrillFrame::ProductionSaved()
{
    if (_autosave)
        _autosave->ProductionSaved();
    SetTitle(_documentTitle);
}

void DrillFrame::SetTitle(const wxString& title)
{
    _documentTitle = title;
    const bool failing = _autosave && _autosave->IsFailing();
    const wxString shown = failing ? title + " " + _("(autosave is failing: save your work)") : title;
    if (shown != GetTitle())
        wxFrame::SetTitle(shown);
}

void DrillFrame::BuildRecentFilesMenu(wxMenu* menu)
{
    if (menu)
        commands::BuildRecentFilesMenu(*menu);
}

void DrillFrame::OnUpdateRecentFiles(wxUpdateUIEvent& event)
{
    BuildRecentFilesMenu(_recentFilesMenu);
    prv_BringToolbarsInStep(event.GetId());
    event.Skip();
}

void DrillFrame::OnOpen(wxCommandEvent&)
{
    commands::FileContext context = FileContext(*this);
    commands::Open(context);
    FocusFieldView(*this);
}

void DrillFrame::OnOpenRecent(wxCommandEvent& event)
{
    commands::FileContext context = FileContext(*this);
    commands::OpenRecent(context, event.GetId());
    FocusFieldView(*this);
}

void DrillFrame::OnClearRecentProductions(wxCommandEvent&)
{
    commands::ClearRecentFiles();
}

void DrillFrame::OnSave(wxCommandEvent&)
{
    commands::FileContext context = FileContext(*this);
    commands::Save(context);
}

void DrillFrame::OnSaveAs(wxCommandEvent&)
{
    commands::FileContext context = FileContext(*this);
    commands::SaveAs(context);
}

void DrillFrame::OnLoadMedia(wxCommandEvent&)
{
    commands::FileContext context = FileContext(*this);
    commands::LoadMusic(context);
}

void DrillFrame::OnLogSetData(wxCommandEvent&)
{
    commands::LogSetData();
}
