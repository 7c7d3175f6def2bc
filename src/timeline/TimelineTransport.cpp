/*
 * Starts and stops the metronome thread and passes music commands to the shared media player. At
 * most one metronome is held at a time.
 */
#include "timeline/TimelineTransport.h"

#include "timeline/AudioEngine.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/ThreadMetronome.h"

#include <wx/log.h>

// Constructor and destructor are defined here, where ThreadMetronome is complete, as unique_ptr
// needs for deleting it.
TimelineTransport::TimelineTransport() = default;

TimelineTransport::~TimelineTransport()
{
    // The thread works with a timeline pointer and must not outlive the transport.
    StopMetronome();
}

void TimelineTransport::StartMetronome(TimelineModel* timeline, float tempo, int counts,
                                       const std::vector<int>& accents, bool useAccents)
{
    // Two sets must not click at once (at Hare speed a set's clicks outlast
    // the set).
    StopMetronome();
    // The engine is made here, on the GUI thread; a click never makes one.
    AudioEngine::GetInstance();
    auto metronome = std::make_unique<ThreadMetronome>(timeline, tempo, counts, accents, useAccents,
                                                       &AudioEngine::SoundClick);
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
    // Ownership is taken after Run succeeds, so StopMetronome has a started thread to wait for.
    _metronome = std::move(metronome);
}

void TimelineTransport::StopMetronome()
{
    if (!_metronome)
        return;
    _metronome->RequestStop();
    // The thread object may be deleted once its thread has ended, so the stop request is followed
    // by a wait that blocks the caller.
    _metronome->Wait();
    _metronome.reset();
}

bool TimelineTransport::IsMusicLoaded() const
{
    // HasInstance comes first so that a mere question doesn't create a player.
    return DrillMediaCtrl::HasInstance() && DrillMediaCtrl::GetInstance()->IsLoaded();
}

void TimelineTransport::PlayMusicFrom(int milliseconds)
{
    DrillMediaCtrl* player = DrillMediaCtrl::GetInstance();
    // Seeking first keeps the old position from being heard.
    player->Seek(milliseconds);
    player->Play();
}

void TimelineTransport::DelayedPlay(int milliseconds)
{
    DrillMediaCtrl::GetInstance()->DelayedPlay(milliseconds);
}

void TimelineTransport::StopMusic()
{
    if (DrillMediaCtrl::HasInstance())
        DrillMediaCtrl::GetInstance()->Stop();
}
