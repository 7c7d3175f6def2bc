/*
 * Undoes and redoes a revert by playing back recorded memberships, subset contents and dots.
 * CaptureAll walks from the current position towards the target while prv_Capture records each
 * subset. HandleUndo, steered by `_undoNext`, either plays those records back or captures again
 * and reruns the revert. The records must be taken before the revert changes anything.
 */
#include "undo/UARevert.h"

#include <wx/log.h>

#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/PerformerNames.h"
#include "undo/UAMovePerformer.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UASubsetChange.h"

UARevert::UARevert(const DrillTime& target, const DrillTime& current, const PerformerGroup& selection,
                   bool stepThrough)
    : _drillSetList(&GetDrillSetList()), _names(PerformerNames::Of(selection)),
      _stepThrough(stepThrough && target != current), _target(target), _current(current)
{
    CaptureAll(selection);
}

UARevert::~UARevert() = default;

void UARevert::CaptureAll(const PerformerGroup& group)
{
    // Earlier records are dropped first, so that a redo doesn't pile new captures onto those of
    // the previous round.
    _subsetChanges = std::make_unique<UAMultipleUndos>();
    _moves = std::make_unique<UAMultipleUndos>();
    _memberships.clear();
    _capturedSubsets = 0;
    // From set 5 to a target in set 2, with no further subsets, the walk goes backwards and
    // captures 5, 4 and 3. It stops on reaching 2, which is not captured.
    const bool forward = !(_current > _target);
    int set = _current.set;
    int subset = _current.subset;
    // Every step reaches another subset, so the walk ends after at most all
    // of them, even when the target no longer exists.
    for (int guard = _drillSetList->GetTotalSubsets(); guard >= 0; --guard)
    {
        prv_Capture(set, subset, group);
        // Without stepping through, only the current subset is captured.
        if (!_stepThrough)
            break;
        int nextSet = set;
        int nextSubset = subset;
        if (forward)
            _drillSetList->GetNextSubset(set, subset, &nextSet, &nextSubset);
        else
            _drillSetList->GetPreviousSubset(set, subset, &nextSet, &nextSubset);
        // An unchanged position means there is no further subset in this direction.
        if (nextSet == set && nextSubset == subset)
            break;
        set = nextSet;
        subset = nextSubset;
        if (DrillTime(set, _drillSetList->GetCountInSet(set, subset, 0), subset) == _target)
            break;
    }
    _drillSetList->SetCurrentSetSubsetAndCount(_current.set, _current.subset, 0);
}

void UARevert::prv_Capture(int set, int subset, const PerformerGroup& group)
{
    if (!_drillSetList->IsValidSubset(set, subset))
    {
        wxLogWarning("UARevert::CaptureAll subset %i of set %i doesn't exist", subset, set);
        return;
    }
    _subsetChanges->AddUndo(std::make_unique<UASubsetChange>(*_drillSetList->GetSubset(set, subset), set, subset));
    // Subset 0 gets no membership record, so undo doesn't take performers out of it.
    if (subset > 0)
        _memberships.emplace_back(DrillTime(set, _drillSetList->GetCountInSet(set, subset, 0), subset), group);
    _moves->AddUndo(std::make_unique<UAMovePerformer>(set, subset, group));
    ++_capturedSubsets;
}

void UARevert::HandleUndo()
{
    const std::unique_ptr<PerformerGroup> group = PerformerNames::GroupOf(_names);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    if (_undoNext)
    {
        // Performers leave the subsets they lacked before the contents and then the dots are
        // restored.
        for (const SubsetMembership& membership : _memberships)
        {
            const std::unique_ptr<PerformerGroup> lacking = membership.GetGroup();
            list->DeleteSubset(lacking.get(), membership.GetTime().set, membership.GetTime().subset);
        }
        _subsetChanges->HandleUndo();
        _moves->HandleUndo();
    }
    else
    {
        // The revert runs from the current position: redone from any other
        // it would change subsets that were never captured.
        _drillSetList->SetCurrentSetSubsetAndCount(_current.set, _current.subset, 0);
        int subset = 0;
        if (_drillSetList->GetCurrentSet(&subset) != _current.set || subset != _current.subset)
        {
            wxLogWarning("UARevert::HandleUndo subset %i of set %i cannot be made current", _current.subset,
                         _current.set);
            Refuse();
            return;
        }
        // RevertSelectionTo is given no group, so the recorded performers have to be selected
        // before it runs.
        list->SelectGroup(*group, true);
        CaptureAll(*group);
        _drillSetList->SetCurrentSetSubsetAndCount(_current.set, _current.subset, 0);
        list->RevertSelectionTo(_target.set, _target.subset, _stepThrough);
    }
    _undoNext = !_undoNext;
}
