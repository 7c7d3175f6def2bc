#pragma once
// Small helpers of the application shared by every subsystem.

#include <wx/gdicmn.h>

class wxDC;
class wxString;

namespace srd::misc
{
// The factors are the program's own rounded constants; drawings and stored
// angles were made with them, so they stay as they are.
double DegToRad(double degrees);
double RadToDeg(double radians);

// Draws the text with its top-left corner at the point. With `baseline` set
// the point first moves down by the text height less its descent (PDF output
// places text by its baseline).
void DrawTextAt(wxDC& dc, const wxString& text, const wxPoint& point, bool baseline);
} // namespace srd::misc
