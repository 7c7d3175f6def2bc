#pragma once
// Set times added while recording against the music, or everything one run
// of the music-synchronisation dialog changed.

#include "undo/SetTimesChange.h"

class UAAddSetTime : public SetTimesChange
{
public:
    UAAddSetTime(TimelineModel* timeline, const std::vector<int>& before, const std::vector<int>& after);
    void HandleUndo() override;
};
