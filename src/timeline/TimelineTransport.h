#pragma once
// The program's playback transport: the music plays through the music player
// and the audio engine; the metronome of the playing set runs on a thread of
// its own (ThreadMetronome) and clicks through the same engine.

#include "performers/PlaybackTransport.h"

class ThreadMetronome;

class TimelineTransport : public PlaybackTransport
{
public:
    TimelineTransport();
    ~TimelineTransport() override;
    TimelineTransport(const TimelineTransport&) = delete;
    TimelineTransport& operator=(const TimelineTransport&) = delete;

    bool IsMusicLoaded() const override;
    void PlayMusicFrom(int milliseconds) override;
    void DelayedPlay(int milliseconds) override;
    void StopMusic() override;

    void StartMetronome(TimelineModel* timeline, float tempo, int counts, const std::vector<int>& accents,
                        bool useAccents) override;
    void StopMetronome() override;

private:
    std::unique_ptr<ThreadMetronome> _metronome;
};
