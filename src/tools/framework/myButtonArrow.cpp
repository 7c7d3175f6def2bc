/*
 * Maps a direction to a row of four shared images and applies them to the button, both at
 * construction and on later changes.
 */
#include "tools/framework/myButtonArrow.h"

#include "platform/InterfaceBitmaps.h"

#include <algorithm>

myButtonArrow::myButtonArrow(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                             const wxSize& size, long style, int direction, const wxString& name)
    : wxSkinButton(parent, id, label, pos, size, style, name)
{
    SetDirection(direction);
}

void myButtonArrow::SetDirection(int direction)
{
    // Out-of-range directions are clamped: -1 uses row 0 and 9 uses row 4.
    const auto& row = InterfaceBitmaps::GetInstance()->_arrows[std::clamp(direction, 0, 4)];
    SetNormalImage(row[0]);
    SetPressedImage(row[1]);
    SetOverImage(row[2]);
    SetDisabledImage(row[3]);
    SetMinSize(wxSize(20, 18));
    SetShape(row[0]);
}
