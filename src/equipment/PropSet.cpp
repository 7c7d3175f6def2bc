/*
 * Places venue models through one pushed GL matrix per place, built the same way for drawing and
 * for the visibility test, so the two must be changed together.
 */
#include "equipment/PropSet.h"

#include "core/GlMatrix.h"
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
    // The turn is written last but acts first: with the place (0, -19) at -90 degrees, the model
    // point (10, 0) turns to (0, -10) and lands at (0, -29).
    glTranslatef(x, y, 0.0f);
    glRotatef(angle, 0.0f, 0.0f, 1.0f);
    prop.Draw3D(renderMode, false, VECTOR3(1.0f, 0.0f, 0.0f), 1.0f);
    glPopMatrix();
}

void PropSet::prv_DrawPiece(Prop& prop, const Piece& piece, unsigned int renderMode)
{
    for (const Place& place : piece.places)
        prv_DrawAt(prop, place.x, place.y, place.angle, renderMode);
}

bool PropSet::prv_IsOutsideView(const std::vector<Piece>& pieces)
{
    for (const Piece& piece : pieces)
        for (const Place& place : piece.places)
        {
            glPushMatrix();
            glTranslatef(place.x, place.y, 0.0f);
            glRotatef(place.angle, 0.0f, 0.0f, 1.0f);
            const bool outside = GlMatrix::CurrentClip().IsBoxOutsideClip(piece.low, piece.high);
            glPopMatrix();
            if (!outside)
                return false;
        }
    // Reached only when no box showed, so an empty list also counts as outside.
    return true;
}
