#pragma once
// The slant frame of a selection: four corners fitted around the selection's
// bounding box and moved with it. Nothing draws or picks it yet.

#include "core/Vector.h"

#include <array>

class WidgetSlant
{
public:
    WidgetSlant();
    virtual ~WidgetSlant() = default;

    // Corners (1, 1), (-1, 1), (1, -1), (-1, -1); the other points and the
    // last handle 0.
    void Reset();
    // a becomes the first corner and b the last; the other two mix them.
    void FitToBox(const VECTOR2& a, const VECTOR2& b);
    // Moves the four corners; z is ignored.
    void Offset(const VECTOR3& delta);

    const VECTOR2& GetCorner(int i) const { return _points[i]; }

private:
    // The four corners, then four further points.
    std::array<VECTOR2, 8> _points;
    int _lastHandle = 0;
};
