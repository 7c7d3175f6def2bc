/*
 * Holds two lists of set times and writes one of them to the timeline, chosen by comparing with
 * the live times.
 */
#include "undo/SetTimesChange.h"

#include "timeline/TimelineModel.h"

SetTimesChange::SetTimesChange(TimelineModel* timeline, const std::vector<int>& before,
                               const std::vector<int>& after, const wxString& name)
    : UndoAction(name), _timeline(timeline), _before(before), _after(after)
{
}

bool SetTimesChange::prv_Toggle()
{
    if (!_timeline)
        return false;
    const std::vector<int>& live = _timeline->GetSetTimes();
    // With before {0, 500} and after {0, 750}, live {0, 500} gives after; {0, 750} or {0, 600}
    // gives before.
    _timeline->SetSetTimes(live == _before && live != _after ? _after : _before);
    return true;
}
