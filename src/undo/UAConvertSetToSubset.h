#pragma once
// A set merged into the set before it as its last subsets, or such a subset
// split off as a set again. Each call does the opposite of the last one; the
// action remembers the set's recorded time on the timeline and which
// performers held the subset, so that a merge takes it from the others again.

#include <string>
#include <vector>

#include "undo/UndoAction.h"

class PerformerGroup;

class UAConvertSetToSubset : public UndoAction
{
public:
    // toSet: the next call makes the subset (set, subset) a set again; else
    // it merges set `set` into the set before it. group: the performers whose
    // paths hold the subset (null: not known yet).
    UAConvertSetToSubset(int set, int subset, bool toSet, bool halt, const PerformerGroup* group);
    void HandleUndo() override;

    int GetSet() const { return _set; }
    int GetSubset() const { return _subset; }
    bool IsToSet() const { return _toSet; }

private:
    bool prv_ToSet();
    bool prv_ToSubset();

    int _set;
    int _subset;
    bool _toSet;
    bool _halt;
    // Performers by name; empty with _hasGroup false when not known.
    std::vector<std::string> _group;
    bool _hasGroup;
    // ms; -1 = not yet known.
    int _setTime = -1;
};
