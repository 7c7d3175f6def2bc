#pragma once
// Where a performer's label sits and how a drag moves it. A label is kept per
// set and subset as a direction and a length in hundredths of a field unit;
// its offset is direction x length, and the label is drawn at its anchor, the
// performer's position minus offset / 100: on the side opposite the
// direction.

#include "core/Vector.h"

class LabelGeometry
{
public:
    // A press takes a label closer than 0.1875 field units (one
    // eight-to-five step) to its anchor; the square of that.
    static constexpr float kHitRadiusSquared = 0.03515625f;
    // Hundredths of a field unit in a unit.
    static constexpr float kHundredths = 100.0f;

    struct Placement
    {
        VECTOR2 direction;
        float length = 0.0f;
    };

    static VECTOR2 Anchor(const VECTOR3& position, const VECTOR2& offset);
    static bool Hits(const VECTOR3& position, const VECTOR2& offset, const VECTOR3& point);
    // The change of offset that follows the pointer from one field point to
    // the next, so that the anchor moves with it.
    static VECTOR2 DragStep(const VECTOR3& from, const VECTOR3& to);
    // The direction and length of an offset; a zero offset gives length 0
    // and direction (1, 0).
    static Placement FromOffset(const VECTOR2& offset);
    // (0, 1) turned counter-clockwise by the angle: (-sin a, cos a).
    static VECTOR2 DirectionOfAngle(float degrees);
    // A length after a step in field units, never below 0; reset gives 0.
    static float SteppedLength(float length, float stepUnits, bool reset);
};
