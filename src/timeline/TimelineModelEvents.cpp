/*
 * Keeps the timeline's event markers in step with the count events the performers hold.
 * BuildTalliesForSet makes a tally for a count that has events, and
 * CalculatePerformanceEventPositions gives that tally its markers and their rectangles. The
 * tallies own the markers while the selection holds bare pointers to them, so a marker must leave
 * the selection before its tally goes. A drag moves copies and touches no performer until the
 * drop. Deleting and dropping record undo actions, change the performers and then bring the
 * tallies up to date.
 */
#include "timeline/TimelineModel.h"

#include "performers/Group.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "motion/CountControl.h"
#include "motion/CountEvent.h"
#include "motion/MotionControl.h"
#include "performers/PerformerSetData.h"
#include "timeline/PerformanceEventTally.h"
#include "undo/UACreatePerformerEvent.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UndoSingleton.h"

#include <wx/log.h>

#include <algorithm>
#include <memory>
#include <set>

namespace
{
// The rows of the event kinds: key, marker type code and y of the row.
struct EventRow
{
    const char* key;
    int type;
    int y;
};
// The rows sit 18 pixels apart, from y 74 to y 200, so markers 10 high leave 8 free pixels between
// rows. A group whose name is missing here gets no marker.
constexpr EventRow kEventRows[] = {
    {"angleUpperBody", 1700, 74},    {"equipmentChange", 1702, 92},   {"equipmentTexture", 1708, 110},
    {"equipmentPose", 1705, 128},    {"marchingTechnique", 1706, 146}, {"uniformChange", 1707, 164},
    {"angleLowerBody", 1701, 182},   {"animationEvent", 1704, 200},
};
constexpr int kMarkerHeight = 10;

// Moves the performer's event of the type, recording on the step what it
// takes away (the event, and one of its type where it lands) and what it
// adds, in that order.
void MoveEventRecorded(UAMultipleUndos& step, const boost::shared_ptr<Performer>& performer, int type, int toSet,
                       int toCount, int fromSet, int fromCount)
{
    // Without this test an event dropped where it started would be found again as the one it
    // replaces, and its removal recorded twice.
    if (toSet == fromSet && toCount == fromCount)
        return;
    const CountEvent* moving = performer->FindEventAt(fromSet, fromCount, type);
    if (!moving)
        return;
    // The records are made from the events as they stand before MoveEvent changes them.
    if (const CountEvent* replaced = performer->FindEventAt(toSet, toCount, type))
        step.AddUndo(std::make_unique<UACreatePerformerEvent>(toSet, toCount, performer, *replaced, false));
    step.AddUndo(std::make_unique<UACreatePerformerEvent>(fromSet, fromCount, performer, *moving, false));
    step.AddUndo(std::make_unique<UACreatePerformerEvent>(toSet, toCount, performer, *moving, true));
    performer->MoveEvent(type, toSet, toCount, fromSet, fromCount);
}

// The result points into the static table; an unknown key gives null, which the caller must test.
const EventRow* FindEventRow(const std::string& key)
{
    for (const EventRow& row : kEventRows)
        if (key == row.key)
            return &row;
    return nullptr;
}
} // namespace

// Pass removeFirst when the set may already have tallies. Without it a count that has one keeps
// the old tally, because running counts already in the list are skipped.
void TimelineModel::BuildTalliesForSet(int set, bool removeFirst)
{
    if (removeFirst)
        RemoveTalliesOfSet(set);
    DrillSetListSingleton& setList = GetDrillSetList();
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    const int before = setList.GetCountsBeforeSet(set);
    for (int count = 0; count < setList.GetCountsForSet(set); ++count)
    {
        // The query fills this tally; it is thrown away when the count has no events.
        auto tally = std::make_unique<PerformanceEventTally>();
        if (!performers->HasPerformanceEvents(set, count, *tally))
            continue;
        // Counts are numbered through the whole drill: with 16 counts before the set, its count 3
        // is running count 19. The same number indexes _countPositions.
        const int running = before + count;
        const bool known = std::any_of(_eventTallies.begin(), _eventTallies.end(),
                                       [running](const auto& other) { return other->runningCount == running; });
        if (known)
            continue;
        tally->set = set;
        tally->countInSet = count;
        tally->runningCount = running;
        _eventTallies.push_back(std::move(tally));
    }
}

void TimelineModel::RefreshEventTalliesIfDirty()
{
    if (!_eventsDirty)
        return;
    // The list is emptied before the rebuild, so BuildTalliesForSet has nothing to remove first.
    _eventsDirty = false;
    ClearPerformanceEvents();
    for (int set = 1; set <= GetDrillSetList().GetNumberOfSets(); ++set)
        BuildTalliesForSet(set, false);
}

void TimelineModel::RemoveTalliesOfSet(int set)
{
    // Markers of the set leave the selection before their tallies are erased below, or the
    // selection would keep pointers to destroyed markers.
    for (auto it = _selectedEvents.rbegin(); it != _selectedEvents.rend();)
    {
        if ((*it)->tally && (*it)->tally->set == set)
        {
            (*it)->SetSelected(false);
            // A reverse iterator's base lies one past its element, so next(it).base() is the
            // element itself. Erasing it gives the forward position that, turned back into a
            // reverse iterator, continues with the element before it.
            it = decltype(it)(_selectedEvents.erase(std::next(it).base()));
        }
        else
            ++it;
    }
    _eventTallies.erase(std::remove_if(_eventTallies.begin(), _eventTallies.end(),
                                       [set](const auto& tally) { return tally->set == set; }),
                        _eventTallies.end());
}

void TimelineModel::ClearPerformanceEvents()
{
    // Clearing the selection writes to the markers, so it has to come while the tallies still own
    // them.
    ClearSelectedEvents();
    _eventTallies.clear();
}

void TimelineModel::ClearSelectedEvents()
{
    ClearDraggedEvents();
    for (PerformanceEventRect* marker : _selectedEvents)
        marker->SetSelected(false);
    _selectedEvents.clear();
}

void TimelineModel::ClearDraggedEvents()
{
    _draggedEvents.clear();
}

void TimelineModel::SelectEvent(PerformanceEventRect* marker)
{
    // The selected flag mirrors membership in _selectedEvents, so testing it keeps a marker from
    // entering the list twice.
    if (!marker || marker->selected)
        return;
    marker->SetSelected(true);
    _selectedEvents.push_back(marker);
}

void TimelineModel::DeselectEvent(PerformanceEventRect* marker)
{
    if (!marker || !marker->selected)
        return;
    marker->SetSelected(false);
    // The flag tested above vouches for the marker being in the list; erase needs a real position,
    // not end().
    _selectedEvents.erase(std::find(_selectedEvents.begin(), _selectedEvents.end(), marker));
}

// Where markers overlap, the one found first in tally order wins. The pointer stays owned by its
// tally and is good until that tally is removed.
PerformanceEventRect* TimelineModel::HitTestEvent(const wxPoint& point) const
{
    for (const auto& tally : _eventTallies)
        for (const auto& marker : tally->GetMarkers())
            if (marker->rect.Contains(point))
                return marker.get();
    return nullptr;
}

void TimelineModel::DeleteSelectedEvents()
{
    if (_selectedEvents.empty())
        return;
    // Deselected first: the markers go with the events they show.
    const std::vector<PerformanceEventRect*> markers = _selectedEvents;
    ClearSelectedEvents();
    auto step = std::make_unique<UAMultipleUndos>();
    for (const PerformanceEventRect* marker : markers)
    {
        PerformanceEventTally* tally = marker->tally;
        Group* group = tally ? tally->GetGroups()->GetGroup(marker->key) : nullptr;
        if (!group)
            continue;
        const int set = tally->set;
        const int count = tally->countInSet;
        for (int i = 0; i < group->GetCount(); ++i)
        {
            const boost::shared_ptr<Performer> performer = group->GetPerformerAt(i);
            if (!performer)
            {
                wxLogError("Timeline::prv_DeleteSelectedEvents - performer doesn't exist at %i", i);
                continue;
            }
            // The event is recorded while the performer still has it; after RemoveCountEvent there
            // would be nothing to build the undo from.
            if (const CountEvent* event = performer->FindEventAt(set, count, marker->type))
                step->AddUndo(std::make_unique<UACreatePerformerEvent>(set, count, performer, *event, false));
            performer->RemoveCountEvent(set, count, marker->type);
        }
    }
    GetUndoSingleton()->AddUndo(std::move(step));
    RefreshEventTalliesIfDirty();
    UpdatePlaybackRange();
}

void TimelineModel::CalculatePerformanceEventPositions()
{
    const int n = static_cast<int>(_countPositions.size());
    for (const auto& tally : _eventTallies)
    {
        const int a = tally->runningCount;
        int x = 0;
        int width = 15;
        // A marker reaches from its count to the next one. With positions 0, 20 and 45, count 1
        // gets x 20 and width 25.
        if (a >= 0 && a < n - 1)
        {
            x = _countPositions[static_cast<std::size_t>(a)];
            width = _countPositions[static_cast<std::size_t>(a + 1)] - x;
        }
        else if (n > 0)
        {
            // Without a following position the marker sits on the last one and borrows the width
            // of the last gap: in the same example count 2 gets x 45 and width 25. With no
            // positions at all, x 0 and width 15 stand.
            x = _countPositions.back();
            if (n >= 2)
                width = _countPositions[static_cast<std::size_t>(n - 1)] - _countPositions[static_cast<std::size_t>(n - 2)];
        }
        for (Group* group : tally->GetGroups()->GetGroupList())
        {
            const std::string key = group->GetName();
            const EventRow* row = FindEventRow(key);
            if (!row)
            {
                wxLogError("PanelTimeline::CalculatePerformanceEventPositions() Uncaptured event type=%s.", key);
                continue;
            }
            const wxRect rect(x, row->y, width, kMarkerHeight);
            bool placed = false;
            for (const auto& marker : tally->GetMarkers())
                if (marker->key == key)
                {
                    // Existing markers are updated in place rather than replaced, so pointers in
                    // the selection stay good.
                    marker->rect = rect;
                    marker->tally = tally.get();
                    placed = true;
                }
            if (!placed)
                tally->GetMarkers().push_back(std::make_unique<PerformanceEventRect>(key, row->type, rect, tally.get()));
        }
    }
}

void TimelineModel::BeginEventDrag(int x)
{
    ClearDraggedEvents();
    _mouseMode = kEventDragMode;
    // The start is kept as a count index, not a pixel, so the drag moves in whole counts even
    // where counts differ in width.
    _eventDragStartIndex = FindClosestCountIndex(x);
    for (const PerformanceEventRect* marker : _selectedEvents)
        _draggedEvents.push_back(std::make_unique<PerformanceEventRect>(*marker));
}

void TimelineModel::MoveDraggedEvents(int x)
{
    const int delta = FindClosestCountIndex(x) - _eventDragStartIndex;
    // The last position closes the final count and starts none, so the highest index to drag to is
    // size - 2; fewer than two positions leave nowhere to move.
    const int last = static_cast<int>(_countPositions.size()) - 2;
    if (last < 0)
        return;
    for (const auto& copy : _draggedEvents)
    {
        // The shift is taken from the tally's own count, so repeated mouse moves don't add up.
        // Copies are clamped one by one: with last at 8, count 7 moved by 3 lands on 8, and
        // several events can meet at an end.
        const int index = std::clamp(copy->tally->runningCount + delta, 0, last);
        copy->rect.x = _countPositions[static_cast<std::size_t>(index)];
    }
}

void TimelineModel::DropDraggedEvents()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    // Source and target sets are collected once each, so a set touched by many performers is
    // rebuilt a single time.
    std::set<int> affected;
    // The whole drop is one undo step.
    auto step = std::make_unique<UAMultipleUndos>();
    for (const auto& copy : _draggedEvents)
    {
        PerformanceEventTally* tally = copy->tally;
        Group* group = tally ? tally->GetGroups()->GetGroup(copy->key) : nullptr;
        if (!group)
            continue;
        int newSet = 1, subset = 0, count = 0;
        FindClosestCountPos(copy->rect.x, newSet, subset, count);
        // The position comes back as set, subset and count, while events are stored by their count
        // within the set.
        const int newCount = setList.GetCountInSet(newSet, subset, count);
        for (int i = 0; i < group->GetCount(); ++i)
        {
            affected.insert(newSet);
            affected.insert(tally->set);
            if (auto performer = group->GetPerformerAt(i))
                MoveEventRecorded(*step, performer, copy->type, newSet, newCount, tally->set, tally->countInSet);
        }
    }
    if (step->GetCount() > 0)
        GetUndoSingleton()->AddUndo(std::move(step));
    // The copies point to tallies that the rebuild below destroys, so they go first.
    ClearDraggedEvents();
    for (int set : affected)
        BuildTalliesForSet(set, true);
}
