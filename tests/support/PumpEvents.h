#pragma once
// Runs the GUI thread's queued calls (results of worker threads) until a
// condition holds or the time is up.

#include <wx/app.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>

namespace testsupport
{
inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 15000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end)
    {
        wxTheApp->ProcessPendingEvents();
        if (done())
            return true;
        wxMilliSleep(5);
    }
    wxTheApp->ProcessPendingEvents();
    return done();
}

// Lets queued calls run for a while (to see that nothing more arrives).
inline void PumpFor(int ms)
{
    PumpUntil([] { return false; }, ms);
}

// Runs the toolkit's own event loop, where timers fire and the display is
// answered, until a condition holds or the time is up.
inline bool YieldUntil(const std::function<bool()>& done, int timeoutMs = 15000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end)
    {
        wxTheApp->Yield(true);
        if (done())
            return true;
        wxMilliSleep(5);
    }
    return done();
}

inline void YieldFor(int ms)
{
    YieldUntil([] { return false; }, ms);
}
} // namespace testsupport
