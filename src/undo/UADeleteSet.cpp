#include "undo/UADeleteSet.h"

#include <algorithm>

#include <wx/log.h>

#include "core/DrillTime.h"
#include "sets/SetStructure.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "undo/PerformerNames.h"
#include "undo/UAChangePath.h"
#include "undo/UACreateSubset.h"
#include "undo/UAMovePerformer.h"
#include "undo/UAPerformanceEvents.h"
#include "undo/UASubsetChange.h"

UADeleteSet::UADeleteSet(int set, int counts, int setTime, bool exists, bool withTime)
    : _drillSetList(&GetDrillSetList()), _set(set),
      _counts(counts), _setTime(setTime), _exists(exists), _added(exists), _withTime(withTime),
      _wasLast(set == _drillSetList->GetNumberOfSets())
{
    if (_wasLast)
        _previousCounts = _drillSetList->GetCountsForSet(set - 1);
    // A set added after the last one is inserted at the last set, which
    // moves on behind it with its subsets and the performers' data: taking
    // it out again is taking out the set inserted there.
    if (exists && set > 1 && set == _drillSetList->GetNumberOfSets() + 1)
        _set = set - 1;
    if (!exists)
        CaptureAll();
}

UADeleteSet::~UADeleteSet() = default;

void UADeleteSet::CaptureAll()
{
    CaptureEvents();
    CaptureMoveAndPaths();
    CaptureSubsets();
    CaptureFirstSubset();
    prv_CaptureGroupNameOrder();
}

void UADeleteSet::prv_CaptureGroupNameOrder()
{
    _groupNameOrder.clear();
    for (const auto& performer : PerformerListSingleton::GetInstance()->GetPerformers())
        if (!performer->GetGroupNames().empty())
            _groupNameOrder.emplace_back(performer->GetName(), performer->GetGroupNames());
}

void UADeleteSet::prv_RestoreGroupNameOrder() const
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    for (const auto& [name, order] : _groupNameOrder)
        if (const boost::shared_ptr<Performer> performer = performers->GetPerformerByName(name))
            performer->OrderGroupNames(order);
}

void UADeleteSet::CaptureEvents()
{
    const std::unique_ptr<PerformerGroup> group = PerformerNames::WithSubset(1, 0);
    _events = std::make_unique<UAPerformanceEvents>(DrillTime(_set, 0, 0),
                                                    DrillTime(_set, _drillSetList->GetCountsForSet(_set), 0), *group);
}

void UADeleteSet::CaptureMoveAndPaths()
{
    _move.reset();
    _changePath.reset();
    const std::unique_ptr<PerformerGroup> group = PerformerNames::WithSubset(_set, 0);
    if (group->GetCount() == 0)
        return;
    _move = std::make_unique<UAMovePerformer>(_set, 0, *group);
    _changePath = std::make_unique<UAChangePath>(_set, 0, *group);
}

namespace
{
std::vector<std::unique_ptr<UACreateSubset>> CaptureFurtherSubsets(DrillSetListSingleton& sets, int set)
{
    std::vector<std::unique_ptr<UACreateSubset>> subsets;
    const int n = sets.IsValidSubset(set, 0) ? sets.GetDrillSetAt(set)->GetNumberOfSubsets() : 0;
    for (int i = 1; i < n; ++i)
        subsets.push_back(std::make_unique<UACreateSubset>(set, i, sets.GetCountInSet(set, i, 0), false));
    return subsets;
}
} // namespace

// Deleting the last set also trims the set before it to its first subset,
// so for the last set those are put back too, besides the set's own.
void UADeleteSet::CaptureSubsets()
{
    _subsets = CaptureFurtherSubsets(*_drillSetList, _wasLast ? _set - 1 : _set);
    _ownSubsets.clear();
    if (_wasLast)
        _ownSubsets = CaptureFurtherSubsets(*_drillSetList, _set);
}

void UADeleteSet::CaptureFirstSubset()
{
    _firstSubset.reset();
    if (_drillSetList->IsValidSubset(_set, 0))
        _firstSubset = std::make_unique<UASubsetChange>(*_drillSetList->GetSubset(_set, 0), _set, 0);
}

void UADeleteSet::HandleUndo()
{
    wxLogStatus("UADeleteSet::HandleUndo entered");
    if (_exists)
    {
        // A refused deletion leaves the action ready to delete the same set.
        if (!prv_Delete())
        {
            Refuse();
            return;
        }
    }
    else if (!prv_AddBack())
    {
        Refuse();
        return;
    }
    _exists = !_exists;
}

bool UADeleteSet::prv_Delete()
{
    if (!_drillSetList->IsValidSubset(_set, 0) || _drillSetList->GetNumberOfSets() < 2)
    {
        wxLogError("UADeleteSet::HandleUndo set %i cannot be deleted", _set);
        return false;
    }
    CaptureAll();
    // Adding a set left the set before it its first subset and gave the
    // added one a blank first subset: taking it out again gives that first
    // subset back to the set that follows. A set that was deleted and put
    // back holds its own first subset and goes with it.
    const bool swap = _added && _drillSetList->IsValidSubset(_set + 1, 0);
    if (swap)
        _drillSetList->SwapFirstSubsets(_set, _set + 1);
    // A set added at the drill's start took the events that opened it; they
    // go back to the set that opened it before.
    const bool handBack = _added && _set == 1;
    if (handBack)
        prv_MoveOpeningEvents(1, 2);
    if (commands::DeleteSetOrSubset(_set, 0, _withTime, true))
        return true;
    // Nothing was deleted: the first subsets and events go back.
    if (handBack)
        prv_MoveOpeningEvents(2, 1);
    if (swap)
        _drillSetList->SwapFirstSubsets(_set, _set + 1);
    return false;
}

void UADeleteSet::prv_MoveOpeningEvents(int fromSet, int toSet)
{
    for (const auto& performer : PerformerListSingleton::GetInstance()->GetPerformers())
        performer->MoveEventsAt(fromSet, 0, toSet, 0);
}

bool UADeleteSet::prv_AddBack()
{
    wxLogStatus("UADeleteSet::HandleUndo adding set %i back in", _set);
    const int s = _wasLast ? _set - 1 : _set;
    const int c = _wasLast && _previousCounts > 0 ? _previousCounts : _counts;
    // The set is added after the current one: when that cannot be set s (a
    // tool holds the mouse) nothing is added, rather than a set elsewhere.
    _drillSetList->SetCurrentSetAndCount(s, 0);
    if (_drillSetList->GetCurrentSet() != std::min(s, _drillSetList->GetNumberOfSets()))
    {
        wxLogError("UADeleteSet::HandleUndo set %i cannot be added back", _set);
        return false;
    }
    if (_withTime)
    {
        // Without music tempo the time model keeps no set times: it says so.
        if (TimelineModel* timeline = _drillSetList->GetTimelineModel())
            timeline->InsertSetTime(_set - 1, _setTime);
        if (_set - 1 >= 1 && c > 0 && !_wasLast)
            _drillSetList->SetCountsForSet(_set - 1, _drillSetList->GetCountsForSet(_set - 1) - c);
    }
    _drillSetList->SetCurrentSetAndCount(s, 0);
    if (_wasLast)
        commands::AddSetAfterLast();
    else
    {
        commands::AddSetAfterCurrent();
        // The set added at s keeps the first subset of the set it was added
        // at, which is the set that followed the deleted one: that set takes
        // it back, and the set put back in gets the blank one, which its own
        // first subset then fills.
        if (!_added && _drillSetList->SwapFirstSubsets(_set, _set + 1))
            _drillSetList->AdjustDrillFormNamesFrom(_set);
    }
    if (c != -1)
        _drillSetList->SetCountsForSet(s, c);
    for (const auto& subset : _subsets)
    {
        subset->HandleUndo();
        if (c != -1)
            _drillSetList->SetCountsForSet(s, c);
    }
    // The re-created last set takes its own counts and subsets back.
    if (_wasLast && _counts > 0)
        _drillSetList->SetCountsForSet(_set, _counts);
    for (const auto& subset : _ownSubsets)
        subset->HandleUndo();
    if (_firstSubset)
        _firstSubset->HandleUndo();
    if (_move && _changePath)
    {
        _changePath->HandleUndo();
        _move->HandleUndo();
    }
    if (_events)
        _events->HandleUndo();
    prv_RestoreGroupNameOrder();
    _drillSetList->SetCurrentSetAndCount(_set, 0);
    return true;
}
