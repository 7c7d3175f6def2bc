#include "app/Misc.h"

#include <wx/dc.h>
#include <wx/string.h>

namespace srd::misc
{
double DegToRad(double degrees)
{
    return degrees * 0.01745329251;
}

double RadToDeg(double radians)
{
    return radians * 57.2957795131;
}

void DrawTextAt(wxDC& dc, const wxString& text, const wxPoint& point, bool baseline)
{
    wxPoint at = point;
    if (baseline)
    {
        wxCoord width = 0, height = 0, descent = 0;
        dc.GetTextExtent(text, &width, &height, &descent);
        at.y += height - descent;
    }
    dc.DrawText(text, at);
}
} // namespace srd::misc
