// The painted marks of a football field as quads: what the field shows of
// them (end lines, sidelines, yard lines, hash bars, ticks, the cross), in
// the colours and places of a college field, and the numbers read from
// the front and, turned, from the back.
#include "view/FieldMarkings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
const VECTOR4 kLine(1.0f, 1.0f, 1.0f, 1.0f);
const VECTOR4 kHash(0.5f, 0.5f, 0.5f, 1.0f);

// The centre of quad q.
VECTOR2 Centre(const FieldMarkings::Quads& quads, std::size_t q)
{
    VECTOR2 sum(0.0f, 0.0f);
    for (std::size_t c = 0; c < 4; ++c)
        sum = sum + VECTOR2(quads.positions[(q * 4 + c) * 2], quads.positions[(q * 4 + c) * 2 + 1]);
    return sum * 0.25f;
}

std::size_t QuadsIn(const FieldMarkings::Quads& quads, const VECTOR4& colour)
{
    std::size_t count = 0;
    for (std::size_t q = 0; q < quads.GetCorners() / 4; ++q)
        count += quads.colours[q * 16] == colour.r && quads.colours[q * 16 + 1] == colour.g ? 1 : 0;
    return count;
}
} // namespace

TEST(FieldMarkings, EveryMarkOfACollegeFieldInItsColour)
{
    const FieldMarkings marks(19.5f, 8.0f, 2.0f, kLine, kHash);
    const FieldMarkings::Quads& lines = marks.GetLines();
    ASSERT_EQ(lines.texCoords.size(), lines.GetCorners() * 2);
    ASSERT_EQ(lines.colours.size(), lines.GetCorners() * 4);
    // 2 end lines, 2 sidelines, 21 yard lines and the 2 bars of the cross;
    // 2 hash bars a yard line, and 4 ticks on 4 rows between two lines.
    EXPECT_EQ(QuadsIn(lines, kLine), 2u + 2u + 21u + 2u);
    EXPECT_EQ(QuadsIn(lines, kHash), 21u * 2u + 20u * 16u);
    // No tick beyond the last goal line; the end lines at 18.
    float right = -100.0f;
    for (std::size_t q = 0; q < lines.GetCorners() / 4; ++q)
        if (lines.colours[q * 16] == kHash.r)
            right = std::max(right, Centre(lines, q).x);
    EXPECT_NEAR(right, 15.0f, 1e-4f);
    EXPECT_NEAR(Centre(lines, 1).x, 18.0f, 1e-4f);
    // The sidelines reach past both ends of the surface by half a line.
    EXPECT_FLOAT_EQ(lines.positions[2 * 8 + 2], 19.5f + FieldMarkings::kHalfLine);
}

TEST(FieldMarkings, NumbersReadFromTheFrontAndTurnedFromTheBack)
{
    const FieldMarkings marks(19.5f, 8.0f, 2.0f, kLine, kHash);
    // Eleven numbers a side: a nought each, two at the goal lines ("00").
    EXPECT_EQ(marks.GetDigit(0).GetCorners() / 4, 26u);
    EXPECT_EQ(marks.GetDigit(5).GetCorners() / 4, 2u);
    for (int digit = 1; digit <= 4; ++digit)
        EXPECT_EQ(marks.GetDigit(digit).GetCorners() / 4, 4u) << digit;
    // The 50: from the front its 5 stands left of midfield, below the
    // field's middle; from the back, turned, right of it and above.
    const FieldMarkings::Quads& five = marks.GetDigit(5);
    const VECTOR2 front = Centre(five, 0);
    const VECTOR2 back = Centre(five, 1);
    EXPECT_LT(front.x, 0.0f);
    EXPECT_NEAR(front.y, -5.6f, 1e-4f);
    EXPECT_NEAR(back.x, -front.x, 1e-4f);
    EXPECT_NEAR(back.y, 5.6f, 1e-4f);
    // Turned: the corner that shows the image's top-left lies at the top
    // from the front and at the bottom from the back.
    EXPECT_GT(five.positions[1], front.y);
    EXPECT_LT(five.positions[8 + 1], back.y);
}
