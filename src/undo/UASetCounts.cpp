/*
 * Exchanges a set's live total with the kept one: with 16 kept and 8 live, a call writes 16 and
 * keeps 8.
 */
#include "undo/UASetCounts.h"

#include "sets/DrillSetListSingleton.h"

UASetCounts::UASetCounts(int set) : UndoAction("UASetCounts"), _set(set), _counts(GetDrillSetList().GetCountsForSet(set))
{
}

void UASetCounts::HandleUndo()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    const int now = sets.GetCountsForSet(_set);
    if (now < 1 || _counts < 1)
    {
        // The set is gone.
        Refuse();
        return;
    }
    sets.SetCountsForSet(_set, _counts);
    _counts = now;
}
