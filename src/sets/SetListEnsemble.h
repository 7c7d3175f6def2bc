#pragma once
// What the set list asks of the ensemble when the position or the structure
// of the drill changes: the performers follow the current position, gain or
// lose set data when sets are added, split or merged, and answer whether
// they hold still in a subset. The default forwards to the performer list;
// tests put a recording double in its place (SeamSlot<SetListEnsemble>).

#include <memory>

class PerformerGroup;

class SetListEnsemble
{
public:
    virtual ~SetListEnsemble() = default;

    virtual bool IsPlaying() const;
    // Every performer shows the position (set, count).
    virtual void SetCurrentSetAndCount(int set, int count, bool playing);
    virtual void SetAllPositionsToCurrentCount();
    virtual void UpdateSelectionWidgets(bool resetAngle, bool resetCentre);
    // Every performer gains one set of data at the current set.
    virtual void AddNewSet();
    // Every performer's data of the set is split at the subset (starting at
    // count) into a new following set.
    virtual void ConvertSubsetToSet(int set, int subset, int count);
    // Every performer's data of the set becomes subsets of the set before it,
    // following subsetOffset.
    virtual void ConvertSetToSubset(int set, int subsetOffset);
    virtual void SetCountsForSet(int set, int counts);
    // Adds the group's performers to the performer selection, emptied first
    // when asked.
    virtual void SelectPerformers(const PerformerGroup& group, bool clearFirst);
    // Every performer holds still in the subset.
    virtual bool IsSubsetStationary(int set, int subset) const;

    // The performer list, unless a test installed a double.
    static std::unique_ptr<SetListEnsemble> MakeDefault() { return std::make_unique<SetListEnsemble>(); }
};
