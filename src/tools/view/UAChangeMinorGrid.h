#pragma once
// The number of minor divisions between major grid lines of one axis,
// exchanged with the live one at each call.

#include "undo/UndoAction.h"

class Gui;

class UAChangeMinorGrid : public UndoAction
{
public:
    UAChangeMinorGrid(Gui* gui, int axis);
    void HandleUndo() override;

private:
    int prv_Live() const;

    Gui* _gui;
    int _axis;
    int _divisions = 0;
};
