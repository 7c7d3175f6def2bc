#pragma once
// A change of a drum set's drum textures in the drum editor: undo gives the
// drums the images they had, redo the ones they had before the undo.

#include "undo/DrumSetInfo.h"
#include "undo/UndoAction.h"

class DrumSet;

class UADrumSetChange : public UndoAction
{
public:
    // The set is borrowed; a null set makes the action do nothing.
    explicit UADrumSetChange(DrumSet* drumSet);
    void HandleUndo() override;

private:
    DrumSet* _drumSet;
    DrumSetInfo _info;
};
