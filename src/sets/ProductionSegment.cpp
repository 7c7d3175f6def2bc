#include "sets/ProductionSegment.h"

#include "app/ContentFolders.h"
#include "core/Archives.h"
#include "core/JsonNumber.h"
#include "core/StoredPath.h"
#include "sets/StoredText.h"
#include "sets/DrillSetListSingleton.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <climits>

namespace
{
bool IsPlainFileName(const wxString& name)
{
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\:") != wxString::npos)
        return false;
    return wxFileName(name).GetFullName() == name;
}

// The absolute folder with a trailing separator.
wxString FolderOf(const wxString& path, bool isFolder)
{
    wxFileName name = isFolder ? wxFileName::DirName(path) : wxFileName(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
}

bool IsInside(const wxString& path, const wxString& folder)
{
    return !folder.empty() && path.StartsWith(folder);
}
} // namespace

ProductionSegment::ProductionSegment() : _title(_("Best Drill Ever"))
{
}

wxString ProductionSegment::GetFullPath() const
{
    return _directory + wxFileName::GetPathSeparator() + _filename;
}

void ProductionSegment::SetFullPath(const wxString& path)
{
    const wxFileName name(path);
    _directory = name.GetPath(wxPATH_GET_VOLUME);
    _filename = name.GetFullName();
}

bool ProductionSegment::ResolveConfinedPath(const wxString& stored, const wxString& baseFile, bool allowContent,
                                            wxString& resolved)
{
    if (stored.empty() || baseFile.empty())
        return false;
    wxString path = stored;
    path.Replace("\\", "/");
    const wxString packageFolder = FolderOf(baseFile, false);
    wxFileName joined(path);
    if (!joined.IsAbsolute())
        joined = wxFileName(packageFolder + path);
    joined.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const wxString candidate = joined.GetFullPath();
    const bool inside = IsInside(candidate, packageFolder) ||
                        (allowContent && IsInside(candidate, FolderOf(srd::misc::GetSrdDocumentsDir(), true)));
    if (!inside || !(wxFileName::FileExists(candidate) || wxFileName::DirExists(candidate)))
        return false;
    resolved = candidate;
    return true;
}

// ---------------------------------------------------------------- JSON

void ProductionSegment::EmitJsonRapid(rapidjson::Value& json, const wxString& baseFile,
                                      rapidjson::MemoryPoolAllocator<>& allocator, int setOffset) const
{
    srd::text::AddText(json, "productionName", _title, allocator);
    srd::text::AddText(json, "writer", _writer, allocator);
    json.AddMember("startingSet", startingSet + setOffset, allocator);
    srd::text::AddText(json, "startingRehearsalMarkLetter",
            DrillSetListSingleton::GetInstance().GetStartingRehearsalMarkLetter(setOffset, *this), allocator);
    if (baseFile.empty())
        return;
    const std::pair<const char*, const wxString*> paths[] = {
        {"musicPath", &_musicPath}, {"productionPath", &_productionPath}, {"directory", &_directory}};
    for (const auto& entry : paths)
        if (!entry.second->empty())
            srd::text::AddText(json, entry.first, MakeRelativePath(*entry.second, baseFile), allocator);
    if (!_filename.empty())
        srd::text::AddText(json, "filename", _filename, allocator);
}

void ProductionSegment::prv_ImportPath(const rapidjson::Value& json, const char* key, const wxString& baseFile,
                                       wxString& field)
{
    const auto member = json.FindMember(key);
    if (member == json.MemberEnd() || !member->value.IsString())
        return;
    const wxString stored = srd::text::JsonText(member->value);
    wxString resolved;
    if (ResolveConfinedPath(stored, baseFile, std::string(key) == "musicPath", resolved))
    {
        field = resolved;
        _missingPaths.erase(key);
        return;
    }
    wxLogWarning("ProductionSegment::ImportJsonRapid %s '%s' is not inside the package's folder; kept as missing",
                 key, stored);
    _missingPaths[key] = stored;
}

void ProductionSegment::ImportJsonRapid(const rapidjson::Value& json, const wxString& baseFile)
{
    if (!json.IsObject())
        return;
    auto member = json.FindMember("productionName");
    if (member != json.MemberEnd() && member->value.IsString())
        _title = srd::text::JsonText(member->value);
    member = json.FindMember("writer");
    if (member != json.MemberEnd() && member->value.IsString())
        _writer = srd::text::JsonText(member->value);
    member = json.FindMember("startingSet");
    if (member != json.MemberEnd())
        srd::json::WholeNumberIn(member->value, INT_MIN, INT_MAX, startingSet);

    startingRehearsalMarkLetter = 'A';
    member = json.FindMember("startingRehearsalMarkLetter");
    if (member != json.MemberEnd() && member->value.IsString() && member->value.GetStringLength() > 0)
        startingRehearsalMarkLetter = member->value.GetString()[0];

    if (baseFile.empty())
        return;
    prv_ImportPath(json, "musicPath", baseFile, _musicPath);
    prv_ImportPath(json, "productionPath", baseFile, _productionPath);
    prv_ImportPath(json, "directory", baseFile, _directory);
    member = json.FindMember("filename");
    if (member != json.MemberEnd() && member->value.IsString())
    {
        const wxString name = srd::text::JsonText(member->value);
        if (IsPlainFileName(name))
            _filename = name;
        else
        {
            wxLogWarning("ProductionSegment::ImportJsonRapid filename '%s' is not a plain file name; kept as missing",
                         name);
            _missingPaths["filename"] = name;
        }
    }
}

// ---------------------------------------------------------------- archive

template <class Archive>
void ProductionSegment::save(Archive& ar, const unsigned int) const
{
    for (const wxString* text : {&_title, &_writer, &_productionPath, &_directory, &_filename, &_musicPath})
        srd::text::SaveNarrow(ar, *text);
    ar & startingSet & startingRehearsalMarkLetter;
}

template <class Archive>
void ProductionSegment::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<ProductionSegment>(version, "ProductionSegment");
    _title = srd::text::LoadNarrow(ar);
    wxLogStatus("ProductionSegment::Load _title='%s'", _title);
    _writer = srd::text::LoadNarrow(ar);
    wxLogStatus("ProductionSegment::Load _writer='%s'", _writer);
    _productionPath = srd::text::LoadNarrow(ar);
    wxLogStatus("ProductionSegment::Load _productionPath='%s'", _productionPath);
    _directory = srd::text::LoadNarrow(ar);
    wxLogStatus("ProductionSegment::Load _directory='%s'", _directory);
    _filename = srd::text::LoadNarrow(ar);
    wxLogStatus("ProductionSegment::Load _filename='%s'", _filename);
    _musicPath = srd::text::LoadNarrow(ar);
    wxLogStatus("ProductionSegment::Load _musicPath='%s'", _musicPath);
    startingSet = 1;
    startingRehearsalMarkLetter = 'A';
    if (version >= 1)
        ar & startingSet;
    if (version >= 2)
        ar & startingRehearsalMarkLetter;
}

template void ProductionSegment::save(srd::archive::OutputArchive&, const unsigned int) const;
template void ProductionSegment::load(srd::archive::InputArchive&, const unsigned int);
