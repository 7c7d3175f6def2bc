#pragma once
// The extent of a set of field points, gathered one point at a time. The box
// keeps the whole point that reached each extreme, not just its coordinate.

#include "core/Vector.h"

class BoundingBox
{
public:
    explicit BoundingBox(bool trackZ);

    // Empties the box; the centre keeps its value until the next point.
    void Reset();
    void AddPoint(const VECTOR3& p);

    VECTOR3 GetCentre() const { return _centre; }
    VECTOR3 GetLeftmost() const { return _leftmost; }
    VECTOR3 GetRightmost() const { return _rightmost; }
    VECTOR3 GetTopmost() const { return _topmost; }
    // The bottom-left point: of equally low points the one with the smallest x.
    VECTOR3 GetBottommost() const { return _bottommost; }
    float GetMinZ() const { return _minZ; }
    float GetMaxZ() const { return _maxZ; }

private:
    bool _empty = true;
    bool _trackZ = false;
    VECTOR3 _leftmost;
    VECTOR3 _rightmost;
    VECTOR3 _topmost;
    VECTOR3 _bottommost;
    VECTOR3 _centre;
    float _minZ = 0.0f;
    float _maxZ = 0.0f;
};
