/*
 * Draws pane captions and pane buttons in place of the toolkit's default art. The constructor
 * loads the images once and puts the close images into the base class's bitmaps; the drawing
 * methods then only choose and place them. The caption text and its clipping region take their
 * width from the same calculation, so both respect the room needed by the buttons.
 */
#include "frame/myAuiDockArt.h"

#include "frame/TruncateToWidth.h"

#include <wx/dc.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace
{
wxBitmap LoadArtImage(const char* path)
{
    // Lasts until the function returns, so a file that cannot be loaded is not logged. The caller
    // gets an invalid bitmap instead and has to test IsOk.
    wxLogNull quiet;
    wxImage image;
    return image.LoadFile(path, wxBITMAP_TYPE_GIF) ? wxBitmap(image) : wxBitmap();
}

bool IsActivePane(const wxAuiPaneInfo& pane)
{
    // The state word holds many flags at once, so the bit is masked out rather than compared.
    return (pane.state & wxAuiPaneInfo::optionActive) != 0;
}
} // namespace

myAuiDockArt::myAuiDockArt() : _captionBar(LoadArtImage("bitmaps/Interface/CaptionBar.gif"))
{
    const wxBitmap inactive = LoadArtImage("bitmaps/Interface/PanelClose_inactive.gif");
    // Only a loaded image replaces the base class's bitmap; otherwise the toolkit's own close
    // button remains.
    if (inactive.IsOk())
        m_inactiveCloseBitmap = wxBitmapBundle(inactive);
    const wxBitmap active = LoadArtImage("bitmaps/Interface/PanelClose_active.gif");
    if (active.IsOk())
        m_activeCloseBitmap = wxBitmapBundle(active);
}

myAuiDockArt::~myAuiDockArt() = default;

void myAuiDockArt::DrawCaption(wxDC& dc, wxWindow*, const wxString& text, const wxRect& rect, wxAuiPaneInfo& pane)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    DrawCaptionBackground(dc, rect, IsActivePane(pane));
    // Measured before the caption font is chosen, as the bar's layout has it.
    const int height = dc.GetTextExtent(_("ABCDEFHXfgkj")).GetHeight();
    // Must precede CaptionLabel, which measures the text in whatever font the context holds.
    dc.SetFont(m_captionFont);
    dc.SetTextForeground(IsActivePane(pane) ? m_activeCaptionTextColour : m_inactiveCaptionTextColour);
    const wxString label = CaptionLabel(dc, text, rect, pane);
    wxRect clip = rect;
    clip.width = prv_CaptionWidth(rect, pane);
    dc.SetClippingRegion(clip);
    // Centres the text on the bar's height, one pixel up: a bar 20 high with text 13 high puts the
    // top at 10 - 6 - 1 = 3.
    dc.DrawText(label, rect.x + 3, rect.y + rect.height / 2 - height / 2 - 1);
    dc.DestroyClippingRegion();
}

void myAuiDockArt::DrawCaptionBackground(wxDC& dc, const wxRect& rect, bool)
{
    // The image is drawn once at its own size, not stretched, and is the same for active and
    // inactive panes. Without it nothing is painted behind the text.
    if (_captionBar.IsOk())
        dc.DrawBitmap(_captionBar, rect.x, rect.y, false);
}

wxString myAuiDockArt::CaptionLabel(wxDC& dc, const wxString& text, const wxRect& rect,
                                    const wxAuiPaneInfo& pane) const
{
    return TruncateToWidth(dc, text, prv_CaptionWidth(rect, pane));
}

int myAuiDockArt::prv_CaptionWidth(const wxRect& rect, const wxAuiPaneInfo& pane) const
{
    // Takes off 3 pixels on the left, where the text starts, and 2 on the right. With a button
    // size of 15, a bar 200 wide with close and pin buttons leaves 200 - 5 - 30 = 165.
    int width = rect.width - 3 - 2;
    for (bool hasButton : {pane.HasCloseButton(), pane.HasPinButton(), pane.HasMaximizeButton()})
        if (hasButton)
            width -= m_buttonSize;
    return width;
}

myAuiDockArt::ButtonImage myAuiDockArt::ChooseButtonImage(int button, int buttonState, const wxAuiPaneInfo& pane)
{
    const bool active = IsActivePane(pane);
    switch (button)
    {
    case wxAUI_BUTTON_CLOSE:
        return buttonState == wxAUI_BUTTON_STATE_HOVER || buttonState == wxAUI_BUTTON_STATE_PRESSED
                   ? ButtonImage::CloseActive
                   : ButtonImage::CloseInactive;
    case wxAUI_BUTTON_MAXIMIZE_RESTORE:
        // One button id serves both directions, so the pane's present state decides between the
        // restore and maximize images.
        if (pane.IsMaximized())
            return active ? ButtonImage::RestoreActive : ButtonImage::RestoreInactive;
        return active ? ButtonImage::MaximizeActive : ButtonImage::MaximizeInactive;
    case wxAUI_BUTTON_PIN:
        return active ? ButtonImage::PinActive : ButtonImage::PinInactive;
    default:
        return ButtonImage::NoImage;
    }
}

void myAuiDockArt::DrawPaneButton(wxDC& dc, wxWindow*, int button, int buttonState, const wxRect& rect,
                                  wxAuiPaneInfo& pane)
{
    const wxBitmapBundle* bundle = prv_Bundle(ChooseButtonImage(button, buttonState, pane));
    // A button kind that ChooseButtonImage does not know arrives as a null bundle and is not
    // drawn.
    if (!bundle || !bundle->IsOk())
        return;
    const wxBitmap image = bundle->GetBitmap(bundle->GetDefaultSize());
    // Centred on the height only; the last argument applies the image's transparency mask.
    dc.DrawBitmap(image, rect.x, rect.y + rect.height / 2 - image.GetHeight() / 2, true);
}

// The pointers lead to bitmaps held by this object, so they must not outlive it.
const wxBitmapBundle* myAuiDockArt::prv_Bundle(ButtonImage image) const
{
    switch (image)
    {
    case ButtonImage::CloseActive: return &m_activeCloseBitmap;
    case ButtonImage::CloseInactive: return &m_inactiveCloseBitmap;
    case ButtonImage::PinActive: return &m_activePinBitmap;
    case ButtonImage::PinInactive: return &m_inactivePinBitmap;
    case ButtonImage::MaximizeActive: return &m_activeMaximizeBitmap;
    case ButtonImage::MaximizeInactive: return &m_inactiveMaximizeBitmap;
    case ButtonImage::RestoreActive: return &m_activeRestoreBitmap;
    case ButtonImage::RestoreInactive: return &m_inactiveRestoreBitmap;
    default: return nullptr;
    }
}
