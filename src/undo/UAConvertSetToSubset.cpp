/*
 * Alternates between splitting a subset off as a set and merging a set into the one before it.
 * Each success moves _set and _subset to where the result now lives and flips _toSet, so the next
 * call starts from there.
 */
#include "undo/UAConvertSetToSubset.h"

#include <wx/log.h>

#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "undo/PerformerNames.h"

UAConvertSetToSubset::UAConvertSetToSubset(int set, int subset, bool toSet, bool halt, const PerformerGroup* group)
    : _set(set), _subset(subset), _toSet(toSet), _halt(halt), _hasGroup(group != nullptr)
{
    if (group)
        _group = PerformerNames::Of(*group);
    if (!toSet)
        return;
    // The split-off set will be numbered set + 1, so that is the number whose time is read.
    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
        _setTime = timeline->GetTimeForSetAndCount(set + 1, 1);
}

void UAConvertSetToSubset::HandleUndo()
{
    GetDrillSetList().SetCurrentSetSubsetAndCount(_set, _subset, 0);
    // A subset or set that is gone is skipped, never replaced by the current
    // one; the action then stays as it is.
    if (_toSet ? prv_ToSet() : prv_ToSubset())
        _toSet = !_toSet;
    else
        Refuse();
}

bool UAConvertSetToSubset::prv_ToSet()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (_subset < 1 || !sets.IsValidSubset(_set, _subset))
    {
        wxLogWarning("UAConvertSetToSubset::HandleUndo subset %i of set %i doesn't exist", _subset, _set);
        return false;
    }
    // The names are read afresh before the split, while the pair still denotes this subset; the
    // next merge relies on them.
    _group = PerformerNames::Of(*PerformerNames::WithSubset(_set, _subset));
    _hasGroup = true;
    sets.ConvertSubsetToSet(_set, _subset);
    // Subset 2 of set 3 becomes set 4, subset 0.
    _set += 1;
    _subset = 0;
    if (TimelineModel* timeline = sets.GetTimelineModel())
    {
        // Without music tempo no set time was made for the new set.
        if (timeline->IsUsingMusicTempo() && _setTime >= 0)
            timeline->SetSetTime(_set, _setTime);
        timeline->CalculateSetAndCount();
        timeline->CalculateTempoForSet(_set - 1);
        timeline->CalculateTempoForSet(_set);
    }
    return true;
}

bool UAConvertSetToSubset::prv_ToSubset()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    // Set 1 has no set before it to merge into.
    if (_set < 2 || _set > sets.GetNumberOfSets())
    {
        wxLogWarning("UAConvertSetToSubset::HandleUndo set %i cannot be merged", _set);
        return false;
    }
    TimelineModel* timeline = sets.GetTimelineModel();
    if (_setTime == -1 && timeline)
        _setTime = timeline->GetTimeForSetAndCount(_set, 1);
    // Counted before the merge, this is the index the first merged subset will get: a previous set
    // with subsets 0 and 1 gives 2. Merging set 4 then leaves the action at set 3, subset 2.
    _subset = sets.GetDrillSetAt(_set - 1)->GetNumberOfSubsets();
    sets.SetCurrentSetAndCount(_set, 0);
    sets.ConvertSetToSubset(_set, _halt);
    _set -= 1;
    if (_hasGroup)
        PerformerListSingleton::GetInstance()->DeleteSubsetExcept(PerformerNames::GroupOf(_group).get(), _set, _subset);
    return true;
}
