#include "sets/SetListSubsetCounts.h"

#include "sets/DrillSetListSingleton.h"

int SetListSubsetCounts::GetCountsForSubset(int set, int subset)
{
    return GetDrillSetList().GetCountsForSubset(set, subset);
}

void SetListSubsetCounts::GetNextSubset(int set, int subset, int* nextSet, int* nextSubset)
{
    GetDrillSetList().GetNextSubset(set, subset, nextSet, nextSubset);
}

int SetListSubsetCounts::GetCountInSet(int set, int subset, int countInSubset)
{
    return GetDrillSetList().GetCountInSet(set, subset, countInSubset);
}
