/*
 * Carries out playback's requests for time, metronome clicks, music, the bell and input state
 * through wxWidgets and the timeline's audio classes. The one thing it owns is the metronome
 * thread, which is held from a successful start until it is stopped, replaced or this object is
 * destroyed.
 */
#include "performers/PlaybackServices.h"

#include "timeline/AudioEngine.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/ThreadMetronome.h"

#include <wx/log.h>
#include <wx/time.h>
#include <wx/utils.h>

PlaybackServices::PlaybackServices() = default;

PlaybackServices::~PlaybackServices()
{
    StopMetronome();
}

long long PlaybackServices::Now() const
{
    return wxGetUTCTimeMillis().GetValue();
}

void PlaybackServices::StartMetronome(TimelineModel* timeline, float tempo, int counts, const std::vector<int>& accents,
                                      bool useAccents)
{
    // Two sets must not click at once (at Hare speed a set's clicks outlast
    // the set).
    StopMetronome();
    // The engine is made here, on the GUI thread; a click never makes one.
    AudioEngine::GetInstance();
    auto metronome = std::make_unique<ThreadMetronome>(timeline, tempo, counts, accents, useAccents,
                                                       &AudioEngine::SoundClick);
    // On either failure the local pointer frees the thread object and _metronome stays empty, so a
    // later StopMetronome has nothing to wait for.
    if (metronome->Create() != wxTHREAD_NO_ERROR)
    {
        wxLogError("Can't create thread!");
        return;
    }
    metronome->SetPriority(wxPRIORITY_MAX);
    if (metronome->Run() != wxTHREAD_NO_ERROR)
    {
        wxLogError("Can't start thread!");
        return;
    }
    _metronome = std::move(metronome);
}

void PlaybackServices::StopMetronome()
{
    if (!_metronome)
        return;
    // The request must come before Wait, which blocks until the thread has ended; only then may
    // the object be deleted.
    _metronome->RequestStop();
    _metronome->Wait();
    _metronome.reset();
}

bool PlaybackServices::IsMusicLoaded() const
{
    // HasInstance comes first, so GetInstance isn't called merely to ask about music when no
    // player exists.
    return DrillMediaCtrl::HasInstance() && DrillMediaCtrl::GetInstance()->IsLoaded();
}

void PlaybackServices::PlayMusicFrom(int milliseconds)
{
    DrillMediaCtrl* player = DrillMediaCtrl::GetInstance();
    // Seeking first makes playback begin at the requested position.
    player->Seek(milliseconds);
    player->Play();
}

void PlaybackServices::DelayedPlay(int milliseconds)
{
    DrillMediaCtrl::GetInstance()->DelayedPlay(milliseconds);
}

void PlaybackServices::StopMusic()
{
    if (DrillMediaCtrl::HasInstance())
        DrillMediaCtrl::GetInstance()->Stop();
}

void PlaybackServices::Bell()
{
    wxBell();
}

int PlaybackServices::GetKeyModifiers() const
{
    return wxGetMouseState().GetModifiers();
}

bool PlaybackServices::IsLeftButtonDown() const
{
    return wxGetMouseState().LeftIsDown();
}
