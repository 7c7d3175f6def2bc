#pragma once
// A window whose painted background shows behind its skinned children. A
// child window cannot be transparent on GTK3 without a compositor, so the
// skinned controls and labels first ask their parent, when it is a
// backdrop, to paint the part of its background that lies behind them.

class wxDC;
class wxRect;

class SkinBackdrop
{
public:
    virtual ~SkinBackdrop() = default;
    // Paints the background under the rectangle (in the backdrop's client
    // coordinates) into the dc, whose origin is the rectangle's top left.
    virtual void PaintBackdrop(wxDC& dc, const wxRect& area) = 0;
};
