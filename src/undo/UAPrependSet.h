#pragma once
// A set put before the first one, with a set time before the first. Undo
// removes set 1 again; redo prepends a set once more.

#include "undo/UndoAction.h"

class UAPrependSet : public UndoAction
{
public:
    UAPrependSet() = default;
    void HandleUndo() override;

private:
    bool _prepended = true;
};
