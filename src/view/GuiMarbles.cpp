/*
 * Passes marble calls on to the scene's static drawing functions, and scales handle lengths by the
 * camera once a scene exists.
 */
#include "view/GuiMarbles.h"

#include "view/Camera.h"
#include "view/Gui.h"

void GuiMarbles::DrawRedMarble(const VECTOR3& point)
{
    Gui::DrawRedMarble(point);
}

void GuiMarbles::DrawGreenMarble(const VECTOR3& point)
{
    Gui::DrawGreenMarble(point);
}

void GuiMarbles::DrawBlueMarble(const VECTOR3& point)
{
    Gui::DrawBlueMarble(point);
}

void GuiMarbles::DrawOrangeMarble(const VECTOR3& point)
{
    Gui::DrawOrangeMarble(point);
}

void GuiMarbles::DrawYellowMarble(const VECTOR3& point)
{
    Gui::DrawYellowMarble(point);
}

float GuiMarbles::ScaleHandleLength(float length) const
{
    // Widgets are made inside other singletons: the scene is not made for them.
    if (!Gui::Exists())
        return length;
    const Camera* camera = GetGui()->GetCamera();
    const int mode = camera->GetMode();
    // The top views scale by the orthographic zoom, the others by distance: a length of 2 at
    // distance 50 becomes 2 * 0.1 * 50 = 10.
    if (mode == Camera::kModeTop || mode == Camera::kModeTopFast)
        return length * (camera->GetOrthoZoom() * 65.0f);
    return length * (0.1f * camera->GetDistance());
}
