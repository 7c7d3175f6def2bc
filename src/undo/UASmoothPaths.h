#pragma once
// The paths of performers over a span of subsets, as smoothing them changes
// them: one path record per subset from the first up to, not including, the
// last. Undo restores the subsets last to first, redo first to last.

#include "undo/UAMultipleUndos.h"

class DrillTime;
class PerformerGroup;

class UASmoothPaths : public UndoAction
{
public:
    UASmoothPaths(const DrillTime& from, const DrillTime& to, const PerformerGroup& group);
    void HandleUndo() override { HandleHeld(_changePaths); }

    // The number of subsets recorded.
    int GetCount() const { return _changePaths.GetCount(); }

private:
    UAMultipleUndos _changePaths;
};
