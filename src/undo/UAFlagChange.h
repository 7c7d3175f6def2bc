#pragma once
// A change of a flag's look in the flag editor: undo gives the flag the look
// it had, redo the one it had before the undo.

#include "undo/FlagInfo.h"
#include "undo/UndoAction.h"

class Flag;

class UAFlagChange : public UndoAction
{
public:
    // The flag is borrowed; a null flag makes the action do nothing.
    explicit UAFlagChange(Flag* flag);
    void HandleUndo() override;

private:
    Flag* _flag;
    FlagInfo _info;
};
