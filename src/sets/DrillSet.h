#pragma once
// One set of the drill: its subsets in time order, the current one among
// them, and the set's tempo. The set owns its subsets and always has one.

#include <vector>

class Subset;

class DrillSet
{
public:
    DrillSet();
    ~DrillSet();
    DrillSet(const DrillSet&) = delete;
    DrillSet& operator=(const DrillSet&) = delete;

    // Deletes the subsets after the first; with `all` the first as well.
    void ClearSubsetList(bool all);

    // The subset at the index (-1: the current one); subset 0 for an index
    // outside the list.
    Subset* GetSubset(int index = -1) const;
    bool IsValidSubset(int index) const;
    int GetNumberOfSubsets() const { return static_cast<int>(_subsetList.size()); }
    int GetCurrentSubsetIndex() const { return currentSubset; }
    // Ignored for an invalid index.
    void SetCurrentSubset(int index);
    void PushCurrentSubset(int index);
    void PopCurrentSubset();

    float GetTempo() const { return tempo; }
    void SetTempo(float bpm) { tempo = bpm; }

    int GetCountsForSubset(int index = -1) const;
    int GetTotalCounts() const;
    // Changes the last subset so the set has `total` counts; with two or more
    // subsets the last one keeps at least 1 count.
    void SetTotalCounts(int total);
    // Counts of the subsets from min(a, b) up to but not including max(a, b).
    int GetCountsBetweenSubsets(int a, int b) const;
    // The count within its subset of a count in the set, writing the subset
    // index; -1 when the count lies past the set.
    int ConvertCountToSubset(int countInSet, int* subset = nullptr) const;
    int GetCountInSet(int subset, int countInSubset) const;
    bool IsSubsetStart(int countInSet) const;

    // Splits the subset holding the count; the new subset follows it and
    // becomes current. Returns its index, or 0 when nothing was split.
    int InsertSubsetAtCount(int countInSet);

    // Exchanges the first subsets of two sets, each set keeping the count of
    // its own first subset.
    static void SwapFirstSubsets(DrillSet& a, DrillSet& b);

private:
    int currentSubset = 0;
    int savedSubset = 0;
    std::vector<Subset*> _subsetList;
    float tempo = 160.0f;
};
