/*
 * Moves the start of a subset in the set list first and then in the path of each performer.
 * HandleUndo runs the same static move with the recorded count, and on success keeps the count it
 * replaced, so that calls alternate between the two positions.
 */
#include "undo/UAMoveSubset.h"

#include <wx/log.h>

#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"

UAMoveSubset::UAMoveSubset(int set, int subset, int count) : _set(set), _subset(subset), _count(count)
{
}

bool UAMoveSubset::MoveBoundary(int set, int subset, int count)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (!sets.IsValidSubset(set, subset))
        return false;
    sets.SetSubsetStartCount(count, set, subset);
    // Reading the count back shows whether the set list took it; the performers follow only then.
    if (sets.GetCountInSet(set, subset, 0) != count)
        return false;
    for (const auto& performer : PerformerListSingleton::GetInstance()->GetPerformers())
        performer->MoveSubsetStart(set, subset, count);
    return true;
}

void UAMoveSubset::HandleUndo()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (!sets.IsValidSubset(_set, _subset))
    {
        wxLogWarning("UAMoveSubset::HandleUndo subset %i of set %i doesn't exist", _subset, _set);
        Refuse();
        return;
    }
    // Read before the move overwrites it: with 8 recorded and 12 live, the boundary goes to 8 and
    // 12 is kept.
    const int live = sets.GetCountInSet(_set, _subset, 0);
    // A refused move keeps the action as it is, so the next call does not
    // swap in a count that never applied.
    if (!MoveBoundary(_set, _subset, _count))
    {
        Refuse();
        return;
    }
    _count = live;
    if (TimelineModel* timeline = sets.GetTimelineModel())
        timeline->CalculateSetAndCount();
}
