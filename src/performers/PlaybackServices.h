#pragma once
// What the playback clock and the mouse input of the performer list need
// from outside the document: the system clock, the metronome of a set, the
// music, the field view's state and the keyboard and mouse state. The default reads the real clock and starts nothing
// audible; tests give the list a double they drive by hand
// (PerformerListSingleton::SetPlaybackServices).

#include <vector>

class PanelTimeline;

class PlaybackServices
{
public:
    virtual ~PlaybackServices() = default;

    // The system clock, UTC milliseconds.
    virtual long long Now() const;
    // Starts the clicks of a set at its tempo (beats per minute, not scaled
    // by the speed mode); accents are counts within the set.
    virtual void StartMetronome(PanelTimeline* timeline, float tempo, int counts, const std::vector<int>& accents,
                                bool useAccents);
    // Silences the metronome of the set that is playing.
    virtual void StopMetronome();
    virtual bool IsMusicLoaded() const { return false; }
    // Plays the music from the time (ms); a negative time starts it after
    // that many milliseconds instead.
    virtual void PlayMusicFrom(int milliseconds);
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
};
