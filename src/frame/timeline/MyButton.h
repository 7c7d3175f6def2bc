#pragma once
// The skinned half-width button of the set-time recorder. Its keys go on to
// the dialog, so the space bar records also after a button was clicked.

#include "tools/framework/myPropertiesButtonHalf.h"

class MyButton : public myPropertiesButtonHalf
{
public:
    MyButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "button");

private:
    void OnKeyDown(wxKeyEvent& event);
};
