/*
 * Turns a label's stored offset into the field point where it is drawn, and turns presses, drags
 * and length steps back into label values, keeping no state of its own.
 */
#include "performers/LabelGeometry.h"

VECTOR2 LabelGeometry::Anchor(const VECTOR3& position, const VECTOR2& offset)
{
    return VECTOR2(position.x - offset.x / kHundredths, position.y - offset.y / kHundredths);
}

bool LabelGeometry::Hits(const VECTOR3& position, const VECTOR2& offset, const VECTOR3& point)
{
    return Vector2LengthSquared(Anchor(position, offset) - VECTOR2(point)) < kHitRadiusSquared;
}

VECTOR2 LabelGeometry::DragStep(const VECTOR3& from, const VECTOR3& to)
{
    // The sign turns because the anchor subtracts the offset: a pointer moving +0.5 in x changes
    // the offset's x by -50.
    return (VECTOR2(to) - VECTOR2(from)) * -kHundredths;
}

LabelGeometry::Placement LabelGeometry::FromOffset(const VECTOR2& offset)
{
    Placement placement;
    placement.length = Vector2Length(offset);
    placement.direction = offset;
    Vector2Normalize(placement.direction);
    return placement;
}

VECTOR2 LabelGeometry::DirectionOfAngle(float degrees)
{
    return Vector2Rotate(VECTOR2(0.0f, 1.0f), degrees);
}

float LabelGeometry::SteppedLength(float length, float stepUnits, bool reset)
{
    if (reset)
        return 0.0f;
    const float stepped = length + stepUnits * kHundredths;
    return stepped < 0.0f ? 0.0f : stepped;
}
