#include "frame/LifeCycle.h"
#include "frame/TerminateRequest.h"

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "frame/Stridera.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "core/AtomicFile.h"
#include "files/InterruptedSave.h"
#include "frame/DrillFrame.h"
#include "frame/EditorRecoveryCopy.h"
#include "frame/ToggleToolbar.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/AudioEngine.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanelEditor.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/Gui.h"
#include "view/PanelMain.h"

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace
{
// Test runs only: the crash test's child program shortens the autosave
// period and makes one edit through the window's own add-set command once it
// has started (and saves it with the Save command, or starts playback with
// the Play All command, when asked). Users have no way to these; an unset
// variable changes nothing.
int AutosaveMilliseconds()
{
    wxString value;
    long milliseconds = 0;
    if (wxGetEnv("STRIDERA_TEST_AUTOSAVE_MS", &value) && value.ToLong(&milliseconds) && milliseconds >= 50)
        return static_cast<int>(std::min<long>(milliseconds, lifecycle::kAutoSaveMilliseconds));
    return lifecycle::kAutoSaveMilliseconds;
}

wxString TestEdit()
{
    wxString edit;
    return wxGetEnv("STRIDERA_TEST_EDIT", &edit) ? edit : wxString();
}

bool TestEditRequested()
{
    return TestEdit() == "add-set" || TestEdit() == "add-set-and-save" || TestEdit() == "add-set-and-play";
}

// Test runs only: the two-window tests hold this run's first save of a
// drill until the file the variable names exists, so that the other window
// saves the same drill meanwhile: before its compare and rename
// (STRIDERA_TEST_HOLD_RENAME), or in its rename, with the drill's lock
// taken (STRIDERA_TEST_STALL_RENAME: a stalled network share).
std::function<void(const wxString&)> DrillRenameHold(const char* variable, const char* what)
{
    wxString release;
    if (!wxGetEnv(variable, &release) || release.empty())
        return nullptr;
    auto held = std::make_shared<bool>(false);
    return [release, held, what](const wxString& target) {
        if (*held || !target.EndsWith(".drl"))
            return;
        *held = true;
        wxLogStatus("DrillFrame::OnInit: the test run %s the rename of %s", what, target);
        for (int wait = 0; wait < 1200 && !wxFileExists(release); ++wait)
            wxMilliSleep(50);
    };
}

void HoldDrillRenameForTest()
{
    if (auto hold = DrillRenameHold("STRIDERA_TEST_HOLD_RENAME", "holds"))
        AtomicFile::HoldBeforeRename(std::move(hold));
    if (auto stall = DrillRenameHold("STRIDERA_TEST_STALL_RENAME", "stalls"))
        AtomicFile::HoldInRename(std::move(stall));
}

void MakeTestEdit(DrillFrame& frame)
{
    if (!TestEditRequested())
        return;
    wxCommandEvent addSet(wxEVT_MENU, cmd::kAddSet);
    frame.ProcessWindowEvent(addSet);
    // A user's edit leaves the production changed, also where the command
    // records no undo step of its own.
    if (UndoSingleton* undo = GetUndoSingleton())
        undo->SetSaved(false);
    wxLogStatus("DrillFrame::OnInit: the test run added a set; sets: %d", GetDrillSetList().GetNumberOfSets());
    if (TestEdit() == "add-set-and-play")
    {
        wxCommandEvent play(wxEVT_MENU, cmd::kPlayAll);
        frame.ProcessWindowEvent(play);
        wxLogStatus("DrillFrame::OnInit: the test run started playback; playing: %d",
                    PerformerListSingleton::GetInstance()->IsPlaying() ? 1 : 0);
    }
    if (TestEdit() != "add-set-and-save")
        return;
    wxCommandEvent save(wxEVT_MENU, wxID_SAVE);
    frame.ProcessWindowEvent(save);
    wxLogStatus("DrillFrame::OnInit: the test run saved the drill");
}

// The application's part of the start: the check of the previous run with
// the offer to send its log, and the requests to the web service. Tests run
// the frame inside an application of their own, which has none.
void CheckPreviousRunAndAskService()
{
    if (auto* app = dynamic_cast<Stridera*>(wxApp::GetInstance()))
        app->OnMainFrameInit();
}

void ShowStartState(DrillFrame& frame)
{
    frame.UpdateUndoRedoButtons();
    frame.UpdateToggleToolbar();
    if (ToggleToolbar* bar = frame.GetToggleToolbar())
    {
        bar->SetToolMode(ToolSingleton::kPerformerSelection);
        bar->SetSelectionType(cmd::kRectangleSelection);
    }
    // The view mode draws the field view at once; the controls changed
    // above redraw themselves, so the rest of the window, drawn when it was
    // first shown, is not drawn again behind the wizard.
    frame.SetViewMode(cmd::kTopView, true);
}

// Asks whether to open an autosaved copy and opens it as a recovered file;
// true when it was opened.
bool OfferCopy(DrillFrame& frame, const wxString& copy, const wxString& question)
{
    wxLogStatus("DrillFrame::OnInit offers the autosaved copy %s", copy);
    const int answer = SeamSlot<UserPrompts>::Get().Ask(question, _("Stridera, drill design"),
                                                        wxYES_NO | wxICON_WARNING | wxSTAY_ON_TOP);
    if (answer != wxYES)
        return false;
    frame.Load(copy, true);
    // A copy that cannot be read leaves the start to open something else.
    if (!frame.HasDrillFile())
        return false;
    frame.SetHasDrillFile(false);
    frame.SetTitle("Stridera ~ " + _("Recovered File"));
    // The recovered work is in no file of the user's yet: closing asks
    // before it is dropped with the copy.
    if (UndoSingleton* undo = GetUndoSingleton())
        undo->SetSaved(false);
    return true;
}

// The open editor when its item has unsaved changes.
ToolPanelEditor* EditorWithUnsavedEdits()
{
    Tool* tool = ToolSingleton::GetInstance()->GetTool();
    ToolPanelEditor* editor = tool ? tool->GetEditorPanel() : nullptr;
    return editor && editor->HasUnsavedEdits() ? editor : nullptr;
}

// Asks whether to open the edits kept beside the copy in their editor, and
// opens them; true when they were opened.
bool OfferEditorCopy(const wxString& copy)
{
    const std::optional<EditorRecoveryCopy::Note> note = EditorRecoveryCopy::Read(copy);
    if (!note)
        return false;
    wxLogStatus("DrillFrame::OnInit offers the editor's changes kept in %s", note->folder);
    const wxString editorName = ToolSingleton::GetCaption(note->tool);
    UserPrompts& prompts = SeamSlot<UserPrompts>::Get();
    const int answer = prompts.Ask(
        wxString::Format(_("Stridera did not close properly while the %s had unsaved changes to \"%s\". "
                           "Do you want to open them in the %s now?"),
                         editorName, note->item, editorName),
        _("Stridera, drill design"), wxYES_NO | wxICON_WARNING | wxSTAY_ON_TOP);
    if (answer != wxYES)
        return false;
    ToolSingleton* tools = ToolSingleton::GetInstance();
    Tool* tool = tools->SetTool(note->tool) ? tools->GetTool() : nullptr;
    ToolPanelEditor* editor = tool ? tool->GetEditorPanel() : nullptr;
    if (editor && editor->OpenRecoveryCopy(note->folder))
        return true;
    prompts.Tell(wxString::Format(_("The unsaved changes to \"%s\" could not be recovered."), note->item),
                 _("Stridera"));
    return false;
}

// The value whose change tells that the camera still moves.
float WatchedZoom(const Camera& camera)
{
    return camera.GetMode() == cmd::kTopView ? camera.GetOrthoZoom() : camera.GetDistance();
}

// Steps the view's fit (each step a tenth of the way) until a step no
// longer moves the camera; false when 50 steps did not settle it. Each step
// is drawn, and the events that wait run before a short pause: the user sees
// the camera glide, and the window goes on answering.
bool FitUntilSettled(DrillFrame& frame, GL_Window& view, const Camera& camera)
{
    const bool topView = camera.GetMode() == cmd::kTopView;
    float zoom = WatchedZoom(camera);
    VECTOR3 focus = camera.GetFocus();
    for (int pass = 0; pass < 50; ++pass)
    {
        view.AutoFitCamera();
        view.Refresh(false);
        view.Update();
        frame.UpdateDisplay();
        wxYield();
        wxMilliSleep(15);
        const float newZoom = WatchedZoom(camera);
        const VECTOR3 newFocus = camera.GetFocus();
        const bool zoomSettled = std::fabs(newZoom - zoom) < (topView ? 0.001f : 0.1f);
        const bool focusSettled = std::max(std::fabs(newFocus.x - focus.x), std::fabs(newFocus.y - focus.y)) < 0.1f;
        if (zoomSettled && focusSettled)
            return true;
        zoom = newZoom;
        focus = newFocus;
    }
    return false;
}
} // namespace

namespace lifecycle
{
namespace
{
// The production's copy, then other runs' copies; true when one was opened.
bool OfferProductionRecovery(DrillFrame& frame, Autosave& autosave);
} // namespace

void Start(DrillFrame& frame)
{
    wxLogStatus("DrillFrame::OnInit: start");
    CheckPreviousRunAndAskService();
    frame.StartAutosave(srd::misc::GetAutoSavePath(), AutosaveMilliseconds());
    frame.HoldPowerRequest();
    frame.WatchForResume();
    InterruptedSave::RemovePartialCopies();
    HoldDrillRenameForTest();
    // What the program falls back to when nothing below puts a production
    // in place (the wizard closed, a file that could not be opened): a new
    // drill with its first set, as File > New makes it.
    if (GetDrillSetList().GetNumberOfSets() == 0)
        frame.NewDrill();
    const bool opened = frame.OfferAutosaveRecovery() || OpenMostRecentAtStart(frame);
    ShowStartState(frame);
    // After the start state, whose tool mode would close the editor again.
    const bool editorOpened = frame.GetAutosave() && OfferEditorRecovery(*frame.GetAutosave());
    // The test run's edit takes the place of the wizard, which would hold
    // the focus that its autosave needs.
    if (!opened && !editorOpened && !TestEditRequested())
        frame.CallWhenOnScreen([&frame] { wxQueueEvent(&frame, new wxCommandEvent(wxEVT_MENU, kWizardCommand)); });
    MakeTestEdit(frame);
}

void StartAgain(DrillFrame& frame)
{
    wxLogStatus("DrillFrame::StartAgain: the window is made again in another language");
    frame.StartAutosave(srd::misc::GetAutoSavePath(), AutosaveMilliseconds());
    frame.HoldPowerRequest();
    frame.NewDrill();
    ShowStartState(frame);
}

bool OfferAutosaveRecovery(DrillFrame& frame, Autosave& autosave)
{
    return OfferProductionRecovery(frame, autosave);
}

bool OfferEditorRecovery(Autosave& autosave)
{
    // Opening the editor is a tool switch, which must not take the copy
    // away before it is read.
    const Autosave::Hold reading(&autosave);
    if (OfferEditorCopy(autosave.GetPath()))
        return true;
    for (const wxString& orphan : autosave.FindOrphanEditorCopies())
    {
        autosave.Adopt(orphan);
        if (OfferEditorCopy(orphan))
            return true;
    }
    return false;
}

bool TickAutosave(Autosave& autosave, const Autosave::State& state)
{
    const bool drillWaits = autosave.Tick(state) == Autosave::Outcome::Deferred;
    ToolPanelEditor* editor = EditorWithUnsavedEdits();
    if (!editor)
    {
        autosave.TickEditor(state, nullptr);
        return drillWaits;
    }
    Autosave::EditorEdits edits;
    edits.tool = ToolSingleton::GetInstance()->GetToolId();
    edits.item = editor->GetEditedItemName();
    edits.write = [editor](const wxString& folder) { return editor->WriteRecoveryCopy(folder); };
    return autosave.TickEditor(state, &edits) == Autosave::Outcome::Deferred || drillWaits;
}

void DropStaleEditorCopy(Autosave& autosave)
{
    if (!autosave.IsHeld() && !EditorWithUnsavedEdits())
        autosave.RemoveEditorCopy();
}

namespace
{
// An autosave stopped after it wrote its new copy whole but before the copy
// took the autosaved file's name left the newest copy beside it: it takes
// the name now, to be offered as the autosaved production.
void TakeUpInterruptedAutosave(const wxString& copy)
{
    const wxString newer = InterruptedSave::FindNewerDrill(copy);
    if (newer.empty())
        return;
    if (wxRenameFile(newer, copy, true))
        wxLogStatus("DrillFrame::OnInit took up the newer autosaved copy %s", newer);
    else
        wxLogError("DrillFrame::OnInit could not put the newer autosaved copy %s in place", newer);
}

bool OfferProductionRecovery(DrillFrame& frame, Autosave& autosave)
{
    TakeUpInterruptedAutosave(autosave.GetPath());
    if (autosave.Exists() && OfferCopy(frame, autosave.GetPath(),
                                       _("Stridera did not close properly and it has detected an automatically ") +
                                           _("saved file from the last time it was run. Do you want to open it now?")))
        return true;
    // Runs started beside another keep copies of their own, which no start
    // of theirs looks for again.
    for (const wxString& orphan : autosave.FindOrphans())
    {
        autosave.Adopt(orphan);
        const wxDateTime saved = wxFileName(orphan).GetModificationTime();
        const wxString question = wxString::Format(
            _("Another run of Stridera did not close properly and left an automatically saved file (saved %s). "
              "Do you want to open it now?"),
            saved.IsValid() ? saved.FormatDate() + " " + saved.FormatTime() : wxString("?"));
        if (OfferCopy(frame, orphan, question))
            return true;
    }
    return false;
}
} // namespace

bool OpenMostRecentAtStart(DrillFrame& frame)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    if (!settings->GetAutoOpenLatest())
        return false;
    const wxString latest = settings->GetAdministrationSettings()->GetMostRecentExistingFile();
    if (latest.empty())
        return false;
    frame.OpenFile(latest);
    return true;
}

void RestoreContentFolders()
{
    if (auto* app = dynamic_cast<Stridera*>(wxApp::GetInstance()))
        app->RestoreContentFolders();
}

Autosave::State CurrentAutosaveState()
{
    Autosave::State state;
    state.playing = PerformerListSingleton::GetInstance()->IsPlaying();
    const UndoSingleton* undo = GetUndoSingleton();
    state.saved = !undo || undo->IsSaved();
    state.changes = undo ? undo->GetChangeCount() : 0;
    return state;
}

bool WaitForCameraToSettle(DrillFrame& frame, Autosave* autosave)
{
    PanelMain* panel = frame.GetPanelMain();
    GL_Window* view = panel ? panel->GetGLWindow() : nullptr;
    Camera* camera = view ? GetGui()->GetCamera() : nullptr;
    if (!camera)
        return false;
    // An autosave tick that runs between the steps writes nothing of a
    // production still being put in place.
    const Autosave::Hold hold(autosave);
    return FitUntilSettled(frame, *view, *camera);
}

void OnTerminateSignal(int)
{
    TerminateRequest::Get().OnSignal();
}

void PowerResumed()
{
    wxLogStatus("System resume detected - checking audio device");
    AudioEngine::GetInstance()->RestartDeviceIfNeeded();
}
} // namespace lifecycle
