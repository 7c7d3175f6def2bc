/*
 * Entry waits out the delay on a condition variable and then queues the play request to the
 * target, unless RequestStop sets the flag first under the same mutex.
 */
#include "timeline/MediaThread.h"

#include <wx/event.h>

#include <chrono>

MediaThread::MediaThread(wxEvtHandler* target, long long delayMs, long generation)
    : wxThread(wxTHREAD_JOINABLE), _delay(delayMs), _target(target), _generation(generation)
{
}

void MediaThread::RequestStop()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopRequested = true;
    }
    _wake.notify_all();
}

wxThread::ExitCode MediaThread::Entry()
{
    {
        std::unique_lock<std::mutex> lock(_mutex);
        const auto delay = std::chrono::milliseconds(_delay > 0 ? _delay : 0);
        // The predicate also catches a stop requested before the wait began, and ignores spurious
        // wake-ups.
        if (_wake.wait_for(lock, delay, [this] { return _stopRequested; }))
            return static_cast<ExitCode>(0);
    }
    auto* request = new wxCommandEvent(wxEVT_CHECKBOX, kPlayRequestId);
    request->SetExtraLong(_generation);
    wxQueueEvent(_target, request);
    return static_cast<ExitCode>(0);
}
