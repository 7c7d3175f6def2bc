#include "sets/DrillSetListSingleton.h"

#include "core/DrillTime.h"
#include "core/SingletonRegistry.h"
#include "sets/DrillSet.h"
#include "sets/Subset.h"

#include <wx/log.h>

#include <algorithm>

DrillSetListSingleton* DrillSetListSingleton::s_instance = nullptr;

DrillSetListSingleton& GetDrillSetList()
{
    return DrillSetListSingleton::GetInstance();
}

DrillSetListSingleton& DrillSetListSingleton::GetInstance()
{
    if (!s_instance)
    {
        s_instance = new DrillSetListSingleton;
        SingletonRegistry::Register("DrillSetListSingleton", &DestroyInstance, &DestroyInstance);
    }
    return *s_instance;
}

void DrillSetListSingleton::DestroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

DrillSetListSingleton::DrillSetListSingleton()
{
    _setList.reserve(32);
}

DrillSetListSingleton::~DrillSetListSingleton()
{
    Clear();
}

void DrillSetListSingleton::Clear()
{
    for (DrillSet* set : _setList)
        delete set;
    _setList.clear();
}

// ---------------------------------------------------------------- structure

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
    const int source = set == 1 ? 1 : set - 1;
    const int newCounts = GetCountsForSet(source);
    const float tempo = GetDrillSetAt(source)->GetTempo();

    DrillSet* added = new DrillSet;
    added->SetTempo(tempo);
    const int at = std::min(std::max(set, 1), GetNumberOfSets() + 1);
    _setList.insert(_setList.begin() + (at - 1), added);
    if (!SwapFirstSubsets(at, at + 1))
        wxLogError("DLS::AddNewSet Swaping first subsets failed");
    added->SetTotalCounts(newCounts);
}

bool DrillSetListSingleton::SwapFirstSubsets(int setA, int setB)
{
    DrillSet* a = prv_SetAt(setA);
    DrillSet* b = prv_SetAt(setB);
    if (!a || !b || a == b)
        return false;
    DrillSet::SwapFirstSubsets(*a, *b);
    return true;
}

int DrillSetListSingleton::InsertSubsetAtCount(int set, int count)
{
    return GetDrillSetAt(set)->InsertSubsetAtCount(count);
}

// ---------------------------------------------------------------- sets and subsets

DrillSet* DrillSetListSingleton::prv_SetAt(int set) const
{
    if (set < 1 || set > GetNumberOfSets())
        return nullptr;
    return _setList[set - 1];
}

DrillSet* DrillSetListSingleton::GetDrillSetAt(int set)
{
    if (set <= 0)
        set = GetCurrentSet();
    if (set > GetNumberOfSets())
        set = GetNumberOfSets();
    if (_setList.empty())
    {
        wxLogError("DLS::GetDrillSetAt() Set list was EMPTY! This should never happen.");
        wxLogWarning("DLS::GetDrillSetAt %i", set);
        wxLogWarning("DLS::GetDrillSetAt Size %i", GetNumberOfSets());
        AddNewSet(8, -1, true, false);
        set = 1;
    }
    return _setList[set - 1];
}

int DrillSetListSingleton::GetCurrentSet(int* subset)
{
    DrillSet* current = prv_SetAt(_currentSet);
    if (!current)
    {
        wxLogError("DrillSetListSingleton::GetCurrentSet: out of range. currentSet=%i", _currentSet);
        return 1;
    }
    if (subset)
        *subset = current->GetCurrentSubsetIndex();
    return _currentSet;
}

int DrillSetListSingleton::GetCurrentCountInSubset()
{
    return GetDrillSetAt(_currentSet)->ConvertCountToSubset(_currentCount);
}

DrillTime DrillSetListSingleton::GetCurrentDrillTime()
{
    int subset = 0;
    const int set = GetCurrentSet(&subset);
    return DrillTime(set, _currentCount, subset);
}

int DrillSetListSingleton::GetTotalSubsets() const
{
    int total = 0;
    for (const DrillSet* set : _setList)
        total += set->GetNumberOfSubsets();
    return total;
}

Subset* DrillSetListSingleton::GetSubset(int set, int subset)
{
    return GetDrillSetAt(set)->GetSubset(subset);
}

Subset* DrillSetListSingleton::GetSubset(const DrillTime& time)
{
    return GetSubset(time.set, time.subset);
}

bool DrillSetListSingleton::IsValidSubset(int set, int subset) const
{
    const DrillSet* drillSet = prv_SetAt(set);
    return drillSet && drillSet->IsValidSubset(subset);
}

bool DrillSetListSingleton::IsSameSubset(int set1, int subset1, int set2, int subset2) const
{
    return set1 == set2 && subset1 == subset2;
}

void DrillSetListSingleton::prv_ResolveCurrent(int& set, int& subset)
{
    if (set == -1)
        set = GetCurrentSet(&subset);
    else if (subset == -1)
    {
        const DrillSet* drillSet = prv_SetAt(set);
        if (drillSet)
            subset = drillSet->GetCurrentSubsetIndex();
    }
}

// ---------------------------------------------------------------- counts

int DrillSetListSingleton::GetCountsForSet(int set)
{
    if (set == -1)
        set = _currentSet;
    const DrillSet* drillSet = prv_SetAt(set);
    return drillSet ? drillSet->GetTotalCounts() : -1;
}

int DrillSetListSingleton::GetCountsForSubset(int set, int subset)
{
    prv_ResolveCurrent(set, subset);
    const DrillSet* drillSet = GetDrillSetAt(set);
    if (!drillSet)
    {
        wxLogError("DLS::GetCountsForSubset drillset %i doesn't exist!", set);
        return 1;
    }
    return drillSet->GetCountsForSubset(subset);
}

int DrillSetListSingleton::GetCountInSet(int set, int subset, int countInSubset)
{
    if (!IsValidSubset(set, subset))
        return 1;
    return prv_SetAt(set)->GetCountInSet(subset, countInSubset);
}

int DrillSetListSingleton::ConvertCountToSubset(int set, int countInSet, int* subset)
{
    return GetDrillSetAt(set)->ConvertCountToSubset(countInSet, subset);
}

// ---------------------------------------------------------------- navigation

void DrillSetListSingleton::GetNextSubset(int set, int subset, int* nextSet, int* nextSubset)
{
    prv_ResolveCurrent(set, subset);
    if (!IsValidSubset(set, subset))
    {
        const int last = GetNumberOfSets();
        *nextSet = last;
        *nextSubset = last > 0 ? prv_SetAt(last)->GetNumberOfSubsets() - 1 : 0;
        return;
    }
    if (IsValidSubset(set, subset + 1))
        ++subset;
    else if (IsValidSubset(set + 1, 0))
    {
        ++set;
        subset = 0;
    }
    *nextSet = set;
    *nextSubset = subset;
}

void DrillSetListSingleton::GetPreviousSubset(int set, int subset, int* previousSet, int* previousSubset)
{
    prv_ResolveCurrent(set, subset);
    if (!IsValidSubset(set, subset))
    {
        *previousSet = 1;
        *previousSubset = 0;
        return;
    }
    if (IsValidSubset(set, subset - 1))
        --subset;
    else if (IsValidSubset(set - 1, 0))
    {
        --set;
        subset = prv_SetAt(set)->GetNumberOfSubsets() - 1;
    }
    *previousSet = set;
    *previousSubset = subset;
}

// ---------------------------------------------------------------- current position

void DrillSetListSingleton::SetCurrentSetAndCount(int set, int count)
{
    if (set == 0)
    {
        wxLogError("DrillSetListSingleton::SetCurrentSetAndCount: _currentSet should never be 0.");
        set = 1;
    }
    const int last = GetNumberOfSets();
    if (set <= 0)
        set = 1;
    else if (set > last && last > 0)
        set = last;
    _currentSet = set;

    int subset = 0;
    const bool valid = set < last && count >= 0 && count < GetCountsForSet(set);
    if (valid)
    {
        GetDrillSetAt(set)->ConvertCountToSubset(count, &subset);
        _currentCount = count;
        const bool lastCount = count == GetCountsForSet(set) - 1;
        _nextSet = lastCount ? set + 1 : set;
        _nextCount = lastCount ? 0 : count + 1;
    }
    else
    {
        _currentCount = 0;
        _nextSet = set;
        _nextCount = 0;
    }
    GetDrillSetAt(set)->SetCurrentSubset(subset);
}

void DrillSetListSingleton::SetCurrentSetSubsetAndCount(int set, int subset, int countInSubset)
{
    if (!IsValidSubset(set, subset))
        return;
    SetCurrentSetAndCount(set, GetCountInSet(set, subset, countInSubset));
}
