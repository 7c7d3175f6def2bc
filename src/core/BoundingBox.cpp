/*
 * Grows a box around points fed in one at a time. The first point after a reset becomes all four
 * extremes, so later points are compared with real coordinates and not with the zeros the reset
 * leaves. The centre is worked out again after each point.
 */
#include "core/BoundingBox.h"

BoundingBox::BoundingBox(bool trackZ) : _trackZ(trackZ)
{
    Reset();
}

void BoundingBox::Reset()
{
    _empty = true;
    _leftmost = _rightmost = _topmost = _bottommost = VECTOR3();
    _minZ = _maxZ = 0.0f;
}

void BoundingBox::AddPoint(const VECTOR3& p)
{
    if (_empty)
    {
        _empty = false;
        _leftmost = _rightmost = _topmost = _bottommost = p;
        if (_trackZ)
            _minZ = _maxZ = p.z;
    }
    else
    {
        // Of points that tie, the first keeps its place, except at the
        // bottom, where a later point further left wins.
        if (_leftmost.x > p.x)
            _leftmost = p;
        else if (p.x > _rightmost.x)
            _rightmost = p;
        if (p.y > _topmost.y)
            _topmost = p;
        if (p.y < _bottommost.y || (p.y == _bottommost.y && p.x < _bottommost.x))
            _bottommost = p;
        if (_trackZ)
        {
            if (p.z < _minZ)
                _minZ = p.z;
            if (p.z > _maxZ)
                _maxZ = p.z;
        }
    }
    // Halfway between the extremes, not the mean of the points: x values 0, 1 and 10 give 5.
    _centre.x = (_leftmost.x + _rightmost.x) / 2.0f;
    _centre.y = (_topmost.y + _bottommost.y) / 2.0f;
    if (_trackZ)
        _centre.z = (_minZ + _maxZ) / 2.0f;
}
