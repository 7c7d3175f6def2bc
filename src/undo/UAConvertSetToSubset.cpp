#include "undo/UAConvertSetToSubset.h"

#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/PanelTimeline.h"
#include "undo/PerformerNames.h"

UAConvertSetToSubset::UAConvertSetToSubset(int set, int subset, bool toSet, bool halt, const PerformerGroup* group)
    : _set(set), _subset(subset), _toSet(toSet), _halt(halt), _hasGroup(group != nullptr)
{
    if (group)
        _group = PerformerNames::Of(*group);
    if (!toSet)
        return;
    if (PanelTimeline* timeline = DrillSetListSingleton::GetInstance().GetPanelTimeline())
        _setTime = timeline->GetTimeForSetAndCount(set + 1, 1);
}

void UAConvertSetToSubset::HandleUndo()
{
    DrillSetListSingleton::GetInstance().SetCurrentSetSubsetAndCount(_set, _subset, 0);
    if (_toSet)
        prv_ToSet();
    else
        prv_ToSubset();
    _toSet = !_toSet;
}

void UAConvertSetToSubset::prv_ToSet()
{
    DrillSetListSingleton& sets = DrillSetListSingleton::GetInstance();
    _group = PerformerNames::Of(*PerformerNames::WithSubset(_set, _subset));
    _hasGroup = true;
    sets.ConvertSubsetToSet(-1, -1);
    _set += 1;
    _subset = 0;
    if (PanelTimeline* timeline = sets.GetPanelTimeline())
    {
        // Without music tempo no set time was made for the new set.
        if (timeline->IsUsingMusicTempo() && _setTime >= 0)
            timeline->SetSetTime(_set, _setTime);
        timeline->CalculateSetAndCount();
        timeline->CalculateTempoForSet(_set - 1);
        timeline->CalculateTempoForSet(_set);
    }
}

void UAConvertSetToSubset::prv_ToSubset()
{
    DrillSetListSingleton& sets = DrillSetListSingleton::GetInstance();
    PanelTimeline* timeline = sets.GetPanelTimeline();
    if (_setTime == -1 && timeline)
        _setTime = timeline->GetTimeForSetAndCount(_set, 1);
    _subset = sets.GetDrillSetAt(_set - 1)->GetNumberOfSubsets();
    sets.SetCurrentSetAndCount(_set, 0);
    sets.ConvertSetToSubset(-1, _halt);
    _set -= 1;
    if (_hasGroup)
        PerformerListSingleton::GetInstance()->DeleteSubsetExcept(PerformerNames::GroupOf(_group).get(), _set, _subset);
}
