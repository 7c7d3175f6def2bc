/*
 * Draws the hall, the ceiling and the outer shell under one shared transform, asking the view
 * services on each draw for the camera's height and zoom.
 */
#include "equipment/PropUDArena.h"

#include "core/SeamSlot.h"
#include "core/ViewServices.h"

#include <GL/gl.h>

#include <algorithm>

namespace
{
// The ceiling would hide the hall from a camera above it.
constexpr float kCeilingHeight = 6.0f;
} // namespace

PropUDArena::PropUDArena()
{
    prv_LoadVenueModel(_arena, "data/Extras/BasketballArena.cfg");
    prv_LoadVenueModel(_ceiling, "data/Extras/BasketballArenaCeiling.cfg");
    prv_LoadVenueModel(_outside, "data/Extras/BasketballArenaOutside.cfg");
}

float PropUDArena::OutsideAlpha(float zoomFraction)
{
    // A zoom of 0.14 gives 5 * 0.14 - 0.2 = 0.5, half way; 0.5 would give 2.3 and is held at 1.
    return std::clamp(5.0f * zoomFraction - 0.2f, 0.0f, 1.0f);
}

void PropUDArena::Draw(unsigned int renderMode)
{
    const VECTOR3 highlight(1.0f, 0.0f, 0.0f);
    glEnable(GL_DEPTH_TEST);
    glPushMatrix();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    // The half turn below acts first, so a model point (x, y) lands at (-x, -y - 0.65).
    glTranslatef(0.0f, -0.65f, 0.0f);
    glRotatef(180.0f, 0.0f, 0.0f, 1.0f);
    _arena.Draw3D(renderMode, false, highlight, 1.0f);
    if (SeamSlot<ViewServices>::Get().PerspectiveCameraBelow(kCeilingHeight))
        _ceiling.Draw3D(renderMode, false, highlight, 1.0f);
    const float zoom = SeamSlot<ViewServices>::Get().CameraZoomFraction();
    if (zoom != _lastZoomFraction)
    {
        _lastZoomFraction = zoom;
        // Set before the shell is drawn, so a zoom change shows in the same frame.
        _outside.SetModelTransparency(OutsideAlpha(zoom));
    }
    _outside.Draw3D(renderMode, false, highlight, 1.0f);
    // These states are switched off outright, not put back to what the caller had.
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glDisable(GL_NORMALIZE);
    glPopMatrix();
    glDisable(GL_DEPTH_TEST);
}
