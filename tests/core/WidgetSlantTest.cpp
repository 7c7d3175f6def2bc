#include "core/WidgetSlant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(WidgetSlantTest, ResetFitAndOffset)
{
    WidgetSlant slant;
    const VECTOR2 initial[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(slant.GetCorner(i), initial[i]) << i;

    slant.FitToBox(VECTOR2(5, 4), VECTOR2(2, 1));
    const VECTOR2 fitted[4] = {{5, 4}, {2, 4}, {5, 1}, {2, 1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(slant.GetCorner(i), fitted[i]) << i;

    slant.Offset(VECTOR3(1, -1, 7));
    EXPECT_EQ(slant.GetCorner(0), VECTOR2(6, 3));
    EXPECT_EQ(slant.GetCorner(3), VECTOR2(3, 0));

    slant.Reset();
    EXPECT_EQ(slant.GetCorner(2), initial[2]);
}

// Points keep their place within the frame: sliding the top edge shears
// them by their height share, sliding the left edge by their width share
// from the right; z is kept and an unknown handle changes nothing.
TEST(WidgetSlantTest, DragsSlantTheFrameAndItsPoints)
{
    WidgetSlant slant;
    slant.FitToBox(VECTOR2(4, 2), VECTOR2(0, 0));
    EXPECT_EQ(slant.GetHandlePoint(WidgetSlant::kHandleTop), VECTOR2(2, 2));
    EXPECT_EQ(slant.GetHandlePoint(WidgetSlant::kHandleLeft), VECTOR2(0, 1));

    VECTOR3 low(1, 0, 0.5f), middle(2, 1, 0), high(3, 2, 0);
    std::vector<VECTOR3*> points = {&low, &middle, &high};
    slant.Drag(VECTOR3(4, 9, 0), WidgetSlant::kHandleTop, &points);
    EXPECT_EQ(low, VECTOR3(1, 0, 0.5f));
    EXPECT_EQ(middle, VECTOR3(3, 1, 0));
    EXPECT_EQ(high, VECTOR3(5, 2, 0));
    EXPECT_EQ(slant.GetCorner(0), VECTOR2(6, 2));
    EXPECT_EQ(slant.GetCorner(1), VECTOR2(2, 2));
    EXPECT_EQ(slant.GetHandlePoint(WidgetSlant::kHandleTop), VECTOR2(4, 2));
    EXPECT_EQ(slant.GetLastHandle(), WidgetSlant::kHandleTop);

    // The left edge of the slanted frame goes up by 2: the left end of the
    // bottom edge rises fully, the middle point by half.
    slant.Drag(VECTOR3(-50, 3, 0), WidgetSlant::kHandleLeft, &points);
    EXPECT_EQ(slant.GetCorner(3), VECTOR2(0, 2));
    EXPECT_EQ(slant.GetCorner(2), VECTOR2(4, 0));
    EXPECT_NEAR(middle.x, 3.0f, 1e-5f);
    EXPECT_NEAR(middle.y, 2.0f, 1e-5f);
    EXPECT_NEAR(low.y, 1.5f, 1e-5f);

    const VECTOR3 kept = middle;
    slant.Drag(VECTOR3(9, 9, 0), 7, &points);
    EXPECT_EQ(middle, kept);
    EXPECT_EQ(slant.GetCorner(3), VECTOR2(0, 2));
}

// A selection in one row has a flat frame; its points stay on the row.
TEST(WidgetSlantTest, FlatFrameKeepsItsRow)
{
    WidgetSlant slant;
    slant.FitToBox(VECTOR2(4, 1), VECTOR2(0, 1));
    VECTOR3 p(2, 1, 0);
    std::vector<VECTOR3*> points = {&p};
    slant.Drag(VECTOR3(3, 1, 0), WidgetSlant::kHandleBottom, &points);
    EXPECT_NEAR(p.x, 3.0f, 1e-5f);
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);
    EXPECT_TRUE(std::isfinite(p.x));
}
