/*
 * Forwards each clock call to the one DrillMediaCtrl instance, fetched anew every time, so the
 * class holds no state of its own; only kPlaying counts as playing, whatever other state is
 * reported.
 */
#include "timeline/MediaCtrlClock.h"

#include "timeline/DrillMediaCtrl.h"

bool MediaCtrlClock::IsPlaying()
{
    return DrillMediaCtrl::GetInstance()->GetState() == DrillMediaCtrl::kPlaying;
}

long long MediaCtrlClock::Tell()
{
    return DrillMediaCtrl::GetInstance()->Tell();
}

long long MediaCtrlClock::Length()
{
    return DrillMediaCtrl::GetInstance()->Length();
}

void MediaCtrlClock::Play()
{
    DrillMediaCtrl::GetInstance()->Play();
}

void MediaCtrlClock::Stop()
{
    DrillMediaCtrl::GetInstance()->Stop();
}

void MediaCtrlClock::Seek(long long milliseconds)
{
    DrillMediaCtrl::GetInstance()->Seek(milliseconds);
}
