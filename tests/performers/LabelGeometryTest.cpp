// Where a label sits and how a drag moves it: the anchor lies opposite the
// direction, a press hits it within 0.1875 units, a drag follows the pointer
// and a drag onto the performer leaves length 0; angles give directions and
// length steps never go below 0.
#include <gtest/gtest.h>

#include "performers/LabelGeometry.h"

namespace
{
// The performer stands off the origin with x and y different, so an anchor that forgot to add the
// position or swapped the axes would show up.
const VECTOR3 kPerformer(10.0f, 5.0f, 0.0f);
const VECTOR2 kOffset(0.0f, 40.0f); // direction (0, 1), length 40
} // namespace

TEST(LabelGeometryTest, TheAnchorLiesOppositeTheDirectionAndAPressHitsItWithinTheRadius)
{
    const VECTOR2 anchor = LabelGeometry::Anchor(kPerformer, kOffset);
    EXPECT_FLOAT_EQ(anchor.x, 10.0f);
    // Offsets count hundredths of a field unit and are subtracted from the position: 5 - 40 / 100
    // = 4.6. The x part of the offset is 0, so x stays at 10.
    EXPECT_FLOAT_EQ(anchor.y, 4.6f);
    struct Press
    {
        VECTOR3 at;
        bool hits;
    };
    // The squared radius is 0.1875 * 0.1875, about 0.035, which lies between the 0.01 that hits
    // and the 0.04 that misses. The last press is 0.1 off in x and in y, so 0.02 squared; counting
    // its z of 3 would add 9 and make it miss.
    const Press presses[] = {
        {VECTOR3(10.0f, 4.7f, 0.0f), true},  // squared distance 0.01
        {VECTOR3(10.0f, 4.4f, 0.0f), false}, // 0.04
        {VECTOR3(10.0f, 5.0f, 0.0f), false}, // on the performer, 0.16
        {VECTOR3(10.1f, 4.5f, 3.0f), true},  // height is no distance
    };
    for (const Press& press : presses)
        EXPECT_EQ(LabelGeometry::Hits(kPerformer, kOffset, press.at), press.hits) << press.at.x << ", " << press.at.y;
    // The radius itself is outside.
    EXPECT_FALSE(LabelGeometry::Hits(VECTOR3(), VECTOR2(), VECTOR3(0.1875f, 0.0f, 0.0f)));
    // With a zero offset the anchor is the performer's own position, here the origin, so the x of
    // the press is its whole distance.
    EXPECT_TRUE(LabelGeometry::Hits(VECTOR3(), VECTOR2(), VECTOR3(0.18f, 0.0f, 0.0f)));
}

TEST(LabelGeometryTest, ADragMovesTheAnchorWithThePointer)
{
    struct Drag
    {
        VECTOR3 to;
        float length;
        VECTOR2 direction;
    };
    // This is the anchor that kPerformer and kOffset give, so each drag starts exactly on the
    // label.
    const VECTOR3 from(10.0f, 4.6f, 0.0f);
    const Drag drags[] = {
        {VECTOR3(10.5f, 4.6f, 0.0f), 64.0312f, VECTOR2(-0.780869f, 0.624695f)},
        {VECTOR3(10.0f, 4.2f, 0.0f), 80.0f, VECTOR2(0.0f, 1.0f)},
        {VECTOR3(10.0f, 5.6f, 0.0f), 60.0f, VECTOR2(0.0f, -1.0f)},
    };
    for (const Drag& drag : drags)
    {
        // The step is opposite to the pointer's movement and a hundred times as large. Moving 0.5
        // to the right gives (-50, 0), so the offset becomes (-50, 40) with length sqrt(2500 +
        // 1600) = 64.0312. Moving up by 1.0 gives (0, -60): the direction flips and the length
        // stays positive.
        const VECTOR2 offset = kOffset + LabelGeometry::DragStep(from, drag.to);
        const LabelGeometry::Placement placement = LabelGeometry::FromOffset(offset);
        EXPECT_NEAR(placement.length, drag.length, 1e-3) << drag.to.x << ", " << drag.to.y;
        EXPECT_NEAR(placement.direction.x, drag.direction.x, 1e-5);
        EXPECT_NEAR(placement.direction.y, drag.direction.y, 1e-5);
        // Direction times length must rebuild the offset, otherwise the label would not end up
        // under the pointer.
        const VECTOR2 anchor = LabelGeometry::Anchor(kPerformer, placement.direction * placement.length);
        EXPECT_NEAR(anchor.x, drag.to.x, 1e-5);
        EXPECT_NEAR(anchor.y, drag.to.y, 1e-5);
    }
}

TEST(LabelGeometryTest, ADragOntoThePerformerLeavesNoLengthAndTheUnitXDirection)
{
    // An offset of 50 puts the anchor where the step back is exact.
    const VECTOR2 offset(0.0f, 50.0f);
    // The anchor is at y 4.5, and going back up to 5.0 gives the step (0, -50), which cancels the
    // offset. Halves are exact in binary floating point, which 4.6 is not, so the checks below can
    // compare exactly.
    const VECTOR2 step = LabelGeometry::DragStep(VECTOR3(LabelGeometry::Anchor(kPerformer, offset)), kPerformer);
    const LabelGeometry::Placement placement = LabelGeometry::FromOffset(offset + step);
    EXPECT_EQ(placement.length, 0.0f);
    // A zero offset has no direction of its own and cannot be normalised, so a fixed unit vector
    // stands in and the direction is still usable.
    EXPECT_EQ(placement.direction, VECTOR2(1.0f, 0.0f));
}

TEST(LabelGeometryTest, AnglesTurnTheDownDirectionCounterClockwise)
{
    // Sine and cosine of 45 degrees, the size of both components on the diagonals.
    const float h = 0.70710678f;
    struct Turn
    {
        float degrees;
        VECTOR2 direction;
    };
    // An angle a gives (-sin a, cos a): 0 keeps (0, 1), which puts the label below the performer,
    // and 90 gives (-1, 0). 270 and -90 must agree, so negative angles need no wrapping by the
    // caller.
    const Turn turns[] = {{0.0f, VECTOR2(0.0f, 1.0f)},  {180.0f, VECTOR2(0.0f, -1.0f)}, {90.0f, VECTOR2(-1.0f, 0.0f)},
                          {270.0f, VECTOR2(1.0f, 0.0f)}, {-90.0f, VECTOR2(1.0f, 0.0f)},   {225.0f, VECTOR2(h, -h)},
                          {135.0f, VECTOR2(-h, -h)},    {315.0f, VECTOR2(h, h)},        {45.0f, VECTOR2(-h, h)}};
    for (const Turn& turn : turns)
    {
        const VECTOR2 direction = LabelGeometry::DirectionOfAngle(turn.degrees);
        EXPECT_NEAR(direction.x, turn.direction.x, 1e-5) << turn.degrees;
        EXPECT_NEAR(direction.y, turn.direction.y, 1e-5) << turn.degrees;
    }
}

TEST(LabelGeometryTest, LengthStepsAreHundredthsAndNeverNegative)
{
    // The step is given in field units and the length in hundredths of them, so 0.15 adds 15.
    EXPECT_FLOAT_EQ(LabelGeometry::SteppedLength(40.0f, 0.15f, false), 55.0f);
    EXPECT_FLOAT_EQ(LabelGeometry::SteppedLength(55.0f, -0.15f, false), 40.0f);
    // 10 - 15 would be -5, and the result is held at 0.
    EXPECT_FLOAT_EQ(LabelGeometry::SteppedLength(10.0f, -0.15f, false), 0.0f);
    // With the last argument true the length becomes 0 whatever the step; 40 and 0.15 would
    // otherwise give 55.
    EXPECT_FLOAT_EQ(LabelGeometry::SteppedLength(40.0f, 0.15f, true), 0.0f);
}
