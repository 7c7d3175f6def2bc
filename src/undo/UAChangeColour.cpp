/*
 * Swaps a kept colour with the scene's, so calling it twice restores the starting state.
 */
#include "undo/UAChangeColour.h"

#include "view/Gui.h"

UAChangeColour::UAChangeColour(int colourId, Gui* gui) : _colourId(colourId), _gui(gui)
{
    if (gui)
        _colour = gui->GetColour(colourId);
}

void UAChangeColour::HandleUndo()
{
    if (!_gui)
        return;
    const wxColour current = _gui->GetColour(_colourId);
    _gui->SetColour(_colourId, _colour);
    _colour = current;
}
