#pragma once
// Texture slots made from toolkit images for the maps of drum and flag
// materials: a colour texture of the image's RGB, or an alpha texture of its
// red channel (a shape or mask drawn in grey). The GL texture is made at the
// slot's first bind.

#include <memory>

class TextureSlot;
class wxImage;

class ImageTexture
{
public:
    // The origin numbers the maker in the slot's debug line.
    static std::unique_ptr<TextureSlot> Colour(const wxImage& image, int origin);
    static std::unique_ptr<TextureSlot> Alpha(const wxImage& image, int origin);
};
