#pragma once
// An undoable change: its one operation exchanges the state the action keeps
// with the live document, so the first call undoes the change and the next
// redoes it.

#include <wx/string.h>

class UndoAction
{
public:
    explicit UndoAction(const wxString& name = "UndoAction") : _name(name), _serial(++s_lastSerial) {}
    virtual ~UndoAction() = default;
    UndoAction(const UndoAction&) = delete;
    UndoAction& operator=(const UndoAction&) = delete;

    virtual void HandleUndo() = 0;

    const wxString& GetName() const { return _name; }
    // Unique to this action for the whole run: an editor that merges edits
    // into its last record finds it again by this number, which, unlike the
    // record's address, no later record can share.
    unsigned long long GetSerial() const { return _serial; }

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
    unsigned long long _serial;
    static inline unsigned long long s_lastSerial = 0;
};
