/*
 * Turns the profile files of one kind into Uniform records and keeps them in _profiles under names
 * that differ from one another. ReadProfileEntries is the common first step; LoadUniformProfile
 * builds a record from the entries, and LoadUniformProfiles does so for the files of the folder,
 * settles double names and has RenameUniformInProfile write them back. ReadEntries is a stricter
 * reader that also demands the directory first. MaterialPaths works on entries already parsed,
 * which lets UniformImport use it before unpacking.
 */
#include "equipment/UniformProfiles.h"

#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "core/FileComponent.h"
#include "core/wxStringBoostSerialization.h"
#include "equipment/EquipmentXml.h"
#include "equipment/MaterialXml.h"

#include <wx/dir.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>

wxString GetUniformFolderPath(const wxString& kind, bool withSeparator)
{
    const wxString sep = wxFileName::GetPathSeparator();
    // The name is joined straight on, so the documents folder has to come with its closing
    // separator.
    return srd::misc::GetSrdDocumentsDir(true) + "Uniforms" + sep + kind + (withSeparator ? sep : wxString());
}

namespace
{
// The directory as it may stand: the profile's own folder or a folder below
// it.
bool IsOwnFolder(const wxString& directory)
{
    wxString relative;
    return srd::path::RelativeFolderBelow(directory, relative);
}
} // namespace

KeyValueFile::Status UniformProfiles::ReadProfileEntries(const wxString& path, KeyValueFile& file)
{
    const KeyValueFile::Status status = file.Read(path);
    if (status != KeyValueFile::Status::kOk)
        return status;
    // Every Directory entry is tested, as a later one would replace an earlier one in
    // LoadUniformProfile. A profile without any passes here.
    for (const KeyValueFile::Entry& entry : file.GetEntries())
        if (entry.key == "Directory" && !IsOwnFolder(TextOf(entry.value)))
            return file.Refuse(entry.line);
    return KeyValueFile::Status::kOk;
}

KeyValueFile::Status UniformProfiles::ReadEntries(const wxString& path, KeyValueFile& file)
{
    const KeyValueFile::Status status = ReadProfileEntries(path, file);
    if (status != KeyValueFile::Status::kOk)
        return status;
    bool directoryMet = false;
    for (const KeyValueFile::Entry& entry : file.GetEntries())
    {
        const bool isDirectory = entry.key == "Directory";
        // The record exists from its directory on, and it has one.
        if (isDirectory == directoryMet)
            return file.Refuse(entry.line);
        // Each entry that passes leaves the flag set, so it is still false after the loop only
        // when the profile has no entries.
        directoryMet = true;
    }
    // A profile without its directory describes no uniform.
    if (!directoryMet)
        return file.Refuse(1);
    return KeyValueFile::Status::kOk;
}

wxString UniformProfiles::TextOf(const std::string& bytes)
{
    return srd::archive::BytesToText(bytes);
}

int UniformProfiles::PartIdOf(const std::string& key)
{
    // strtol takes the leading digits, so "12abc" gives 12 and "abc" gives 0; a number past int,
    // such as 99999999999, is held at 2147483647.
    const long id = std::strtol(key.c_str(), nullptr, 10);
    return static_cast<int>(std::max<long>(INT_MIN, std::min<long>(INT_MAX, id)));
}

bool UniformProfiles::FindMaterialFile(const wxString& materialFolder, const wxString& value, wxString& path)
{
    // The material lies in the uniform's folder or in a folder below it.
    wxString relative;
    // The folder is joined as it stands, so it must end in a separator or be empty. On false, path
    // keeps what it held.
    if (!srd::path::RelativePathBelow(value, relative) || !wxFileName::FileExists(materialFolder + relative))
        return false;
    path = materialFolder + relative;
    return true;
}

std::vector<wxString> UniformProfiles::MaterialPaths(const wxFileName& profile, const KeyValueFile& entries)
{
    // This Uniform serves only to join the folders the way a loaded one would. The files need not
    // exist, unlike in FindMaterialFile.
    Uniform folders;
    folders.SetFolder(profile.GetPath());
    std::vector<wxString> paths;
    for (const KeyValueFile::Entry& entry : entries.GetEntries())
    {
        const wxString value = TextOf(entry.value);
        bool bodyPart = true;
        // A key outside this list is taken for a body part. A Directory entry acts on the
        // materials named after it; paths already in the list stay as they are.
        for (const char* other : {"Directory", "Editable", "Name", "Creator", "Logo", "Preview", "Accessory"})
            bodyPart = bodyPart && entry.key != other;
        if (entry.key == "Directory")
            folders.SetDirectory(value);
        else if (wxString relative; bodyPart && srd::path::RelativePathBelow(value, relative))
            paths.push_back(folders.GetMaterialFolder() + relative);
    }
    return paths;
}

std::unique_ptr<Uniform> UniformProfiles::LoadUniformProfile(const wxFileName& file)
{
    KeyValueFile entries;
    if (ReadProfileEntries(file.GetFullPath(), entries) != KeyValueFile::Status::kOk)
        return nullptr;
    auto record = std::make_unique<Uniform>();
    record->SetFileName(file.GetFullName());
    record->SetFolder(file.GetPath());
    // Until the directory is read the material folder is empty: a body part
    // named before it is looked for in the working folder.
    wxString materialFolder;
    for (const KeyValueFile::Entry& entry : entries.GetEntries())
    {
        const wxString value = TextOf(entry.value);
        if (entry.key == "Directory")
        {
            record->SetDirectory(value);
            materialFolder = record->GetMaterialFolder();
        }
        else if (entry.key == "Name")
            record->SetName(value);
        else if (entry.key == "Creator")
            record->SetCreator(value);
        else if (entry.key == "Logo")
            record->SetLogo(value);
        else if (entry.key == "Preview")
            record->SetPreview(value);
        else
        {
            wxString material;
            // A material that is not found leaves its part out but does not fail the profile. One
            // that is found but cannot be loaded still sets the part, only without the images read
            // from it.
            if (!FindMaterialFile(materialFolder, value, material))
                continue;
            UniformPart& part = record->GetPart(PartIdOf(entry.key));
            // The part keeps the name as the profile gives it, not the path found, because
            // ExportUniform joins the name to the material folder itself. Worn and default
            // material start out the same.
            part.SetMaterial(value, 0, true);
            wxXmlDocument document;
            if (EquipmentXml::LoadFile(material, document))
                record->ParseXmlDocumentMaterial(document, part);
            else
                wxLogError("ModelGroup::LoadUniformProfile - Error Loading material document: %s", material);
        }
    }
    return record;
}

void UniformProfiles::LoadUniformProfiles()
{
    const wxString folder = GetUniformFolderPath(_kind, true);
    ClearUniformProfiles();
    wxArrayString files;
    if (wxDir::Exists(folder))
    {
        wxLogNull quiet;
        wxDir dir(folder);
        wxString name;
        for (bool more = dir.IsOpened() && dir.GetFirst(&name, "*.uni", wxDIR_FILES); more; more = dir.GetNext(&name))
            files.Add(name);
    }
    // The listing's own order differs between file systems.
    files.Sort();
    for (const wxString& name : files)
    {
        const wxFileName file(folder, name);
        if (file.GetExt() != "uni")
            continue;
        std::unique_ptr<Uniform> record = LoadUniformProfile(file);
        if (!record)
        {
            wxLogWarning("ModelGroup::LoadUniformProfiles uniform %s doesn't exist", name);
            continue;
        }
        const wxString read = record->GetName();
        wxString unique = read;
        // Only records already in the list are searched, so the first file in sorted order keeps
        // its name: three files named "Blue" end as "Blue", "Blue(1)" and "Blue(2)".
        for (int counter = 1; GetUniformProfileByName(unique); ++counter)
            unique = read + wxString::Format("(%d)", counter);
        if (unique != read)
        {
            // The record takes the new name even when the file cannot be rewritten; the old name
            // then stays in the file and is settled again at the next load.
            record->SetName(unique);
            if (!RenameUniformInProfile(file.GetFullPath(), read, unique))
                wxLogWarning("ModelGroup::LoadUniformProfiles: Uniform Name Change in File did not work!");
        }
        _profiles.push_back(std::move(record));
    }
}

bool UniformProfiles::RenameUniformInProfile(const wxString& path, const wxString& oldName, const wxString& newName)
{
    // Only a profile of the user's Uniforms folder is rewritten, never a
    // file a link leads to.
    if (!srd::path::IsStrictlyInside(path, srd::misc::GetSrdUniformsDir()))
        return false;
    std::string bytes;
    {
        std::ifstream in(path.fn_str(), std::ios::binary);
        if (!in)
            return false;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad() || bytes.size() > KeyValueFile::kMaxBytes)
            return false;
    }
    std::string rewritten;
    rewritten.reserve(bytes.size() + newName.length());
    const std::string nameLine = "Name = " + newName.utf8_string();
    int replaced = 0;
    size_t start = 0;
    while (start < bytes.size())
    {
        const size_t feed = bytes.find('\n', start);
        const size_t end = feed == std::string::npos ? bytes.size() : feed;
        std::string key;
        std::string value;
        // A last line without a line feed is not part of the profile.
        if (feed != std::string::npos &&
            KeyValueFile::ParseLine(bytes.data() + start, bytes.data() + end, key, value) ==
                KeyValueFile::LineKind::kEntry &&
            key == "Name" && TextOf(value) == oldName)
        {
            // A line that ended in CR LF does so again, as the line feed is added below. Lines
            // that do not match are copied byte for byte.
            const bool carriageReturn = end > start && bytes[end - 1] == '\r';
            rewritten += nameLine + (carriageReturn ? "\r" : "");
            ++replaced;
        }
        else
            rewritten.append(bytes, start, end - start);
        if (feed != std::string::npos)
            rewritten += '\n';
        start = end + 1;
    }
    // When no line matched, the file is not touched and the result is false.
    return replaced > 0 && srd::misc::WriteFileAtomically(path, rewritten);
}

Uniform* UniformProfiles::GetUniformProfileByName(const wxString& name) const
{
    // The list keeps ownership of the record. LoadUniformProfiles counts on null for a free name
    // to end its search.
    for (const auto& profile : _profiles)
        if (profile->GetName() == name)
            return profile.get();
    return nullptr;
}
