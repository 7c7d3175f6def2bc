#pragma once
// The field scene's textures, each made from its image under bitmaps/ with
// the field view's context current: the sky box's faces when the scene
// reads them, the others the first time a frame asks for them, so that a
// view that never shows a look pays nothing for it. The field's repeating
// grain is made at the size it is shown, not at the size of its images: a
// texture is asked for with the texels its frame needs across one repeat,
// and is made again, larger, under the same GL name, when a closer view
// needs more (a display list that binds it stays valid). What a frame
// samples is the same as from the full image: the levels it uses are the
// images' own mipmap levels.

#include "core/Vector.h"

#include <wx/string.h>

#include <array>
#include <vector>

class wxImage;

class SceneTextures
{
public:
    // The canvas looks that have images of their own.
    enum Look
    {
        kGrass = 0,
        kPaper = 1
    };
    // The largest texture the grain is made at: its images' own size.
    static constexpr int kFullGrain = 512;

    SceneTextures() = default;
    SceneTextures(const SceneTextures&) = delete;
    SceneTextures& operator=(const SceneTextures&) = delete;

    // Every texture made so far (for checks, and what Release frees).
    std::vector<unsigned int> GetMade() const;
    // Deletes every texture made, in the context that made them; a later
    // request makes them again.
    void Release();

    // ---- The sky box: the six faces of a folder under bitmaps/Skybox/
    // ("GrassBox/"), in the order posz, negx, negz, posx, posy, negy; face 5
    // is the ground, the backdrop of the flat views.
    static constexpr int kSkyFaces = 6;
    static wxString GetSkyFacePath(const wxString& folder, int face);
    // Reads a face's image; false when it cannot be read.
    static bool LoadSkyFace(const wxString& path, wxImage& image);
    // Makes the image the face's texture, the face's old texture deleted.
    void ReplaceSkyFace(int face, const wxImage& image);
    // The face's texture; 0 until a face was read.
    unsigned int GetSkyFace(int face) const { return _skyFaces.at(static_cast<std::size_t>(face)); }
    // Deletes the faces' textures, each told in the debug log.
    void ReleaseSkyFaces();
    // True when the ground face read last is all one colour, given in
    // `colour`: a flat view then clears to it instead of drawing the face.
    bool IsPlainGround(VECTOR4& colour) const;

    // ---- The field. `texels` is what one repeat of the texture needs
    // across (a power of two; 0 for the full image); a texture made larger
    // before stays as it is.
    // The surface grain (grass, paper), repeating, mipmapped.
    unsigned int GetSurface(Look look, int texels);
    // The grain of the painted lines.
    unsigned int GetLineGrain(Look look, int texels);
    // The light mottling of the look, stretched once over the field.
    unsigned int GetOverlay(Look look);
    // The cloud shadows, stretched once over the field.
    unsigned int GetClouds();
    // A field number's digit (0 to 5): its 1024-pixel image in colour with
    // its alpha, mipmapped.
    unsigned int GetDigit(Look look, int digit);

    // ---- The marbles of the handles (group 0 to 4, style 0 to 2), and the
    // alpha of an image as a texture (highlighters, the dot); 0 when the
    // image cannot be read.
    unsigned int GetMarble(int group, int style);
    unsigned int GetAlphaImage(const wxString& file);

    // The smallest power of two of at least `pixels` texels, within 1 and
    // `full`: the size a texture repeated once over that many pixels needs
    // so that no level it samples is finer than its image's (0 for full).
    static int TexelsFor(double pixels, int full);

private:
    struct Sized
    {
        unsigned int name = 0;
        int texels = 0;
    };
    // A mipmapped texture from the files "bitmaps/<prefix><N><suffix>" for
    // N = texels .. 1, each level from its own file (the images' own
    // levels), a missing one scaled from the largest read.
    void prv_MakeChain(Sized& texture, const wxString& prefix, const wxString& suffix, int texels);
    static unsigned int prv_NewName();
    struct Overlay
    {
        unsigned int name = 0;
        // Its image was read, or could not be.
        bool tried = false;
    };
    // An overlay's texture from its image, the first time it is asked for;
    // false, with no texture made, when the image cannot be read.
    static bool prv_MakeOverlay(Overlay& overlay, const wxString& file);

    std::array<unsigned int, kSkyFaces> _skyFaces{};
    bool _plainGround = false;
    VECTOR4 _groundColour;
    std::array<Sized, 2> _surfaces;
    std::array<Sized, 2> _lineGrains;
    std::array<Overlay, 2> _overlays{};
    Overlay _clouds;
    std::array<std::array<unsigned int, 6>, 2> _digits{};
    std::array<std::array<unsigned int, 3>, 5> _marbles{};
    std::vector<std::pair<wxString, unsigned int>> _alphaImages;
};
