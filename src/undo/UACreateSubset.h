#pragma once
// A subset inserted at a count (exists: it is there now) or deleted (it is
// gone now; the action keeps its content, the performers' dots at it and the
// count at which it starts). Each call removes or re-inserts it and captures
// what the next call needs.

#include <memory>

#include "undo/UndoAction.h"

class UAChangePath;
class UAMovePerformer;
class UASubsetChange;

class UACreateSubset : public UndoAction
{
public:
    // `count`: the count within the set at which the subset starts. A subset
    // about to be deleted is captured now, with the count at which it starts.
    UACreateSubset(int set, int subset, int count, bool exists);
    ~UACreateSubset() override;
    void HandleUndo() override;

    // The performers' dot data at the subset; none when no performer has it.
    void CaptureMove();
    void CaptureSubset();

    bool Exists() const { return _exists; }

private:
    bool prv_Delete();
    bool prv_Reinsert();

    // The paths of the subset that the insertion split, as they were before.
    std::unique_ptr<UAChangePath> _changePath;
    std::unique_ptr<UAMovePerformer> _move;
    std::unique_ptr<UASubsetChange> _subsetChange;
    int _set;
    int _subset;
    int _count;
    bool _exists;
};
