#pragma once
// The undo and redo stacks: recording, undoing and redoing, a depth of 100
// actions and the saved-state mark. One process-wide instance records the
// document's edits; editors and the music dialog keep private instances.

#include <memory>
#include <vector>

#include <wx/string.h>

#include "undo/UndoAction.h"

class UndoSingleton
{
public:
    static constexpr int kMaxUndo = 100;

    friend UndoSingleton* GetUndoSingleton();
    static void DeleteInstance();

    UndoSingleton();
    ~UndoSingleton();
    UndoSingleton(const UndoSingleton&) = delete;
    UndoSingleton& operator=(const UndoSingleton&) = delete;

    // Takes the action; deletes every redo action and marks the document
    // unsaved. Above the depth the oldest action is deleted. A null action
    // changes nothing.
    void AddUndo(std::unique_ptr<UndoAction> action);
    void Undo();
    void Redo();
    void UndoAll();
    void RedoAll();
    // Undoes or redoes until the document is back at the last save, when
    // that state can still be reached.
    void RevertToSaved();
    void ClearAll();

    bool HasUndo() const { return !_undoList.empty(); }
    bool HasRedo() const { return !_redoList.empty(); }
    int GetUndoCount() const { return static_cast<int>(_undoList.size()); }
    int GetRedoCount() const { return static_cast<int>(_redoList.size()); }
    // Entry i, the oldest first; null outside the list.
    UndoAction* GetUndo(int index) const;
    UndoAction* GetRedo(int index) const;
    void RemoveLatestUndo();
    void RemoveLatestRedo();
    wxString GetLatestActionType() const;

    bool IsSaved() const { return _saved; }
    // SetSaved(false) is MarkChanged().
    void SetSaved(bool saved);
    // The document changed in a way no action records (or records only in
    // part): it is unsaved until the next save, whatever is undone or redone
    // meanwhile. Every such edit comes through here.
    void MarkChanged();
    void UpdateSavedState();
    // How often the document changed since the program started: each action
    // recorded, undone or redone, each change marked and each clear. A copy
    // written at one count holds every change made up to it.
    unsigned long GetChangeCount() const { return _changes; }

private:
    // The saved state was discarded (dropped off the bottom or lost with a
    // redo branch): no length of the undo list matches the file any more.
    static constexpr int kUnreachable = -1;

    using Actions = std::vector<std::unique_ptr<UndoAction>>;

    Actions _redoList;
    Actions _undoList;
    bool _saved = true;
    int _savedPosition = 0;
    unsigned long _changes = 0;

    // Runs the newest action of `from` and moves it to `to`; false when there
    // is none or its change was refused (it then stays in `from`).
    bool prv_Move(Actions& from, Actions& to);

    static UndoSingleton* s_instance;
};

UndoSingleton* GetUndoSingleton();
