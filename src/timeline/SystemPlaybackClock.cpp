/*
 * Gives playback the milliseconds elapsed since the Unix epoch.
 */
#include "timeline/SystemPlaybackClock.h"

#include <wx/time.h>

long long SystemPlaybackClock::Now() const
{
    return wxGetUTCTimeMillis().GetValue();
}
