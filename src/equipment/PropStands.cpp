#include "equipment/PropStands.h"

#include <GL/gl.h>

PropStands::PropStands()
{
    prv_LoadVenueModel(_stands, "data/Extras/Stands.cfg");
}

void PropStands::Draw(unsigned int)
{
    glEnable(GL_DEPTH_TEST);
    prv_DrawAt(_stands, 0.0f, -16.0f, -90.0f, GL_RENDER);
    prv_DrawAt(_stands, 0.0f, 16.0f, 90.0f, GL_RENDER);
    glDisable(GL_DEPTH_TEST);
}
