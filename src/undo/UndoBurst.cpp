/*
 * Tells whether an edit joins the running burst by checking that the action Begin handed over is
 * still the newest global undo entry.
 */
#include "undo/UndoBurst.h"

#include "undo/UndoAction.h"
#include "undo/UndoSingleton.h"

bool UndoBurst::Continues(const std::string& key) const
{
    if (!_action || key != _key)
        return false;
    const UndoSingleton* undo = GetUndoSingleton();
    // Compared by address first: only an action still on the stack is read.
    const UndoAction* newest = undo->GetUndo(undo->GetUndoCount() - 1);
    return newest == _action && newest->GetSerial() == _serial;
}

void UndoBurst::Begin(std::unique_ptr<UndoAction> action, const std::string& key)
{
    // Address and serial are taken before the move below empties `action`.
    _action = action.get();
    _serial = action->GetSerial();
    _key = key;
    GetUndoSingleton()->AddUndo(std::move(action));
}

void UndoBurst::End()
{
    _action = nullptr;
    _key.clear();
}
