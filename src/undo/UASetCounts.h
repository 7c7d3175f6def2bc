#pragma once
// A set's total counts changed. Each call gives the set back the other
// total through the set list, so the performers' motion is spread over the
// counts again each time.

#include "undo/UndoAction.h"

class UASetCounts : public UndoAction
{
public:
    // Recorded before the change: the set's counts now.
    explicit UASetCounts(int set);
    void HandleUndo() override;

    int GetSet() const { return _set; }
    int GetCounts() const { return _counts; }

private:
    int _set;
    int _counts;
};
