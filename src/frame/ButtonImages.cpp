/*
 * Loads a button's images from GIF files and sets on the button those that loaded. The image at
 * rest is left to the caller, through OffOrBlank.
 */
#include "frame/ButtonImages.h"

#include <wx/anybutton.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

namespace
{
wxBitmap LoadIfExists(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return wxBitmap();
    // Silences log messages until the function returns, so a damaged file just gives an empty
    // bitmap.
    wxLogNull quiet;
    wxImage image;
    return image.LoadFile(path, wxBITMAP_TYPE_GIF) ? wxBitmap(image) : wxBitmap();
}
} // namespace

ButtonImages ButtonImages::Load(const wxString& baseName)
{
    return {LoadIfExists(baseName + "_off.gif"), LoadIfExists(baseName + "_click.gif"),
            LoadIfExists(baseName + "_onover.gif"), LoadIfExists(baseName + "_disabled.gif")};
}

wxBitmap ButtonImages::LoadGif(const wxString& path)
{
    wxLogNull quiet;
    return wxBitmap(path, wxBITMAP_TYPE_GIF);
}

wxBitmap ButtonImages::OffOrBlank(const wxSize& size) const
{
    if (off.IsOk())
        return off;
    wxImage blank(size.x, size.y);
    // The new alpha channel starts opaque; the loops set it to 0 to make the image fully
    // transparent.
    blank.InitAlpha();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            blank.SetAlpha(x, y, 0);
    return wxBitmap(blank);
}

void ButtonImages::ApplyTo(wxAnyButton& button) const
{
    // An image that is not valid is passed over, leaving the button's own for that state.
    if (click.IsOk())
        button.SetBitmapPressed(click);
    if (onover.IsOk())
        button.SetBitmapCurrent(onover);
    if (disabled.IsOk())
        button.SetBitmapDisabled(disabled);
}
