// The field camera: the eye placed from focus, angles and distance, and the
// focus moved in perspective and in the top view.
#include <gtest/gtest.h>

#include "view/Camera.h"

namespace
{
TEST(Camera, StartsAboveTheFieldLookingNorthInTheTopView)
{
    const Camera camera;
    EXPECT_EQ(camera.GetMode(), Camera::kModeTop);
    EXPECT_TRUE(camera.IsMouseEnabled());
    // 15 units from the origin at 45 degrees, south of it.
    EXPECT_NEAR(camera.GetLocation().x, 0.0f, 1e-4f);
    EXPECT_NEAR(camera.GetLocation().y, -10.6066f, 1e-3f);
    EXPECT_NEAR(camera.GetLocation().z, 10.6066f, 1e-3f);
}

TEST(Camera, TopViewCentresItsWindowOnTheFocus)
{
    Camera camera;
    camera.MoveFocusTo(VECTOR3(4.0f, -2.0f, 0.0f));
    // 720 × 320 pixels at 0.04 units a pixel: 100 - 360 and -50 - 160.
    EXPECT_EQ(camera.GetOrthoX(), -260);
    EXPECT_EQ(camera.GetOrthoY(), -210);
}

TEST(Camera, PerspectiveFocusCarriesTheEyeAndKeepsItsHeight)
{
    Camera camera;
    camera.SetModeLocked(true);
    camera.SetMode(Camera::kModePerspective);
    EXPECT_EQ(camera.GetMode(), Camera::kModeTop);
    camera.SetModeLocked(false);
    camera.SetMode(Camera::kModePerspective);

    camera.SetFocusHeight(0.4f);
    camera.MoveFocusTo(VECTOR3(3.0f, 2.0f, 9.0f));
    EXPECT_FLOAT_EQ(camera.GetFocus().x, 3.0f);
    EXPECT_FLOAT_EQ(camera.GetFocus().z, 0.4f);
    // The eye moved along, level.
    EXPECT_NEAR(camera.GetLocation().x, 3.0f, 1e-4f);
    EXPECT_NEAR(camera.GetLocation().y, 2.0f - 10.6066f, 1e-3f);
    EXPECT_NEAR(camera.GetLocation().z, 10.6066f, 1e-3f);
}
} // namespace
