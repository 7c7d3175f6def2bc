#pragma once
// The selected performers reverted to their positions at another subset.
// Undo gives every captured subset its copy back, the performers their dots
// there, and takes away the subsets the revert gave to performers that
// lacked them; redo reverts once more, capturing afresh.

#include <memory>
#include <string>
#include <vector>

#include "core/DrillTime.h"
#include "undo/SubsetMembership.h"
#include "undo/UndoAction.h"

class DrillSetListSingleton;
class PerformerGroup;
class UAMultipleUndos;

class UARevert : public UndoAction
{
public:
    // target: set, the count at which the target subset starts, subset.
    UARevert(const DrillTime& target, const DrillTime& current, const PerformerGroup& selection, bool stepThrough);
    ~UARevert() override;
    void CaptureAll(const PerformerGroup& group);
    void HandleUndo() override;

    int GetCapturedSubsets() const { return static_cast<int>(_capturedSubsets); }

private:
    void prv_Capture(int set, int subset, const PerformerGroup& group);

    DrillSetListSingleton* _drillSetList;
    std::vector<std::string> _names;
    bool _stepThrough;
    bool _undoNext = true;
    DrillTime _target;
    DrillTime _current;
    std::unique_ptr<UAMultipleUndos> _subsetChanges;
    std::unique_ptr<UAMultipleUndos> _moves;
    std::vector<SubsetMembership> _memberships;
    size_t _capturedSubsets = 0;
};
