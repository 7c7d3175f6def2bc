/*
 * Keeps a clone of a count event beside the state it is meant for; Entry applies that clone, while
 * the static GetWait only converts a beat delay to milliseconds.
 */
#include "motion/ThreadCountEvent.h"

#include "motion/CountEvent.h"
#include "motion/EventState.h"

#include <wx/log.h>

#include <cmath>

ThreadCountEvent::ThreadCountEvent(EventState* current, const CountEvent& event, double delay)
    : _current(current), _event(event.Clone()), _delay(delay)
{
}

ThreadCountEvent::~ThreadCountEvent() = default;

long long ThreadCountEvent::GetWait(long long beatInterval, double delay)
{
    const double wait = static_cast<double>(beatInterval) * delay;
    // Truncated, a wait above 5000 ms or below 0 becomes 0; so does NaN.
    if (!(wait > -1.0 && wait < 5001.0))
        return 0;
    // With a 500 ms beat, a delay of 1.5 gives 750; a product of 5000.9 passes the test and
    // truncates to 5000.
    return static_cast<long long>(wait);
}

void ThreadCountEvent::Entry()
{
    wxLogDebug("ThreadCountEvent::Entry");
    if (!_current || !_event)
    {
        wxLogError("ThreadCountEvent::Entry: Event pointers are not valid");
        return;
    }
    wxLogDebug("ThreadCountEvent::Entry: current=%ld, event=%ld", reinterpret_cast<long>(_current),
               reinterpret_cast<long>(_event.get()));
    _current->ApplyEvent(*_event);
}
