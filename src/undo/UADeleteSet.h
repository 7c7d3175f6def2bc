#pragma once
// A whole set deleted (the set is gone now; the action keeps its subsets,
// their content, the performers' dots, paths and count events in it, its
// counts and its recorded time) or added (it exists now; nothing is kept
// until the first call deletes it). Each call deletes or re-creates the set.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "undo/UndoAction.h"

class DrillSetListSingleton;
class UAChangePath;
class UACreateSubset;
class UAMovePerformer;
class UAPerformanceEvents;
class UASubsetChange;

class UADeleteSet : public UndoAction
{
public:
    // counts: the set's total counts, -1 for an added set; setTime: its
    // recorded time (ms); exists: the set is there when the first call runs;
    // withTime: the deletion also takes the set's time and gives its counts
    // to the set before it.
    UADeleteSet(int set, int counts, int setTime, bool exists, bool withTime);
    ~UADeleteSet() override;
    void HandleUndo() override;

    // What the set holds now: its count events, the dots and paths at its
    // start, its further subsets and its first subset.
    void CaptureAll();
    void CaptureEvents();
    void CaptureMoveAndPaths();
    void CaptureSubsets();
    void CaptureFirstSubset();

private:
    // Each performer's group names in their order: putting the set's groups
    // back adds their names after the others.
    void prv_CaptureGroupNameOrder();
    void prv_RestoreGroupNameOrder() const;
    bool prv_Delete();
    bool prv_AddBack();
    void prv_MoveOpeningEvents(int fromSet, int toSet);

    std::unique_ptr<UAMovePerformer> _move;
    std::unique_ptr<UAChangePath> _changePath;
    std::unique_ptr<UASubsetChange> _firstSubset;
    DrillSetListSingleton* _drillSetList;
    int _set;
    int _counts;
    int _previousCounts = 0;
    int _setTime;
    bool _exists;
    // The action was recorded for a set added (not deleted).
    bool _added;
    bool _withTime;
    bool _wasLast;
    std::vector<std::unique_ptr<UACreateSubset>> _subsets;
    // The last set's own further subsets (_subsets then holds those of the
    // set before it, which the deletion trims).
    std::vector<std::unique_ptr<UACreateSubset>> _ownSubsets;
    std::unique_ptr<UAPerformanceEvents> _events;
    std::vector<std::pair<std::string, std::vector<std::string>>> _groupNameOrder;
};
