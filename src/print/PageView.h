#pragma once
// How a printed page shows its field: the page position (the print origin,
// in page pixels divided by the fit scale, from the sheet's top-left corner)
// and the page scale (the print user scale, x then y), as every subset keeps
// them. The print mode tool copies one page's view to others with it.

#include "core/Vector.h"

#include <utility>

class PageView
{
public:
    PageView() = default;
    PageView(const VECTOR2& origin, double scaleX, double scaleY) : printOrigin(origin), printUserScale(scaleX, scaleY)
    {
    }

    const VECTOR2& GetPrintOrigin() const { return printOrigin; }
    void SetPrintOrigin(const VECTOR2& origin) { printOrigin = origin; }
    const std::pair<double, double>& GetPrintUserScale() const { return printUserScale; }
    void SetPrintUserScale(const std::pair<double, double>& scale) { printUserScale = scale; }

private:
    VECTOR2 printOrigin;
    std::pair<double, double> printUserScale{0.0, 0.0};
};
