#pragma once
// The drill released from the music: set times, the recording flag and the
// music-tempo switch, exchanged with the timeline's at each call.

#include <vector>

#include "undo/UndoAction.h"

class PanelTimeline;

class UADeSyncMusic : public UndoAction
{
public:
    explicit UADeSyncMusic(PanelTimeline* timeline);
    void HandleUndo() override;

private:
    PanelTimeline* _timeline;
    std::vector<int> _setTimes;
    bool _recordingSetTimes = false;
    bool _useMusicTempo = false;
};
