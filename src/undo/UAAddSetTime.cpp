#include "undo/UAAddSetTime.h"

#include "timeline/TimelineModel.h"

UAAddSetTime::UAAddSetTime(TimelineModel* timeline, const std::vector<int>& before, const std::vector<int>& after)
    : SetTimesChange(timeline, before, after)
{
}

void UAAddSetTime::HandleUndo()
{
    if (!prv_Toggle())
        return;
    _timeline->CalculateSetAndCount();
    _timeline->UpdatePlaybackRange();
}
