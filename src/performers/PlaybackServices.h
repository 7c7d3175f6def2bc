#pragma once
// What the playback clock and the mouse input of the performer list need
// from outside the document: the system clock, the metronome of a set, the
// music, the field view's state and the keyboard and mouse state. The default
// reads the real clock and runs the metronome thread; tests give the list a
// double they drive by hand (PerformerListSingleton::SetPlaybackServices).

#include <memory>
#include <vector>

class TimelineModel;
class ThreadMetronome;

class PlaybackServices
{
public:
    PlaybackServices();
    virtual ~PlaybackServices();
    PlaybackServices(const PlaybackServices&) = delete;
    PlaybackServices& operator=(const PlaybackServices&) = delete;

    // The system clock, UTC milliseconds.
    virtual long long Now() const;
    // Starts the clicks of a set at its tempo (beats per minute, not scaled
    // by the speed mode); accents are counts within the set. The clicks of
    // the set before stop first.
    virtual void StartMetronome(TimelineModel* timeline, float tempo, int counts, const std::vector<int>& accents,
                                bool useAccents);
    // Silences the metronome of the set that is playing and waits for its
    // thread to end.
    virtual void StopMetronome();
    virtual bool IsMusicLoaded() const;
    // Seeks the music to the time (ms) and plays it.
    virtual void PlayMusicFrom(int milliseconds);
    // Starts the music after that many milliseconds.
    virtual void DelayedPlay(int milliseconds);
    virtual void StopMusic();
    // A tool holds the mouse exclusively: playback must not start.
    virtual bool ToolIsMouseExclusive() const { return false; }
    virtual void Bell();
    // The main panel's display mode; 99 renders frames at a fixed step.
    virtual int GetDisplayMode() const { return 0; }
    // The keyboard modifiers held now (wxMOD_ flags) and the left mouse
    // button, as the field view's mouse input needs them.
    virtual int GetKeyModifiers() const;
    virtual bool IsLeftButtonDown() const;

private:
    std::unique_ptr<ThreadMetronome> _metronome;
};
