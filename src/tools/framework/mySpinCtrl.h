#pragma once
// The whole-number spin control: a text field and two stacked buttons.
// wxSP_WRAP makes it wrap around at the ends. Its spin event goes to its
// own handler and travels up to the parent like any command event.

#include "tools/framework/SpinControl.h"

class mySpinCtrl : public SpinControl<int>
{
public:
    mySpinCtrl(wxWindow* parent, wxWindowID id, const wxString& text = wxEmptyString,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
               int min = 0, int max = 100, int initial = 0, const wxString& name = "mySpinCtrl");

    // The text field, then the control with its buttons.
    bool Enable(bool enable = true) override;
    virtual bool Disable() { return Enable(false); }

    // The whole field as a base-10 integer.
    static bool ReadWhole(const wxString& text, int& value);

protected:
    wxString Format(int value) const override;
    bool ParseEnter(const wxString& text, int& value) const override { return ReadWhole(text, value); }
    bool ParseTimer(const wxString& text, int& value) const override { return ReadWhole(text, value); }
    void SendSpinEvent(wxSpinEvent& event) override;
    const char* ClassName() const override { return "mySpinCtrl"; }
    void AfterEnter() override;
};
