// The metronome thread of a set: its period, its clicks and accents, the
// timeline's switch, and a stop in the middle of a set.
#include <gtest/gtest.h>

#include "timeline/TimelineModel.h"
#include "timeline/ThreadMetronome.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
// The clicks a metronome sounded, in order; true for an accented one.
struct Clicks
{
    std::mutex mutex;
    std::vector<bool> heard;

    ThreadMetronome::Click Sink()
    {
        return [this](bool accent) {
            std::lock_guard<std::mutex> lock(mutex);
            heard.push_back(accent);
        };
    }
};

// Runs a metronome of the set to its end.
void RunToEnd(ThreadMetronome& metronome)
{
    ASSERT_EQ(metronome.Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(metronome.Run(), wxTHREAD_NO_ERROR);
    metronome.Wait();
}

TEST(ThreadMetronomeTest, PeriodFollowsTheTempo)
{
    const std::pair<float, int> cases[] = {{120.0f, 500}, {160.0f, 375}, {140.0f, 428}, {0.0f, 1000}, {-5.0f, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(ThreadMetronome::GetPeriod(c.first), c.second) << c.first;
}

TEST(ThreadMetronomeTest, ClicksEveryCountWithAccentsWhereSubsetsBegin)
{
    TimelineModel timeline;
    timeline.SetMetronomeOn(true);
    struct Case
    {
        int counts;
        bool useAccents;
        std::vector<bool> heard;
    };
    const Case cases[] = {{8, true, {true, false, false, false, true, false, false, false}},
                          {3, false, {false, false, false}},
                          {0, true, {}}};
    for (const Case& c : cases)
    {
        Clicks clicks;
        ThreadMetronome metronome(&timeline, 60000.0f, c.counts, {0, 4}, c.useAccents, clicks.Sink());
        RunToEnd(metronome);
        EXPECT_EQ(clicks.heard, c.heard) << c.counts;
    }
}

TEST(ThreadMetronomeTest, SilentWhileTheTimelineSwitchIsOff)
{
    TimelineModel timeline;
    Clicks clicks;
    ThreadMetronome metronome(&timeline, 60000.0f, 4, {}, false, clicks.Sink());
    RunToEnd(metronome);
    EXPECT_TRUE(clicks.heard.empty());
}

TEST(ThreadMetronomeTest, AStopEndsTheSetBeforeItsNextClick)
{
    TimelineModel timeline;
    timeline.SetMetronomeOn(true);
    Clicks clicks;
    // One click a minute: only a stop that cuts the pause short ends it soon.
    ThreadMetronome metronome(&timeline, 1.0f, 3, {}, false, clicks.Sink());
    ASSERT_EQ(metronome.Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(metronome.Run(), wxTHREAD_NO_ERROR);
    for (;;)
    {
        {
            std::lock_guard<std::mutex> lock(clicks.mutex);
            if (!clicks.heard.empty())
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    metronome.RequestStop();
    metronome.Wait();
    EXPECT_EQ(clicks.heard.size(), 1u);
}
} // namespace
