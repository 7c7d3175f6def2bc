#include "undo/UASubsetChange.h"

#include <wx/log.h>

#include "core/SeamSlot.h"
#include "core/ViewRefresh.h"
#include "performers/Group.h"
#include "performers/Groups.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"

UASubsetChange::UASubsetChange(const Subset& subset, int set, int index)
    : _set(set), _subset(index)
{
    _subsetCopy = prv_Copy(subset, _groups);
}

UASubsetChange::~UASubsetChange() = default;

std::unique_ptr<Subset> UASubsetChange::prv_Copy(const Subset& subset, std::vector<GroupRecord>& groups)
{
    groups.clear();
    for (const Group* group : subset.GetPerformerGroups().GetGroupList())
        groups.emplace_back(*group);
    auto copy = std::make_unique<Subset>();
    copy->CopyFrom(subset);
    // The copied groups let go of their members without touching the names
    // the members keep for the live groups.
    Groups& copied = copy->GetPerformerGroups();
    for (Group* group : copied.GetGroupList())
        group->SetShouldPop(false);
    copied.RemoveAllGroups(false);
    return copy;
}

void UASubsetChange::HandleUndo()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    // A vanished subset is skipped, never replaced by another one (the set
    // lookup alone would fall back on the last set).
    Subset* live = sets.IsValidSubset(_set, _subset) ? sets.GetSubset(_set, _subset) : nullptr;
    if (!live)
    {
        wxLogWarning("UASubsetChange::HandleUndo subset %i of set %i doesn't exist", _subset, _set);
        Refuse();
        return;
    }
    std::vector<GroupRecord> heldGroups;
    std::unique_ptr<Subset> held = prv_Copy(*live, heldGroups);
    // The live groups go with their names; the kept ones come back with theirs.
    live->CopyFrom(*_subsetCopy);
    for (const GroupRecord& record : _groups)
        live->GetPerformerGroups().AddGroup(record.Make().release());
    _subsetCopy = std::move(held);
    _groups = std::move(heldGroups);
    SeamSlot<ViewRefresh>::Get().PageContentChanged("UASubsetChange::HandleUndo");
    if (TimelineModel* timeline = sets.GetTimelineModel())
    {
        timeline->CalculateSetAndCount();
        timeline->UpdatePlaybackRange();
    }
}
