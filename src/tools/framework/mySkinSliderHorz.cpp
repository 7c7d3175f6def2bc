/*
 * Sets up a skin slider as horizontal and gives it its images.
 */
#include "tools/framework/mySkinSliderHorz.h"

#include "platform/InterfaceBitmaps.h"

// Clearing wxSL_VERTICAL before adding wxSL_HORIZONTAL keeps a caller's style from asking for both
// directions.
mySkinSliderHorz::mySkinSliderHorz(wxWindow* parent, wxWindowID id, int value, int maxValue, const wxPoint& pos,
                                   const wxSize& size, long style, const wxString& name)
    : wxSkinSlider(parent, id, value, maxValue, pos, size, (style & ~wxSL_VERTICAL) | wxSL_HORIZONTAL, name)
{
    const auto& images = InterfaceBitmaps::GetInstance()->_hSlider;
    SetNormalImage(images[0]);
    SetPressedImage(images[1]);
    SetOverImage(images[2]);
    SetValue(value);
}
