/*
 * Keeps one axis's division count from before a change, so it must be made first; HandleUndo swaps
 * it back.
 */
#include "tools/view/UAChangeMinorGrid.h"

#include "view/Gui.h"

UAChangeMinorGrid::UAChangeMinorGrid(Gui* gui, int axis) : _gui(gui), _axis(axis)
{
    if (gui)
        _divisions = prv_Live();
}

// An axis other than kAxisWidth yields the depth count.
int UAChangeMinorGrid::prv_Live() const
{
    return _axis == Gui::kAxisWidth ? _gui->GetMinorDivisionsWidth() : _gui->GetMinorDivisionsDepth();
}

void UAChangeMinorGrid::HandleUndo()
{
    if (!_gui)
        return;
    const int current = prv_Live();
    _gui->SerGridDivisionsBetweenMajorLines(_divisions, _axis);
    _divisions = current;
}
