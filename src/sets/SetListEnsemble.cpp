#include "sets/SetListEnsemble.h"

#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"

namespace
{
PerformerListSingleton* List()
{
    return PerformerListSingleton::GetInstance();
}
} // namespace

bool SetListEnsemble::IsPlaying() const
{
    return List()->IsPlaying();
}

void SetListEnsemble::SetCurrentSetAndCount(int set, int count, bool)
{
    List()->SetCurrentSetAndCount(set, count);
}

void SetListEnsemble::SetAllPositionsToCurrentCount()
{
    List()->SetAllPositionsToCurrentCount();
}

void SetListEnsemble::UpdateSelectionWidgets(bool resetAngle, bool resetCentre)
{
    List()->UpdateSelectionWidgets(resetAngle, resetCentre);
}

void SetListEnsemble::AddNewSet()
{
    List()->AddNewSet();
}

void SetListEnsemble::ConvertSubsetToSet(int set, int subset, int count)
{
    List()->ConvertSubsetToSet(set, subset, count);
}

void SetListEnsemble::ConvertSetToSubset(int set, int)
{
    // The merged set before it holds the counts of both by now.
    List()->ConvertSetToSubset(set, GetDrillSetList().GetCountsForSet(set - 1));
}

void SetListEnsemble::SetCountsForSet(int set, int counts)
{
    List()->SetCountsForSet(set, counts);
}

bool SetListEnsemble::IsSubsetStationary(int set, int subset) const
{
    return List()->IsSubsetStationary(set, subset);
}
