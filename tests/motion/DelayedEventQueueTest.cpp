// Delayed count events: queued on the GUI thread, applied once their delay
// (in beats of the performer list's beat interval) has passed on the queue's
// clock, in order; dropped on stop, on a document reset and with their state.
#include <gtest/gtest.h>

#include "EventTestSupport.h"

#include "core/SingletonRegistry.h"
#include "motion/CEAngleLowerBody.h"
#include "motion/CEAnimation.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CountObject.h"
#include "core/SeamSlot.h"
#include "motion/DelayedEventQueue.h"
#include "motion/EventState.h"
#include "motion/ThreadCountEvent.h"
#include "performers/PerformerList.h"

#include <wx/app.h>
#include <wx/utils.h>

using namespace eventtest;
using namespace std::chrono_literals;

namespace
{
// Reads the time through a pointer on each call, so a test can move time forward after the queue
// has been given the clock.
class TestClock : public DelayedEventQueue::Clock
{
public:
    explicit TestClock(TimePoint* now) : _now(now) {}
    TimePoint Now() const override { return *_now; }

private:
    // Borrowed from the fixture. The clock must not be asked for the time once the fixture is
    // gone.
    TimePoint* _now;
};

class DelayedEventQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With 500 ms to a beat, a delay of 2 waits 1000 ms. The tests below are worked out from
        // this interval.
        PerformerListSingleton::GetInstance()->SetBeatInterval(500);
        SeamSlot<DelayedEventQueue::Clock>::Set(std::make_unique<TestClock>(&_now));
    }
    DelayedEventQueue* Queue() { return DelayedEventQueue::GetInstance(); }
    // Time moves before the queue is processed, so an event due exactly at the new time is applied
    // by this call.
    void Advance(std::chrono::milliseconds step)
    {
        _now += step;
        Queue()->ProcessDue();
    }

    static CEAngleLowerBody Lower(float angle, float delay) { return CEAngleLowerBody(angle, delay); }

    DelayedEventQueue::Clock::TimePoint _now{};
};
} // namespace

TEST(ThreadCountEventTest, WaitIsDelayTimesBeatIntervalBounded)
{
    struct Case
    {
        long long interval;
        double delay;
        long long wait;
    };
    // The product is cut to whole milliseconds before the upper bound of 5000 is checked: 1000 x
    // 5.0009 = 5000.9 becomes 5000 and is kept, but 500 x 10.002 = 5001 is over it and gives no
    // wait at all, not the maximum. 333 x 0.5 = 166.5 becomes 166, and a negative delay gives 0.
    const Case cases[] = {
        {500, 2.0, 1000}, {500, 10.0, 5000}, {500, 11.0, 0}, {500, 10.002, 0}, {1000, 5.0009, 5000},
        {500, -1.0, 0},   {0, 3.0, 0},       {333, 0.5, 166},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThreadCountEvent::GetWait(c.interval, c.delay), c.wait) << c.interval << " x " << c.delay;
}

TEST_F(DelayedEventQueueTest, AppliedAfterTheWaitInOrder)
{
    EventState state;
    CountObject count(4);
    count.SetEvent(new CEAngleLowerBody(45.0f, 2.0f));        // waits 1000 ms
    count.SetEvent(new CEMarchingTechnique(MarchingStyle::crab)); // no delay: at once
    count.GetCurrentStatus(state, true);
    EXPECT_EQ(state.GetMarchingTechnique().GetStyle(), MarchingStyle::crab);
    EXPECT_EQ(state.GetLowerBody().GetAngle(), 0.0f);

    // One millisecond short of the wait, nothing may be applied yet. The next step reaches 1000 ms
    // exactly, which is enough.
    Advance(999ms);
    EXPECT_EQ(state.GetLowerBody().GetAngle(), 0.0f);
    Advance(1ms);
    EXPECT_EQ(state.GetLowerBody().GetAngle(), 45.0f);
    EXPECT_EQ(state.GetLowerBody().GetDelay(), 2.0f);
    EXPECT_EQ(Queue()->GetPendingCount(), 0u);

    // Later-due events apply later; equal due times keep their queue order.
    Queue()->Schedule(state, Lower(1.0f, 4.0f));
    // This event and the next are due after 500 ms, the one before after 2000 ms. The two equal
    // ones apply in queue order, so angle 3 overwrites 2, and angle 1 arrives last although it was
    // queued first.
    Queue()->Schedule(state, Lower(2.0f, 1.0f));
    Queue()->Schedule(state, Lower(3.0f, 1.0f));
    Advance(500ms);
    EXPECT_EQ(state.GetLowerBody().GetAngle(), 3.0f);
    Advance(1500ms);
    EXPECT_EQ(state.GetLowerBody().GetAngle(), 1.0f);
}

TEST_F(DelayedEventQueueTest, DelaysAreIgnoredOutsidePlayback)
{
    EventState state;
    CountObject count(4);
    count.SetEvent(new CEAngleLowerBody(45.0f, 2.0f));
    // Passing false applies the event at once in spite of its two beats of delay, and leaves the
    // queue empty.
    count.GetCurrentStatus(state, false);
    EXPECT_EQ(state.GetLowerBody().GetAngle(), 45.0f);
    EXPECT_EQ(Queue()->GetPendingCount(), 0u);
}

TEST_F(DelayedEventQueueTest, TheStoredEventMayGoBeforeItApplies)
{
    EventState state;
    {
        CountObject count(4);
        count.SetEvent(new CEAnimation(1.0f, "Walk", 0.5f, true));
        // The count object and its event are destroyed at the end of this block, before the 500 ms
        // are over, so the queue has to hold a copy of its own.
        count.GetCurrentStatus(state, true);
    }
    Advance(500ms);
    EXPECT_EQ(state.GetAnimation().animationName, "Walk");
}

TEST_F(DelayedEventQueueTest, DroppedOnStopResetAndWithTheirState)
{
    EventState kept;
    Queue()->Schedule(kept, Lower(10.0f, 1.0f));
    Queue()->Clear(); // playback stopped
    Advance(1000ms);
    EXPECT_EQ(kept.GetLowerBody().GetAngle(), 0.0f);

    Queue()->Schedule(kept, Lower(20.0f, 1.0f));
    {
        // When this state is destroyed its waiting event must leave the queue, which would
        // otherwise apply it to an object that no longer exists. The event for the other state
        // remains and still applies.
        EventState gone;
        Queue()->Schedule(gone, Lower(30.0f, 1.0f));
        EXPECT_EQ(Queue()->GetPendingCount(), 2u);
    }
    EXPECT_EQ(Queue()->GetPendingCount(), 1u);
    Advance(500ms);
    EXPECT_EQ(kept.GetLowerBody().GetAngle(), 20.0f);

    // A document reset resets every singleton; the queue forgets its events.
    Queue()->Schedule(kept, Lower(40.0f, 1.0f));
    SingletonRegistry::ResetAll();
    EXPECT_EQ(DelayedEventQueue::GetInstance()->GetPendingCount(), 0u);
}

TEST_F(DelayedEventQueueTest, TheTimerAppliesOnTheGuiThread)
{
    // The other tests drive the queue by hand through Advance. With the real clock back in place,
    // nothing here calls ProcessDue, so the event can arrive only through the timer.
    SeamSlot<DelayedEventQueue::Clock>::Set(nullptr); // the steady clock
    PerformerListSingleton::GetInstance()->SetBeatInterval(20);
    EventState state;
    Queue()->Schedule(state, Lower(60.0f, 2.0f)); // 40 ms
    EXPECT_EQ(state.GetLowerBody().GetAngle(), 0.0f);
    // The limit turns a timer that does not fire into a failed check instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (state.GetLowerBody().GetAngle() == 0.0f && std::chrono::steady_clock::now() < deadline)
    {
        // Yield lets the application handle its pending events, the timer's among them. Sleeping
        // alone would block the GUI thread and the angle would stay 0.
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    EXPECT_EQ(state.GetLowerBody().GetAngle(), 60.0f);
}
