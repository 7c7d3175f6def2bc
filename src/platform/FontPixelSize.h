#pragma once
// Fonts fitted to a height in pixels, and their heights in pixels, as the
// toolkit finds them, found once for each font. The toolkit fits a font by
// trying point sizes on the screen and measuring each, a dozen measures a
// fit, and tells a font's height by measuring it; printed pages fit the same
// fonts to the same heights on every page. What was found for a font (by
// its description) is kept for the rest of the run.

#include <wx/font.h>
#include <wx/gdicmn.h>

class FontPixelSize
{
public:
    // As font.SetPixelSize(pixels).
    static void Set(wxFont& font, const wxSize& pixels);
    // As font.GetPixelSize().
    static wxSize Get(const wxFont& font);
};
