/*
 * Pairs a skin-drawn button with a separate text label in a horizontal sizer and passes state
 * calls on to them. A sizer is not a window, so both children are created on the parent passed in.
 * Events come from the button, and the header's Bind and Unbind templates reach it through
 * prv_Button().
 */
#include "tools/framework/mySkinRadioButton.h"

#include "platform/InterfaceBitmaps.h"
#include "platform/wxSkinRadiobutton.h"
#include "tools/framework/myStaticText.h"

mySkinRadioButton::mySkinRadioButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                     const wxSize& size, long style, const wxString& name)
    : wxBoxSizer(wxHORIZONTAL)
{
    _button = new wxSkinRadiobutton(parent, id, wxEmptyString, pos, size, style, name);
    _label = new myStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    _button->SetScaleFill(false);
    const InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
    _button->SetNormalImage(images->_radio[0]);
    _button->SetPressedImage(images->_radio[1]);
    _button->SetDisabledImage(images->_radio[2]);
    _button->SetShape(images->_radio[0]);
    Add(_button, 0);
    AddSpacer(5);
    Add(_label, 0);
}

// Returns the button as its wxEvtHandler base, so the header's templates can bind events while
// wxSkinRadiobutton is only forward declared there.
wxEvtHandler* mySkinRadioButton::prv_Button() const
{
    return _button;
}

bool mySkinRadioButton::GetValue() const
{
    return _button->GetValue();
}

void mySkinRadioButton::SetValue(bool value)
{
    _button->SetValue(value);
}

void mySkinRadioButton::Enable(bool enable)
{
    _label->Enable(enable);
    _button->Enable(enable);
}

void mySkinRadioButton::EnableButton(bool enable)
{
    _button->Enable(enable);
}
