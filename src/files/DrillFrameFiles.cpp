// The main frame's drill-file operations: opening by extension, loading with
// everything reset before and rebuilt after, and saving drill and show file.
#include "frame/DrillFrame.h"

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "app/Stridera.h"
#include "app/UserPrompts.h"
#include "core/Archives.h"
#include "files/DrillFile.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionSegment.h"
#include "timeline/TimelineModel.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <fstream>
#include <sstream>

namespace
{
// Opens and saves drill files for the main frame, keeping the open production until its
// replacement has been read. Load lets LoadDrl replace the document, then merges in the show file
// the drill names and sets the segment's place, the title and the playback position. LoadDrl takes
// a snapshot, resets, reads, and on failure restores the snapshot or, when that fails too, starts
// a new drill. Save works the other way: it puts the path into the segment, writes the show file,
// then the drill, and marks the undo stack as saved only after the drill is written.
void StoreLoadedFileVersion(int version)
{
    if (auto* app = dynamic_cast<Stridera*>(wxTheApp))
        app->SetLoadedFileVersion(version);
}

void RememberLastOpenedDrill(const wxString& path)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    if (AdministrationSettings* admin = settings->GetAdministrationSettings())
        admin->SetLastOpenedDrill(path);
    settings->Save();
}

// Holds the whole drill in memory, which the snapshot needs; SaveDrl streams to the file instead.
std::string WriteDocument(ProductionInfo& showInfo, const wxString& path)
{
    std::ostringstream out;
    DrillFile::Write(out, showInfo, path);
    return out.str();
}

// The whole file; false when it cannot be read.
bool ReadFileBytes(const wxString& path, std::string& bytes)
{
    // Opened at its end, so that the position read next is the size of the file.
    std::ifstream in(path.utf8_string(), std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff size = in.tellg();
    // A failed position query gives -1, which must not reach resize as a huge unsigned size.
    if (size < 0)
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    // False when fewer bytes arrive than the size promised. An empty file counts as read and gives
    // empty bytes.
    return static_cast<bool>(in.read(bytes.data(), static_cast<std::streamsize>(size)));
}

std::string WriteShowInfo(const ProductionInfo& info)
{
    std::ostringstream out;
    {
        // The archive lives in a scope of its own so that it is finished before the text is taken
        // from the stream.
        srd::archive::OutputArchive archive(out);
        archive << info;
    }
    return out.str();
}
} // namespace

// All that is needed to bring the open production back: two archives as text, and beside them the
// frame and field state that is set again once these have been read.
struct DrillFrame::Snapshot
{
    std::string drill;
    std::string showInfo;
    wxString showPath;
    int currentSegment = 0;
    bool hasDrillFile = false;
    wxString drlxPath;
    wxString title;
    wxString fieldPath;
};

// Null means that the document could not be written; the caller then has no way back except a new
// drill. It has to run before prv_ResetForLoad, which empties what is stored here.
std::unique_ptr<DrillFrame::Snapshot> DrillFrame::prv_TakeSnapshot()
{
    auto snapshot = std::make_unique<Snapshot>();
    try
    {
        // The drill path is empty here and again in prv_RestoreSnapshot, so that writing and
        // reading treat stored paths alike.
        snapshot->drill = WriteDocument(_productionInfo, wxString());
        snapshot->showInfo = WriteShowInfo(_productionInfo);
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::prv_TakeSnapshot %s", e.what());
        return nullptr;
    }
    snapshot->showPath = _productionInfo.GetPath();
    snapshot->currentSegment = _productionInfo.GetCurrentSegment();
    snapshot->hasDrillFile = _hasDrillFile;
    snapshot->drlxPath = _drlxPath;
    snapshot->title = GetTitle();
    snapshot->fieldPath = GetGui()->GetFieldPath();
    return snapshot;
}

// False leaves the document partly restored, and the caller has to replace it.
bool DrillFrame::prv_RestoreSnapshot(const Snapshot& snapshot)
{
    try
    {
        _productionInfo.Clear();
        DrillFile::Read(snapshot.drill, _productionInfo, wxString());
        // The show information is read after the drill, because reading a drill also puts its
        // segment into _productionInfo; the stored show has the last word.
        std::istringstream show(snapshot.showInfo);
        srd::archive::InputArchive archive(show);
        archive >> _productionInfo;
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::prv_RestoreSnapshot %s", e.what());
        return false;
    }
    _productionInfo.SetPath(snapshot.showPath);
    _productionInfo.SetCurrentSegment(snapshot.currentSegment);
    // Set before the caller reports the error, since ShowLoadError looks at this flag to decide
    // whether the title stays.
    _hasDrillFile = snapshot.hasDrillFile;
    _drlxPath = snapshot.drlxPath;
    SetTitle(snapshot.title);
    GetGui()->SetFieldPath(snapshot.fieldPath);
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    return true;
}

void DrillFrame::OpenFile(const wxString& path)
{
    // Compared in lower case, so "Fall.ZIP" goes the way of a package. A name without an
    // extension, or with an unknown one, is tried as a drill.
    const wxString extension = wxFileName(path).GetExt().Lower();
    if (extension == "drlx" || extension == "zip")
        return LoadDrlxRapid(path);
    if (extension == "stridera")
    {
        ImportProduction(wxFileName(path), true);
        return;
    }
    Load(path, false);
}

void DrillFrame::prv_ResetForLoad()
{
    _productionInfo.Clear();
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    // The undo steps belong to the document being replaced and must not be applied to the next
    // one.
    if (UndoSingleton* undo = UndoSingleton::GetInstance())
        undo->ClearAll();
    GetGui()->SetFieldPath("NONE");
}

void DrillFrame::Load(const wxString& path, bool quiet)
{
    wxLogStatus("DrillFrame::Load");
    wxBusyCursor busy;
    wxLogStatus("Load file Name: %s", path);
    // LoadDrl has already told the user and put a document in place, so a log line is enough here.
    if (!LoadDrl(path))
    {
        wxLogError("DrillFrame::Load .drl didn't load properly");
        return;
    }
    _drlxPath.clear();
    const wxFileName name(path);
    wxLogStatus("DrillFrame::load productionInfo");
    ProductionSegment* current = _productionInfo.GetSegment();
    if (current)
    {
        // A copy, because LoadProductionInfo may assign a whole new show to _productionInfo and
        // leave the pointer dangling.
        const ProductionSegment copy = *current;
        wxString showPath = copy.GetProductionPath();
        wxString drillFolder = name.GetPath(wxPATH_GET_VOLUME);
        LoadProductionInfo(showPath, drillFolder, quiet);
        // The drill's own segment joins the show read above, or stands alone when no show file was
        // loaded.
        _productionInfo.AddSegment(copy);
    }
    else
    {
        _productionInfo.AddSegment(ProductionSegment());
    }
    // Asked for again, as the list has changed since the first pointer was taken. Folder and name
    // come from the path opened, so a drill that was moved gets its present place and not the
    // stored one.
    if (ProductionSegment* segment = _productionInfo.GetSegment())
    {
        segment->SetDirectory(name.GetPath(wxPATH_GET_VOLUME));
        segment->SetFilename(name.GetFullName());
        segment->SetStartingSet(GetDrillSetList().GetStartingSet());
    }
    SetTitle("Stridera ~ " + name.GetFullName());
    _hasDrillFile = true;
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
    {
        timeline->CalculateSetAndCount();
        timeline->ScrollToPlayhead();
    }
    wxLogStatus("DrillFrame::Load loading completed successfully");
}

bool DrillFrame::LoadDrl(const wxString& path)
{
    // The file is read whole first: the document is only touched once the
    // bytes are there, and a failure puts the open production back.
    std::string bytes;
    // A file that cannot be read goes on as empty bytes; DrillFile::Read throws on them, and the
    // failure takes the same way back as a damaged file.
    if (!ReadFileBytes(path, bytes))
        bytes.clear();
    std::unique_ptr<Snapshot> snapshot = prv_TakeSnapshot();
    prv_ResetForLoad();
    wxString message;
    // Stays 0 when the reading throws, and that 0 is stored for the program as well.
    int loadedVersion = 0;
    try
    {
        loadedVersion = DrillFile::Read(bytes, _productionInfo, path);
    }
    catch (const boost::archive::archive_exception& e)
    {
        wxLogError("DrillFrame::LoadDrl EXCEPTION CAUGHT WHILE LOADING, errorcode=%li, errorDesc=%s",
                   static_cast<long>(e.code), e.what());
        message = _("An Error occurred while trying to load this file") + "\n" +
                  wxString::Format("Error code %li: %s", static_cast<long>(e.code), e.what());
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::LoadDrl %s", e.what());
        message = _("An unknown Error occurred while trying to load this file") + "\n";
    }
    StoreLoadedFileVersion(loadedVersion);
    // A newer file is no exception: Read answers its version and leaves the production alone. With
    // kFileVersion at 32, a file of version 33 ends here with a message.
    if (message.empty() && loadedVersion > DrillFile::kFileVersion)
        message = _("The file you are trying to open is from a newer version of Stridera.") + "\n" +
                  _("To open this file you must update to a newer version.") + "\n" +
                  _("Please visit us online at https://stridera.example.com.");
    if (!message.empty())
    {
        // Done before the message is shown, so that the user sees a whole document behind it.
        if (!snapshot || !prv_RestoreSnapshot(*snapshot))
            NewDrill();
        ShowLoadError(message);
        return false;
    }
    RememberLastOpenedDrill(path);
    return true;
}

void DrillFrame::ShowLoadError(const wxString& message)
{
    UserPrompts::Get().Tell(message, _("Stridera Error"));
    // A document that has a file keeps its title, which after a failed load is the restored one.
    if (!_hasDrillFile)
        SetTitle(_("Stridera"));
}

// Also the last resort after a failed load or import, so it resets each part itself and does not
// count on the state it finds.
void DrillFrame::NewDrill()
{
    if (UndoSingleton* undo = UndoSingleton::GetInstance())
        undo->ClearAll();
    PerformerListSingleton::RenewInstance();
    DrillSetListSingleton& setList = GetDrillSetList();
    if (TimelineModel* timeline = setList.GetTimelineModel())
        timeline->Reset();
    setList.Clear();
    setList.GetDrillSetAt(1);
    setList.SetCurrentSetAndCount(1, 0);
    GetGui()->SetFieldPath("NONE");
    _productionInfo.Clear();
    // The production is given one blank segment, as in Load and Save, so that there is a place to
    // put the drill's path.
    _productionInfo.AddSegment(ProductionSegment());
    _hasDrillFile = false;
    _drlxPath.clear();
    SetTitle("Stridera ~ New Drill");
}

// True when the drill was written. A show file that fails or is not named does not stop the drill
// from being saved.
bool DrillFrame::Save(const wxString& requested)
{
    wxLogStatus("DrillFrame::Save");
    wxBusyCursor busy;
    wxString path = requested;
    srd::misc::NormalizePathSeparators(path);
    path = EnsureExtension(path, "drl");
    if (_productionInfo.GetNumSegments() == 0)
        _productionInfo.AddSegment(ProductionSegment());
    // The path goes into the segment before anything is written, since both the show file and the
    // drill are written from _productionInfo.
    if (ProductionSegment* segment = _productionInfo.GetSegment())
        segment->SetFullPath(path);
    const wxString showPath = _productionInfo.GetPath();
    if (showPath.empty() || !wxFileName::FileExists(showPath))
        PromptShowFileName();
    else
        SaveProductionInfo(showPath);
    if (!SaveDrl(path))
    {
        UserPrompts::Get().Tell(_("The drill could not be saved to") + "\n" + path, _("Stridera Error"));
        return false;
    }
    RememberLastOpenedDrill(path);
    _hasDrillFile = true;
    // From here HasUnsavedChanges answers false until the undo stack changes again.
    if (UndoSingleton* undo = UndoSingleton::GetInstance())
        undo->SetSaved(true);
    SetTitle("Stridera ~ " + wxFileName(path).GetFullName());
    Refresh(false);
    Update();
    return true;
}

bool DrillFrame::SaveDrl(const wxString& path)
{
    wxLogStatus("DrillFrame::SaveDrl(%s)", path);
    try
    {
        // Straight to the file: a large production is never held in memory
        // as text as a whole.
        const auto write = [this, &path](std::ostream& out) {
            DrillFile::Write(out, _productionInfo, path);
            return true;
        };
        if (srd::misc::WriteFileAtomically(path, write))
            return true;
        wxLogError("DrillFrame::SaveDrl could not write '%s'", path);
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::SaveDrl caught exception! %s", e.what());
    }
    return false;
}

// Takes the extension with or without its dot and compares without regard to case. "FALL.DRL"
// stays as it is, "Fall" becomes "Fall.drl", and "Fall.bak" becomes "Fall.bak.drl", since a
// different ending is kept as part of the name.
wxString DrillFrame::EnsureExtension(const wxString& fileName, const wxString& extension)
{
    const wxString dotted = extension.StartsWith(".") ? extension : "." + extension;
    const wxFileName name(fileName);
    if (name.GetFullName().Lower().EndsWith(dotted.Lower()))
        return fileName;
    const wxString folder = name.GetPath(wxPATH_GET_VOLUME);
    // Without a folder no separator is put in front, which would turn a relative name into one at
    // the root.
    return (folder.empty() ? wxString() : folder + wxFileName::GetPathSeparator()) + name.GetFullName() + dotted;
}

wxString DrillFrame::GetDefaultSaveDirectory() const
{
    if (const ProductionSegment* segment = _productionInfo.GetSegment())
    {
        const wxString full = segment->GetFullPath();
        // The automatic save's folder is not offered to the user. Without a drill file, a path of
        // two characters or fewer is taken as no path.
        if (segment->GetFilename() != "__autoSave.tmp" && (_hasDrillFile || full.length() > 2))
            return wxFileName(full).GetPath(wxPATH_GET_VOLUME);
    }
    return GlobalSettings::GetInstance()->GetLastDirectory();
}

wxString DrillFrame::GetAutoSaveFilePath() const
{
    // A path set on the frame goes before the program's common one.
    return _autoSavePath.empty() ? srd::misc::GetAutoSavePath() : _autoSavePath;
}
