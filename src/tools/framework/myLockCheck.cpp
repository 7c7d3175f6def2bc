/*
 * Takes its images from the shared interface bitmaps and passes the name "wxSkinCheckBox", so a
 * lookup by window name finds it under that.
 */
#include "tools/framework/myLockCheck.h"

#include "platform/InterfaceBitmaps.h"

myLockCheck::myLockCheck(wxWindow* parent, wxWindowID id)
    : wxSkinCheckBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "wxSkinCheckBox")
{
    const InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
    SetNormalImage(images->_selector[0]);
    SetPressedImage(images->_selector[1]);
    SetDisabledImage(images->_selector[0]);
}
