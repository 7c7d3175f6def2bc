// The set list's archive body and JSON form.
#include "sets/DrillSetListSingleton.h"

#include "core/Archives.h"
#include "core/ImportNotes.h"
#include "core/JsonNumber.h"
#include "forms/Form.h"
#include "sets/ArchiveCollections.h"
#include "sets/DrillSet.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace
{
// Both readers use this limit: the JSON import skips what lies past it, and the archive load hands
// it to LoadPointerCollection.
constexpr std::size_t kMaxSets = 10000;
} // namespace

// ---------------------------------------------------------------- opening a file

DrillSetListSingleton::Contents::~Contents()
{
    // Contents are dropped together with the performers they name, and the
    // performers installed now may bear the same names: no form tells them.
    for (DrillSet* set : sets)
        for (Subset* subset : set->GetSubsetList())
            for (const FormPtr& form : subset->GetForms())
                if (form)
                    form->SetNotifyPerformerOnDelete(false);
    // Deleting waits until the forms of all the sets have had the flag cleared.
    for (DrillSet* set : sets)
        delete set;
}

// The vectors trade places, so the caller's Contents now owns the former sets and deletes them
// when it goes, unless a second call with the same object swaps them back. The second call does
// not bring back a position that was reset on the way.
void DrillSetListSingleton::SwapContents(Contents& contents)
{
    _setList.swap(contents.sets);
    std::swap(startingSet, contents.startingSet);
    std::swap(drillVersion, contents.drillVersion);
    prv_KeepCurrentSetInRange();
}

// Only the set number is checked. With an empty list even set 1 is beyond the end, so the position
// becomes set 1, count 0.
void DrillSetListSingleton::prv_KeepCurrentSetInRange()
{
    // Everything drawn or timed while a production is put in place asks for
    // the current set: one of fewer sets starts at its first.
    if (_currentSet > GetNumberOfSets())
    {
        _currentSet = 1;
        _currentCount = 0;
    }
}

// ---------------------------------------------------------------- JSON

void DrillSetListSingleton::EmitJsonRapid(rapidjson::Value& array, rapidjson::MemoryPoolAllocator<>& allocator,
                                          int firstSet, int lastSet) const
{
    array.SetArray();
    // The range is cut to the sets that exist: 0..99 in a drill of 12 sets becomes 1..12, and an
    // empty list leaves an empty array. Each set receives its index from 0, but the range in
    // numbers from 1.
    firstSet = std::max(firstSet, 1);
    lastSet = std::min(lastSet, GetNumberOfSets());
    for (int set = firstSet; set <= lastSet; ++set)
        _setList[set - 1]->EmitJsonRapid(array, set - 1, allocator, firstSet, lastSet);
}

// The old sets go before the value is examined, so a value that is no array leaves the list empty.
// The result counts array elements, including those that made no set.
int DrillSetListSingleton::ImportJsonRapid(const rapidjson::Value& array, int fileVersion)
{
    for (DrillSet* set : _setList)
        delete set;
    _setList.clear();
    _importedSets.clear();
    if (!array.IsArray())
        return 0;

    for (const rapidjson::Value& element : array.GetArray())
    {
        if (!element.IsObject() || _setList.size() >= kMaxSets)
        {
            if (element.IsObject())
                wxLogWarning("DLS::ImportJsonRapid more than %zu sets; the rest is skipped", kMaxSets);
            // The 0 keeps _importedSets in step with the array: an object, a number and another
            // object give 1, 0, 2. Both later walks over the array find their set through this
            // index.
            _importedSets.push_back(0);
            continue;
        }
        // Appending is what makes back() below the set just made, and GetNumberOfSets() its
        // number.
        AddNewSet(16, -1, false, true);
        const ImportNotes::Place place(wxTRANSLATE("Set %d"), GetNumberOfSets());
        _setList.back()->ImportJsonRapid(element);
        _importedSets.push_back(GetNumberOfSets());
    }

    // Set times live in the timeline model, so without one they are not read. This second walk
    // starts when all sets and their tempi are in place.
    if (!_timelineModel)
        return static_cast<int>(array.Size());
    for (rapidjson::SizeType j = 0; j < array.Size(); ++j)
    {
        const int set = _importedSets[j];
        const rapidjson::Value& element = array[j];
        if (set == 0 || !element.HasMember("setTime"))
            continue;
        const rapidjson::Value& stored = element["setTime"];
        int time = 0;
        srd::json::WholeNumberIn(stored, INT_MIN, INT_MAX, time);
        if (fileVersion < 4)
        {
            // Older packages stored the time one beat of the previous set early.
            const float tempo = GetTempo(set > 1 ? set - 1 : 1);
            // One beat lasts 60000 / tempo milliseconds, cut to a whole number: at 120 a stored
            // 7500 becomes 8000. Set 1 has no predecessor and uses its own tempo; the test keeps a
            // tempo of 0 out of the division.
            if (tempo > 0.0f)
                time += static_cast<int>(60000.0f / tempo);
        }
        _timelineModel->SetSetTime(set, time);
    }
    return static_cast<int>(array.Size());
}

// This needs the same array that ImportJsonRapid read last, since _importedSets ties each element
// to its set by index.
std::vector<DrillSetListSingleton::UnplacedPage> DrillSetListSingleton::ImportSubsetsJsonRapid(
    const rapidjson::Value& array)
{
    std::vector<UnplacedPage> unplaced;
    if (!array.IsArray())
        return unplaced;
    for (rapidjson::SizeType i = 0; i < array.Size() && i < _importedSets.size(); ++i)
    {
        const rapidjson::Value& element = array[i];
        // An element that made no set has number 0, for which prv_SetAt gives null.
        DrillSet* set = prv_SetAt(_importedSets[i]);
        if (!set)
            continue;
        const rapidjson::Value* subsets = nullptr;
        if (element.IsObject())
            if (const auto member = element.FindMember("subsets");
                member != element.MemberEnd() && member->value.IsArray())
                subsets = &member->value;
        if (subsets)
            for (rapidjson::SizeType j = 0; j < subsets->Size(); ++j)
                set->GetSubset(static_cast<int>(j))->ImportJsonRapid((*subsets)[j]);
        // The walk covers the subsets the set has, not those in the array. With three subsets and
        // two array entries, the third is judged by a default PageGiven.
        for (int j = 0; j < set->GetNumberOfSubsets(); ++j)
        {
            const auto index = static_cast<rapidjson::SizeType>(j);
            const Subset::PageGiven given =
                subsets && index < subsets->Size() ? Subset::PageGivenBy((*subsets)[index]) : Subset::PageGiven();
            if (!given.scale || !given.origin)
                unplaced.push_back(UnplacedPage{_importedSets[i], j, given.scale, given.origin});
        }
    }
    return unplaced;
}

// ---------------------------------------------------------------- archive

template <class Archive>
void DrillSetListSingleton::save(Archive& ar, const unsigned int) const
{
    // load reads in this same order, the starting set before the sets.
    ar & startingSet;
    srd::archive::SaveCollection(ar, _setList);
}

template <class Archive>
void DrillSetListSingleton::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<DrillSetListSingleton>(version, "DrillSetListSingleton");
    int storedStartingSet = 1;
    // Version 0 archives hold no starting set, so reading one would take bytes of the sets; 1
    // stays in force.
    if (version >= 1)
        ar & storedStartingSet;
    // The sets are read into a local list first, so an error thrown while reading or for an empty
    // list leaves the present sets untouched.
    std::vector<DrillSet*> sets;
    srd::archive::LoadPointerCollection(ar, sets, "DrillSetListSingleton sets", kMaxSets);
    if (sets.empty())
        throw srd::archive::Error("archive: a drill without sets");
    for (DrillSet* set : _setList)
        delete set;
    // After the swap the local vector holds the pointers deleted above; it drops them without
    // deleting them again.
    _setList.swap(sets);
    // The member is set directly, so the production segment's starting set is not written here, as
    // SetStartingSet would do.
    startingSet = storedStartingSet;
    prv_KeepCurrentSetInRange();
}

// The template bodies are in this source file, so they are instantiated here for the two archive
// types in use.
template void DrillSetListSingleton::save(srd::archive::OutputArchive&, const unsigned int) const;
template void DrillSetListSingleton::load(srd::archive::InputArchive&, const unsigned int);
