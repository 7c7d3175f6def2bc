/*
 * Adds a centred label and a button event to wxSkinWindow, which follows the mouse, chooses the
 * image and calls DrawSkin while painting and OnSkinClick after a press and release inside the
 * shape.
 */
#include "platform/wxSkinButton.h"

#include <wx/dc.h>

wxSkinButton::wxSkinButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, label, pos, size, style, name);
}

bool wxSkinButton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                          const wxSize& size, long style, const wxString& name)
{
    if (!wxSkinWindow::Create(parent, id, pos, size, style, name))
        return false;
    SetLabel(label);
    return true;
}

void wxSkinButton::DrawSkin(wxDC& dc)
{
    // The image goes down first so that the text lies on top of it.
    wxSkinWindow::DrawSkin(dc);
    const wxString label = GetLabel();
    if (label.empty())
        return;
    dc.SetFont(GetFont());
    // Light text on a pressed face, dark text elsewhere, grey when disabled.
    if (!IsEnabled())
        dc.SetTextForeground(wxColour(150, 156, 164));
    else if (GetShownRole() == kPressed)
        dc.SetTextForeground(*wxWHITE);
    else
        dc.SetTextForeground(GetForegroundColour());
    // A label wider than the window starts left of it and is cut equally at both ends: 100 pixels
    // of text in 80 start at -10.
    const wxSize size = GetClientSize();
    const wxSize text = dc.GetTextExtent(label);
    dc.DrawText(label, (size.x - text.x) / 2, (size.y - text.y) / 2);
}

void wxSkinButton::OnSkinClick()
{
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}
