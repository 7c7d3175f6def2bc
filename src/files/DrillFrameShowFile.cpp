// The main frame's show-file operations: finding the show file of a drill,
// writing it, asking for its name, and reading the segment a drill keeps.
#include "frame/DrillFrame.h"

#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "app/UserPrompts.h"
#include "core/Archives.h"
#include "core/wxStringBoostSerialization.h"
#include "files/DrillFile.h"
#include "sets/ProductionSegment.h"

#include <boost/archive/archive_exception.hpp>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <fstream>
#include <sstream>
#include "core/SeamSlot.h"

namespace
{
// Finds, reads and writes the show file that groups several drills, and reads a drill's own
// segment without loading the drill. LoadProductionInfo follows the path a drill keeps, searches
// other folders when nothing is there, and replaces _productionInfo only after a complete read.
// SaveProductionInfo writes that same object back, under a name that PromptShowFileName asks for
// when there is none. LoadProduction stands apart: it walks the head of a drill file and fills the
// caller's segment, leaving the open document alone.
const char* const kNoShowFile = "DoesNotExist.Sdr";
}

wxString DrillFrame::prv_FindShowFile(const wxString& fileName, const wxString& drillFolder)
{
    if (fileName.empty())
        return wxString();
    // The drills folder is searched first and wins when both folders hold a file of this name.
    for (const wxString& folder : {srd::misc::GetSrdDrillsDir(false), drillFolder})
    {
        const wxFileName candidate(folder, fileName);
        if (!folder.empty() && candidate.FileExists())
            return candidate.GetFullPath();
    }
    return wxString();
}

// Both strings are changed in place: showPath ends as the path that was read, and drillFolder gets
// its separators adjusted. When no show file is found or it is damaged, _productionInfo stays as
// it was and Load goes on with the drill's own segment.
void DrillFrame::LoadProductionInfo(wxString& showPath, wxString& drillFolder, bool quiet)
{
    // ExportShow writes paths such as "Drills/Fall.Sdr", which mean a place below the documents
    // folder of whichever machine opens them.
    if (showPath.StartsWith("Drills"))
        showPath = srd::misc::GetSrdDocumentsDir(true) + showPath;
    wxLogStatus("DrillFrame::LoadProductionInfo(%s)", showPath);
    // Backslashes are turned round first, so that a path stored on Windows can be split into
    // folders on other platforms too.
    showPath.Replace("\\", "/");
    srd::misc::NormalizePathSeparators(showPath);
    wxLogStatus("DrillFrame::LoadProductionInfo(%s) path Separator fixed.", showPath);

    wxFileName name(showPath);
    name.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE |
                   wxPATH_NORM_LONG | wxPATH_NORM_SHORTCUT);
    if (showPath.empty() || wxFileName::DirExists(showPath))
    {
        wxLogError("DrillFrame::LoadProductionInfo(path=%s) path is not a valid show file", showPath);
        // The marker stands for "no usable name": the search below then gets an empty name and
        // finds nothing, instead of looking for a folder's name.
        showPath = kNoShowFile;
    }
    if (showPath == kNoShowFile || !name.FileExists())
    {
        wxLogError("DrillFrame::LoadProductionInfo file '%s' doesn't exist; Looking in other directories.",
                   name.GetFullPath());
        srd::misc::NormalizePathSeparators(drillFolder);
        // The search goes by the file name alone; the stored folder has already failed.
        wxString found = prv_FindShowFile(showPath == kNoShowFile ? wxString() : name.GetFullName(), drillFolder);
        if (!found.empty())
        {
            const wxString message = _("Stridera has found a .Sdr production file ") +
                                     _("that was not in the location specified:") + "\n\n" + found + "\n\n" +
                                     _("Would you like to load this show file?");
            // Asked in quiet mode too. Quiet leaves out just the request to locate a file that was
            // not found.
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
            if (quiet)
                return;
            wxString located = showPath;
            // Getting the same path back counts as no choice, since that path has already been
            // found missing.
            if (!srd::misc::LocateMissingFile(located) || located.empty() || located == showPath)
            {
                wxLogError("DrillFrame::LoadProductionInfo user did not locate another .Sdr file.");
                return;
            }
            found = located;
        }
        wxLogStatus("DrillFrame::LoadProductionInfo user loaded the .Sdr file that was found.");
        showPath = found;
    }

    // The show is read whole into a separate object first, so that a damaged
    // show file leaves the show information as it was.
    try
    {
        std::ifstream in(showPath.utf8_string(), std::ios::binary);
        if (!in)
            throw std::runtime_error("the show file cannot be opened");
        srd::archive::InputArchive archive(in);
        ProductionInfo read;
        archive >> read;
        // A complete show file ends with a line break after its last value.
        if (in.bad() || in.eof())
            throw std::runtime_error("the show file ends before the show does");
        _productionInfo = read;
        // Set after the assignment, which brings along whatever path the object read has.
        _productionInfo.SetPath(showPath);
        _productionInfo.SetCurrentSegment(0);
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::LoadProduction caught exception! %s", e.what());
    }
}

// The path is taken over before the writing and stays even when that fails, so a later save tries
// the same place.
bool DrillFrame::SaveProductionInfo(const wxString& requested)
{
    wxLogStatus("DrillFrame::SaveProductionInfo");
    const wxString path = EnsureExtension(requested, "Sdr");
    _productionInfo.SetPath(path);
    try
    {
        std::ostringstream out;
        {
            // The inner scope ends the archive before its text is used. The text is complete
            // before the file is touched, so an error while archiving leaves the old show file as
            // it is.
            srd::archive::OutputArchive archive(out);
            archive << static_cast<const ProductionInfo&>(_productionInfo);
        }
        if (srd::misc::WriteFileAtomically(path, out.str()))
            return true;
        wxLogError("DrillFrame::SaveProductionInfo could not write '%s'", path);
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::SaveProductionInfo caught exception! %s", e.what());
    }
    // Reached both by a refused write and by an exception, so each failure is told once.
    SeamSlot<UserPrompts>::Get().Tell(_("The show file could not be saved to") + "\n" + path, _("Stridera Error"));
    return false;
}

void DrillFrame::PromptShowFileName()
{
    UserPrompts& prompts = SeamSlot<UserPrompts>::Get();
    prompts.Ask(_("Please also choose a filename for the Show file") + "\n" +
                    _("(It keeps multiple productions organized)"),
                _("Save the Show file"), wxOK);
    const wxString path = prompts.ChooseFileToSave(_("Save Production As"), GetDefaultSaveDirectory(),
                                                   _("Stridera Production (*.Sdr)|*.Sdr|All Files (*.*)|*.*"));
    Refresh(false);
    Update();
    // A cancelled dialog writes no show file, and Save then goes on with the drill alone.
    if (!path.empty())
        SaveProductionInfo(path);
}

// Reads values in the order in which they stand at the start of a drill file and stops after the
// segment. That order has to be kept in step with DrillFile. On false the caller's segment is
// unchanged.
bool DrillFrame::LoadProduction(const wxString& drillPath, ProductionSegment& segment)
{
    try
    {
        std::ifstream in(drillPath.utf8_string(), std::ios::binary);
        if (!in)
            throw std::runtime_error("the drill file cannot be opened");
        srd::archive::InputArchive archive(in);
        // The class header of the top-level object, as the library writes it.
        boost::archive::tracking_type tracking(false);
        boost::archive::version_type version(0);
        archive >> tracking >> version;
        // A class version above the one this program knows may have another layout, so nothing
        // more is read.
        if (static_cast<unsigned int>(version) > boost::serialization::version<DrillFile>::value)
            return false;
        int fileVersion = 0;
        // The file version is present from class version 5 on. For an older drill it stays 0 and
        // passes the next test; reading it there would take the drill version's place in the
        // stream.
        if (static_cast<unsigned int>(version) >= 5)
            archive >> fileVersion;
        if (fileVersion > DrillFile::kFileVersion)
            return false;
        float drillVersion = 0.0f;
        // The value is not used, but it has to be read to reach the segment behind it.
        archive >> drillVersion;
        // A drill of class version 0 has no segment here; the answer is still true and the
        // caller's segment keeps its content.
        if (static_cast<unsigned int>(version) >= 1)
        {
            // Read into a local object first, so that an error halfway cannot leave the caller
            // with a partly filled segment.
            ProductionSegment read;
            archive >> read;
            segment = read;
        }
        return true;
    }
    catch (const boost::archive::archive_exception& e)
    {
        wxLogError("DrillFrame::LoadProduction EXCEPTION CAUGHT WHILE LOADING, errorcode=%li, errorDesc=%s",
                   static_cast<long>(e.code), e.what());
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::LoadProduction An unknown Error occurred while trying to load this file");
    }
    return false;
}
