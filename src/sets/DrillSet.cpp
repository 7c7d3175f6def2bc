#include "sets/DrillSet.h"

#include "sets/Subset.h"

#include <wx/log.h>

#include <algorithm>
#include <utility>

DrillSet::DrillSet()
{
    _subsetList.push_back(new Subset);
}

DrillSet::~DrillSet()
{
    ClearSubsetList(true);
}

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
    currentSubset = index;
}

void DrillSet::PushCurrentSubset(int index)
{
    savedSubset = currentSubset;
    SetCurrentSubset(index);
}

void DrillSet::PopCurrentSubset()
{
    SetCurrentSubset(savedSubset);
}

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
    const int others = GetTotalCounts() - _subsetList.back()->GetCounts();
    _subsetList.back()->SetCounts(std::max(total - others, 1));
}

int DrillSet::GetCountsBetweenSubsets(int a, int b) const
{
    const int n = GetNumberOfSubsets();
    if (a < 0 || b < 0 || a > n || b > n)
        return 0;
    int counts = 0;
    for (int i = std::min(a, b); i < std::max(a, b); ++i)
        counts += _subsetList[i]->GetCounts();
    return counts;
}

int DrillSet::ConvertCountToSubset(int countInSet, int* subset) const
{
    int remaining = countInSet + 1;
    for (int i = 0; i < GetNumberOfSubsets(); ++i)
    {
        if (subset)
            *subset = i;
        const int counts = _subsetList[i]->GetCounts();
        if (remaining - counts <= 0)
            return remaining - 1;
        remaining -= counts;
    }
    return -1;
}

int DrillSet::GetCountInSet(int subset, int countInSubset) const
{
    int count = countInSubset;
    for (int i = 0; i < subset; ++i)
        count += GetCountsForSubset(i);
    return count;
}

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
            split->SetCounts(split->GetCounts() - (end - countInSet));
            Subset* inserted = new Subset;
            inserted->SetCounts(end - countInSet);
            _subsetList.insert(_subsetList.begin() + i + 1, inserted);
            SetCurrentSubset(i + 1);
            return i + 1;
        }
    }
    return 0;
}

void DrillSet::SwapFirstSubsets(DrillSet& a, DrillSet& b)
{
    Subset* fromA = a._subsetList.front();
    Subset* fromB = b._subsetList.front();
    const int countsOfA = fromA->GetCounts();
    const int countsOfB = fromB->GetCounts();
    a._subsetList.front() = fromB;
    b._subsetList.front() = fromA;
    fromB->SetCounts(countsOfA);
    fromA->SetCounts(countsOfB);
}
