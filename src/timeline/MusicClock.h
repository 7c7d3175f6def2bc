#pragma once
// The music as the set-time recorder sees it: where it is, whether it plays,
// and the transport. The music player answers in the program; tests give a
// clock they move by hand.

class MusicClock
{
public:
    virtual ~MusicClock() = default;
    virtual bool IsPlaying() = 0;
    // The position and the length of the music in milliseconds.
    virtual long long Tell() = 0;
    virtual long long Length() = 0;
    virtual void Play() = 0;
    // Stops and rewinds to the start.
    virtual void Stop() = 0;
    virtual void Seek(long long milliseconds) = 0;
};
