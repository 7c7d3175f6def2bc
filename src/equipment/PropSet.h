#pragma once
// A set of model props drawn around the field in the 3D view, each at fixed
// places: stands, a stadium, an indoor arena. A venue model that cannot be
// loaded draws as its prop's default box at each of its places.

#include "core/Vector.h"

#include <vector>

class Prop;

class PropSet
{
public:
    // Where a venue model stands: (x, y) field units, turned by the angle
    // (degrees about z).
    struct Place
    {
        float x;
        float y;
        float angle;
    };

    // A venue model, the box in its own coordinates that holds all of it
    // (and the default box drawn in its stead), and its places. The box lets
    // a view tell whether the model can show before its files are read.
    struct Piece
    {
        const char* configuration;
        VECTOR3 low;
        VECTOR3 high;
        std::vector<Place> places;
    };

    PropSet() = default;
    virtual ~PropSet() = default;
    PropSet(const PropSet&) = delete;
    PropSet& operator=(const PropSet&) = delete;

    virtual void Draw(unsigned int renderMode) = 0;

protected:
    // Makes the prop a model prop of the configuration path.
    static void prv_LoadVenueModel(Prop& prop, const char* configuration);
    // Draws the prop at (x, y) field units turned by the angle (degrees
    // about z), not selected.
    static void prv_DrawAt(Prop& prop, float x, float y, float angle, unsigned int renderMode);
    // The prop at each of the piece's places.
    static void prv_DrawPiece(Prop& prop, const Piece& piece, unsigned int renderMode);
    // Whether every piece's box, at each of its places, falls wholly outside
    // the view of the current GL transform.
    static bool prv_IsOutsideView(const std::vector<Piece>& pieces);
};
