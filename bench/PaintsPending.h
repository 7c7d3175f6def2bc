#pragma once
// Waiting for what a command made the toolkit paint: the benchmarks of the
// real window's commands count a command as done when its last paint has
// ended, its GL work finished.

#include <wx/app.h>
#include <wx/event.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include <chrono>

namespace benchsupport
{
// Counts the paint events the toolkit sends to any window.
class PaintCounter : public wxEventFilter
{
public:
    PaintCounter() { wxEvtHandler::AddFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT)
            ++paints;
        return Event_Skip;
    }
    unsigned paints = 0;
};

inline unsigned Paints()
{
    static PaintCounter* const counter = new PaintCounter;
    return counter->paints;
}

// Runs the toolkit's event loop, where its frame clock sends the paints,
// until no paint came for a while (at most a few seconds: nothing here
// paints on its own); the moment the last paint ended, or `since` when none
// came.
inline std::chrono::steady_clock::time_point DrawPending(std::chrono::steady_clock::time_point since)
{
    using Clock = std::chrono::steady_clock;
    auto end = since;
    auto quiet = Clock::now();
    const auto limit = quiet + std::chrono::seconds(3);
    while (Clock::now() - quiet < std::chrono::milliseconds(60) && Clock::now() < limit)
    {
        const unsigned before = Paints();
        wxTheApp->Yield(true);
        if (Paints() == before)
        {
            wxMilliSleep(1);
            continue;
        }
        glFinish();
        end = quiet = Clock::now();
    }
    return end;
}
} // namespace benchsupport
