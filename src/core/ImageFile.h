#pragma once
// Toolkit images made ready for GL textures, and the toolkit's image
// formats registered where a test or a tool has not registered them yet.
// Pictures from files are decoded by PictureDecoder.

#include <wx/image.h>

class VECTOR2;

class ImageFile
{
public:
    // Largest side of a GL texture made from an image.
    static constexpr int kLargestTextureSide = 2048;
    // Brings the image to sides that are powers of two for GL: an image
    // wider or higher than kLargestTextureSide is scaled to that square and
    // the extent is (1, 1); otherwise each side is padded (not scaled) to the
    // smallest power of two from 2 up that holds it, and the extent is the
    // fraction of the padded image the picture covers.
    static void SizeForGL(wxImage& image, VECTOR2& extent);

    // Registers the toolkit's image formats when they are not yet: the
    // program's start loads every handler, a test or a tool may not have.
    static void EnsureHandlers();
};
