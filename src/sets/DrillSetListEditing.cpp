// Set editing of the set list: adding, inserting, deleting, splitting and
// merging sets, and changing counts and subset boundaries. None of these
// records undo actions; their callers record the matching action first.
#include "sets/DrillSetListSingleton.h"

#include "core/SeamSlot.h"
#include "sets/DrillSet.h"
#include "sets/SetListEnsemble.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"

#include <wx/log.h>

#include <algorithm>

// Edits _setList, where set n sits at index n - 1 and the raw pointers are owned by the list.
// Splitting and merging build on the simpler steps: ConvertSubsetToSet makes room through
// AddNewSet and fills it with MoveSubsetsToNextSet, while ConvertSetToSubset hands the subsets to
// the previous set before DeleteSet destroys their old owner. The drill sets, the performer data
// in SetListEnsemble and the timeline's set times are separate stores that have to agree on set
// numbers. Form names carry the set number too, so edits that shift sets finish by renaming forms.
void DrillSetListSingleton::AddNewSet(int counts, int set, bool addPerformerData, bool append)
{
    if (_setList.empty() || append)
    {
        DrillSet* added = new DrillSet;
        added->SetTotalCounts(counts);
        _setList.push_back(added);
        return;
    }

    if (set < 0)
        set = GetCurrentSet();
    wxLogStatus("DLS::AddNewSet counts=%i, set=%i", counts, set);
    if (set < 1 || set > GetNumberOfSets() + 1)
    {
        wxLogError("DLS::AddNewSet set %i is not a place to insert a set (1 to %i)", set, GetNumberOfSets() + 1);
        return;
    }
    // Tempo and length come from the set before the insertion place: for set = 4 the source is set
    // 3 and the new pointer goes to index 3. In front of set 1 the source is set 1 itself, so its
    // length is read before the insertion renumbers it.
    const int source = set == 1 ? 1 : set - 1;
    const int newCounts = GetCountsForSet(source);

    DrillSet* added = new DrillSet;
    added->SetTempo(GetTempo(source));
    added->GetSubset(0)->CopyPrintSettingsFrom(*GetDrillSetAt(set)->GetSubset(0));
    _setList.insert(_setList.begin() + (set - 1), added);
    if (!SwapFirstSubsets(set, set + 1))
        wxLogError("DLS::AddNewSet Swaping first subsets failed");
    added->SetTotalCounts(newCounts);

    if (addPerformerData)
        SeamSlot<SetListEnsemble>::Get().AddNewSet();
    AdjustDrillFormNamesFrom(set);
    if (_timelineModel)
        _timelineModel->CalculateTempoForAllSets();
}

void DrillSetListSingleton::InsertFirstSet()
{
    if (_setList.empty())
    {
        AddNewSet(8, -1, true, true);
        return;
    }
    // Unlike AddNewSet, this exchanges no first subsets: the new set keeps its fresh one and the
    // former first set keeps all of its own, now as set 2.
    DrillSet* added = new DrillSet;
    added->SetTempo(_setList.front()->GetTempo());
    added->GetSubset(0)->CopyPrintSettingsFrom(*_setList.front()->GetSubset(0));
    _setList.insert(_setList.begin(), added);
    added->SetTotalCounts(_setList[1]->GetTotalCounts());
    SeamSlot<SetListEnsemble>::Get().AddNewSet();
    AdjustDrillFormNamesFrom(2);
    if (_timelineModel)
        _timelineModel->CalculateTempoForAllSets();
}

// Exchanges the subsets but leaves the lengths where they were. With 8 counts in A and 16 in B,
// B's subset arrives in A with 8 and A's arrives in B with 16. Both pointers are held before the
// first ReplaceSubset, so neither subset is lost. Fails if a set is missing or both are the same.
bool DrillSetListSingleton::SwapFirstSubsets(int setA, int setB)
{
    DrillSet* a = prv_SetAt(setA);
    DrillSet* b = prv_SetAt(setB);
    if (!a || !b || a == b)
        return false;
    Subset* fromA = a->GetSubset(0);
    Subset* fromB = b->GetSubset(0);
    const int countsOfA = fromA->GetCounts();
    const int countsOfB = fromB->GetCounts();
    a->ReplaceSubset(0, fromB);
    b->ReplaceSubset(0, fromA);
    fromB->SetCounts(countsOfA);
    fromA->SetCounts(countsOfB);
    return true;
}

// Removes the set and its forms' numbering gap, but does not touch the performer data or the
// recorded set time; ConvertSetToSubset deals with those after this call.
void DrillSetListSingleton::DeleteSet(int set)
{
    if (GetNumberOfSets() < 2)
    {
        wxLogWarning("DLS::DeleteSet - Attempting to delete set when less than 2 sets.");
        return;
    }
    if (!prv_SetAt(set))
    {
        wxLogError("DLS::DeleteSet set %i does not exist", set);
        return;
    }
    if (set == GetNumberOfSets())
        _setList[set - 2]->ClearSubsetList(false);
    delete _setList[set - 1];
    _setList.erase(_setList.begin() + (set - 1));
    // The successor has moved down into this number; after deleting the last set there is none to
    // rename.
    if (prv_SetAt(set))
        AdjustDrillFormNamesFrom(set);

    if (set >= _currentSet)
    {
        --_currentSet;
        // Set numbers start at 1, so deleting set 1 while it is current must not leave the current
        // set at 0.
        if (_currentSet == 0)
        {
            wxLogError("DrillSetListSingleton::DeleteSet: _currentSet should never be 0.");
            _currentSet = 1;
        }
    }
    SetCurrentSetAndCount(_currentSet, 0);
    if (_timelineModel)
        _timelineModel->CalculateTempoForAllSets();
    RefreshTimeline();
    if (_timelineModel)
        _timelineModel->UpdatePlaybackRange();
}

// Subset 0 cannot be split off, because the old set would be left without subsets.
void DrillSetListSingleton::ConvertSubsetToSet(int set, int subset)
{
    prv_ResolveCurrent(set, subset);
    if (subset == 0 || !IsValidSubset(set, subset))
        return;
    SetCurrentSetSubsetAndCount(set, subset - 1, 0);
    // Both values are read before anything moves. With subsets of 8, 8 and 16 counts, splitting at
    // subset 1 gives total 32 and start 8.
    const int total = GetCountsForSet(set);
    const int start = _setList[set - 1]->GetCountInSet(subset, 0);
    if (_timelineModel)
        _timelineModel->InsertSetTimeAtCount(set, start + 1);
    wxLogStatus("DLS::ConvertSubsetToSet");

    // No performer data is added here, since the ensemble splits its own at the same count just
    // below.
    AddNewSet(total - start, set + 1, false, false);
    DrillSet* added = _setList[set];
    SeamSlot<SetListEnsemble>::Get().ConvertSubsetToSet(set, subset, start);

    // Take back the first-subset exchange of the insertion: the set after
    // the new one gets its own first subset again, and the new set is left
    // without subsets to receive the moved ones.
    if (DrillSet* following = prv_SetAt(set + 2))
    {
        Subset* own = added->ReleaseSubset(0);
        Subset* fresh = following->ReplaceSubset(0, own);
        // The returning subset was given the new set's length on insertion, so it takes the right
        // one from the placeholder before that is deleted.
        own->SetCounts(fresh->GetCounts());
        delete fresh;
    }
    else
        added->ClearSubsetList(true);

    MoveSubsetsToNextSet(set, subset);
    AdjustDrillFormNamesFrom(set + 1);
    added->GetSubset(0)->SetIsHalt(false);
    if (_timelineModel)
    {
        _timelineModel->CalculateTempoForSet(set);
        _timelineModel->CalculateTempoForSet(set + 1);
        // The set after the new one now ends at another recorded time.
        if (prv_SetAt(set + 2))
            _timelineModel->CalculateTempoForSet(set + 2);
    }
    SetCurrentSetAndCount(set + 1, 0);
}

// Returns the number of subsets the set had before the move, also when it refuses. The target's
// former subsets are cleared, and startSubset must be at least 1 so that the source keeps one.
int DrillSetListSingleton::MoveSubsetsToNextSet(int set, int startSubset)
{
    DrillSet* from = prv_SetAt(set);
    DrillSet* to = prv_SetAt(set + 1);
    if (!from || !to || startSubset < 1 || !from->IsValidSubset(startSubset))
    {
        wxLogError("DLS::MoveSubsetsToNextSet cannot move subsets %i.. of set %i", startSubset, set);
        return from ? from->GetNumberOfSubsets() : 0;
    }
    const int former = from->GetNumberOfSubsets();
    to->ClearSubsetList(true);
    // Releasing at the same index works because later subsets close up: with four subsets and
    // startSubset 2, former subsets 2 and 3 go over in that order.
    while (from->GetNumberOfSubsets() > startSubset)
        to->AppendSubset(from->ReleaseSubset(startSubset));
    return former;
}

void DrillSetListSingleton::ConvertSetToSubset(int set, bool firstIsHalt)
{
    if (set == -1)
        set = _currentSet;
    if (set <= 1 || !prv_SetAt(set))
        return;
    SetCurrentSetAndCount(set, 0);
    DrillSet* merged = _setList[set - 1];
    DrillSet* previous = _setList[set - 2];
    // Must come before the subsets change hands, while the merged set's first subset can still be
    // reached as its subset 0.
    merged->GetSubset(0)->SetIsHalt(firstIsHalt);
    // The former subset count is also the index the first moved subset gets: with three subsets
    // before, it becomes subset 3, and the ensemble is told 2.
    const int k = previous->GetNumberOfSubsets();
    previous->TakeSubsetsFrom(*merged);
    DeleteSet(set);
    if (_timelineModel)
        _timelineModel->RemoveSetTime(set);
    SeamSlot<SetListEnsemble>::Get().ConvertSetToSubset(set, k - 1);
    AdjustDrillFormNamesFrom(set - 1);
    RefreshTimeline();
    SetCurrentSetSubsetAndCount(set - 1, k, 0);
}

void DrillSetListSingleton::SetCountsForSet(int set, int counts)
{
    if (set == -1 || set > GetNumberOfSets())
        set = _currentSet;
    if (!prv_SetAt(set) || counts < 1)
    {
        wxLogError("DLS::SetCountsForSet refused: set %i, counts %i", set, counts);
        return;
    }
    // Counts run from 0 to counts - 1, so shortening to 8 with the current count at 10 first moves
    // it to 7.
    if (_currentCount >= counts)
        SetCurrentSetAndCount(_currentSet, counts - 1);
    _setList[set - 1]->SetTotalCounts(counts);
    if (_timelineModel && _timelineModel->IsUsingMusicTempo())
        _timelineModel->CalculateTempoForSet(set);
    // The length is read back from the set, so the performers get what the set really holds.
    SeamSlot<SetListEnsemble>::Get().SetCountsForSet(set, GetCountsForSet(set));
    RefreshTimeline();
}

// Moves the boundary between a subset and the one before it; the set's total stays the same.
// Subset 0 has no earlier neighbour and is refused.
void DrillSetListSingleton::SetSubsetStartCount(int startCount, int set, int subset)
{
    prv_ResolveCurrent(set, subset);
    if (subset < 1 || !IsValidSubset(set, subset))
    {
        wxLogError("DLS::SetSubsetStartCount refused: set %i, subset %i", set, subset);
        return;
    }
    DrillSet* drillSet = _setList[set - 1];
    Subset* before = drillSet->GetSubset(subset - 1);
    Subset* moved = drillSet->GetSubset(subset);
    const int start = drillSet->GetCountInSet(subset, 0);
    // With 8 and 8 counts and the start moved from 8 to 12, delta is 4 and the lengths become 12
    // and 4. A start of 16 would leave the second with 0 and is refused.
    const int delta = startCount - start;
    if (before->GetCounts() + delta < 1 || moved->GetCounts() - delta < 1)
    {
        wxLogError("DLS::SetSubsetStartCount refused: start %i leaves a subset without counts", startCount);
        return;
    }
    before->SetCounts(before->GetCounts() + delta);
    moved->SetCounts(moved->GetCounts() - delta);
    SetCurrentSetSubsetAndCount(set, subset, 0);
}

void DrillSetListSingleton::RemoveSubset(int set, int subset)
{
    prv_ResolveCurrent(set, subset);
    if (!IsValidSubset(set, subset))
        return;
    _setList[set - 1]->RemoveSubset(subset);
    AdjustDrillFormNamesFrom(set);
    RefreshTimeline();
}

void DrillSetListSingleton::AdjustDrillFormNamesFrom(int set)
{
    wxLogStatus("DLS::AdjustDrillFormNamesFrom(set=%i)", set);
    if (_setList.empty())
        return;
    // Going from the last set down, an insertion renames the forms moved from set 3 to 4 before
    // those moved from 2 to 3, so the two do not share a number on the way.
    for (int s = GetNumberOfSets(); s >= std::max(set, 1); --s)
        _setList[s - 1]->AdjustFormNames(s);
}

// Takes the halt flags from the performers' movement. The last set is left out: with five sets,
// sets 1 to 4 are updated.
void DrillSetListSingleton::UpdateHaltFlags()
{
    for (int set = 1; set < GetNumberOfSets(); ++set)
    {
        DrillSet* drillSet = _setList[set - 1];
        for (int subset = 0; subset < drillSet->GetNumberOfSubsets(); ++subset)
            drillSet->GetSubset(subset)->SetIsHalt(SeamSlot<SetListEnsemble>::Get().IsSubsetStationary(set, subset));
    }
}
