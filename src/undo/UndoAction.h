#pragma once
// An undoable change: its one operation exchanges the state the action keeps
// with the live document, so the first call undoes the change and the next
// redoes it.

#include <wx/string.h>

#include <cstdint>

class UndoAction
{
public:
    explicit UndoAction(const wxString& name = "UndoAction");
    virtual ~UndoAction() = default;
    UndoAction(const UndoAction&) = delete;
    UndoAction& operator=(const UndoAction&) = delete;

    virtual void HandleUndo() = 0;

    const wxString& GetName() const { return _name; }
    // Unique to this action among every action the process made: it tells
    // an action from a later one that took its freed address.
    std::uint64_t GetSerial() const { return _serial; }

    // Whether the last call changed nothing because the document refused the
    // change (a tool holding the mouse, a set or subset that is gone). The
    // stack then leaves the action where it was.
    bool WasRefused() const { return _refused; }
    void ClearRefused() { _refused = false; }

protected:
    void Refuse() { _refused = true; }
    // Runs an action this one holds, taking on its refusal.
    void HandleHeld(UndoAction& held)
    {
        held.ClearRefused();
        held.HandleUndo();
        if (held.WasRefused())
            Refuse();
    }

    wxString _name;

private:
    bool _refused = false;
    std::uint64_t _serial;
};
