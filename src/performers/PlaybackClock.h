#pragma once
// The clock playback reads when no music sets the time. The default is the
// system clock (timeline/SystemPlaybackClock); tests and benchmarks install
// one they advance by hand.

#include <memory>

class PlaybackClock
{
public:
    virtual ~PlaybackClock() = default;

    // Milliseconds, UTC.
    virtual long long Now() const = 0;

    // The system clock (SeamSlot<PlaybackClock>).
    static std::unique_ptr<PlaybackClock> MakeDefault();
};
