/*
 * Holds the four corners of an upright box that can be reset, fitted to two points and shifted;
 * corners 0 and 3 are opposite, so the outline runs 0, 1, 3, 2.
 */
#include "view/WidgetSlant.h"

WidgetSlant::WidgetSlant()
{
    Reset();
}

void WidgetSlant::Reset()
{
    _points.fill(VECTOR2());
    _points[0] = VECTOR2(1.0f, 1.0f);
    _points[1] = VECTOR2(-1.0f, 1.0f);
    _points[2] = VECTOR2(1.0f, -1.0f);
    _points[3] = VECTOR2(-1.0f, -1.0f);
    _lastHandle = 0;
}

void WidgetSlant::FitToBox(const VECTOR2& a, const VECTOR2& b)
{
    _points[0] = a;
    _points[1] = VECTOR2(b.x, a.y);
    _points[2] = VECTOR2(a.x, b.y);
    _points[3] = b;
}

void WidgetSlant::Offset(const VECTOR3& delta)
{
    for (int i = 0; i < 4; ++i)
        _points[i] = _points[i] + VECTOR2(delta.x, delta.y);
}
