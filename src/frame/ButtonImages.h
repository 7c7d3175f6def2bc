#pragma once
// The four images of a toolbar button or toggle, read from files that share
// a base name: "_off.gif" (at rest), "_click.gif" (pressed, or on),
// "_onover.gif" (under the mouse) and "_disabled.gif" (optional). A file that
// does not exist leaves its image empty.

#include <wx/bitmap.h>
#include <wx/string.h>

class wxAnyButton;

struct ButtonImages
{
    wxBitmap off;
    wxBitmap click;
    wxBitmap onover;
    wxBitmap disabled;

    static ButtonImages Load(const wxString& baseName);
    // A GIF image; an empty bitmap, quietly, when it cannot be read.
    static wxBitmap LoadGif(const wxString& path);
    // The image at rest, or a blank one of the size when it is missing, so
    // the button still takes its place.
    wxBitmap OffOrBlank(const wxSize& size) const;
    // Gives the button its pressed, hover and (when there is one) disabled
    // images.
    void ApplyTo(wxAnyButton& button) const;
};
