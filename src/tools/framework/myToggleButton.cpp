/*
 * Constructs the toggle button around a 1 x 1 placeholder, as the base constructor takes a bitmap.
 */
#include "tools/framework/myToggleButton.h"

#include <wx/image.h>

myToggleButton::myToggleButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxBitmapToggleButton(parent, id, wxBitmap(wxImage(1, 1)), pos, size, style, wxDefaultValidator, "check")
{
}
