#pragma once
// One undo step made of several recorded changes: the first call undoes them
// newest first, the next redoes them oldest first, and so on alternately.
// When one of them refuses, the call changes nothing and reports the refusal.

#include <memory>
#include <vector>

#include "undo/UndoAction.h"

class UAMultipleUndos : public UndoAction
{
public:
    UAMultipleUndos() = default;
    explicit UAMultipleUndos(std::unique_ptr<UndoAction> action);

    // Takes the action; a null action is ignored.
    void AddUndo(std::unique_ptr<UndoAction> action);
    void HandleUndo() override;
    int GetCount() const { return static_cast<int>(_undoActions.size()); }

private:
    void prv_TakeBack(const std::vector<UndoAction*>& order, std::size_t count);

    std::vector<std::unique_ptr<UndoAction>> _undoActions;
    bool _forward = false;
};
