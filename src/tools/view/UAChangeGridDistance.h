#pragma once
// The distance between major grid lines of one axis (Gui::kAxisWidth or
// Gui::kAxisDepth), exchanged with the live one at each call.

#include "undo/UndoAction.h"

class Gui;

class UAChangeGridDistance : public UndoAction
{
public:
    UAChangeGridDistance(Gui* gui, int axis);
    void HandleUndo() override;

private:
    float prv_Live() const;

    Gui* _gui;
    int _axis;
    float _distance = 0.0f;
};
