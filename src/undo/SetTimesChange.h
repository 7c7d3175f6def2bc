#pragma once
// The shared part of the set-time actions: the timeline's set times before
// and after an edit. Each call sets the times to `before` when the live
// times are `after` or match neither list, and to `after` when they are
// `before`, so the action toggles and falls back on the state before the
// edit whenever something unrecorded changed the times.

#include <vector>

#include "undo/UndoAction.h"

class TimelineModel;

class SetTimesChange : public UndoAction
{
public:
    SetTimesChange(TimelineModel* timeline, const std::vector<int>& before, const std::vector<int>& after,
                   const wxString& name = "UndoAction");

protected:
    // Applies the choice rule; false without a timeline.
    bool prv_Toggle();

    TimelineModel* _timeline;
    std::vector<int> _before;
    std::vector<int> _after;
};
