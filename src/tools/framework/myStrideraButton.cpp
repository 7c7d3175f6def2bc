/*
 * Draws an image button whose picture follows the pointer and the enabled state. The enter and
 * leave handlers maintain _hover and request a repaint, and DrawSkin asks GetDrawnImage which
 * image applies at that moment.
 */
#include "tools/framework/myStrideraButton.h"

#include "platform/InterfaceBitmaps.h"

#include <wx/dc.h>

// clang-format off
wxBEGIN_EVENT_TABLE(myStrideraButton, wxSkinButton)
    EVT_ENTER_WINDOW(myStrideraButton::OnEnterWindow)
    EVT_LEAVE_WINDOW(myStrideraButton::OnLeaveWindow)
wxEND_EVENT_TABLE()
// clang-format on

myStrideraButton::myStrideraButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                   const wxSize& size, long style, const wxString& name)
    : wxSkinButton(parent, id, label, pos, size, style, name)
{
    const InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
    SetNormalImage(images->_wizardButton[0]);
    SetDisabledImage(images->_wizardButton[1]);
    SetOverImage(images->_wizardButton[2]);
    SetMinSize(wxSize(32, 32));
    SetShape(images->_wizardButton[0]);
    SetScaleFill(false);
}

// The hover flag outranks the enabled state. Each missing image falls through to the next test, so
// an enabled button without a normal image gets the disabled one. On null, DrawSkin draws nothing.
const wxImage* myStrideraButton::GetDrawnImage() const
{
    if (_hover && GetImage(kHover).IsOk())
        return &GetImage(kHover);
    if (IsEnabled() && GetImage(kNormal).IsOk())
        return &GetImage(kNormal);
    if (GetImage(kDisabled).IsOk())
        return &GetImage(kDisabled);
    return nullptr;
}

void myStrideraButton::DrawSkin(wxDC& dc)
{
    // The images' alpha is their mask: drawn at the origin, never stretched.
    if (const wxImage* image = GetDrawnImage())
        dc.DrawBitmap(wxBitmap(*image), 0, 0, true);
}

void myStrideraButton::OnEnterWindow(wxMouseEvent& event)
{
    _hover = true;
    if (GetImage(kNormal).IsOk())
        Refresh(false);
    // Skipping lets the event go on to further handlers, including those of the base classes.
    event.Skip();
}

void myStrideraButton::OnLeaveWindow(wxMouseEvent& event)
{
    _hover = false;
    // Leaving during a press gives up the mouse capture. The test is needed because wxWidgets
    // asserts when a window releases a capture it does not hold.
    if (HasCapture())
        ReleaseMouse();
    Refresh(false);
    event.Skip();
}
