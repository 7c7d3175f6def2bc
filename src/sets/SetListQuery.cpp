#include "sets/SetListQuery.h"

#include "sets/DrillSetListSingleton.h"

bool SetListQuery::IsValidSubset(int set, int subset) const
{
    return DrillSetListSingleton::GetInstance().IsValidSubset(set, subset);
}

int SetListQuery::GetSubsetStartCount(int set, int subset) const
{
    return DrillSetListSingleton::GetInstance().GetCountInSet(set, subset, 0);
}
