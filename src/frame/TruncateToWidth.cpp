#include "frame/TruncateToWidth.h"

#include <wx/dc.h>
#include <wx/translation.h>

wxString TruncateToWidth(const std::function<int(const wxString&)>& measure, const wxString& text, int maxWidth)
{
    if (measure(text) <= maxWidth)
        return text;
    const wxString ellipsis = _("...");
    // Upward from the empty leading part, stopping at the first candidate
    // that is too wide: one measurement per character at most.
    size_t fitted = 0;
    for (size_t n = 0; n < text.length(); ++n)
    {
        if (measure(text.Left(n) + ellipsis) > maxWidth)
            break;
        fitted = n;
    }
    return text.Left(fitted) + ellipsis;
}

wxString TruncateToWidth(wxDC& dc, const wxString& text, int maxWidth)
{
    return TruncateToWidth([&dc](const wxString& part) { return dc.GetTextExtent(part).GetWidth(); }, text,
                           maxWidth);
}
