// The exchange formats: the JSON drill package (export, import) and the
// shared show archive (show export, import).
#include "files/ProductionFiles.h"

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "core/FileComponent.h"
#include "core/FileFailure.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"
#include "files/DrlxPackageImport.h"
#include "files/DrlxPackageReader.h"
#include "files/DrlxPackageWriter.h"
#include "files/DialogExport.h"
#include "files/ProductionFilesHost.h"
#include "files/ShowArchiveImport.h"
#include "files/ShowArchiveWriter.h"
#include "models/ModelGroup.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include "core/SeamSlot.h"

namespace
{
const char* const kDrlxWildcard = "Drill Files (*.drlx)|*.drlx|All Files (*.*)|*.*";
const char* const kImportWildcard = "Drill Files (*.drlx)|*.drlx|Drill Files (*.json)|*.json|All Files (*.*)|*.*";
const char* const kArchiveWildcard = "Stridera Files(*.Stridera)|*.Stridera|All Files (*.*)|*.*";

// Shows a message with only an OK button, so the answer is not looked at.
void Inform(const wxString& message, const wxString& caption)
{
    SeamSlot<UserPrompts>::Get().Ask(message, caption, wxOK | wxICON_INFORMATION);
}

// Puts the package first in the recent files, in the settings not yet saved.
void ListPackageAsRecent(const wxString& path)
{
    // Without administration settings nothing is listed. The change stays in memory until
    // LoadDrlxRapid saves the settings through SaveWhile.
    if (AdministrationSettings* admin = GlobalSettings::GetInstance()->GetAdministrationSettings())
        admin->SetLastOpenedDrill(path);
}

void RememberFolder(const wxString& path)
{
    GlobalSettings::GetInstance()->SetLastDirectory(path);
}

// Compares the file's own folder with the given one, so a file in a subfolder does not count: for
// the folder "Flags", "Flags/a.flag" matches and "Flags/old/a.flag" does not.
bool InFolder(const wxFileName& file, const wxString& folder)
{
    return wxFileName::DirName(file.GetPath()).SameAs(wxFileName::DirName(folder));
}

// What an archive brought is in use at once: the uniform profiles are read
// again and the flag and drum set packages it wrote are listed (or read
// again when they replaced a listed one), so the drill that follows finds
// them by name.
void TakeImportedEquipment(const std::vector<wxString>& written)
{
    // A model whose group does not exist is passed over.
    for (const char* model : {"James", "Sally"})
        if (ModelGroup* group = GetGui()->GetModelGroup(model))
            group->LoadUniformProfiles();
    for (const wxString& path : written)
    {
        const wxFileName file(path);
        // Starts as true so that files of other kinds, and flag or drum packages written to some
        // other folder, are not logged as packages that could not be listed.
        bool listed = true;
        if (file.GetExt() == "flag" && InFolder(file, srd::misc::GetSrdFlagsDir()))
            listed = FlagSingleton::GetInstance()->TakePackage(file);
        else if (file.GetExt() == "drum" && InFolder(file, srd::misc::GetSrdDrumsDir()))
            listed = DrumSetSingleton::GetInstance()->TakePackage(file);
        if (!listed)
            wxLogError("The package '%s' could not be listed: it cannot be read or its name is taken.", path);
    }
}
} // namespace

bool ProductionFiles::HasUnsavedChanges() const
{
    // Whether the production's files exist says how to save, not whether:
    // only the undo stack knows that the document changed since.
    const UndoSingleton* undo = GetUndoSingleton();
    // Without an undo stack there is nothing to lose, so the answer is false.
    return undo && !undo->IsSaved();
}

bool ProductionFiles::ConfirmDrlxExportRange(int first, int last, int numSets)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    // Both ends count, hence the + 1. With 10 sets, 3 to 7 is 5 sets and reads as a range, while 1
    // to 10 is 10 sets and reads as the entire drill. The message shows display numbers, which
    // need not equal the indices passed in.
    const wxString range = last - first + 1 < numSets ? _("Sets %d to %d.") : _("the entire drill (Sets %d to %d).");
    const wxString message =
        _("The Multi-Range (top) Sliders define the Sets exported to DRLX.\n\nYou are about to export ") +
        wxString::Format(range, setList.GetDisplaySetNumber(first), setList.GetDisplaySetNumber(last)) +
        _("\n\nPress OK to continue or Cancel to go back.");
    return SeamSlot<UserPrompts>::Get().Ask(message, _("Stridera - Drill Design"), wxOK | wxCANCEL | wxICON_INFORMATION) ==
           wxOK;
}

// Cancelling is only logged, a failure is told with the writer's own reason, and just a complete
// package goes on to update the save date and the binding.
bool ProductionFiles::SaveDrlxRapid(const wxString& path, int first, int last)
{
    std::unique_ptr<ProgressSink> sink = SeamSlot<ProgressSink::Factory>::Get().Open(_host.GetWindow(), _("Saving drlx file"));
    DrlxPackageWriter writer(_productionInfo, *sink);
    const DrlxPackageWriter::Result result = writer.Write(path, first, last);
    // Closed before any message, so the progress window does not stay open behind it.
    sink->Close();
    if (result == DrlxPackageWriter::Result::Cancelled)
        wxLogStatus("DrillFrame::SaveDrlxRapid - Save cancelled by user");
    if (result == DrlxPackageWriter::Result::Failed)
        SeamSlot<UserPrompts>::Get().Tell(_("An Error occurred while trying to save drlx file") + "\n" +
                                              EnsureExtension(path, "drlx") + "\n\n" + writer.GetError(),
                                          _("Save Error"));
    if (result != DrlxPackageWriter::Result::Written)
        return false;
    // The production carries the date its last written file records.
    _productionInfo.SetSaveDate(wxDateTime::Now());
    // Writing over the package this production came from changes that file on disk. Binding it
    // again records the new state; otherwise AskBeforeSavingOver would take this window's own
    // write for a change made elsewhere.
    if (!_drlxPath.empty() && wxFileName(path).SameAs(wxFileName(_drlxPath)))
        prv_Bind(_drlxPath);
    return true;
}

// Takes the sets from the timeline's playback range, has the user confirm them, then asks for a
// file and for leave to overwrite. SaveDrlxRapid does the writing.
void ProductionFiles::ExportDrlx()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    TimelineModel* timeline = setList.GetTimelineModel();
    const int sets = setList.GetNumberOfSets();
    // Kept so that restore can put the user's range back when the export is called off.
    const DrillTimeRange saved = timeline ? timeline->GetPlaybackRange() : DrillTimeRange();
    int first = timeline ? saved.GetStart().set : 1;
    int last = timeline ? saved.GetEnd().set : sets;
    // A range that is empty, reversed or outside the drill is replaced by all sets. With 12 sets,
    // 5 to 5, 0 to 4 and 3 to 15 each become 1 to 12.
    if (last <= first || first < 1 || last > sets)
    {
        first = 1;
        last = sets;
        if (timeline)
        {
            // The timeline is given the widened range too, because the confirmation refers to the
            // sliders and they should agree with the sets it names.
            DrillTimeRange whole = saved;
            whole.SetStart(DrillTime(1, 0, 0));
            whole.SetEnd(DrillTime(sets, 0, 0));
            timeline->SetPlaybackRange(whole);
        }
    }
    // Every early return below goes through this, so a cancelled dialog or a refused overwrite
    // leaves the playback range as it was found.
    const auto restore = [&] {
        if (timeline)
            timeline->SetPlaybackRange(saved);
    };
    if (!ConfirmDrlxExportRange(first, last, sets))
        return restore();
    wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToSaveNamed(
        _("Save drlx As"), GlobalSettings::GetInstance()->GetLastDirectory(), _productionInfo.GetName(),
        _(kDrlxWildcard));
    if (path.empty())
        return restore();
    RememberFolder(path);
    // From here on the production no longer counts as the package it came from. SaveDrlxRapid
    // therefore finds no package path to compare with, and an export does not change which file is
    // bound.
    _drlxPath.clear();
    // Completed before the overwrite question, so the user is asked about the file that will
    // really be written.
    path = EnsureExtension(path, "drlx");
    if (!ConfirmOverwrite(path))
    {
        wxLogStatus("DrillFrame::OnExportDrlx - User cancelled save to avoid overwriting existing file");
        return restore();
    }
    // Only success is reported here, since SaveDrlxRapid has already told or logged the other
    // outcomes.
    if (SaveDrlxRapid(path, first, last))
        Inform(_("drlx file exported successfully!"), _("Export Complete"));
}

// Unsaved changes are dealt with before the file is chosen, because LoadDrlxRapid replaces the
// open production without asking about them.
void ProductionFiles::ImportDrlx()
{
    if (!_host.CheckForUnsavedChanges())
        return;
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Load drlx / JSON file"), GlobalSettings::GetInstance()->GetLastDirectory(), _(kImportWildcard));
    if (path.empty())
        return;
    RememberFolder(path);
    LoadDrlxRapid(path);
}

// Does everything that can fail first: resetting the window, reading the file, importing the
// document. The title, the paths and the binding change only after the import succeeded, so keep
// new steps that touch them below that point.
bool ProductionFiles::LoadDrlxRapid(const wxString& path)
{
    // Before the progress dialog: a closing editor may ask about its changes.
    if (!_host.ResetForProduction(false))
    {
        wxLogStatus("DrillFrame::LoadDrlxRapid - the current tool stays open, so nothing is imported");
        return false;
    }
    // Used only in the texts shown to the user; "Show.DRLX" gives "Loading drlx file". Whether the
    // file is a package is decided separately by IsPackagePath.
    const wxString extension = wxFileName(path).GetExt().Lower();
    std::unique_ptr<ProgressSink> sink =
        SeamSlot<ProgressSink::Factory>::Get().Open(_host.GetWindow(), _("Loading") + " " + extension + " " + _("file"));
    // Shared by the reader and the import, so one progress window covers both stages.
    WeightedProgress progress(*sink, DrlxPackageReader::GetWeights());
    DrlxPackageReader reader(progress);
    const DrlxPackageReader::Result read = reader.Read(path);
    if (read != DrlxPackageReader::Result::Parsed)
    {
        // Nothing of the open production has changed yet, so it stays.
        sink->Close();
        if (read == DrlxPackageReader::Result::Cancelled)
            wxLogStatus("DrillFrame::LoadDrlxRapid - Loading cancelled by user");
        else
        {
            // The system's reason when the file cannot be opened at all.
            const FileFailure failure = FileFailure::OfReading(path);
            // The system's reason comes first. An empty sentence means the system has none to
            // give, so the content is at fault and the text comes from the kind of result or from
            // the reader.
            wxString reason = failure.Sentence();
            if (reason.empty())
                reason = read == DrlxPackageReader::Result::Unreadable
                             ? wxString(_("Its drill is damaged, or it is not in a form the program reads."))
                             : reader.GetError();
            ShowLoadError((read == DrlxPackageReader::Result::Unreadable
                               ? _("An Error occurred while trying to load this file")
                               : _("An Error occurred while trying to import drill data")) +
                          "\n" + path + "\n\n" + reason);
        }
        return false;
    }

    DrlxPackageImport import(_productionInfo, progress);
    // Filled only by the catch below. When Import returns false without throwing, it stays empty
    // and no error is shown here.
    wxString failure;
    bool imported = false;
    // An exception leaves imported false, because the assignment never happens, so both kinds of
    // failure take the same way out.
    try
    {
        imported = import.Import(reader.GetDocument(), path);
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::LoadDrlxRapid caught exception! %s", e.what());
        failure = _("An Error occurred while trying to import drill data") + "\n" + wxString::FromUTF8(e.what());
    }
    sink->Close();
    if (!imported)
    {
        // The open production is as it was.
        if (!failure.empty())
            ShowLoadError(failure);
        return false;
    }

    // Has to wait for the import: the page positions refer to the imported set list, and the two
    // calls here read the production now in place.
    prv_FitUnplacedPages(import.GetUnplacedPages());
    prv_NoteNamedByPackage(path);
    const wxString name = wxFileName(path).GetFullName();
    _host.SetTitle("Stridera ~ " + name);
    // The show file that saves were allowed to write belonged to the previous production and must
    // not carry over to this one.
    _writableShowPath.clear();
    const bool package = DrlxPackageReader::IsPackagePath(path);
    // A package counts as the production's file and is bound, so later changes to it on disk can
    // be noticed. A plain JSON file is only a source: the production then has no file, and the
    // empty path releases the one bound before.
    if (package)
    {
        _drlxPath = path;
        _hasDrillFile = true;
        ListPackageAsRecent(path);
        prv_BindOpened(path, false);
    }
    else
    {
        _drlxPath.clear();
        _hasDrillFile = false;
        prv_Bind(wxString());
    }
    // The settings that list the package among the recent files reach the
    // disk while it is shown, and are in place once the open ends.
    const auto show = [this] { _host.ShowOpenedProduction(); };
    if (package)
        GlobalSettings::GetInstance()->SaveWhile(show);
    else
        show();
    if (import.GetNotes().IsEmpty())
        Inform(extension + " " + _("file imported successfully!"), _("Import Complete"));
    else
        SeamSlot<UserPrompts>::Get().Ask(extension + " " + _("file imported with these changes:") + "\n\n" +
                                             import.GetNotes().Describe(),
                                         _("Import Complete"), wxOK | wxICON_WARNING);
    return true;
}

namespace
{
// Resolves dots and relative parts so that one file has one spelling: "/shows/a/../b.drl" becomes
// "/shows/b.drl". The names in _namedByPackage are stored and looked up through this, and a lookup
// without it could miss an entry.
wxString Absolute(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}
} // namespace

void ProductionFiles::prv_FitUnplacedPages(const std::vector<DrillSetListSingleton::UnplacedPage>& pages)
{
    const double scale = GetGui()->GetNewDrillPrintScale();
    DrillSetListSingleton& sets = GetDrillSetList();
    for (const DrillSetListSingleton::UnplacedPage& page : pages)
    {
        // A listed page whose set or subset is not in the current set list is skipped.
        if (!sets.IsValidSubset(page.set, page.subset))
            continue;
        Subset* subset = sets.GetSubset(page.set, page.subset);
        // The scale must be set before the origin, which is computed from it. A page with neither
        // gets the new drill's scale and is centred at that scale; a page with its own scale keeps
        // it and is centred at that one.
        if (!page.scaleGiven)
            subset->SetPrintUserScale(scale, scale);
        if (!page.originGiven)
            subset->SetPrintOrigin(
                _host.CentredPageOrigin(subset->GetPrintUserScaleX(), subset->GetPrintUserScaleY()));
    }
}

// A package keeps the paths of its production's files as written, also
// where they lead outside its folder; a file there is no package's to
// overwrite.
void ProductionFiles::prv_NoteNamedByPackage(const wxString& packagePath)
{
    // Names noted for an earlier package must not restrict the production that took its place.
    _namedByPackage.clear();
    const wxString packageFolder = wxFileName(Absolute(packagePath)).GetPath();
    const ProductionSegment* segment = _productionInfo.GetSegment();
    // Checks the current segment's drill file and the show file. A segment without a file name
    // yields an empty path, so its folder alone is not noted. For a package in "/shows/fall",
    // "/shows/fall/a.drl" stays writable, while "/other/a.drl" is noted unless it lies in the
    // content folder.
    for (const wxString& named : {segment && !segment->GetFilename().empty() ? segment->GetFullPath() : wxString(),
                                  _productionInfo.GetPath()})
        if (!named.empty() && !srd::path::IsStrictlyInside(named, packageFolder) &&
            !srd::path::IsStrictlyInside(named, srd::misc::GetSrdDocumentsDir()))
            _namedByPackage.insert(Absolute(named));
}

// With no names noted, which is the case until a package names a file outside its folders, any
// path may be written.
bool ProductionFiles::MayWriteUnasked(const wxString& path) const
{
    return _namedByPackage.count(Absolute(path)) == 0;
}

// Unpacks the archive, takes over its equipment, then opens its drill. The result speaks only for
// the unpacking: a drill that does not open is told to the user but does not turn it false.
bool ProductionFiles::ImportProduction(const wxFileName& archive, bool askOverwrite)
{
    // The open drill keeps its music until the archive's drill takes its
    // place (the music is decoded in memory: extracting over its file does
    // not disturb it).
    ShowArchiveImport import(srd::misc::GetSrdDocumentsDir(), [](const wxString& target) {
        return SeamSlot<UserPrompts>::Get().AskOverwrite(target, _("The file"));
    });
    const bool complete = import.Import(archive.GetFullPath(), askOverwrite);
    if (!complete)
        SeamSlot<UserPrompts>::Get().Tell(_("The archive could not be imported completely:") + "\n" +
                                              archive.GetFullPath(),
                                          _("Import Error"));
    else if (!import.GetRefused().empty())
        SeamSlot<UserPrompts>::Get().Tell(_("Some entries of the archive lead outside the content folder and were not "
                                  "extracted."),
                                _("Import Warning"));
    // Runs after an incomplete import as well, for whatever was written before it stopped.
    TakeImportedEquipment(import.GetWritten());
    const wxString drill = import.GetDrill();
    if (!drill.empty() && wxFileName::FileExists(drill))
    {
        // What was written is opened; an incomplete import was told above
        // and is not reported complete.
        wxString reason;
        // The reason is collected instead of being told by the load, so the user gets a single
        // message that also says the files are already unpacked.
        if (!LoadOrGiveReason(drill, reason))
            SeamSlot<UserPrompts>::Get().Tell(_("The archive was unpacked into the content folder, but its drill "
                                                "could not be opened.") +
                                                  "\n\n" + reason,
                                              _("Import Error"));
        else if (complete)
            Inform(_("Congratulations! You have just imported a production!") + "\n" +
                       _("The drill file is saved at:") + "\n\n" + drill,
                   _("Import Complete"));
    }
    return complete;
}

// Returns true at once when the drill on disk matches the window. Otherwise it offers a save, and
// only a successful one lets the export go on.
bool ProductionFiles::EnsureSavedForExport()
{
    const ProductionSegment* segment = _productionInfo.GetSegment(-1);
    const wxString drill = segment ? segment->GetFullPath() : wxString();
    // A production opened from a package does not count as on disk even when its segment names an
    // existing drill, because the export reopens the drill file and not the package.
    const bool onDisk = _hasDrillFile && _drlxPath.empty() && !drill.empty() && wxFileName::FileExists(drill);
    if (onDisk && !HasUnsavedChanges())
        return true;
    if (SeamSlot<UserPrompts>::Get().Ask(_("Warning: This Production must be saved before exporting,") + "\n" +
                                   _("would you like to save it now?"),
                               _("Save?"), wxYES_NO | wxCANCEL | wxICON_WARNING) == wxYES)
    {
        // A drill that is not on disk has nothing to compare with and goes straight to asking for
        // a name.
        const SaveOver over = onDisk ? AskBeforeSavingOver(drill) : SaveOver::kSaveAs;
        // Only kWrite supplies a path here. kSaveAs leaves it empty and leads to the file dialog,
        // while kCancel skips both the dialog and the save.
        wxString path = over == SaveOver::kWrite ? drill : wxString();
        if (over != SaveOver::kCancel && path.empty())
        {
            const wxString chosen = SeamSlot<UserPrompts>::Get().ChooseFileToSave(
                _("Save Drill As"), GetDefaultSaveDirectory(), GetDrlSaveFilter());
            path = chosen.empty() ? chosen : EnsureExtension(chosen, "drl");
            if (!ConfirmOverwrite(path))
                path.clear();
        }
        // Only a save that succeeded lets the export reopen the drill safely.
        if (!path.empty() && Save(path))
            return true;
    }
    // Reached by declining, by leaving a dialog without a file and by a save that failed, so each
    // of these ends with the same notice.
    SeamSlot<UserPrompts>::Get().Ask(_("Exporting has been cancelled"), _("Exporting"), wxOK);
    return false;
}

void ProductionFiles::WriteDrillToArchive(ShowArchiveWriter& writer)
{
    writer.AddDrill(_productionInfo);
}

// Opens the show's productions one after the other in this window, so what is needed afterwards is
// copied first. The archive appears only through Commit at the end; any earlier return leaves it
// unwritten.
bool ProductionFiles::ExportShow(const wxString& chosen)
{
    const wxString path = ShowArchiveWriter::ArchivePathFor(chosen);
    // These are taken before the loop, since opening other drills changes what _productionInfo
    // holds. They must stay copies and not become references into it.
    const wxString showPath = _productionInfo.GetPath();
    const ProductionSegment* current = _productionInfo.GetSegment(-1);
    const wxString currentDrill = current ? current->GetFullPath() : wxString();
    // The show keeps its file name in the archive. A show without a file is named after the open
    // drill: "opener.drl" gives "opener.Sdr".
    const wxString showName =
        showPath.empty() ? wxFileName(currentDrill).GetName() + ".Sdr" : wxFileName(showPath).GetFullName();

    // The field scene's texture is not kept in the drill file: it is put back.
    const wxString texture = GetGui()->GetTexturePath();
    ShowArchiveWriter writer(path);
    bool replaced = false;
    const wxString notOpened = prv_AddShowProductions(writer, showName, replaced);
    if (notOpened.empty())
        writer.AddShow(_productionInfo, showName);
    // The archive is put in place only once the drill the user had open is
    // back: an export that leaves another production open is not done.
    const wxString notBack = prv_PutBackAfterExport(writer, replaced, currentDrill);
    // Comes after the drill is back, because opening productions can change the scene's texture.
    // It also runs when the export failed.
    GetGui()->SetTexturePath(texture);
    // Either failure prevents the archive, and both can happen in one export; the message then
    // gives the reason for the missing production first.
    if (!notOpened.empty() || !notBack.empty())
    {
        wxLogError("DrillFrame::OnExportShow: a drill did not open, so '%s' is not written", path);
        wxString message = _("The show could not be exported to") + "\n" + path + "\n\n" +
                           (notOpened.empty() ? notBack : notOpened);
        if (!notOpened.empty() && !notBack.empty())
            message += "\n\n" + notBack;
        SeamSlot<UserPrompts>::Get().Tell(message + "\n\n" + _("No archive was written."), _("Export Error"));
        return false;
    }
    if (writer.Commit())
        return true;
    SeamSlot<UserPrompts>::Get().Tell(_("The archive could not be written:") + "\n" + path, _("Export Error"));
    return false;
}

wxString ProductionFiles::prv_AddShowProductions(ShowArchiveWriter& writer, const wxString& showName, bool& replaced)
{
    // The number of segments is read again on each turn, as every open replaces the production
    // information. The loop also ends once the writer is no longer ok; the empty text returned
    // then says nothing about the writer, and ExportShow relies on Commit for that.
    for (int i = 0; i < _productionInfo.GetNumSegments() && writer.IsOk(); ++i)
    {
        // The pointer is good only until the next drill opens, so the path is copied out of it
        // before LoadOrGiveReason is called.
        const ProductionSegment* segment = _productionInfo.GetSegmentAt(i);
        const wxString drill = segment ? segment->GetFullPath() : wxString();
        wxLogStatus("DrillFrame::OnExportShow: i=%i, segmentPath=%s", i, drill);
        // A segment without a drill file on disk is passed over and does not stop the export.
        if (drill.empty() || !wxFileName::FileExists(drill))
            continue;
        // Opened as the open command opens it: a show file it cannot find
        // is asked for.
        wxString reason;
        if (!LoadOrGiveReason(drill, reason))
            return reason;
        // What the writer pointed at the archive went with the production
        // that was open.
        writer.ForgetPaths();
        // Set only after an open succeeded. It tells prv_PutBackAfterExport that the user's drill
        // is no longer the one in the window.
        replaced = true;
        writer.PointShowAt(_productionInfo, showName);
        writer.AddCanvas(GetGui()->GetTexturePath(), true);
        writer.AddProps();
        writer.AddFlags();
        writer.AddDrumSets();
        if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
            writer.AddMusic(timeline->GetMusicPath(), true);
        writer.AddUniforms("James");
        writer.AddUniforms("Sally");
        // The drill is added last, after the show path and the things it uses have been handled,
        // so that it is written with the paths they leave behind.
        WriteDrillToArchive(writer);
    }
    return wxString();
}

// An empty result means there is nothing to report: the drill is back, or no reopening was tried.
wxString ProductionFiles::prv_PutBackAfterExport(ShowArchiveWriter& writer, bool replaced, const wxString& drill)
{
    // Opened from disk, where it was saved before the export.
    wxString reason;
    // The order of the conditions matters: the drill is opened only when another took its place
    // and its file still exists. An export that opened nothing thus keeps the user's production
    // without a reload.
    if (replaced && !drill.empty() && wxFileName::FileExists(drill) && LoadOrGiveReason(drill, reason))
        return wxString();
    // The production in the window stays, so the paths the writer pointed at the archive must
    // become those of its own files again.
    writer.RestorePaths();
    return reason;
}

void ProductionFiles::ExportShowAsked()
{
    // Asked before the archive's name, since ExportShow reads the drills from disk and would miss
    // changes held only in the window.
    if (!EnsureSavedForExport())
        return;
    const wxString chosen = SeamSlot<UserPrompts>::Get().ChooseFileToSave(
        _("Save Archive As"), GlobalSettings::GetInstance()->GetLastDirectory(), _(kArchiveWildcard));
    if (chosen.empty())
        return;
    RememberFolder(chosen);
    // Worked out here as well as in ExportShow, because the success message needs the name of the
    // file written.
    const wxString path = ShowArchiveWriter::ArchivePathFor(chosen);
    // A failure is told by the export.
    if (ExportShow(path))
        Inform(_("Exporting to file ") + wxFileName(path).GetFullName() + _(" has been completed successfully!"),
               _("Export Complete"));
}

void ProductionFiles::ExportProduction()
{
    // Less strict than ExportShowAsked: a production without unsaved changes goes straight to the
    // dialog, also when it came from a package and has no drill file on disk.
    if (HasUnsavedChanges() && !EnsureSavedForExport())
        return;
    // A window of its own: a title bar to move it by and Escape to leave it.
    DialogExport dialog(_host.GetWindow(), wxID_ANY, _("Export Production"), wxDefaultPosition, wxSize(580, 338),
                        wxDEFAULT_DIALOG_STYLE);
    // Blocks until the dialog is closed. Its result is not used, so nothing here depends on how
    // the user left it.
    dialog.ShowModal();
}
