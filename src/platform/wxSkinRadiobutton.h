#pragma once
// An image-skinned radio button. Its group runs over its sibling skinned
// radio buttons from the last one with wxRB_GROUP at or before it up to the
// next one with that style; other windows between them do not end it. A
// click selects it, clears the rest of the group and sends
// wxEVT_RADIOBUTTON; SetValue(true) clears the group the same way without
// an event.

#include "platform/wxSkinWindow.h"

#include <vector>

class wxSkinRadiobutton : public wxSkinWindow
{
public:
    wxSkinRadiobutton() = default;
    wxSkinRadiobutton(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                      const wxString& name = "wxSkinRadiobutton");
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = "wxSkinRadiobutton");

    bool GetValue() const { return _value; }
    void SetValue(bool value);

    // The buttons of this button's group, itself included, in sibling order.
    std::vector<wxSkinRadiobutton*> GetGroup();

    Role GetShownRole() const override;

protected:
    void OnSkinClick() override;

private:
    bool _value = false;
};
