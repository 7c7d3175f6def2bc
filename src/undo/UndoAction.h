#pragma once
// An undoable change: its one operation exchanges the state the action keeps
// with the live document, so the first call undoes the change and the next
// redoes it.

#include <wx/string.h>

class UndoAction
{
public:
    explicit UndoAction(const wxString& name = "UndoAction") : _name(name) {}
    virtual ~UndoAction() = default;
    UndoAction(const UndoAction&) = delete;
    UndoAction& operator=(const UndoAction&) = delete;

    virtual void HandleUndo() = 0;

    const wxString& GetName() const { return _name; }

protected:
    wxString _name;
};
