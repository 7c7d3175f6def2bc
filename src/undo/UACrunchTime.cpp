#include "undo/UACrunchTime.h"

#include "timeline/PanelTimeline.h"

UACrunchTime::UACrunchTime(PanelTimeline* timeline, const std::vector<int>& snapshot)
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
