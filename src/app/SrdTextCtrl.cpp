/*
 * Selects the whole text on focus, at once and again after the event, whether the focus comes by
 * keyboard or by a click.
 */
#include "app/SrdTextCtrl.h"

wxBEGIN_EVENT_TABLE(SrdTextCtrl, wxTextCtrl)
    EVT_SET_FOCUS(SrdTextCtrl::OnSetFocus)
    EVT_LEFT_DOWN(SrdTextCtrl::OnLeftDown)
wxEND_EVENT_TABLE()

SrdTextCtrl::SrdTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                         const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, validator, name)
{
}

void SrdTextCtrl::OnSetFocus(wxFocusEvent& event)
{
    SelectAll();
    prv_SelectAllLater();
    event.Skip();
}

void SrdTextCtrl::OnLeftDown(wxMouseEvent& event)
{
    if (HasFocus())
    {
        event.Skip();
        return;
    }
    // This first click is not skipped: the toolkit's own handling would place the caret and drop
    // the selection.
    SetFocus();
    SelectAll();
    prv_SelectAllLater();
}

void SrdTextCtrl::prv_SelectAllLater()
{
    CallAfter([this] { SelectAll(); });
}
