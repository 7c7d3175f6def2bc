#pragma once
// An image-skinned slider from 0 to its maximum, horizontal or (with
// wxSL_VERTICAL) vertical: the normal image is the track, the pressed image
// the thumb and the hover image the thumb while dragged. A press and every
// drag step send wxEVT_SLIDER with the position as the event's integer;
// SetValue sends nothing and is ignored while the user drags.

#include "platform/wxSkinWindow.h"

#include <wx/slider.h>

class wxSkinSlider : public wxSkinWindow
{
public:
    wxSkinSlider() = default;
    wxSkinSlider(wxWindow* parent, wxWindowID id, int value, int maxValue, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxSL_HORIZONTAL,
                 const wxString& name = "wxSkinSlider");
    bool Create(wxWindow* parent, wxWindowID id, int value, int maxValue, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxSL_HORIZONTAL,
                const wxString& name = "wxSkinSlider");

    int GetValue() const { return _value; }
    void SetValue(int value);
    int GetMax() const { return _max; }
    void SetMax(int maxValue);
    bool IsVertical() const { return HasFlag(wxSL_VERTICAL); }

    // The value under a thumb whose leading edge lies at offset along a
    // track of trackLength pixels, the thumb being thumbLength long.
    static int ValueAt(int offset, int trackLength, int thumbLength, int maxValue);
    // Where the thumb's leading edge lies for the value.
    static int ThumbOffset(int value, int trackLength, int thumbLength, int maxValue);

protected:
    void DrawSkin(wxDC& dc) override;
    void OnSkinPress(const wxPoint& point) override;
    void OnSkinDrag(const wxPoint& point) override;
    void OnSkinRelease() override;

private:
    int prv_ThumbLength() const;
    int prv_TrackLength() const;
    void prv_MoveTo(const wxPoint& point);

    int _value = 0;
    int _max = 100;
    bool _dragging = false;
};
