#include <gtest/gtest.h>

#include "core/BoundingBox.h"

TEST(BoundingBox, ExtremesCentreAndTies)
{
    BoundingBox box(false);
    for (const VECTOR3& p : {VECTOR3(1, 5, 0), VECTOR3(-2, 3, 0), VECTOR3(4, 5, 0), VECTOR3(0, -1, 0)})
        box.AddPoint(p);
    EXPECT_EQ(VECTOR3(-2, 3, 0), box.GetLeftmost());
    EXPECT_EQ(VECTOR3(4, 5, 0), box.GetRightmost());
    EXPECT_EQ(VECTOR3(1, 5, 0), box.GetTopmost()); // the first of the two at y 5
    EXPECT_EQ(VECTOR3(0, -1, 0), box.GetBottommost());
    EXPECT_EQ(VECTOR3(1, 2, 0), box.GetCentre());

    // At the bottom a later point further left wins a tie.
    box.AddPoint({3, -1, 0});
    EXPECT_EQ(VECTOR3(0, -1, 0), box.GetBottommost());
    box.AddPoint({-3, -1, 0});
    EXPECT_EQ(VECTOR3(-3, -1, 0), box.GetBottommost());

    // The centre outlives a reset until the next point.
    const VECTOR3 centre = box.GetCentre();
    box.Reset();
    EXPECT_EQ(centre, box.GetCentre());
    box.AddPoint({7, 7, 3});
    EXPECT_EQ(VECTOR3(7, 7, 0), box.GetCentre());
}

TEST(BoundingBox, ZRangeOnlyWhenTracked)
{
    BoundingBox tracked(true);
    BoundingBox flat(false);
    for (BoundingBox* box : {&tracked, &flat})
    {
        box->AddPoint({0, 0, 2});
        box->AddPoint({0, 0, -4});
    }
    EXPECT_EQ(-4.0f, tracked.GetMinZ());
    EXPECT_EQ(2.0f, tracked.GetMaxZ());
    EXPECT_EQ(-1.0f, tracked.GetCentre().z);
    EXPECT_EQ(0.0f, flat.GetCentre().z);
    EXPECT_EQ(0.0f, flat.GetMinZ());
}
