#pragma once
// The user interface the set list reaches: a beep, the forms-file dialogs,
// error messages and the modifier keys. The default uses the toolkit's dialogs; tests put a double
// in its place (DrillSetListSingleton::SetPrompts), so no modal window opens.

#include <wx/string.h>

class wxWindow;

class SetListPrompts
{
public:
    virtual ~SetListPrompts() = default;

    virtual void Beep();
    // The path chosen to save forms to, empty when cancelled; the dialog
    // asks before overwriting.
    virtual wxString ChooseFormsFileToSave(wxWindow* parent, const wxString& folder);
    // An existing forms file to open, empty when cancelled.
    virtual wxString ChooseFormsFileToOpen(wxWindow* parent, const wxString& folder);
    virtual void ShowError(wxWindow* parent, const wxString& message);
    // Exactly the Control key is held.
    virtual bool IsControlAloneDown() const;
};
