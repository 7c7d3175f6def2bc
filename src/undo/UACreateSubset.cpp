/*
 * Takes one subset out of the drill or puts it back, with HandleUndo choosing prv_Delete or
 * prv_Reinsert by _exists. Deleting first records the subset's content and its performers' dots,
 * and re-inserting plays those records back after the split. An action built for an existing
 * subset starts with only the paths of the subset before it and gets the other records at its
 * first deletion.
 */
#include "undo/UACreateSubset.h"

#include <wx/log.h>

#include "sets/SetStructure.h"
#include "performers/PerformerGroup.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "undo/PerformerNames.h"
#include "undo/UAChangePath.h"
#include "undo/UAMovePerformer.h"
#include "undo/UASubsetChange.h"

UACreateSubset::UACreateSubset(int set, int subset, int count, bool exists)
    : _set(set), _subset(subset), _count(count), _exists(exists)
{
    if (exists)
    {
        // Needs a subset of at least 1, because the one before it is read: for subset 1 the paths
        // of subset 0 are kept.
        const std::unique_ptr<PerformerGroup> group = PerformerNames::WithSubset(set, subset - 1);
        _changePath = std::make_unique<UAChangePath>(set, subset - 1, *group);
        return;
    }
    // The subset goes back where it starts, whatever count was current when
    // it was deleted.
    DrillSetListSingleton& sets = GetDrillSetList();
    if (sets.IsValidSubset(set, subset))
        _count = sets.GetCountInSet(set, subset, 0);
    CaptureMove();
    CaptureSubset();
}

UACreateSubset::~UACreateSubset() = default;

void UACreateSubset::CaptureMove()
{
    // Dropped first, so that a subset without performers leaves no earlier record to be replayed.
    _move.reset();
    const std::unique_ptr<PerformerGroup> group = PerformerNames::WithSubset(_set, _subset);
    if (group->GetCount() > 0)
        _move = std::make_unique<UAMovePerformer>(_set, _subset, *group);
}

void UACreateSubset::CaptureSubset()
{
    _subsetChange.reset();
    DrillSetListSingleton& sets = GetDrillSetList();
    if (sets.IsValidSubset(_set, _subset))
        _subsetChange = std::make_unique<UASubsetChange>(*sets.GetSubset(_set, _subset), _set, _subset);
}

void UACreateSubset::HandleUndo()
{
    // The flag changes only with the document: a refused deletion or
    // insertion leaves the action ready to try the same again.
    if (_exists ? prv_Delete() : prv_Reinsert())
        _exists = !_exists;
    else
        Refuse();
}

bool UACreateSubset::prv_Delete()
{
    if (!GetDrillSetList().IsValidSubset(_set, _subset))
    {
        wxLogError("UACreateSubset::HandleUndo subset %i of set %i cannot be deleted", _subset, _set);
        return false;
    }
    // Both captures must precede the deletion, while the subset can still be read; they replace
    // older records, so later edits are kept.
    CaptureMove();
    CaptureSubset();
    if (!commands::DeleteSetOrSubset(_set, _subset, false, true))
        return false;
    if (_changePath)
        _changePath->HandleUndo(false);
    return true;
}

bool UACreateSubset::prv_Reinsert()
{
    if (!commands::SplitSubset(_set, _count))
    {
        wxLogError("UACreateSubset::HandleUndo no subset can be inserted at count %i of set %i", _count, _set);
        return false;
    }
    // Comes after the split because UAMovePerformer refuses a subset that does not exist.
    if (_subsetChange)
        _subsetChange->HandleUndo();
    if (_move)
        _move->HandleUndo();
    return true;
}
