#pragma once
// A bare lock check box without a label: ticked shows the ON image, and it
// shows the OFF image also when disabled.

#include "platform/wxSkinCheckBox.h"

class myLockCheck : public wxSkinCheckBox
{
public:
    myLockCheck(wxWindow* parent, wxWindowID id);
};
