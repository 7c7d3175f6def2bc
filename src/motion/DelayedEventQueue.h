#pragma once
// Applies delayed count events on the GUI thread. Each pending event waits
// its delay (in beats, times the performer list's beat interval) on a clock;
// a one-shot timer wakes the queue when the earliest event is due. Pending
// events are dropped when playback stops or the document changes (Clear), and
// when the state they target is destroyed (ForgetState).

#include <wx/event.h>
#include <wx/timer.h>

#include <chrono>
#include <map>
#include <memory>

class CountEvent;
class EventState;
class ThreadCountEvent;

class DelayedEventQueue
{
public:
    // The time source of the queue; the program uses a steady clock, tests
    // install one they advance by hand (SeamSlot<DelayedEventQueue::Clock>).
    class Clock
    {
    public:
        using TimePoint = std::chrono::steady_clock::time_point;
        virtual ~Clock() = default;
        virtual TimePoint Now() const = 0;
        static std::unique_ptr<Clock> MakeDefault();
    };

    static DelayedEventQueue* GetInstance();
    static void DestroyInstance();
    // Drops the pending events of the state when the queue exists.
    static void ForgetState(const EventState* state);

    ~DelayedEventQueue();

    // Queues the event (copied) for the state, due after its delay.
    void Schedule(EventState& state, const CountEvent& event);
    // Applies every event that is due, earliest first; events due at the
    // same moment in the order they were queued.
    void ProcessDue();
    // Drops every pending event.
    void Clear();

    size_t GetPendingCount() const { return _pending.size(); }

private:
    DelayedEventQueue();
    DelayedEventQueue(const DelayedEventQueue&) = delete;
    DelayedEventQueue& operator=(const DelayedEventQueue&) = delete;

    void prv_RestartTimer();

    std::multimap<Clock::TimePoint, std::unique_ptr<ThreadCountEvent>> _pending;
    wxEvtHandler _timerOwner;
    wxTimer _timer;

    static DelayedEventQueue* _instance;
};
