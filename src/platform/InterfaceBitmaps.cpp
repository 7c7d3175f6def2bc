/*
 * Loads the skin images from paths relative to the working directory into public arrays whose
 * index is the image's role. The first GetInstance builds the object and with it reads all the
 * files but one; it also registers DeleteInstance for the clean-up. The wizard background is the
 * exception: it is built when asked for, and rebuilt when another size is wanted.
 */
#include "platform/InterfaceBitmaps.h"

#include "core/SingletonRegistry.h"

#include <wx/dcmemory.h>
#include <wx/log.h>

InterfaceBitmaps* InterfaceBitmaps::s_instance = nullptr;

namespace
{
const char* const kInterface = "bitmaps/Interface/";

// Loads with the format named; a missing file logs once and stays empty.
wxImage Load(const wxString& path, wxBitmapType type)
{
    wxImage image;
    if (!wxFileExists(path))
    {
        wxLogStatus("InterfaceBitmaps: %s is missing", path);
        return image;
    }
    // Silences the loader's own messages until the return, so a damaged file gives an empty image
    // without a word; the message on a missing file comes before this.
    wxLogNull quiet;
    image.LoadFile(path, type);
    return image;
}

wxImage Gif(const wxString& path)
{
    return Load(path, wxBITMAP_TYPE_GIF);
}

// The shared N makes the compiler refuse a suffix list whose length differs from the array's. The
// order of the suffixes sets the index: "ON", second for the check box, puts SelectorON.gif at
// index 1.
template <size_t N>
void LoadGifs(std::array<wxImage, N>& images, const wxString& base, const char* const (&suffixes)[N])
{
    for (size_t i = 0; i < N; ++i)
        images[i] = Gif(base + suffixes[i] + ".gif");
}

// A timeline marker: BMP with white as its mask colour.
wxBitmap Marker(const wxString& path)
{
    wxImage image = Load(path, wxBITMAP_TYPE_BMP);
    if (!image.IsOk())
        return wxBitmap();
    // Has to come before the conversion, which turns the mask colour into the bitmap's mask.
    image.SetMaskColour(255, 255, 255);
    return wxBitmap(image);
}
} // namespace

InterfaceBitmaps* InterfaceBitmaps::GetInstance()
{
    if (!s_instance)
    {
        s_instance = new InterfaceBitmaps;
        SingletonRegistry::Register("InterfaceBitmaps", &DeleteInstance, &DeleteInstance);
    }
    return s_instance;
}

void InterfaceBitmaps::DeleteInstance()
{
    delete s_instance;
    // Cleared so that a later GetInstance loads everything anew instead of returning a deleted
    // object; a second call here then deletes null, which does nothing.
    s_instance = nullptr;
}

InterfaceBitmaps::InterfaceBitmaps()
{
    const wxString toggles = "bitmaps/Toggles/";
    const wxString wizard = "bitmaps/Wizard/";
    const wxString interface = kInterface;
    LoadGifs(_selector, toggles + "Selector", {"OFF", "ON", "DISABLED"});
    LoadGifs(_radio, toggles + "Radio_", {"OFF", "ON", "DISABLED"});
    _wizardButton = {Load(wizard + "wizVbut_static.png", wxBITMAP_TYPE_PNG),
                     Load(wizard + "wizVbut_disabled.png", wxBITMAP_TYPE_PNG),
                     Load(wizard + "wizVbut_over.png", wxBITMAP_TYPE_PNG)};
    LoadGifs(_button, interface + "Button", {"_off", "_clickon", "_over", "_disabled"});
    LoadGifs(_buttonG, interface + "ButtonG", {"_off", "_clickon", "_over"});
    // Spelled out because the disabled image is a PNG, which LoadGifs does not read.
    _button68 = {Gif(interface + "Button68_off.gif"), Gif(interface + "Button68_click.gif"),
                 Gif(interface + "Button68_over.gif"),
                 Load(interface + "Button68_disabled.png", wxBITMAP_TYPE_PNG)};
    LoadGifs(_button68G, interface + "Button68G", {"_off", "_click", "_over"});
    // In the order of the rows of _arrows, with a name for each of its five: _arrows[2][1] is
    // ArrowL_click.gif.
    const char* const rows[] = {"ArrowU", "ArrowD", "ArrowL", "ArrowR", "Button20"};
    for (size_t row = 0; row < _arrows.size(); ++row)
        LoadGifs(_arrows[row], interface + rows[row], {"_off", "_click", "_over", "_disabled"});
    LoadGifs(_spinUp, interface + "SpinUp", {"_off", "_click", "_over", "_disabled"});
    LoadGifs(_spinDown, interface + "SpinDown", {"_off", "_click", "_over", "_disabled"});
    for (size_t i = 0; i < _flowSelectorImages.size(); ++i)
    {
        _flowSelectorImages[i] = Gif("bitmaps/Timeline/FlowSelector.gif");
        // An image that did not load is not converted; its bitmap stays empty.
        if (_flowSelectorImages[i].IsOk())
            _flowSelector[i] = wxBitmap(_flowSelectorImages[i]);
    }
    LoadGifs(_headerM, interface + "HeaderM", {"_off", "_click", "_over"});
    LoadGifs(_headerP, interface + "HeaderP", {"_off", "_click", "_over"});
    // Spelled out as well: the third image's name starts differently.
    _panelClose = {Gif(interface + "PanelClose_inactive.gif"), Gif(interface + "PanelClose_active.gif"),
                   Gif(interface + "ClosePane_over.gif")};
    _vSlider = {Load(interface + "VSliderBG.png", wxBITMAP_TYPE_PNG),
                Load(interface + "VSlider_off.png", wxBITMAP_TYPE_PNG),
                Load(interface + "VSlider_click.png", wxBITMAP_TYPE_PNG)};
    LoadGifs(_hSlider, interface + "HSlider", {"BG", "_off", "_click"});
    _playbackRange = {Marker("bitmaps/Timeline/PlaybackRangeBegin.bmp"),
                      Marker("bitmaps/Timeline/PlaybackRangeEnd.bmp")};
    _multiRange = {Marker("bitmaps/Timeline/MultiRangeBegin.bmp"), Marker("bitmaps/Timeline/MultiRangeEnd.bmp")};
}

const wxBitmap& InterfaceBitmaps::GetWizardBackground()
{
    // A background of any size already built is returned as it is. While the file does not load,
    // each call tries again and may return an empty bitmap.
    if (!_wizardBackground.IsOk())
        UpdateWizardBackground(800, 360);
    return _wizardBackground;
}

void InterfaceBitmaps::UpdateWizardBackground(int width, int height)
{
    if (width == _wizardBackgroundWidth && height == _wizardBackgroundHeight && _wizardBackground.IsOk())
        return;
    const wxImage source = Gif("bitmaps/Wizard/wizBG.gif");
    // The previous background and its recorded size stay untouched.
    if (!source.IsOk() || width <= 0 || height <= 0)
        return;
    // A plain copy, stretched from one memory DC to the other.
    wxBitmap loaded(source);
    _wizardBackground = wxBitmap(width, height, wxBITMAP_SCREEN_DEPTH);
    {
        // The inner scope ends both DCs, which releases the bitmaps: one still selected into a
        // memory DC must not be used elsewhere.
        wxMemoryDC from(loaded);
        wxMemoryDC to(_wizardBackground);
        to.StretchBlit(0, 0, width, height, &from, 0, 0, loaded.GetWidth(), loaded.GetHeight());
    }
    // Recorded only once the bitmap is built, so that a failed attempt is not taken for this size.
    _wizardBackgroundWidth = width;
    _wizardBackgroundHeight = height;
}
