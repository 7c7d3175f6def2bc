/*
 * Toggles a group's membership of one subset, `_removed` telling which way the next call goes.
 * `_move` holds the dots to write back once the performers rejoin, and is recorded anew just
 * before they leave again.
 */
#include "undo/UARemoveFromSubset.h"

#include <wx/log.h>

#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/PerformerNames.h"
#include "undo/UAMovePerformer.h"

UARemoveFromSubset::UARemoveFromSubset(int set, int subset, const PerformerGroup& group, bool removed)
    : _names(PerformerNames::Of(group)), _removed(removed), _set(set), _subset(subset),
      _move(std::make_unique<UAMovePerformer>())
{
    // Otherwise `_move` stays empty until the first call that takes the performers out fills it.
    if (removed)
        _move->SetAll(set, subset, group);
}

UARemoveFromSubset::~UARemoveFromSubset() = default;

void UARemoveFromSubset::HandleUndo()
{
    // A subset that is gone is skipped; the action stays as it is.
    if (!GetDrillSetList().IsValidSubset(_set, _subset))
    {
        wxLogWarning("UARemoveFromSubset::HandleUndo subset %i of set %i doesn't exist", _subset, _set);
        Refuse();
        return;
    }
    const std::unique_ptr<PerformerGroup> group = PerformerNames::GroupOf(_names);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    if (_removed)
    {
        const int count = GetDrillSetList().GetCountInSet(_set, _subset, 0);
        list->InsertSubset(_set, _subset, count, group.get());
        // The dots belong to the subset, so they are written only after the performers have it
        // again.
        _move->HandleUndo();
    }
    else
    {
        _move = std::make_unique<UAMovePerformer>(_set, _subset, *group);
        list->DeleteSubset(group.get(), _set, _subset);
    }
    _removed = !_removed;
}
