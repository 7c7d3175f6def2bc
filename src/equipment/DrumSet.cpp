#include "equipment/DrumSet.h"

#include <wx/log.h>

DrumSet::DrumSet()
{
    Init();
}

Drum* DrumSet::GetDrum(const wxString& type)
{
    if (type == "Snare")
        return &_snare;
    if (type == "Tenor")
        return &_tenor;
    if (type == "Bass")
        return &_bass;
    if (type == "Cymbals")
        return &_cymbals;
    wxLogWarning("DrumSet::GetDrum(string) Illegal Drum Type: %s", type);
    return nullptr;
}

void DrumSet::Init()
{
    _profileLoaded = false;
    _loaded = false;
    _editable = true;
}
