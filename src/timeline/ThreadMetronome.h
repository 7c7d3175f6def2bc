#pragma once
// The metronome clicks of one set during playback, on a thread of their own:
// one click per count at the set's tempo, accented on the counts where
// subsets begin when accents are on. The clicks follow the timeline's
// metronome switch at each count, so switching it off silences the rest of
// the set without ending the thread.
//
// The thread is joinable: its owner stops it (RequestStop) when playback
// stops or the next set's metronome starts, and joins it (Wait) before the
// timeline it reads goes away.

#include <wx/thread.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

class TimelineModel;

class ThreadMetronome : public wxThread
{
public:
    // Sounds one click; true for an accented one.
    using Click = std::function<void(bool accent)>;

    ThreadMetronome(TimelineModel* timeline, float bpm, int counts, const std::vector<int>& accentCounts,
                    bool useAccents, Click click);

    // Milliseconds between clicks: 1000 for a tempo of 0 or below, else 60 / bpm
    // seconds in single precision, truncated (500 at 120, 375 at 160, 428 at 140).
    static int GetPeriod(float bpm);
    int GetPeriodMs() const { return periodMs; }

    // Ends the loop before its next click; the pause in progress is cut short.
    void RequestStop();

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    bool prv_IsAccent(int click) const;
    // Pauses for the period; false when a stop was requested meanwhile.
    bool prv_Pause();

    std::mutex mutex;
    std::condition_variable wake;
    bool stopRequested = false;
    int counts = 0;
    TimelineModel* timeline = nullptr;
    int periodMs = 1000;
    std::vector<int> accentCounts;
    bool useAccents = false;
    Click click;
};
