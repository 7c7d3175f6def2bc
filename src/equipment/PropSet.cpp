#include "equipment/PropSet.h"

#include "view/Gui.h"

#include <GL/gl.h>

void PropSet::prv_DrawBank(const VECTOR3& a, const VECTOR3& b, const VECTOR3& outwards, float height)
{
    const VECTOR3 rise(outwards.x, outwards.y, height);
    const VECTOR3 c = b + rise;
    const VECTOR3 d = a + rise;
    glBegin(GL_QUADS);
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(b.x, b.y, b.z);
    glVertex3f(c.x, c.y, c.z);
    glVertex3f(d.x, d.y, d.z);
    glEnd();
}

VECTOR2 PropSet::prv_CanvasHalfSize()
{
    // The canvas sizes are in feet; a field unit is ten.
    return VECTOR2(GetGui()->GetCanvasWidth() / 20.0f, GetGui()->GetCanvasDepth() / 20.0f);
}
