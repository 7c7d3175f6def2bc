#pragma once
// Several actions undone and redone as one: the last recorded first on undo,
// the first first on redo.

#include "undo/UndoAction.h"

#include <vector>

class UAMultipleUndos : public UndoAction
{
public:
    UAMultipleUndos() = default;
    ~UAMultipleUndos() override;

    // Takes ownership.
    void AddUndo(UndoAction* action);
    int GetCount() const { return static_cast<int>(_undoActions.size()); }
    void HandleUndo() override;

private:
    std::vector<UndoAction*> _undoActions;
    bool _forward = false;
};
