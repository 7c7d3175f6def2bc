// The main frame's exchange formats: the JSON drill package (export, import)
// and the shared show archive (show export, import).
#include "frame/DrillFrame.h"

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "files/DrlxPackageImport.h"
#include "files/DrlxPackageReader.h"
#include "files/DrlxPackageWriter.h"
#include "files/ShowArchiveImport.h"
#include "files/ShowArchiveWriter.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionSegment.h"
#include "timeline/TimelineModel.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/filename.h>
#include <wx/log.h>

namespace
{
// Moves productions in and out of the program, as a JSON drill package and as a show archive. An
// import reads a chosen file over the open document and then brings the title and the saved state
// in line with it; an export writes the sets in range, or the drills of the show, to a path the
// user picked. The work goes through the frame's one _productionInfo, while _drlxPath and
// _hasDrillFile record what kind of file the document stands for. ExportShow loads the show's
// drills one after another over the open document, so EnsureSavedForExport has to succeed before
// it runs.
const char* const kDrlxWildcard = "Drill Files (*.drlx)|*.drlx|All Files (*.*)|*.*";
const char* const kImportWildcard = "Drill Files (*.drlx)|*.drlx|Drill Files (*.json)|*.json|All Files (*.*)|*.*";
const char* const kArchiveWildcard = "Stridera Files(*.Stridera)|*.Stridera|All Files (*.*)|*.*";

// OK is the sole button, so there is no answer to hand back.
void Inform(const wxString& message, const wxString& caption)
{
    UserPrompts::Get().Ask(message, caption, wxOK | wxICON_INFORMATION);
}

void RememberOpened(const wxString& path)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    // Without administration settings the path is not recorded, but the settings are still saved.
    if (AdministrationSettings* admin = settings->GetAdministrationSettings())
        admin->SetLastOpenedDrill(path);
    settings->Save();
}

void RememberFolder(const wxString& path)
{
    // Keeps the folder and drops the file name, so that the next file dialog opens where this one
    // ended.
    GlobalSettings::GetInstance()->SetLastDirectory(wxFileName(path).GetPath());
}
} // namespace

bool DrillFrame::HasUnsavedChanges() const
{
    // Whether the production's files exist says how to save, not whether:
    // only the undo stack knows that the document changed since.
    const UndoSingleton* undo = UndoSingleton::GetInstance();
    // Without an undo stack the document counts as unchanged, and callers then go on without
    // asking.
    return undo && !undo->IsSaved();
}

// Both ends of the range are included and are shown to the user as display numbers, which need not
// equal the set indexes passed in. False means that the user went back.
bool DrillFrame::ConfirmDrlxExportRange(int first, int last, int numSets)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    // With 10 sets, a range of 3 to 7 counts 5 and is announced as a part; 1 to 10 counts 10,
    // which is not below 10, and is announced as the entire drill.
    const wxString range = last - first + 1 < numSets ? _("Sets %d to %d.") : _("the entire drill (Sets %d to %d).");
    const wxString message =
        _("The Multi-Range (top) Sliders define the Sets exported to DRLX.\n\nYou are about to export ") +
        wxString::Format(range, setList.GetDisplaySetNumber(first), setList.GetDisplaySetNumber(last)) +
        _("\n\nPress OK to continue or Cancel to go back.");
    return UserPrompts::Get().Ask(message, _("Stridera - Drill Design"), wxOK | wxCANCEL | wxICON_INFORMATION) ==
           wxOK;
}

// True only for a package that was written. A cancel leaves just a log line, since the user asked
// for it, while a failure is told with the writer's own error text.
bool DrillFrame::SaveDrlxRapid(const wxString& path, int first, int last)
{
    std::unique_ptr<ProgressSink> sink = ProgressSink::Create(this, _("Saving drlx file"));
    DrlxPackageWriter writer(_productionInfo, *sink);
    const DrlxPackageWriter::Result result = writer.Write(path, first, last);
    // The progress display goes away before any message is shown, so the two never compete for the
    // user.
    sink->Close();
    if (result == DrlxPackageWriter::Result::Cancelled)
        wxLogStatus("DrillFrame::SaveDrlxRapid - Save cancelled by user");
    if (result == DrlxPackageWriter::Result::Failed)
        UserPrompts::Get().Tell(_("An Error occurred while trying to save drlx file") + "\n" + writer.GetError(),
                                _("Save Error"));
    return result == DrlxPackageWriter::Result::Written;
}

void DrillFrame::OnExportDrlx(wxCommandEvent&)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    TimelineModel* timeline = setList.GetTimelineModel();
    const int sets = setList.GetNumberOfSets();
    // Taken before anything below can widen the range, so that giving up can put the user's own
    // range back.
    const DrillTimeRange saved = timeline ? timeline->GetPlaybackRange() : DrillTimeRange();
    int first = timeline ? saved.GetStart().set : 1;
    int last = timeline ? saved.GetEnd().set : sets;
    // A range that is empty, turned round, a single set or outside the drill becomes the whole
    // drill. With 12 sets, 4 to 4 becomes 1 to 12, and so does 5 to 14. A drill of one set also
    // comes through here and stays 1 to 1.
    if (last <= first || first < 1 || last > sets)
    {
        first = 1;
        last = sets;
        if (timeline)
        {
            DrillTimeRange whole = saved;
            whole.SetStart(DrillTime(1, 0, 0));
            whole.SetEnd(DrillTime(sets, 0, 0));
            // The timeline is given the widened range before the question is asked, so that the
            // sliders named in its text agree with the numbers shown.
            timeline->SetPlaybackRange(whole);
        }
    }
    // Called on the paths that give up before writing. Without a timeline there is no range to put
    // back.
    const auto restore = [&] {
        if (timeline)
            timeline->SetPlaybackRange(saved);
    };
    if (!ConfirmDrlxExportRange(first, last, sets))
        return restore();
    wxString path = UserPrompts::Get().ChooseFileToSave(_("Save drlx As"),
                                                        GlobalSettings::GetInstance()->GetLastDirectory(),
                                                        _(kDrlxWildcard));
    if (path.empty())
        return restore();
    RememberFolder(path);
    _drlxPath.clear();
    // The extension has to be in place before the test for an existing file: a typed "Fall" is
    // written as "Fall.drlx", and that is the name that may already be taken.
    path = EnsureExtension(path, "drlx");
    if (wxFileName::FileExists(path) &&
        UserPrompts::Get().Ask(_("The file '") + path + _("' Already Exists!") + "\n" + _("Do you want to overwrite it?"),
                               _("Overwrite?"), wxYES_NO | wxICON_QUESTION) != wxYES)
    {
        wxLogStatus("DrillFrame::OnExportDrlx - User cancelled save to avoid overwriting existing file");
        return restore();
    }
    if (SaveDrlxRapid(path, first, last))
        Inform(_("drlx file exported successfully!"), _("Export Complete"));
}

void DrillFrame::OnImportDrlx(wxCommandEvent&)
{
    // Asked before the file dialog, as a successful import replaces the document. An answer other
    // than Yes leaves everything as it was.
    if (HasUnsavedChanges() &&
        UserPrompts::Get().Ask(_("The production has unsaved changes that the import will replace.") + "\n" +
                                   _("Do you want to import anyway?"),
                               _("Stridera"), wxYES_NO | wxICON_WARNING) != wxYES)
        return;
    const wxString path = UserPrompts::Get().ChooseFileToOpen(
        _("Load drlx / JSON file"), GlobalSettings::GetInstance()->GetLastDirectory(), _(kImportWildcard));
    if (path.empty())
        return;
    RememberFolder(path);
    LoadDrlxRapid(path);
}

// Works in two stages: the reader parses the file into a JSON document without touching the
// production, then the import replaces the production from it. A failure in the first stage keeps
// the open drill, one in the second ends in a new drill.
void DrillFrame::LoadDrlxRapid(wxString path)
{
    const wxString extension = wxFileName(path).GetExt().Lower();
    std::unique_ptr<ProgressSink> sink =
        ProgressSink::Create(this, _("Loading") + " " + extension + " " + _("file"));
    // Reader and importer report to this one object, so a single progress display runs through
    // both stages.
    WeightedProgress progress(*sink, DrlxPackageReader::GetWeights());
    DrlxPackageReader reader(progress);
    rapidjson::Document document;
    const DrlxPackageReader::Result read = reader.Read(path, document);
    if (read != DrlxPackageReader::Result::Parsed)
    {
        // Nothing of the open production has changed yet, so it stays.
        sink->Close();
        if (read == DrlxPackageReader::Result::Cancelled)
            wxLogStatus("DrillFrame::LoadDrlxRapid - Loading cancelled by user");
        else if (read == DrlxPackageReader::Result::Unreadable)
            ShowLoadError(_("An Error occurred while trying to load this file") + "\n");
        else
            ShowLoadError(_("An Error occurred while trying to import drill data") + "\n" + reader.GetError());
        return;
    }

    DrlxPackageImport import(_productionInfo, progress);
    wxString failure;
    bool imported = false;
    try
    {
        // False without an exception leaves the failure text empty; the user then gets a new drill
        // and no error message.
        imported = import.Import(document, path);
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::LoadDrlxRapid caught exception! %s", e.what());
        failure = _("An Error occurred while trying to import drill data") + "\n" + wxString::FromUTF8(e.what());
    }
    // Reached after an exception too, because the catch above does not return; the display is
    // closed before the message or the new drill appears.
    sink->Close();
    if (!imported)
    {
        // The document is half replaced: a new drill takes its place.
        NewDrill();
        if (!failure.empty())
            ShowLoadError(failure);
        return;
    }

    const wxString name = wxFileName(path).GetFullName();
    SetTitle("Stridera ~ " + name);
    // A package becomes the document's own file and is remembered as last opened. Plain JSON is
    // taken as a source only: the document then has no file, and saving has to ask for a place.
    if (DrlxPackageReader::IsPackagePath(path))
    {
        _drlxPath = path;
        _hasDrillFile = true;
        RememberOpened(path);
    }
    else
    {
        _drlxPath.clear();
        _hasDrillFile = false;
    }
    UpdateDisplay();
    Inform(extension + " " + _("file imported successfully!"), _("Import Complete"));
}

// The answer tells whether the archive was read completely, not whether a drill was opened: a
// drill that did get extracted is loaded even when the rest is incomplete.
bool DrillFrame::ImportProduction(wxFileName archive, bool askOverwrite)
{
    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
        timeline->SetMusic(wxString(), 0);
    ShowArchiveImport import(srd::misc::GetSrdDocumentsDir(), ShowArchiveImport::GetQuestion());
    const bool complete = import.Import(archive.GetFullPath(), askOverwrite);
    // An incomplete archive is the graver news, so refused entries are mentioned only when the
    // reading itself was complete.
    if (!complete)
        UserPrompts::Get().Tell(_("The archive could not be read completely:") + "\n" + archive.GetFullPath(),
                                _("Import Error"));
    else if (!import.GetRefused().empty())
        UserPrompts::Get().Tell(_("Some entries of the archive lead outside the content folder and were not "
                                  "extracted."),
                                _("Import Warning"));
    const wxString drill = import.GetDrill();
    if (!drill.empty() && wxFileName::FileExists(drill))
    {
        // Not quiet, so the user may be asked to locate a show file that the drill names but that
        // is not found.
        Load(drill, false);
        Inform(_("Congratulations! You have just imported a production!") + "\n" +
                   _("The drill file is saved at:") + "\n\n" + drill,
               _("Import Complete"));
    }
    return complete;
}

// True only when the drill on disk holds what the document holds. ExportShow depends on this,
// since it reads the drills back from disk and replaces the open document while doing so.
bool DrillFrame::EnsureSavedForExport()
{
    const ProductionSegment* segment = _productionInfo.GetSegment(-1);
    const wxString drill = segment ? segment->GetFullPath() : wxString();
    // A document that came from a package has _drlxPath set and does not count as a drill on disk,
    // even though _hasDrillFile is true for it.
    const bool onDisk = _hasDrillFile && _drlxPath.empty() && !drill.empty() && wxFileName::FileExists(drill);
    if (onDisk && !HasUnsavedChanges())
        return true;
    if (UserPrompts::Get().Ask(_("Warning: This Production must be saved before exporting,") + "\n" +
                                   _("would you like to save it now?"),
                               _("Save?"), wxYES_NO | wxCANCEL | wxICON_WARNING) == wxYES)
    {
        // A drill already on disk is saved in place; otherwise the user names one, and an empty
        // choice ends the export.
        wxString path = onDisk ? drill : wxString();
        if (path.empty())
            path = UserPrompts::Get().ChooseFileToSave(_("Save Drill As"), GetDefaultSaveDirectory(),
                                                       _("Drill Files (*.drl)|*.drl"));
        // Only a save that succeeded lets the export reopen the drill safely.
        if (!path.empty() && Save(path))
            return true;
    }
    UserPrompts::Get().Ask(_("Exporting has been cancelled"), _("Exporting"), wxOK);
    return false;
}

void DrillFrame::WriteDrillToArchive(ShowArchiveWriter& writer)
{
    writer.AddDrill(_productionInfo);
}

// True when the archive was committed. The document is used as working space, so path, drill and
// texture are noted first and brought back at the end whether or not the writing worked.
bool DrillFrame::ExportShow(const wxString& chosen)
{
    const wxString path = ShowArchiveWriter::ArchivePathFor(chosen);
    const wxString showPath = _productionInfo.GetPath();
    const ProductionSegment* current = _productionInfo.GetSegment(-1);
    const wxString currentDrill = current ? current->GetFullPath() : wxString();
    // A show without a file takes its name from the open drill: "Fall.drl" gives "Fall.Sdr".
    const wxString showName =
        showPath.empty() ? wxFileName(currentDrill).GetName() + ".Sdr" : wxFileName(showPath).GetFullName();

    // The field scene's texture is not kept in the drill file: it is put back.
    const wxString texture = GetGui()->GetTexturePath();
    ShowArchiveWriter writer(path);
    for (int i = 0; i < _productionInfo.GetNumSegments() && writer.IsOk(); ++i)
    {
        const ProductionSegment* segment = _productionInfo.GetSegmentAt(i);
        // Copied out as text before Load, which clears _productionInfo and with it the segment
        // list this pointer leads into.
        const wxString drill = segment ? segment->GetFullPath() : wxString();
        wxLogStatus("DrillFrame::OnExportShow: i=%i, segmentPath=%s", i, drill);
        // A segment whose drill has no file is passed over and does not make the export fail.
        if (drill.empty() || !wxFileName::FileExists(drill))
            continue;
        Load(drill, true);
        // Set after Load, which may have put the show's real path here. The archived drill gets a
        // path starting with "Drills", which LoadProductionInfo resolves against the documents
        // folder when it is opened again.
        _productionInfo.SetPath("Drills/" + showName);
        // Texture, props and music are taken from the drill just loaded, so these calls have to
        // stay after Load and inside the loop.
        writer.AddCanvas(GetGui()->GetTexturePath(), true);
        writer.AddProps();
        if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
            writer.AddMusic(timeline->GetMusicPath(), true);
        WriteDrillToArchive(writer);
    }
    writer.AddShow(_productionInfo, showName);
    const bool written = writer.Commit();
    // The document was replaced production by production; the drill the
    // user had open comes back from disk, where it was saved before.
    if (!currentDrill.empty() && wxFileName::FileExists(currentDrill))
        Load(currentDrill, true);
    else
        _productionInfo.SetPath(showPath);
    // Comes after the reload, which resets the field path.
    GetGui()->SetTexturePath(texture);
    return written;
}

void DrillFrame::OnExportShow(wxCommandEvent&)
{
    if (!EnsureSavedForExport())
        return;
    const wxString chosen = UserPrompts::Get().ChooseFileToSave(
        _("Save Archive As"), GlobalSettings::GetInstance()->GetLastDirectory(), _(kArchiveWildcard));
    if (chosen.empty())
        return;
    RememberFolder(chosen);
    // Worked out here as well so that the messages name the archive's path and not the text typed
    // in the dialog.
    const wxString path = ShowArchiveWriter::ArchivePathFor(chosen);
    if (ExportShow(path))
        Inform(_("Exporting to file ") + wxFileName(path).GetFullName() + _(" has been completed successfully!"),
               _("Export Complete"));
    else
        UserPrompts::Get().Tell(_("The archive could not be written:") + "\n" + path, _("Export Error"));
}
