#pragma once

#include <wx/textctrl.h>

// The text control with which the printed-page view edits text in place:
// its background lights up while the mouse is over it.
class HighlightTextCtrl : public wxTextCtrl
{
public:
    HighlightTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                      const wxValidator& validator = wxDefaultValidator,
                      const wxString& name = wxASCII_STR(wxTextCtrlNameStr));

    void OnEnterWindow(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
