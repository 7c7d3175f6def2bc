#pragma once
// The shift of later set times that recording makes while the playhead runs
// into them. The action starts with the times before the shift in both
// lists; the dialog completes it with the shifted times when it lets go of
// the action (SetShiftedTimes), so that redo gives the shift back.

#include "undo/SetTimesChange.h"

class UACrunchTime : public SetTimesChange
{
public:
    UACrunchTime(TimelineModel* timeline, const std::vector<int>& snapshot);
    // The set times after the shift.
    void SetShiftedTimes(const std::vector<int>& after) { _after = after; }
    void HandleUndo() override;
};
