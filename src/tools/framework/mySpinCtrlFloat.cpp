/*
 * Supplies the float-specific parts of the shared spin control: a decimal reader, a stricter
 * whole-number reader for the timer, formatting and event dispatch.
 */
#include "tools/framework/mySpinCtrlFloat.h"

#include "tools/framework/mySpinCtrl.h"

#include <cfloat>
#include <cmath>

mySpinCtrlFloat::mySpinCtrlFloat(wxWindow* parent, wxWindowID id, const wxString&, const wxPoint& pos,
                                 const wxSize& size, long style, float min, float max, float initial,
                                 const wxString& name)
    : SpinControl<float>(parent, id, pos, size, style, name, 9)
{
    SetMin(min);
    SetMax(max);
    SetValue(initial);
    BindHandlers();
}

bool mySpinCtrlFloat::ReadDecimal(const wxString& text, float& value)
{
    double number = 0.0;
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    // The C locale is tried first, then the user's, so under a comma locale both "1.5" and "1,5"
    // give 1.5.
    if (!trimmed.ToCDouble(&number) && !trimmed.ToDouble(&number))
        return false;
    // Checked before the narrowing cast, since a double such as 1e39 lies beyond FLT_MAX.
    // Infinities and NaN are refused too, and value keeps its old content.
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX)
        return false;
    value = static_cast<float>(number);
    return true;
}

bool mySpinCtrlFloat::ParseTimer(const wxString& text, float& value) const
{
    int whole = 0;
    if (!mySpinCtrl::ReadWhole(text, whole))
        return false;
    value = static_cast<float>(whole);
    return true;
}

wxString mySpinCtrlFloat::Format(float value) const
{
    // FromCDouble writes a point in every locale, 2.5 as "2.50", which ReadDecimal's first attempt
    // reads back.
    return wxString::FromCDouble(value, 2);
}

void mySpinCtrlFloat::SendSpinEvent(wxSpinEvent& event)
{
    if (GetParent())
        GetParent()->GetEventHandler()->ProcessEvent(event);
}
