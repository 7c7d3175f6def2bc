#pragma once
// A bitmap toggle button whose images the caller sets.

#include <wx/tglbtn.h>

class myToggleButton : public wxBitmapToggleButton
{
public:
    myToggleButton(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0);
};
