// The drill file: opening by extension, opening a drill with its show file
// through a production swap, saving drill and show file.
#include "core/SeamSlot.h"
#include "files/ProductionFiles.h"

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "app/Publisher.h"
#include "app/RunningDrills.h"
#include "frame/Stridera.h"
#include "app/UserPrompts.h"
#include "core/ArchiveFile.h"
#include "core/Archives.h"
#include "core/AtomicFile.h"
#include "core/FileFailure.h"
#include "files/DrillFile.h"
#include "files/InterruptedSave.h"
#include "files/ProductionFilesHost.h"
#include "files/ProductionSwap.h"
#include "files/ProgressSink.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionSegment.h"
#include "timeline/TimelineModel.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <boost/archive/archive_exception.hpp>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

namespace
{
// The show file each production of the show names, in order.
std::vector<wxString> NamedShowFiles(const ProductionInfo& show)
{
    std::vector<wxString> named;
    for (int index = 0; index < show.GetNumSegments(); ++index)
        if (const ProductionSegment* segment = show.GetSegmentAt(index))
            named.push_back(segment->GetProductionPath());
    return named;
}

// The show's file, and the one each production names, as they were.
void PutBackShowFiles(ProductionInfo& show, const wxString& path, const std::vector<wxString>& named)
{
    show.SetPath(path);
    for (int index = 0; index < show.GetNumSegments() && index < static_cast<int>(named.size()); ++index)
        if (ProductionSegment* segment = show.GetSegmentAt(index))
            segment->SetProductionPath(named[static_cast<size_t>(index)]);
}

void StoreLoadedFileVersion(int version)
{
    if (auto* app = dynamic_cast<Stridera*>(wxTheApp))
        app->SetLoadedFileVersion(version);
}

// The autosaved copies are named so in the Drills folder, one per run.
bool IsAutosaveCopy(const wxString& path)
{
    const wxString name = wxFileName(path).GetFullName();
    return name.StartsWith("__autoSave") && name.EndsWith(".tmp");
}

// Why the drill file could not be read, in the user's words; the archive
// library's own error stays in the log.
wxString UnreadDrillReason(const wxString& path, const srd::archive::FileRead& read)
{
    if (read.outcome == srd::archive::FileRead::Outcome::Unreadable)
    {
        const FileFailure failure = FileFailure::OfReading(path);
        if (failure.IsSet())
            return failure.Sentence();
    }
    if (read.cutShort)
        return _("It is cut short: the file ends before the drill does.");
    return _("It is damaged, or it is not a drill file.");
}

// The archive was written by a newer archive library than this program's.
bool IsOfNewerArchive(const srd::archive::FileRead& read)
{
    return read.outcome == srd::archive::FileRead::Outcome::Refused &&
           read.code == static_cast<long>(boost::archive::archive_exception::unsupported_version);
}

// A save under another name may work: the place refused the write (a
// read-only folder or disk), or the user stopped waiting for another
// window's save of the file; a full or damaged disk would refuse the same.
bool MaySaveElsewhere(const FileFailure& failure)
{
    const int error = failure.GetError();
    return error == EACCES || error == EPERM || error == EROFS || error == ECANCELED;
}

// While another window's rename of the drill is under way, the save waits
// for it to compare with its file; the wait shows once it lasts (the sink
// shows its dialog only after a while) and the user may cancel it. False
// once cancelled.
std::function<bool()> WaitForOtherSave(wxWindow* parent, const wxString& path)
{
    auto sink = std::make_shared<std::unique_ptr<ProgressSink>>();
    auto step = std::make_shared<int>(0);
    return [parent, path, sink, step] {
        if (!*sink)
            *sink = SeamSlot<ProgressSink::Factory>::Get().Open(parent, _("Saving Drill"));
        // No end is known: the bar goes round.
        *step = (*step + 5) % 1000;
        const bool goOn = (*sink)->Update(
            *step, wxString::Format(_("Another Stridera window is saving \"%s\". This save waits until that one is "
                                      "done, so that nothing it saves is lost."),
                                    path));
        (*sink)->Yield();
        return goOn;
    };
}

// Puts the drill first in the recent files, in the settings not yet saved;
// false for the autosaved copy, which is no production of the user's.
bool ListAsRecent(const wxString& path)
{
    if (wxFileName(path).SameAs(wxFileName(srd::misc::GetAutoSavePath())))
        return false;
    if (AdministrationSettings* admin = GlobalSettings::GetInstance()->GetAdministrationSettings())
        admin->SetLastOpenedDrill(path);
    return true;
}

void RememberLastOpenedDrill(const wxString& path)
{
    if (ListAsRecent(path))
        GlobalSettings::GetInstance()->Save();
}

// Points the slot at the reason while it lives, and back at what it held.
class HeldLoadError
{
public:
    HeldLoadError(wxString*& slot, wxString& reason) : _slot(slot), _outer(slot) { _slot = &reason; }
    ~HeldLoadError() { _slot = _outer; }
    HeldLoadError(const HeldLoadError&) = delete;
    HeldLoadError& operator=(const HeldLoadError&) = delete;

private:
    wxString*& _slot;
    wxString* _outer;
};
} // namespace

ProductionFiles::ProductionFiles(ProductionFilesHost& host) : _host(host)
{
}

ProductionFiles::~ProductionFiles()
{
    RunningDrills::Leave();
}

bool ProductionFiles::OpenFile(const wxString& path)
{
    const wxString extension = wxFileName(path).GetExt().Lower();
    if (extension == "drlx" || extension == "zip")
        return LoadDrlxRapid(path);
    if (extension == "stridera")
    {
        ImportProduction(wxFileName(path), true);
        return false;
    }
    return Load(path, false);
}

bool ProductionFiles::Load(const wxString& path, bool quiet)
{
    wxLogStatus("DrillFrame::Load");
    wxBusyCursor busy;
    const bool withinShow = _host.PrepareForLoad();
    if (!_host.ResetForProduction(withinShow))
    {
        wxLogStatus("DrillFrame::Load - the current tool stays open, so nothing is opened");
        // The user kept the editor open: told only to a caller that needed the drill.
        if (_heldLoadError)
            *_heldLoadError = _("The drill") + "\n" + path + "\n" +
                              _("was not opened: the editor open in the window was kept open with its unsaved "
                                "changes.");
        return false;
    }
    wxLogStatus("Load file Name: %s", path);
    const wxString source = quiet ? path : prv_OfferNewerCopy(path);
    if (!(withinShow ? prv_OpenDrillIntoShow(path, source) : prv_OpenDrill(path, true, quiet, source)))
    {
        wxLogError("DrillFrame::Load .drl didn't load properly");
        return false;
    }
    const auto show = [&] { prv_ShowLoaded(path, source, withinShow, quiet); };
    // The settings that list the drill among the recent files reach the disk
    // while it is shown, and are in place once the open ends.
    if (ListAsRecent(path))
        GlobalSettings::GetInstance()->SaveWhile(show);
    else
        show();
    wxLogStatus("DrillFrame::Load loading completed successfully");
    return true;
}

bool ProductionFiles::LoadOrGiveReason(const wxString& path, wxString& reason)
{
    reason.clear();
    bool opened = false;
    {
        const HeldLoadError held(_heldLoadError, reason);
        opened = Load(path, false);
    }
    if (!opened && reason.empty())
        reason = _("The drill") + "\n" + path + "\n" + _("could not be opened.");
    return opened;
}

void ProductionFiles::prv_ShowLoaded(const wxString& path, const wxString& source, bool withinShow, bool quiet)
{
    // The newer copy is in no file of its name yet: Save puts it there.
    if (source != path)
        if (UndoSingleton* undo = GetUndoSingleton())
            undo->SetSaved(false);
    if (withinShow)
        prv_BindCurrentSegment(path, _productionInfo);
    _drlxPath.clear();
    // The autosaved copy is no file of the user's: a save asks for one.
    if (IsAutosaveCopy(path))
        prv_Bind(wxString());
    else
        prv_BindOpened(path, quiet);
    _host.SetTitle("Stridera ~ " + wxFileName(path).GetFullName());
    _hasDrillFile = true;
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
    {
        timeline->CalculateSetAndCount();
        timeline->ScrollToPlayhead();
    }
    _host.ShowOpenedProduction();
}

bool ProductionFiles::LoadDrl(const wxString& path)
{
    if (!prv_OpenDrillIntoShow(path, path))
        return false;
    RememberLastOpenedDrill(path);
    prv_BindOpened(path, false);
    return true;
}

wxString ProductionFiles::prv_OfferNewerCopy(const wxString& path)
{
    const wxString copy = InterruptedSave::FindNewerDrill(path);
    if (copy.empty())
        return path;
    wxLogWarning("DrillFrame::Load a newer copy of %s lies beside it: %s", path, copy);
    const wxString question =
        wxString::Format(_("A newer copy of \"%s\" lies beside it, written whole by a save that was stopped "
                           "before it could put the copy in place:"),
                         wxFileName(path).GetFullName()) +
        "\n\n" + copy + "\n\n" +
        _("Open the newer copy? Saving the drill then puts it in place; No opens the drill as it is.");
    if (SeamSlot<UserPrompts>::Get().Ask(question, _("Stridera"), wxYES_NO | wxICON_QUESTION) != wxYES)
        return path;
    return copy;
}

bool ProductionFiles::prv_OpenDrillIntoShow(const wxString& path, const wxString& source)
{
    ProductionInfo show;
    show.Swap(_productionInfo);
    const bool read = prv_OpenDrill(path, false, false, source);
    // What was read in place of the show is the drill's own record alone.
    const ProductionSegment* current = read ? _productionInfo.GetSegment() : nullptr;
    const std::unique_ptr<ProductionSegment> record(current ? new ProductionSegment(*current) : nullptr);
    _productionInfo.Swap(show);
    if (record)
        _productionInfo.AddSegment(*record);
    return read;
}

bool ProductionFiles::prv_OpenDrill(const wxString& path, bool withShow, bool quiet, const wxString& source)
{
    wxString message;
    bool newer = false;
    {
        ProductionSwap swap(_productionInfo);
        message = prv_ReadDrill(source, swap, newer);
        if (message.empty())
        {
            wxLogStatus("DrillFrame::load productionInfo");
            if (withShow)
                prv_AttachShowInfo(path, swap.GetShowInfo(), quiet);
            swap.Commit();
        }
    }
    // The reader did its part on a newer program's drill: it is listed as
    // the last one opened, for an updated program to open from the list.
    if (newer)
        RememberLastOpenedDrill(path);
    // Told only once the open production is back in place.
    if (!message.empty())
    {
        ShowLoadError(message);
        return false;
    }
    if (withShow)
        _namedByPackage.clear();
    return true;
}

wxString ProductionFiles::prv_ReadDrill(const wxString& path, ProductionSwap& swap, bool& newer)
{
    DrillFile file(swap, path);
    int version = 0;
    const srd::archive::FileRead read =
        srd::archive::ReadArchiveFile(path, file.Reader(version), "DrillFrame::LoadDrl");
    // A newer program wrote it: a newer archive library, drill class or
    // file version. It is not damaged, and updating opens it.
    newer = IsOfNewerArchive(read) || (read && file.IsNewerVersion());
    if (newer)
        return _("The file you are trying to open is from a newer version of Stridera.") + "\n" + path + "\n\n" +
               _("To open this file you must update to a newer version.") + "\n" + _("Please visit us online at ") +
               publisher::kWebAddress + ".";
    if (!read)
        return _("An Error occurred while trying to load this file") + "\n" + path + "\n\n" + UnreadDrillReason(path, read);
    StoreLoadedFileVersion(version);
    return wxString();
}

void ProductionFiles::prv_AttachShowInfo(const wxString& path, ProductionInfo& showInfo, bool quiet)
{
    const wxFileName name(path);
    _writableShowPath.clear();
    if (const ProductionSegment* current = showInfo.GetSegment())
    {
        const ProductionSegment copy = *current;
        if (!(IsAutosaveCopy(path) && prv_ReadAutosaveShow(path, showInfo)))
        {
            // A drill reached through a link keeps its show file beside the
            // file the link leads to, where saves write the drill.
            wxString drillFolder = wxFileName(AtomicFile::Resolve(path)).GetPath(wxPATH_GET_VOLUME);
            wxString showPath = prv_ShowFileOf(copy.GetProductionPath(), drillFolder);
            // The show file beside the drill is the production's own, to
            // be saved with it (also after a Save As to another folder).
            if (prv_ReadShowInfo(showInfo, showPath, drillFolder, quiet) &&
                wxFileName::DirName(wxFileName(showInfo.GetPath()).GetPath()).SameAs(wxFileName::DirName(drillFolder)))
                _writableShowPath = showInfo.GetPath();
        }
        showInfo.AddSegment(copy);
    }
    else
    {
        showInfo.AddSegment(ProductionSegment());
    }
    prv_BindCurrentSegment(path, showInfo);
}

void ProductionFiles::prv_BindCurrentSegment(const wxString& path, ProductionInfo& showInfo)
{
    const wxFileName name(path);
    if (ProductionSegment* segment = showInfo.GetSegment())
    {
        segment->SetDirectory(name.GetPath(wxPATH_GET_VOLUME));
        segment->SetFilename(name.GetFullName());
        segment->SetStartingSet(GetDrillSetList().GetStartingSet());
    }
}

void ProductionFiles::ShowLoadError(const wxString& message)
{
    if (_heldLoadError)
    {
        *_heldLoadError = message;
        return;
    }
    // The open production stays, and with it the window's title.
    SeamSlot<UserPrompts>::Get().Tell(message, _("Stridera Error"));
}

void ProductionFiles::NewDrill()
{
    {
        ProductionSwap swap(_productionInfo);
        // A new drill starts with one set of 8 counts, as the add-set command adds it.
        GetDrillSetList().AddNewSet(8, -1, true, false);
        swap.GetShowInfo().AddSegment(ProductionSegment());
        swap.Commit();
    }
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    FitFirstPage();
    _hasDrillFile = false;
    _drlxPath.clear();
    _writableShowPath.clear();
    _namedByPackage.clear();
    prv_Bind(wxString());
    _host.SetTitle(_("Stridera ~ New Drill"));
}

void ProductionFiles::FitFirstPage()
{
    if (DrillSet* first = GetDrillSetList().GetDrillSetAt(1))
    {
        const double scale = GetGui()->GetNewDrillPrintScale();
        first->SetPrintUserScale(scale, scale);
    }
    _host.FitFirstPage();
}

bool ProductionFiles::Save(const wxString& requested)
{
    wxLogStatus("DrillFrame::Save");
    wxBusyCursor busy;
    wxString path = requested;
    srd::misc::NormalizePathSeparators(path);
    if (!HasFileName(path, "drl"))
    {
        // Nothing is written under no name (the folder's own path plus
        // ".drl"): the caller asks for one.
        wxLogError("DrillFrame::Save refused the path '%s', which names no file", path);
        return false;
    }
    path = EnsureExtension(path, "drl");
    // Nothing is asked or written for a drill whose folder has gone, not
    // even its show file elsewhere.
    if (IsFolderGone(path))
    {
        wxLogError("DrillFrame::Save the folder of '%s' does not exist", path);
        SeamSlot<UserPrompts>::Get().Tell(_("The drill could not be saved to") + "\n" + path + "\n\n" +
                                              _("Its folder no longer exists."),
                                          _("Stridera Error"));
        return false;
    }
    if (_productionInfo.GetNumSegments() == 0)
        _productionInfo.AddSegment(ProductionSegment());
    ProductionSegment* segment = _productionInfo.GetSegment();
    const ProductionSegment before = segment ? *segment : ProductionSegment();
    const wxString showBefore = _productionInfo.GetPath();
    const std::vector<wxString> namedBefore = NamedShowFiles(_productionInfo);
    if (segment)
        segment->SetFullPath(path);
    // The drill names its show file, so the name is settled first; the show
    // file is written only once the drill is in place, so that a drill that
    // could not be written leaves both files as they were.
    wxString showPath = ShowFileToWrite(path);
    if (showPath.empty() || !MayWriteUnasked(showPath))
        showPath = prv_AskShowFileName();
    if (!showPath.empty())
    {
        showPath = EnsureExtension(showPath, "Sdr");
        _productionInfo.SetPath(showPath);
    }
    const FileFailure::Watch failure;
    // Asked once for one save.
    const bool guarded = !_replaceablePath.empty() && wxFileName(path).SameAs(wxFileName(_replaceablePath));
    _replaceablePath.clear();
    _foundChanged = false;
    _saveAsRequested = false;
    if (!prv_WriteDrill(path, guarded ? &_replaceableStamp : nullptr))
    {
        // The production stays bound to the files it was saved to before.
        if (ProductionSegment* current = _productionInfo.GetSegment())
        {
            current->SetDirectory(before.GetDirectory());
            current->SetFilename(before.GetFilename());
        }
        PutBackShowFiles(_productionInfo, showBefore, namedBefore);
        // Asked about by the caller, as before a save.
        if (_foundChanged)
            return false;
        const wxString message = FileFailure::SaveMessage(_("The drill could not be saved to"), path, failure);
        UserPrompts& prompts = SeamSlot<UserPrompts>::Get();
        if (!MaySaveElsewhere(failure.Get()))
            prompts.Tell(message, _("Stridera Error"));
        else
            _saveAsRequested = prompts.Ask(message + "\n\n" + _("Save the drill under another name?"),
                                           _("Stridera Error"), wxYES_NO | wxICON_WARNING) == wxYES;
        return false;
    }
    const bool showSaved = showPath.empty() || prv_SaveShowAfterDrill(path, showPath);
    _productionInfo.SetSaveDate(wxDateTime::Now());
    RememberLastOpenedDrill(path);
    _hasDrillFile = true;
    // Saved under this name, the production is this drill file's: the
    // package it came from is no longer where Save writes.
    _drlxPath.clear();
    prv_Bind(path);
    // A show file that could not be written keeps the production unsaved:
    // what only it holds is in no file yet.
    if (showSaved)
        MarkSaved();
    else
        _host.DrillSaved();
    _host.SetTitle("Stridera ~ " + wxFileName(path).GetFullName());
    _host.RepaintNow();
    return showSaved;
}

void ProductionFiles::MarkSaved()
{
    if (UndoSingleton* undo = GetUndoSingleton())
        undo->SetSaved(true);
    _host.DrillSaved();
}

bool ProductionFiles::prv_SaveShowAfterDrill(const wxString& drillPath, const wxString& showPath)
{
    const FileFailure::Watch failure;
    if (prv_WriteShowFile(showPath))
        return true;
    SeamSlot<UserPrompts>::Get().Tell(
        _("The drill was saved to") + "\n" + drillPath + "\n\n" +
            FileFailure::SaveMessage(_("but its show file could not be saved to"), showPath, failure),
        _("Stridera Error"));
    return false;
}

bool ProductionFiles::IsFolderGone(const wxString& path)
{
    // Something else in the folder's place is another failure, told as
    // the write finds it.
    const wxString folder = wxFileName(path).GetPath();
    return !folder.empty() && !wxFileName::Exists(folder);
}

bool ProductionFiles::SaveDrl(const wxString& path)
{
    return prv_WriteDrill(path, nullptr);
}

bool ProductionFiles::prv_WriteDrill(const wxString& path, const FileStamp* onlyOver)
{
    wxLogStatus("DrillFrame::SaveDrl(%s)", path);
    try
    {
        // Straight to the file: a large production is never held in memory
        // as text as a whole.
        const auto write = [this, &path](std::ostream& out) {
            const Gui& scene = *GetGui();
            DrillFile::Write(out, _productionInfo, path, scene.GetCanvas(), scene.GetBullPen());
            return true;
        };
        if (onlyOver ? srd::misc::WriteFileAtomically(path, write, *onlyOver, _foundChanged,
                                                      WaitForOtherSave(_host.GetWindow(), path))
                     : srd::misc::WriteFileAtomically(path, write))
            return true;
        wxLogError("DrillFrame::SaveDrl could not write '%s'", path);
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::SaveDrl caught exception! %s", e.what());
    }
    return false;
}

ProductionFiles::SaveOver ProductionFiles::AskBeforeSavingOver(const wxString& path)
{
    _replaceablePath.clear();
    if (_boundPath.empty() || !wxFileName(path).SameAs(wxFileName(_boundPath)))
        return SaveOver::kWrite;
    const FileStamp now = FileStamp::Of(path);
    _replaceablePath = path;
    _replaceableStamp = now;
    // A file that has gone holds nothing to lose.
    if (!now.Exists() || now == _boundStamp)
        return SaveOver::kWrite;
    wxLogWarning("ProductionFiles: %s changed on disk since this window read or wrote it", path);
    const wxString message =
        wxString::Format(_("The file \"%s\" has changed on disk since this window opened or saved it: another "
                           "Stridera window, or another program, has saved it."),
                         path) +
        "\n\n" + _("Overwrite it with the drill of this window, save this drill under another name, or cancel?");
    switch (SeamSlot<UserPrompts>::Get().AskLabelled(message, _("Stridera: File Changed on Disk"), _("Overwrite"),
                                                     _("Save As...")))
    {
    case wxYES: return SaveOver::kWrite;
    case wxNO: _replaceablePath.clear(); return SaveOver::kSaveAs;
    default: _replaceablePath.clear(); return SaveOver::kCancel;
    }
}

void ProductionFiles::prv_Bind(const wxString& path)
{
    _replaceablePath.clear();
    _boundPath = path;
    _boundStamp = FileStamp::Of(path);
    RunningDrills::SetOpen(path);
}

void ProductionFiles::prv_BindOpened(const wxString& path, bool quiet)
{
    prv_Bind(path);
    const std::vector<long> others = RunningDrills::OthersWithOpen(path);
    if (others.empty() || quiet)
        return;
    wxLogWarning("ProductionFiles: %s is also open in another running Stridera (process %ld)", path, others.front());
    SeamSlot<UserPrompts>::Get().Tell(
        wxString::Format(_("The file \"%s\" is open in another Stridera window too."), path) + "\n\n" +
            _("Saving it in both windows would replace what the other window saved: close it in one of them, or "
              "save this one under another name."),
        _("Stridera"));
}

bool ProductionFiles::ConfirmOverwrite(const wxString& path)
{
    if (!wxFileExists(path))
        return true;
    const wxString message = _("A file named \"") + wxFileName(path).GetFullName() + _("\" already exists.\n\n") +
                             _("Do you want to overwrite the existing file?");
    return SeamSlot<UserPrompts>::Get().Ask(message, _("Stridera: File Already Exists"), wxYES_NO | wxICON_WARNING) ==
           wxYES;
}

bool ProductionFiles::HasFileName(const wxString& path, const wxString& extension)
{
    const wxString name = wxFileName(path).GetFullName();
    const wxString dotted = extension.StartsWith(".") ? extension : "." + extension;
    return !name.empty() && name.Lower() != dotted.Lower();
}

bool ProductionFiles::WriteAutosaveCopy(const wxString& path)
{
    if (!SaveDrl(path))
        return false;
    const wxString showCopy = AutosaveShowPath(path);
    try
    {
        std::ostringstream out;
        {
            srd::archive::OutputArchive archive(out);
            archive << static_cast<const ProductionInfo&>(_productionInfo);
        }
        if (srd::misc::WriteFileAtomically(showCopy, out.str()))
            return true;
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::WriteAutosaveCopy caught exception! %s", e.what());
    }
    wxLogError("DrillFrame::WriteAutosaveCopy could not write '%s'", showCopy);
    if (wxFileExists(showCopy))
        wxRemoveFile(showCopy);
    return false;
}

wxString ProductionFiles::AutosaveShowPath(const wxString& path)
{
    return path + ".Sdr";
}

void ProductionFiles::RemoveAutosaveCopy(const wxString& path)
{
    for (const wxString& file : {path, AutosaveShowPath(path)})
        if (wxFileExists(file))
            wxRemoveFile(file);
}

bool ProductionFiles::prv_ReadAutosaveShow(const wxString& path, ProductionInfo& showInfo)
{
    const wxString showCopy = AutosaveShowPath(path);
    ProductionInfo read;
    const auto reader = [&read](srd::archive::InputArchive& archive) { archive >> read; };
    if (!wxFileExists(showCopy) || !srd::archive::ReadArchiveFile(showCopy, reader, "DrillFrame::RecoverShow"))
    {
        SeamSlot<UserPrompts>::Get().Tell(
            _("The show's details (performing unit, notes and its other productions) could not be recovered "
              "with the drill: they are as the show file last saved them."),
            _("Stridera"));
        return false;
    }
    showInfo = read;
    // The user's show file, where the next save writes the show.
    showInfo.SetPath(read.GetPath());
    return true;
}

wxString ProductionFiles::GetDrlSaveFilter()
{
    return _("Drill Files (*.drl)|*.drl|All Files (*.*)|*.*");
}

wxString ProductionFiles::EnsureExtension(const wxString& fileName, const wxString& extension)
{
    const wxString dotted = extension.StartsWith(".") ? extension : "." + extension;
    const wxFileName name(fileName);
    if (name.GetFullName().Lower().EndsWith(dotted.Lower()))
        return fileName;
    const wxString folder = name.GetPath(wxPATH_GET_VOLUME);
    return (folder.empty() ? wxString() : folder + wxFileName::GetPathSeparator()) + name.GetFullName() + dotted;
}

wxString ProductionFiles::GetDefaultSaveDirectory() const
{
    if (const ProductionSegment* segment = _productionInfo.GetSegment())
    {
        const wxString full = segment->GetFullPath();
        // A package may name no folder for its production (the full path
        // is then the root's), or one of another machine; a folder that has
        // gone offers nothing to choose in.
        if (segment->GetFilename() != "__autoSave.tmp" && (_hasDrillFile || full.length() > 2) &&
            !segment->GetDirectory().empty() && wxFileName::DirExists(segment->GetDirectory()))
            return wxFileName(full).GetPath(wxPATH_GET_VOLUME);
    }
    return GlobalSettings::GetInstance()->GetLastDirectory();
}

wxString ProductionFiles::GetAutoSaveFilePath() const
{
    return _autoSavePath.empty() ? srd::misc::GetAutoSavePath() : _autoSavePath;
}
