#pragma once
// What sounds while the performer list plays: the music of the production
// and the metronome of the set that is playing. The performer list only
// starts and stops them; the default (the timeline's transport) runs the
// metronome's clicks on a thread of their own and plays the music through
// the audio engine. Tests install a double that records.

#include <memory>
#include <vector>

class TimelineModel;

class PlaybackTransport
{
public:
    virtual ~PlaybackTransport() = default;

    virtual bool IsMusicLoaded() const = 0;
    // Seeks the music to the time (ms) and plays it.
    virtual void PlayMusicFrom(int milliseconds) = 0;
    // Starts the music from its beginning after that many milliseconds.
    virtual void DelayedPlay(int milliseconds) = 0;
    virtual void StopMusic() = 0;

    // Starts the clicks of a set at its tempo (beats per minute, not scaled
    // by the speed mode); accents are counts within the set, sounded when
    // useAccents is on. The timeline's metronome switch is followed at each
    // click. The clicks of the set before stop first.
    virtual void StartMetronome(TimelineModel* timeline, float tempo, int counts, const std::vector<int>& accents,
                                bool useAccents) = 0;
    // Silences the metronome and waits until it has stopped.
    virtual void StopMetronome() = 0;

    // The metronome thread and the program's music (SeamSlot<PlaybackTransport>).
    static std::unique_ptr<PlaybackTransport> MakeDefault();
};
