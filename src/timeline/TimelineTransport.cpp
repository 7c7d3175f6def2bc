#include "timeline/TimelineTransport.h"

#include "timeline/ThreadMetronome.h"

#include <wx/log.h>

std::unique_ptr<PlaybackTransport> PlaybackTransport::MakeDefault()
{
    return std::make_unique<TimelineTransport>();
}

TimelineTransport::TimelineTransport() = default;

TimelineTransport::~TimelineTransport()
{
    StopMetronome();
}

void TimelineTransport::StartMetronome(PanelTimeline* timeline, float tempo, int counts,
                                       const std::vector<int>& accents, bool useAccents)
{
    // Two sets must not click at once (at Hare speed a set's clicks outlast
    // the set).
    StopMetronome();
    // The clicks sound through the audio engine once the program has one.
    auto metronome = std::make_unique<ThreadMetronome>(timeline, tempo, counts, accents, useAccents,
                                                       ThreadMetronome::Click());
    if (metronome->Create() != wxTHREAD_NO_ERROR)
    {
        wxLogError("Can't create thread!");
        return;
    }
    metronome->SetPriority(wxPRIORITY_MAX);
    if (metronome->Run() != wxTHREAD_NO_ERROR)
    {
        wxLogError("Can't start thread!");
        return;
    }
    _metronome = std::move(metronome);
}

void TimelineTransport::StopMetronome()
{
    if (!_metronome)
        return;
    _metronome->RequestStop();
    _metronome->Wait();
    _metronome.reset();
}
