#pragma once
// Set times added while recording against the music, or everything one run
// of the music-synchronisation dialog changed.

#include "timeline/TimelineModel.h"
#include "undo/SetTimesChange.h"

#include <optional>

class UAAddSetTime : public SetTimesChange
{
public:
    UAAddSetTime(TimelineModel* timeline, const std::vector<int>& before, const std::vector<int>& after);
    // A whole run of the dialog: with the set times go the tempi they gave
    // the sets, the music tempo switch and the rest of the run's changes.
    UAAddSetTime(TimelineModel* timeline, const TimelineModel::MusicTimes& before,
                 const TimelineModel::MusicTimes& after);
    void HandleUndo() override;

private:
    std::optional<TimelineModel::MusicTimes> _runBefore;
    std::optional<TimelineModel::MusicTimes> _runAfter;
};
