#include "files/ShowArchiveImport.h"

#include "app/AtomicFileOutputStream.h"
#include "core/FileComponent.h"
#include "core/SeamSlot.h"
#include "core/ZipCentralDirectory.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>
#include <set>

namespace
{
// A uniform package inside an archive is unpacked; one inside that is not.
constexpr int kMaxNesting = 1;

// The nearest folder of the path that exists: the path itself, or one of
// the folders above it.
wxString NearestExistingFolder(const wxString& path)
{
    wxFileName folder = wxFileName::DirName(path);
    while (!folder.DirExists() && folder.GetDirCount() > 0)
        folder.RemoveLastDir();
    return folder.GetPath(wxPATH_GET_VOLUME);
}
} // namespace

ShowArchiveImport::ShowArchiveImport(const wxString& contentFolder, OverwriteQuestion question)
    : _contentFolder(wxFileName::DirName(contentFolder).GetPath(wxPATH_GET_VOLUME)), _question(std::move(question))
{
}

wxString ShowArchiveImport::TargetOf(const wxString& folder, const wxString& entryName)
{
    wxString name = entryName;
    name.Replace("\\", "/");
    if (name.empty() || name.StartsWith("/") || (name.length() >= 2 && name[1] == ':'))
        return wxString();
    wxString target = wxFileName::DirName(folder).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    wxStringTokenizer parts(name, "/", wxTOKEN_RET_EMPTY_ALL);
    bool first = true;
    while (parts.HasMoreTokens())
    {
        const wxString part = parts.GetNextToken();
        if (part.empty() || part == "." || part == "..")
            return wxString();
        target += (first ? "" : "/") + part;
        first = false;
    }
    return target;
}

bool ShowArchiveImport::Import(const wxString& archive, bool askOverwrite)
{
    _drill.clear();
    _written.clear();
    _refused.clear();
    _totalBytes = 0;
    _complete = true;
    return prv_Import(archive, askOverwrite, 0) && _complete;
}

void ShowArchiveImport::prv_Fail()
{
    _complete = false;
}

bool ShowArchiveImport::prv_Import(const wxString& archive, bool& askOverwrite, int depth)
{
    wxFFileInputStream file(archive, "rb");
    if (!file.IsOk())
    {
        wxLogError("Cannot open file '%s'.", wxFileName(archive).GetFullName());
        return false;
    }
    // The toolkit's reader makes a link entry a file holding the link's
    // text: links are known from the archive's list of entries.
    std::set<wxString> links;
    std::vector<srd::zip::StoredEntry> stored;
    if (!srd::zip::ReadCentralDirectory(archive, stored))
    {
        wxLogError("Cannot read the list of entries of '%s'.", wxFileName(archive).GetFullName());
        return false;
    }
    for (const srd::zip::StoredEntry& entry : stored)
        if (entry.link)
            links.insert(wxZipEntry::GetInternalName(wxString::FromUTF8(entry.name.c_str()), wxPATH_UNIX));
    wxZipInputStream zip(file, wxConvUTF8);
    int entries = 0;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        if (++entries > kMaxEntries)
        {
            wxLogError("The archive '%s' holds more than %d entries; the rest is left out.",
                       wxFileName(archive).GetFullName(), kMaxEntries);
            return false;
        }
        const wxString name = entry->GetName(wxPATH_UNIX);
        // A folder's name ends in its separator.
        const wxString target = TargetOf(_contentFolder, entry->IsDir() ? name.BeforeLast('/') : name);
        if (target.empty())
        {
            wxLogError("Refusing archive entry '%s': it leads outside the content folder.", name);
            _refused.push_back(name);
            continue;
        }
        if (entry->IsDir())
        {
            prv_MakeFolder(target, entry->GetMode());
            continue;
        }
        // Links are not files of a show: one would be written as a file
        // holding the link's text.
        if (links.count(entry->GetInternalName()) != 0)
        {
            wxLogError("Refusing archive entry '%s': it is a link.", name);
            prv_Fail();
            continue;
        }
        if (!zip.OpenEntry(*entry) || !zip.CanRead())
        {
            wxLogError("Cannot read archive entry '%s'.", name);
            return false;
        }
        wxLogDebug("DrillFrame::ImportProduction: Filename: %s", target);
        const wxFileName targetName(target);
        if (!wxFileName::DirExists(targetName.GetPath()) &&
            !wxFileName::Mkdir(targetName.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        {
            wxLogError("Cannot create the folder of '%s'.", target);
            prv_Fail();
            continue;
        }
        if (!prv_InsideContent(targetName.GetPath()))
        {
            wxLogError("Refusing archive entry '%s': its folder leads outside the content folder.", name);
            _refused.push_back(name);
            continue;
        }
        if (wxFileName::DirExists(target))
        {
            wxLogError("Cannot write file '%s': a folder has its name.", target);
            prv_Fail();
            continue;
        }
        const bool replacing = wxFileName::Exists(target);
        _answeredYes = false;
        if (replacing && !prv_MayWrite(target, askOverwrite))
            continue;
        bool written = false;
        if (!prv_Extract(zip, target, written))
            return false;
        if (!written)
        {
            // The file there stays as it was. A user who answered Yes to
            // replacing it is told at once; an import that asks no more logs it.
            if (replacing && _answeredYes)
                SeamSlot<UserPrompts>::Get().Tell(_("Overwrite failed, continuing on to next file.."),
                                                  _("Overwrite Fail"));
            else if (replacing)
                wxLogError("Overwriting file %s failed, continuing on to next file..", targetName.GetFullName());
            prv_Fail();
            continue;
        }
        _written.push_back(target);
        const wxString extension = targetName.GetExt();
        if (extension == "drl" && _drill.empty())
            _drill = target;
        else if (extension == "uniform" && depth < kMaxNesting)
        {
            bool quiet = false;
            if (!prv_Import(target, quiet, depth + 1))
                prv_Fail();
            wxRemoveFile(target);
        }
    }
    return true;
}

bool ShowArchiveImport::prv_MayWrite(const wxString& target, bool& askOverwrite)
{
    if (!askOverwrite)
        return true;
    switch (_question ? _question(target) : Answer::Closed)
    {
    case Answer::YesToAll:
        askOverwrite = false;
        _answeredYes = true;
        return true;
    case Answer::Yes:
        _answeredYes = true;
        return true;
    case Answer::No:
    case Answer::Closed:
        break;
    }
    return false;
}

bool ShowArchiveImport::prv_Extract(wxZipInputStream& zip, const wxString& target, bool& written)
{
    // Written beside the target and renamed over it once complete and on
    // the disk, so an entry cut short never replaces a good file.
    AtomicFileOutputStream out(target);
    if (!out.IsOk())
    {
        wxLogError("Cannot create file '%s'.", target);
        return true;
    }
    switch (out.FillFrom(zip, kMaxEntryBytes, kMaxTotalBytes, _totalBytes))
    {
    case AtomicFileOutputStream::Fill::kTooLarge:
        wxLogError("The archive entry for '%s' is too large.", target);
        out.Discard();
        return false;
    case AtomicFileOutputStream::Fill::kReadFailed:
        wxLogError("Cannot read archive entry for '%s'.", target);
        out.Discard();
        return false;
    case AtomicFileOutputStream::Fill::kWriteFailed:
        wxLogError("Cannot write file '%s'.", target);
        out.Discard();
        return true;
    case AtomicFileOutputStream::Fill::kFilled:
        break;
    }
    written = out.Commit();
    if (!written)
        wxLogError("Cannot write file '%s'.", target);
    return true;
}

void ShowArchiveImport::prv_MakeFolder(const wxString& target, int mode)
{
    if (wxFileName::DirExists(target))
        return;
    // Nothing is made through a link that leads elsewhere.
    if (!prv_InsideContent(NearestExistingFolder(target)))
    {
        wxLogError("Refusing archive entry '%s': its folder leads outside the content folder.", target);
        _refused.push_back(target);
        return;
    }
    // The owner keeps the right to enter the folder and write into it: the
    // files the archive puts there follow.
    if (!wxFileName::Mkdir(target, (mode & 0777) | 0700, wxPATH_MKDIR_FULL))
    {
        wxLogError("Cannot create the folder '%s'.", target);
        prv_Fail();
    }
}

bool ShowArchiveImport::prv_InsideContent(const wxString& folder) const
{
    return srd::path::IsFolderWithin(folder, _contentFolder);
}
