#pragma once
// The program's playback transport: the metronome of the playing set runs on
// a thread of its own (ThreadMetronome); the music stays silent until the
// program has an audio engine.

#include "performers/PlaybackTransport.h"

class ThreadMetronome;

class TimelineTransport : public PlaybackTransport
{
public:
    TimelineTransport();
    ~TimelineTransport() override;
    TimelineTransport(const TimelineTransport&) = delete;
    TimelineTransport& operator=(const TimelineTransport&) = delete;

    bool IsMusicLoaded() const override { return false; }
    void PlayMusicFrom(int) override {}
    void DelayedPlay(int) override {}
    void StopMusic() override {}

    void StartMetronome(PanelTimeline* timeline, float tempo, int counts, const std::vector<int>& accents,
                        bool useAccents) override;
    void StopMetronome() override;

private:
    std::unique_ptr<ThreadMetronome> _metronome;
};
