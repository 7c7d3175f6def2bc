#include "view/CanvasFile.h"

#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "app/UserPrompts.h"
#include "core/Archives.h"
#include "core/SeamSlot.h"
#include "forms/BullPen.h"
#include "view/CanvasArchive.h"
#include "view/CanvasModel.h"

#include <boost/archive/archive_exception.hpp>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <fstream>

namespace
{
// A canvas file holds a few hundred numbers and the bull pen's rows; one far
// larger than this is not a canvas file.
constexpr std::streamoff kMaxCanvasFileBytes = 16 * 1024 * 1024;

// The size of the open file; -1 when it cannot be had.
std::streamoff SizeOf(std::ifstream& file)
{
    file.seekg(0, std::ios::end);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    file.seekg(0);
    return size;
}
} // namespace

wxString CanvasFile::Locate(wxString path)
{
    srd::misc::NormalizePathSeparators(path);
    if (wxFileName::FileExists(path))
        return wxFileName(path).GetFullPath();
    const wxFileName inCanvases(srd::misc::GetSrdCanvasesDir(true) + wxFileName(path).GetFullName());
    if (inCanvases.FileExists())
        return inCanvases.GetFullPath();
    if (srd::misc::LocateMissingFile(path) && wxFileName::FileExists(path))
        return path;
    return wxString();
}

CanvasFile::Outcome CanvasFile::Read(const wxString& path, CanvasModel& canvas, std::unique_ptr<BullPen>& bullPen)
{
    const wxString located = Locate(path);
    if (located.empty())
        return Outcome::kNotFound;
    const wxString corrupt = _("Could not load the canvas file. It is not the right type or it is corrupt. ");
    std::ifstream file(located.fn_str(), std::ios::binary);
    const std::streamoff size = SizeOf(file);
    if (size < 0 || size > kMaxCanvasFileBytes)
    {
        prv_RefuseLoad(corrupt + located);
        return Outcome::kRefused;
    }
    try
    {
        srd::archive::InputArchive archive(file);
        CanvasArchive body(canvas, bullPen);
        archive >> body;
    }
    catch (const boost::archive::archive_exception& error)
    {
        wxLogError("Gui::LoadField EXCEPTION CAUGHT WHILE LOADING, errorcode=%li, errorDesc=%s",
                   static_cast<long>(error.code), error.what());
        prv_RefuseLoad(corrupt + located + "\n" + _("Error code ") + wxString::Format("%i", error.code) + ": " +
                    error.what());
        return Outcome::kRefused;
    }
    catch (const std::exception& error)
    {
        // What failed goes to the log; the box names the file alone.
        wxLogError("CanvasFile::Read: %s", error.what());
        prv_RefuseLoad(_("An unknown Error occurred while trying to load the file ") + located +
                    _(". It is not the right type or it is corrupt. "));
        return Outcome::kRefused;
    }
    return Outcome::kRead;
}

bool CanvasFile::IsCanvasFile(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return false;
    std::ifstream in(path.fn_str(), std::ios::binary);
    const std::streamoff size = SizeOf(in);
    if (size < 0 || size > kMaxCanvasFileBytes)
        return false;
    try
    {
        wxLogNull quiet;
        srd::archive::InputArchive archive(in);
        CanvasModel canvas;
        std::unique_ptr<BullPen> bullPen;
        CanvasArchive body(canvas, bullPen);
        archive >> body;
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

void CanvasFile::prv_RefuseLoad(const wxString& message)
{
    wxLogError("%s", message);
    // The load returns only once the user has seen why, in a box kept above
    // the windows, whose next steps (the wizard's, a drill's) would hide it.
    SeamSlot<UserPrompts>::Get().Ask(message, _("Stridera Error"), wxOK | wxICON_ERROR | wxSTAY_ON_TOP);
}

void CanvasFile::ReportError(const wxString& message)
{
    wxLogError("%s", message);
    SeamSlot<UserPrompts>::Get().Tell(message, _("Stridera Error"));
}
