#pragma once
// The decimal spin control: as mySpinCtrl, with the value shown as "%4.2f"
// and its spin event handed straight to the parent's handler. Enter reads a
// decimal number; the commit timer reads only a whole number, so a decimal
// typed waits for Enter or for the field to be left, which reads it as
// Enter does.

#include "tools/framework/SpinControl.h"

class mySpinCtrlFloat : public SpinControl<float>
{
public:
    mySpinCtrlFloat(wxWindow* parent, wxWindowID id, const wxString& text = wxEmptyString,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                    float min = 0.0f, float max = 100.0f, float initial = 0.0f,
                    const wxString& name = "mySpinCtrlFloat");

    // A decimal number with either "." or the user's decimal separator.
    static bool ReadDecimal(const wxString& text, float& value);

protected:
    wxString Format(float value) const override;
    bool ParseEnter(const wxString& text, float& value) const override { return ReadDecimal(text, value); }
    bool ParseTimer(const wxString& text, float& value) const override;
    void SendSpinEvent(wxSpinEvent& event) override;
    const char* ClassName() const override { return "mySpinCtrlFloat"; }
};
