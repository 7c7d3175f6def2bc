/*
 * Turns pointer positions into values and values into thumb positions, with the static ValueAt and
 * ThumbOffset as the two directions of that mapping. The press and drag hooks of the base window
 * go through prv_MoveTo, which stores the value, repaints and sends the event. _max is kept at 0
 * or above and _value between 0 and _max.
 */
#include "platform/wxSkinSlider.h"

#include <wx/dc.h>

#include <algorithm>

wxSkinSlider::wxSkinSlider(wxWindow* parent, wxWindowID id, int value, int maxValue, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, value, maxValue, pos, size, style, name);
}

bool wxSkinSlider::Create(wxWindow* parent, wxWindowID id, int value, int maxValue, const wxPoint& pos,
                          const wxSize& size, long style, const wxString& name)
{
    if (!wxSkinWindow::Create(parent, id, pos, size, style, name))
        return false;
    _max = std::max(0, maxValue);
    _value = std::clamp(value, 0, _max);
    return true;
}

int wxSkinSlider::ValueAt(int offset, int trackLength, int thumbLength, int maxValue)
{
    // The thumb's leading edge can move only over the track less the thumb. Adding half the travel
    // rounds to the nearest value: with a track of 100, a thumb of 20 and a maximum of 10, offset
    // 20 gives (200 + 40) / 80 = 3.
    const int travel = trackLength - thumbLength;
    if (travel <= 0 || maxValue <= 0)
        return 0;
    const int clamped = std::clamp(offset, 0, travel);
    return (clamped * maxValue + travel / 2) / travel;
}

int wxSkinSlider::ThumbOffset(int value, int trackLength, int thumbLength, int maxValue)
{
    const int travel = std::max(0, trackLength - thumbLength);
    if (maxValue <= 0)
        return 0;
    return std::clamp(value, 0, maxValue) * travel / maxValue;
}

void wxSkinSlider::SetValue(int value)
{
    if (_dragging)
        return;
    _value = std::clamp(value, 0, _max);
    Refresh(false);
}

void wxSkinSlider::SetMax(int maxValue)
{
    _max = std::max(0, maxValue);
    _value = std::min(_value, _max);
    Refresh(false);
}

int wxSkinSlider::prv_ThumbLength() const
{
    // The pressed image sets the length even while the hover image is drawn, so the mapping does
    // not shift when a drag begins.
    const wxImage& thumb = GetImage(kPressed);
    if (!thumb.IsOk())
        return 0;
    return IsVertical() ? thumb.GetHeight() : thumb.GetWidth();
}

int wxSkinSlider::prv_TrackLength() const
{
    const wxSize size = GetClientSize();
    return IsVertical() ? size.y : size.x;
}

void wxSkinSlider::DrawSkin(wxDC& dc)
{
    const wxSize size = GetClientSize();
    DrawImage(dc, GetImage(kNormal), 0, 0, size.x, size.y);
    const wxImage& thumb = _dragging && GetImage(kHover).IsOk() ? GetImage(kHover) : GetImage(kPressed);
    if (!thumb.IsOk())
        return;
    const int offset = ThumbOffset(_value, prv_TrackLength(), prv_ThumbLength(), _max);
    if (IsVertical())
        dc.DrawBitmap(wxBitmap(thumb), (size.x - thumb.GetWidth()) / 2, offset, true);
    else
        dc.DrawBitmap(wxBitmap(thumb), offset, (size.y - thumb.GetHeight()) / 2, true);
}

void wxSkinSlider::prv_MoveTo(const wxPoint& point)
{
    const int along = IsVertical() ? point.y : point.x;
    // Half the thumb's length is taken off so that its middle, not its edge, comes under the
    // pointer.
    _value = ValueAt(along - prv_ThumbLength() / 2, prv_TrackLength(), prv_ThumbLength(), _max);
    Refresh(false);
    // Update paints the new position before the handlers run. They run while _dragging is set, so
    // a SetValue call from them has no effect.
    Update();
    wxCommandEvent event(wxEVT_SLIDER, GetId());
    event.SetEventObject(this);
    event.SetInt(_value);
    ProcessWindowEvent(event);
}

void wxSkinSlider::OnSkinPress(const wxPoint& point)
{
    _dragging = true;
    prv_MoveTo(point);
}

void wxSkinSlider::OnSkinDrag(const wxPoint& point)
{
    if (_dragging)
        prv_MoveTo(point);
}

void wxSkinSlider::OnSkinRelease()
{
    _dragging = false;
    Refresh(false);
}
