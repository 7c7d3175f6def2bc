#pragma once
// The one TGA writer of the resource generators: true colour, 24 bits, ID
// length 0, no colour map, top row first (descriptor bit 0x20), either
// uncompressed (type 2) or run-length encoded (type 10).

#include <filesystem>
#include <vector>

namespace resources
{
// Writes the RGB pixels (width × height × 3 bytes), making its folder first;
// false when it cannot be written.
bool WriteTga(const std::filesystem::path& path, int width, int height, const std::vector<unsigned char>& rgb,
              bool runLength = false);
} // namespace resources
