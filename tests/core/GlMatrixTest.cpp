/*
 * Checks the clip test that decides whether an axis-aligned box, given by its low and high
 * corners, can be skipped when drawing. Each case pairs a combined matrix with a box, and a box
 * that is even partly in view must be kept.
 */
#include "core/GlMatrix.h"

#include <gtest/gtest.h>

namespace
{
// The top view of the field: x from -4 to 24, y from -4 to 14, depth -100..100.
GlMatrix TopView()
{
    return GlMatrix::Ortho(-4.0, 24.0, -4.0, 14.0, -100.0, 100.0);
}

// Fills only the last column, so the moved cases below need a new GlMatrix to start as the
// identity.
GlMatrix Translated(double x, double y, double z)
{
    GlMatrix m;
    m.At(0, 3) = x;
    m.At(1, 3) = y;
    m.At(2, 3) = z;
    return m;
}
} // namespace

TEST(GlMatrixClipTest, BoxesOutsideTheViewVolumeAreFoundAndOthersKept)
{
    struct Case
    {
        const char* what;
        GlMatrix clip;
        VECTOR3 low, high;
        bool outside;
    };
    const GlMatrix top = TopView();
    // The product applies LookAt first, then the projection. The eye stands at y = -20 looking
    // towards the origin, so a box at y -40 to -30 lies behind it.
    const GlMatrix perspective =
        GlMatrix::Perspective(45.0, 1.6, 0.1, 100.0) * GlMatrix::LookAt(VECTOR3(0, -20, 10), VECTOR3(), VECTOR3(0, 0, 1));
    // The oversized box has no corner in view yet must be kept, so looking for a corner inside
    // would not do. Moving by 40 takes y 0..2 to 40..42, past the top at 14; moving by -40 brings
    // 38..40 to -2..0, in view.
    const Case cases[] = {
        {"wholly inside", top, VECTOR3(0, 0, 0), VECTOR3(2, 2, 1), false},
        {"beyond the top edge (stands behind the field)", top, VECTOR3(-20, 16, 0), VECTOR3(20, 22, 5), true},
        {"beyond the left edge", top, VECTOR3(-30, -2, 0), VECTOR3(-5, 2, 5), true},
        {"across the right edge", top, VECTOR3(20, 0, 0), VECTOR3(30, 2, 5), false},
        {"larger than the whole view", top, VECTOR3(-100, -100, -1), VECTOR3(100, 100, 1), false},
        {"above the far plane's reach", top, VECTOR3(0, 0, 150), VECTOR3(2, 2, 160), true},
        {"moved out by the model-view", top * Translated(0, 40, 0), VECTOR3(0, 0, 0), VECTOR3(2, 2, 1), true},
        {"moved in by the model-view", top * Translated(0, -40, 0), VECTOR3(0, 38, 0), VECTOR3(2, 40, 1), false},
        {"in front of the eye", perspective, VECTOR3(-1, -1, 0), VECTOR3(1, 1, 2), false},
        {"behind the eye", perspective, VECTOR3(-1, -40, 0), VECTOR3(1, -30, 2), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.clip.IsBoxOutsideClip(c.low, c.high), c.outside) << c.what;
}
