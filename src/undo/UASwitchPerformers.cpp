#include "undo/UASwitchPerformers.h"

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
    // Kept within 0..n-1: switching ignores a negative shift.
    _shift = ((n - _shift) % n + n) % n;
    const DrillTime& start = _range.GetStart();
    const DrillTime& end = _range.GetEnd();
    GetDrillSetList().SetCurrentSetSubsetAndCount(start.set, start.subset, 0);
    const std::unique_ptr<PerformerGroup> group = PerformerNames::GroupOf(_names);
    PerformerListSingleton::GetInstance()->SwitchPerformers(group.get(), _shift, end.set, end.subset);
}
