/*
 * Manages the list of productions in a show together with the one drill that is open in memory.
 * Most methods work on _selectedProduction, a zero-based row that may differ from the show's
 * current segment, whose drill is the open one. The show is fetched anew through the host's files
 * object, and the field edits do nothing when there is none. Operations that need another drill
 * select its row first and then call OpenSelectedProduction, which asks about unsaved changes
 * before it loads. Edits stay in memory and are flagged through the undo object until a save.
 */
#include "tools/show/ShowManager.h"

#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "files/ProductionFiles.h"
#include "frame/commands/FileCommands.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "performers/PerformerMetadataList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/TimelineModel.h"
#include "tools/show/EnsembleLoad.h"
#include "tools/show/NewProductionDrill.h"
#include "tools/show/ShowManagerHost.h"
#include "tools/show/ToolShowManager.h"
#include "undo/UndoSingleton.h"

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <memory>

namespace
{
// Message boxes of the show manager carry the program's title.
wxString Caption()
{
    return wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Stridera");
}

// Nothing typed into the show is written at once: the next save writes it,
// and closing asks first.
void MarkUnsaved()
{
    if (UndoSingleton* undo = GetUndoSingleton())
        undo->SetSaved(false);
}

// The part of a path after its last separator, also a Windows one.
wxString FileNameOf(const wxString& path)
{
    // Both separators are looked for on every platform, since a show may carry paths written
    // elsewhere. In "C:\music\a.mp3" the last separator is at 8, so the text from 9 on, "a.mp3",
    // is returned. A path that ends in a separator gives an empty name.
    const size_t separator = path.find_last_of("/\\");
    return separator == wxString::npos ? path : path.substr(separator + 1);
}

wxString LastSavedText(const wxDateTime& date)
{
    // An invalid date must not reach Format, which asserts on it. The day is written in a fixed
    // year, month, day order, while %X follows the locale's way of writing the time.
    if (!date.IsValid())
        return _("Never");
    return date.Format("%Y.%m.%d ") + date.Format("%X");
}
} // namespace

ShowManager::ShowManager(ToolShowManager& tool) : _tool(tool)
{
    // Without a show the selection stays at row 0, its default.
    if (const ProductionInfo* show = GetShow())
        _selectedProduction = show->GetCurrentSegment();
}

ProductionFiles* ShowManager::prv_Files() const
{
    // The host is asked on each call and no pointer is kept, so a files object that has been
    // replaced is picked up. Callers have to expect null.
    return SeamSlot<ShowManagerHost>::Get().GetFiles();
}

ProductionInfo* ShowManager::GetShow() const
{
    ProductionFiles* files = prv_Files();
    // The pointer leads into the files object and is good no longer than that object is.
    return files ? &files->GetProductionInfo() : nullptr;
}

ShowManagerDisplay ShowManager::Describe() const
{
    ShowManagerDisplay d;
    const ProductionInfo* show = GetShow();
    const ProductionSegment* segment = show ? show->GetSegmentAt(_selectedProduction) : nullptr;
    if (!segment)
    {
        wxLogError("ToolSMPanel::UpdateToolDisplay segment not found.");
        return d;
    }
    // Rows count from 0 inside and from 1 on the panel. With 3 productions and row 0 selected, up
    // is off (0 >= 1 fails), down is on (0 < 2) and delete is on. With a single production all
    // three are off, so a show cannot be emptied from here.
    const int count = show->GetNumSegments();
    const int current = show->GetCurrentSegment();
    d.valid = true;
    d.isCurrent = current == _selectedProduction;
    d.showTitle = show->GetName();
    d.performingUnit = show->GetEnsemble();
    d.notes = show->GetNotes();
    d.productionCount = wxString::Format("%d", count);
    d.lastSaved = LastSavedText(show->GetSaveDate());
    d.currentProduction = wxString::Format("%d", current + 1);
    d.loadEnabled = !d.isCurrent;
    for (int i = 0; i < count; ++i)
        d.rows.Add(wxString::Format("%d: ", i + 1) + show->GetSegmentAt(i)->GetTitle());
    d.selectedRow = _selectedProduction;
    d.upEnabled = _selectedProduction >= 1;
    d.downEnabled = _selectedProduction < count - 1;
    d.deleteEnabled = count >= 2;
    d.productionName = segment->GetTitle();
    d.writer = segment->GetWriter();
    d.startingSet = segment->GetStartingSet();
    d.musicFile = FileNameOf(segment->GetMusicPath());
    // At the ends of the list the row asked about is -1 or count, so SegmentFileExists must answer
    // for rows outside the list too. Both buttons need the selected production to be the open one,
    // because the copy goes into it.
    d.updateLastEnabled = d.isCurrent && show->SegmentFileExists(_selectedProduction + 1);
    d.updateFirstEnabled = d.isCurrent && show->SegmentFileExists(_selectedProduction - 1);
    return d;
}

// ---------------------------------------------------------------- single fields

void ShowManager::SetShowTitle(const wxString& text)
{
    if (ProductionInfo* show = GetShow())
    {
        show->SetName(text);
        MarkUnsaved();
    }
}

void ShowManager::SetPerformingUnit(const wxString& text)
{
    if (ProductionInfo* show = GetShow())
    {
        show->SetEnsemble(text);
        MarkUnsaved();
    }
}

void ShowManager::SetNotes(const wxString& text)
{
    if (ProductionInfo* show = GetShow())
    {
        show->SetNotes(text);
        MarkUnsaved();
    }
}

void ShowManager::SetWriter(const wxString& text)
{
    ProductionInfo* show = GetShow();
    if (ProductionSegment* segment = show ? show->GetSegmentAt(_selectedProduction) : nullptr)
    {
        segment->SetWriter(text);
        MarkUnsaved();
    }
}

bool ShowManager::RenameSelected(const wxString& name)
{
    ProductionInfo* show = GetShow();
    // RenameSegment decides whether the name is acceptable; when it refuses, nothing has changed
    // and the show is not marked unsaved.
    if (!show || !show->RenameSegment(name, _selectedProduction))
    {
        wxLogWarning("ToolSMPanel::OnSegmentName - Setting segment title faild.");
        return false;
    }
    MarkUnsaved();
    return true;
}

void ShowManager::SetStartingSet(int number)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetStartingSet(number);
    // The labels and views show the new numbering.
    sets.SetCurrentSetAndCount(sets.GetCurrentSet(), sets.GetCurrentCount());
    MarkUnsaved();
}

// ---------------------------------------------------------------- opening and the list

bool ShowManager::OpenSelectedProduction()
{
    ShowManagerHost& host = SeamSlot<ShowManagerHost>::Get();
    // The question comes before anything is touched, so a cancel here leaves the open drill and
    // the selection as they were. Callers that changed the selection beforehand put it back
    // themselves.
    if (!host.CheckForUnsavedChanges())
        return false;
    ProductionInfo* show = GetShow();
    const ProductionSegment* segment = show ? show->GetSegmentAt(_selectedProduction) : nullptr;
    if (!segment)
        return false;
    // The path is copied out of the segment, so it stays good whatever loading does to the show's
    // records.
    const wxString path = segment->GetFullPath();
    if (!wxFileName::FileExists(path))
    {
        const int answer = SeamSlot<UserPrompts>::Get().Ask(
            _("The Production you have requested cannot be found, would you like to find it now?"), Caption(),
            wxYES | wxCANCEL | wxICON_INFORMATION);
        // The file found this way is handled wholly by LoadExternalProduction, which sets the
        // selection and the window title itself; its answer is passed on.
        return answer == wxYES && LoadExternalProduction();
    }
    // While loading, the main window keeps this tool and the show.
    _tool.SetLoading(true);
    const bool loaded = host.Load(path);
    // The flag is cleared before the result is looked at, so a failed load does not leave the tool
    // in its loading state.
    _tool.SetLoading(false);
    if (!loaded)
        return false;
    // The show is asked which row it now holds as current, so that the selection and the open
    // drill agree again.
    _selectedProduction = show->GetCurrentSegment();
    host.RepaintNow();
    return true;
}

void ShowManager::prv_NameNewProduction()
{
    // The loop relies on RenameSegment refusing a name in use: with Untitled1 and Untitled2 taken,
    // the third try succeeds and ends it. The show is not checked for null here, so callers must
    // have done that.
    ProductionInfo& show = *GetShow();
    for (int k = 1;; ++k)
        if (show.RenameSegment(_("Untitled") + wxString::Format("%d", k), _selectedProduction))
            return;
}

void ShowManager::AddProduction()
{
    ProductionInfo* show = GetShow();
    // The open drill's edits go into the new drill: they are saved first.
    if (!show || !SeamSlot<ShowManagerHost>::Get().CheckForUnsavedChanges())
        return;
    // With 3 productions and row 2 selected, 2 + 1 reaches the count and the list grows to 4. With
    // row 0 selected a segment is inserted at row 1 instead. Either way the new production stands
    // one row below the selection, which then moves on to it.
    const int count = show->GetNumSegments();
    if (_selectedProduction + 1 >= count)
        show->SetNumSegments(count + 1);
    else
        show->InsertSegment(_selectedProduction + 1);
    ++_selectedProduction;
    prv_NameNewProduction();
    PrepareNewProduction();
}

void ShowManager::PrefixProduction()
{
    ProductionInfo* show = GetShow();
    if (!show || !SeamSlot<ShowManagerHost>::Get().CheckForUnsavedChanges())
        return;
    // Inserting at the selected row pushes the old production down by one, so the selection now
    // names the new, empty one without being changed. Moving the current segment to the row after
    // it is what makes PrepareNewProduction keep the first set: with row 2 selected, the new one
    // is at 2, the current one at 3, and 2 < 3.
    show->InsertSegment(_selectedProduction);
    show->SetCurrentSegment(_selectedProduction + 1);
    prv_NameNewProduction();
    PrepareNewProduction();
}

void ShowManager::PrepareNewProduction()
{
    ShowManagerHost& host = SeamSlot<ShowManagerHost>::Get();
    ProductionInfo& show = *GetShow();
    // The flag covers the stretch in which sets are deleted and records are rewritten. A return
    // added before it is cleared below would leave the tool busy for good.
    _busy = true;
    // This has to be worked out before SetCurrentSegment below, after which the two rows are equal
    // and the comparison would always be false.
    const bool before = _selectedProduction < show.GetCurrentSegment();
    const int startingSet = show::KeepSharedSet(before);
    // The new production is current before the drill is numbered: the
    // starting set is kept in the current production's record.
    show.SetCurrentSegment(_selectedProduction);
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetStartingSet(startingSet);
    TimelineModel* timeline = sets.GetTimelineModel();
    if (timeline)
        timeline->Reset();
    // The new production plays the music its record names, as its own, or
    // none of the one before.
    const ProductionSegment* segment = show.GetSegment();
    const wxString& music = segment->GetMusicPath();
    // An empty music path fails this test as well, so a record without music takes the unloading
    // branch. With a timeline the file is attached through it; the media control is used directly
    // when there is none.
    if (!wxFileName::FileExists(music))
        DrillMediaCtrl::UnloadMusic();
    else if (timeline)
        timeline->AttachMusic(music);
    else
        DrillMediaCtrl::GetInstance()->Load(music);
    // The history spoke of the sets that are gone.
    if (UndoSingleton* undo = GetUndoSingleton())
        undo->ClearAll();
    // The drill has no file of its own yet: Save asks for one.
    ProductionFiles& files = *prv_Files();
    files.SetHasDrillFile(false);
    files.ClearDrlxPath();
    host.SetTitle("Stridera ~ " + segment->GetTitle());
    // KeepSharedSet already went to this position, but the starting set has changed since; setting
    // it again brings the new numbering to the labels and views.
    sets.SetCurrentSetAndCount(1, 0);
    _busy = false;
    // Marked after the history is cleared, so that the new drill counts as unsaved whatever
    // ClearAll does to the saved state.
    MarkUnsaved();
    host.UpdateDisplay();
    host.RepaintNow();
    // Saving comes last, when the record, music, title and display all belong to the new
    // production and the busy flag is down again. If the user gives no file, the production stays
    // in the show, marked as unsaved.
    host.SaveAs();
}

void ShowManager::DeleteProduction()
{
    ProductionInfo* show = GetShow();
    if (!show || show->GetNumSegments() < 2)
        return;
    // The row is remembered because opening another production below changes the selection.
    const int doomed = _selectedProduction;
    const bool wasCurrent = doomed == show->GetCurrentSegment();
    if (wasCurrent)
    {
        // The drill in memory must not stay behind as another production's:
        // the first production that stays is opened before anything goes.
        _selectedProduction = doomed == 0 ? 1 : 0;
        if (!OpenSelectedProduction())
        {
            _selectedProduction = doomed;
            return;
        }
    }
    show->DeleteSegment(doomed);
    // Removing a row can shift the open production's row, so the show is asked for it again.
    // Otherwise the selection keeps its number and falls on the production that moved up. If the
    // last row went, as with row 3 of 4, 3 >= 3 holds and the selection steps back to 2.
    if (wasCurrent)
        _selectedProduction = show->GetCurrentSegment();
    else if (_selectedProduction >= show->GetNumSegments())
        --_selectedProduction;
    MarkUnsaved();
}

void ShowManager::MoveUp(int row)
{
    ProductionInfo* show = GetShow();
    // The selection is moved by one along with the production, so the row passed in has to be the
    // selected one. When the show refuses the move, the selection stays put.
    if (show && show->MoveSegmentUp(row))
    {
        --_selectedProduction;
        MarkUnsaved();
    }
}

void ShowManager::MoveDown(int row)
{
    ProductionInfo* show = GetShow();
    if (show && show->MoveSegmentDown(row))
    {
        ++_selectedProduction;
        MarkUnsaved();
    }
}

// ---------------------------------------------------------------- drill and show files

void ShowManager::AddExternalProduction()
{
    if (!SeamSlot<ShowManagerHost>::Get().CheckForUnsavedChanges())
        return;
    // The answer is not needed: the display is refreshed after a cancel or a failure as well.
    LoadExternalProduction();
    SeamSlot<ShowManagerHost>::Get().UpdateDisplay();
}

bool ShowManager::LoadExternalProduction()
{
    ProductionInfo* show = GetShow();
    if (!show)
        return false;
    GlobalSettings* settings = GlobalSettings::GetInstance();
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose a file to open"), settings->GetLastDirectory(), _("Drill Files (*.drl)|*.drl|All Files (*.*)|*.*"));
    if (path.empty())
        return false;
    settings->SetLastDirectory(path);
    wxBusyCursor busy;
    SeamSlot<ShowManagerHost>::Get().UpdateDisplay();

    // The name is read from the file on its own before the drill is loaded, so a clash can be
    // settled while the open drill is still intact. If no name can be read, the question is
    // skipped and LoadDrl decides the outcome.
    const std::optional<wxString> name = GetProductionName(path);
    int kept = -1;
    if (name && show->HasSegment(*name))
    {
        const wxString question =
            _("A production already exists with the same name as the one you are loading") + " (" + *name + "). " +
            _("If you continue to load this file as-is the previous production will be overwritten. Do you want to "
              "replace ") +
            *name + "?\n" + _("(Pressing Cancel will stop the file from loading)");
        const int answer =
            SeamSlot<UserPrompts>::Get().Ask(question, Caption(), wxYES_NO | wxCANCEL | wxICON_INFORMATION);
        if (answer == wxCANCEL)
        {
            wxLogStatus("ToolSMPanel::LoadExternalProduction user cancelled loading production because it had same "
                        "name as existing production");
            return false;
        }
        // On yes, kept stays -1: the existing production keeps its name, meets the loaded record
        // under it, and neither renaming step further down runs. On no, an existing "Opener" is
        // called "Opener-temp" during the load, so the two are not taken for the same production.
        if (answer == wxNO)
        {
            // Out of the way while the drill's own record joins the show.
            kept = show->FindSegment(*name);
            show->GetSegmentAt(kept)->SetTitle(*name + "-temp");
        }
    }
    const bool loaded = prv_Files()->LoadDrl(path);
    // The old name is put back before the result is checked, so a failed load restores it too. The
    // production is found again by its row, which must therefore not shift while the drill loads.
    if (kept >= 0)
        show->GetSegmentAt(kept)->SetTitle(*name);
    if (!loaded)
    {
        wxLogError("ToolSMPanel::OnAddExternalProduction Loading Drl failed");
        SeamSlot<UserPrompts>::Get().Ask(_("Loading new Drill file failed."), Caption(), wxOK);
        return false;
    }
    const wxFileName file(path);
    SeamSlot<ShowManagerHost>::Get().SetTitle("Stridera ~ " + file.GetFullName());
    // The current segment is now the loaded drill's record. Its folder and file name are taken
    // from the path the user chose, so they match where the file really lies and not what it may
    // have recorded.
    ProductionSegment& segment = *show->GetSegment();
    segment.SetDirectory(file.GetPath(wxPATH_GET_VOLUME));
    segment.SetFilename(file.GetFullName());
    show->SetPath(show->GetPath());
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    _selectedProduction = show->GetCurrentSegment();
    // The older production has its name back, so the loaded one needs another: "Opener(1)", or
    // "Opener(2)" if that is taken too. HasSegment is asked first because SetTitle is called on
    // the segment directly, without the show's own check for names.
    if (kept >= 0)
        for (int k = 1;; ++k)
        {
            const wxString candidate = *name + wxString::Format("(%d)", k);
            if (!show->HasSegment(candidate))
            {
                segment.SetTitle(candidate);
                break;
            }
        }
    MarkUnsaved();
    return true;
}

std::optional<wxString> ShowManager::GetProductionName(const wxString& path)
{
    if (!wxFileName::FileExists(path))
    {
        wxLogWarning("ToolSMPanel::GetProductionName path(%s) does not exist", path);
        return std::nullopt;
    }
    // The record is read into a local segment, so looking up a name leaves the show and the open
    // drill alone.
    ProductionSegment segment;
    if (!ProductionFiles::LoadProduction(path, segment))
    {
        wxLogError("ToolSMPanel::GetProductionName could not load productionSegment only");
        return std::nullopt;
    }
    wxLogStatus("ToolSMPanel::GetProductionName Successfully loaded productionSegment only. SegmentTitle=%s",
                segment.GetTitle());
    return segment.GetTitle();
}

void ShowManager::FindSdrFile()
{
    wxLogStatus("ToolSMPanel::OnFindSdrFile");
    ProductionInfo* show = GetShow();
    if (!show)
        return;
    // This is a copy of the open production's record, taken before another show is read. It is
    // added to that show afterwards, when the original may no longer be there.
    ProductionSegment record;
    if (const ProductionSegment* current = show->GetSegmentAt(show->GetCurrentSegment()))
        record = *current;
    else
        wxLogWarning("ToolSMPanel::OnFindSdrFile current productionSegment doesn't exist");
    GlobalSettings* settings = GlobalSettings::GetInstance();
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose an Sdr show file to open"), settings->GetLastDirectory(),
        _("Sdr Show File (*.Sdr)|*.Sdr|All Files (*.*)|*.*"));
    if (!path.empty())
    {
        settings->SetLastDirectory(path);
        wxBusyCursor busy;
        // Separate variables are handed to the reader, so SetPath below gets the path the user
        // chose even if the call changes its arguments.
        wxString showPath = path;
        wxString drillFolder = record.GetDirectory();
        // A show file that cannot be read is not linked: the next save
        // would write this show over it.
        if (prv_Files()->LoadProductionInfo(showPath, drillFolder, false))
        {
            show->AddSegment(record);
            show->SetPath(path);
            _selectedProduction = show->GetCurrentSegment();
            MarkUnsaved();
        }
    }
    // The refresh also runs after a cancelled choice or a show that could not be read.
    SeamSlot<ShowManagerHost>::Get().UpdateDisplay();
}

// ---------------------------------------------------------------- boundary sets

void ShowManager::UpdateFirstSet()
{
    prv_CopyBoundarySet(-1);
}

void ShowManager::UpdateLastSet()
{
    prv_CopyBoundarySet(1);
}

void ShowManager::prv_CopyBoundarySet(int step)
{
    ProductionInfo* show = GetShow();
    const int own = _selectedProduction;
    // The neighbour is checked first, before the selection moves and the open drill is given up.
    // Past either end of the list this also ends in the message, as for row -1 when row 0 asks for
    // the previous production.
    if (!show || !show->SegmentFileExists(own + step))
    {
        SeamSlot<UserPrompts>::Get().Ask(_("Oops, the Drill you are trying to copy from does not exist."),
                                         _("Does Not Exist"), wxOK | wxICON_ERROR);
        return;
    }
    // One drill is in memory at a time, so the copy takes two openings: the neighbour to read
    // from, then the own production to write to. OpenSelectedProduction works on the selected row,
    // so the selection is moved for each.
    _selectedProduction = own + step;
    if (!OpenSelectedProduction())
    {
        _selectedProduction = own;
        return;
    }
    DrillSetListSingleton& sets = GetDrillSetList();
    PerformerListSingleton& performers = *PerformerListSingleton::GetInstance();
    // The previous production's last set, or the next one's first set.
    const int from = step < 0 ? sets.GetNumberOfSets() : 1;
    const std::unique_ptr<PerformerGroup> present(performers.GetPerformersWithSubset(from, 0));
    performers.CacheLabelPositions(present.get(), from, 0);
    // The positions belong to this drill's performer list; they are carried
    // into the drill opened next. The copied forms stay with the set list.
    PerformerListSingleton::CopiedPositions positions = performers.GetCopiedPositions();
    sets.CopyAllFormsOfSubset(from, 0);

    _selectedProduction = own;
    if (!OpenSelectedProduction())
        return;
    // The list is asked for again after the second opening and then given the positions held in
    // the local variable, which is what carries them from one drill to the other.
    PerformerListSingleton& reopened = *PerformerListSingleton::GetInstance();
    reopened.SetCopiedPositions(std::move(positions));
    // This mirrors the choice of the source set. For step -1, the last set of the previous drill,
    // say 12, goes into set 1 here; for step 1, set 1 of the next drill goes into the last set
    // here.
    const int to = step < 0 ? 1 : sets.GetNumberOfSets();
    reopened.PastePerformerPositions(to, 0);
    // PasteForms is given no set, so the position is moved to the target beforehand. The forms
    // already there must go before the paste; deleting afterwards would take the pasted ones as
    // well.
    sets.SetCurrentSetAndCount(to, 0);
    sets.DeleteAllFormsOfSubset(to, 0);
    sets.PasteForms();
    SeamSlot<ShowManagerHost>::Get().UpdateDisplay();
}

// ---------------------------------------------------------------- ensemble and music

void ShowManager::LoadEnsemble()
{
    const char* const log = "ToolSMPanel::OnButtonEnsembleLoad: ";
    wxLogDebug("%s", log);
    if (PerformerListSingleton::GetInstance()->GetNumberOfPerformers() >= 1)
    {
        wxLogInfo("%sCan't load ensemble because performers already exist", log);
        SeamSlot<UserPrompts>::Get().Ask(
            _("Ensemble cannot be loaded if any Performers already exist.\nPlease start a new show or "
              "delete the existing performers first."),
            Caption(), wxOK | wxICON_INFORMATION);
        return;
    }
    ProductionFiles* files = prv_Files();
    // A null list covers both a missing files object and a file that gave no ensemble; either way
    // the drill is left as it was.
    const std::unique_ptr<PerformerMetadataList> ensemble = files ? files->LoadEnsemble() : nullptr;
    if (!ensemble)
    {
        wxLogError("%sUnable to load ensemble file.", log);
        return;
    }
    // The size is checked before the first performer is made, so a list that is too long is
    // refused whole and is not loaded in part.
    const size_t people = ensemble->CountPeople();
    if (people > PerformerMetadataList::kMaxPeople)
    {
        wxLogError("%sensemble of %zu performers refused", log, people);
        SeamSlot<UserPrompts>::Get().Ask(
            wxString::Format(_("The ensemble lists %zu performers; at most %zu can be loaded."), people,
                             PerformerMetadataList::kMaxPeople),
            Caption(), wxOK | wxICON_ERROR);
        return;
    }
    wxBusyCursor busy;
    show::CreateEnsemblePerformers(*ensemble);
    MarkUnsaved();
    SeamSlot<ShowManagerHost>::Get().UpdateDisplay();
    wxLogStatus("%sSuccessfully Created Performers", log);
}

void ShowManager::SaveEnsemble()
{
    if (ProductionFiles* files = prv_Files())
        files->SaveEnsemble();
}

void ShowManager::LoadMusic()
{
    // Playback stops before the file dialog opens and is not resumed if the user cancels.
    PerformerListSingleton::GetInstance()->StopPlayback();
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose a file to open"), srd::misc::GetSrdMusicDir(), _("MP3 (*.mp3)|*.mp3|All Files (*.*)|*.*"));
    ProductionInfo* show = GetShow();
    // The tests run from left to right: nothing is loaded without a path and a show, and the show
    // is marked unsaved only when loading succeeded.
    if (!path.empty() && show && commands::LoadMusicFile(*show, path))
        MarkUnsaved();
}

void ShowManager::ClearMusic()
{
    // The drill no longer has music, and the player lets its file go.
    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
    {
        // The music start is passed back unchanged, so just the path is emptied in the timeline.
        // Without a timeline there is no such record, and the player alone is told to unload.
        timeline->SetMusic(wxString(), timeline->GetMusicStart());
        timeline->UnloadMusic();
    }
    else
        DrillMediaCtrl::UnloadMusic();
    ProductionInfo* show = GetShow();
    // The path is cleared in the production's record too; otherwise the display, which reads the
    // record, would go on showing the file name.
    if (ProductionSegment* segment = show ? show->GetSegmentAt(_selectedProduction) : nullptr)
        segment->SetMusicPath(wxString());
    MarkUnsaved();
}
