#pragma once
// A delayed start of the music: waits the delay on a thread of its own, then
// asks the music player, on the GUI thread, to play from the music's start.
// The thread is joinable and its wait can be cut short (RequestStop), so a
// stop of playback during the wait starts no music and the player can join
// it before it goes.

#include <wx/thread.h>

#include <condition_variable>
#include <mutex>

class wxEvtHandler;

class MediaThread : public wxThread
{
public:
    // The command id of the play request posted to the target.
    static constexpr int kPlayRequestId = 99;

    // The request carries the generation, so a request of a start that was
    // cancelled meanwhile can be told apart.
    MediaThread(wxEvtHandler* target, long long delayMs, long generation);

    // Ends the wait; no request is posted afterwards.
    void RequestStop();

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopRequested = false;
    long long _delay = 0;
    wxEvtHandler* _target = nullptr;
    long _generation = 0;
};
