#include "sets/SetListSubsetCounts.h"

#include "sets/DrillSetListSingleton.h"

int SetListSubsetCounts::GetCountsForSubset(int set, int subset)
{
    return DrillSetListSingleton::GetInstance().GetCountsForSubset(set, subset);
}

void SetListSubsetCounts::GetNextSubset(int set, int subset, int* nextSet, int* nextSubset)
{
    DrillSetListSingleton::GetInstance().GetNextSubset(set, subset, nextSet, nextSubset);
}

int SetListSubsetCounts::GetCountInSet(int set, int subset, int countInSubset)
{
    return DrillSetListSingleton::GetInstance().GetCountInSet(set, subset, countInSubset);
}
