/*
 * Reads a button's images in two steps and hands them to the button. LoadAtRest reads what shows
 * at once and notes the base name in unread; LoadRest reads the others and clears it, which makes
 * a second call do nothing. LoadRestOnFirstUse ties that second step to the button's own events.
 */
#include "platform/ButtonImages.h"

#include <wx/anybutton.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <memory>

namespace
{
wxBitmap LoadIfExists(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return wxBitmap();
    wxLogNull quiet;
    wxImage image;
    return image.LoadFile(path, wxBITMAP_TYPE_GIF) ? wxBitmap(image) : wxBitmap();
}
} // namespace

ButtonImages ButtonImages::LoadAtRest(const wxString& baseName, bool withPressed)
{
    ButtonImages images;
    images.off = LoadIfExists(baseName + "_off.gif");
    images.disabled = LoadIfExists(baseName + "_disabled.gif");
    if (withPressed)
        images.click = LoadIfExists(baseName + "_click.gif");
    images.unread = baseName;
    return images;
}

bool ButtonImages::LoadRest()
{
    if (unread.empty())
        return false;
    // The pressed image is already there when LoadAtRest was asked for it and found it.
    if (!click.IsOk())
        click = LoadIfExists(unread + "_click.gif");
    onover = LoadIfExists(unread + "_onover.gif");
    unread.clear();
    return true;
}

void ButtonImages::LoadRestOnFirstUse(wxAnyButton& button, const ButtonImages& atRest)
{
    // The handlers stay bound but read nothing after the first time.
    auto images = std::make_shared<ButtonImages>(atRest);
    // Both handlers share one set of images, so whichever event comes first does the reading and
    // the other then finds nothing left.
    const auto load = [images, &button](wxEvent& event) {
        if (images->LoadRest())
            images->ApplyTo(button);
        // Skipping lets the button's own handling of the event go on.
        event.Skip();
    };
    button.Bind(wxEVT_ENTER_WINDOW, load);
    button.Bind(wxEVT_SET_FOCUS, load);
}

wxBitmap ButtonImages::LoadGif(const wxString& path)
{
    wxLogNull quiet;
    return wxBitmap(path, wxBITMAP_TYPE_GIF);
}

wxImage ButtonImages::LoadGifImage(const wxString& path)
{
    wxLogNull quiet;
    wxImage image;
    image.LoadFile(path, wxBITMAP_TYPE_GIF);
    return image;
}

wxBitmap ButtonImages::OffOrBlank(const wxSize& size) const
{
    if (off.IsOk())
        return off;
    wxImage blank(size.x, size.y);
    // InitAlpha makes a plain image opaque, so each pixel is then set to 0 to leave it invisible.
    blank.InitAlpha();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            blank.SetAlpha(x, y, 0);
    return wxBitmap(blank);
}

void ButtonImages::ApplyTo(wxAnyButton& button) const
{
    if (click.IsOk())
        button.SetBitmapPressed(click);
    if (onover.IsOk())
        button.SetBitmapCurrent(onover);
    if (disabled.IsOk())
        button.SetBitmapDisabled(disabled);
}
