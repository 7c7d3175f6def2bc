/*
 * Runs the base class's prv_Toggle and, only when that returns true, has the timeline recalculate
 * its set, count and playback range.
 */
#include "undo/UACrunchTime.h"

#include "timeline/TimelineModel.h"

UACrunchTime::UACrunchTime(TimelineModel* timeline, const std::vector<int>& snapshot)
    : SetTimesChange(timeline, snapshot, snapshot)
{
}

void UACrunchTime::HandleUndo()
{
    if (!prv_Toggle())
        return;
    _timeline->CalculateSetAndCount();
    _timeline->UpdatePlaybackRange();
}
