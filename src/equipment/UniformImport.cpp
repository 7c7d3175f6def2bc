#include "equipment/UniformImport.h"

#include "app/AtomicFileOutputStream.h"
#include "core/FileComponent.h"
#include "core/SeamSlot.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>

namespace
{
// An entry as the zip's central directory lists it: its name as stored and
// whether it is a link. The toolkit's reader keeps neither (it takes a
// leading "/" away and makes every entry a file or a folder).
struct StoredEntry
{
    std::string name;
    bool link = false;
};

std::uint32_t Little(const unsigned char* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count; i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}

// The central directory's entries; false when it cannot be found or read
// (a zip without one, or with the large-archive extension, which no
// uniform package needs).
bool ReadCentralDirectory(const wxString& path, std::vector<StoredEntry>& entries)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    // The end record (22 bytes) follows the directory, perhaps with a
    // comment of up to 65535 bytes.
    const std::streamoff tailLength = std::min<std::streamoff>(length, 22 + 65535);
    if (!in || tailLength < 22)
        return false;
    std::vector<unsigned char> tail(static_cast<size_t>(tailLength));
    in.seekg(length - tailLength);
    in.read(reinterpret_cast<char*>(tail.data()), tailLength);
    if (!in)
        return false;
    std::streamoff end = -1;
    for (std::streamoff at = tailLength - 22; at >= 0 && end < 0; --at)
        if (Little(&tail[static_cast<size_t>(at)], 4) == 0x06054b50)
            end = at;
    if (end < 0)
        return false;
    const unsigned char* record = &tail[static_cast<size_t>(end)];
    const std::uint32_t count = Little(record + 10, 2), size = Little(record + 12, 4), offset = Little(record + 16, 4);
    if (count == 0xFFFF || size == 0xFFFFFFFF || offset == 0xFFFFFFFF ||
        std::streamoff(offset) + std::streamoff(size) > length)
        return false;
    std::vector<unsigned char> directory(size);
    in.seekg(offset);
    in.read(reinterpret_cast<char*>(directory.data()), size);
    if (!in)
        return false;
    size_t at = 0;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        if (at + 46 > directory.size() || Little(&directory[at], 4) != 0x02014b50)
            return false;
        const unsigned char* header = &directory[at];
        const size_t nameLength = Little(header + 28, 2);
        const size_t next = at + 46 + nameLength + Little(header + 30, 2) + Little(header + 32, 2);
        if (next > directory.size())
            return false;
        StoredEntry entry;
        entry.name.assign(reinterpret_cast<const char*>(header + 46), nameLength);
        // Made on unix: the file type is in the high half of the attributes.
        entry.link = (Little(header + 4, 2) >> 8) == 3 && ((Little(header + 38, 4) >> 16) & S_IFMT) == S_IFLNK;
        entries.push_back(entry);
        at = next;
    }
    return true;
}

bool IsLink(const wxString& path)
{
    struct stat status;
    return ::lstat(path.fn_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::unique_ptr<wxFFileInputStream> OpenPackage(const wxString& package)
{
    wxLogNull quiet;
    auto file = std::make_unique<wxFFileInputStream>(package, "rb");
    if (!file->IsOk())
        file.reset();
    return file;
}

void TellOverwriteFailed(const wxString& message)
{
    SeamSlot<UserPrompts>::Get().Ask(message, _("Overwrite Fail"), wxOK);
}
} // namespace

UniformImport::UniformImport(const wxString& documentsFolder, OverwriteQuestion question)
    : _documents(wxFileName::DirName(documentsFolder).GetPath(wxPATH_GET_VOLUME)), _question(std::move(question))
{
}

wxString UniformImport::TargetOf(const wxString& documentsFolder, const wxString& entryName, bool isFolder,
                                 wxString* kindFolder)
{
    wxString name = entryName;
    name.Replace("\\", "/");
    while (isFolder && name.EndsWith("/"))
        name.RemoveLast();
    if (name.empty() || name.StartsWith("/") || (name.length() >= 2 && name[1] == ':'))
        return wxString();
    std::vector<wxString> parts;
    wxStringTokenizer tokens(name, "/", wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens())
    {
        const wxString part = tokens.GetNextToken();
        if (part.empty() || part == "." || part == "..")
            return wxString();
        parts.push_back(part);
    }
    // A file lies inside a kind folder; a folder may also be the way there.
    const size_t least = isFolder ? 1 : 3;
    if (parts.size() < least || parts[0] != "Uniforms" || (parts.size() > 1 && !srd::path::IsSafeComponent(parts[1])))
        return wxString();
    wxString target = wxFileName::DirName(documentsFolder).GetPath(wxPATH_GET_VOLUME);
    for (const wxString& part : parts)
        target += "/" + part;
    if (kindFolder)
        *kindFolder = parts.size() > 1 ? wxFileName::DirName(documentsFolder).GetPath(wxPATH_GET_VOLUME) +
                                             "/Uniforms/" + parts[1]
                                       : wxString();
    return target;
}

bool UniformImport::prv_StaysInside(const wxString& target, const wxString& kindFolder)
{
    if (kindFolder.empty() || !wxFileName::DirExists(kindFolder))
        return !IsLink(kindFolder);
    if (target == kindFolder)
        return true;
    // The nearest folder on the way that exists decides where the rest
    // will be made.
    wxFileName folder = wxFileName::DirName(wxFileName(target).GetPath());
    while (!folder.DirExists() && folder.GetDirCount() > 0)
        folder.RemoveLastDir();
    return srd::path::IsFolderWithin(folder.GetPath(), kindFolder) && !IsLink(target);
}

UniformImport::Result UniformImport::Import(const wxString& package, bool ask)
{
    _profile.clear();
    _written.clear();
    _refusal.clear();
    _totalBytes = 0;
    if (!OpenPackage(package))
    {
        wxLogError("Cannot open file '%s'.", wxFileName(package).GetFullName());
        return Result::kCannotOpen;
    }
    if (!prv_Check(package))
    {
        wxLogError("UniformImport: the package '%s' is refused: %s", package, _refusal);
        return Result::kRefused;
    }
    return prv_Extract(package, ask);
}

bool UniformImport::prv_Check(const wxString& package)
{
    std::vector<StoredEntry> stored;
    if (!ReadCentralDirectory(package, stored))
    {
        _refusal = "its list of entries cannot be read";
        return false;
    }
    for (const StoredEntry& entry : stored)
    {
        if (entry.link)
            _refusal = "'" + wxString::FromUTF8(entry.name.c_str()) + "' is a link";
        else if (!entry.name.empty() && (entry.name[0] == '/' || entry.name[0] == '\\'))
            _refusal = "'" + wxString::FromUTF8(entry.name.c_str()) + "' is absolute";
        if (!_refusal.empty())
            return false;
    }
    std::unique_ptr<wxFFileInputStream> file = OpenPackage(package);
    if (!file)
        return false;
    wxZipInputStream zip(*file, wxConvUTF8);
    size_t entries = 0;
    unsigned long long declared = 0;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        const wxString name = entry->GetInternalName();
        wxString kindFolder;
        const wxString target = TargetOf(_documents, name, entry->IsDir(), &kindFolder);
        if (++entries > static_cast<size_t>(kMaxEntries))
            _refusal = wxString::Format("more than %d entries", kMaxEntries);
        else if (target.empty())
            _refusal = "'" + name + "' leads outside a uniform folder";
        else if (!prv_StaysInside(target, kindFolder))
            _refusal = "'" + name + "' would be written through a link";
        else if (entry->GetSize() < 0 || static_cast<unsigned long long>(entry->GetSize()) > kMaxEntryBytes ||
                 (declared += static_cast<unsigned long long>(entry->GetSize())) > kMaxTotalBytes)
            _refusal = "'" + name + "' is too large";
        if (!_refusal.empty())
            return false;
    }
    if (zip.GetLastError() == wxSTREAM_READ_ERROR)
        _refusal = "the package cannot be read";
    else if (entries != stored.size())
        _refusal = "its entries differ from its list of entries";
    return _refusal.empty();
}

UniformImport::Result UniformImport::prv_Extract(const wxString& package, bool ask)
{
    std::unique_ptr<wxFFileInputStream> file = OpenPackage(package);
    if (!file)
        return Result::kCannotOpen;
    wxZipInputStream zip(*file, wxConvUTF8);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        const wxString name = entry->GetInternalName();
        wxString kindFolder;
        const wxString target = TargetOf(_documents, name, entry->IsDir(), &kindFolder);
        // Checked again just before writing: the folders may have changed.
        if (target.empty() || !prv_StaysInside(target, kindFolder))
        {
            wxLogError("UniformImport: refusing archive entry '%s'.", name);
            continue;
        }
        if (entry->IsDir())
        {
            if (!wxFileName::DirExists(target))
                wxFileName::Mkdir(target, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            continue;
        }
        if (!zip.OpenEntry(*entry) || !zip.CanRead())
        {
            wxLogError("Cannot read archive entry '%s'.", name);
            return Result::kUnreadable;
        }
        const wxString folder = wxFileName(target).GetPath();
        if (!wxFileName::DirExists(folder) && !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        {
            wxLogError("UniformImport: cannot create the folder of '%s'.", target);
            continue;
        }
        const bool existed = wxFileName::Exists(target);
        if (existed && wxFileName::DirExists(target))
            continue;
        bool asked = false;
        if (existed && ask)
        {
            asked = true;
            switch (_question ? _question(target) : Answer::Closed)
            {
            case Answer::YesToAll:
                ask = false;
                break;
            case Answer::Yes:
                break;
            case Answer::No:
                return Result::kStopped;
            case Answer::Closed:
                // No answer keeps the file.
                continue;
            }
        }
        if (!prv_WriteEntry(zip, target, existed, asked))
            return Result::kUnreadable;
    }
    if (zip.GetLastError() == wxSTREAM_READ_ERROR)
    {
        wxLogError("UniformImport: the package '%s' cannot be read to its end.", package);
        return Result::kUnreadable;
    }
    return Result::kImported;
}

bool UniformImport::prv_WriteEntry(wxZipInputStream& zip, const wxString& target, bool existed, bool asked)
{
    AtomicFileOutputStream out(target);
    using Fill = AtomicFileOutputStream::Fill;
    const Fill fill = out.IsOk() ? out.FillFrom(zip, kMaxEntryBytes, kMaxTotalBytes, _totalBytes) : Fill::kWriteFailed;
    if (fill == Fill::kTooLarge || fill == Fill::kReadFailed)
    {
        wxLogError(fill == Fill::kTooLarge ? "UniformImport: the archive entry for '%s' is too large."
                                           : "Cannot read archive entry for '%s'.",
                   target);
        out.Discard();
        return false;
    }
    if (fill == Fill::kWriteFailed || !out.Commit())
    {
        out.Discard();
        wxLogError("UniformImport: cannot write file '%s'.", target);
        // A file that was not there before is passed over without a word.
        if (existed && asked)
            TellOverwriteFailed(_("Overwrite failed, continuing on to next file.."));
        else if (existed)
            TellOverwriteFailed(_("Overwriting file ") + wxFileName(target).GetFullName() +
                                _(" failed, continuing on to next file.."));
        return true;
    }
    _written.push_back(target);
    if (_profile.empty() && wxFileName(target).GetExt() == "uni")
        _profile = target;
    return true;
}
