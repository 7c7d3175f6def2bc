/*
 * Exchanges the drum set's DrumSetInfo with the held one, so successive calls alternate between
 * two states.
 */
#include "undo/UADrumSetChange.h"

#include "equipment/DrumSet.h"

UADrumSetChange::UADrumSetChange(DrumSet* drumSet)
    : _drumSet(drumSet), _info(drumSet ? DrumSetInfo(*drumSet) : DrumSetInfo())
{
}

void UADrumSetChange::HandleUndo()
{
    if (!_drumSet)
        return;
    DrumSetInfo live(*_drumSet);
    _info.ApplyTo(*_drumSet);
    _info = live;
}
