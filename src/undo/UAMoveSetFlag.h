#pragma once
// A set flag dragged on the timeline or a set's tempo typed in: the tempo and
// counts of the set ending at the flag and of the two sets after it (a drag
// of the first flag derives the tempo of the set after the flag's own), with
// the timeline's zoom, flag positions and set times, exchanged with the live
// ones at each call. Set numbers outside the drill are skipped.

#include <utility>
#include <vector>

#include "undo/UndoAction.h"

class DrillSetListSingleton;
class TimelineModel;

class UAMoveSetFlag : public UndoAction
{
public:
    // set: the set that ends at the moved flag (0 for the first flag), or
    // the set whose tempo changes.
    UAMoveSetFlag(TimelineModel* timeline, int set);
    void HandleUndo() override;

private:
    bool prv_IsValidSlot(int slot) const;

    DrillSetListSingleton* _setList;
    TimelineModel* _timeline;
    int _set;
    static constexpr int kSlots = 3;
    // -1 for a slot past the last set.
    float _tempo[kSlots] = {-1.0f, -1.0f, -1.0f};
    int _counts[kSlots] = {0, 0, 0};
    std::pair<double, double> _zoom{0.5, 1.0};
    std::vector<int> _setFlagPositions;
    std::vector<int> _setTimes;
};
