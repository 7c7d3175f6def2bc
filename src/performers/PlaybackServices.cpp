#include "performers/PlaybackServices.h"

#include <wx/time.h>
#include <wx/utils.h>

long long PlaybackServices::Now() const
{
    return wxGetUTCTimeMillis().GetValue();
}

void PlaybackServices::StartMetronome(PanelTimeline*, float, int, const std::vector<int>&, bool)
{
}

void PlaybackServices::StopMetronome()
{
}

void PlaybackServices::PlayMusicFrom(int)
{
}

void PlaybackServices::StopMusic()
{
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
