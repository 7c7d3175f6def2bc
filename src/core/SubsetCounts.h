#pragma once
// What a drill time needs to know of the drill's subsets to build itself
// from a count within a subset. The set list answers (the default); tests of
// times install a drill of their own.

#include <memory>

class SubsetCounts
{
public:
    virtual ~SubsetCounts() = default;

    virtual int GetCountsForSubset(int set, int subset) = 0;
    // The subset after (set, subset), rolling into the next set; the same
    // subset at the end of the drill.
    virtual void GetNextSubset(int set, int subset, int* nextSet, int* nextSubset) = 0;
    // The count, from the start of the set, of a count within the subset.
    virtual int GetCountInSet(int set, int subset, int countInSubset) = 0;

    // The set list (SeamSlot<SubsetCounts>).
    static std::unique_ptr<SubsetCounts> MakeDefault();
};
