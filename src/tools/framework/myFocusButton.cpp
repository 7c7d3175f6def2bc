/*
 * Dresses the button in three shared images, the normal one serving for disabled too, and passes
 * key presses up to the parent.
 */
#include "tools/framework/myFocusButton.h"

#include "platform/InterfaceBitmaps.h"

// clang-format off
wxBEGIN_EVENT_TABLE(myFocusButton, wxSkinButton)
    EVT_KEY_DOWN(myFocusButton::OnKeyDown)
wxEND_EVENT_TABLE()
// clang-format on

myFocusButton::myFocusButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
    : wxSkinButton(parent, id, wxEmptyString, pos, size, style, name)
{
    const auto& images = InterfaceBitmaps::GetInstance()->_flowSelectorImages;
    SetNormalImage(images[0]);
    SetPressedImage(images[1]);
    SetOverImage(images[2]);
    SetDisabledImage(images[0]);
    SetShape(images[0]);
}

void myFocusButton::OnKeyDown(wxKeyEvent& event)
{
    // Going through GetEventHandler lets handlers pushed onto the parent see the key as well.
    if (GetParent())
        GetParent()->GetEventHandler()->ProcessEvent(event);
}
