/*
 * Clicks through one set: Entry loops over the counts, and prv_Pause sleeps between them on a
 * condition variable that RequestStop can wake.
 */
#include "timeline/ThreadMetronome.h"

#include "timeline/TimelineModel.h"

#include <algorithm>
#include <chrono>

ThreadMetronome::ThreadMetronome(TimelineModel* timeline, float bpm, int counts, const std::vector<int>& accentCounts,
                                 bool useAccents, Click click)
    : wxThread(wxTHREAD_JOINABLE), counts(counts), timeline(timeline), periodMs(GetPeriod(bpm)),
      accentCounts(accentCounts), useAccents(useAccents), click(std::move(click))
{
}

int ThreadMetronome::GetPeriod(float bpm)
{
    if (bpm <= 0.0f)
        return 1000;
    return static_cast<int>(60.0f / bpm * 1000.0f);
}

void ThreadMetronome::RequestStop()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the lock, so a waiter can't miss it between testing the flag and falling
        // asleep.
        stopRequested = true;
    }
    wake.notify_all();
}

bool ThreadMetronome::prv_IsAccent(int index) const
{
    return useAccents && std::find(accentCounts.begin(), accentCounts.end(), index) != accentCounts.end();
}

bool ThreadMetronome::prv_Pause()
{
    std::unique_lock<std::mutex> lock(mutex);
    // On a timeout wait_for returns the flag, false, so the result is true and the loop goes on.
    // The predicate also absorbs spurious wakes.
    return !wake.wait_for(lock, std::chrono::milliseconds(periodMs), [this] { return stopRequested; });
}

wxThread::ExitCode ThreadMetronome::Entry()
{
    for (int i = 0; i < counts; ++i)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopRequested)
                break;
        }
        // The mutex is free here, so a slow click doesn't hold up RequestStop.
        if (timeline && timeline->IsMetronomeOn() && click)
            click(prv_IsAccent(i));
        if (!prv_Pause())
            break;
    }
    return static_cast<ExitCode>(0);
}
