#pragma once
// The timeline's small subset focus button, drawn with the flow selector
// image; keys typed while it has the focus act on its parent.

#include "platform/wxSkinButton.h"

class myFocusButton : public wxSkinButton
{
public:
    myFocusButton(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "myFocusButton");

    bool AcceptsFocus() const override { return true; }

private:
    void OnKeyDown(wxKeyEvent& event);

    wxDECLARE_EVENT_TABLE();
};
