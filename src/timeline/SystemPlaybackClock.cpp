#include "timeline/SystemPlaybackClock.h"

#include <wx/time.h>

std::unique_ptr<PlaybackClock> PlaybackClock::MakeDefault()
{
    return std::make_unique<SystemPlaybackClock>();
}

long long SystemPlaybackClock::Now() const
{
    return wxGetUTCTimeMillis().GetValue();
}
