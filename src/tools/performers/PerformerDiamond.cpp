/*
 * Draws the marker at the performer's position inside a pushed matrix, so the caller's transform
 * survives; the white colour stays set afterwards.
 */
#include "tools/performers/PerformerDiamond.h"

#include "performers/Performer.h"
#include "view/Gui.h"

#include <GL/gl.h>

void DrawPerformerDiamond(unsigned int renderMode, const Performer* performer)
{
    if (renderMode != GL_RENDER || !performer)
        return;
    glColor3f(1.0f, 1.0f, 1.0f);
    glPushMatrix();
    const VECTOR3 at = performer->GetPosition();
    glTranslatef(at.x, at.y, at.z);
    GetGui()->DrawDiamondHighlighter();
    glPopMatrix();
}
