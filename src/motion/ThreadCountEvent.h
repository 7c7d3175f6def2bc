#pragma once
// One pending delayed count event: the event (a copy of the stored one) and
// the performer state that receives its values once the delay has passed.
// The delayed-event queue owns it and runs it on the GUI thread.

#include <memory>

class CountEvent;
class EventState;

class ThreadCountEvent
{
public:
    // Keeps a clone of the event; the state must outlive this object or
    // forget it through the queue (EventState's destructor does).
    ThreadCountEvent(EventState* current, const CountEvent& event, double delay);
    ~ThreadCountEvent();

    // The wait in milliseconds: the delay in beats times the beat interval,
    // truncated. A wait above 5000 ms (or negative) becomes 0.
    static long long GetWait(long long beatInterval, double delay);

    // Applies the event to the state.
    void Entry();

    EventState* GetState() const { return _current; }
    double GetDelay() const { return _delay; }

private:
    EventState* _current;
    std::unique_ptr<CountEvent> _event;
    double _delay;
};
