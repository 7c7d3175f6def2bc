#pragma once
// Decoded pixels waiting to become a GL texture: rows packed top row first
// (v = 0 addresses the top row), one, three or four bytes a pixel.

#include <cstddef>
#include <vector>

struct TexturePixels
{
    enum class Format
    {
        Alpha,
        Rgb,
        Rgba,
    };

    Format format = Format::Rgb;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bytes;

    static int BytesPerPixel(Format format) { return format == Format::Alpha ? 1 : format == Format::Rgb ? 3 : 4; }
    int BytesPerPixel() const { return BytesPerPixel(format); }
    // True when the sides are positive and the bytes hold exactly the pixels.
    bool IsComplete() const
    {
        return width > 0 && height > 0 &&
               bytes.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                   static_cast<std::size_t>(BytesPerPixel());
    }
};
