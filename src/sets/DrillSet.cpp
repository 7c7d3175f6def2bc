/*
 * Manages the owned subsets that divide a set into stretches of counts, together with the tempo
 * and the index of the current subset. A position in the set is found by summing the subsets'
 * counts in list order, so splitting or removing a subset moves counts between neighbours and
 * keeps the total. Many lookups go through GetSubset, which falls back to the first subset, and
 * much of the code therefore rests on the list not being empty. Pages and letters come from
 * walking the list past its halts. JSON import shapes a lone subset by repeated splits, while
 * archive loading replaces the whole list.
 */
#include "sets/DrillSet.h"

#include "core/Archives.h"
#include "core/ImportNotes.h"
#include "core/JsonNumber.h"
#include "sets/ArchiveCollections.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/StoredText.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace
{
// Subsets of one set read from a file; real sets have a few.
constexpr std::size_t kMaxSubsets = 10000;
// What a subset whose counts cannot be read takes.
constexpr int kDefaultSubsetCounts = 8;
// Counts the sets loaded since the program started, for the log line in load; nothing else here
// reads it.
int s_loadedSets = 0;
} // namespace

// Starts with one subset, because the page accessors and the form methods use the result of
// GetSubset without testing it for null.
DrillSet::DrillSet()
{
    _subsetList.push_back(new Subset);
}

DrillSet::~DrillSet()
{
    ClearSubsetList(true);
}

// With `all` the list is left empty, a state in which GetSubset returns null, so the caller must
// refill it or be destroying the set. Both indices return to 0, which fits either outcome.
void DrillSet::ClearSubsetList(bool all)
{
    wxLogStatus("DrillSet::ClearSubsetList");
    while (_subsetList.size() > 1)
    {
        delete _subsetList.back();
        _subsetList.pop_back();
    }
    if (all && !_subsetList.empty())
    {
        delete _subsetList.front();
        _subsetList.clear();
    }
    currentSubset = 0;
    savedSubset = 0;
}

// Null comes back only for an empty list. Any other index outside the list, such as 7 in a set of
// three, quietly yields the first subset, so callers that must tell the difference ask
// IsValidSubset first.
Subset* DrillSet::GetSubset(int index) const
{
    if (_subsetList.empty())
    {
        wxLogError("Subset::GetSubset _subsetList should never be empty!");
        return nullptr;
    }
    if (index == -1)
        index = currentSubset;
    if (!IsValidSubset(index))
        return _subsetList.front();
    return _subsetList[index];
}

bool DrillSet::IsValidSubset(int index) const
{
    return index >= 0 && index < GetNumberOfSubsets();
}

void DrillSet::SetCurrentSubset(int index)
{
    if (!IsValidSubset(index))
        return;
    // Has to run before the index changes: DeSelectAllForms works on the current subset, so
    // afterwards it would reach the new subset and leave the old one's forms selected.
    if (index != currentSubset)
        DeSelectAllForms(wxString());
    currentSubset = index;
}

// There is one saved index, not a stack: a second push before the pop overwrites the first. The
// index is saved even when the new one is invalid and the current subset stays as it is.
void DrillSet::PushCurrentSubset(int index)
{
    savedSubset = currentSubset;
    SetCurrentSubset(index);
}

void DrillSet::PopCurrentSubset()
{
    SetCurrentSubset(savedSubset);
}

// ---------------------------------------------------------------- counts

int DrillSet::GetCountsForSubset(int index) const
{
    const Subset* subset = GetSubset(index);
    return subset ? subset->GetCounts() : 0;
}

int DrillSet::GetTotalCounts() const
{
    int total = 0;
    for (const Subset* subset : _subsetList)
        total += subset->GetCounts();
    return total;
}

void DrillSet::SetTotalCounts(int total)
{
    if (_subsetList.empty())
        return;
    if (_subsetList.size() == 1)
    {
        _subsetList.front()->SetCounts(total);
        return;
    }
    // Only the last subset gives way. With counts 8, 8 and 4, a total of 10 leaves 10 - 16 = -6
    // for it, which is raised to 1, so the set ends up with 17 counts.
    const int others = GetTotalCounts() - _subsetList.back()->GetCounts();
    _subsetList.back()->SetCounts(std::max(total - others, 1));
}

int DrillSet::GetCountsBetweenSubsets(int a, int b) const
{
    const int n = GetNumberOfSubsets();
    // The number of subsets itself is allowed as a bound, meaning the end of the set: with counts
    // 8, 4 and 6, the bounds 1 and 3 give 10.
    if (a < 0 || b < 0 || a > n || b > n)
        return 0;
    int counts = 0;
    for (int i = std::min(a, b); i < std::max(a, b); ++i)
        counts += _subsetList[i]->GetCounts();
    return counts;
}

int DrillSet::ConvertCountToSubset(int countInSet, int* subset) const
{
    // Works with a count from 1, so that a subset of 0 counts is passed over. With counts 8 and 4,
    // count 9 starts as 10, drops to 2 after the first subset, and returns 1 with subset 1.
    int remaining = countInSet + 1;
    for (int i = 0; i < GetNumberOfSubsets(); ++i)
    {
        // Written on each pass, so after a result of -1 it holds the last index and must not be
        // taken for a match.
        if (subset)
            *subset = i;
        const int counts = _subsetList[i]->GetCounts();
        if (remaining - counts <= 0)
            return remaining - 1;
        remaining -= counts;
    }
    return -1;
}

// The reverse of ConvertCountToSubset: with counts 8 and 4, count 1 of subset 1 is count 9 of the
// set.
int DrillSet::GetCountInSet(int subset, int countInSubset) const
{
    int count = countInSubset;
    for (int i = 0; i < subset; ++i)
        count += GetCountsForSubset(i);
    return count;
}

// Tests each start before adding that subset's counts, so the end of the set does not qualify:
// with counts 8 and 4, counts 0 and 8 are starts but 12 is not.
bool DrillSet::IsSubsetStart(int countInSet) const
{
    int start = 0;
    for (const Subset* subset : _subsetList)
    {
        if (countInSet == start)
            return true;
        start += subset->GetCounts();
    }
    return false;
}

// ---------------------------------------------------------------- structure

int DrillSet::InsertSubsetAtCount(int countInSet)
{
    // A negative count would leave the first subset with negative counts.
    if (countInSet < 0)
        return 0;
    int end = 0;
    for (int i = 0; i < GetNumberOfSubsets(); ++i)
    {
        Subset* split = _subsetList[i];
        end += split->GetCounts();
        if (countInSet < end)
        {
            // The split subset keeps the counts before countInSet and the new one takes the rest:
            // splitting 8 counts at 3 leaves 3 and 5. At the subset's own first count it keeps 0,
            // which lets the JSON import form subsets without counts.
            split->SetCounts(split->GetCounts() - (end - countInSet));
            Subset* inserted = new Subset;
            inserted->SetCounts(end - countInSet);
            inserted->CopyPrintSettingsFrom(*split);
            _subsetList.insert(_subsetList.begin() + i + 1, inserted);
            // Comes after the insertion, since SetCurrentSubset ignores an index the list does not
            // have yet.
            SetCurrentSubset(i + 1);
            return i + 1;
        }
    }
    return 0;
}

void DrillSet::RemoveSubset(int index)
{
    // The first subset cannot go: it has no predecessor to take its counts, and the list must keep
    // one subset.
    if (index < 1 || !IsValidSubset(index))
        return;
    Subset* removed = _subsetList[index];
    Subset* previous = _subsetList[index - 1];
    previous->SetCounts(previous->GetCounts() + removed->GetCounts());
    // Done while the removed subset is still in the list, so that its forms can be deselected if
    // it is the current one. After the erase the old index could name another subset or none.
    SetCurrentSubset(index - 1);
    _subsetList.erase(_subsetList.begin() + index);
    delete removed;
    savedSubset = std::min(savedSubset, GetNumberOfSubsets() - 1);
}

void DrillSet::TakeSubsetsFrom(DrillSet& other)
{
    // Appending a list to itself and then clearing it would lose every subset.
    if (&other == this)
        return;
    _subsetList.insert(_subsetList.end(), other._subsetList.begin(), other._subsetList.end());
    // Drops the pointers without deleting, as this set now owns the subsets.
    other._subsetList.clear();
    other.currentSubset = 0;
    other.savedSubset = 0;
}

void DrillSet::AppendSubset(Subset* subset)
{
    if (subset)
        _subsetList.push_back(subset);
}

// The caller becomes the owner. The indices are only clamped to the shorter list, not shifted with
// the subsets behind the gap, and releasing the last remaining subset leaves the list empty.
Subset* DrillSet::ReleaseSubset(int index)
{
    if (!IsValidSubset(index))
        return nullptr;
    Subset* released = _subsetList[index];
    _subsetList.erase(_subsetList.begin() + index);
    const int last = std::max(GetNumberOfSubsets() - 1, 0);
    currentSubset = std::min(currentSubset, last);
    savedSubset = std::min(savedSubset, last);
    return released;
}

// On success the caller owns the returned subset and this set owns the new one. On null nothing
// has changed hands, so the caller still owns what it passed in.
Subset* DrillSet::ReplaceSubset(int index, Subset* subset)
{
    if (!IsValidSubset(index) || !subset)
        return nullptr;
    std::swap(_subsetList[index], subset);
    return subset;
}

// ---------------------------------------------------------------- pages

int DrillSet::GetNumberOfPages() const
{
    // The first subset has a page whether or not it is a halt. If only subset 2 of four is a halt,
    // there are 3 pages: subsets 0, 1 and 3.
    int pages = 1;
    for (int i = 1; i < GetNumberOfSubsets(); ++i)
        pages += _subsetList[i]->IsHalt() ? 0 : 1;
    return pages;
}

Subset* DrillSet::GetSubsetForPage(int page, int* subset) const
{
    if (page < 0 || _subsetList.empty())
        return nullptr;
    int pageOfSubset = 0;
    for (int i = 0; i < GetNumberOfSubsets(); ++i)
    {
        if (i > 0 && _subsetList[i]->IsHalt())
            continue;
        if (pageOfSubset == page)
        {
            if (subset)
                *subset = i;
            return _subsetList[i];
        }
        ++pageOfSubset;
    }
    return nullptr;
}

// A halt shares the number of the subset before it: if only subset 2 of four is a halt, indices 0
// to 3 give 0, 1, 1 and 2.
int DrillSet::GetSubsetLetterIndex(int index) const
{
    if (!IsValidSubset(index))
        return 0;
    int letters = 0;
    for (int i = 1; i <= index; ++i)
        letters += _subsetList[i]->IsHalt() ? 0 : 1;
    return letters;
}

// The reference belongs to the subset current at the time of the call; fetch it again after
// changing the current subset.
VECTOR2& DrillSet::GetPrintOrigin()
{
    return GetSubset(-1)->GetPrintOrigin();
}

void DrillSet::SetPrintOrigin(const VECTOR2& origin)
{
    GetSubset(-1)->SetPrintOrigin(origin);
}

double DrillSet::GetPrintUserScaleX() const
{
    return GetSubset(-1)->GetPrintUserScaleX();
}

double DrillSet::GetPrintUserScaleY() const
{
    return GetSubset(-1)->GetPrintUserScaleY();
}

void DrillSet::SetPrintUserScale(double x, double y)
{
    GetSubset(-1)->SetPrintUserScale(x, y);
}

std::vector<boost::shared_ptr<Bezier>>& DrillSet::GetPrintArrows()
{
    return GetSubset(-1)->GetPrintArrows();
}

// ---------------------------------------------------------------- JSON

void DrillSet::EmitJsonRapid(rapidjson::Value& array, int index, rapidjson::MemoryPoolAllocator<>& allocator,
                             int firstSet, int lastSet) const
{
    rapidjson::Value object(rapidjson::kObjectType);
    // Ids count from 0 within the exported range: with firstSet 3, the set at index 2 gets id 0.
    object.AddMember("setId", index - firstSet + 1, allocator);
    object.AddMember("tempo", static_cast<double>(tempo), allocator);
    const TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
    if (timeline && timeline->IsUsingMusicTempo())
        object.AddMember("setTime", timeline->GetTimeForSetAndCount(index + 1, 1), allocator);

    rapidjson::Value subsets(rapidjson::kArrayType);
    if (index == lastSet - 1 && GetNumberOfSubsets() >= 2)
    {
        // The end of an exported range is a single moment: one subset with
        // the set's counts and the first subset's page and marks.
        const Subset* first = _subsetList.front();
        Subset whole;
        whole.SetCounts(GetTotalCounts());
        whole.SetNotes(first->GetNotes());
        whole.SetRehearsalMark(first->HasRehearsalMark());
        if (first->HasRehearsalMarkOverride())
            whole.SetRehearsalMarkOverride(first->GetRehearsalMarkOverride());
        whole.SetMusicalMeasures(first->GetMusicalMeasures());
        whole.CopyPrintSettingsFrom(*first);
        whole.EmitJsonRapid(subsets, 0, allocator);
    }
    else
    {
        for (int i = 0; i < GetNumberOfSubsets(); ++i)
            _subsetList[i]->EmitJsonRapid(subsets, i, allocator);
    }
    // AddMember moves the value out of `subsets`, so the array must be complete by now.
    object.AddMember("subsets", subsets, allocator);
    array.PushBack(object, allocator);
}

bool DrillSet::ReadSubsetCounts(const rapidjson::Value& object, std::vector<int>& counts)
{
    counts.clear();
    const auto member = object.FindMember("subsets");
    if (member == object.MemberEnd() || !member->value.IsArray())
        return false;
    int index = 0;
    for (const rapidjson::Value& element : member->value.GetArray())
    {
        int c = kDefaultSubsetCounts;
        const auto found = element.IsObject() ? element.FindMember("counts") : element.MemberEnd();
        if (!element.IsObject())
            ImportNotes::Add(wxString::Format(_("subset %d is not an object; it takes %d counts"), index,
                                              kDefaultSubsetCounts));
        else if (found == element.MemberEnd())
            ImportNotes::Add(wxString::Format(_("subset %d has no counts; it takes %d"), index, kDefaultSubsetCounts));
        else if (!srd::json::WholeNumberIn(found->value, 0, srd::text::kMaxCounts, c))
            ImportNotes::Add(wxString::Format(_("subset %d: counts %s is not a whole number of counts from 0 to %d; "
                                                "it takes %d"),
                                              index, srd::json::Written(found->value), srd::text::kMaxCounts,
                                              kDefaultSubsetCounts));
        // Unreadable elements add an entry too, so that positions in `counts` match those in the
        // JSON array.
        counts.push_back(c);
        ++index;
    }
    return true;
}

void DrillSet::ImportJsonRapid(const rapidjson::Value& object)
{
    if (!object.IsObject())
        return;
    std::vector<int> counts;
    if (ReadSubsetCounts(object, counts))
    {
        long long total = 0;
        std::vector<int> starts;
        for (std::size_t i = 0; i < counts.size(); ++i)
        {
            if (i > 0)
                starts.push_back(static_cast<int>(total));
            total += counts[i];
        }
        // A set cannot outgrow the bound on counts either.
        if (total > srd::text::kMaxCounts)
        {
            ImportNotes::Add(wxString::Format(_("its subsets add up to %lld counts; it takes %d"), total,
                                              srd::text::kMaxCounts));
            total = srd::text::kMaxCounts;
        }
        // Needs a set with a single subset, which then takes the total exactly. Counts 8, 4 and 4
        // make one subset of 16; splitting at 8 gives 8 and 8, and splitting at 12 gives 8, 4 and
        // 4.
        SetTotalCounts(static_cast<int>(total));
        for (int start : starts)
            InsertSubsetAtCount(start);
    }
    const auto member = object.FindMember("tempo");
    if (member != object.MemberEnd() && member->value.IsNumber())
        tempo = member->value.IsDouble() ? static_cast<float>(member->value.GetDouble())
                                         : static_cast<float>(member->value.GetInt64());
}

// ---------------------------------------------------------------- archive

template <class Archive>
void DrillSet::save(Archive& ar, const unsigned int) const
{
    // load reads in this same order, subsets first and then the tempo, so the two must change
    // together.
    srd::archive::SaveCollection(ar, _subsetList);
    const float stored = srd::archive::Finite(tempo, "DrillSet::tempo");
    ar & stored;
}

template <class Archive>
void DrillSet::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<DrillSet>(version, "DrillSet");
    wxLogStatus("DrillSet::Load");
    // LoadPointerCollection appends to the vector and requires it to be empty; subsets left in it
    // would stay mixed with the loaded ones. If reading throws, the list remains empty.
    ClearSubsetList(true);
    wxLogStatus("DrillSet::Load - set %i", ++s_loadedSets);
    srd::archive::LoadPointerCollection(ar, _subsetList, "DrillSet subsets", kMaxSubsets);
    if (_subsetList.empty())
        throw srd::archive::Error("archive: a drill set without subsets");
    ar & tempo;
    // Tested before the clamp because NaN passes through std::clamp unchanged, and an infinite
    // tempo would otherwise become a bound instead of the default.
    if (!std::isfinite(tempo))
        tempo = 160.0f;
    tempo = std::clamp(tempo, kMinTempo, kMaxTempo);
    if (_subsetList.front()->IsHalt())
    {
        wxLogStatus("DrillSet::Load - isHalt is True for first Subset -> setting isHalt to False");
        _subsetList.front()->SetIsHalt(false);
    }
    // Version 0 archives hold more data per subset after the tempo, so this has to come last and
    // follow the list order.
    if (version == 0)
        for (Subset* subset : _subsetList)
            subset->LoadLegacyGroups(ar);
}

// The template bodies live in this source file, so other files can link only to these
// instantiations; another archive type needs its own pair.
template void DrillSet::save(srd::archive::OutputArchive&, const unsigned int) const;
template void DrillSet::load(srd::archive::InputArchive&, const unsigned int);
