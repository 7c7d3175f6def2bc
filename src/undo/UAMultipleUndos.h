#pragma once
// One undo step made of several recorded changes: the first call undoes them
// newest first, the next redoes them oldest first, and so on alternately.
// When one of them refuses, the call changes nothing and reports the refusal.

#include <vector>

#include "undo/UndoAction.h"

class UAMultipleUndos : public UndoAction
{
public:
    UAMultipleUndos() = default;
    explicit UAMultipleUndos(UndoAction* action);
    ~UAMultipleUndos() override;

    // Takes ownership; a null action is ignored.
    void AddUndo(UndoAction* action);
    void HandleUndo() override;
    int GetCount() const { return static_cast<int>(_undoActions.size()); }

private:
    void prv_TakeBack(const std::vector<UndoAction*>& order, std::size_t count);

    std::vector<UndoAction*> _undoActions;
    bool _forward = false;
};
