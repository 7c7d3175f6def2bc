/*
 * Lets the base class toggle the deletion, and only if that succeeds brings the position, the sets
 * and the playback range up to date.
 */
#include "undo/UARemoveSetTime.h"

#include "timeline/TimelineModel.h"

UARemoveSetTime::UARemoveSetTime(TimelineModel* timeline, const std::vector<int>& before,
                                 const std::vector<int>& after)
    : SetTimesChange(timeline, before, after, "UARemoveSetTime")
{
}

void UARemoveSetTime::HandleUndo()
{
    if (!prv_Toggle())
        return;
    _timeline->CalculateSetAndCount();
    _timeline->ApplySetTimes();
    _timeline->UpdatePlaybackRange();
}
