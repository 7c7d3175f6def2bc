#include "undo/UAMultipleUndos.h"

#include <algorithm>

#include <wx/log.h>

UAMultipleUndos::UAMultipleUndos(std::unique_ptr<UndoAction> action)
{
    AddUndo(std::move(action));
}

void UAMultipleUndos::AddUndo(std::unique_ptr<UndoAction> action)
{
    if (action)
        _undoActions.push_back(std::move(action));
}

// The step applies whole or not at all: a child that refuses makes the
// children already run in this call change back, and the step reports the
// refusal with its direction unchanged.
void UAMultipleUndos::HandleUndo()
{
    ClearRefused();
    std::vector<UndoAction*> order;
    for (const auto& action : _undoActions)
        order.push_back(action.get());
    if (!_forward)
        std::reverse(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        order[i]->ClearRefused();
        order[i]->HandleUndo();
        if (order[i]->WasRefused())
        {
            prv_TakeBack(order, i);
            Refuse();
            return;
        }
    }
    _forward = !_forward;
}

// Runs the first `count` actions of `order` again, newest first.
void UAMultipleUndos::prv_TakeBack(const std::vector<UndoAction*>& order, std::size_t count)
{
    while (count-- > 0)
    {
        order[count]->ClearRefused();
        order[count]->HandleUndo();
        if (order[count]->WasRefused())
            wxLogError("UAMultipleUndos::HandleUndo a change could not be taken back");
    }
}
