#pragma once
// The coordinates of a printed page. The canvas image has 100 pixels per
// field unit with the field origin at its centre pixel and y pointing down;
// the page draws it at the page view's print origin times the fit scale, at
// the print user scale times the fit scale. This converts field points to
// canvas-image and page pixels and back, and computes the page views that
// centring, panning and zooming give.

#include "core/Vector.h"
#include "print/PageView.h"

#include <wx/gdicmn.h>

class Gui;

// The canvas as the page sees it, in field units; the centre in image pixels.
struct CanvasFrame
{
    float halfWidth = 0.0f;
    float halfDepth = 0.0f;
    float majorDepth = 0.0f;
    wxPoint centre;

    // The field's top edge measured from the field origin: half the depth
    // plus the room the image leaves above it.
    float Top() const { return halfDepth + majorDepth / 10.0f; }

    static CanvasFrame Of(const Gui& gui);
};

class PageTransform
{
public:
    // The print user scale bounds of zooming (single-precision values).
    static constexpr float kMinScale = 0.01f;
    static constexpr float kMaxScale = 0.5f;

    PageTransform(double fitScale, const PageView& view, const CanvasFrame& canvas)
        : _fit(fitScale), _view(view), _canvas(canvas)
    {
    }

    VECTOR3 FieldToCanvasImage(const VECTOR3& point) const;
    wxPoint FieldToCanvasImagePoint(float x, float y) const;
    // The rectangle spanned by the two converted points: left and top the
    // smaller, its size the difference plus 1.
    wxRect FieldRectToCanvasImage(float x1, float y1, float x2, float y2) const;
    VECTOR3 FieldToPage(const VECTOR3& point) const;
    wxPoint FieldToPagePoint(float x, float y) const;
    wxRect FieldRectToPage(float x1, float y1, float x2, float y2) const;
    wxPoint FieldSizeToPage(float width, float height) const;
    // A page distance in field units, along y; 0 when the scale is 0.
    float PageDistanceToField(float distance) const;
    // The field point under a page pixel.
    VECTOR3 PageToField(float x, float y) const;

    // The print origin that centres the canvas in the printable area of
    // that size, below and right of the margins given in page pixels.
    VECTOR2 CenteredOrigin(int printableWidth, int printableHeight, double marginLeft, double marginTop) const;
    // The print origin that centres the field scene's whole canvas on the
    // installed paper at that page scale. The origin is kept in units of the
    // fit, so the surface it is worked out on does not change it.
    static VECTOR2 CentredFieldOrigin(double scaleX, double scaleY);
    // The print origin moved by a mouse movement in page pixels.
    VECTOR2 PannedOrigin(int dx, int dy) const;
    // The canvas-image point (at user scale 1) under the printable area's
    // centre, and the origin that puts such a point there again.
    std::pair<double, double> PrintableCenterCanvasPoint(int printableWidth, int printableHeight) const;
    VECTOR2 OriginCentering(const std::pair<double, double>& point, int printableWidth, int printableHeight) const;

private:
    double _fit;
    PageView _view;
    CanvasFrame _canvas;
};

// One zoom step of a page view: the scale times (1 + step), both axes kept
// within the bounds, about the point at the printable area's centre.
// `refused` is set (and nothing changes) for a step away from a bound that
// the x scale already sits on.
struct ZoomResult
{
    PageView view;
    bool refused = false;
};
ZoomResult ZoomPageView(const PageView& view, float step, double fitScale, const CanvasFrame& canvas,
                        int printableWidth, int printableHeight);
