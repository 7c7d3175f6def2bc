#pragma once
// The "Reset Colors" button: the eight canvas colours it may change, each
// exchanged with the live one, in a fixed order on undo and redo alike.

#include <memory>
#include <vector>

#include "undo/UndoAction.h"

class Gui;
class UAChangeColour;

class UAResetColour : public UndoAction
{
public:
    explicit UAResetColour(Gui* gui);
    ~UAResetColour() override;
    void HandleUndo() override;

private:
    std::vector<std::unique_ptr<UAChangeColour>> _colours;
};
