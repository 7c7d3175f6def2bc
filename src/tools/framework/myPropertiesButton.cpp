/*
 * Builds a fixed-size button from two image sets and swaps between them when highlighted. The
 * public constructor delegates to the protected one, which copies both sets into the object, so
 * later swaps need no bitmap lookup.
 */
#include "tools/framework/myPropertiesButton.h"

#include "platform/InterfaceBitmaps.h"

myPropertiesButton::myPropertiesButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                       long style, const wxString& name)
    : myPropertiesButton(parent, id, label, pos, style, name, wxSize(132, 18),
                         InterfaceBitmaps::GetInstance()->_button, InterfaceBitmaps::GetInstance()->_buttonG)
{
}

myPropertiesButton::myPropertiesButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                       long style, const wxString& name, const wxSize& size,
                                       const std::array<wxImage, 4>& plain,
                                       const std::array<wxImage, 3>& highlighted)
    : wxSkinButton(parent, id, label, pos, size, style, name), _plain(plain), _highlightedImages(highlighted)
{
    // Equal minimum and maximum sizes keep a sizer from stretching the button away from its
    // images.
    SetMinSize(size);
    SetMaxSize(size);
    InheritAttributes();
    // Set once here because SetHighlighted does not touch the disabled image.
    SetDisabledImage(_plain[3]);
    SetHighlighted(false);
    SetShape(_plain[0]);
}

// Changes images only; the shape stays cut to the plain normal image.
void myPropertiesButton::SetHighlighted(bool highlighted)
{
    _highlighted = highlighted;
    if (highlighted)
    {
        SetNormalImage(_highlightedImages[0]);
        SetPressedImage(_highlightedImages[1]);
        SetOverImage(_highlightedImages[2]);
    }
    else
    {
        SetNormalImage(_plain[0]);
        SetPressedImage(_plain[1]);
        SetOverImage(_plain[2]);
    }
}
