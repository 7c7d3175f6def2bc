/*
 * Reads one axis's distance when constructed, so it must be made before the change; HandleUndo
 * then swaps the two values.
 */
#include "tools/view/UAChangeGridDistance.h"

#include "view/Gui.h"

UAChangeGridDistance::UAChangeGridDistance(Gui* gui, int axis) : _gui(gui), _axis(axis)
{
    if (gui)
        _distance = prv_Live();
}

// An axis other than kAxisDepth yields the width distance.
float UAChangeGridDistance::prv_Live() const
{
    const std::pair<float, float> distances = _gui->GetMajorDistances();
    return _axis == Gui::kAxisDepth ? distances.second : distances.first;
}

void UAChangeGridDistance::HandleUndo()
{
    if (!_gui)
        return;
    const float current = prv_Live();
    _gui->SetGridDistanceBetweenMajorLines(_distance, _axis);
    _distance = current;
}
