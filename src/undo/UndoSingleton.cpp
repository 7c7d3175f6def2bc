#include "undo/UndoSingleton.h"

#include "core/SingletonRegistry.h"
#include "undo/UndoAction.h"

UndoSingleton* UndoSingleton::s_instance = nullptr;

UndoSingleton* GetUndoSingleton()
{
    return UndoSingleton::GetInstance();
}

UndoSingleton* UndoSingleton::GetInstance()
{
    if (!s_instance)
    {
        s_instance = new UndoSingleton;
        SingletonRegistry::Register("UndoSingleton", &DeleteInstance, &DeleteInstance);
    }
    return s_instance;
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

void UndoSingleton::prv_Clear(std::vector<UndoAction*>& list)
{
    for (UndoAction* action : list)
        delete action;
    list.clear();
}

void UndoSingleton::AddUndo(UndoAction* action)
{
    if (!action)
        return;
    _undoList.push_back(action);
    prv_Clear(_redoList);
    _saved = false;
    if (GetUndoCount() > kMaxUndo)
    {
        delete _undoList.front();
        _undoList.erase(_undoList.begin());
        --_savedPosition;
    }
}

void UndoSingleton::Undo()
{
    if (_undoList.empty())
        return;
    UndoAction* action = _undoList.back();
    _undoList.pop_back();
    action->HandleUndo();
    _redoList.push_back(action);
    _saved = _savedPosition == GetUndoCount();
}

void UndoSingleton::Redo()
{
    if (_redoList.empty())
        return;
    UndoAction* action = _redoList.back();
    _redoList.pop_back();
    action->HandleUndo();
    _undoList.push_back(action);
    _saved = _savedPosition == GetUndoCount();
}

void UndoSingleton::ClearAll()
{
    prv_Clear(_undoList);
    prv_Clear(_redoList);
    SetSaved(true);
}

UndoAction* UndoSingleton::GetUndo(int index) const
{
    return index >= 0 && index < GetUndoCount() ? _undoList[index] : nullptr;
}

UndoAction* UndoSingleton::GetRedo(int index) const
{
    return index >= 0 && index < GetRedoCount() ? _redoList[index] : nullptr;
}

void UndoSingleton::SetSaved(bool saved)
{
    _saved = saved;
    if (saved)
        _savedPosition = GetUndoCount();
}
