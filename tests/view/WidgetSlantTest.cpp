/*
 * The slant's four corners start one unit from the origin on each axis, can be fitted to a box or
 * shifted, and return to the start on Reset.
 */
#include "view/WidgetSlant.h"

#include <gtest/gtest.h>

TEST(WidgetSlantTest, ResetFitAndOffset)
{
    WidgetSlant slant;
    const VECTOR2 initial[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(slant.GetCorner(i), initial[i]) << i;

    slant.FitToBox(VECTOR2(5, 4), VECTOR2(2, 1));
    // Odd corners take the box's min x, and corners 2 and 3 its min y.
    const VECTOR2 fitted[4] = {{5, 4}, {2, 4}, {5, 1}, {2, 1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(slant.GetCorner(i), fitted[i]) << i;

    slant.Offset(VECTOR3(1, -1, 7));
    EXPECT_EQ(slant.GetCorner(0), VECTOR2(6, 3));
    EXPECT_EQ(slant.GetCorner(3), VECTOR2(3, 0));

    slant.Reset();
    EXPECT_EQ(slant.GetCorner(2), initial[2]);
}
