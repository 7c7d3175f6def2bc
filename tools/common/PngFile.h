#pragma once
// The one PNG writer of the resource generators: 8 bits a channel, RGB or
// RGBA, rows handed over one at a time.

#include <filesystem>
#include <functional>
#include <vector>

namespace resources
{
// Fills the row (width × channels bytes) of image line y.
using PngRowFiller = std::function<void(int y, std::vector<unsigned char>& row)>;

// Writes the image, making its folder first; false when it cannot be written.
bool WritePng(const std::filesystem::path& path, int width, int height, int channels, const PngRowFiller& fillRow);
} // namespace resources
