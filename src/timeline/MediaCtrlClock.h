#pragma once
// The music clock of the program: the process-wide music player.

#include "timeline/MusicClock.h"

class MediaCtrlClock : public MusicClock
{
public:
    bool IsPlaying() override;
    long long Tell() override;
    long long Length() override;
    void Play() override;
    void Stop() override;
    void Seek(long long milliseconds) override;
};
