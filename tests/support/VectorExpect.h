#pragma once
// Expects two points to agree in every component within the tolerance.

#include "core/Vector.h"

#include <gtest/gtest.h>

namespace testsupport
{
inline void ExpectNear(const VECTOR3& expected, const VECTOR3& actual, float tolerance = 1e-5f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}
} // namespace testsupport
