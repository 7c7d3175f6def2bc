/*
 * Gives the program one player in front of the audio engine, remembering which file is loaded and
 * adding a start after a delay. Calls go straight to the engine, whose pointer is fetched once at
 * construction. For a delayed start a MediaThread is given a generation number, and the request
 * that comes back as an event plays only if that number is still current. The instance pointer and
 * the generation have no lock, so they belong to one thread.
 */
#include "timeline/DrillMediaCtrl.h"

#include "core/SingletonRegistry.h"
#include "timeline/AudioEngine.h"
#include "timeline/MediaThread.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace
{
DrillMediaCtrl* s_mediaCtrl = nullptr;
}

// clang-format off
wxBEGIN_EVENT_TABLE(DrillMediaCtrl, wxEvtHandler)
    EVT_CHECKBOX(MediaThread::kPlayRequestId, DrillMediaCtrl::OnDelayedPlay)
wxEND_EVENT_TABLE()
// clang-format on

DrillMediaCtrl* DrillMediaCtrl::GetInstance()
{
    if (!s_mediaCtrl)
    {
        s_mediaCtrl = new DrillMediaCtrl();
        SingletonRegistry::Register("DrillMediaCtrl", &DrillMediaCtrl::DestroyInstance,
                                    &DrillMediaCtrl::DestroyInstance);
    }
    return s_mediaCtrl;
}

void DrillMediaCtrl::DestroyInstance()
{
    delete s_mediaCtrl;
    s_mediaCtrl = nullptr;
}

bool DrillMediaCtrl::HasInstance()
{
    return s_mediaCtrl != nullptr;
}

DrillMediaCtrl::DrillMediaCtrl() : _audioEngine(AudioEngine::GetInstance())
{
}

DrillMediaCtrl::~DrillMediaCtrl()
{
    // The thread posts to this player: it ends before the player does.
    CancelDelayedPlay();
    // Clears the pointer only when it names this object, so destroying a separately constructed
    // player leaves the shared one registered.
    if (s_mediaCtrl == this)
        s_mediaCtrl = nullptr;
    // Comes last, as the engine pointer held here is invalid afterwards.
    AudioEngine::DestroyInstance();
}

wxString DrillMediaCtrl::FullPath(const wxString& path)
{
    // Only the dots and the folder: a path read from a file never has its
    // environment variables or "~" expanded.
    wxFileName name(path);
    // Resolves the path by its text, so "/a/./b/../c.ogg" becomes "/a/c.ogg". Holds relies on this
    // when it compares two paths as strings.
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

bool DrillMediaCtrl::TakeOutputMissingNotice()
{
    // While an output exists the notice is not used up.
    if (_outputMissingTold || !_audioEngine->IsOutputMissing())
        return false;
    _outputMissingTold = true;
    return true;
}

bool DrillMediaCtrl::Load(const wxString& path)
{
    // Stored before the attempt, because DescribeLoadFailure names this path when loading fails.
    _path = FullPath(path);
    wxLogStatus("DrillMediaCtrl::Load: Filename=%s", _path);
    _loaded = _audioEngine->LoadFile(_path);
    return _loaded;
}

wxString DrillMediaCtrl::DescribeLoadFailure() const
{
    return wxString::Format(_("The music file \"%s\" cannot be opened: %s."), _path, _audioEngine->GetLoadFailure());
}

bool DrillMediaCtrl::Play()
{
    return _audioEngine->Play();
}

bool DrillMediaCtrl::Pause()
{
    return _audioEngine->Pause();
}

bool DrillMediaCtrl::Stop()
{
    CancelDelayedPlay();
    return _audioEngine->Stop();
}

bool DrillMediaCtrl::Seek(long long milliseconds)
{
    return _audioEngine->Seek(milliseconds);
}

long long DrillMediaCtrl::Tell()
{
    return static_cast<long long>(_audioEngine->GetPosition());
}

long long DrillMediaCtrl::Length()
{
    return static_cast<long long>(_audioEngine->GetLength());
}

void DrillMediaCtrl::SetVolume(double volume)
{
    _audioEngine->SetVolume(volume);
}

double DrillMediaCtrl::GetVolume()
{
    return _audioEngine->GetVolume();
}

DrillMediaCtrl::State DrillMediaCtrl::GetState()
{
    if (_audioEngine->IsPlaying())
        return kPlaying;
    // Music that ended by itself is neither playing nor paused to the engine, so it reads as
    // stopped.
    return _audioEngine->IsPaused() ? kPaused : kStopped;
}

void DrillMediaCtrl::UnloadMusic()
{
    if (!s_mediaCtrl || !s_mediaCtrl->_loaded)
        return;
    s_mediaCtrl->CancelDelayedPlay();
    s_mediaCtrl->_loaded = false;
    s_mediaCtrl->_path.clear();
    s_mediaCtrl->_audioEngine->UnloadFile();
}

void DrillMediaCtrl::DelayedPlay(long long delay)
{
    CancelDelayedPlay();
    // The first delayed start carries 2: the cancel above raised the count from 0 to 1 and this
    // adds one more. A later cancel makes it 3, and an event still carrying 2 is ignored.
    auto thread = std::make_unique<MediaThread>(this, delay, ++_delayedPlayGeneration);
    if (thread->Create() != wxTHREAD_NO_ERROR)
    {
        wxLogError("Can't create thread!");
        return;
    }
    if (thread->Run() != wxTHREAD_NO_ERROR)
    {
        wxLogError("Can't start thread!");
        return;
    }
    // Only a thread that has started is kept, so CancelDelayedPlay never waits for one that did
    // not run.
    _mediaThread = std::move(thread);
}

void DrillMediaCtrl::CancelDelayedPlay()
{
    // A request already posted carries the old generation and is dropped.
    ++_delayedPlayGeneration;
    if (!_mediaThread)
        return;
    // The stop is requested before the wait, and the object is deleted only once its thread has
    // ended.
    _mediaThread->RequestStop();
    _mediaThread->Wait();
    _mediaThread.reset();
}

void DrillMediaCtrl::OnDelayedPlay(wxCommandEvent& event)
{
    if (event.GetExtraLong() != _delayedPlayGeneration)
        return;
    // Rewinds first, since Play alone would resume paused music from the middle. With nothing
    // loaded both calls return false and nothing sounds.
    Seek(0);
    Play();
}
