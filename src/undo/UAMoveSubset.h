#pragma once
// A subset boundary dragged on the timeline: the count within the set at
// which the subset starts, for the set list and every performer.

#include "undo/UndoAction.h"

class UAMoveSubset : public UndoAction
{
public:
    // `count`: where the subset starts before the drag.
    UAMoveSubset(int set, int subset, int count);
    void HandleUndo() override;

    // The boundary of the set list and the performers' paths moved together;
    // false, with nothing changed, when the set list refuses the count.
    static bool MoveBoundary(int set, int subset, int count);

private:
    int _set;
    int _subset;
    int _count;
};
