/*
 * Gives the path tools short access to the timeline model, the main window and the performer
 * selection. The model and the frame are looked up anew on each call and may be null; the call
 * then does nothing, or returns null.
 */
#include "tools/paths/PathToolSupport.h"

#include "frame/DrillFrame.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"

namespace pathtools
{
// Points at the timeline's own range, not a copy, so a change made through it is seen by the
// timeline.
DrillTimeRange* MarkerRange()
{
    TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
    return timeline ? &timeline->GetToolRange() : nullptr;
}

void UpdateRangeCounts()
{
    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
        timeline->UpdateRangeCounts();
}

void RecalculateTimeline()
{
    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
        timeline->CalculateSetAndCount();
}

void UpdatePlaybackRange()
{
    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
        timeline->UpdatePlaybackRange();
}

void EnableTimeline(bool enable)
{
    // The frame can exist without a timeline pane, so both are tested.
    if (DrillFrame* frame = GetDrillFrame())
        if (wxWindow* pane = frame->GetTimelinePane())
            pane->Enable(enable);
}

PerformerGroup* Selection(bool evenIfEmpty)
{
    return PerformerListSingleton::GetInstance()->GetSelectionGroup(evenIfEmpty);
}
} // namespace pathtools
