#pragma once
// The subsets of the open drill, as the set list counts them.

#include "core/SubsetCounts.h"

class SetListSubsetCounts : public SubsetCounts
{
public:
    int GetCountsForSubset(int set, int subset) override;
    void GetNextSubset(int set, int subset, int* nextSet, int* nextSubset) override;
    int GetCountInSet(int set, int subset, int countInSubset) override;
};
