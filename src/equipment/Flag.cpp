#include "equipment/Flag.h"

Flag::Flag()
{
    Init();
}

void Flag::Init()
{
    _scaleX = 1.0f;
    _scaleY = 1.0f;
    _flagColour = wxColour(255, 255, 255, 255);
    _poleColour = wxColour(255, 255, 255, 255);
    _colourOverlay = false;
    _opacity = 255;
    _profileLoaded = false;
    _loaded = false;
    _editable = true;
}

void Flag::GetScale(float& x, float& y) const
{
    x = _scaleX;
    y = _scaleY;
}

void Flag::SetScale(float x, float y)
{
    // The cloth's texture is made from the scaled image once the flag's
    // package is loaded onto the guard model; until then only the values
    // are kept.
    _scaleX = x > 0.0f ? x : 1.0f;
    _scaleY = y > 0.0f ? y : 1.0f;
}

void Flag::SetTexture(const wxImage& image)
{
    _texture = image.IsOk() ? image.Scale(kTextureSize, kTextureSize, wxIMAGE_QUALITY_HIGH) : wxImage();
    SetScale(1.0f, 1.0f);
}
