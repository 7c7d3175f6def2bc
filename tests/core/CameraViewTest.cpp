#include <gtest/gtest.h>

#include "core/CameraView.h"
#include "support/RoundTrip.h"

// The camera views the settings keep: the overhead view by default, equal
// only when both points are, and read back from the archive exactly.
TEST(CameraView, ArchiveRoundTripEqualityAndDamage)
{
    EXPECT_EQ(CameraView().GetEye(), VECTOR3(0, -0.1f, 21));
    EXPECT_EQ(CameraView().GetTarget(), VECTOR3(0, 0, 0));
    const CameraView view(VECTOR3(1.5f, -2, 3), VECTOR3(0, 0.25f, -1));
    EXPECT_NE(view, CameraView());
    EXPECT_NE(view, CameraView(VECTOR3(1.5f, -2, 3), VECTOR3(0, 0.25f, -1.0001f)));
    EXPECT_NE(view, CameraView(VECTOR3(1.5001f, -2, 3), VECTOR3(0, 0.25f, -1)));
    CameraView moved;
    moved.Set(view.GetEye(), view.GetTarget());
    EXPECT_EQ(moved, view);
    EXPECT_EQ(testsupport::ArchiveRoundTrip(view), view);

    const std::string text = testsupport::SaveArchive(view);
    std::string newer = text;
    newer.replace(newer.find(" 0 0 "), 5, " 0 1 ");
    for (const std::string& damaged : {text.substr(0, text.size() - 30), newer, std::string("22 serialization")})
    {
        CameraView target;
        EXPECT_ANY_THROW(testsupport::LoadArchive(damaged, target)) << damaged;
    }
}
