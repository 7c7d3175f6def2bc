#pragma once
// A music clock moved by hand: the tests set its position and read the
// seeks the code under test made.

#include "timeline/MusicClock.h"

#include <vector>

class HandClock : public MusicClock
{
public:
    long long position = 0;
    bool playing = false;
    std::vector<long long> seeks;

    bool IsPlaying() override { return playing; }
    long long Tell() override { return position; }
    long long Length() override { return 120000; }
    void Play() override { playing = true; }
    void Stop() override
    {
        playing = false;
        position = 0;
    }
    void Seek(long long milliseconds) override
    {
        position = milliseconds;
        seeks.push_back(milliseconds);
    }
};
