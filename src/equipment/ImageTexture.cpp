/*
 * Copies a toolkit image's pixels into a texture slot, as three bytes a pixel for colour or one
 * for alpha. The slot gets its own copy of the bytes, so the image may go as soon as the call
 * returns.
 */
#include "equipment/ImageTexture.h"

#include "core/TextureSlot.h"

#include <wx/image.h>

namespace
{
TexturePixels PixelsOfImage(const wxImage& image, TexturePixels::Format format)
{
    TexturePixels pixels;
    pixels.format = format;
    pixels.width = image.GetWidth();
    pixels.height = image.GetHeight();
    const unsigned char* rgb = image.GetData();
    // Widened before multiplying, so the product is not computed in int.
    const size_t count = static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height);
    if (format == TexturePixels::Format::Rgb)
        pixels.bytes.assign(rgb, rgb + count * 3);
    else
    {
        // Only the red channel counts: it becomes the alpha.
        pixels.bytes.resize(count);
        // Pixel 2, for example, takes byte 6 of the RGB data.
        for (size_t i = 0; i < count; ++i)
            pixels.bytes[i] = rgb[i * 3];
    }
    return pixels;
}
} // namespace

std::unique_ptr<TextureSlot> ImageTexture::Colour(const wxImage& image, int origin)
{
    return std::make_unique<TextureSlot>(PixelsOfImage(image, TexturePixels::Format::Rgb), origin);
}

std::unique_ptr<TextureSlot> ImageTexture::Alpha(const wxImage& image, int origin)
{
    return std::make_unique<TextureSlot>(PixelsOfImage(image, TexturePixels::Format::Alpha), origin);
}
