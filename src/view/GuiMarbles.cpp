#include "view/GuiMarbles.h"

#include "view/Gui.h"

std::unique_ptr<Marbles> Marbles::MakeDefault()
{
    return std::make_unique<GuiMarbles>();
}

void GuiMarbles::DrawRedMarble(const VECTOR3& point)
{
    Gui::DrawRedMarble(point);
}

void GuiMarbles::DrawGreenMarble(const VECTOR3& point)
{
    Gui::DrawGreenMarble(point);
}
