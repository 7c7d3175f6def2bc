// Which window pixels the field's kept picture covers, and the strips of
// the window around them where the field's drawing is still drawn.
#include <gtest/gtest.h>

#include "view/FieldBake.h"

#include <vector>

namespace
{
struct Span
{
    double from, to;
    int first, count;
};
} // namespace

// A pixel is on the field when its centre is: the edge at a lower centre
// includes it, the edge at a higher one leaves it out, as filling does; a
// turned view gives its edges the other way round.
TEST(FieldBake, PixelsAreThoseWhoseCentresLieOnTheField)
{
    const Span spans[] = {
        {10.2, 20.7, 10, 11}, {20.7, 10.2, 10, 11}, {10.5, 12.5, 10, 2},
        {10.6, 11.4, 11, 0},  {-3.7, 2.2, -4, 6},
    };
    for (const Span& span : spans)
    {
        FieldBake::Placement field;
        field.x[0] = span.from;
        field.x[1] = span.to;
        field.y[0] = span.to;
        field.y[1] = span.from;
        const FieldBake::Pixels pixels = FieldBake::PixelsOf(field);
        EXPECT_EQ(pixels.x, span.first) << span.from << ".." << span.to;
        EXPECT_EQ(pixels.width, span.count) << span.from << ".." << span.to;
        EXPECT_EQ(pixels.y, span.first) << span.from << ".." << span.to;
        EXPECT_EQ(pixels.height, span.count) << span.from << ".." << span.to;
    }
}

// The strips cover the viewport less the field's pixels, each pixel once.
TEST(FieldBake, StripsCoverTheWindowAroundTheFieldOnce)
{
    const int viewport[4] = {0, 0, 100, 50};
    const FieldBake::Pixels fields[] = {
        {10, 5, 30, 20},      // inside: four strips
        {-10, -5, 50, 100},   // over the left edge and beyond the top and bottom
        {-5, -5, 200, 200},   // over the whole window: none
        {-100, 0, 50, 50},    // off to the left: the whole window
        {90, 45, 40, 40},     // over the top right corner
    };
    for (const FieldBake::Pixels& field : fields)
    {
        FieldBake::Pixels strips[4];
        const int count = FieldBake::StripsAround(field, viewport, strips);
        std::vector<int> covered(100 * 50, 0);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x)
                if (x >= field.x && x < field.x + field.width && y >= field.y && y < field.y + field.height)
                    ++covered[y * 100 + x];
        for (int i = 0; i < count; ++i)
        {
            ASSERT_GT(strips[i].width, 0);
            ASSERT_GT(strips[i].height, 0);
            for (int y = strips[i].y; y < strips[i].y + strips[i].height; ++y)
                for (int x = strips[i].x; x < strips[i].x + strips[i].width; ++x)
                {
                    ASSERT_TRUE(x >= 0 && x < 100 && y >= 0 && y < 50) << x << ", " << y;
                    ++covered[y * 100 + x];
                }
        }
        for (int i = 0; i < 100 * 50; ++i)
            ASSERT_EQ(covered[i], 1) << "pixel " << i % 100 << ", " << i / 100 << " of the field at " << field.x
                                     << ", " << field.y;
    }
}
