#pragma once
// A set of model props drawn around the field in the 3D view, each at fixed
// places: stands, a stadium, an indoor arena. A venue model that cannot be
// loaded draws as its prop's default box at each of its places.

#include "core/Vector.h"

class Prop;

class PropSet
{
public:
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
};
