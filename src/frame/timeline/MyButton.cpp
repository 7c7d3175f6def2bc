/*
 * Sends the parent a queued copy of a key press and does not skip the event, so the button does
 * not act on the key.
 */
#include "frame/timeline/MyButton.h"

MyButton::MyButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                   long style, const wxString& name)
    : myPropertiesButtonHalf(parent, id, label, pos, style, name)
{
    if (size != wxDefaultSize)
        SetSize(size);
    Bind(wxEVT_KEY_DOWN, &MyButton::OnKeyDown, this);
}

void MyButton::OnKeyDown(wxKeyEvent& event)
{
    if (GetParent())
        wxPostEvent(GetParent(), event);
}
