#pragma once
// The single-line text field of the tool panels, spin controls and wizard
// pages: it selects its whole text when it gets the focus, so typing replaces
// the value; a second click places the caret as usual.

#include <wx/textctrl.h>

class SrdTextCtrl : public wxTextCtrl
{
public:
    SrdTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = wxTextCtrlNameStr);

    void OnSetFocus(wxFocusEvent& event);
    void OnLeftDown(wxMouseEvent& event);

private:
    // GTK places the caret after the focus arrives; the selection is made
    // once the event has been handled.
    void prv_SelectAllLater();

    wxDECLARE_EVENT_TABLE();
};
