/*
 * Keeps the stadium's models, boxes and places in one table, from which the constructor loads the
 * props, Draw places them and the view test takes its boxes.
 */
#include "equipment/PropStadium.h"

#include <GL/gl.h>

const std::vector<PropSet::Piece>& PropStadium::Pieces()
{
    // The constructor and Draw pick pieces by index, so a new order or entry here must be matched
    // in both.
    static const std::vector<Piece> pieces = {
        {"data/Extras/StadiumSide.cfg", VECTOR3(-0.5f, -24.5f, -0.1f), VECTOR3(10.5f, 24.5f, 6.0f),
         {{0.0f, -19.0f, -90.0f}, {0.0f, 19.0f, 90.0f}}},
        {"data/Extras/StadiumEnd.cfg", VECTOR3(-20.5f, -0.5f, -0.1f), VECTOR3(20.5f, 8.5f, 5.5f),
         {{30.0f, 0.0f, -90.0f}, {-30.0f, 0.0f, 90.0f}}},
        {"data/Extras/Lights/StadiumLights.cfg", VECTOR3(-0.75f, -1.5f, -0.1f), VECTOR3(0.5f, 1.5f, 8.5f),
         {{-20.0f, 28.0f, 90.0f},
          {-20.0f, -28.0f, -90.0f},
          {0.0f, 28.0f, 90.0f},
          {0.0f, -28.0f, -90.0f},
          {20.0f, 28.0f, 90.0f},
          {20.0f, -28.0f, -90.0f}}},
    };
    return pieces;
}

PropStadium::PropStadium()
{
    prv_LoadVenueModel(_side, Pieces()[0].configuration);
    prv_LoadVenueModel(_end, Pieces()[1].configuration);
    prv_LoadVenueModel(_lights, Pieces()[2].configuration);
}

// The caller's mode is ignored; GL_RENDER is passed on in its place.
void PropStadium::Draw(unsigned int)
{
    glEnable(GL_DEPTH_TEST);
    prv_DrawPiece(_side, Pieces()[0], GL_RENDER);
    prv_DrawPiece(_end, Pieces()[1], GL_RENDER);
    prv_DrawPiece(_lights, Pieces()[2], GL_RENDER);
    glDisable(GL_DEPTH_TEST);
}
