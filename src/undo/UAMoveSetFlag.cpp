/*
 * Records the tempo and counts of up to three consecutive sets, together with the timeline's zoom,
 * flag positions and set times, and swaps them with the live values at each call, so one method
 * serves both undo and redo. The constructor reads the live state, so the action has to be built
 * before the change is applied. Recording and swapping use the same slot check against the set
 * list.
 */
#include "undo/UAMoveSetFlag.h"

#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"

UAMoveSetFlag::UAMoveSetFlag(TimelineModel* timeline, int set)
    : _setList(&GetDrillSetList()), _timeline(timeline), _set(set)
{
    if (timeline)
    {
        _zoom = timeline->GetZoom();
        _setFlagPositions = timeline->GetSetFlagPositions();
        _setTimes = timeline->GetSetTimes();
    }
    for (int slot = 0; slot < kSlots; ++slot)
        if (prv_IsValidSlot(slot))
        {
            _tempo[slot] = _setList->GetTempo(set + slot);
            _counts[slot] = _setList->GetCountsForSet(set + slot);
        }
}

bool UAMoveSetFlag::prv_IsValidSlot(int slot) const
{
    // Sets count from 1, so with _set 0 slot 0 is skipped and slots 1 and 2 stand for sets 1 and
    // 2.
    return _set + slot >= 1 && _set + slot <= _setList->GetNumberOfSets();
}

void UAMoveSetFlag::HandleUndo()
{
    if (_timeline)
    {
        const std::pair<double, double> zoom = _timeline->GetZoom();
        std::vector<int> positions = _timeline->GetSetFlagPositions();
        std::vector<int> setTimes = _timeline->GetSetTimes();
        _timeline->SetZoom(_zoom);
        _timeline->SetSetFlagPositions(_setFlagPositions);
        _timeline->SetSetTimes(_setTimes);
        _zoom = zoom;
        _setFlagPositions = std::move(positions);
        _setTimes = std::move(setTimes);
    }
    for (int slot = 0; slot < kSlots; ++slot)
    {
        // A slot not recorded (the set did not exist then) stays untouched.
        if (!prv_IsValidSlot(slot) || _tempo[slot] < 0.0f)
            continue;
        const int set = _set + slot;
        const float tempo = _setList->GetTempo(set);
        const int counts = _setList->GetCountsForSet(set);
        _setList->SetTempo(_tempo[slot], set);
        _setList->SetCountsForSet(set, _counts[slot]);
        _tempo[slot] = tempo;
        _counts[slot] = counts;
    }
    // Either pointer may be null, and both may name the same timeline, which is then simply
    // recalculated twice.
    for (TimelineModel* timeline : {_timeline, _setList->GetTimelineModel()})
        if (timeline)
        {
            timeline->CalculateSetAndCount();
            timeline->UpdatePlaybackRange();
        }
}
