/*
 * Ties a found marker to a generation number, so that it counts only while the scene's markers are
 * still of that generation.
 */
#include "view/PerformerMarkerName.h"

PerformerMarkerName& PerformerMarkerName::operator=(const wxString& name)
{
    _name = name;
    _marker = nullptr;
    _generation = 0;
    return *this;
}

bool PerformerMarkerName::Found(unsigned generation, PerformerMarker*& marker) const
{
    if (_generation == 0 || _generation != generation)
        return false;
    marker = _marker;
    return true;
}

void PerformerMarkerName::Remember(unsigned generation, PerformerMarker* marker) const
{
    _generation = generation;
    _marker = marker;
}

unsigned PerformerMarkerName::NewGeneration()
{
    // The scene and its markers live on the main thread.
    static unsigned last = 0;
    // Raised before it is returned: the first number is 1, and 0 stays free for "nothing found".
    return ++last;
}
