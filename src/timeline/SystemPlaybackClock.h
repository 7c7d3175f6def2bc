#pragma once
// The system clock, in UTC milliseconds, as playback reads it.

#include "performers/PlaybackClock.h"

class SystemPlaybackClock : public PlaybackClock
{
public:
    long long Now() const override;
};
