/*
 * Holds delayed events in a multimap sorted by due time, with a single timer armed for the
 * earliest. Schedule and ProcessDue both end by arming the timer again, so it follows the front of
 * the map. Entries keep a bare pointer to their target state, which is why a state's pending
 * events must be dropped before it goes away.
 */
#include "motion/DelayedEventQueue.h"

#include "core/SeamSlot.h"

#include "core/SingletonRegistry.h"
#include "motion/CountEvent.h"
#include "motion/ThreadCountEvent.h"
#include "performers/PerformerList.h"

#include <wx/log.h>

#include <vector>

DelayedEventQueue* DelayedEventQueue::_instance = nullptr;

namespace
{
// A steady clock never runs backwards, so changing the system time does not shift pending events.
class SteadyClock : public DelayedEventQueue::Clock
{
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
};
} // namespace

DelayedEventQueue* DelayedEventQueue::GetInstance()
{
    if (!_instance)
    {
        _instance = new DelayedEventQueue();
        SingletonRegistry::Register(
            "DelayedEventQueue", [] { _instance->Clear(); }, &DelayedEventQueue::DestroyInstance);
    }
    return _instance;
}

void DelayedEventQueue::DestroyInstance()
{
    delete _instance;
    _instance = nullptr;
}

void DelayedEventQueue::ForgetState(const EventState* state)
{
    // Tests the pointer instead of calling GetInstance, so destroying a state never creates the
    // queue. The timer is left alone: an early wake finds nothing due and arms it again.
    if (!_instance)
        return;
    auto& pending = _instance->_pending;
    for (auto it = pending.begin(); it != pending.end();)
    {
        if (it->second->GetState() == state)
            it = pending.erase(it);
        else
            ++it;
    }
}

std::unique_ptr<DelayedEventQueue::Clock> DelayedEventQueue::Clock::MakeDefault()
{
    return std::make_unique<SteadyClock>();
}

DelayedEventQueue::DelayedEventQueue() : _timer(&_timerOwner)
{
    _timerOwner.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ProcessDue(); });
}

DelayedEventQueue::~DelayedEventQueue()
{
    _timer.Stop();
}

void DelayedEventQueue::Schedule(EventState& state, const CountEvent& event)
{
    const double delay = event.GetDelay();
    // The beat interval is read now and the due time is then fixed; a later tempo change does not
    // move the event.
    const long long wait = ThreadCountEvent::GetWait(PerformerListSingleton::GetInstance()->GetBeatInterval(), delay);
    const Clock::TimePoint due = SeamSlot<Clock>::Get().Now() + std::chrono::milliseconds(wait);
    // Equal keys keep their insertion order in a multimap.
    _pending.emplace(due, std::make_unique<ThreadCountEvent>(&state, event, delay));
    prv_RestartTimer();
}

void DelayedEventQueue::ProcessDue()
{
    const Clock::TimePoint now = SeamSlot<Clock>::Get().Now();
    // Due entries leave the map before any of them runs, so an event that changes the map cannot
    // disturb this loop. upper_bound includes entries due exactly now.
    std::vector<std::unique_ptr<ThreadCountEvent>> due;
    auto end = _pending.upper_bound(now);
    for (auto it = _pending.begin(); it != end; ++it)
        due.push_back(std::move(it->second));
    _pending.erase(_pending.begin(), end);

    for (auto& event : due)
        event->Entry();
    prv_RestartTimer();
}

void DelayedEventQueue::Clear()
{
    _pending.clear();
    _timer.Stop();
}

void DelayedEventQueue::prv_RestartTimer()
{
    _timer.Stop();
    if (_pending.empty())
        return;
    // Rounds up so the timer does not fire before the event is due: 2.3 ms left becomes 3. An
    // overdue event gives a negative wait, raised to 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(_pending.begin()->first - SeamSlot<Clock>::Get().Now());
    _timer.StartOnce(static_cast<int>(std::max<long long>(wait.count(), 0)));
}
