#include "equipment/PropStadium.h"

#include <GL/gl.h>

PropStadium::PropStadium()
{
    prv_LoadVenueModel(_side, "data/Extras/StadiumSide.cfg");
    prv_LoadVenueModel(_end, "data/Extras/StadiumEnd.cfg");
    prv_LoadVenueModel(_lights, "data/Extras/Lights/StadiumLights.cfg");
}

void PropStadium::Draw(unsigned int)
{
    glEnable(GL_DEPTH_TEST);
    prv_DrawAt(_side, 0.0f, -19.0f, -90.0f, GL_RENDER);
    prv_DrawAt(_side, 0.0f, 19.0f, 90.0f, GL_RENDER);
    prv_DrawAt(_end, 30.0f, 0.0f, -90.0f, GL_RENDER);
    prv_DrawAt(_end, -30.0f, 0.0f, 90.0f, GL_RENDER);
    for (float x : {-20.0f, 0.0f, 20.0f})
    {
        prv_DrawAt(_lights, x, 28.0f, 90.0f, GL_RENDER);
        prv_DrawAt(_lights, x, -28.0f, -90.0f, GL_RENDER);
    }
    glDisable(GL_DEPTH_TEST);
}
