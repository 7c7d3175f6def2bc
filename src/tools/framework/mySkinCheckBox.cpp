/*
 * Lays out a box, a gap of 5 pixels and a label in a row, and forwards value and text calls to
 * whichever of the two holds them.
 */
#include "tools/framework/mySkinCheckBox.h"

#include "platform/InterfaceBitmaps.h"
#include "platform/wxSkinCheckBox.h"
#include "tools/framework/myStaticText.h"

mySkinCheckBox::mySkinCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
    : wxBoxSizer(wxHORIZONTAL)
{
    // The caller's id goes to the box alone; the label gets wxID_ANY, so its events do not carry
    // that id.
    _box = new wxSkinCheckBox(parent, id, wxEmptyString, pos, size, style, name);
    _label = new myStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    _box->SetScaleFill(false);
    const InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
    _box->SetNormalImage(images->_selector[0]);
    _box->SetPressedImage(images->_selector[1]);
    _box->SetDisabledImage(images->_selector[2]);
    Add(_box, 0);
    AddSpacer(5);
    Add(_label, 0);
}

// The conversion to wxEvtHandler happens here because the header's Bind templates see
// wxSkinCheckBox only as a declared name.
wxEvtHandler* mySkinCheckBox::prv_Box() const
{
    return _box;
}

bool mySkinCheckBox::GetValue() const
{
    return _box->GetValue();
}

void mySkinCheckBox::SetValue(bool value)
{
    _box->SetValue(value);
}

void mySkinCheckBox::SetLabel(const wxString& label)
{
    _label->SetLabel(label);
}

void mySkinCheckBox::Enable(bool enable)
{
    _label->Enable(enable);
    _box->Enable(enable);
}
