#include "undo/UAMultipleUndos.h"

UAMultipleUndos::UAMultipleUndos(UndoAction* action)
{
    AddUndo(action);
}

UAMultipleUndos::~UAMultipleUndos()
{
    for (UndoAction* action : _undoActions)
        delete action;
}

void UAMultipleUndos::AddUndo(UndoAction* action)
{
    if (action)
        _undoActions.push_back(action);
}

void UAMultipleUndos::HandleUndo()
{
    if (_forward)
    {
        for (UndoAction* action : _undoActions)
            action->HandleUndo();
    }
    else
    {
        for (auto it = _undoActions.rbegin(); it != _undoActions.rend(); ++it)
            (*it)->HandleUndo();
    }
    _forward = !_forward;
}
