#include "undo/UASubsetChange.h"

#include <wx/log.h>

#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "timeline/PanelTimeline.h"

UASubsetChange::UASubsetChange(const Subset& subset, int set, int index)
    : _subsetCopy(std::make_unique<Subset>()), _set(set), _subset(index)
{
    _subsetCopy->CopyFrom(subset);
}

UASubsetChange::~UASubsetChange() = default;

void UASubsetChange::HandleUndo()
{
    DrillSetListSingleton& sets = DrillSetListSingleton::GetInstance();
    // A vanished subset is skipped, never replaced by another one (the set
    // lookup alone would fall back on the last set).
    Subset* live = sets.IsValidSubset(_set, _subset) ? sets.GetSubset(_set, _subset) : nullptr;
    if (!live)
    {
        wxLogWarning("UASubsetChange::HandleUndo subset %i of set %i doesn't exist", _subset, _set);
        return;
    }
    Subset held;
    held.CopyFrom(*live);
    live->CopyFrom(*_subsetCopy);
    _subsetCopy->CopyFrom(held);
    if (PanelTimeline* timeline = sets.GetPanelTimeline())
    {
        timeline->CalculateSetAndCount();
        timeline->UpdatePlaybackRange();
    }
}
