// The text-box handles on the printed page: small black squares inside the
// expand widget's corners and about the rotate widget's centre and handle,
// drawn in the page's canvas-image pixels and hit in its page pixels.
#include "core/PageCoordinates.h"
#include "core/WidgetExpand.h"
#include "core/WidgetRotate.h"

#include <wx/brush.h>
#include <wx/dc.h>

#include <array>

namespace
{
const float kSize = WidgetExpand::kPageHandleSize;
const float kHalf = kSize / 2.0f;

// A square whose top left corner is the field point.
void DrawHandle(wxDC& dc, const PageCoordinates& page, const VECTOR2& topLeft)
{
    const wxPoint a = page.FieldToCanvasImagePoint(topLeft.x, topLeft.y);
    const wxPoint b = page.FieldToCanvasImagePoint(topLeft.x + kSize, topLeft.y - kSize);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(wxRect(a, b));
}

bool HitHandle(const PageCoordinates& page, const VECTOR2& topLeft, const wxPoint& point)
{
    return page.FieldRectToPage(topLeft.x, topLeft.y, topLeft.x + kSize, topLeft.y - kSize).Contains(point);
}

VECTOR2 Centred(const VECTOR2& at)
{
    return VECTOR2(at.x - kHalf, at.y + kHalf);
}

// The corners in the order of their handle codes 905 to 908, each square's
// top left so that the square lies inside the box.
struct Corner
{
    int code;
    VECTOR2 at;
};

std::array<Corner, 4> Corners(const WidgetExpand& widget)
{
    const VECTOR3 max = widget.GetMax();
    const VECTOR3 min = widget.GetMin();
    return {Corner{WidgetExpand::kNameMax, VECTOR2(max.x - kSize, max.y)},
            Corner{WidgetExpand::kNameMaxXMinY, VECTOR2(max.x - kSize, min.y + kSize)},
            Corner{WidgetExpand::kNameMin, VECTOR2(min.x, min.y + kSize)},
            Corner{WidgetExpand::kNameMinXMaxY, VECTOR2(min.x, max.y)}};
}
} // namespace

void WidgetExpand::DrawOnPage(wxDC& dc, const PageCoordinates* page) const
{
    if (!page)
        return;
    for (const Corner& corner : Corners(*this))
        DrawHandle(dc, *page, corner.at);
}

bool WidgetExpand::HitTestPage(const wxPoint& point, int& code, const PageCoordinates* page) const
{
    code = 0;
    if (!page)
        return false;
    for (const Corner& corner : Corners(*this))
        if (HitHandle(*page, corner.at, point))
        {
            code = corner.code;
            return true;
        }
    return false;
}

void WidgetRotate::DrawOnPage(wxDC& dc, const PageCoordinates* page, bool showHandle) const
{
    if (!page)
        return;
    DrawHandle(dc, *page, Centred(GetCenter()));
    if (showHandle)
        DrawHandle(dc, *page, Centred(GetHandlePoint()));
}

bool WidgetRotate::HitTestPage(const wxPoint& point, int& code, const PageCoordinates* page, bool withHandle) const
{
    code = 0;
    if (!page)
        return false;
    if (HitHandle(*page, Centred(GetCenter()), point))
        code = kNameCentre;
    else if (withHandle && HitHandle(*page, Centred(GetHandlePoint()), point))
        code = kNameHandle;
    return code != 0;
}
