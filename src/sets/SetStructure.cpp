/*
 * Keeps two parallel structures in step: the set list and the positions that each performer holds,
 * both addressed by a set number counted from 1 and a subset index counted from 0. Deleting and
 * splitting run their checks before the first edit, so a refusal leaves both structures as they
 * were. A deletion edits the performers first and the set list second; a split goes the other way,
 * because the set list supplies the index at which the performers shift.
 */
#include "sets/SetStructure.h"

#include "core/SeamSlot.h"
#include "core/ToolIds.h"
#include "core/ToolState.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"

#include <wx/log.h>

namespace commands
{
namespace
{
constexpr int kNewSetCounts = 8;

// Closes the current tool before the structure changes under it. The show
// manager deletes sets through the deletion and stays open.
bool CloseToolForDeletion(ToolState& tools)
{
    if (!tools.IsToolActive() || tools.GetToolId() == toolid::kShowManager)
        return true;
    if (tools.OpenDefaultTool())
        return true;
    wxLogWarning("DrillFrame::DeleteSet tool of type '%i' will not close.", tools.GetToolId());
    return false;
}

void DeleteWholeSet(DrillSetListSingleton& sets, int set, bool adjustTimes)
{
    // Read before the deletion, since afterwards this number belongs to the following set or to
    // none.
    const int counts = sets.GetCountsForSet(set);
    PerformerListSingleton::GetInstance()->DeletePosition(set);
    sets.DeleteSet(set);
    if (adjustTimes)
    {
        if (TimelineModel* timeline = sets.GetTimelineModel())
            timeline->RemoveSetTime(set);
        // With sets of 8, 16 and 12 counts, deleting set 2 leaves 24 and 12, so later sets keep
        // their start. Set 1 has no predecessor and its counts are dropped.
        if (set > 1)
            sets.SetCountsForSet(set - 1, sets.GetCountsForSet(set - 1) + counts);
    }
    // The set now at the deleted one's number recomputes its tempo and times.
    if (set <= sets.GetNumberOfSets())
        sets.SetCountsForSet(set, sets.GetCountsForSet(set));
}
} // namespace

void AddSetAfterCurrent()
{
    wxLogStatus("DrillFrame::AddSet");
    GetDrillSetList().AddNewSet(kNewSetCounts, -1, true, false);
}

void AddSetAfterLast()
{
    wxLogStatus("DrillFrame::AddSet after the last set");
    DrillSetListSingleton& sets = GetDrillSetList();
    // Taken before the insertion raises it: with 5 sets, the performers below receive set 6.
    const int last = sets.GetNumberOfSets();
    sets.AddNewSet(kNewSetCounts, last, false, false);
    for (const auto& performer : PerformerListSingleton::GetInstance()->GetPerformers())
        performer->AddNewSet(last + 1);
}

bool DeleteSetOrSubset(int set, int subset, bool adjustTimes, bool moveBack)
{
    ToolState& tools = SeamSlot<ToolState>::Get();
    if (tools.IsMouseExclusive())
        return false;
    DrillSetListSingleton& sets = GetDrillSetList();
    if (!sets.IsValidSubset(set, subset) || (subset == 0 && sets.GetNumberOfSets() < 2))
    {
        wxLogWarning("DrillFrame::DeleteSet subset %i of set %i cannot be deleted", subset, set);
        return false;
    }
    // Comes after the other checks because it can switch tools; a refused deletion leaves the
    // current tool open.
    if (!CloseToolForDeletion(tools))
        return false;
    if (subset != 0)
    {
        PerformerListSingleton::GetInstance()->DeleteSubsetAll(set, subset);
        sets.RemoveSubset(set, subset);
    }
    else
        DeleteWholeSet(sets, set, adjustTimes);
    sets.RefreshTimeline();
    if (moveBack)
        sets.SetCurrentSetAndCount(set, sets.GetCurrentCount());
    return true;
}

bool SplitSubset(int set, int count)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (set < 1 || set > sets.GetNumberOfSets())
        return false;
    DrillSet* drillSet = sets.GetDrillSetAt(set);
    // Running start of each subset, and the set's total after the loop. Subsets of 8 and 8 give 0,
    // 8 and 16: count 8 is already a start, 12 can be split, 16 lies past the end.
    int begin = 0;
    for (Subset* subset : drillSet->GetSubsetList())
    {
        if (begin == count)
            return false;
        begin += subset->GetCounts();
    }
    if (count < 1 || count >= begin)
        return false;
    const int index = drillSet->InsertSubsetAtCount(count);
    // A count that no subset holds makes no subset, and nothing may shift.
    if (index <= 0)
        return false;
    for (const auto& performer : PerformerListSingleton::GetInstance()->GetPerformers())
        performer->ShiftSubsets(set, index, 1);
    sets.AdjustDrillFormNamesFrom(set);
    return true;
}
} // namespace commands
