// Smoothing the selection's paths over the marker range.
#include "tools/paths/ToolPaths.h"

#include "core/DrillTimeRange.h"
#include "motion/MotionControl.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/paths/PathToolSupport.h"
#include "undo/EditStep.h"
#include "undo/UASmoothPaths.h"
#include "undo/UndoSingleton.h"

namespace
{
void Straighten(Performer& performer, int set, int subset)
{
    if (PerformerSetData* data = performer.GetSetData(set))
        data->GetMotionControl()->ResetSubsetToStraightPath(subset);
}

// The performer's subsets strictly between the range's ends go, except the
// first subset of every set.
void RemoveInnerSubsets(Performer& performer, const DrillTime& start, const DrillTime& end)
{
    DrillTime t = start;
    bool more = performer.AdvanceDrillTime(t);
    while (more && t < end)
    {
        const DrillTime d = t;
        more = performer.AdvanceDrillTime(t);
        if (d.subset >= 1)
            performer.DeleteSubset(d.set, d.subset);
    }
}

// Every set start inside the range takes the place on the straight line in
// proportion of the counts elapsed since the start.
void SpreadAlongTheLine(Performer& performer, const DrillTime& start, const DrillTime& end, int total)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    const VECTOR3 a = performer.GetPositionAtSubset(start.set, start.subset);
    const VECTOR3 b = performer.GetPositionAtSubset(end.set, end.subset);
    const VECTOR3 delta = b - a;
    int elapsed = 0;
    DrillTime t = start;
    bool more = true;
    while (more && t < end)
    {
        const float f = static_cast<float>(elapsed) / static_cast<float>(total);
        const VECTOR3 q = delta * f + a;
        Straighten(performer, t.set, t.subset);
        performer.SetPositionFromVector(q, t.set, t.subset);
        elapsed += sets.GetCountsForSet(t.set) - sets.GetCountInSet(t.set, t.subset, 0);
        more = performer.AdvanceDrillTime(t);
    }
}
} // namespace

void ToolPaths::SmoothPaths()
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    PerformerGroup* selection = performers->GetSelectionGroup(true);
    const DrillTimeRange* range = pathtools::MarkerRange();
    if (!selection || selection->IsEmpty() || !range)
        return;
    DrillSetListSingleton& sets = GetDrillSetList();
    const DrillTime start = range->GetStart();
    const DrillTime end = range->GetEnd();
    performers->InsertSubset(start.set, start.subset, start.count, selection);
    performers->InsertSubset(end.set, end.subset, end.count, selection);
    GetUndoSingleton()->AddUndo(std::make_unique<UASmoothPaths>(start, end, *selection));

    DrillTime previous = end;
    sets.RetreatToPreviousSubset(previous);
    int total = 0;
    if (previous != start)
    {
        // Bounded by the drill's subsets: a range whose end no subset
        // reaches stops at the drill's last one.
        DrillTime t = start;
        for (int steps = sets.GetTotalSubsets(); steps > 0 && t < end; --steps)
        {
            total += sets.GetCountsForSubset(t.set, t.subset);
            sets.AdvanceToNextSubset(t);
        }
    }
    // A single subset, or a range of no counts, has no proportions to
    // keep: only its legs straighten.
    if (total <= 0)
    {
        for (int i = 0; i < selection->GetCount(); ++i)
            if (const boost::shared_ptr<Performer> performer = selection->GetPerformerAt(i))
                Straighten(*performer, start.set, start.subset);
    }
    else
        for (int i = 0; i < selection->GetCount(); ++i)
            if (const boost::shared_ptr<Performer> performer = selection->GetPerformerAt(i))
            {
                RemoveInnerSubsets(*performer, start, end);
                SpreadAlongTheLine(*performer, start, end, total);
            }
    sets.SetCurrentSetAndCount(sets.GetCurrentSet(), sets.GetCurrentCount());
    FinishEdit(Shown::Drawing);
}
