/*
 * Keeps one value per button and no shared group object: the group is worked out afresh from the
 * parent's children each time a button is switched on. A click reported by wxSkinWindow goes
 * through SetValue, which clears the others before the event is sent. The value then picks the
 * image through GetShownRole.
 */
#include "platform/wxSkinRadiobutton.h"

#include <wx/radiobut.h>

wxSkinRadiobutton::wxSkinRadiobutton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                     const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, label, pos, size, style, name);
}

bool wxSkinRadiobutton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
{
    if (!wxSkinWindow::Create(parent, id, pos, size, style, name))
        return false;
    SetLabel(label);
    return true;
}

std::vector<wxSkinRadiobutton*> wxSkinRadiobutton::GetGroup()
{
    std::vector<wxSkinRadiobutton*> group;
    if (!GetParent())
        return {this};
    bool reachedSelf = false;
    for (wxWindow* sibling : GetParent()->GetChildren())
    {
        auto* radio = dynamic_cast<wxSkinRadiobutton*>(sibling);
        if (!radio)
            continue;
        // Until this button has been met, each wxRB_GROUP button starts the list anew; after that,
        // the next one ends the walk. Among A, B, C, D with the style on A and C, D gets C and D,
        // while B gets A and B.
        if (radio->HasFlag(wxRB_GROUP))
        {
            if (reachedSelf && radio != this)
                break;
            group.clear();
        }
        group.push_back(radio);
        if (radio == this)
            reachedSelf = true;
    }
    return group;
}

void wxSkinRadiobutton::SetValue(bool value)
{
    // Switching off touches this button only, so a group can be left with none selected.
    if (value)
        for (wxSkinRadiobutton* other : GetGroup())
            if (other != this && other->_value)
            {
                other->_value = false;
                other->Refresh(false);
            }
    _value = value;
    Refresh(false);
}

wxSkinWindow::Role wxSkinRadiobutton::GetShownRole() const
{
    if (!IsEnabled())
        return kDisabled;
    if (_value)
        return kPressed;
    return wxSkinWindow::GetShownRole() == kHover ? kHover : kNormal;
}

void wxSkinRadiobutton::OnSkinClick()
{
    SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, GetId());
    event.SetEventObject(this);
    event.SetInt(1);
    ProcessWindowEvent(event);
}
