#pragma once
// One canvas colour of the field scene, exchanged with the live one at each
// call.

#include <wx/colour.h>

#include "undo/UndoAction.h"

class Gui;

class UAChangeColour : public UndoAction
{
public:
    // Without a scene the action does nothing.
    UAChangeColour(int colourId, Gui* gui);
    void HandleUndo() override;

private:
    wxColour _colour;
    int _colourId;
    Gui* _gui;
};
