#pragma once
// A set of surroundings drawn around the field in the 3D view. Until the
// venue models exist, each set draws the plain banks of its shape.

#include "core/Vector.h"

class PropSet
{
public:
    PropSet() = default;
    virtual ~PropSet() = default;
    PropSet(const PropSet&) = delete;
    PropSet& operator=(const PropSet&) = delete;

    virtual void Draw(unsigned int renderMode) = 0;

protected:
    // A bank of seats along the edge from a to b, rising over the given
    // depth outwards (a field-plane direction) to the height.
    static void prv_DrawBank(const VECTOR3& a, const VECTOR3& b, const VECTOR3& outwards, float height);
    // Half the canvas's width and depth in field units.
    static VECTOR2 prv_CanvasHalfSize();
};
