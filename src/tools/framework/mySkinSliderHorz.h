#pragma once
// The tool panels' horizontal slider ("Slide Order") from 0 to maxValue.
// Callers that need another minimum pass value - minimum and maximum -
// minimum and add the minimum back when reading.

#include "platform/wxSkinSlider.h"

class mySkinSliderHorz : public wxSkinSlider
{
public:
    mySkinSliderHorz(wxWindow* parent, wxWindowID id, int value, int maxValue, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "mySkinSliderHorz");
};
