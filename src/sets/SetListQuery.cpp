#include "sets/SetListQuery.h"

#include "sets/DrillSetListSingleton.h"

bool SetListQuery::IsValidSubset(int set, int subset) const
{
    return GetDrillSetList().IsValidSubset(set, subset);
}

int SetListQuery::GetSubsetStartCount(int set, int subset) const
{
    return GetDrillSetList().GetCountInSet(set, subset, 0);
}
