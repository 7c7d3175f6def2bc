/*
 * Swaps a kept colour with the live one, so the same call serves undo and redo. The action must be
 * made before the colour changes, because the constructor reads the value to return to.
 */
#include "tools/view/UAChangeColour.h"

#include "view/Gui.h"

UAChangeColour::UAChangeColour(int colourId, Gui* gui) : _colourId(colourId), _gui(gui)
{
    if (!gui)
        return;
    if (prv_IsFieldViewColour())
        _vector = gui->GetCanvas().GetColourVector(colourId);
    else
        _colour = gui->GetColour(colourId);
}

// The id alone decides between _vector and _colour, so the constructor and HandleUndo use the same
// field.
bool UAChangeColour::prv_IsFieldViewColour() const
{
    switch (_colourId)
    {
    case Gui::kColourYardLine:
    case Gui::kColourHash:
    case Gui::kColourMajorGrid:
    case Gui::kColourMinorGrid:
    case Gui::kColourCanvas:
        return true;
    default:
        return false;
    }
}

void UAChangeColour::HandleUndo()
{
    if (!_gui)
        return;
    if (prv_IsFieldViewColour())
    {
        // Read before the setter overwrites it, as the next call puts it back.
        const VECTOR4 current = _gui->GetCanvas().GetColourVector(_colourId);
        _gui->SetColourVector(_colourId, _vector);
        _vector = current;
        return;
    }
    const wxColour current = _gui->GetColour(_colourId);
    _gui->SetColour(_colourId, _colour);
    _colour = current;
}
