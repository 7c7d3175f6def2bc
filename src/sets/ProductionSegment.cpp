#include "sets/ProductionSegment.h"

#include "core/Archives.h"
#include "core/JsonNumber.h"
#include "core/StoredPath.h"
#include "sets/StoredText.h"
#include "sets/DrillSetListSingleton.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <climits>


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

// ---------------------------------------------------------------- JSON

void ProductionSegment::EmitJsonRapid(rapidjson::Value& json, const wxString& baseFile,
                                      rapidjson::MemoryPoolAllocator<>& allocator, int setOffset) const
{
    srd::text::AddText(json, "productionName", _title, allocator);
    srd::text::AddText(json, "writer", _writer, allocator);
    json.AddMember("startingSet", startingSet + setOffset, allocator);
    srd::text::AddText(json, "startingRehearsalMarkLetter",
            GetDrillSetList().GetStartingRehearsalMarkLetter(setOffset, *this), allocator);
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
    // Kept as written unless it names something beside the package.
    const auto member = json.FindMember(key);
    if (member != json.MemberEnd() && member->value.IsString())
        field = MakeAbsolutePath(srd::text::JsonText(member->value), baseFile);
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
        _filename = srd::text::JsonText(member->value);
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
