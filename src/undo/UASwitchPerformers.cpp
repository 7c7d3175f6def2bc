#include "undo/UASwitchPerformers.h"

#include <wx/log.h>

#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/PerformerNames.h"

UASwitchPerformers::UASwitchPerformers(const DrillTime& from, const DrillTime& to, const PerformerGroup& group,
                                       int shift)
    : _names(PerformerNames::Of(group)), _shift(shift)
{
    _range.SetSnapToSubsets(false);
    _range.SetStart(from);
    _range.SetEnd(to);
    _range.Normalize();
}

void UASwitchPerformers::HandleUndo()
{
    const int n = static_cast<int>(_names.size());
    if (n == 0)
        return;
    const DrillTime& start = _range.GetStart();
    const DrillTime& end = _range.GetEnd();
    // The switch runs from the current position: with either end gone it
    // would run over another span, so the action waits as it is.
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetCurrentSetSubsetAndCount(start.set, start.subset, 0);
    int currentSubset = 0;
    const int currentSet = sets.GetCurrentSet(&currentSubset);
    if (!sets.IsValidSubset(end.set, end.subset) || !sets.IsValidSubset(start.set, start.subset) ||
        currentSet != start.set || currentSubset != start.subset)
    {
        wxLogWarning("UASwitchPerformers::HandleUndo subset %i of set %i or %i of set %i doesn't exist", start.subset,
                     start.set, end.subset, end.set);
        Refuse();
        return;
    }
    // Kept within 0..n-1: switching ignores a negative shift.
    _shift = ((n - _shift) % n + n) % n;
    const std::unique_ptr<PerformerGroup> group = PerformerNames::GroupOf(_names);
    PerformerListSingleton::GetInstance()->SwitchPerformers(group.get(), _shift, end.set, end.subset);
}
