#pragma once
// What the on-page handles of a text box need of the printed-page view: its
// conversions of field points into canvas-image pixels (where the page draws
// its field) and into page pixels (where the mouse is).

#include <wx/gdicmn.h>

class PageCoordinates
{
public:
    virtual ~PageCoordinates() = default;
    virtual wxPoint FieldToCanvasImagePoint(float x, float y) const = 0;
    virtual wxRect FieldRectToPage(float x1, float y1, float x2, float y2) const = 0;
};
