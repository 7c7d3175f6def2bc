#include "undo/UASmoothPaths.h"

#include "core/DrillTime.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/UAChangePath.h"

UASmoothPaths::UASmoothPaths(const DrillTime& from, const DrillTime& to, const PerformerGroup& group)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    DrillTime position = from;
    while (position < to)
    {
        _changePaths.AddUndo(std::make_unique<UAChangePath>(position.set, position.subset, group));
        const DrillTime before = position;
        sets.AdvanceToNextSubset(position);
        // The drill's last subset has no next one: an end beyond the drill
        // would otherwise never be reached.
        if (position == before)
            break;
    }
}
