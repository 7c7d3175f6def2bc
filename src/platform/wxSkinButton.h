#pragma once
// An image-skinned push button: its label is written centred over the
// image, and a click inside its shape sends wxEVT_BUTTON with its id.

#include "platform/wxSkinWindow.h"

class wxSkinButton : public wxSkinWindow
{
public:
    wxSkinButton() = default;
    wxSkinButton(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                 const wxString& name = "wxSkinButton");
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = "wxSkinButton");

protected:
    void DrawSkin(wxDC& dc) override;
    void OnSkinClick() override;
};
