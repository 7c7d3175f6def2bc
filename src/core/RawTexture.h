#pragma once
// A raw texture file: width, height and bytes a pixel as unsigned 32-bit
// little-endian numbers, then the pixels row after row, R, G, B (, A), the
// first row of the file being the top row of the texture. Only depths of 3
// and 4 are read; the sides are within PictureBounds, and a file shorter than
// its header announces is refused.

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

    unsigned width = 0;
    unsigned height = 0;
    unsigned depth = 0;
    std::vector<unsigned char> pixels;

    // Reads the file into this texture.
    Result Read(const std::string& path);
    // The same from a file's bytes (NotFound is never given).
    Result ReadBytes(const std::string& bytes);
};
