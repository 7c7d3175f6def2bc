#pragma once
// Set times deleted with their flags.

#include "undo/SetTimesChange.h"

class UARemoveSetTime : public SetTimesChange
{
public:
    UARemoveSetTime(TimelineModel* timeline, const std::vector<int>& before, const std::vector<int>& after);
    void HandleUndo() override;
};
