// The beat of playback frames: the delay to the next beat after a frame,
// on the beat counted from the start, without making up for late frames.
#include "view/FramePacer.h"

#include <gtest/gtest.h>

TEST(FramePacer, TheNextFrameComesOnTheNextBeatAfterNow)
{
    FramePacer pacer(60.0);
    EXPECT_NEAR(pacer.GetPeriod(), 1000.0 / 60.0, 1e-9);
    pacer.Start(1000.0);
    const struct
    {
        double now;
        int delay;
    } cases[] = {
        {1000.0, 17},   // at the start: one period on
        {1010.0, 7},    // a quick frame waits for the beat
        {1016.0, 1},    // just before a beat: at least a millisecond
        {1016.9, 16},   // just after it: the beat after
        {1050.0, 17},   // exactly on the third beat: the fourth
        {1070.0, 13},   // a late frame: the next beat, none made up
        {101010.0, 7},  // far on, no drift: the beats stay 16.67 ms apart
    };
    for (const auto& c : cases)
        EXPECT_EQ(pacer.GetDelayAfter(c.now), c.delay) << c.now;
}

TEST(FramePacer, TheRefreshRateSetsTheBeatAndAnUnknownOneCountsAsSixty)
{
    EXPECT_NEAR(FramePacer(144.0).GetPeriod(), 1000.0 / 144.0, 1e-9);
    EXPECT_NEAR(FramePacer(0.0).GetPeriod(), 1000.0 / 60.0, 1e-9);
    EXPECT_NEAR(FramePacer(-1.0).GetPeriod(), 1000.0 / 60.0, 1e-9);
}
