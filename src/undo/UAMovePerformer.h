#pragma once
// A move of performers within one subset: the action keeps their positions
// at (set, subset); each call exchanges the kept positions with the live ones.

#include "core/Vector.h"
#include "undo/UndoAction.h"

#include <string>
#include <utility>
#include <vector>

class PerformerGroup;

class UAMovePerformer : public UndoAction
{
public:
    UAMovePerformer(int set, int subset, const PerformerGroup& group);

    void HandleUndo() override;
    int GetSet() const { return _set; }
    int GetSubset() const { return _subset; }
    const std::vector<std::pair<std::string, VECTOR3>>& GetPositions() const { return _positions; }

private:
    int _set;
    int _subset;
    std::vector<std::pair<std::string, VECTOR3>> _positions;
};
