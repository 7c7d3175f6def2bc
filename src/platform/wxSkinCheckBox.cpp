/*
 * Keeps an on/off value over wxSkinWindow's mouse handling: a click reported by the base flips it,
 * and GetShownRole turns it into the image that the inherited DrawSkin paints.
 */
#include "platform/wxSkinCheckBox.h"

wxSkinCheckBox::wxSkinCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, label, pos, size, style, name);
}

bool wxSkinCheckBox::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                            const wxSize& size, long style, const wxString& name)
{
    if (!wxSkinWindow::Create(parent, id, pos, size, style, name))
        return false;
    SetLabel(label);
    return true;
}

void wxSkinCheckBox::SetValue(bool value)
{
    _value = value;
    Refresh(false);
}

wxSkinWindow::Role wxSkinCheckBox::GetShownRole() const
{
    if (!IsEnabled())
        return kDisabled;
    if (_value)
        return kPressed;
    // The base reports kPressed while the mouse is held down; that becomes kNormal here, or an
    // unchecked box would look checked during the press.
    return wxSkinWindow::GetShownRole() == kHover ? kHover : kNormal;
}

void wxSkinCheckBox::OnSkinClick()
{
    // The value changes before the event goes out, so a handler calling GetValue reads the new
    // state.
    SetValue(!_value);
    wxCommandEvent event(wxEVT_CHECKBOX, GetId());
    event.SetEventObject(this);
    event.SetInt(_value ? 1 : 0);
    ProcessWindowEvent(event);
}
