#pragma once
// One drum of a drum set ("Snare", "Tenor", "Bass" or "Cymbals"): its name,
// its colour texture image and the GL texture made from that image. The GL
// texture is made again from the image the next time it is asked for after
// the image changed, so changing a texture needs no GL context.

#include <wx/image.h>
#include <wx/string.h>

class Drum
{
public:
    // The side of the square texture image a drum is given.
    static constexpr int kTextureSize = 512;

    explicit Drum(const wxString& name);

    wxString GetName() const { return _name; }
    // Case-sensitive.
    bool HasName(const wxString& name) const { return _name == name; }

    wxImage GetTexture() const { return _texture; }
    // Replaces the texture image, rescaled to 512 x 512; the GL texture is
    // made again from it. An empty image leaves the drum without one.
    void SetTexture(const wxImage& image);

    // The GL texture of the current image, made when the image changed since
    // the last call (the GL context must be current); -1 when there is no
    // image.
    int GetGLTexture();

private:
    static int prv_CreateGLTexture(const wxImage& image);

    wxString _name;
    wxImage _texture;
    int _glTexture = -1;
    bool _glTextureStale = false;
};
