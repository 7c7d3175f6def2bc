#pragma once
// How a flag looks: its texture and shape images, the texture's scale, the
// flag and pole colours, the opacity and the colour overlay, kept so that a
// change in the flag editor can be undone.

#include <wx/colour.h>
#include <wx/image.h>

class Flag;

class FlagInfo
{
public:
    FlagInfo() = default;
    explicit FlagInfo(const Flag& flag);

    // Gives the flag the kept look. The texture resets the flag's scale, so
    // the kept scale is applied after it.
    void ApplyTo(Flag& flag) const;

private:
    wxImage _texture;
    wxImage _shape;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    wxColour _flagColour;
    wxColour _poleColour;
    unsigned char _opacity = 255;
    bool _colourOverlay = false;
};
