#pragma once
// A raw texture file: width, height and bytes a pixel as unsigned 32-bit
// little-endian numbers, then the pixels row after row, R, G, B (, A), the
// first row of the file being the top row of the texture. A colour texture
// is read at a depth of 3 or 4, a transparency map at any depth from 1 (it
// takes the first byte of each pixel); the sides are within PictureBounds,
// and a file shorter than its header announces is refused.

#include <string>
#include <vector>

struct RawTexture
{
    enum class Result
    {
        Read,
        NotFound,
        Refused,
    };

    // The depths read: 3 and 4 for colour textures, any from 1 for
    // transparency maps.
    enum class Depths
    {
        Colour,
        Any,
    };

    unsigned width = 0;
    unsigned height = 0;
    unsigned depth = 0;
    std::vector<unsigned char> pixels;

    // Reads the file into this texture.
    Result Read(const std::string& path, Depths depths = Depths::Colour);
    // The same from a file's bytes (NotFound is never given).
    Result ReadBytes(const std::string& bytes, Depths depths = Depths::Colour);
};
