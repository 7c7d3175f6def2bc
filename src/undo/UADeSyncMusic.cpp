/*
 * Works as its own inverse: HandleUndo writes the held values into the timeline and keeps the ones
 * it replaced for the next call. A null timeline turns both constructor and call into no-ops.
 */
#include "undo/UADeSyncMusic.h"

#include "timeline/TimelineModel.h"

UADeSyncMusic::UADeSyncMusic(TimelineModel* timeline) : _timeline(timeline)
{
    if (!timeline)
        return;
    _setTimes = timeline->GetSetTimes();
    _recordingSetTimes = timeline->IsRecordingSetTimes();
    _useMusicTempo = timeline->GetUseMusicTempo();
}

void UADeSyncMusic::HandleUndo()
{
    if (!_timeline)
        return;
    // The live values are copied out before the setters below overwrite them.
    std::vector<int> setTimes = _timeline->GetSetTimes();
    const bool recording = _timeline->IsRecordingSetTimes();
    const bool useMusicTempo = _timeline->GetUseMusicTempo();
    _timeline->SetSetTimes(_setTimes);
    _timeline->SetRecordingSetTimes(_recordingSetTimes);
    _timeline->SetUseMusicTempo(_useMusicTempo);
    _setTimes = std::move(setTimes);
    _recordingSetTimes = recording;
    _useMusicTempo = useMusicTempo;
    _timeline->CalculateSetAndCount();
    _timeline->UpdatePlaybackRange();
}
