#include "undo/UndoSingleton.h"

#include <wx/log.h>

#include "core/SingletonRegistry.h"
#include "undo/UndoAction.h"

UndoSingleton* UndoSingleton::s_instance = nullptr;

UndoSingleton* GetUndoSingleton()
{
    if (!UndoSingleton::s_instance)
    {
        UndoSingleton::s_instance = new UndoSingleton;
        SingletonRegistry::Register("UndoSingleton", &UndoSingleton::DeleteInstance, &UndoSingleton::DeleteInstance);
    }
    return UndoSingleton::s_instance;
}

void UndoSingleton::DeleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

UndoSingleton::UndoSingleton()
{
    _redoList.reserve(kMaxUndo + 1);
    _undoList.reserve(kMaxUndo + 1);
}

UndoSingleton::~UndoSingleton()
{
    ClearAll();
}

void UndoSingleton::AddUndo(std::unique_ptr<UndoAction> action)
{
    if (!action)
        return;
    ++_changes;
    _saved = false;
    // Counting actions alone would call a different document "saved" once
    // the list came back to the saved length, so a saved state that is
    // discarded becomes unreachable.
    if (!_redoList.empty() && _savedPosition > GetUndoCount())
        _savedPosition = kUnreachable;
    _undoList.push_back(std::move(action));
    _redoList.clear();
    if (GetUndoCount() > kMaxUndo)
    {
        _undoList.erase(_undoList.begin());
        if (_savedPosition > 0)
            --_savedPosition;
        else
            _savedPosition = kUnreachable;
    }
}

// An action that reports its change refused stays in its list: the document
// did not move, so neither do the lists and the saved mark.
bool UndoSingleton::prv_Move(Actions& from, Actions& to)
{
    if (from.empty())
        return false;
    std::unique_ptr<UndoAction> action = std::move(from.back());
    from.pop_back();
    action->ClearRefused();
    action->HandleUndo();
    if (action->WasRefused())
    {
        from.push_back(std::move(action));
        return false;
    }
    to.push_back(std::move(action));
    ++_changes;
    return true;
}

void UndoSingleton::Undo()
{
    prv_Move(_undoList, _redoList);
    UpdateSavedState();
}

void UndoSingleton::Redo()
{
    prv_Move(_redoList, _undoList);
    UpdateSavedState();
}

// A refused action ends a walk rather than being tried for ever.
void UndoSingleton::UndoAll()
{
    while (prv_Move(_undoList, _redoList))
        ;
    UpdateSavedState();
}

void UndoSingleton::RedoAll()
{
    while (prv_Move(_redoList, _undoList))
        ;
    UpdateSavedState();
}

void UndoSingleton::RevertToSaved()
{
    if (_saved || _savedPosition == kUnreachable)
        return;
    while (_savedPosition < GetUndoCount() && prv_Move(_undoList, _redoList))
        ;
    while (_savedPosition > GetUndoCount() && prv_Move(_redoList, _undoList))
        ;
    UpdateSavedState();
}

void UndoSingleton::ClearAll()
{
    _undoList.clear();
    _redoList.clear();
    ++_changes;
    SetSaved(true);
}

UndoAction* UndoSingleton::GetUndo(int index) const
{
    return index >= 0 && index < GetUndoCount() ? _undoList[index].get() : nullptr;
}

UndoAction* UndoSingleton::GetRedo(int index) const
{
    return index >= 0 && index < GetRedoCount() ? _redoList[index].get() : nullptr;
}

// Dropping a record leaves its change in the document. The saved state stays
// reachable where it does not need that record undone or redone: at the
// present state or ahead of it (one entry shorter now); behind it, it is lost.
void UndoSingleton::RemoveLatestUndo()
{
    if (_undoList.empty())
        return;
    const int count = GetUndoCount();
    _undoList.pop_back();
    if (_savedPosition >= count)
        --_savedPosition;
    else
        _savedPosition = kUnreachable;
}

// The saved state ahead needed the dropped step redone: it is lost.
void UndoSingleton::RemoveLatestRedo()
{
    if (_redoList.empty())
        return;
    _redoList.pop_back();
    if (_savedPosition > GetUndoCount())
        _savedPosition = kUnreachable;
}

wxString UndoSingleton::GetLatestActionType() const
{
    if (_undoList.empty())
    {
        wxLogWarning("UndoSingleton::GetLatestActionType() No undos in list.");
        return wxString();
    }
    return _undoList.back()->GetName();
}

void UndoSingleton::SetSaved(bool saved)
{
    if (!saved)
    {
        MarkChanged();
        return;
    }
    _saved = true;
    _savedPosition = GetUndoCount();
}

// No walk through the lists takes the change back out, so none may reach a
// state the stacks would call saved.
void UndoSingleton::MarkChanged()
{
    ++_changes;
    _saved = false;
    _savedPosition = kUnreachable;
}

void UndoSingleton::UpdateSavedState()
{
    _saved = _savedPosition == GetUndoCount();
}
