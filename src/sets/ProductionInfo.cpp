#include "sets/ProductionInfo.h"

#include "core/Archives.h"
#include "core/JsonNumber.h"
#include "core/StoredPath.h"
#include "sets/StoredText.h"
#include "sets/ArchiveCollections.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionSegment.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace
{
// Show files have at most a few dozen productions.
constexpr std::size_t kMaxSegments = 10000;
} // namespace

ProductionInfo::ProductionInfo()
{
    _segmentList.push_back(new ProductionSegment);
}

ProductionInfo::~ProductionInfo()
{
    ClearSegments();
}

ProductionInfo& ProductionInfo::operator=(const ProductionInfo& other)
{
    if (this == &other)
        return *this;
    _name = other._name;
    _ensemble = other._ensemble;
    _notes = other._notes;
    ClearSegments();
    for (const ProductionSegment* segment : other._segmentList)
        _segmentList.push_back(new ProductionSegment(*segment));
    _saveDate = other._saveDate;
    return *this;
}

void ProductionInfo::Swap(ProductionInfo& other)
{
    std::swap(_currentSegment, other._currentSegment);
    _name.swap(other._name);
    _ensemble.swap(other._ensemble);
    _notes.swap(other._notes);
    _path.swap(other._path);
    _segmentList.swap(other._segmentList);
    std::swap(_saveDate, other._saveDate);
}

void ProductionInfo::Clear()
{
    ClearSegments();
    _currentSegment = 0;
    _name.clear();
    _ensemble.clear();
    _notes.clear();
    _path.clear();
}

void ProductionInfo::ClearSegments()
{
    for (ProductionSegment* segment : _segmentList)
        delete segment;
    _segmentList.clear();
}

ProductionSegment* ProductionInfo::GetSegment(int loc) const
{
    return GetSegmentAt(loc == -1 ? _currentSegment : loc);
}

ProductionSegment* ProductionInfo::GetSegmentAt(int loc) const
{
    if (loc < 0 || loc >= GetNumSegments())
        return nullptr;
    return _segmentList[loc];
}

void ProductionInfo::SetCurrentSegment(int loc)
{
    if (GetSegmentAt(loc))
        _currentSegment = loc;
}

int ProductionInfo::FindSegment(const wxString& name) const
{
    for (int i = GetNumSegments() - 1; i >= 0; --i)
        if (_segmentList[i]->GetTitle() == name)
            return i;
    return -1;
}

bool ProductionInfo::SegmentFileExists(int loc) const
{
    const ProductionSegment* segment = GetSegmentAt(loc);
    return segment && wxFileName::FileExists(segment->GetFullPath());
}

void ProductionInfo::InsertSegment(int loc)
{
    if (GetSegmentAt(loc))
        _segmentList.insert(_segmentList.begin() + loc, new ProductionSegment);
}

void ProductionInfo::DeleteSegment(int loc)
{
    if (!GetSegmentAt(loc))
        return;
    delete _segmentList[loc];
    _segmentList.erase(_segmentList.begin() + loc);
    if (_currentSegment == loc)
        _currentSegment = 0;
    else if (_currentSegment > loc)
        --_currentSegment;
}

int ProductionInfo::SetNumSegments(int n)
{
    n = std::max(n, 0);
    while (GetNumSegments() > n)
    {
        delete _segmentList.back();
        _segmentList.pop_back();
    }
    while (GetNumSegments() < n)
        _segmentList.push_back(new ProductionSegment);
    if (_currentSegment >= n)
        _currentSegment = 0;
    return n;
}

void ProductionInfo::AddSegment(const ProductionSegment& segment)
{
    const int found = FindSegment(segment.GetTitle());
    if (found >= 0)
    {
        _currentSegment = found;
        return;
    }
    _segmentList.push_back(new ProductionSegment(segment));
    _currentSegment = GetNumSegments() - 1;
}

bool ProductionInfo::RenameSegment(const wxString& name, int loc)
{
    if (loc == -1)
        loc = _currentSegment;
    ProductionSegment* segment = GetSegmentAt(loc);
    if (name.empty() || !segment)
        return false;
    for (int i = 0; i < GetNumSegments(); ++i)
        if (i != loc && _segmentList[i]->GetTitle() == name)
            return false;
    segment->SetTitle(name);
    return true;
}

void ProductionInfo::prv_SwapSegments(int a, int b)
{
    std::swap(_segmentList[a], _segmentList[b]);
    if (_currentSegment == a)
        _currentSegment = b;
    else if (_currentSegment == b)
        _currentSegment = a;
}

bool ProductionInfo::MoveSegmentDown(int loc)
{
    if (loc < 0)
    {
        wxLogError("ProductionInfo::MoveSegmentDown(%i) loc is too small.", loc);
        return false;
    }
    if (loc + 1 >= GetNumSegments())
    {
        wxLogError("ProductionInfo::MoveSegmentDown(%i) loc is too big.", loc);
        return false;
    }
    prv_SwapSegments(loc, loc + 1);
    return true;
}

bool ProductionInfo::MoveSegmentUp(int loc)
{
    if (loc < 1)
    {
        wxLogError("ProductionInfo::MoveSegmentUp(%i) loc is too small.", loc);
        return false;
    }
    if (loc >= GetNumSegments())
    {
        wxLogError("ProductionInfo::MoveSegmentUp(%i) loc is too big.", loc);
        return false;
    }
    prv_SwapSegments(loc - 1, loc);
    return true;
}

void ProductionInfo::SetPath(const wxString& path)
{
    for (ProductionSegment* segment : _segmentList)
        segment->SetProductionPath(path);
    _path = path;
}

void ProductionInfo::SetCurrentSegmentMusicPath(const wxString& path)
{
    if (ProductionSegment* segment = GetSegment(-1))
        segment->SetMusicPath(path);
}

void ProductionInfo::SetWriterForAll(const wxString& writer)
{
    for (ProductionSegment* segment : _segmentList)
        segment->SetWriter(writer);
}

// ---------------------------------------------------------------- JSON

void ProductionInfo::EmitJsonRapid(rapidjson::Value& json, const wxString& baseFile,
                                   rapidjson::MemoryPoolAllocator<>& allocator, int setOffset) const
{
    json.SetObject();
    srd::text::AddText(json, "notes", _notes, allocator);
    srd::text::AddText(json, "ensemble", _ensemble, allocator);
    srd::text::AddText(json, "name", _name, allocator);
    srd::text::AddText(json, "saveDate", wxDateTime::Now().FormatISOCombined('T'), allocator);
    if (!baseFile.empty() && !_path.empty())
        srd::text::AddText(json, "path", MakeRelativePath(_path, baseFile), allocator);
    if (const ProductionSegment* segment = GetSegmentAt(_currentSegment))
        segment->EmitJsonRapid(json, baseFile, allocator, setOffset);
}

void ProductionInfo::ImportJsonRapid(const rapidjson::Value& json, const wxString& baseFile)
{
    if (!json.IsObject())
        return;
    auto member = json.FindMember("notes");
    _notes = member != json.MemberEnd() && member->value.IsString() ? srd::text::JsonText(member->value) : wxString();
    member = json.FindMember("ensemble");
    if (member != json.MemberEnd() && member->value.IsString())
        _ensemble = srd::text::JsonText(member->value);
    member = json.FindMember("name");
    if (member != json.MemberEnd() && member->value.IsString())
        _name = srd::text::JsonText(member->value);

    _saveDate = wxDateTime::Now();
    member = json.FindMember("saveDate");
    if (member != json.MemberEnd() && member->value.IsString())
    {
        wxDateTime parsed;
        wxString::const_iterator end;
        const wxString text = srd::text::JsonText(member->value);
        if (parsed.ParseISOCombined(text, 'T') || parsed.ParseDateTime(text, &end))
            _saveDate = parsed;
    }

    member = json.FindMember("path");
    if (!baseFile.empty() && member != json.MemberEnd() && member->value.IsString())
        SetPath(MakeAbsolutePath(srd::text::JsonText(member->value), baseFile));

    static const char* const kSegmentKeys[] = {"productionName", "writer", "startingSet",
                                               "startingRehearsalMarkLetter"};
    const bool hasSegment = std::any_of(std::begin(kSegmentKeys), std::end(kSegmentKeys),
                                        [&json](const char* key) { return json.HasMember(key); });
    if (!hasSegment)
        return;
    ProductionSegment segment;
    segment.ImportJsonRapid(json, baseFile);
    AddSegment(segment);
    member = json.FindMember("startingSet");
    int startingSet = 0;
    if (member != json.MemberEnd() && srd::json::WholeNumberIn(member->value, INT_MIN, INT_MAX, startingSet))
        GetDrillSetList().SetStartingSet(segment.GetStartingSet());
}

// ---------------------------------------------------------------- archive

template <class Archive>
void ProductionInfo::save(Archive& ar, const unsigned int) const
{
    srd::text::SaveNarrow(ar, _name);
    srd::text::SaveNarrow(ar, _ensemble);
    srd::text::SaveNarrow(ar, srd::text::ToStored(_notes));
    srd::text::SaveNarrow(ar, _path);
    srd::archive::SaveCollection(ar, _segmentList);
}

template <class Archive>
void ProductionInfo::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<ProductionInfo>(version, "ProductionInfo");
    Clear();
    _name = srd::text::LoadNarrow(ar);
    _ensemble = srd::text::LoadNarrow(ar);
    _notes = srd::text::FromStored(srd::text::LoadNarrow(ar));
    _path = srd::text::LoadNarrow(ar);
    srd::archive::LoadPointerCollection(ar, _segmentList, "ProductionInfo segments", kMaxSegments);
    // A production always has a current segment.
    if (_segmentList.empty())
    {
        wxLogWarning("ProductionInfo::load the show file holds no production; a default one is added");
        _segmentList.push_back(new ProductionSegment);
    }
}

template void ProductionInfo::save(srd::archive::OutputArchive&, const unsigned int) const;
template void ProductionInfo::load(srd::archive::InputArchive&, const unsigned int);
