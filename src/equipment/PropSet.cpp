#include "equipment/PropSet.h"

#include "equipment/Prop.h"

#include <GL/gl.h>

void PropSet::prv_LoadVenueModel(Prop& prop, const char* configuration)
{
    prop.SetModelName(configuration);
    prop.SetType(kPropModel, false);
}

void PropSet::prv_DrawAt(Prop& prop, float x, float y, float angle, unsigned int renderMode)
{
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    glRotatef(angle, 0.0f, 0.0f, 1.0f);
    prop.Draw3D(renderMode, false, VECTOR3(1.0f, 0.0f, 0.0f), 1.0f);
    glPopMatrix();
}
