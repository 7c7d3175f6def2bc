#pragma once
// The program's sound output: the music (one file, decoded whole into memory
// at the output's rate as 16-bit samples, so that a programme of half an hour
// stays compact) and two synthesised metronome clicks, mixed in the output's
// callback. The output starts with the first sound and runs until the music
// is unloaded; pausing or stopping the music leaves it, and the clicks,
// running. Without a sound output the engine plays to a silent one that
// keeps the system clock's pace, so music and clicks keep their time. The
// music player drives the music in milliseconds, the metronome thread asks
// for clicks. Positions are frames of the output's rate, so milliseconds and
// frames convert with one rate.
//
// Two locks: _mutex serialises the public operations (the GUI thread and the
// metronome threads call them), and _mixMutex guards the voices, held only
// for a few assignments by an operation and for one block by the callback.
// Decoding happens outside _mixMutex, so a load never makes the callback
// wait, and the callback never waits on the GUI thread.

#include "platform/AudioOutput.h"

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class AudioEngine
{
public:
    // Makes the output of the next instance: SDL's unless a test sets one.
    using OutputMaker = std::function<std::unique_ptr<AudioOutput>()>;

    static AudioEngine* GetInstance();
    // Deletes the instance; the next GetInstance makes a fresh one.
    static void DestroyInstance();
    // Sounds a click of the instance, when there is one (a metronome thread
    // calls it: the instance cannot go while the click is asked for).
    static void SoundClick(bool accent);
    // Returns the maker it replaces; an empty maker restores SDL's.
    static OutputMaker SetOutputMaker(OutputMaker maker);

    explicit AudioEngine(std::unique_ptr<AudioOutput> output);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Replaces the music by the file; false, with nothing loaded, when it
    // cannot be opened or decoded.
    bool LoadFile(const wxString& path);
    // Why the last LoadFile failed, in plain words; empty after one that
    // succeeded.
    wxString GetLoadFailure();
    // Releases the music; nothing is loaded afterwards.
    void UnloadFile();
    bool Play();
    bool Pause();
    // Stops the music and rewinds it to the start.
    bool Stop();
    bool Seek(long long milliseconds);
    unsigned long long GetPosition();
    unsigned long long GetLength();
    // A linear gain, kept while no music is loaded and applied to the next.
    void SetVolume(double volume);
    double GetVolume();
    bool IsLoaded();
    // The music is sounding (it stops by itself at its end).
    bool IsPlaying();
    bool IsPaused();
    bool PlayClick();
    bool PlayAccentClick();
    // Starts the output again when it stopped; inside the callers' lock.
    bool EnsureDeviceRunning();
    // Starts the device again when the output runs (after the computer
    // slept, the device may have stopped); a resting output stays at rest.
    bool RestartDeviceIfNeeded();
    unsigned GetSampleRate() const { return _sampleRate; }
    // No sound output could be opened: everything plays silently.
    bool IsOutputMissing() const { return _outputMissing; }

    // Mixes frameCount stereo frames into out (the output's thread).
    void Mix(float* out, int frameCount);

    // The sound of a metronome click.
    struct ClickShape
    {
        float angularFrequency; // 2 × pi × frequency
        float duration;         // seconds
        float attack;           // linear rise from 0
        float sustainEnd;       // start of the linear release
        float release;          // length of the release
        float amplitude;        // of the samples
        float voiceVolume;      // of the click's voice
    };
    static const ClickShape kClick;
    static const ClickShape kAccentClick;
    // The mono samples of a click at the rate.
    static std::vector<float> SynthesiseClick(const ClickShape& shape, unsigned rate);

private:
    // One sound in the mix: its frames, where it reads and whether it sounds.
    // The music keeps 16-bit samples, the clicks float ones.
    template <class Sample>
    struct Voice
    {
        std::vector<Sample> samples;
        int channels = 1;
        std::uint64_t cursor = 0;
        bool sounding = false;
        float volume = 1.0f;

        std::uint64_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    };
    struct Click
    {
        Voice<float> voice;
        bool ready = false;
    };

    // The named steps of the engine's life and of the clicks; the click
    // steps run inside the lock of the operation that sounds a click.
    bool InitEngine();
    void Shutdown();
    bool InitMetronomeSound();
    bool InitAccentMetronomeSound();
    void FreeClick();
    void FreeAccentClick();

    bool prv_InitClick(Click& click, const ClickShape& shape, const char* name);
    void prv_FreeClick(Click& click);
    bool prv_PlayClick(Click& click, bool (AudioEngine::*init)());
    void prv_UnloadMusic();
    // No music is left: the output stops asking for blocks (and so stops
    // streaming silence to the system) until the next sound starts it.
    void prv_RestOutput();
    // Starts (or restarts) the device; false, with the error logged, when it
    // does not start.
    bool prv_StartOutput();
    template <class Sample>
    static void prv_MixVoice(Voice<Sample>& voice, float* out, int frameCount);

    std::unique_ptr<AudioOutput> _output;
    unsigned _sampleRate = 0;
    bool _outputMissing = false;
    // The engine started the output and has not rested it since.
    bool _outputStarted = false;
    Voice<std::int16_t> _music;
    bool _musicLoaded = false;
    bool _musicPlaying = false;
    bool _musicPaused = false;
    wxString _musicFilePath;
    wxString _loadFailure;
    double _volume = 1.0;
    unsigned long long _musicLengthMs = 0;
    Click _click;
    Click _accent;
    std::mutex _mutex;
    std::mutex _mixMutex;
};
