/*
 * Supplies the int-specific parts of the shared spin control: range setup, parsing, formatting and
 * event dispatch.
 */
#include "tools/framework/mySpinCtrl.h"

#include <climits>

// The text argument is ignored; the starting value comes from initial.
mySpinCtrl::mySpinCtrl(wxWindow* parent, wxWindowID id, const wxString&, const wxPoint& pos, const wxSize& size,
                       long style, int min, int max, int initial, const wxString& name)
    : SpinControl<int>(parent, id, pos, size, style, name, 10)
{
    SetMin(min);
    SetMax(max);
    SetValue(initial);
    BindHandlers();
}

bool mySpinCtrl::Enable(bool enable)
{
    GetTextCtrl()->Enable(enable);
    return SpinControl<int>::Enable(enable);
}

bool mySpinCtrl::ReadWhole(const wxString& text, int& value)
{
    long number = 0;
    // Where long has 64 bits a number can parse and still not fit an int, as 3000000000 does.
    // Empty text and trailing characters such as "12a" fail in ToLong. On failure value is left
    // untouched.
    if (!text.ToLong(&number, 10) || number < INT_MIN || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}

wxString mySpinCtrl::Format(int value) const
{
    return wxString::Format("%d", value);
}

void mySpinCtrl::SendSpinEvent(wxSpinEvent& event)
{
    GetEventHandler()->ProcessEvent(event);
}

void mySpinCtrl::AfterEnter()
{
    wxLogStatus("mySpinCtrl::OnTextEnter SetFocus()");
    GetTextCtrl()->SetFocus();
}
