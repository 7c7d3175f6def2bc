// The text-box handles on the printed page: small squares at the expand
// widget's corners and at the rotate widget's centre and handle, drawn in the
// page's canvas-image pixels and hit in its page pixels.
#include "core/PageCoordinates.h"
#include "core/WidgetExpand.h"
#include "core/WidgetRotate.h"

#include <wx/dc.h>

#include <array>

namespace
{
const float kHalf = WidgetExpand::kPageHandleSize / 2.0f;

void DrawHandle(wxDC& dc, const PageCoordinates& page, const VECTOR2& at)
{
    const wxPoint a = page.FieldToCanvasImagePoint(at.x - kHalf, at.y + kHalf);
    const wxPoint b = page.FieldToCanvasImagePoint(at.x + kHalf, at.y - kHalf);
    dc.DrawRectangle(wxRect(a, b));
}

bool HitHandle(const PageCoordinates& page, const VECTOR2& at, const wxPoint& point)
{
    return page.FieldRectToPage(at.x - kHalf, at.y + kHalf, at.x + kHalf, at.y - kHalf).Contains(point);
}

// The corners in the order of their handle codes 905 to 908.
struct Corner
{
    int code;
    VECTOR2 at;
};

std::array<Corner, 4> Corners(const WidgetExpand& widget)
{
    const VECTOR3 max = widget.GetMax();
    const VECTOR3 min = widget.GetMin();
    return {Corner{WidgetExpand::kNameMax, VECTOR2(max.x, max.y)},
            Corner{WidgetExpand::kNameMaxXMinY, VECTOR2(max.x, min.y)},
            Corner{WidgetExpand::kNameMin, VECTOR2(min.x, min.y)},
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
    DrawHandle(dc, *page, GetCenter());
    if (showHandle)
        DrawHandle(dc, *page, GetHandlePoint());
}

bool WidgetRotate::HitTestPage(const wxPoint& point, int& code, const PageCoordinates* page, bool withHandle) const
{
    code = 0;
    if (!page)
        return false;
    if (HitHandle(*page, GetCenter(), point))
        code = kNameCentre;
    else if (withHandle && HitHandle(*page, GetHandlePoint(), point))
        code = kNameHandle;
    return code != 0;
}
