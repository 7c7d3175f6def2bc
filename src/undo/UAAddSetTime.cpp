/*
 * Switches the timeline between two recorded states, either set times alone or the full music
 * times of a run, then refreshes the playback range. The constructor used decides which path
 * HandleUndo takes.
 */
#include "undo/UAAddSetTime.h"

#include "timeline/TimelineModel.h"

UAAddSetTime::UAAddSetTime(TimelineModel* timeline, const std::vector<int>& before, const std::vector<int>& after)
    : SetTimesChange(timeline, before, after)
{
}

UAAddSetTime::UAAddSetTime(TimelineModel* timeline, const TimelineModel::MusicTimes& before,
                           const TimelineModel::MusicTimes& after)
    : SetTimesChange(timeline, before.setTimes, after.setTimes), _runBefore(before), _runAfter(after)
{
}

void UAAddSetTime::HandleUndo()
{
    // Both run records are filled together or not at all, so testing one is enough. Without a
    // timeline prv_Toggle returns false.
    if (_runBefore && _timeline)
    {
        // The same choice as for the set times alone, made on all of it.
        const TimelineModel::MusicTimes live = _timeline->GetMusicTimes();
        const bool toAfter = live == *_runBefore && live != *_runAfter;
        _timeline->SetMusicTimes(toAfter ? *_runAfter : *_runBefore);
        _timeline->UpdatePlaybackRange();
        return;
    }
    if (!prv_Toggle())
        return;
    _timeline->CalculateSetAndCount();
    _timeline->UpdatePlaybackRange();
}
