/*
 * Draws one stand model at two opposite places, with the model path, box and places all read from
 * a single table entry.
 */
#include "equipment/PropStands.h"

#include <GL/gl.h>

const std::vector<PropSet::Piece>& PropStands::Pieces()
{
    static const std::vector<Piece> pieces = {
        {"data/Extras/Stands.cfg", VECTOR3(-0.5f, -20.5f, -0.1f), VECTOR3(8.5f, 20.5f, 5.0f),
         {{0.0f, -16.0f, -90.0f}, {0.0f, 16.0f, 90.0f}}},
    };
    return pieces;
}

PropStands::PropStands()
{
    prv_LoadVenueModel(_stands, Pieces()[0].configuration);
}

void PropStands::Draw(unsigned int)
{
    // On return depth testing is off, whatever the caller had set.
    glEnable(GL_DEPTH_TEST);
    prv_DrawPiece(_stands, Pieces()[0], GL_RENDER);
    glDisable(GL_DEPTH_TEST);
}
