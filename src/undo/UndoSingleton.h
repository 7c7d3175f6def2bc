#pragma once
// The undo and redo stacks of the document, in the least form the document
// classes need: recording, undoing and redoing, a depth of 100 actions and
// the saved-state mark.

#include <vector>

class UndoAction;

class UndoSingleton
{
public:
    static constexpr int kMaxUndo = 100;

    static UndoSingleton* GetInstance();
    static void DeleteInstance();

    UndoSingleton();
    ~UndoSingleton();
    UndoSingleton(const UndoSingleton&) = delete;
    UndoSingleton& operator=(const UndoSingleton&) = delete;

    // Takes ownership; deletes every redo action and marks the document
    // unsaved. Above the depth the oldest action is deleted.
    void AddUndo(UndoAction* action);
    void Undo();
    void Redo();
    void ClearAll();

    bool HasUndo() const { return !_undoList.empty(); }
    bool HasRedo() const { return !_redoList.empty(); }
    int GetUndoCount() const { return static_cast<int>(_undoList.size()); }
    int GetRedoCount() const { return static_cast<int>(_redoList.size()); }
    // Entry i, the oldest first; null outside the list.
    UndoAction* GetUndo(int index) const;
    UndoAction* GetRedo(int index) const;

    bool IsSaved() const { return _saved; }
    void SetSaved(bool saved);

private:
    std::vector<UndoAction*> _redoList;
    std::vector<UndoAction*> _undoList;
    bool _saved = true;
    int _savedPosition = 0;

    static void prv_Clear(std::vector<UndoAction*>& list);

    static UndoSingleton* s_instance;
};

UndoSingleton* GetUndoSingleton();
