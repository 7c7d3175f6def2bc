#pragma once
// Builders shared by the curve path tests.

#include "core/Bezier.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace beziertest
{
// A path of straight segments through the points.
inline Bezier Polyline(std::initializer_list<VECTOR3> points)
{
    std::vector<VECTOR3*> owned;
    for (const VECTOR3& p : points)
        owned.push_back(new VECTOR3(p));
    return Bezier(static_cast<int>(owned.size()), owned);
}
} // namespace beziertest
