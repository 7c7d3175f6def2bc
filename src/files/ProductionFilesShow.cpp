// The show file: finding the show file of a drill, reading and writing it,
// asking for its name, and reading the segment a drill keeps.
#include "files/ProductionFiles.h"

#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "app/UserPrompts.h"
#include "core/ArchiveFile.h"
#include "core/Archives.h"
#include "core/AtomicFile.h"
#include "core/FileFailure.h"
#include "core/wxStringBoostSerialization.h"
#include "files/DrillFile.h"
#include "files/ProductionFilesHost.h"
#include "sets/ProductionSegment.h"

#include <boost/archive/archive_exception.hpp>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <sstream>
#include "core/SeamSlot.h"

namespace
{
// Stands in for a path that is empty or names a folder. The search in prv_ReadShowInfo recognises
// it and then looks for no file name at all, so a real file of this name is never picked up by
// accident.
const char* const kNoShowFile = "DoesNotExist.Sdr";

// Both strings are taken whole as folders, so the last part is not mistaken for a file name, and
// two spellings of one folder compare equal.
bool SameFolder(const wxString& a, const wxString& b)
{
    return wxFileName::DirName(a).SameAs(wxFileName::DirName(b));
}

// An empty path matches nothing, not even another empty one. Without that test an unset
// _writableShowPath could pass for a match.
bool SameFile(const wxString& a, const wxString& b)
{
    return !a.empty() && !b.empty() && wxFileName(a).SameAs(wxFileName(b));
}

// The drill's own show file in its folder: the one named after the drill
// (its extension in any case), else a new one of that name.
wxString ShowFileNamedAfter(const wxFileName& drill)
{
    const wxDir folder(drill.GetPath());
    wxString name;
    // A folder that cannot be opened has nothing to list, and the new name below is returned.
    if (folder.IsOpened())
        for (bool more = folder.GetFirst(&name, wxString(), wxDIR_FILES); more; more = folder.GetNext(&name))
        {
            const wxFileName candidate(drill.GetPath(), name);
            // The folder is listed rather than probed for one spelling, because on a
            // case-sensitive file system "Fall.SDR" and "Fall.Sdr" are different files. The base
            // name must match exactly; only the extension is compared without case.
            if (candidate.GetName() == drill.GetName() && candidate.GetExt().Lower() == "sdr")
                return candidate.GetFullPath();
        }
    // The file need not exist yet: the caller gets a path to create.
    return wxFileName(drill.GetPath(), drill.GetName() + ".Sdr").GetFullPath();
}
} // namespace

// Looks in the program's drills folder first, then in the drill's own; the first hit wins, and an
// empty result means not found.
wxString ProductionFiles::prv_FindShowFile(const wxString& fileName, const wxString& drillFolder)
{
    if (fileName.empty())
        return wxString();
    for (const wxString& folder : {srd::misc::GetSrdDrillsDir(false), drillFolder})
    {
        const wxFileName candidate(folder, fileName);
        // An empty folder is skipped, since the candidate would otherwise be looked up in the
        // current directory.
        if (!folder.empty() && candidate.FileExists())
            return candidate.GetFullPath();
    }
    return wxString();
}

// Prefers a show file lying beside the drill to the path stored in it. With "C:\Shows\Fall.Sdr"
// stored and the drill now in /home/band, /home/band/Fall.Sdr is returned if it exists, else the
// stored path unchanged.
wxString ProductionFiles::prv_ShowFileOf(const wxString& storedPath, const wxString& drillFolder)
{
    wxString stored = storedPath;
    // With forward slashes and the Unix format, the file name is split off a Windows path on every
    // platform.
    stored.Replace("\\", "/");
    const wxString fileName = wxFileName(stored, wxPATH_UNIX).GetFullName();
    if (fileName.empty() || drillFolder.empty())
        return storedPath;
    const wxFileName beside(drillFolder, fileName);
    return beside.FileExists() ? beside.GetFullPath() : storedPath;
}

// On failure _productionInfo keeps what it held, though showPath and drillFolder may have been
// rewritten on the way.
bool ProductionFiles::LoadProductionInfo(wxString& showPath, wxString& drillFolder, bool quiet)
{
    if (!prv_ReadShowInfo(_productionInfo, showPath, drillFolder, quiet))
        return false;
    _writableShowPath = _productionInfo.GetPath();
    return true;
}

// Chooses the show file that saving the drill may write; an empty result means none. For a drill
// /b/Two with /a/Fall.Sdr stored and not writable, it tries /b/Fall.Sdr, then settles on
// /b/Two.Sdr.
wxString ProductionFiles::ShowFileToWrite(const wxString& drillPath) const
{
    const wxString stored = _productionInfo.GetPath();
    if (stored.empty())
        return wxString();
    // Beside the file a link leads to, where the drill is written.
    const wxFileName drill(AtomicFile::Resolve(drillPath));
    const wxFileName show(stored);
    // A show file that has since disappeared gives an empty result, so it is not created again
    // here.
    if (SameFolder(show.GetPath(), drill.GetPath()) || SameFile(stored, _writableShowPath))
        return show.FileExists() ? stored : wxString();
    // A show file that the drill only names, in another folder (the drill
    // was copied or moved without it, or with it under another name): it
    // belongs to the productions of that folder and stays as it is.
    const wxFileName beside(drill.GetPath(), show.GetFullName());
    if (beside.FileExists())
        return beside.GetFullPath();
    return ShowFileNamedAfter(drill);
}

bool ProductionFiles::prv_ReadShowInfo(ProductionInfo& showInfo, wxString& showPath, wxString& drillFolder,
                                       bool quiet)
{
    // A path starting with "Drills" is relative to the documents folder, and must be completed
    // before it is made absolute below.
    if (showPath.StartsWith("Drills"))
        showPath = srd::misc::GetSrdDocumentsDir(true) + showPath;
    wxLogStatus("DrillFrame::LoadProductionInfo(%s)", showPath);
    showPath.Replace("\\", "/");
    srd::misc::NormalizePathSeparators(showPath);
    wxLogStatus("DrillFrame::LoadProductionInfo(%s) path Separator fixed.", showPath);

    // The normalised copy is used for the existence test and the file name; showPath itself keeps
    // its spelling.
    wxFileName name(showPath);
    name.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE |
                   wxPATH_NORM_LONG | wxPATH_NORM_SHORTCUT);
    if (showPath.empty() || wxFileName::DirExists(showPath))
    {
        wxLogError("DrillFrame::LoadProductionInfo(path=%s) path is not a valid show file", showPath);
        showPath = kNoShowFile;
    }
    if (showPath == kNoShowFile || !name.FileExists())
    {
        wxLogError("DrillFrame::LoadProductionInfo file '%s' doesn't exist; Looking in other directories.",
                   name.GetFullPath());
        srd::misc::NormalizePathSeparators(drillFolder);
        wxString found = prv_FindShowFile(showPath == kNoShowFile ? wxString() : name.GetFullName(), drillFolder);
        if (!found.empty())
        {
            const wxString message = _("Stridera has found a .Sdr production file ") +
                                     _("that was not in the location specified:") + "\n\n" + found + "\n\n" +
                                     _("Would you like to load this show file?");
            // A file found elsewhere is used only if the user agrees. A refusal clears it and goes
            // on as if nothing had been found.
            if (SeamSlot<UserPrompts>::Get().Ask(message, _("Stridera - Drill Design"),
                                       wxYES_NO | wxICON_QUESTION | wxCENTRE | wxSTAY_ON_TOP) != wxYES)
            {
                wxLogStatus("DrillFrame::LoadProductionInfo user did not load the .Sdr file.");
                found.clear();
            }
        }
        if (found.empty())
        {
            wxLogError("DrillFrame::LoadProductionInfo file could not be found, even in expanded directory search");
            // A quiet load ends here instead of asking the user to locate the file.
            if (quiet)
                return false;
            wxString located = showPath;
            // A path that comes back empty or unchanged counts as no choice.
            if (!srd::misc::LocateMissingFile(located) || located.empty() || located == showPath)
            {
                wxLogError("DrillFrame::LoadProductionInfo user did not locate another .Sdr file.");
                return false;
            }
            found = located;
            // The user's choice: saves write it wherever it lies.
            _writableShowPath = located;
        }
        wxLogStatus("DrillFrame::LoadProductionInfo user loaded the .Sdr file that was found.");
        // The caller's path now names the file that is really read.
        showPath = found;
    }

    // The show is read whole into a separate object first, so that a damaged
    // show file leaves the show information as it was.
    ProductionInfo read;
    const auto reader = [&read](srd::archive::InputArchive& archive) { archive >> read; };
    if (!srd::archive::ReadArchiveFile(showPath, reader, "DrillFrame::LoadProductionInfo"))
        return false;
    showInfo = read;
    // Path and segment are set after the copy, which would overwrite them.
    showInfo.SetPath(showPath);
    showInfo.SetCurrentSegment(0);
    // The show file keeps no save date of its own: it was saved when it was
    // last written.
    showInfo.SetSaveDate(wxFileName(showPath).GetModificationTime());
    return true;
}

bool ProductionFiles::SaveProductionInfo(const wxString& requested)
{
    wxLogStatus("DrillFrame::SaveProductionInfo");
    const wxString path = EnsureExtension(requested, "Sdr");
    _productionInfo.SetPath(path);
    // Made before the write, because the message below is built from what it holds.
    const FileFailure::Watch failure;
    if (prv_WriteShowFile(path))
        return true;
    SeamSlot<UserPrompts>::Get().Tell(FileFailure::SaveMessage(_("The show file could not be saved to"), path, failure),
                                      _("Stridera Error"));
    return false;
}

// The show is serialised in memory first, so an exception there leaves the file on disk untouched.
// Failures are only logged here; SaveProductionInfo tells the user.
bool ProductionFiles::prv_WriteShowFile(const wxString& path)
{
    try
    {
        std::ostringstream out;
        {
            // The inner scope ends the archive before the text is taken, as an archive may still
            // write when it is destroyed.
            srd::archive::OutputArchive archive(out);
            // Boost expects a const object when saving tracked types, hence the cast.
            archive << static_cast<const ProductionInfo&>(_productionInfo);
        }
        if (srd::misc::WriteFileAtomically(path, out.str()))
        {
            // Only a successful write marks the path, which lets ShowFileToWrite keep choosing it
            // for a drill in another folder.
            _writableShowPath = path;
            return true;
        }
        wxLogError("DrillFrame::SaveProductionInfo could not write '%s'", path);
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::SaveProductionInfo caught exception! %s", e.what());
    }
    return false;
}

wxString ProductionFiles::prv_AskShowFileName()
{
    UserPrompts& prompts = SeamSlot<UserPrompts>::Get();
    prompts.Ask(_("Please also choose a filename for the Show file") + "\n" +
                    _("(It keeps multiple productions organized)"),
                _("Save the Show file"), wxOK);
    const wxString path = prompts.ChooseFileToSave(_("Save Production As"), GetDefaultSaveDirectory(),
                                                   _("Stridera Production (*.Sdr)|*.Sdr|All Files (*.*)|*.*"));
    _host.RepaintNow();
    // A cancelled dialog stays an empty path, with no extension added, so the caller can tell.
    return path.empty() ? path : EnsureExtension(path, "Sdr");
}

// Reads only the front of a drill file, up to its segment. The reads must follow the order in
// which the drill is stored. True means the format is known, even when the file holds no segment;
// segment is then left alone.
bool ProductionFiles::LoadProduction(const wxString& drillPath, ProductionSegment& segment)
{
    bool known = false;
    ProductionSegment read;
    bool hasSegment = false;
    const auto reader = [&](srd::archive::InputArchive& archive) {
        // The class header of the top-level object, as the library writes it.
        boost::archive::tracking_type tracking(false);
        boost::archive::version_type version(0);
        archive >> tracking >> version;
        // A newer class version returns with known still false, so the load fails rather than
        // misreading the rest.
        if (static_cast<unsigned int>(version) > boost::serialization::version<DrillFile>::value)
            return;
        int fileVersion = 0;
        // Class versions below 5 store no file version; it stays 0 and passes the test below.
        if (static_cast<unsigned int>(version) >= 5)
            archive >> fileVersion;
        if (fileVersion > DrillFile::kFileVersion)
            return;
        float drillVersion = 0.0f;
        // Read only to move past it to the segment.
        archive >> drillVersion;
        // Version 0 ends here without a segment, while version 3 has one but no file version.
        hasSegment = static_cast<unsigned int>(version) >= 1;
        if (hasSegment)
            archive >> read;
        known = true;
    };
    if (!srd::archive::ReadArchiveFile(drillPath, reader, "DrillFrame::LoadProduction") || !known)
        return false;
    // Copied only after the whole read succeeded, so a damaged file does not leave the caller half
    // a segment.
    if (hasSegment)
        segment = read;
    return true;
}
