#pragma once
// A 20 x 18 arrow button: direction 0 up, 1 down, 2 left, 3 right, 4 the
// plain button without an arrow.

#include "platform/wxSkinButton.h"

class myButtonArrow : public wxSkinButton
{
public:
    myButtonArrow(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                  int direction = 0, const wxString& name = "myButtonArrow");

    // Takes the direction's four images and cuts the shape to its normal one.
    void SetDirection(int direction);
};
