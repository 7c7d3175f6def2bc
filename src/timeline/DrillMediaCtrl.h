#pragma once
// The music player: the one object through which the program loads and
// plays the production's music, forwarding to the audio engine in
// milliseconds. It can start the music after a delay (MediaThread), which
// playback uses when the music begins later than the point it starts from.
// One instance, made on first use; destroying it destroys the audio engine.

#include <wx/event.h>
#include <wx/string.h>

#include <memory>

class AudioEngine;
class MediaThread;

class DrillMediaCtrl : public wxEvtHandler
{
public:
    // The toolkit's media states.
    enum State
    {
        kStopped = 0,
        kPaused = 1,
        kPlaying = 2,
    };

    static DrillMediaCtrl* GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    DrillMediaCtrl();
    ~DrillMediaCtrl() override;
    DrillMediaCtrl(const DrillMediaCtrl&) = delete;
    DrillMediaCtrl& operator=(const DrillMediaCtrl&) = delete;

    // The path as Load stores it: absolute, without "." and "..".
    static wxString FullPath(const wxString& path);
    // Loads the file at the path made absolute; false leaves nothing loaded
    // and the path naming the file tried.
    bool Load(const wxString& path);
    // What the user is told when Load failed: the file, with its folder,
    // and why it could not be opened.
    wxString DescribeLoadFailure() const;
    // The music of that file is loaded.
    bool Holds(const wxString& path) const { return _loaded && _path == FullPath(path); }
    // No sound output could be opened: music plays silently. True once per
    // player, the first time it is asked while that is so, for the user to
    // be told once.
    bool TakeOutputMissingNotice();
    bool Play();
    bool Pause();
    // Stops and rewinds the music; a delayed start still waiting is dropped.
    bool Stop();
    bool Seek(long long milliseconds);
    long long Tell();
    long long Length();
    void SetVolume(double volume);
    double GetVolume();
    State GetState();
    bool IsLoaded() const { return _loaded; }
    // Marks the music loaded or not without touching the engine (export
    // re-points the path at a copy of the same file).
    void SetLoaded(bool loaded) { _loaded = loaded; }
    wxString GetPath() const { return _path; }
    void SetPath(const wxString& path) { _path = path; }

    // Releases the music of the instance, if there is one; makes none.
    static void UnloadMusic();

    // Plays the music from its start after the delay (ms), from the GUI
    // thread; a newer delayed start or a Stop replaces or drops it.
    void DelayedPlay(long long delay);
    // Drops a delayed start that has not played, and waits for its thread.
    void CancelDelayedPlay();

private:
    void OnDelayedPlay(wxCommandEvent& event);

    bool _loaded = false;
    bool _outputMissingTold = false;
    wxString _path;
    AudioEngine* _audioEngine = nullptr;
    std::unique_ptr<MediaThread> _mediaThread;
    // Counts the delayed starts; a request of an older one is not played.
    long _delayedPlayGeneration = 0;

    wxDECLARE_EVENT_TABLE();
};
