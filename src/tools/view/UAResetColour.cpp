/*
 * Groups single colour actions into one step; they read their colours on construction, so it must
 * be made before the reset.
 */
#include "tools/view/UAResetColour.h"

#include "tools/view/UAChangeColour.h"
#include "view/Gui.h"

UAResetColour::UAResetColour(Gui* gui)
{
    for (int id : {Gui::kColourCanvas, Gui::kColourMajorGrid, Gui::kColourMinorGrid, Gui::kColourHash,
                   Gui::kColourYardLine, Gui::kColourPrint1, Gui::kColourPrint2, Gui::kColourPrint3})
        _colours.push_back(std::make_unique<UAChangeColour>(id, gui));
}

// Defined here because unique_ptr needs the complete UAChangeColour to delete it.
UAResetColour::~UAResetColour() = default;

void UAResetColour::HandleUndo()
{
    for (const auto& colour : _colours)
        colour->HandleUndo();
}
