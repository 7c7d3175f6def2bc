/*
 * Answers each marker request with an empty bitmap, whatever its name or colour.
 */
#include "models/QuietViewServices.h"

#include <wx/bitmap.h>

wxBitmap QuietViewServices::CreatePerformerMarkerBitmap(const wxString&, const wxColour&)
{
    return wxBitmap();
}
