#pragma once
// The drill released from the music: set times, the recording flag and the
// music-tempo switch, exchanged with the timeline's at each call.

#include <vector>

#include "undo/UndoAction.h"

class TimelineModel;

class UADeSyncMusic : public UndoAction
{
public:
    explicit UADeSyncMusic(TimelineModel* timeline);
    void HandleUndo() override;

private:
    TimelineModel* _timeline;
    std::vector<int> _setTimes;
    bool _recordingSetTimes = false;
    bool _useMusicTempo = false;
};
