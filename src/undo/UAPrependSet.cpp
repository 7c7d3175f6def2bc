/*
 * Switches between removing set 1 and inserting one, with `_prepended` flipped after each call.
 */
#include "undo/UAPrependSet.h"

#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"

void UAPrependSet::HandleUndo()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    TimelineModel* timeline = sets.GetTimelineModel();
    if (_prepended)
    {
        // Set 1 is made current before it goes. Its set time goes too, but only when a timeline
        // exists.
        sets.SetCurrentSetSubsetAndCount(1, 0, 0);
        PerformerListSingleton::GetInstance()->DeletePosition(1);
        sets.DeleteSet(1);
        if (timeline)
            timeline->RemoveSetTime(1);
        sets.AdjustDrillFormNamesFrom(1);
    }
    else
    {
        sets.SetCurrentSetAndCount(1, 0);
        if (timeline)
            timeline->PrependSetTime();
        sets.InsertFirstSet();
    }
    _prepended = !_prepended;
}
