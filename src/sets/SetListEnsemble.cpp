#include "sets/SetListEnsemble.h"

#include "motion/MotionControl.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"

namespace
{
const std::vector<boost::shared_ptr<Performer>>& Performers()
{
    return PerformerListSingleton::GetInstance()->GetPerformers();
}
} // namespace

bool SetListEnsemble::IsPlaying() const
{
    return PerformerListSingleton::GetInstance()->IsPlaying();
}

void SetListEnsemble::SetCurrentSetAndCount(int set, int count, bool playing)
{
    for (const boost::shared_ptr<Performer>& performer : Performers())
        performer->SetCurrentSetAndCount(set, count, playing);
}

void SetListEnsemble::SetAllPositionsToCurrentCount()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    const int set = setList.GetCurrentSet();
    const int count = setList.GetCurrentCount();
    for (const boost::shared_ptr<Performer>& performer : Performers())
        performer->SetPositionToCount(set, count);
}

void SetListEnsemble::UpdateSelectionWidgets(bool, bool)
{
}

void SetListEnsemble::AddNewSet()
{
    const int set = GetDrillSetList().GetCurrentSet();
    for (const boost::shared_ptr<Performer>& performer : Performers())
        performer->AddNewSet(set);
}

void SetListEnsemble::ConvertSubsetToSet(int set, int subset, int count)
{
    for (const boost::shared_ptr<Performer>& performer : Performers())
        performer->ConvertSubsetToSet(set, subset, count);
}

void SetListEnsemble::ConvertSetToSubset(int set, int)
{
    const int counts = GetDrillSetList().GetCountsForSet(set - 1);
    for (const boost::shared_ptr<Performer>& performer : Performers())
        performer->ConvertSetToSubset(set, counts);
}

void SetListEnsemble::SetCountsForSet(int set, int counts)
{
    for (const boost::shared_ptr<Performer>& performer : Performers())
        if (PerformerSetData* data = performer->GetSetData(set))
            data->GetMotionControl()->CalculatePercents(counts);
}

void SetListEnsemble::SelectPerformers(const PerformerGroup& group, bool clearFirst)
{
    PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(true);
    if (!selection)
        return;
    if (clearFirst)
        selection->Clear();
    selection->AddAll(group);
}

bool SetListEnsemble::IsSubsetStationary(int set, int subset) const
{
    for (const boost::shared_ptr<Performer>& performer : Performers())
        if (!performer->IsSubsetPathEmpty(set, subset))
            return false;
    return true;
}
