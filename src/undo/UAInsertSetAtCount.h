#pragma once
// A set inserted at a count of the current set: a subset inserted at the
// count and then split off as a set. Undo merges the new set back and
// deletes the subset; redo inserts the subset and splits it off again.

#include <memory>

#include "undo/UndoAction.h"

class UAConvertSetToSubset;
class UACreateSubset;

class UAInsertSetAtCount : public UndoAction
{
public:
    // Recorded before the subset is inserted at the count.
    UAInsertSetAtCount(int set, int subset, int count, bool convertFirst);
    ~UAInsertSetAtCount() override;
    // Once the subset is inserted, before it becomes a set.
    void CaptureConvert();
    void HandleUndo() override;

private:
    // Runs the merge/split (true) or the subset step; true when it took effect.
    bool prv_Step(bool convert);

    std::unique_ptr<UAConvertSetToSubset> _convert;
    std::unique_ptr<UACreateSubset> _createSubset;
    int _set;
    int _subset;
    bool _convertFirst;
};
