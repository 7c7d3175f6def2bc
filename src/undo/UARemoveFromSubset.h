#pragma once
// Performers taken out of a subset (removed: they are out of it now) or put
// back into it, with their dot data at the subset.

#include <memory>
#include <string>
#include <vector>

#include "undo/UndoAction.h"

class PerformerGroup;
class UAMovePerformer;

class UARemoveFromSubset : public UndoAction
{
public:
    // removed: recorded before the performers leave the subset; their dots
    // there are captured now.
    UARemoveFromSubset(int set, int subset, const PerformerGroup& group, bool removed);
    ~UARemoveFromSubset() override;
    void HandleUndo() override;

private:
    std::vector<std::string> _names;
    bool _removed;
    int _set;
    int _subset;
    std::unique_ptr<UAMovePerformer> _move;
};
