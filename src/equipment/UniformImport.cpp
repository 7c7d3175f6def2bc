/*
 * Unpacks a uniform package into the documents folder by going through the same zip several times.
 * Import first makes sure that it opens; prv_Check then judges the list of entries and the entries
 * themselves, prv_CheckNamedMaterials reads again the materials that only a profile points out,
 * and prv_Extract writes. TargetOf turns an entry name into its path in each pass over the
 * entries, so all of them judge the same place. A check reports by filling _refusal, and
 * _materials and _checkedMaterials carry the findings of the first pass to the second.
 */
#include "equipment/UniformImport.h"

#include "app/AtomicFileOutputStream.h"
#include "core/FileComponent.h"
#include "core/KeyValueFile.h"
#include "core/PictureDecoder.h"
#include "core/SeamSlot.h"
#include "core/ZipCentralDirectory.h"
#include "equipment/UniformProfiles.h"
#include "models/ModelFileCheck.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace
{
// lstat looks at the name itself and not at what it leads to, so a link whose end is missing
// counts too. A path that does not exist, or an empty one, makes lstat fail and gives false.
bool IsLink(const wxString& path)
{
    struct stat status;
    return ::lstat(path.fn_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Gives null when the package cannot be opened. Each pass opens the file anew because the zip is
// read forward from its first byte.
std::unique_ptr<wxFFileInputStream> OpenPackage(const wxString& package)
{
    wxLogNull quiet;
    auto file = std::make_unique<wxFFileInputStream>(package, "rb");
    if (!file->IsOk())
        file.reset();
    return file;
}

// The sides a raw texture's header declares: two unsigned 32-bit
// little-endian numbers.
std::optional<wxSize> RawTextureSides(const std::string& head)
{
    if (head.size() < 8)
        return std::nullopt;
    std::uint32_t sides[2] = {0, 0};
    // The highest byte comes last in the file, so the inner loop runs from 3 down to 0: the bytes
    // 00 04 00 00 give 0, 0, 4 and then 4 * 256 + 0 = 1024.
    for (int side = 0; side < 2; ++side)
        for (int i = 3; i >= 0; --i)
            sides[side] = (sides[side] << 8) | static_cast<unsigned char>(head[static_cast<std::size_t>(4 * side + i)]);
    // Held at the largest int, a side such as 4294967295 stays a huge positive number; a plain
    // cast would make it -1 and hide it from an upper bound.
    const auto asInt = [](std::uint32_t value) {
        return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
    };
    return wxSize(asInt(sides[0]), asInt(sides[1]));
}

// The first bytes of the open entry, up to limit.
std::string ReadHead(wxZipInputStream& zip, size_t limit)
{
    std::string head;
    char buffer[65536];
    // One Read may bring less than was asked for, so reading goes on until the limit is reached or
    // nothing more comes. A read error also ends the loop, with a short head.
    while (head.size() < limit)
    {
        const size_t read = zip.Read(buffer, std::min(sizeof buffer, limit - head.size())).LastRead();
        if (read == 0)
            break;
        head.append(buffer, read);
    }
    return head;
}

// A name the character-model library reads as a material by convention;
// the form it reads follows the last three letters.
bool IsMaterialName(const wxString& name)
{
    const wxString end = name.Right(4).Lower();
    return end == ".xrf" || end == ".crf";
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
    // Done before the tests, so that "..\x" is split into its parts and refused just as "../x" is.
    name.Replace("\\", "/");
    // Otherwise the closing "/" of a folder entry would leave an empty last part, which is refused
    // below. A file entry keeps it and is refused.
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
    // "Uniforms/Blue/a.uni" has three parts and passes as a file; "Uniforms/a.uni" has two and is
    // refused.
    if (parts.size() < least || parts[0] != "Uniforms" || (parts.size() > 1 && !srd::path::IsSafeComponent(parts[1])))
        return wxString();
    wxString target = wxFileName::DirName(documentsFolder).GetPath(wxPATH_GET_VOLUME);
    for (const wxString& part : parts)
        target += "/" + part;
    // Built from the same pieces as the target, so prv_StaysInside can compare the two as text. A
    // refused name leaves kindFolder untouched, so callers look at the target first.
    if (kindFolder)
        *kindFolder = parts.size() > 1 ? wxFileName::DirName(documentsFolder).GetPath(wxPATH_GET_VOLUME) +
                                             "/Uniforms/" + parts[1]
                                       : wxString();
    return target;
}

bool UniformImport::prv_StaysInside(const wxString& target, const wxString& kindFolder)
{
    // With no kind folder yet, a link of that name whose end is missing could still lead
    // elsewhere. The empty kind folder of the entry "Uniforms" gives true, since IsLink finds
    // nothing there.
    if (kindFolder.empty() || !wxFileName::DirExists(kindFolder))
        return !IsLink(kindFolder);
    if (target == kindFolder)
        return true;
    // The nearest folder on the way that exists decides where the rest
    // will be made.
    wxFileName folder = wxFileName::DirName(wxFileName(target).GetPath());
    // For "Blue/a/b/c.png" with only Blue on the disk, b and a are dropped and Blue is what gets
    // tested.
    while (!folder.DirExists() && folder.GetDirCount() > 0)
        folder.RemoveLastDir();
    return srd::path::IsFolderWithin(folder.GetPath(), kindFolder) && !IsLink(target);
}

UniformImport::Result UniformImport::Import(const wxString& package, bool ask)
{
    _profile.clear();
    _written.clear();
    _refusal.clear();
    _materials.clear();
    _checkedMaterials.clear();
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
    std::vector<srd::zip::StoredEntry> stored;
    // The list is judged before any entry is opened. Links are caught here, for the loop further
    // down tests places on the disk and not whether an entry is itself a link.
    if (!srd::zip::ReadCentralDirectory(package, stored))
    {
        _refusal = "its list of entries cannot be read";
        return false;
    }
    for (const srd::zip::StoredEntry& entry : stored)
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
    // GetNextEntry hands over an entry that the caller owns. It gives null at the end and on an
    // error alike, so the stream is asked for its error after the loop.
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        const wxString name = entry->GetInternalName();
        wxString kindFolder;
        const wxString target = TargetOf(_documents, name, entry->IsDir(), &kindFolder);
        // The order matters: the kind folder is set only when the target is not empty, and a size
        // below zero, meaning unknown, is caught before it is made unsigned. The sum grows only
        // with entries that pass their own bound: 16 entries of 64 MiB make exactly 1 GiB and
        // pass, one more byte in a 17th is refused.
        if (++entries > static_cast<size_t>(kMaxEntries))
            _refusal = wxString::Format("more than %d entries", kMaxEntries);
        else if (target.empty())
            _refusal = "'" + name + "' leads outside a uniform folder";
        else if (!prv_StaysInside(target, kindFolder))
            _refusal = "'" + name + "' would be written through a link";
        else if (entry->GetSize() < 0 || static_cast<unsigned long long>(entry->GetSize()) > kMaxEntryBytes ||
                 (declared += static_cast<unsigned long long>(entry->GetSize())) > kMaxTotalBytes)
            _refusal = "'" + name + "' is too large";
        else if (!entry->IsDir())
        {
            const std::string head = ReadHead(zip, kMapHeadBytes);
            prv_CheckMap(head, name);
            if (_refusal.empty())
                prv_CheckMaterial(head, name, target, entry->GetSize());
        }
        if (!_refusal.empty())
            return false;
    }
    // The tests of the list hold for the package only if walking through it meets as many entries
    // as the list names.
    if (zip.GetLastError() == wxSTREAM_READ_ERROR)
        _refusal = "the package cannot be read";
    else if (entries != stored.size())
        _refusal = "its entries differ from its list of entries";
    // The named materials come last because a profile may stand behind its materials in the
    // package, and _materials is complete only after the whole loop.
    return _refusal.empty() && prv_CheckNamedMaterials(package);
}

void UniformImport::prv_CheckMaterial(const std::string& head, const wxString& name, const wxString& target,
                                      wxFileOffset size)
{
    if (IsMaterialName(name))
    {
        _checkedMaterials.insert(target);
        std::string reason;
        if (!ModelFileCheck::MaterialBytes(target.utf8_string(), head, reason))
            _refusal = "'" + name + "' is not a material that can be read (" + wxString::FromUTF8(reason) + ")";
    }
    // A profile larger than its reader takes loads no uniform.
    if (wxFileName(target).GetExt() != "uni" || size > static_cast<wxFileOffset>(KeyValueFile::kMaxBytes))
        return;
    KeyValueFile profile;
    profile.Parse(head);
    // The keys are full paths like those of TargetOf, which prv_CheckNamedMaterials looks up here.
    // When two profiles name one material, the later one is named in the refusal.
    for (const wxString& material : UniformProfiles::MaterialPaths(wxFileName(target), profile))
        _materials[material] = name;
}

bool UniformImport::prv_CheckNamedMaterials(const wxString& package)
{
    // A profile may name any file of its folder as a material: the entries
    // named that were not checked yet are read again.
    std::unique_ptr<wxFFileInputStream> file = OpenPackage(package);
    if (!file)
        return false;
    wxZipInputStream zip(*file, wxConvUTF8);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry && _refusal.empty();
         entry.reset(zip.GetNextEntry()))
    {
        const wxString target = TargetOf(_documents, entry->GetInternalName(), entry->IsDir());
        if (entry->IsDir() || !_materials.count(target) || _checkedMaterials.count(target))
            continue;
        std::string reason;
        // One byte above the bound is asked for, so that an entry that is too long does not look
        // like one that just fits.
        if (!ModelFileCheck::MaterialBytes(target.utf8_string(), ReadHead(zip, ModelFileCheck::kMaxMaterialBytes + 1),
                                           reason))
            _refusal = "'" + entry->GetInternalName() + "', a material of '" + _materials[target] +
                       "', cannot be read (" + wxString::FromUTF8(reason) + ")";
    }
    if (_refusal.empty() && zip.GetLastError() == wxSTREAM_READ_ERROR)
        _refusal = "the package cannot be read";
    return _refusal.empty();
}

void UniformImport::prv_CheckMap(const std::string& head, const wxString& name)
{
    // A material may name any file of its folder as a map: every entry whose
    // bytes begin a picture (or whose name is that of a raw texture) is
    // checked for what it decodes to, which its file's size does not bound.
    std::optional<wxSize> size = PictureDecoder::DeclaredSize(head);
    // A raw texture is told by its name alone, and only when the bytes begin no known picture. An
    // entry with neither gets no size and passes this check.
    if (!size && name.Lower().EndsWith(".raw"))
        size = RawTextureSides(head);
    if (size && !PictureBounds::Within(size->x, size->y))
        _refusal = wxString::Format("'%s' is a picture of %d x %d pixels, past the %d pixels a side and %lld in all "
                                    "that are read",
                                    name, size->x, size->y, PictureBounds::kMaxSide, PictureBounds::kMaxPixels);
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
        // Tested before a folder is made or a question asked, so an entry that cannot be read
        // causes neither.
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
                // ask is this call's own copy, so Yes To All does not last into the next Import.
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

// Gives true also when the file could not be written, so that the import goes on; false is for an
// entry that could not be read or was too large.
bool UniformImport::prv_WriteEntry(wxZipInputStream& zip, const wxString& target, bool existed, bool asked)
{
    AtomicFileOutputStream out(target);
    using Fill = AtomicFileOutputStream::Fill;
    // _totalBytes is handed on from entry to entry and set back only by Import, so the total bound
    // covers the whole package and not one file.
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
