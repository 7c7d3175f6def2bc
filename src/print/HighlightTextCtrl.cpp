/*
 * Tints the background pale blue when the mouse enters and turns it white when it leaves, each
 * time asking for a repaint that shows the new colour.
 */
#include "print/HighlightTextCtrl.h"

wxBEGIN_EVENT_TABLE(HighlightTextCtrl, wxTextCtrl)
    EVT_ENTER_WINDOW(HighlightTextCtrl::OnEnterWindow)
    EVT_LEAVE_WINDOW(HighlightTextCtrl::OnLeaveWindow)
wxEND_EVENT_TABLE()

HighlightTextCtrl::HighlightTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                                     const wxSize& size, long style, const wxValidator& validator,
                                     const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, validator, name)
{
}

void HighlightTextCtrl::OnEnterWindow(wxMouseEvent&)
{
    SetBackgroundColour(wxColour(226, 236, 255));
    Refresh(true);
}

void HighlightTextCtrl::OnLeaveWindow(wxMouseEvent&)
{
    // White is fixed here, so a background colour set from outside is lost once the mouse leaves.
    SetBackgroundColour(wxColour(255, 255, 255));
    Refresh(true);
}
