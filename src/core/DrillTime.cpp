/*
 * Copies, sets, converts and compares moments of the drill. Conversion from a count within a
 * subset asks the shared subset counts for lengths and positions.
 */
#include "core/DrillTime.h"

#include "core/SeamSlot.h"
#include "core/SubsetCounts.h"

DrillTime& DrillTime::operator=(const DrillTime& other)
{
    set = other.set;
    subset = other.subset;
    count = other.count;
    markerRect.x = other.markerRect.x;
    return *this;
}

void DrillTime::Set(int newSet, int newCount, int newSubset)
{
    set = newSet;
    count = newCount;
    if (newSubset >= 0)
        subset = newSubset;
}

DrillTime DrillTime::FromSubsetCount(int set, int countInSubset, int subset)
{
    SubsetCounts& setList = SeamSlot<SubsetCounts>::Get();
    const int counts = setList.GetCountsForSubset(set, subset);
    // Counts within a subset run from 0, so a count equal to the length already belongs to the
    // following subset. With 8 counts, 8 becomes 0 there and 10 becomes 2; the remainder is not
    // checked against that subset's own length.
    if (countInSubset >= counts)
    {
        setList.GetNextSubset(set, subset, &set, &subset);
        countInSubset -= counts;
    }
    return DrillTime(set, setList.GetCountInSet(set, subset, countInSubset), subset);
}

bool DrillTime::operator==(const DrillTime& other) const
{
    return set == other.set && subset == other.subset && count == other.count;
}

bool DrillTime::operator>(const DrillTime& other) const
{
    if (set != other.set)
        return set > other.set;
    return count > other.count || subset > other.subset;
}
