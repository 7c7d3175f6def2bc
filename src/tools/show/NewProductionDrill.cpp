/*
 * Cuts the open drill down to one set that a neighbouring production can start from. KeepSharedSet
 * empties the selection, moves to the final set and copies the performers' event state into it,
 * and only then deletes the other sets. The order matters because the state is read at the current
 * position and the display number is read from a set that the deletions would renumber.
 */
#include "tools/show/NewProductionDrill.h"

#include "sets/SetStructure.h"
#include "motion/CountEvent.h"
#include "motion/EventState.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"

#include <memory>

namespace
{
// The order in which a performer's state is written into the kept set.
constexpr int kCarriedEvents[] = {
    CountEventType::angleUpperBody,   CountEventType::angleLowerBody, CountEventType::animationEvent,
    CountEventType::equipmentChange,  CountEventType::equipmentTexture, CountEventType::equipmentPose,
    CountEventType::marchingTechnique, CountEventType::uniformChange,
};
constexpr int kSharedSetCounts = 8;

void ClearSelection(PerformerListSingleton& performers)
{
    if (PerformerGroup* selection = performers.GetSelectionGroup(true))
        selection->Clear();
    performers.GetPerformerGroups().RemoveGroup("SELECTION2", true);
}

// Every performer of set 1 gets, at count 0 of the set, the events its
// state holds there (the position is at that count).
void WriteStateInto(int set, PerformerListSingleton& performers)
{
    // The group returned is owned here and freed on return; a null group means there is nobody to
    // write for.
    const std::unique_ptr<PerformerGroup> present(performers.GetPerformersWithSubset(1, 0));
    if (!present)
        return;
    // Event types with no event in force are skipped. A clone is added, so the set gets an event
    // of its own that does not depend on the sets about to be deleted.
    for (const PerformerGroupMember& member : *present)
        if (auto performer = member.GetPerformer())
            for (int type : kCarriedEvents)
                if (const CountEvent* event = performer->GetEventState().GetEvent(type))
                    performer->AddCountEvent(set, 0, event->Clone());
}
} // namespace

namespace show
{
int KeepSharedSet(bool keepFirst)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    PerformerListSingleton& performers = *PerformerListSingleton::GetInstance();
    ClearSelection(performers);
    const int last = sets.GetNumberOfSets();
    sets.SetCurrentSetAndCount(last, 0);
    WriteStateInto(last, performers);
    const int shownNumber = keepFirst ? 1 : sets.GetDisplaySetNumber(last);
    // With 4 sets, keeping the first deletes 4, 3 and 2, so the numbers still to come stay valid.
    // Keeping the last deletes set 1 three times, and the old set 4 slides down to 1. With a
    // single set neither loop runs.
    if (keepFirst)
        for (int set = last; set >= 2; --set)
            commands::DeleteSetOrSubset(set, 0, false, true);
    else
        for (int i = 1; i < last; ++i)
            commands::DeleteSetOrSubset(1, 0, false, false);
    sets.SetCountsForSet(1, kSharedSetCounts);
    sets.SetCurrentSetAndCount(1, 0);
    return shownNumber;
}
} // namespace show
