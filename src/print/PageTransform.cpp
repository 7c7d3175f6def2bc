/*
 * Converts field points to canvas-image pixels and page pixels and back, and works out the print
 * origins that centre, pan or zoom a page. A page pixel is the distance from the canvas's left or
 * top edge times 100, times the user scale, times the fit, plus the origin times the fit; the
 * inverse methods undo these steps in reverse order. Origins are kept divided by the fit, so
 * results in page pixels are divided by it before they are returned. Zooming uses two transforms,
 * one at the old scale and one at the new.
 */
#include "print/PageTransform.h"

#include "print/PageLayout.h"
#include "print/PageSetupSource.h"

#include "view/Gui.h"

#include <algorithm>

CanvasFrame CanvasFrame::Of(const Gui& gui)
{
    CanvasFrame frame;
    const VECTOR2 size = gui.GetCanvasSize();
    frame.halfWidth = size.x;
    frame.halfDepth = size.y;
    frame.majorDepth = gui.GetMajorDistances().second;
    const std::pair<int, int> centre = gui.GetCanvasImageCenter();
    frame.centre = wxPoint(centre.first, centre.second);
    return frame;
}

namespace
{
// The corners may come in either order, which matters because field y points up and pixel y points
// down. The added 1 keeps both corner pixels inside: (10, 20) and (4, 25) give left 4, top 20,
// width 7 and height 6.
wxRect Spanned(const wxPoint& a, const wxPoint& b)
{
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return wxRect(left, top, std::max(a.x, b.x) - left + 1, std::max(a.y, b.y) - top + 1);
}
} // namespace

VECTOR3 PageTransform::FieldToCanvasImage(const VECTOR3& point) const
{
    // With the centre at (500, 300), the field point (2, 1) lands at (700, 200): one unit up the
    // field is 100 pixels less in y.
    return VECTOR3(point.x * 100.0f + _canvas.centre.x, -point.y * 100.0f + _canvas.centre.y, 0.0f);
}

wxPoint PageTransform::FieldToCanvasImagePoint(float x, float y) const
{
    const VECTOR3 p = FieldToCanvasImage(VECTOR3(x, y, 0.0f));
    // The casts cut toward zero and do not round, so 199.9 becomes 199 and -0.7 becomes 0.
    return wxPoint(static_cast<int>(p.x), static_cast<int>(p.y));
}

wxRect PageTransform::FieldRectToCanvasImage(float x1, float y1, float x2, float y2) const
{
    return Spanned(FieldToCanvasImagePoint(x1, y1), FieldToCanvasImagePoint(x2, y2));
}

VECTOR3 PageTransform::FieldToPage(const VECTOR3& point) const
{
    // The point is first measured from the canvas's left edge and from Top(), which lies above the
    // half depth. With half width 80, x scale 0.1, fit 2 and origin x 5, field x -70 is 10 units
    // in and gives 10 * 100 * 0.1 * 2 + 5 * 2 = 210.
    const double qx = point.x + _canvas.halfWidth;
    const double qy = _canvas.Top() - point.y;
    const VECTOR2& o = _view.GetPrintOrigin();
    const std::pair<double, double>& s = _view.GetPrintUserScale();
    return VECTOR3(static_cast<float>(qx * 100.0 * s.first * _fit + o.x * _fit),
                   static_cast<float>(qy * 100.0 * s.second * _fit + o.y * _fit), 0.0f);
}

wxPoint PageTransform::FieldToPagePoint(float x, float y) const
{
    const VECTOR3 p = FieldToPage(VECTOR3(x, y, 0.0f));
    return wxPoint(static_cast<int>(p.x), static_cast<int>(p.y));
}

wxRect PageTransform::FieldRectToPage(float x1, float y1, float x2, float y2) const
{
    return Spanned(FieldToPagePoint(x1, y1), FieldToPagePoint(x2, y2));
}

// A size has no position, so neither the print origin nor the canvas edges enter here, only the
// two scales.
wxPoint PageTransform::FieldSizeToPage(float width, float height) const
{
    const std::pair<double, double>& s = _view.GetPrintUserScale();
    return wxPoint(static_cast<int>(width * 100.0 * s.first * _fit), static_cast<int>(height * 100.0 * s.second * _fit));
}

float PageTransform::PageDistanceToField(float distance) const
{
    const double sy = _view.GetPrintUserScale().second;
    if (_fit == 0.0 || sy == 0.0)
        return 0.0f;
    return static_cast<float>(distance / (sy * _fit * 100.0));
}

// Undoes FieldToPage: takes off the scaled origin, divides by the scales, then goes back from the
// canvas edge to the field origin. Page x 210 from the example there gives (210 - 10) / 20 = 10,
// less 80 is -70. A zero fit or user scale has no inverse, so fixed values are returned instead of
// dividing.
VECTOR3 PageTransform::PageToField(float x, float y) const
{
    const float top = _canvas.Top();
    if (_fit == 0.0)
        return VECTOR3(-_canvas.halfWidth, -top, 0.0f);
    const VECTOR2& o = _view.GetPrintOrigin();
    const std::pair<double, double>& s = _view.GetPrintUserScale();
    const double fx = s.first == 0.0 ? 0.0 : (x - o.x * _fit) / (s.first * _fit * 100.0);
    const double fy = s.second == 0.0 ? 0.0 : (y - o.y * _fit) / (s.second * _fit * 100.0);
    return VECTOR3(static_cast<float>(fx - _canvas.halfWidth),
                   s.second == 0.0 ? -top : static_cast<float>(top - fy), 0.0f);
}

VECTOR2 PageTransform::CenteredOrigin(int printableWidth, int printableHeight, double marginLeft,
                                      double marginTop) const
{
    // Passing the half extents gives half the drawn canvas in page pixels. For a printable width
    // of 800, an extent of 300 and a left margin of 20, the canvas starts at 400 - 300 + 20 = 120
    // pixels, which at fit 2 is kept as origin 60.
    const wxPoint extent = FieldSizeToPage(_canvas.halfWidth, _canvas.halfDepth);
    double x = printableWidth / 2 - extent.x + marginLeft;
    double y = printableHeight / 2 - extent.y + marginTop;
    if (_fit == 0.0)
        return VECTOR2();
    return VECTOR2(static_cast<float>(x / _fit), static_cast<float>(y / _fit));
}

VECTOR2 PageTransform::CentredFieldOrigin(double scaleX, double scaleY)
{
    const wxSize surface(800, 600);
    const CanvasFrame canvas = CanvasFrame::Of(*GetGui());
    const PaperSetup paper = CurrentPaper();
    const PageLayout layout = PageLayout::Compute(paper, surface, canvas.halfDepth, canvas.majorDepth, false);
    // The view's origin can stay at its default, because CenteredOrigin reads only the scale and
    // the fit.
    const PageTransform transform(layout.fitScale, PageView(VECTOR2(), scaleX, scaleY), canvas);
    return transform.CenteredOrigin(layout.printableWidth, layout.printableHeight, paper.left * layout.pixelsPerMM,
                                    paper.top * layout.pixelsPerMM);
}

VECTOR2 PageTransform::PannedOrigin(int dx, int dy) const
{
    if (_fit == 0.0)
        return VECTOR2();
    const VECTOR2& o = _view.GetPrintOrigin();
    // The user scale stays out of this, since the origin is not multiplied by it when drawing: a
    // drag of 30 pixels at fit 1.5 moves the origin by 20.
    return VECTOR2(static_cast<float>(o.x + dx / _fit), static_cast<float>(o.y + dy / _fit));
}

std::pair<double, double> PageTransform::PrintableCenterCanvasPoint(int printableWidth, int printableHeight) const
{
    if (_fit == 0.0)
        return {0.0, 0.0};
    const double w = printableWidth / 2.0;
    const double h = printableHeight / 2.0;
    const VECTOR2& o = _view.GetPrintOrigin();
    const std::pair<double, double>& s = _view.GetPrintUserScale();
    // The factor 100 is left out, so the result is in image pixels and not in field units. Width
    // 800, origin 50, fit 2 and scale 0.25 give (400 - 100) / 0.5 = 600.
    return {s.first == 0.0 ? 0.0 : (w - o.x * _fit) / (s.first * _fit),
            s.second == 0.0 ? 0.0 : (h - o.y * _fit) / (s.second * _fit)};
}

VECTOR2 PageTransform::OriginCentering(const std::pair<double, double>& point, int printableWidth,
                                       int printableHeight) const
{
    if (_fit == 0.0)
        return VECTOR2();
    const double w = printableWidth / 2.0;
    const double h = printableHeight / 2.0;
    const std::pair<double, double>& s = _view.GetPrintUserScale();
    return VECTOR2(static_cast<float>((w - point.first * s.first * _fit) / _fit),
                   static_cast<float>((h - point.second * s.second * _fit) / _fit));
}

ZoomResult ZoomPageView(const PageView& view, float step, double fitScale, const CanvasFrame& canvas,
                        int printableWidth, int printableHeight)
{
    ZoomResult result{view, false};
    std::pair<double, double> scale = view.GetPrintUserScale();
    // The bounds are floats widened to double, and clamping below stores these same values, so the
    // equality test recognises a scale that an earlier step clamped. A scale set to the double
    // 0.01 would not compare equal.
    const double low = PageTransform::kMinScale;
    const double high = PageTransform::kMaxScale;
    if ((scale.first == low && step < 0.0f) || (scale.first == high && step > 0.0f))
    {
        result.refused = true;
        return result;
    }
    const double factor = 1.0 + step;
    scale.first *= factor;
    scale.second *= factor;
    // One axis passing a bound sets both axes to it, so unequal scales become equal there: (0.4,
    // 0.48) with step 0.1 gives (0.44, 0.528) and ends as (0.5, 0.5).
    if (scale.first < low || scale.second < low)
        scale = {low, low};
    else if (scale.first > high || scale.second > high)
        scale = {high, high};
    // The anchor is taken at the old scale and put back under the new one.
    const std::pair<double, double> anchor =
        PageTransform(fitScale, view, canvas).PrintableCenterCanvasPoint(printableWidth, printableHeight);
    // The scale has to be stored before the origin is computed, because OriginCentering reads it
    // from this view. An anchor of 600 at fit 2, width 800 and new scale 0.5 gives origin (400 -
    // 600) / 2 = -100.
    result.view.SetPrintUserScale(scale);
    result.view.SetPrintOrigin(
        PageTransform(fitScale, result.view, canvas).OriginCentering(anchor, printableWidth, printableHeight));
    return result;
}
