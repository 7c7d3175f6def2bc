// The tool panel's scroll arithmetic.
#include "tools/framework/PanelScrolling.h"

#include <gtest/gtest.h>

TEST(PanelScrollingTest, ScrollStaysBetweenTopAndBottom)
{
    const struct
    {
        int offset, dy, content, client, expected;
    } cases[] = {
        {0, -50, 500, 300, -50},    // down into the content
        {-50, 80, 500, 300, 0},     // past the top stops at the top
        {-150, -100, 500, 300, -200}, // past the bottom stops there
        {-200, -1, 500, 300, -200},
        {0, -30, 300, 300, 0},      // content exactly as tall: nothing to scroll
        {0, -30, 200, 300, 0},      // content shorter: offset kept
        {0, 30, 200, 300, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanelScrolling::Scrolled(c.offset, c.dy, c.content, c.client), c.expected)
            << c.offset << " " << c.dy << " " << c.content << " " << c.client;
}

TEST(PanelScrollingTest, SliderAndOffsetAgree)
{
    const struct
    {
        int offset, content, client, slider;
    } cases[] = {
        {0, 500, 300, 0}, {-200, 500, 300, 100}, {-100, 500, 300, 50}, {-33, 400, 300, 33}, {0, 300, 300, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(PanelScrolling::SliderValue(c.offset, c.content, c.client), c.slider) << c.offset;
        // Moving the slider to that value from the top lands on the offset.
        EXPECT_EQ(PanelScrolling::ScrollForSlider(c.slider, 0, c.content, c.client), c.offset) << c.slider;
    }
    // From elsewhere, the scroll is the difference to the target.
    EXPECT_EQ(PanelScrolling::ScrollForSlider(25, -100, 500, 300), 50);
}

TEST(PanelScrollingTest, WheelScroll)
{
    const struct
    {
        int rotation, dy;
    } cases[] = {{120, 30}, {-120, -30}, {100, 100}, {-100, -100}, {40, 40}, {0, 0}, {240, 60}, {101, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(PanelScrolling::WheelScroll(c.rotation), c.dy) << c.rotation;
}
