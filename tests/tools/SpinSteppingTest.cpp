// The spin controls' stepping: wrapping or stopping at the ends, a button
// step checking only its own bound, the wheel, and typed commits.
#include "tools/framework/SpinStepping.h"

#include <gtest/gtest.h>

TEST(SpinSteppingTest, ButtonSteps)
{
    const struct
    {
        bool up;
        int value, min, max;
        bool wrap;
        int expected;
        bool send;
    } cases[] = {
        {true, 5, 0, 10, false, 6, true},
        {true, 10, 0, 10, false, 10, false}, // stops at the top silently
        {true, 10, 0, 10, true, 0, true},    // wraps to the bottom
        {false, 0, 0, 10, false, 0, false},
        {false, 0, 0, 10, true, 10, true},
        {true, 20, 0, 10, false, 10, false},  // set from code above max
        {true, 20, 0, 10, true, 0, true},
        {false, 20, 0, 10, false, 19, true},  // down checks only the lower bound
        {true, -5, 0, 10, false, -4, true},   // up checks only the upper bound
    };
    for (const auto& c : cases)
    {
        const SpinResult<int> r = c.up ? SpinStepping::Up(c.value, c.min, c.max, c.wrap)
                                       : SpinStepping::Down(c.value, c.min, c.max, c.wrap);
        EXPECT_EQ(r.value, c.expected) << (c.up ? "up " : "down ") << c.value << (c.wrap ? " wrap" : "");
        EXPECT_EQ(r.send, c.send) << (c.up ? "up " : "down ") << c.value << (c.wrap ? " wrap" : "");
    }
    // Decimal controls step by one too and stop at a bound that is no step away.
    const SpinResult<float> down = SpinStepping::Down(0.7f, 0.5f, 5.0f, false);
    EXPECT_FLOAT_EQ(down.value, 0.5f);
    EXPECT_FALSE(down.send);
    EXPECT_FLOAT_EQ(SpinStepping::Up(1.5f, 0.5f, 5.0f, false).value, 2.5f);
}

TEST(SpinSteppingTest, WheelSteps)
{
    const struct
    {
        int value, rotation;
        bool wrap;
        int expected;
        bool send;
    } cases[] = {
        {5, 120, false, 6, true},   {5, -360, false, 4, true}, // one step whatever the size
        {5, 0, false, 5, true},                                // in range: sent though unchanged
        {10, 120, false, 10, false}, {10, 120, true, 0, true},
        {0, -120, false, 0, false},  {0, -120, true, 10, true},
        {20, -120, false, 10, false},                          // the wheel checks both bounds
        {20, 0, true, 0, true},
    };
    for (const auto& c : cases)
    {
        const SpinResult<int> r = SpinStepping::Wheel(c.value, c.rotation, 0, 10, c.wrap);
        EXPECT_EQ(r.value, c.expected) << c.value << " " << c.rotation << (c.wrap ? " wrap" : "");
        EXPECT_EQ(r.send, c.send) << c.value << " " << c.rotation << (c.wrap ? " wrap" : "");
    }
}

TEST(SpinSteppingTest, TypedCommits)
{
    const struct
    {
        int typed, value, expected;
        bool send;
    } cases[] = {
        {7, 3, 7, true},   {15, 3, 10, true}, {-4, 3, 0, true},
        {15, 10, 10, true}, // clamped back to the value, still sent
        {3, 3, 3, false},
    };
    for (const auto& c : cases)
    {
        const SpinResult<int> r = SpinStepping::Commit(c.typed, c.value, 0, 10);
        EXPECT_EQ(r.value, c.expected) << c.typed << " over " << c.value;
        EXPECT_EQ(r.send, c.send) << c.typed << " over " << c.value;
    }
}
