#include "models/QuietViewServices.h"

#include <wx/bitmap.h>

wxBitmap QuietViewServices::CreatePerformerMarkerBitmap(const wxString&, const wxColour&)
{
    return wxBitmap();
}

ViewServices& ViewServices::Quiet()
{
    // Made once and never destroyed: performers made under it keep it.
    static QuietViewServices* const quiet = new QuietViewServices;
    return *quiet;
}
