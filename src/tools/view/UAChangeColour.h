#pragma once
// One canvas colour of the field scene, exchanged with the live one at each
// call. The field view's colours are kept as they are stored, so undoing
// brings back exactly the colour that was there.

#include <wx/colour.h>

#include "core/Vector.h"
#include "undo/UndoAction.h"

class Gui;

class UAChangeColour : public UndoAction
{
public:
    // Without a scene the action does nothing.
    UAChangeColour(int colourId, Gui* gui);
    void HandleUndo() override;

private:
    bool prv_IsFieldViewColour() const;

    wxColour _colour;
    VECTOR4 _vector;
    int _colourId;
    Gui* _gui;
};
