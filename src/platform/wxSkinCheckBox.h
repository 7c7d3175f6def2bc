#pragma once
// An image-skinned check box: a click toggles it and sends wxEVT_CHECKBOX;
// SetValue changes it without an event. On, it shows the pressed image.

#include "platform/wxSkinWindow.h"

class wxSkinCheckBox : public wxSkinWindow
{
public:
    wxSkinCheckBox() = default;
    wxSkinCheckBox(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                   const wxString& name = "wxSkinCheckBox");
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = "wxSkinCheckBox");

    bool GetValue() const { return _value; }
    void SetValue(bool value);

    Role GetShownRole() const override;

protected:
    void OnSkinClick() override;

private:
    bool _value = false;
};
