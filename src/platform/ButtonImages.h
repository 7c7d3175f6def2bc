#pragma once
// The four images of a toolbar button or toggle, read from files that share
// a base name: "_off.gif" (at rest), "_click.gif" (pressed, or on),
// "_onover.gif" (under the mouse) and "_disabled.gif" (optional). A file that
// does not exist leaves its image empty. A bar of many buttons reads the
// images at rest when it is built and the others when they are first needed.

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

class wxAnyButton;

struct ButtonImages
{
    wxBitmap off;
    wxBitmap click;
    wxBitmap onover;
    wxBitmap disabled;
    // Set while images of the base name are still to be read.
    wxString unread;

    // Reads the images at rest, "_off" and "_disabled", and "_click" too when
    // the pressed image may show at rest (a toggle that is on); LoadRest
    // reads the others.
    static ButtonImages LoadAtRest(const wxString& baseName, bool withPressed);
    // Reads the images LoadAtRest left; false when there were none left.
    bool LoadRest();
    // Gives the button its hover and pressed images when the mouse first
    // reaches it or it first takes the focus.
    static void LoadRestOnFirstUse(wxAnyButton& button, const ButtonImages& atRest);
    // A GIF image; an empty bitmap, quietly, when it cannot be read.
    static wxBitmap LoadGif(const wxString& path);
    // The same as an image.
    static wxImage LoadGifImage(const wxString& path);
    // The image at rest, or a blank one of the size when it is missing, so
    // the button still takes its place.
    wxBitmap OffOrBlank(const wxSize& size) const;
    // Gives the button its pressed, hover and (when there is one) disabled
    // images.
    void ApplyTo(wxAnyButton& button) const;
};
